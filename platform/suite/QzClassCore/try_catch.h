// The suite's crash handler that every guarded command hands its fault to, with the routine that
// saves the drawing. RECORDING stand-in for its report and save, SCRIPTED for its question: the
// user decides in a message box whether the fault is passed on.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "win/wintypes.h"

class CQZTryCatch {
 public:
  static CQZTryCatch* Instance();

  // Crash filter: reports the fault on the command line, runs `save` (which writes the recovery
  // copy of the drawing; a save that throws is reported, never passed on), then asks the user
  // whether to pass the fault on (a Yes/No box, kQuestionCaption). Yes gives
  // EXCEPTION_CONTINUE_SEARCH (0): the fault goes on to the CAD host's own handlers. No, and any
  // answer but Yes, gives EXCEPTION_EXECUTE_HANDLER (1): the command ends as if it had finished,
  // which is also what an unattended user gets.
  int ExceptFun(EXCEPTION_POINTERS* info, void (*save)());

  static constexpr const wchar_t* kQuestionCaption = L"Error";

  // One record per ExceptFun call, for tests.
  struct Call {
    CString message;        // the exception text as reported ("" when the record named none)
    DWORD code = 0;         // the record's exception code
    bool saveCalled = false;
    bool saveFailed = false;
    int result = 0;         // what the filter answered
  };
  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  CQZTryCatch() = default;
  std::vector<Call> calls_;
};
