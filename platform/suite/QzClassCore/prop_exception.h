// CPropException: the error a module's property transporter throws to the suite's data transport,
// by pointer; the catcher keeps its text and frees it with Delete().
#pragma once

#include "mfc/cstring.h"
#include "mfc/exceptions.h"

class CPropException : public CException {
  DECLARE_DYNAMIC(CPropException)

 public:
  CPropException(CString message, unsigned code);
  ~CPropException() override;

  const CString& GetMessage() const { return message_; }
  unsigned GetCode() const { return code_; }
  BOOL GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context = nullptr) const override;

 private:
  CString message_;
  unsigned code_;
};
