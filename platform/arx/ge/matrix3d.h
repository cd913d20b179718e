// AcGeMatrix3d: a 4x4 affine transform acting on column vectors (p' = M p).
// REAL: products, inverse and the standard transforms are computed, not faked.
#pragma once

#include "arx/ge/point3d.h"
#include "arx/ge/tol.h"
#include "arx/ge/vector3d.h"

class AcGePlane;
class AcGeLine3d;

class AcGeMatrix3d {
 public:
  static const AcGeMatrix3d kIdentity;

  AcGeMatrix3d();  // identity

  double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
  double& operator()(unsigned row, unsigned column) { return entry[row][column]; }

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);
  // Entries equal within equalPoint.
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeMatrix3d& setToIdentity();
  bool isIdentity(const AcGeTol& tol = AcGeContext::gTol) const;
  // this = left * this
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
  // this = this * right
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b);

  double det() const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  // A singular matrix stays unchanged.
  AcGeMatrix3d& invert();
  // The inverse; a singular matrix gives itself back (use the bool form to know).
  AcGeMatrix3d inverse() const;
  // False, with inv untouched, when |det| is within tol.
  bool inverse(AcGeMatrix3d& inv, double tol) const;
  AcGeMatrix3d& transposeIt();
  AcGeMatrix3d transpose() const;

  // The translation part (last column).
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  AcGeMatrix3d& setTranslation(const AcGeVector3d& v);
  // The largest scale the matrix applies to a unit vector's axis images.
  double scale() const;
  // The linear part maps orthogonal axes to orthogonal axes of equal length.
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;

  // Columns are x, y, z axes and origin.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                               const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;

  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  // Right-handed about axis through center; a zero axis gives the identity.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);
  // Half-turn about the line.
  AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);
  // Parallel projection onto the plane along dir; identity when dir lies in the plane.
  AcGeMatrix3d& setToProjection(const AcGePlane& plane, const AcGeVector3d& dir);
  // Maps the "from" frame onto the "to" frame.
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                   const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                   const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  // Plane coordinates (u, v, normal) to world, and back.
  AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);
  AcGeMatrix3d& setToWorldToPlane(const AcGePlane& plane);
  AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
  AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane& plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d& point);
  static AcGeMatrix3d mirroring(const AcGeLine3d& line);
  static AcGeMatrix3d projection(const AcGePlane& plane, const AcGeVector3d& dir);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                    const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  static AcGeMatrix3d planeToWorld(const AcGePlane& plane);
  static AcGeMatrix3d worldToPlane(const AcGePlane& plane);
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

  double entry[4][4];
};

inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  return AcGePoint3d().setToProduct(m, p);
}
inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return AcGeVector3d().setToProduct(m, v);
}
