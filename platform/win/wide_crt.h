// The wide-character C runtime calls the module's code uses (_wtof, _wtoi, ...), with the
// Windows runtime's rules: leading-number parsing, 0 for text that is not a number.
#pragma once

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

inline double _wtof(const wchar_t* s) { return s ? std::wcstod(s, nullptr) : 0.0; }

// Out-of-range values saturate, as the Windows runtime does.
inline long long _wtoi64(const wchar_t* s) { return s ? std::wcstoll(s, nullptr, 10) : 0; }
inline int _wtoi(const wchar_t* s) {
  long long v = _wtoi64(s);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

inline int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t n) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  for (std::size_t i = 0; i < n; ++i) {
    auto ca = std::towlower(static_cast<wint_t>(a[i]));
    auto cb = std::towlower(static_cast<wint_t>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}
inline int _wcsicmp(const wchar_t* a, const wchar_t* b) { return _wcsnicmp(a, b, static_cast<std::size_t>(-1)); }

#define _ttoi _wtoi
#define _ttoi64 _wtoi64
#define _ttof _wtof
#define _tstof _wtof
#define _tcslen wcslen
#define _tcscmp wcscmp
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
