// CGeArea: orientation rules (Adjust, Reverse, inner normals), border relations, cover and
// crossing, legality, and Slice dropping the corner beyond the chord.
#include <gtest/gtest.h>

#include "arx/db/polyline.h"
#include "platform/suite/QzCadCore/region_db.h"
#include "suite/QzCadCore/area.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

// Fixtures drawn as polylines come in through ResignFrom on a default-constructed area; the
// constructor from a border list is used only in LegalOutlines.
CGeArea AreaOf(const AcDbPolyline& pl) {
  CGeArea a;
  a.ResignFrom(pl);
  return a;
}
CGeArea Square(double x0, double y0, double x1, double y1) { return AreaOf(RegionDb::Rect(x0, y0, x1, y1)); }
// Takes the same corners as Square but climbs the left side first. For (0, 0, 100, 50) the order
// is (0,0), (0,50), (100,50), (100,0), whose signed area is -5000.
CGeArea Clockwise(double x0, double y0, double x1, double y1) {
  return AreaOf(RegionDb::Poly({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}));
}

TEST(Area, AdjustAndReverseGiveCounterClockwise) {
  // Both modes must turn a clockwise outline, and the plane vector has to turn with the sign of
  // the area.
  for (int mode : {0, 1}) {
    CGeArea a = Clockwise(0, 0, 100, 50);
    a.Adjust(mode);
    EXPECT_GT(a.GetSignedArea(), 0);
    EXPECT_TRUE(a.GetPlaneVct().isEqualTo(AcGeVector3d(0, 0, 1)));
  }
  CGeArea r = Clockwise(0, 0, 100, 50);
  r.Reverse(1);
  EXPECT_GT(r.GetSignedArea(), 0) << "Reverse(1) turns a clockwise outline";
  r.Reverse(1);
  EXPECT_GT(r.GetSignedArea(), 0) << "and leaves a counter-clockwise one";
  // Reverse(0) flips without looking at the direction, unlike Reverse(1), so the outline left
  // counter-clockwise above becomes clockwise and its plane vector points down.
  r.Reverse(0);
  EXPECT_LT(r.GetSignedArea(), 0);
  EXPECT_TRUE(r.GetPlaneVct().isEqualTo(AcGeVector3d(0, 0, -1)));
}

TEST(Area, InnerNormalPointsIntoTheAreaEitherWay) {
  for (CGeArea a : {Square(0, 0, 100, 50), Clockwise(0, 0, 100, 50)}) {
    for (int i = 0; i < a.GetBorderCount(); ++i) {
      // The probe starts at the middle of the edge and steps 5 inwards, from (50, 0) to (50, 5) on
      // the bottom edge. A normal pointing the wrong way would put it 5 outside, and a step over
      // 50 would leave through the opposite side.
      AcGePoint3d probe = a.GetBorder(i).GetPointLCent() + a.GetBorderPerp(i) * 5.0;
      EXPECT_EQ(a.IsPtIn(probe), 1);
    }
  }
}

TEST(Area, ConvexCornersTurnNinetyAfterReverseOne) {
  CGeArea a = Clockwise(0, 0, 100, 50);
  a.Reverse(1);
  for (int i = 0; i < a.GetBorderCount(); ++i) {
    // Adding the count before taking 1 off keeps the index from going negative: for i = 0 of 4
    // borders it gives 3, the border that closes the loop into the first corner.
    AcGeVector3d in = a.GetBorder((i + a.GetBorderCount() - 1) % a.GetBorderCount()).GetVectorEnd();
    AcGeVector3d out = a.GetBorder(i).GetVectorBegin();
    // With a reference vector angleTo measures counter-clockwise through the full turn, so a
    // right-hand corner would read three quarters of a turn. The check therefore fixes the
    // direction of the turn as well as its size.
    EXPECT_NEAR(in.angleTo(out, AcGeVector3d(0, 0, 1)), kPi / 2, 1e-12);
  }
}

TEST(Area, BorderRelations) {
  CGeArea sq = Square(0, 0, 100, 100);
  struct Case {
    const char* name;
    CGeBorder b;
    double tol;
    // 0 is outside, 1 on the outline, 2 inside and 3 crossing; touching the outline at an end does
    // not change 0 or 2. The arc from (20, 0) to (80, 0) has radius 30 with a bulge of 1 or -1: it
    // reaches y = -30 in the first case and y = 30 in the second. Begun at y = -10 it rises to y =
    // 20 and so crosses.
    int rel;
  } cases[] = {
      {"outside", CGeBorder(P(200, 0), P(300, 0)), 1e-6, 0},
      {"on the outline", CGeBorder(P(10, 0), P(60, 0)), 1e-6, 1},
      {"near the outline within 10", CGeBorder(P(10, 4), P(60, 4)), 10.0, 1},
      {"inside", CGeBorder(P(10, 10), P(60, 60)), 1e-6, 2},
      {"inside, touching the outline", CGeBorder(P(0, 50), P(50, 50)), 1e-6, 2},
      {"crossing", CGeBorder(P(50, 50), P(150, 50)), 1e-6, 3},
      {"arc inside", CGeBorder(P(20, 50), P(80, 50), 0.5), 1e-6, 2},
      {"arc on the outline's chord bulging out", CGeBorder(P(20, 0), P(80, 0), 1.0), 1e-6, 0},
      {"arc on the outline's chord bulging in", CGeBorder(P(20, 0), P(80, 0), -1.0), 1e-6, 2},
      {"arc crossing the outline", CGeBorder(P(20, -10), P(80, -10), -1.0), 1e-6, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sq.GetBorderRelation(c.b, c.tol), c.rel) << c.name;
    EXPECT_EQ(sq.IsBorderIn(c.b, c.tol), c.rel == 1 || c.rel == 2) << c.name;
  }
}

TEST(Area, CoverCrossAndSame) {
  CGeArea big = Square(0, 0, 100, 100), inner = Square(10, 10, 50, 50), over = Square(50, 50, 150, 150);
  // Wound the other way from big on purpose: cover and sameness must not depend on the direction
  // of the outline.
  CGeArea same = Clockwise(0, 0, 100, 100);
  EXPECT_EQ(big.IsCover(inner), 1);
  EXPECT_EQ(inner.IsCover(big), 0);
  EXPECT_EQ(big.IsCover(over), 0);
  EXPECT_EQ(big.IsCover(same), 1) << "equal areas cover each other";
  EXPECT_EQ(big.IsSame(same), 1);
  // IntersectWith asks whether the outlines cross, not whether the areas share ground. That is why
  // a square wholly inside gives 0 below.
  EXPECT_EQ(big.IntersectWith(over), 1);
  EXPECT_EQ(big.IntersectWith(inner), 0);
  CGeArea touching = Square(100, 0, 200, 100);
  EXPECT_EQ(big.IntersectWith(touching), 0) << "sharing an edge is no crossing";
}

TEST(Area, LegalOutlines) {
  EXPECT_EQ(Square(0, 0, 10, 10).CheckLegal(1.0), 1);
  CGeBorderArray list;
  // The last border starts at (0, 8) while the third ends at (0, 10); the other joints meet
  // exactly, so that gap of 2 alone decides the result.
  CGeBorder e1(P(0, 0), P(10, 0)), e2(P(10, 0), P(10, 10)), e3(P(10, 10), P(0, 10)), e4(P(0, 8), P(0, 0));
  list.Add(e1);
  list.Add(e2);
  list.Add(e3);
  list.Add(e4);
  EXPECT_EQ(CGeArea(list).CheckLegal(1.0), 0) << "a gap of 2 is not closed under 1.0";
  EXPECT_EQ(CGeArea(list).CheckLegal(3.0), 1);
  // The outline is closed, but its edges cross at (5, 5), and that alone makes it illegal.
  CGeArea bow = AreaOf(RegionDb::Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
  EXPECT_EQ(bow.CheckLegal(1.0), 0);
  EXPECT_EQ(CGeArea().CheckLegal(1.0), 0);
}

TEST(Area, ExactAreaWithArcsAndRoundTrip) {
  // Two vertices with a bulge of 1 make two half circles of radius 1000. An area taken over the
  // chords would be 0, so the expected value needs the arcs, both here and in the polyline written
  // back.
  AcDbPolyline circle = RegionDb::Poly({{1000, 0, 1}, {-1000, 0, 1}});
  CGeArea a = AreaOf(circle);
  EXPECT_NEAR(a.GetArea(), kPi * 1e6, 1e-6);
  AcDbPolyline back;
  ASSERT_EQ(a.GetPoly(back), 1);
  EXPECT_TRUE(back.isClosed());
  double area = 0;
  back.getArea(area);
  EXPECT_NEAR(area, kPi * 1e6, 1e-6);
}

TEST(Area, SliceDropsTheCornerBeyondTheChord) {
  // Two rectangles overlapping at a corner; each is cut along the segment joining the two
  // crossings of their outlines, and the overlap is divided between them.
  CGeArea a = Square(0, 0, 100, 100), b = Square(60, 60, 160, 160);
  // The direction of the chord picks the part that stays, the one on its left. From (100, 60) to
  // (60, 100) the left is towards the origin; b gets the chord the other way round and keeps the
  // side towards (160, 160). Each loses a triangle of 40 * 40 / 2 = 800.
  ASSERT_EQ(a.Slice(P(100, 60), P(60, 100)), 1);
  ASSERT_EQ(b.Slice(P(60, 100), P(100, 60)), 1);
  EXPECT_NEAR(a.GetArea(), 10000 - 800, 1e-9);
  EXPECT_NEAR(b.GetArea(), 10000 - 800, 1e-9);
  EXPECT_EQ(a.IntersectWith(b), 0);
  CGeArea c = Square(0, 0, 100, 100);
  EXPECT_EQ(c.Slice(P(200, 0), P(200, 100)), 0) << "a chord that misses leaves the area";
  EXPECT_NEAR(c.GetArea(), 10000, 1e-9);
}

TEST(Area, PointOnBorderAndInside) {
  CGeArea a = Square(0, 0, 100, 100);
  int idx = -1;
  EXPECT_EQ(a.GetPtOn(P(100, 30), idx, 1e-6), 1);
  // Border indices count from 0, and the side x = 100 is the second border of the square.
  EXPECT_EQ(idx, 1);
  EXPECT_EQ(a.GetPtOn(P(50, 50), idx, 1e-6), 0);
  EXPECT_EQ(a.IsPtIn(P(100.5, 50), 1.0), 1) << "within the tolerance of the outline";
  EXPECT_EQ(a.IsPtIn(P(102, 50), 1.0), 0);
  AcGePoint3dArray pts;
  // The line is unbounded, so it meets both the bottom and the top edge although its base point
  // lies far below.
  EXPECT_EQ(a.IntersectWith(AcGeLine3d(P(50, -1000), AcGeVector3d(0, 1, 0)), pts), 2);
}

}  // namespace
