// Planes: the three-point convention, degenerate planes, and the plane/line and plane/plane
// intersections the roof and slope code depends on.
#include <gtest/gtest.h>

#include <cmath>

#include "test_util.h"

TEST(GePlane, ThreePointPlaneHasTheMiddlePointAsOrigin) {
  // The normal is (first - middle) x (third - middle), here x cross y, which is +z.
  const AcGePlane p(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0));
  EXPECT_PT3_NEAR(p.pointOnPlane(), AcGePoint3d(0, 0, 0));
  EXPECT_PT3_NEAR(p.normal(), AcGeVector3d(0, 0, 1));
  // Swapping the outer points turns the normal over.
  const AcGePlane q(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_PT3_NEAR(q.normal(), AcGeVector3d(0, 0, -1));
  // A slope rising 1 in 2 along y, through points at slab height.
  const AcGePlane s(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 5000));
  EXPECT_PT3_NEAR(s.pointOnPlane(), AcGePoint3d(6000, 0, 3000));
  // (pntU - org) x (pntV - org) points down the slope's underside here.
  EXPECT_PT3_NEAR(s.normal(), AcGeVector3d(0, 1, -2).normal());
  // The slope is at z = 3500 over y = 1000, so the point is 500 above it. The distance is negative
  // because the normal points down: (1000 - 2 * 1000) / sqrt(5), about -447.2.
  EXPECT_NEAR(s.signedDistanceTo(AcGePoint3d(100, 1000, 4000)), -1000.0 / std::sqrt(5.0), kNear);
}

TEST(GePlane, IsOnWithThePointTolerance) {
  // The height is z = 3000 + y / 2, which gives 4000 at y = 2000 and 53000 at y = 100000. The last
  // row thus shows that the plane does not end at its defining points.
  const AcGePlane s(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 5000));
  AcGeTol one;
  // The tolerance is measured square to the plane, not vertically. A rise of 1.2 is 1.2 * 2 /
  // sqrt(5) = 1.07 off the plane, just outside.
  one.setEqualPoint(1.0);
  struct Case {
    AcGePoint3d p;
    bool on;
  } cases[] = {
      {{2000, 2000, 4000}, true},
      {{2000, 2000, 4001}, true},  // 1 up is 0.894 off the sloped plane
      {{2000, 2000, 4001.2}, false},
      {{-9000, 100000, 53000}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(s.isOn(c.p, one), c.on) << c.p.z;
}

TEST(GePlane, CollinearPointsGiveAPlaneThatHoldsNothing) {
  // The two edge vectors are parallel, so their cross product is zero and there is no normal.
  const AcGePlane bad(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(2000, 0, 0));
  EXPECT_FALSE(bad.isValid());
  AcGeTol one;
  one.setEqualPoint(1.0);
  // Even a point on the line through the three defining points is refused. With a zero normal the
  // distance formula would give 0 for every point, so without a validity check the plane would
  // seem to hold them all.
  EXPECT_FALSE(bad.isOn(AcGePoint3d(500, 0, 0), one));
  EXPECT_FALSE(bad.isOn(AcGePoint3d(0, 500, 0), one));
  EXPECT_FALSE(bad.isParallelTo(AcGePlane::kXYPlane));
  AcGeLine3d line;
  // Callers get a plain false from both kinds of intersection, though the three points themselves
  // lie in the XY plane.
  EXPECT_FALSE(bad.intersectWith(AcGePlane::kXYPlane, line));
  AcGePoint3d x;
  EXPECT_FALSE(bad.intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis), x));
}

TEST(GePlane, ParallelPlanesByTheVectorTolerance) {
  AcGeTol tol;
  // Compared on unit normals, 1:200 deviates by about 0.005 and passes, while 1:50 deviates by
  // about 0.02 and fails. A normal facing the other way still counts as parallel.
  tol.setEqualVector(0.01);
  const AcGePlane flat(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
  struct Case {
    const char* name;
    AcGeVector3d normal;
    bool parallel;
  } cases[] = {
      {"same", {0, 0, 1}, true},
      {"facing down", {0, 0, -1}, true},
      {"1:200 slope", {0, 1, 200}, true},
      {"1:50 slope", {0, 1, 50}, false},
      {"wall", {1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // Offset by 700 from the flat plane: the distance between planes plays no part in being
    // parallel.
    const AcGePlane other(AcGePoint3d(5, 5, 700), c.normal);
    EXPECT_EQ(flat.isParallelTo(other, tol), c.parallel) << c.name;
    EXPECT_EQ(other.isParallelTo(flat, tol), c.parallel) << c.name;
  }
}

TEST(GePlane, PlaneMeetsLine) {
  // At y = 2000 this plane is at z = 4000, which is where the vertical entities below reach it.
  const AcGePlane s(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 5000));
  struct Case {
    const char* name;
    // Points at the base class so that one table can hold lines, rays and segments. The entities
    // are locals declared before the table and outlive its use.
    const AcGeLinearEnt3d* line;
    bool meets;
    AcGePoint3d at;
  };
  const AcGeLine3d vertical(AcGePoint3d(1500, 2000, 0), AcGeVector3d::kZAxis);
  const AcGeRay3d rayUp(AcGePoint3d(1500, 2000, 0), AcGeVector3d::kZAxis);
  const AcGeRay3d rayDown(AcGePoint3d(1500, 2000, 0), -AcGeVector3d::kZAxis);
  // Stops 1 below the plane, far more than the default tolerance; the next segment ends exactly on
  // it and counts as a hit.
  const AcGeLineSeg3d shortSeg(AcGePoint3d(1500, 2000, 0), AcGePoint3d(1500, 2000, 3999));
  const AcGeLineSeg3d endsOnIt(AcGePoint3d(1500, 2000, 0), AcGePoint3d(1500, 2000, 4000));
  // Rises 0.5 per unit of y, as the plane does, so it lies wholly inside. With no single common
  // point the answer is false, the same as for a line that stays clear of the plane.
  const AcGeLine3d alongSlope(AcGePoint3d(0, 0, 3000), AcGeVector3d(0, 1, 0.5));
  const AcGeLine3d level(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
  const Case cases[] = {
      {"vertical line", &vertical, true, {1500, 2000, 4000}},
      {"ray towards it", &rayUp, true, {1500, 2000, 4000}},
      {"ray away from it", &rayDown, false, {}},
      {"segment stopping short", &shortSeg, false, {}},
      {"segment ending on it", &endsOnIt, true, {1500, 2000, 4000}},
      {"line lying in it", &alongSlope, false, {}},
      {"line parallel to it", &level, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint3d p;
    ASSERT_EQ(s.intersectWith(*c.line, p), c.meets);
    if (c.meets) {
      EXPECT_PT3_NEAR(p, c.at);
    }
    AcGePoint3d q;
    // The same question asked from the line's side; only the verdict is compared here, not the
    // point.
    EXPECT_EQ(c.line->intersectWith(s, q), c.meets);
  }
}

TEST(GePlane, TwoEavePlanesMeetInTheRidge) {
  // Two roof faces rising from eaves at y = 0 and y = 8000, both 1:2, meeting over y = 4000.
  const AcGePlane a(AcGePoint3d(0, 0, 3000), AcGePoint3d(10000, 0, 3000), AcGePoint3d(10000, 2000, 4000));
  // Its points run from x = 10000 back to 0. The heights are 3000 + y / 2 for one face and 3000 +
  // (8000 - y) / 2 for the other, equal at y = 4000 with z = 5000.
  const AcGePlane b(AcGePoint3d(10000, 8000, 3000), AcGePoint3d(0, 8000, 3000), AcGePoint3d(0, 6000, 4000));
  for (int order = 0; order < 2; ++order) {
    const AcGePlane& p = order ? b : a;
    const AcGePlane& q = order ? a : b;
    AcGeLine3d ridge;
    ASSERT_TRUE(p.intersectWith(q, ridge, AcGeContext::gTol));
    // Accepts either sense along x, so the direction of the ridge may change with the order of the
    // planes.
    EXPECT_TRUE(ridge.direction().isParallelTo(AcGeVector3d::kXAxis));
    AcGePoint3dArray pts;
    ridge.getSamplePoints(2, pts);
    ASSERT_EQ(pts.length(), 2);
    // The samples must differ: two distinct points fix the line, while one point repeated would
    // make the checks below prove much less.
    EXPECT_GT(pts[0].distanceTo(pts[1]), 0.5);
    for (const AcGePoint3d& pt : pts) {
      EXPECT_NEAR(pt.y, 4000.0, 1e-7);
      EXPECT_NEAR(pt.z, 5000.0, 1e-7);
    }
  }
  // Parallel faces have no ridge.
  const AcGePlane c(AcGePoint3d(0, 100, 3100), AcGePoint3d(10000, 100, 3100), AcGePoint3d(10000, 2100, 4100));
  AcGeLine3d none;
  // Also rises 1 in 2 but lies 50 higher, at 3100 where the first face has 3050 over y = 100.
  EXPECT_FALSE(a.intersectWith(c, none));
  // A tilted pair: the common line lies on both.
  const AcGePlane d(AcGePoint3d(3, 1, 2), AcGeVector3d(1, 2, 3));
  const AcGePlane e(AcGePoint3d(-5, 7, 1), AcGeVector3d(-2, 0.5, 1));
  AcGeLine3d common;
  ASSERT_TRUE(d.intersectWith(e, common));
  AcGeTol tight(1e-9, 1e-9);
  // Parameter 0 tests only the base point. The far values magnify any error in the direction.
  for (double t : {-1000.0, 0.0, 250.0}) {
    EXPECT_TRUE(d.isOn(common.evalPoint(t), tight));
    EXPECT_TRUE(e.isOn(common.evalPoint(t), tight));
  }
}
