// Matrices: rotations about an axis through a centre, mirrors, composition and inverse.
#include <gtest/gtest.h>

#include <numbers>

#include "test_util.h"

using std::numbers::pi;

// Positive angles follow the right-hand rule, so turning the axis over reverses the turn. The axis
// need not be of unit length: {1, 1, 1} and {3, -2, 5} are passed as they are. A third of a turn
// about the diagonal carries x to y.
TEST(GeMatrix3d, RotationsMapPointsWhereTheGeometrySays) {
  struct Case {
    const char* name;
    double angle;
    AcGeVector3d axis;
    AcGePoint3d center, in, out;
  } cases[] = {
      {"quarter about z", pi / 2, {0, 0, 1}, {0, 0, 0}, {1, 0, 5}, {0, 1, 5}},
      {"quarter about -z", pi / 2, {0, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}},
      {"half about a moved centre", pi, {0, 0, 1}, {10, 10, 0}, {12, 10, 3}, {8, 10, 3}},
      {"quarter about x", pi / 2, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"third about the diagonal", 2 * pi / 3, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"the centre stays", 0.7, {3, -2, 5}, {4, 5, 6}, {4, 5, 6}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(c.angle, c.axis, c.center);
    EXPECT_PT3_NEAR(m * c.in, c.out);
    // rotateBy() changes the point it is called on, so it works on a copy. It must agree with the
    // matrix built from the same angle, axis and centre.
    AcGePoint3d p = c.in;
    EXPECT_PT3_NEAR(p.rotateBy(c.angle, c.axis, c.center), c.out);
    EXPECT_TRUE(m.isUniScaledOrtho());
    // isUniScaledOrtho() alone would also accept a mirror or a uniform scaling; a determinant of 1
    // rules out both.
    EXPECT_NEAR(m.det(), 1.0, kNear);
  }
  // Vectors take only the linear part.
  const AcGeMatrix3d moved = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis, AcGePoint3d(10, 0, 0));
  AcGeVector3d v(1, 0, 0);
  // This matrix also carries the translation (10, -10, 0) that keeps its centre in place. Were it
  // applied to the vector, the result would be (10, -9, 0).
  EXPECT_PT3_NEAR(v.transformBy(moved), AcGeVector3d(0, 1, 0));
}

TEST(GeMatrix3d, MirrorsAndTheirDeterminant) {
  const AcGePlane yz(AcGePoint3d(5, 0, 0), AcGeVector3d::kXAxis);
  const AcGeMatrix3d m = AcGeMatrix3d::mirroring(yz);
  // The mirror plane is x = 5, so x becomes 10 - x, 7 turns into 3, and y and z stay.
  EXPECT_PT3_NEAR(m * AcGePoint3d(7, 2, 3), AcGePoint3d(3, 2, 3));
  // A reflection keeps lengths but swaps handedness, hence the minus sign.
  EXPECT_NEAR(m.det(), -1.0, kNear);
  EXPECT_TRUE((m * m).isIdentity());
  // Mirroring in a point maps p to 2c - p: (2 - 3, 2 - 0, 2 - 1).
  EXPECT_PT3_NEAR(AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)) * AcGePoint3d(3, 0, 1), AcGePoint3d(-1, 2, 1));
  // Mirroring in a line is a half-turn about it.
  const AcGeLine3d zLine(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis);
  EXPECT_PT3_NEAR(AcGeMatrix3d::mirroring(zLine) * AcGePoint3d(2, 0, 4), AcGePoint3d(0, 0, 4));
}

TEST(GeMatrix3d, InverseUndoesACompositeAndASingularMatrixIsRefused) {
  // Read from right to left: scale by 2.5 about (1, 1, 1), then rotate about (7, 8, 9), then
  // shift.
  const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(100, -20, 3)) *
                         AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3), AcGePoint3d(7, 8, 9)) *
                         AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 1));
  // The tolerance is wider than the default, because rounding builds up over the three factors,
  // the inverse and the product.
  EXPECT_TRUE((m * m.inverse()).isIdentity(AcGeTol(1e-9, 1e-9)));
  const AcGePoint3d p(3, -4, 11);
  EXPECT_PT3_NEAR(m.inverse() * (m * p), p);
  // Composition applies the right-hand matrix first.
  const AcGeMatrix3d shiftThenTurn =
      AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
  // The origin is shifted to (1, 0, 0) and then turned to (0, 1, 0). The opposite order would
  // leave it at (1, 0, 0).
  EXPECT_PT3_NEAR(shiftThenTurn * AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));

  // Projection discards z, so many points share one image and no inverse exists.
  const AcGeMatrix3d flat = AcGeMatrix3d::projection(AcGePlane::kXYPlane, AcGeVector3d::kZAxis);
  EXPECT_PT3_NEAR(flat * AcGePoint3d(3, 4, 5), AcGePoint3d(3, 4, 0));
  AcGeMatrix3d inv;
  EXPECT_FALSE(flat.inverse(inv, 1e-12));
  // invert() works in place. On a singular matrix it leaves the values as they were, so its result
  // alone does not tell the caller that nothing was inverted.
  AcGeMatrix3d same = flat;
  EXPECT_TRUE(same.invert().isEqualTo(flat));
}

TEST(GeMatrix3d, PlaneFramesRoundTrip) {
  const AcGePlane plane(AcGePoint3d(1000, 2000, 30), AcGeVector3d(0.2, -0.4, 1.0));
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(plane);
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(plane);
  // Plane coordinates with z = 0 must land on the plane. The normal given above is not of unit
  // length, so a frame that used it unscaled would distort distances.
  const AcGePoint3d onPlane = toWorld * AcGePoint3d(12, -7, 0);
  EXPECT_TRUE(plane.isOn(onPlane, AcGeTol(1e-9, 1e-9)));
  EXPECT_PT3_NEAR(toPlane * onPlane, AcGePoint3d(12, -7, 0));
  // convert2d() and the constructor from a plane and a 2d point must use the same origin and axes
  // as the two matrices. Otherwise (12, -7) would come back turned or shifted within the plane.
  EXPECT_PT2_NEAR(onPlane.convert2d(plane), AcGePoint2d(12, -7));
  EXPECT_PT3_NEAR(AcGePoint3d(plane, AcGePoint2d(12, -7)), onPlane);
}

TEST(GeMatrix2d, RotationMirrorAndInverse) {
  // The offset from the centre, (1, 0), turns into (0, 1), giving (1, 2).
  EXPECT_PT2_NEAR(AcGeMatrix2d::rotation(pi / 2, AcGePoint2d(1, 1)) * AcGePoint2d(2, 1), AcGePoint2d(1, 2));
  const AcGeLine2d diagonal(AcGePoint2d(0, 1), AcGeVector2d(1, 1));
  // The line is y = x + 1, so (x, y) maps to (y - 1, x + 1).
  EXPECT_PT2_NEAR(AcGeMatrix2d::mirroring(diagonal) * AcGePoint2d(2, 0), AcGePoint2d(-1, 3));
  AcGePoint2d p(2, 0);
  EXPECT_PT2_NEAR(p.mirror(diagonal), AcGePoint2d(-1, 3));
  const AcGeMatrix2d m = AcGeMatrix2d::translation(AcGeVector2d(5, 6)) * AcGeMatrix2d::rotation(1.1);
  // The inverse stands on the left here, while the 3d test has it on the right.
  EXPECT_TRUE((m.inverse() * m).isIdentity(AcGeTol(1e-12, 1e-12)));
}
