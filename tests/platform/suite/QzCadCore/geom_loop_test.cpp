// Loop measures and tests that are exact on arcs: point location in and beyond a bulge,
// clean-up modes, self-intersection, edge intersections with extension sides.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/geom_fixtures.h"

using namespace qzgeo;

namespace {

// Each vertex holds x, y, bulge and source key; the bulge belongs to the edge starting there and
// is the tangent of a quarter of its sweep. On these counterclockwise loops a positive bulge
// swells outwards and a negative one cuts in. Locate answers 1 inside, 0 outside and -1 on the
// outline.
TEST(Loop, LocateIsExactOnArcs) {
  // The semicircle bulges 1000 beyond its chord x = 4000; a concave bulge cuts into a square.
  Loop slab = fx::SlabWithSemicircleEnd();
  Loop dented = {{0, 0, 0, 0}, {100, 0, 0, 1}, {100, 100, -0.5, 2}, {0, 100, 0, 3}};  // top edge bulges 25 down
  struct Case {
    const char* name;
    const Loop* l;
    Pt p;
    int where;
  } cases[] = {
      {"inside the semicircle beyond the chord", &slab, {4990, 1000}, 1},
      {"just outside the semicircle", &slab, {5000.01, 1000}, 0},
      {"on the arc", &slab, {5000, 1000}, -1},
      {"under a concave bulge", &dented, {50, 95}, 0},
      {"below the bulge", &dented, {50, 70}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Locate(*c.l, c.p, 1e-9), c.where) << c.name;
    // The check reads Winding only as zero or non-zero, which cannot express "on the outline", so
    // the point on the arc is left out.
    if (c.where != -1) {
      EXPECT_EQ(Winding(*c.l, c.p) != 0, c.where == 1) << c.name;
    }
  }
  // The sagitta is the bulge times half the chord, 0.5 * 50 = 25, so r = (50 * 50 + 25 * 25) / (2
  // * 25) = 62.5. The dent takes away a circular segment of about 1747; an area built from chords
  // alone would stay at 10000.
  const double sweep = 4 * std::atan(0.5), r = 62.5;  // chord 100, sagitta 25
  EXPECT_NEAR(SignedArea(dented), 10000 - 0.5 * r * r * (sweep - std::sin(sweep)), 1e-9);
}

TEST(Loop, APointJustWithinTheToleranceBeyondAnEdgeIsOnIt) {
  // Beyond the end of the square's bottom edge, below its middle and beyond its corner: within
  // tol the point lies on the outline and an edge ending there touches it; a hair farther, not.
  const Loop square = fx::Rect(0, 0, 100, 100);
  const Seg bottom{{0, 0}, {100, 0}, 0, 0};
  const double tol = 1.0;
  // The corner pair pins down straight-line distance: (100.7, -0.7) is 0.990 from (100, 0) and
  // counts as on the outline, (100.71, -0.71) is 1.004 away and does not, although both are within
  // 1.0 on each axis.
  struct Case {
    Pt p;
    int where;
  } cases[] = {
      {{101, 0}, -1},      {{101.000001, 0}, 0},     {{50, -1}, -1},  {{50, -1.000001}, 0},
      {{100.7, -0.7}, -1}, {{100.71, -0.71}, 0},     {{50, 50}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Locate(square, c.p, tol), c.where) << c.p.x << "," << c.p.y;
    if (c.where == 1) continue;
    std::vector<Pt> pts;
    // Straight away from the edge.
    const Pt q = ClosestPoint(bottom, c.p);
    // This segment leads away from the closest point, so only its start can come within tol of the
    // bottom edge.
    Intersect(bottom, Seg{c.p, {c.p.x + (c.p.x - q.x) * 500, c.p.y + (c.p.y - q.y) * 500}, 0, 1}, tol, pts);
    EXPECT_EQ(pts.size(), c.where == -1 ? 1u : 0u) << c.p.x << "," << c.p.y;
  }
}

TEST(Loop, CleanModes) {
  // In the spike case, dropping the tip (20, 0.2) leaves (10, 0) twice in a row, and one of those
  // goes as well: 6 vertices become 4.
  struct Case {
    const char* name;
    Loop in;
    int mode;
    size_t left;
  } cases[] = {
      {"coincident vertex, mode 1", {{0, 0, 0}, {10, 0, 0}, {10.5, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, 4},
      {"straight joint kept by mode 1", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, 5},
      {"straight joint dropped by mode 2", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 2, 4},
      {"spike dropped by mode 2", {{0, 0, 0}, {10, 0, 0}, {20, 0.2, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 3, 4},
      {"two arcs of one circle joined", {{1000, 0, std::tan(3.14159265358979323846 / 8)}, {0, 1000, std::tan(3.14159265358979323846 / 8)}, {-1000, 0, 1}}, 2, 2},
  };
  // CleanLoop edits the loop in place, so the cases are not const and the area is taken
  // beforehand.
  for (Case& c : cases) {
    double before = SignedArea(c.in);
    CleanLoop(c.in, 1.0, c.mode);
    EXPECT_EQ(c.in.size(), c.left) << c.name;
    EXPECT_NEAR(SignedArea(c.in), before, 20.0) << c.name;  // only slivers below the tolerance go
  }
}

// Touching counts as intersecting, even at a repeated vertex. In the last case the arc reaches x =
// 2.5 * 5 = 12.5 with radius 7.25 about (5.25, 5); the corners (10, 0) and (10, 10) are 6.90 from
// that centre, so it passes round them.
TEST(Loop, SelfIntersection) {
  struct Case {
    const char* name;
    Loop l;
    bool crosses;
  } cases[] = {
      {"square", fx::Rect(0, 0, 10, 10), false},
      {"circle as two bulges", fx::Circle(0, 0, 10), false},
      {"bow tie", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true},
      {"outline touching itself", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}, {10, 10, 0}, {0, 10, 0}}, true},
      {"edge doubled back", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, 5, 0}}, true},
      {"line and its way back", {{0, 0, 0}, {10, 0, 0}}, true},
      {"arc crossing an edge", {{0, 0, 0}, {4, 0, 0}, {4, 10, 0}, {0, 10, -1}}, true},
      {"arc wrapping round edges without crossing", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, -2.5}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SelfIntersects(c.l, 1e-6), c.crosses) << c.name;
}

TEST(Curve, IntersectWithExtensionSides) {
  Seg a{{0, 0}, {10, 0}};
  Seg b{{20, -5}, {20, 5}};
  Seg arc{{15, 10}, {25, 10}, 1};  // semicircle below y = 10, bottom at (20, 5)
  struct Case {
    const char* name;
    Seg p, q;
    // 0 keeps a segment to its ends, 1 extends it before its begin, 2 past its end, 3 both ways.
    // With 3, the line y = 8 cuts the arc's circle at x = 15.42 and 24.58, both on the lower half
    // the arc covers.
    int extP, extQ;
    size_t points;
  } cases[] = {
      {"apart", a, b, 0, 0, 0},
      {"first run on past its end", a, b, 2, 0, 1},
      {"first run on past its begin only", a, b, 1, 0, 0},
      {"line touching an arc", b, arc, 0, 0, 1},
      {"line through a circle's carrier", Seg{{0, 8}, {1, 8}}, arc, 3, 0, 2},
      {"collinear overlap gives its ends", a, Seg{{5, 0}, {15, 0}}, 0, 0, 2},
      {"end within the tolerance", a, Seg{{10.5, -5}, {10.5, 5}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<Pt> pts;
    Intersect(c.p, c.q, 1e-6, pts, c.extP, c.extQ);
    EXPECT_EQ(pts.size(), c.points) << c.name;
  }
  std::vector<Pt> pts;
  Intersect(a, Seg{{10.5, -5}, {10.5, 5}}, 1.0, pts);
  ASSERT_EQ(pts.size(), 1u) << "an end 0.5 short meets under tolerance 1.0";
}

TEST(Curve, ExtendAlongCarrier) {
  Seg arc{{1000, 0}, {0, 1000}, std::tan(3.14159265358979323846 / 8)};  // quarter circle about the origin
  // The flag picks the end to move: false the end b, true the begin a. Adding a quarter turn to
  // this quarter circle makes a half circle ending at (-1000, 0).
  Seg longer = ExtendBy(arc, false, 1000 * 3.14159265358979323846 / 2);
  EXPECT_NEAR(longer.b.x, -1000, 1e-9);
  EXPECT_NEAR(longer.b.y, 0, 1e-9);
  EXPECT_NEAR(Length(longer), 1000 * 3.14159265358979323846, 1e-9);
  // The target lies off the circle; the begin lands at (0, -1000), in the target's direction, and
  // the radius stays 1000.
  Seg to = ExtendTo(arc, true, Pt{0, -2000});
  EXPECT_NEAR(to.a.y, -1000, 1e-9);
  EXPECT_NEAR(ArcOf(to).r, 1000, 1e-9);
}

}  // namespace
