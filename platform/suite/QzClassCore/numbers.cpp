// qzcommon number text and comparison.
#include "suite/QzClassCore/numbers.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace qzcommon {

int CompareDbl(double a, double b, double eps) {
  if (std::fabs(a - b) < eps) return 0;
  return a < b ? -1 : 1;
}

double GetAbs(double value) { return std::fabs(value); }

double GetRationalAngle(double angle) {
  if (!std::isfinite(angle)) return angle;
  constexpr double kTwoPi = 6.283185307179586;
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  // fmod of a value just below a whole turn can round up to the turn itself.
  return a >= kTwoPi ? 0.0 : a;
}

CString CStr(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  wchar_t buf[400];
  std::swprintf(buf, sizeof buf / sizeof buf[0], L"%.*f", decimals, value);
  return CString(buf);
}

namespace {

// Drops trailing zeros after a decimal point, then the point itself, and a sign left on zero.
CString Tidy(CString text) {
  if (text.Find(L'.') >= 0 && text.FindOneOf(L"eE") < 0) {
    text.TrimRight(L'0');
    text.TrimRight(L'.');
  }
  if (text == L"-0") text = L"0";
  return text;
}

}  // namespace

CString SimpleStr(double value, int decimals) {
  if (!std::isfinite(value)) return CStr(value, decimals);
  return Tidy(CStr(value, decimals));
}

CString CStr(double value) { return SimpleStr(value, 6); }

CString SimpleStr(const CString& text) {
  if (!IsNumeric(text)) return text;
  CString t(text);
  t.Trim();
  return Tidy(t);
}

bool IsNumeric(const CString& text) {
  const wchar_t* p = text.GetString();
  while (std::iswspace(*p)) ++p;
  if (*p == L'+' || *p == L'-') ++p;
  bool digits = false;
  while (std::iswdigit(*p)) { ++p; digits = true; }
  if (*p == L'.') {
    ++p;
    while (std::iswdigit(*p)) { ++p; digits = true; }
  }
  if (!digits) return false;
  while (std::iswspace(*p)) ++p;
  return *p == L'\0';
}

}  // namespace qzcommon
