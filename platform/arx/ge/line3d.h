// Straight spatial curves: the unbounded line, the ray and the segment, all parameterised as
// pointOnLine + t * vector (a segment runs from t = 0 at its start to t = 1 at its end).
// REAL: intersections use equalPoint for meeting and equalVector for parallel directions.
#pragma once

#include "arx/ge/curve3d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

class AcGeLine3d;
class AcGePlanarEnt;

class AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  AcGePoint3d pointOnLine() const { return point_; }
  // Unit direction (zero for a degenerate entity).
  AcGeVector3d direction() const;
  // The defining vector, not normalised (a segment's end minus start).
  AcGeVector3d vector() const { return vec_; }
  void getLine(AcGeLine3d& line) const;

  // One point where both meet (within equalPoint of each, inside both ranges). Parallel
  // entities meet only where collinear bounded ones touch end to end in a single point.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The common stretch of two collinear entities as a new entity the caller deletes
  // (line, ray or segment); false, with common null, when there is none of positive length.
  bool overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& common,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d evalPoint(double param) const override { return point_ + vec_ * param; }
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeEntity3d& transformBy(const AcGeMatrix3d& m) override;

 protected:
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d& p, const AcGeVector3d& v) : point_(p), vec_(v) {}

  AcGePoint3d point_;
  AcGeVector3d vec_ = AcGeVector3d(1.0, 0.0, 0.0);
};

class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;

  AcGeLine3d() = default;  // the x axis
  AcGeLine3d(const AcGePoint3d& p, const AcGeVector3d& v) : AcGeLinearEnt3d(p, v) {}
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
  AcGeLine3d& set(const AcGePoint3d& p, const AcGeVector3d& v);
  AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  void getParamRange(double& from, double& to) const override;
};

class AcGeRay3d : public AcGeLinearEnt3d {
 public:
  AcGeRay3d() = default;  // from the origin along x
  AcGeRay3d(const AcGePoint3d& p, const AcGeVector3d& v) : AcGeLinearEnt3d(p, v) {}
  AcGeRay3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
  AcGeRay3d& set(const AcGePoint3d& p, const AcGeVector3d& v);
  AcGeRay3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
  void getParamRange(double& from, double& to) const override;
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  AcGeLineSeg3d() = default;  // (0,0,0) to (1,0,0)
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& v) : AcGeLinearEnt3d(start, v) {}
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGeVector3d& v);

  AcGePoint3d startPoint() const { return point_; }
  AcGePoint3d endPoint() const { return point_ + vec_; }
  AcGePoint3d midPoint() const { return point_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  void getParamRange(double& from, double& to) const override;
};
