// Range overlap and rounding to whole numbers.
#include "suite/QzClassCore/ranges.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qzcommon {

// Judges ranges by the signed width of their intersection, negative for a gap: [0, 3] and [5, 3]
// give 0, which at tol 0.001 fails mode 0 and passes any other.
bool IsRangeInsect(double a1, double a2, double b1, double b2, int mode, double tol) {
  const double lo = std::max(std::min(a1, a2), std::min(b1, b2));
  const double hi = std::min(std::max(a1, a2), std::max(b1, b2));
  return mode == 0 ? hi - lo > tol : hi - lo >= -tol;
}

int GetNear(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // Clamped before the cast, because converting an out-of-range double to int is undefined.
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace qzcommon
