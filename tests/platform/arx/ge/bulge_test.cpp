// Bulge edges: exact lengths and areas of loops with arcs, tangents, and the small-bulge case
// where the naive segment formula loses its digits.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "test_util.h"

using std::numbers::pi;

TEST(Bulge, LoopAreasAreExact) {
  struct Case {
    const char* name;
    AcGePoint2d pts[4];
    double bulges[4];
    int n;
    double area;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0}, 4, 100.0},
      {"square, clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {0, 0, 0, 0}, 4, -100.0},
      {"semicircular end out", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 0, 0}, 4, 100.0 + 12.5 * pi},
      {"semicircular bite in", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, -1, 0, 0}, 4, 100.0 - 12.5 * pi},
      {"circle of two halves", {{0, 0}, {10, 0}}, {1, 1}, 2, 25.0 * pi},
      {"quarter disc", {{0, 0}, {10, 0}, {0, 10}}, {0, std::tan(pi / 8), 0}, 3, 25.0 * pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(bulge::loopArea(c.pts, c.bulges, c.n), c.area, 1e-9);
    // Far from the origin the area is the same.
    AcGePoint2d moved[4];
    for (int i = 0; i < c.n; ++i) moved[i] = c.pts[i] + AcGeVector2d(4.0e6, -7.5e6);
    EXPECT_NEAR(bulge::loopArea(moved, c.bulges, c.n), c.area, 1e-6);
  }
}

TEST(Bulge, LengthTangentAndPoints) {
  const AcGePoint2d a(0, 0), b(10, 0);
  EXPECT_NEAR(bulge::length(a, b, 1.0), 5.0 * pi, kNear);
  EXPECT_NEAR(bulge::length(a, b, 0.0), 10.0, kNear);
  EXPECT_NEAR(bulge::length(AcGePoint2d(10, 0), AcGePoint2d(0, 10), std::tan(pi / 8)), 5.0 * pi, kNear);
  EXPECT_NEAR(bulge::segmentArea(AcGePoint2d(10, 0), AcGePoint2d(0, 10), std::tan(pi / 8)), 50.0 * (pi / 2 - 1),
              kNear);
  // A counter-clockwise half from a to b leaves heading down, a clockwise one heading up.
  EXPECT_PT2_NEAR(bulge::tangentAt(a, b, 1.0, 0.0), AcGeVector2d(0, -1));
  EXPECT_PT2_NEAR(bulge::tangentAt(a, b, -1.0, 0.0), AcGeVector2d(0, 1));
  EXPECT_PT2_NEAR(bulge::tangentAt(a, b, 1.0, 1.0), AcGeVector2d(0, 1));
  EXPECT_PT2_NEAR(bulge::tangentAt(a, b, 0.0, 0.3), AcGeVector2d(1, 0));
  EXPECT_PT2_NEAR(bulge::pointAt(a, b, 1.0, 0.5), AcGePoint2d(5, -5));
  EXPECT_PT2_NEAR(bulge::pointAt(a, b, -1.0, 0.25), AcGePoint2d(5 - 5 / std::sqrt(2.0), 5 / std::sqrt(2.0)));
  EXPECT_PT2_NEAR(bulge::pointAt(a, b, 0.0, 0.25), AcGePoint2d(2.5, 0));
  EXPECT_NEAR(bulge::sagitta(a, b, -1.0), 5.0, kNear);
}

TEST(Bulge, SmallBulgeKeepsItsArea) {
  // Nearly straight: the segment is 2/3 chord x sagitta, far below the digits of theta - sin(theta).
  const double b = 1e-7, c = 1000.0;
  const double expected = c * c * b / 3.0;
  EXPECT_NEAR(bulge::segmentArea(AcGePoint2d(0, 0), AcGePoint2d(c, 0), b), expected, expected * 1e-6);
  EXPECT_NEAR(bulge::segmentArea(AcGePoint2d(0, 0), AcGePoint2d(c, 0), -b), -expected, expected * 1e-6);
}
