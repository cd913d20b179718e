// Expression evaluation for typed numbers: a small recursive-descent parser.
#include "suite/QzClassCore/calc.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

namespace qzcommon {

namespace {

class Parser {
 public:
  explicit Parser(const wchar_t* text) : p_(text) {}

  bool Whole(double& value) {
    if (!Sum(value)) return false;
    Blanks();
    return *p_ == L'\0' && std::isfinite(value);
  }

 private:
  void Blanks() {
    while (*p_ && std::iswspace(*p_)) ++p_;
  }
  bool Take(wchar_t c) {
    Blanks();
    if (*p_ != c) return false;
    ++p_;
    return true;
  }

  bool Sum(double& value) {
    if (!Product(value)) return false;
    for (;;) {
      double rhs = 0.0;
      if (Take(L'+')) {
        if (!Product(rhs)) return false;
        value += rhs;
      } else if (Take(L'-')) {
        if (!Product(rhs)) return false;
        value -= rhs;
      } else {
        return true;
      }
    }
  }

  bool Product(double& value) {
    if (!Unary(value)) return false;
    for (;;) {
      double rhs = 0.0;
      if (Take(L'*')) {
        if (!Unary(rhs)) return false;
        value *= rhs;
      } else if (Take(L'/')) {
        if (!Unary(rhs) || rhs == 0.0) return false;
        value /= rhs;
      } else {
        return true;
      }
    }
  }

  bool Unary(double& value) {
    if (Take(L'-')) {
      if (!Unary(value)) return false;
      value = -value;
      return true;
    }
    if (Take(L'+')) return Unary(value);
    if (Take(L'(')) return Sum(value) && Take(L')');
    return Number(value);
  }

  // Digits with an optional point and exponent; the C library's own forms (hex, "inf") are not
  // numbers a user types into a grid.
  bool Number(double& value) {
    Blanks();
    const wchar_t* start = p_;
    bool digits = false;
    while (std::iswdigit(*p_)) ++p_, digits = true;
    if (*p_ == L'.') {
      ++p_;
      while (std::iswdigit(*p_)) ++p_, digits = true;
    }
    if (!digits) return false;
    if (*p_ == L'e' || *p_ == L'E') {
      const wchar_t* mark = p_;
      ++p_;
      if (*p_ == L'+' || *p_ == L'-') ++p_;
      if (!std::iswdigit(*p_)) {
        p_ = mark;
      } else {
        while (std::iswdigit(*p_)) ++p_;
      }
    }
    const std::wstring number(start, p_);
    value = std::wcstod(number.c_str(), nullptr);
    return std::isfinite(value);
  }

  const wchar_t* p_;
};

}  // namespace

bool Calc(const CString& text, double& value) {
  double v = 0.0;
  Parser parser(text.GetString());
  if (!parser.Whole(v)) return false;
  value = v;
  return true;
}

double Calc(const CString& text) {
  double value = 0.0;
  return Calc(text, value) ? value : 0.0;
}

}  // namespace qzcommon
