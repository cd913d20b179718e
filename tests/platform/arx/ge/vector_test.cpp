// Vectors and points: the host's tolerance rules (short vectors stay as they are, parallel by
// the vector tolerance), signed angles with a reference, and rotation about an axis.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "test_util.h"

using std::numbers::pi;

TEST(GeVector, NormalizeLeavesAVectorShorterThanTheToleranceUnchanged) {
  // Shorter than the default vector tolerance of 1e-12, so it counts as zero and has no direction
  // to scale.
  AcGeVector3d tiny(1e-13, 0.0, 0.0);
  AcGeError flag = AcGe::kOk;
  tiny.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::k0This);
  // Compared exactly: the vector must be untouched, not merely close.
  EXPECT_EQ(tiny.x, 1e-13);

  AcGeTol loose;
  // The limit is the tolerance passed in, not a fixed one, so even a length of 0.3 is left alone
  // under 0.5. Callers cannot assume a unit vector after normalize() without looking at the flag.
  loose.setEqualVector(0.5);
  AcGeVector3d shortish(0.3, 0.0, 0.0);
  shortish.normalize(loose);
  EXPECT_EQ(shortish.x, 0.3);

  AcGeVector3d v(3.0, 0.0, 4.0);
  // The flag still holds k0This from the first call, so the check below also proves that success
  // writes kOk.
  v.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::kOk);
  EXPECT_PT3_NEAR(v, AcGeVector3d(0.6, 0.0, 0.8));

  AcGeVector2d small2(0.0, 1e-14);
  EXPECT_EQ(small2.normalize().y, 1e-14);
}

TEST(GeVector, DefaultTolerancesAreTheHosts) {
  const AcGeTol t;
  EXPECT_EQ(t.equalPoint(), 1e-10);
  EXPECT_EQ(t.equalVector(), 1e-12);
  // Points compare by distance, vectors by the length of their difference.
  EXPECT_TRUE(AcGePoint3d(1, 2, 3).isEqualTo(AcGePoint3d(1, 2, 3 + 5e-11)));
  // The gap is 5e-10, five times the tolerance, while the 5e-11 above is half of it.
  EXPECT_FALSE(AcGePoint3d(1, 2, 3).isEqualTo(AcGePoint3d(1, 2, 3 + 5e-10)));
  AcGeTol one;
  one.setEqualPoint(1.0);
  // The distance is 1, so the limit itself counts as equal. With 0.1 added in z it is sqrt(1.01),
  // about 1.005, and fails, although each coordinate alone differs by less than 1.
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.6, 0.8, 0), one));
  EXPECT_FALSE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0.6, 0.8, 0.1), one));
}

TEST(GeVector, ParallelCodirectionalPerpendicular) {
  AcGeTol tol;
  // Applied to directions, not raw lengths: 0.0087 radians is inside 0.01 and 0.0175 is outside.
  // Vectors of length 2 and 5 still count as parallel.
  tol.setEqualVector(0.01);
  struct Case {
    const char* name;
    AcGeVector3d a, b;
    bool parallel, codirectional, perpendicular;
  } cases[] = {
      {"same", {0, 0, 2}, {0, 0, 5}, true, true, false},
      {"opposite", {0, 0, 1}, {0, 0, -3}, true, false, false},
      {"0.5 degree apart", {1, 0, 0}, {std::cos(0.0087), std::sin(0.0087), 0}, true, true, false},
      {"1 degree apart", {1, 0, 0}, {std::cos(0.0175), std::sin(0.0175), 0}, false, false, false},
      {"square", {1, 1, 0}, {-1, 1, 0}, false, false, true},
      {"zero", {0, 0, 0}, {1, 0, 0}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three relations are symmetric, so swapping the vectors must not change an answer. A zero
    // vector is neither parallel nor perpendicular to anything in the table.
    for (int order = 0; order < 2; ++order) {
      const AcGeVector3d& a = order ? c.b : c.a;
      const AcGeVector3d& b = order ? c.a : c.b;
      EXPECT_EQ(a.isParallelTo(b, tol), c.parallel);
      EXPECT_EQ(a.isCodirectionalTo(b, tol), c.codirectional);
      EXPECT_EQ(a.isPerpendicularTo(b, tol), c.perpendicular);
    }
  }
}

// With a reference the angle is counted counter-clockwise as seen from the tip of that vector,
// from 0 up to a full turn. From (1, 0, 0) to (-1, 1, 0) it is 3/4 pi about z, and so 2 pi - 3/4
// pi = 5/4 pi about -z.
TEST(GeVector, AngleToWithReferenceRunsFullCircle) {
  const AcGeVector3d z(0, 0, 1);
  struct Case {
    AcGeVector3d a, b, ref;
    double angle;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, z, pi / 2},
      {{1, 0, 0}, {0, -1, 0}, z, 3 * pi / 2},
      {{1, 0, 0}, {-1, 1, 0}, -z, 5 * pi / 4},
      {{1, 0, 0}, {1, 0, 0}, z, 0.0},
      {{1, 0, 0}, {-1, 0, 0}, z, pi},
      // A zero reference (a flat plane's axis) gives the unsigned angle.
      {{1, 0, 0}, {0, -1, 0}, {0, 0, 0}, pi / 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.a.angleTo(c.b, c.ref), c.angle, kNear);
  // Without a reference the smaller angle is returned and the side is lost.
  EXPECT_NEAR(AcGeVector3d(1, 0, 0).angleTo(AcGeVector3d(0, -1, 0)), pi / 2, kNear);
  // The 2d angle is likewise counted from the x axis without going negative: 3/2 pi, not -pi / 2.
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * pi / 2, kNear);
}

TEST(GeVector, RotateByAndPerpVector) {
  struct Case {
    AcGeVector3d v;
    double angle;
    AcGeVector3d axis, expected;
  } cases[] = {
      {{1, 0, 0}, pi / 2, {0, 0, 1}, {0, 1, 0}},
      {{1, 0, 0}, pi / 2, {0, 0, -1}, {0, -1, 0}},
      {{0, 1, 0}, pi / 2, {1, 0, 0}, {0, 0, 1}},
      {{1, 0, 0}, 2 * pi / 3, {1, 1, 1}, {0, 1, 0}},
      {{2, 3, 4}, 1.0, {0, 0, 0}, {2, 3, 4}},  // no axis, no rotation
  };
  for (const Case& c : cases) {
    // rotateBy() changes the vector in place, so the table row is copied first.
    AcGeVector3d v = c.v;
    EXPECT_PT3_NEAR(v.rotateBy(c.angle, c.axis), c.expected);
  }
  // The set holds a coordinate axis, a general direction and one close to -z. The last two are not
  // of unit length, yet the perpendicular must be.
  for (const AcGeVector3d& n : {AcGeVector3d(0, 0, 1), AcGeVector3d(1, 2, 3), AcGeVector3d(0.001, 0, -1)}) {
    const AcGeVector3d p = n.perpVector();
    EXPECT_NEAR(p.dotProduct(n), 0.0, kNear);
    EXPECT_NEAR(p.length(), 1.0, kNear);
  }
  AcGeVector2d w(1, 0);
  EXPECT_PT2_NEAR(w.rotateBy(pi / 2), AcGeVector2d(0, 1));
}

TEST(GeVector, ProjectionsAlongADirection) {
  // A plan vector carried vertically onto a plane sloping 1:2 along x.
  const AcGeVector3d n = AcGeVector3d(-1, 0, 2).normal();
  // The plane satisfies z = x / 2, so moving vertically from (2, 1, 0) adds 1 to z and keeps x and
  // y.
  EXPECT_PT3_NEAR(AcGeVector3d(2, 1, 0).project(n, AcGeVector3d::kZAxis), AcGeVector3d(2, 1, 1));
  // A direction lying in the plane cannot project: the vector comes back unchanged.
  AcGeError flag = AcGe::kOk;
  // The direction is square to the normal, so their dot product, by which the projection would
  // divide, is 0. The flag is the sign of failure, since the returned vector looks like any other.
  const AcGeVector3d same = AcGeVector3d(2, 1, 0).project(AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                                                          AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::kPerpendicularArg1Arg2);
  EXPECT_PT3_NEAR(same, AcGeVector3d(2, 1, 0));

  const AcGePlane sloped(AcGePoint3d(0, 0, 10), n);
  // For a point the plane's position counts as well: z = 10 + 4 / 2 = 12.
  EXPECT_PT3_NEAR(AcGePoint3d(4, 7, 0).project(sloped, AcGeVector3d::kZAxis), AcGePoint3d(4, 7, 12));
  EXPECT_PT3_NEAR(AcGePoint3d(4, 7, 0).orthoProject(AcGePlane::kXYPlane), AcGePoint3d(4, 7, 0));
}
