// qzcommon::Calc: the suite's evaluation of a number typed as an arithmetic expression ("30+15",
// "(600-100)/2"), as its parameter grids accept them. REAL.
#pragma once

#include "mfc/cstring.h"

namespace qzcommon {

// The value of `text`: decimal numbers (with an optional exponent), + - * /, unary signs and
// parentheses, blanks anywhere between. 0 for a text that is no such expression, divides by zero
// or overflows; use the other form to tell that 0 from a typed 0.
double Calc(const CString& text);
// The same; false (value untouched) when the text cannot be evaluated.
bool Calc(const CString& text, double& value);

}  // namespace qzcommon
