// AcGeCircArc3d: a circle or arc in space, in the plane through center with the given normal.
// Angles run counter-clockwise about the normal from the reference vector, startAng to endAng.
// REAL: intersections with lines and coplanar arcs give 0, 1 or 2 points.
#pragma once

#include "arx/ge/curve3d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

class AcGeLinearEnt3d;
class AcGePlane;
class AcGeCircArc2d;

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  AcGeCircArc3d() = default;  // unit circle about the origin in the XY plane
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                double radius, double startAng, double endAng);
  // Through three points; collinear points give a zero-radius arc at start.
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                     double radius, double startAng, double endAng);
  // Collinear or coincident points leave the arc unchanged and set error.
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint,
                     AcGeError& error);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);
  AcGeCircArc3d& setCenter(const AcGePoint3d& c) { center_ = c; return *this; }
  AcGeCircArc3d& setRadius(double r) { radius_ = r; return *this; }
  AcGeCircArc3d& setAngles(double startAng, double endAng);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return ref_; }
  double radius() const { return radius_; }
  double startAng() const { return start_; }
  double endAng() const { return end_; }
  AcGePoint3d startPoint() const { return evalPoint(start_); }
  AcGePoint3d endPoint() const { return evalPoint(end_); }
  AcGePoint3d midPoint() const { return evalPoint(0.5 * (start_ + end_)); }
  double length() const { return radius_ * (end_ - start_); }
  void getPlane(AcGePlane& plane) const;
  // The same arc in its own plane's 2D frame (centre at the origin, ref along x).
  AcGeCircArc2d toLocal2d() const;

  bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Coplanar arcs only; arcs in different planes give false.
  bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d evalPoint(double param) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getParamRange(double& from, double& to) const override { from = start_; to = end_; }
  // Only similarity transforms keep an arc an arc.
  AcGeEntity3d& transformBy(const AcGeMatrix3d& m) override;
  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }

 private:
  // Plan coordinates of p in the arc's frame (origin centre, x along ref).
  AcGePoint2d local(const AcGePoint3d& p) const;
  AcGePoint3d world(const AcGePoint2d& q) const;

  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d(0.0, 0.0, 1.0);
  AcGeVector3d ref_ = AcGeVector3d(1.0, 0.0, 0.0);
  double radius_ = 1.0;
  double start_ = 0.0;
  double end_ = AcGe::kTwoPi;
};
