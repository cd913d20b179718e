// Base classes of the spatial geometry entities: what every curve answers (on, closest point,
// parameter, sample points), so callers can hold lines, rays, segments and arcs alike.
// REAL: each concrete curve computes these exactly.
#pragma once

#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"
#include "arx/ge/tol.h"

class AcGeMatrix3d;
class AcGeCurve3d;

class AcGeEntity3d {
 public:
  virtual ~AcGeEntity3d() = default;
  virtual AcGe::EntityId type() const = 0;
  bool isKindOf(AcGe::EntityId id) const;
  virtual bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
};

// A point on a curve together with its parameter there.
class AcGePointOnCurve3d {
 public:
  AcGePointOnCurve3d() = default;
  AcGePointOnCurve3d(const AcGeCurve3d* curve, double param, const AcGePoint3d& p)
      : curve_(curve), param_(param), point_(p) {}
  const AcGeCurve3d* curve() const { return curve_; }
  double parameter() const { return param_; }
  AcGePoint3d point() const { return point_; }

 private:
  const AcGeCurve3d* curve_ = nullptr;
  double param_ = 0.0;
  AcGePoint3d point_;
};

class AcGeCurve3d : public AcGeEntity3d {
 public:
  virtual AcGePoint3d evalPoint(double param) const = 0;
  // Parameter of the point's foot on the curve (clamped to the curve's range).
  virtual double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  AcGePointOnCurve3d getClosestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  void getClosestPointTo(const AcGePoint3d& p, AcGePointOnCurve3d& pntOnCrv,
                         const AcGeTol& tol = AcGeContext::gTol) const {
    pntOnCrv = getClosestPointTo(p, tol);
  }
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parameter range; an unbounded side is -inf or +inf.
  virtual void getParamRange(double& from, double& to) const = 0;
  bool hasStartPoint(AcGePoint3d& p) const;
  bool hasEndPoint(AcGePoint3d& p) const;
  // numSample points evenly over the parameter range; an unbounded line is sampled
  // over parameters 0..1 from its defining point.
  void getSamplePoints(int numSample, AcGePoint3dArray& points) const;
};
