// The framework's exceptions: CException objects thrown by pointer and released by the
// catcher with Delete(), as the module's code expects.
#pragma once

#include "mfc/cstring.h"
#include "mfc/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  // An auto-deleting exception is freed by Delete(); a static one (auto_delete FALSE) is not.
  explicit CException(BOOL auto_delete = TRUE) : m_bAutoDelete(auto_delete) {}
  ~CException() override = default;

  void Delete();
  // Copies the message, truncated and terminated, into `error`; FALSE when there is none.
  virtual BOOL GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context = nullptr) const;
  // Shows the message in a message box and returns the answer.
  virtual int ReportError(UINT type = MB_OK, UINT message_id = 0);

 protected:
  BOOL m_bAutoDelete;
};

// An exception whose message is a fixed text.
class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)

 public:
  explicit CSimpleException(BOOL auto_delete = TRUE) : CException(auto_delete) {}
  BOOL GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context = nullptr) const override;

 protected:
  virtual const wchar_t* MessageText() const { return nullptr; }
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)

 public:
  explicit CMemoryException(BOOL auto_delete = TRUE) : CSimpleException(auto_delete) {}

 protected:
  const wchar_t* MessageText() const override { return L"Out of memory."; }
};

class CResourceException : public CSimpleException {
  DECLARE_DYNAMIC(CResourceException)

 public:
  explicit CResourceException(BOOL auto_delete = TRUE) : CSimpleException(auto_delete) {}

 protected:
  const wchar_t* MessageText() const override { return L"A required resource was not available."; }
};

class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)

 public:
  explicit CInvalidArgException(BOOL auto_delete = TRUE) : CSimpleException(auto_delete) {}

 protected:
  const wchar_t* MessageText() const override { return L"An argument was not valid."; }
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)

 public:
  explicit CNotSupportedException(BOOL auto_delete = TRUE) : CSimpleException(auto_delete) {}

 protected:
  const wchar_t* MessageText() const override { return L"The operation is not supported."; }
};

// Each throws a new auto-deleting exception by pointer, except the memory exception, which is
// one static object (nothing is allocated when memory has run out).
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowNotSupportedException();
