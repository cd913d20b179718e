// qzcommon range and rounding helpers: whether two number ranges meet (elevation ranges of
// members against a slab, of pits against rafts) and the nearest whole number. REAL.
#pragma once

namespace qzcommon {

// Ranges [a1, a2] and [b1, b2], either end given first. Mode 0: they overlap by more than tol;
// any other mode: they overlap, touch or come within tol of each other.
bool IsRangeInsect(double a1, double a2, double b1, double b2, int mode, double tol);

// The whole number nearest to value, a half rounded away from zero (2.5 gives 3, -2.5 gives -3);
// values beyond the range of int give its nearest end, and a value that is not a number 0.
int GetNear(double value);

}  // namespace qzcommon
