// Whether two number ranges meet, overlap or come near, and rounding to the nearest whole number.
#include "suite/QzClassCore/ranges.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Runs a table of range pairs through IsRangeInsect in both modes, then checks the integer
// rounding of GetNear. Mode 0 wants an overlap longer than the tolerance, so 0..10 and 9..20 with
// tolerance 1 fail; mode 1 accepts a gap up to and including it, so 11..20 still meets and
// 11.5..20 does not. The ends of a range may come in either order.
TEST(IsRangeInsect, OverlapMeetOrComeNear) {
  struct Case {
    const char* name;
    double a1, a2, b1, b2, tol;
    bool overlap, meet;  // mode 0, mode 1
  } cases[] = {
      {"overlapping", 0, 10, 5, 20, 1.0, true, true},
      {"either end first", 10, 0, 20, 5, 1.0, true, true},
      {"one inside the other", 0, 10, 3, 5, 1.0, true, true},
      {"overlapping by the tolerance only", 0, 10, 9, 20, 1.0, false, true},
      {"touching", 0, 10, 10, 20, 1.0, false, true},
      {"a gap within the tolerance", 0, 10, 10.5, 20, 1.0, false, true},
      {"a gap of the tolerance", 0, 10, 11, 20, 1.0, false, true},
      {"a gap beyond it", 0, 10, 11.5, 20, 1.0, false, false},
      {"a point range on the other", 5, 5, 0, 10, 0.0, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qzcommon::IsRangeInsect(c.a1, c.a2, c.b1, c.b2, 0, c.tol), c.overlap) << c.name;
    EXPECT_EQ(qzcommon::IsRangeInsect(c.a1, c.a2, c.b1, c.b2, 1, c.tol), c.meet) << c.name;
    // Meeting must not depend on which range is given first.
    EXPECT_EQ(qzcommon::IsRangeInsect(c.b1, c.b2, c.a1, c.a2, 1, c.tol), c.meet) << c.name << " (swapped)";
  }
}

// Values that do not fit an int are clamped, so 1e12 gives INT_MAX, and NaN gives 0; a plain cast
// would be undefined for both.
TEST(GetNear, RoundsHalvesAwayFromZero) {
  const std::pair<double, int> cases[] = {
      {-1500.0, -1500}, {-1499.6, -1500}, {-1499.4, -1499}, {2.5, 3}, {-2.5, -3},
      {0.49, 0},        {1e12, INT_MAX},  {-1e12, INT_MIN}, {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(qzcommon::GetNear(c.first), c.second) << c.first;
}

}  // namespace
