// The framework's exceptions and their throw helpers.
#include "mfc/exceptions.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "mfc/uidriver.h"

// Supplies the shared behaviour of exceptions that travel as pointers: message lookup, display,
// release and the throw helpers. A derived class only provides MessageText; GetErrorMessage copies
// that text out, and ReportError shows it. The catcher must finish with Delete.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

void CException::Delete() {
  // The object may be gone after this call, so the caller must not use the pointer again.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context) const {
  if (help_context) *help_context = 0;
  if (error && max_error > 0) error[0] = L'\0';
  return FALSE;
}

int CException::ReportError(UINT type, UINT message_id) {
  wchar_t text[512];
  CString message;
  // The exception's own text comes first, then the string resource `message_id`, then a fixed
  // sentence.
  if (GetErrorMessage(text, static_cast<UINT>(std::size(text)))) {
    message = text;
  } else if (message_id == 0 || !message.LoadString(message_id)) {
    message = L"An unknown error occurred.";
  }
  return AfxMessageBox(message, type);
}

BOOL CSimpleException::GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context) const {
  if (help_context) *help_context = 0;
  const wchar_t* text = MessageText();
  // A zero size must leave here, as max_error - 1 would wrap around below.
  if (!error || max_error == 0) return FALSE;
  if (!text) {
    error[0] = L'\0';
    return FALSE;
  }
  // With max_error 5, "Out of memory." is cut to "Out " plus the terminator, and the result is
  // still TRUE.
  const size_t n = std::min(std::wcslen(text), static_cast<size_t>(max_error - 1));
  std::wmemcpy(error, text, n);
  error[n] = L'\0';
  return TRUE;
}

void AfxThrowMemoryException() {
  static CMemoryException out_of_memory(FALSE);
  throw static_cast<CMemoryException*>(&out_of_memory);
}

void AfxThrowResourceException() { throw new CResourceException(); }
void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
void AfxThrowNotSupportedException() { throw new CNotSupportedException(); }
