// Straight plan curves: the unbounded line, the ray and the segment, all parameterised as
// pointOnLine + t * vector (a segment runs from t = 0 at its start to t = 1 at its end).
// REAL: intersections use equalPoint for meeting and equalVector for parallel directions.
#pragma once

#include "arx/ge/curve2d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/vector2d.h"

class AcGeLine2d;

class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  AcGePoint2d pointOnLine() const { return point_; }
  // Unit direction (zero for a degenerate entity).
  AcGeVector2d direction() const;
  // The defining vector, not normalised (a segment's end minus start).
  AcGeVector2d vector() const { return vec_; }
  void getLine(AcGeLine2d& line) const;

  // The point where both cross (within equalPoint, inside both ranges). Parallel entities
  // meet only where collinear bounded ones touch end to end in a single point.
  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The common stretch of two collinear entities as a new entity the caller deletes
  // (line, ray or segment); false, with common null, when there is none of positive length.
  bool overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& common,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d evalPoint(double param) const override { return point_ + vec_ * param; }
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeEntity2d& transformBy(const AcGeMatrix2d& m) override;

 protected:
  AcGeLinearEnt2d() = default;
  AcGeLinearEnt2d(const AcGePoint2d& p, const AcGeVector2d& v) : point_(p), vec_(v) {}

  AcGePoint2d point_;
  AcGeVector2d vec_ = AcGeVector2d(1.0, 0.0);
};

class AcGeLine2d : public AcGeLinearEnt2d {
 public:
  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  AcGeLine2d() = default;  // the x axis
  AcGeLine2d(const AcGePoint2d& p, const AcGeVector2d& v) : AcGeLinearEnt2d(p, v) {}
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}
  AcGeLine2d& set(const AcGePoint2d& p, const AcGeVector2d& v);
  AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  void getParamRange(double& from, double& to) const override;
};

class AcGeRay2d : public AcGeLinearEnt2d {
 public:
  AcGeRay2d() = default;
  AcGeRay2d(const AcGePoint2d& p, const AcGeVector2d& v) : AcGeLinearEnt2d(p, v) {}
  AcGeRay2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}
  AcGeRay2d& set(const AcGePoint2d& p, const AcGeVector2d& v);
  AcGeRay2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
  void getParamRange(double& from, double& to) const override;
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  AcGeLineSeg2d() = default;  // (0,0) to (1,0)
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& v) : AcGeLinearEnt2d(start, v) {}
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGeVector2d& v);

  AcGePoint2d startPoint() const { return point_; }
  AcGePoint2d endPoint() const { return point_ + vec_; }
  AcGePoint2d midPoint() const { return point_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  void getParamRange(double& from, double& to) const override;
};
