// Circular arcs: construction from three points and from bulges, and their intersections
// with lines and with each other (none, tangent, two points, same circle).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "test_util.h"

using std::numbers::pi;

namespace {

// The arc's points in whatever order it returned them, matched against the expected ones.
void expectPoints(int n, const AcGePoint2d& p1, const AcGePoint2d& p2, int want, const AcGePoint2d& w1,
                  const AcGePoint2d& w2) {
  // A failed ASSERT ends only this helper, so the calling test goes on after a wrong count. With n
  // of 0 the points are not looked at.
  ASSERT_EQ(n, want);
  const AcGeTol tol(1e-9, 1e-9);
  if (n == 1) {
    EXPECT_PT2_NEAR(p1, w1);
  }
  if (n == 2) {
    const bool straight = p1.isEqualTo(w1, tol) && p2.isEqualTo(w2, tol);
    const bool crossed = p1.isEqualTo(w2, tol) && p2.isEqualTo(w1, tol);
    EXPECT_TRUE(straight || crossed) << "(" << p1.x << "," << p1.y << ") (" << p2.x << "," << p2.y << ")";
  }
}

}  // namespace

// The middle point decides the direction between the same two ends: through (0, 10) the arc runs
// counter-clockwise with sweep pi, through (0, -10) clockwise with sweep -pi.
TEST(GeCircArc2d, ThroughThreePoints) {
  const AcGeCircArc2d ccw(AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(-10, 0));
  EXPECT_PT2_NEAR(ccw.center(), AcGePoint2d(0, 0));
  EXPECT_NEAR(ccw.radius(), 10.0, kNear);
  EXPECT_FALSE(ccw.isClockWise());
  EXPECT_NEAR(ccw.sweep(), pi, kNear);
  EXPECT_PT2_NEAR(ccw.startPoint(), AcGePoint2d(10, 0));
  EXPECT_PT2_NEAR(ccw.endPoint(), AcGePoint2d(-10, 0));
  EXPECT_TRUE(ccw.isOn(AcGePoint2d(0, 10)));
  EXPECT_FALSE(ccw.isOn(AcGePoint2d(0, -10)));

  const AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(0, -10), AcGePoint2d(-10, 0));
  EXPECT_TRUE(cw.isClockWise());
  EXPECT_NEAR(cw.sweep(), -pi, kNear);
  EXPECT_TRUE(cw.isOn(AcGePoint2d(0, -10)));
  EXPECT_FALSE(cw.isOn(AcGePoint2d(0, 10)));
  EXPECT_PT2_NEAR(cw.midPoint(), AcGePoint2d(0, -10));

  // The three points given to set lie on the line y = x, so no circle passes through them: err
  // reports it, and the arc keeps its old center and radius.
  AcGeCircArc2d kept(AcGePoint2d(1, 1), 5.0);
  AcGeError err = AcGe::kOk;
  kept.set(AcGePoint2d(0, 0), AcGePoint2d(5, 5), AcGePoint2d(10, 10), err);
  EXPECT_EQ(err, AcGe::kLinearlyDependentArg1Arg2Arg3);
  EXPECT_PT2_NEAR(kept.center(), AcGePoint2d(1, 1));
  EXPECT_NEAR(kept.radius(), 5.0, kNear);
}

TEST(GeCircArc2d, FromBulge) {
  // A bulge is the tangent of a quarter of the sweep, positive when counter-clockwise: 1 =
  // tan(pi/4) gives a sweep of pi, tan(pi/8) gives pi/2. Going from (0, 0) to (10, 0), a positive
  // bulge swings to the right of the chord, so the middle is (5, -5). Three quarters from angle 0
  // have their middle at 135 degrees.
  struct Case {
    const char* name;
    AcGePoint2d p0, p1;
    double bulge;
    AcGePoint2d center, mid;
    double radius, sweep;
  } cases[] = {
      {"semicircle, counter-clockwise", {0, 0}, {10, 0}, 1.0, {5, 0}, {5, -5}, 5.0, pi},
      {"semicircle, clockwise", {0, 0}, {10, 0}, -1.0, {5, 0}, {5, 5}, 5.0, -pi},
      {"quarter", {10, 0}, {0, 10}, std::tan(pi / 8), {0, 0}, {10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}, 10.0,
       pi / 2},
      {"quarter, clockwise", {0, 10}, {10, 0}, -std::tan(pi / 8), {0, 0},
       {10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}, 10.0, -pi / 2},
      {"three quarters", {10, 0}, {0, -10}, std::tan(3 * pi / 8), {0, 0},
       {-10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}, 10.0, 3 * pi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGeCircArc2d arc(c.p0, c.p1, c.bulge);
    EXPECT_PT2_NEAR(arc.center(), c.center);
    EXPECT_NEAR(arc.radius(), c.radius, kNear);
    EXPECT_NEAR(arc.sweep(), c.sweep, kNear);
    EXPECT_PT2_NEAR(arc.startPoint(), c.p0);
    EXPECT_PT2_NEAR(arc.endPoint(), c.p1);
    EXPECT_PT2_NEAR(arc.midPoint(), c.mid);
    EXPECT_NEAR(arc.length(), c.radius * std::fabs(c.sweep), kNear);

    // The free functions must agree with the class on the same case. The last two go the other
    // way, from points or a center back to the bulge; c.sweep > 0 hands over the direction, as
    // both ways round share ends and center.
    bulge::Arc b;
    ASSERT_TRUE(bulge::arcOf(c.p0, c.p1, c.bulge, b));
    EXPECT_PT2_NEAR(b.center, c.center);
    EXPECT_NEAR(b.sweep, c.sweep, kNear);
    EXPECT_PT2_NEAR(bulge::midPoint(c.p0, c.p1, c.bulge), c.mid);
    EXPECT_NEAR(bulge::fromThreePoints(c.p0, c.mid, c.p1), c.bulge, kNear);
    EXPECT_NEAR(bulge::fromCenter(c.p0, c.p1, c.center, c.sweep > 0), c.bulge, kNear);
  }
  // A straight edge is no arc.
  bulge::Arc none;
  EXPECT_FALSE(bulge::arcOf(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0, none));
  EXPECT_NEAR(AcGeCircArc2d(AcGePoint2d(3, 4), AcGePoint2d(10, 0), 0.0).radius(), 0.0, kNear);
}

TEST(GeCircArc2d, MeetsLine) {
  // The upper half of the circle of radius 5 about the origin, counter-clockwise.
  const AcGeCircArc2d upper(AcGePoint2d(0, 0), 5.0, 0.0, pi);
  // The circle's crossings follow from x^2 + y^2 = 25: y = 3 gives x = -4 and 4, x = -3 gives y =
  // -4 and 4. The arc keeps those with y >= 0, its ends included, and a segment those between its
  // own ends: from (0, 3) to (10, 3) just (4, 3).
  struct Case {
    const char* name;
    AcGePoint2d a, b;
    bool segment;
    int n;
    AcGePoint2d p1, p2;
  } cases[] = {
      {"secant", {-10, 3}, {10, 3}, false, 2, {-4, 3}, {4, 3}},
      {"tangent at the top", {-10, 5}, {10, 5}, false, 1, {0, 5}, {}},
      {"misses above", {-10, 5.5}, {10, 5.5}, false, 0, {}, {}},
      {"segment ending inside", {0, 3}, {10, 3}, true, 1, {4, 3}, {}},
      {"segment inside the circle", {-1, 3}, {1, 3}, true, 0, {}, {}},
      {"one crossing off the sweep", {-3, -10}, {-3, 10}, false, 1, {-3, 4}, {}},
      {"through both ends", {-10, 0}, {10, 0}, false, 2, {-5, 0}, {5, 0}},
      {"below the chord", {-10, -1}, {10, -1}, false, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGeLine2d line(c.a, c.b);
    const AcGeLineSeg2d seg(c.a, c.b);
    // -1 is no possible count, so a call that leaves n unset shows.
    int n = -1;
    AcGePoint2d p1, p2;
    const bool hit = c.segment ? upper.intersectWith(seg, n, p1, p2) : upper.intersectWith(line, n, p1, p2);
    EXPECT_EQ(hit, c.n > 0);
    expectPoints(n, p1, p2, c.n, c.p1, c.p2);
  }
}

TEST(GeCircArc2d, MeetsArc) {
  // A full circle, as no angles are given. An equal circle 8 away crosses it at x = 4, y = 3 and
  // -3. One touch needs a distance equal to the sum or the difference of the radii: 8 = 5 + 3, 2 =
  // 5 - 3. The clockwise half from 0 to pi is the lower one, hence (4, -3).
  const AcGeCircArc2d unit5(AcGePoint2d(0, 0), 5.0);
  struct Case {
    const char* name;
    AcGeCircArc2d other;
    int n;
    AcGePoint2d p1, p2;
  } cases[] = {
      {"two points", AcGeCircArc2d(AcGePoint2d(8, 0), 5.0), 2, {4, 3}, {4, -3}},
      {"touching outside", AcGeCircArc2d(AcGePoint2d(8, 0), 3.0), 1, {5, 0}, {}},
      {"touching inside", AcGeCircArc2d(AcGePoint2d(2, 0), 3.0), 1, {5, 0}, {}},
      {"apart", AcGeCircArc2d(AcGePoint2d(20, 0), 3.0), 0, {}, {}},
      {"nested", AcGeCircArc2d(AcGePoint2d(1, 0), 2.0), 0, {}, {}},
      {"concentric", AcGeCircArc2d(AcGePoint2d(0, 0), 3.0), 0, {}, {}},
      {"one point on the other's sweep", AcGeCircArc2d(AcGePoint2d(8, 0), 5.0, 0.0, pi), 1, {4, 3}, {}},
      {"clockwise half takes the other point",
       AcGeCircArc2d(AcGePoint2d(8, 0), 5.0, 0.0, pi, AcGeVector2d::kXAxis, true), 1, {4, -3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Swapping the two arcs must give the same points, though their order may change.
    for (int order = 0; order < 2; ++order) {
      const AcGeCircArc2d& a = order ? c.other : unit5;
      const AcGeCircArc2d& b = order ? unit5 : c.other;
      int n = -1;
      AcGePoint2d p1, p2;
      EXPECT_EQ(a.intersectWith(b, n, p1, p2), c.n > 0);
      expectPoints(n, p1, p2, c.n, c.p1, c.p2);
    }
  }
}

TEST(GeCircArc2d, ArcsOnTheSameCircle) {
  // All four arcs lie on one circle, so any single meeting point is a shared end. The last one
  // ends at 2 pi where firstQuadrant starts at 0: a whole turn apart, but the same point (5, 0).
  const AcGeCircArc2d upper(AcGePoint2d(0, 0), 5.0, 0.0, pi);
  const AcGeCircArc2d lower(AcGePoint2d(0, 0), 5.0, pi, 2 * pi);
  const AcGeCircArc2d firstQuadrant(AcGePoint2d(0, 0), 5.0, 0.0, pi / 2);
  const AcGeCircArc2d fourth(AcGePoint2d(0, 0), 5.0, 1.5 * pi, 2 * pi);
  int n = -1;
  AcGePoint2d p1, p2;
  // Halves meet at both ends.
  EXPECT_TRUE(upper.intersectWith(lower, n, p1, p2));
  expectPoints(n, p1, p2, 2, AcGePoint2d(5, 0), AcGePoint2d(-5, 0));
  // A shared stretch has no finite answer.
  EXPECT_FALSE(upper.intersectWith(firstQuadrant, n, p1, p2));
  // n held 2 after the call before, so a refusal has to reset it.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(firstQuadrant.intersectWith(fourth, n, p1, p2));
  expectPoints(n, p1, p2, 1, AcGePoint2d(5, 0), AcGePoint2d());
}

TEST(GeCircArc2d, ClosestPointAndParameter) {
  const AcGeCircArc2d upper(AcGePoint2d(0, 0), 5.0, 0.0, pi);
  EXPECT_PT2_NEAR(upper.closestPointTo(AcGePoint2d(0, 20)), AcGePoint2d(0, 5));
  // (3, -4) lies on the circle but off the arc, so the nearer end is the answer: (5, 0) is about
  // 4.5 away, (-5, 0) about 8.9.
  EXPECT_PT2_NEAR(upper.closestPointTo(AcGePoint2d(3, -4)), AcGePoint2d(5, 0));
  EXPECT_PT2_NEAR(upper.closestPointTo(AcGePoint2d(-3, -4)), AcGePoint2d(-5, 0));
  EXPECT_NEAR(upper.paramOf(AcGePoint2d(-3, 4)), std::atan2(4.0, -3.0), kNear);
  AcGeTol one;
  one.setEqualPoint(1.0);
  // Past the ends the tolerance is a distance to the end point: (5.5, -0.5) is about 0.71 from (5,
  // 0). (5, -1.2) is 1.2 from it and is refused, though within 0.15 of the full circle.
  EXPECT_TRUE(upper.isOn(AcGePoint2d(5.5, -0.5), one));
  EXPECT_FALSE(upper.isOn(AcGePoint2d(5.0, -1.2), one));
}

TEST(GeCircArc3d, CrossesLinesAndCoplanarArcs) {
  // A vertical half circle in the XZ plane.
  const AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d::kXAxis, 5.0, 0.0, pi);
  EXPECT_PT3_NEAR(arc.midPoint(), AcGePoint3d(0, 0, 5));
  int n = -1;
  AcGePoint3d p1, p2;
  // A line through the plane crosses it once, on the arc.
  ASSERT_TRUE(arc.intersectWith(AcGeLine3d(AcGePoint3d(3, -7, 4), AcGeVector3d::kYAxis), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_PT3_NEAR(p1, AcGePoint3d(3, 0, 4));
  // (3, 0, -4) is on the circle but in the half the arc leaves out.
  EXPECT_FALSE(arc.intersectWith(AcGeLine3d(AcGePoint3d(3, -7, -4), AcGeVector3d::kYAxis), n, p1, p2));
  // A line in the plane cuts it twice.
  ASSERT_TRUE(arc.intersectWith(AcGeLine3d(AcGePoint3d(-9, 0, 3), AcGeVector3d::kXAxis), n, p1, p2));
  ASSERT_EQ(n, 2);
  // The order of the two points is left open: x must be 4 and -4 either way round.
  EXPECT_NEAR(std::fabs(p1.x), 4.0, kNear);
  EXPECT_NEAR(p1.x + p2.x, 0.0, kNear);
  // Three points in space, and a coplanar arc whose normal faces the other way.
  const AcGeCircArc3d through(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 0, 5), AcGePoint3d(-5, 0, 0));
  EXPECT_PT3_NEAR(through.center(), AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(through.isOn(AcGePoint3d(3, 0, 4)));
  // This full circle meets the other's circle at (4, 0, 3) and (4, 0, -3); just the first is on
  // the upper half.
  const AcGeCircArc3d other(AcGePoint3d(8, 0, 0), AcGeVector3d(0, 1, 0), 5.0);
  ASSERT_TRUE(through.intersectWith(other, n, p1, p2));
  ASSERT_EQ(n, 1);
  EXPECT_PT3_NEAR(p1, AcGePoint3d(4, 0, 3));
}

TEST(GeCircArc2d, MirrorAndReverseKeepThePoints) {
  const AcGeCircArc2d quarter(AcGePoint2d(10, 0), AcGePoint2d(0, 10), std::tan(pi / 8));
  // Mirrored in the y axis the arc runs the other way round its mirrored points.
  AcGeCircArc2d m = quarter;
  m.transformBy(AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(0, 1))));
  EXPECT_TRUE(m.isClockWise());
  EXPECT_PT2_NEAR(m.startPoint(), AcGePoint2d(-10, 0));
  EXPECT_PT2_NEAR(m.endPoint(), AcGePoint2d(0, 10));
  EXPECT_PT2_NEAR(m.midPoint(), AcGePoint2d(-10 / std::sqrt(2.0), 10 / std::sqrt(2.0)));
  // Scaled and turned, it stays the same shape.
  AcGeCircArc2d t = quarter;
  // The right factor acts first: (10, 0) is scaled to (20, 0), then turned to (0, 20).
  t.transformBy(AcGeMatrix2d::rotation(pi / 2) * AcGeMatrix2d::scaling(2.0));
  EXPECT_NEAR(t.radius(), 20.0, kNear);
  EXPECT_PT2_NEAR(t.startPoint(), AcGePoint2d(0, 20));
  EXPECT_PT2_NEAR(t.endPoint(), AcGePoint2d(-20, 0));
  AcGeCircArc2d r = quarter;
  r.reverseParam();
  EXPECT_PT2_NEAR(r.startPoint(), quarter.endPoint());
  EXPECT_PT2_NEAR(r.endPoint(), quarter.startPoint());
  EXPECT_PT2_NEAR(r.midPoint(), quarter.midPoint());
}
