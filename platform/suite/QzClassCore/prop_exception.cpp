// The data transport's error with its message and code.
#include "suite/QzClassCore/prop_exception.h"

#include <algorithm>
#include <cwchar>
#include <utility>

IMPLEMENT_DYNAMIC(CPropException, CException)

CPropException::CPropException(CString message, unsigned code) : message_(std::move(message)), code_(code) {}

CPropException::~CPropException() = default;

BOOL CPropException::GetErrorMessage(LPTSTR error, UINT max_error, PUINT help_context) const {
  if (help_context) *help_context = code_;
  if (!error || max_error == 0) return FALSE;
  const size_t n = std::min(static_cast<size_t>(message_.GetLength()), static_cast<size_t>(max_error - 1));
  std::wmemcpy(error, message_.GetString(), n);
  error[n] = L'\0';
  return message_.IsEmpty() ? FALSE : TRUE;
}
