// Planes: origin, unit normal and two orthonormal in-plane axes (u, v with u x v = normal).
// A plane built from collinear points has a zero normal: it holds no point and meets nothing.
// REAL: point-on-plane uses equalPoint, parallel planes and lines use equalVector.
#pragma once

#include "arx/ge/curve3d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;

class AcGeSurface : public AcGeEntity3d {
 public:
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
};

class AcGePlanarEnt : public AcGeSurface {
 public:
  AcGePoint3d pointOnPlane() const { return origin_; }
  AcGeVector3d normal() const { return normal_; }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;
  // a x + b y + c z + d = 0 with (a, b, c) the unit normal.
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  // False when the plane is degenerate.
  bool isValid() const { return !normal_.isZeroLength(); }

  // The crossing point; false when the line runs parallel to the plane (lying in it
  // included) or the crossing falls outside a bounded entity's range.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // Normals parallel within equalVector (either orientation).
  bool isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parallel, and the other's origin on this plane.
  bool isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;

  // |signed distance| within equalPoint.
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  // Point at (u, v) in the plane's axes, and the (u, v) of a point's foot.
  AcGePoint3d evalPoint(const AcGePoint2d& uv) const { return origin_ + u_ * uv.x + v_ * uv.y; }
  AcGePoint2d paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& m) override;

 protected:
  AcGePlanarEnt();  // the XY plane
  void setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal);
  void setFrame(const AcGePoint3d& origin, const AcGeVector3d& uDir, const AcGeVector3d& normal);

  AcGePoint3d origin_;
  AcGeVector3d u_;
  AcGeVector3d v_;
  AcGeVector3d normal_;
};

class AcGePlane : public AcGePlanarEnt {
 public:
  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane() = default;  // the XY plane
  // The normal is normalised; its in-plane axes follow the arbitrary-axis rule.
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  // The middle point is the origin; normal = (pntU - org) x (pntV - org), normalised;
  // the u axis points to pntU.
  AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  // a x + b y + c z + d = 0.
  AcGePlane(double a, double b, double c, double d);

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  AcGePlane& set(double a, double b, double c, double d);

  // Positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d& p) const;

  using AcGePlanarEnt::intersectWith;
  // The common line; false for parallel (or degenerate) planes.
  bool intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
};
