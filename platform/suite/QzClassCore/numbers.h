// qzcommon number helpers: the suite's number text and its tolerant comparison (REAL).
#pragma once

#include "mfc/cstring.h"

namespace qzcommon {

// The default tolerance of CompareDbl: values closer than this are equal.
constexpr double kCompareEpsilon = 1e-6;

// -1 when a < b, 0 when |a - b| < eps, 1 when a > b.
int CompareDbl(double a, double b, double eps = kCompareEpsilon);
// The absolute value.
double GetAbs(double value);
// The angle (radians) brought into [0, 2pi); a value that is not finite is returned as is.
double GetRationalAngle(double angle);

// The suite's number text: fixed with `decimals` places, then trailing zeros and a trailing point
// removed ("3.600" -> "3.6", "2.000" -> "2"); never "-0".
CString SimpleStr(double value, int decimals);
// Tidies a number text the same way ("3.500" -> "3.5"); a text that is not a number is returned as is.
CString SimpleStr(const CString& text);
// Fixed with exactly `decimals` places.
CString CStr(double value, int decimals);
// The number with as many of six decimals as it needs ("3000", "12.5", "-0.000001").
CString CStr(double value);
// True when the whole text (blanks around allowed) is a decimal number.
bool IsNumeric(const CString& text);

}  // namespace qzcommon
