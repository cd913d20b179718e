// Whether three points lie on one line in plan.
#include "suite/QzArxCore/geo_line.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of point triples through IsSameLine with a tolerance of 0.001, measuring the third
// point against the endless line through the first two.
TEST(IsSameLine, ThirdPointWithinTheToleranceOfTheLineInPlan) {
  struct Case {
    const char* name;
    AcGePoint3d p1, p2, p3;
    int same;
  };
  // The slanted case is 0.0009 off in y but only 0.6 * 0.0009 = 0.00054 from the line. First
  // points 0.0005 apart give no direction, and a far third point still passes.
  const Case cases[] = {
      {"on the segment", {0, 0, 0}, {1000, 0, 0}, {500, 0, 0}, 1},
      {"on the extension", {0, 0, 0}, {1000, 0, 0}, {-3000, 0.0005, 0}, 1},
      {"just off", {0, 0, 0}, {1000, 0, 0}, {500, 0.002, 0}, 0},
      {"heights play no part", {0, 0, 0}, {1000, 1000, 500}, {2000, 2000, -300}, 1},
      {"a slanted line", {0, 0, 0}, {3000, 4000, 0}, {300, 400.0009, 0}, 1},
      {"first two on one point", {10, 10, 0}, {10, 10.0005, 0}, {5000, 0, 0}, 1},
      {"a plane", {0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(QzFun::geo::IsSameLine(c.p1, c.p2, c.p3, 0.001), c.same) << c.name;
}

}  // namespace
