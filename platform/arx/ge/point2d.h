// AcGePoint2d: a plan point.
// REAL: two points are equal when they are within equalPoint of each other.
#pragma once

#include "arx/ge/tol.h"
#include "arx/ge/vector2d.h"

// Keeps positions apart from displacements: a point plus a vector is a point, while the difference
// of two points is an AcGeVector2d. Distance, equality, rotation and scaling build on that
// difference. The transforms change the point in place and return it, so calls can be chained.
class AcGeMatrix2d;
class AcGeLine2d;
class AcGePoint3d;

class AcGePoint2d {
 public:
  static const AcGePoint2d kOrigin;

  AcGePoint2d() = default;
  AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  // Index 0 is x and every other index yields y, so there is no range check to rely on.
  double operator[](unsigned i) const { return i == 0 ? x : y; }
  double& operator[](unsigned i) { return i == 0 ? x : y; }

  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
  AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
  AcGePoint2d& operator*=(double s) { x *= s; y *= s; return *this; }
  AcGePoint2d& operator/=(double s) { x /= s; y /= s; return *this; }
  // Equal within the global tolerance.
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  // Tolerant equality isn't transitive: with the default 1e-10, points at x = 0, 0.8e-10 and
  // 1.6e-10 match their neighbours, but the first and last differ. Don't use it for sorting or
  // hashing.
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }

  AcGeVector2d asVector() const { return {x, y}; }
  double distanceTo(const AcGePoint2d& p) const;
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint2d& transformBy(const AcGeMatrix2d& m);
  AcGePoint2d& setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p);
  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& mirror(const AcGeLine2d& line);

  // The same point in the XY plane at elevation z.
  AcGePoint3d convert3d(double z = 0.0) const;

  double x = 0.0;
  double y = 0.0;
};

inline AcGePoint2d operator*(double s, const AcGePoint2d& p) { return p * s; }
