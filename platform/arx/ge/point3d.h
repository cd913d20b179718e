// AcGePoint3d: a point in space (plan in XY, elevation in z).
// REAL: two points are equal when they are within equalPoint of each other.
#pragma once

#include "arx/ge/point2d.h"
#include "arx/ge/tol.h"
#include "arx/ge/vector3d.h"

class AcGeMatrix3d;
class AcGePlane;
class AcGePlanarEnt;
class AcGeLine3d;

class AcGePoint3d {
 public:
  static const AcGePoint3d kOrigin;

  AcGePoint3d() = default;
  AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point with coordinates p in the plane's own axes.
  AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& p);

  AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  double operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGePoint3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  AcGePoint3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  // Equal within the global tolerance.
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  AcGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const AcGePoint3d& p) const;
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlane& plane);
  // Onto the plane along dir; the point itself when dir lies in the plane.
  AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& dir) const;
  AcGePoint3d orthoProject(const AcGePlane& plane) const;

  // Drops z (our drawings are plan-in-XY).
  AcGePoint2d convert2d() const { return {x, y}; }
  // Coordinates in the plane's own axes (origin and u, v axes of the plane).
  AcGePoint2d convert2d(const AcGePlanarEnt& plane) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
