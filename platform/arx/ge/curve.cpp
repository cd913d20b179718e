// What all curves share: kind tests, closest points, end points and sampling.
#include <cmath>
#include <limits>

#include "arx/ge/ge.h"

namespace {

// The next more general kind, or the kind itself at the top of a hierarchy.
AcGe::EntityId parentOf(AcGe::EntityId id) {
  // Each case climbs one level, for example kPlane to kPlanarEnt to kSurface to kEntity3d. A kind
  // without a case falls to the default and matches nothing but itself in kindOf, so a new kind
  // needs its parent listed here.
  switch (id) {
    case AcGe::kLine2d:
    case AcGe::kRay2d:
    case AcGe::kLineSeg2d: return AcGe::kLinearEnt2d;
    case AcGe::kLine3d:
    case AcGe::kRay3d:
    case AcGe::kLineSeg3d: return AcGe::kLinearEnt3d;
    case AcGe::kLinearEnt2d:
    case AcGe::kCircArc2d: return AcGe::kCurve2d;
    case AcGe::kLinearEnt3d:
    case AcGe::kCircArc3d: return AcGe::kCurve3d;
    case AcGe::kCurve2d: return AcGe::kEntity2d;
    case AcGe::kCurve3d:
    case AcGe::kSurface: return AcGe::kEntity3d;
    case AcGe::kPlane: return AcGe::kPlanarEnt;
    case AcGe::kPlanarEnt: return AcGe::kSurface;
    default: return id;
  }
}

// Climbs from own until it meets wanted, so a kind counts as itself and as each of its ancestors:
// kRay2d passes for kLinearEnt2d and kCurve2d. The climb ends where parentOf returns its argument.
bool kindOf(AcGe::EntityId own, AcGe::EntityId wanted) {
  for (;;) {
    if (own == wanted) return true;
    const AcGe::EntityId up = parentOf(own);
    if (up == own) return false;
    own = up;
  }
}

// A finite range to sample: unbounded sides become one unit from the defining point.
void finiteRange(double& from, double& to) {
  // Both sides are tested before either is changed. A ray's 0..inf becomes 0..1.
  const bool lowInf = std::isinf(from), highInf = std::isinf(to);
  if (lowInf && highInf) {
    from = 0.0;
    to = 1.0;
  } else if (lowInf) {
    from = to - 1.0;
  } else if (highInf) {
    to = from + 1.0;
  }
}

// What every curve of either dimension answers through its own evalPoint and range.
template <class Curve, class Point>
bool endAt(const Curve& c, bool start, Point& p) {
  double from, to;
  c.getParamRange(from, to);
  const double t = start ? from : to;
  // An unbounded side has no end point; p then keeps its old value.
  if (std::isinf(t)) return false;
  p = c.evalPoint(t);
  return true;
}

// Old contents of points are dropped first, so a count of zero or less yields an empty array.
template <class Curve, class Points>
void samplePoints(const Curve& c, int numSample, Points& points) {
  points.setLogicalLength(0);
  if (numSample <= 0) return;
  double from, to;
  c.getParamRange(from, to);
  finiteRange(from, to);
  // A single sample sits at the start; the general formula would divide by zero here.
  if (numSample == 1) {
    points.append(c.evalPoint(from));
    return;
  }
  // Both ends are included: five samples over 0..1 fall at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i < numSample; ++i) points.append(c.evalPoint(from + (to - from) * i / (numSample - 1)));
}

}  // namespace

bool AcGeEntity3d::isKindOf(AcGe::EntityId id) const { return kindOf(type(), id); }
bool AcGeEntity2d::isKindOf(AcGe::EntityId id) const { return kindOf(type(), id); }

// The foot is found first and its parameter is then read back from it. The result stores a pointer
// to this curve, so the curve must outlive any use of that pointer.
AcGePointOnCurve3d AcGeCurve3d::getClosestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGePoint3d c = closestPointTo(p, tol);
  return AcGePointOnCurve3d(this, paramOf(c, tol), c);
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& p) const { return endAt(*this, true, p); }
bool AcGeCurve3d::hasEndPoint(AcGePoint3d& p) const { return endAt(*this, false, p); }

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points) const {
  samplePoints(*this, numSample, points);
}

AcGePointOnCurve2d AcGeCurve2d::getClosestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  const AcGePoint2d c = closestPointTo(p, tol);
  return AcGePointOnCurve2d(this, paramOf(c, tol), c);
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& p) const { return endAt(*this, true, p); }
bool AcGeCurve2d::hasEndPoint(AcGePoint2d& p) const { return endAt(*this, false, p); }

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points) const {
  samplePoints(*this, numSample, points);
}
