// Base classes of the plan geometry entities: what every curve answers (on, closest point,
// parameter, sample points), so callers can hold lines, rays, segments and arcs alike.
// REAL: each concrete curve computes these exactly.
#pragma once

#include "arx/ge/arrays.h"
#include "arx/ge/point2d.h"
#include "arx/ge/tol.h"

class AcGeMatrix2d;
class AcGeCurve2d;

class AcGeEntity2d {
 public:
  virtual ~AcGeEntity2d() = default;
  virtual AcGe::EntityId type() const = 0;
  bool isKindOf(AcGe::EntityId id) const;
  virtual bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& m) = 0;
};

// A point on a curve together with its parameter there.
class AcGePointOnCurve2d {
 public:
  AcGePointOnCurve2d() = default;
  AcGePointOnCurve2d(const AcGeCurve2d* curve, double param, const AcGePoint2d& p)
      : curve_(curve), param_(param), point_(p) {}
  const AcGeCurve2d* curve() const { return curve_; }
  double parameter() const { return param_; }
  AcGePoint2d point() const { return point_; }

 private:
  const AcGeCurve2d* curve_ = nullptr;
  double param_ = 0.0;
  AcGePoint2d point_;
};

class AcGeCurve2d : public AcGeEntity2d {
 public:
  virtual AcGePoint2d evalPoint(double param) const = 0;
  // Parameter of the point's foot on the curve (clamped to the curve's range).
  virtual double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  AcGePointOnCurve2d getClosestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  void getClosestPointTo(const AcGePoint2d& p, AcGePointOnCurve2d& pntOnCrv,
                         const AcGeTol& tol = AcGeContext::gTol) const {
    pntOnCrv = getClosestPointTo(p, tol);
  }
  double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parameter range; an unbounded side is -inf or +inf.
  virtual void getParamRange(double& from, double& to) const = 0;
  bool hasStartPoint(AcGePoint2d& p) const;
  bool hasEndPoint(AcGePoint2d& p) const;
  // numSample points evenly over the parameter range; an unbounded line is sampled
  // over parameters 0..1 from its defining point.
  void getSamplePoints(int numSample, AcGePoint2dArray& points) const;
};
