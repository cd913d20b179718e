// The suite's crash handler that every guarded command hands its fault to, with the routine that
// saves the drawing. RECORDING stand-in: it reports on the command line and records each call.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "win/wintypes.h"

class CQZTryCatch {
 public:
  static CQZTryCatch* Instance();

  // Crash filter: reports the fault on the command line, runs `save` (which writes the recovery
  // copy of the drawing; a save that throws is reported, never passed on) and returns
  // EXCEPTION_EXECUTE_HANDLER (1): the command ends as if it had finished.
  int ExceptFun(EXCEPTION_POINTERS* info, void (*save)());

  // One record per ExceptFun call, for tests.
  struct Call {
    CString message;        // the exception text as reported ("" when the record named none)
    DWORD code = 0;         // the record's exception code
    bool saveCalled = false;
    bool saveFailed = false;
  };
  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  CQZTryCatch() = default;
  std::vector<Call> calls_;
};
