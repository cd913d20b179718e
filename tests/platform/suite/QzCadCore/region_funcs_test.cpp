// The overlap search's geometry under its tolerance rule (negative: overlap deeper than it,
// zero: touch, positive: come within it), one pair at a time and over indexed lists.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/region_db.h"
#include "suite/QzCadCore/region_funcs.h"

namespace {

// Compares square and arc-edged outlines through qzcad::OutlinesMeet and, over whole lists,
// OutlinesMeetAll, where hits[i] holds the indices met by outline i of the first list. Sq builds
// its area from RegionDb's static helpers, so no working drawing is set up.
CGeArea Sq(double x0, double y0, double x1, double y1) {
  CGeArea a;
  a.ResignFrom(RegionDb::Rect(x0, y0, x1, y1));
  return a;
}

TEST(OutlinesMeet, ToleranceRule) {
  CGeArea base = Sq(0, 0, 100, 100);
  struct Case {
    const char* name;
    CGeArea other;
    double tol;
    bool meet;
  } cases[] = {
      {"overlap 20 deep, tol -5", Sq(80, 0, 180, 100), -5.0, true},
      {"overlap 3 deep, tol -5", Sq(97, 0, 197, 100), -5.0, false},
      {"touching, tol -5", Sq(100, 0, 200, 100), -5.0, false},
      {"touching, tol 0", Sq(100, 0, 200, 100), 0.0, true},
      {"2 apart, tol 0", Sq(102, 0, 202, 100), 0.0, false},
      {"2 apart, tol 5", Sq(102, 0, 202, 100), 5.0, true},
      {"inside, tol -5", Sq(40, 40, 60, 60), -5.0, true},
      {"arc slab overlapping", [] {
         CGeArea a;
         // The chord at x = -50 stays 50 short of the base; only the half circle of radius 100
         // reaches x = 50, so the arc itself must be measured.
         a.ResignFrom(RegionDb::Poly({{-400, 0}, {-50, 0, 1}, {-50, 200}, {-400, 200}}));  // its arc reaches 50 in
         return a;
       }(), -5.0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(qzcad::OutlinesMeet(base, c.other, c.tol), c.meet) << c.name;
}

TEST(OutlinesMeet, IndexedListsLeaveOutSelf) {
  std::vector<CGeArea> slabs = {Sq(0, 0, 100, 100), Sq(100, 0, 200, 100), Sq(500, 0, 600, 100), Sq(50, 50, 150, 150)};
  std::vector<std::vector<int>> hits;
  // Passing true leaves out equal indices, or every slab would list itself. Slabs 0 and 1 only
  // touch, which counts at tolerance 0.
  qzcad::OutlinesMeetAll(slabs, slabs, 0.0, true, hits);
  EXPECT_EQ(hits[0], (std::vector<int>{1, 3}));
  EXPECT_EQ(hits[1], (std::vector<int>{0, 3}));
  EXPECT_TRUE(hits[2].empty());
  qzcad::OutlinesMeetAll({Sq(90, 0, 110, 10)}, slabs, -5.0, false, hits);
  // The strip goes 10 deep into both slabs, more than the 5 asked for. The earlier contents of
  // hits are replaced.
  EXPECT_EQ(hits[0], (std::vector<int>{0, 1}));
}

}  // namespace
