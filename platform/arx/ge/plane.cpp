// Planes: frames, point and line predicates, and the line/plane and plane/plane intersections.
#include <algorithm>
#include <cmath>

#include "arx/ge/ge.h"

// Builds plane frames and answers distance, angle and intersection questions from them. The set
// overloads, and transformBy on a valid plane, end in setFrame, which leaves either a right-handed
// orthonormal u, v, normal triple or three zero vectors. That zero normal is the state isValid()
// detects. Most queries are dot products with the unit normal, giving lengths to compare with
// equalPoint or angle measures to compare with equalVector.
double AcGeSurface::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

AcGePlanarEnt::AcGePlanarEnt()
    : origin_(0.0, 0.0, 0.0), u_(1.0, 0.0, 0.0), v_(0.0, 1.0, 0.0), normal_(0.0, 0.0, 1.0) {}

void AcGePlanarEnt::setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  origin_ = origin;
  const double len = normal.length();
  // The test is exact: a tiny nonzero normal is still normalised, and only a true zero, which
  // cannot be divided by, clears the axes.
  if (len == 0.0) {
    u_ = v_ = normal_ = AcGeVector3d();
    return;
  }
  normal_ = normal / len;
  u_ = normal_.perpVector();
  v_ = normal_.crossProduct(u_);
}

// Runs the two-argument form first, so usable axes exist even if uDir lies along the normal. Then
// it strips from uDir its part along the normal: normal (0,0,1) and uDir (3,0,4) leave (3,0,0), so
// u = (1,0,0) and v = (0,1,0).
void AcGePlanarEnt::setFrame(const AcGePoint3d& origin, const AcGeVector3d& uDir, const AcGeVector3d& normal) {
  setFrame(origin, normal);
  if (normal_.isZeroLength()) return;
  AcGeVector3d u = uDir - normal_ * uDir.dotProduct(normal_);
  const double len = u.length();
  if (len == 0.0) return;  // keep the arbitrary axes
  u_ = u / len;
  v_ = normal_.crossProduct(u_);
}

void AcGePlanarEnt::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const {
  origin = origin_;
  axis1 = u_;
  axis2 = v_;
}

void AcGePlanarEnt::getCoefficients(double& a, double& b, double& c, double& d) const {
  a = normal_.x;
  b = normal_.y;
  c = normal_.z;
  // Origin (0,0,5) with normal (0,0,1) gives d = -5, that is z - 5 = 0.
  d = -normal_.dotProduct(origin_.asVector());
}

bool AcGePlanarEnt::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& p, const AcGeTol& tol) const {
  if (!isValid()) return false;
  const AcGeVector3d v = line.vector();
  if (v.isZeroLength(tol)) return false;
  // The direction is normalised here so the parallel test depends on the angle alone, not on the
  // length of v.
  const double dn = v.normal().dotProduct(normal_);
  if (std::fabs(dn) <= tol.equalVector()) return false;  // parallel, or lying in the plane
  // Uses the unnormalised v because t counts multiples of it: from (0,0,4) along (0,0,-2) to the
  // plane z = 0, t = -4 / -2 = 2.
  const double t = -(line.pointOnLine() - origin_).dotProduct(normal_) / v.dotProduct(normal_);
  double lo, hi;
  line.getParamRange(lo, hi);
  // Turns the distance tolerance into parameter units: 0.001 with a v of length 10 allows 0.0001
  // beyond either end.
  const double slack = tol.equalPoint() / v.length();
  if (t < lo - slack || t > hi + slack) return false;
  // A crossing accepted through the slack is pulled back to the end, so p is never evaluated
  // outside the range. p is written only on success.
  p = line.evalPoint(std::clamp(t, lo, hi));
  return true;
}

bool AcGePlanarEnt::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  if (!isValid() || line.vector().isZeroLength(tol)) return false;
  return std::fabs(line.direction().dotProduct(normal_)) <= tol.equalVector();
}

bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return normal_.isParallelTo(other.normal_, tol);
}

bool AcGePlanarEnt::isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return normal_.isParallelTo(line.vector(), tol);
}

bool AcGePlanarEnt::isPerpendicularTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return normal_.isPerpendicularTo(other.normal_, tol);
}

bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
  return isParallelTo(other, tol) && isOn(other.origin_, tol);
}

bool AcGePlanarEnt::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  // Without this check a zero normal would make the product 0 and every point would pass.
  if (!isValid()) return false;
  return std::fabs((p - origin_).dotProduct(normal_)) <= tol.equalPoint();
}

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& p, const AcGeTol&) const {
  return p - normal_ * (p - origin_).dotProduct(normal_);
}

// Undoes evalPoint for points in the plane; any offset along the normal is dropped.
AcGePoint2d AcGePlanarEnt::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  const AcGeVector3d d = p - origin_;
  return {d.dotProduct(u_), d.dotProduct(v_)};
}

AcGeEntity3d& AcGePlanarEnt::transformBy(const AcGeMatrix3d& m) {
  if (!isValid()) {
    origin_.transformBy(m);
    return *this;
  }
  // The normal is rebuilt from the images of u and v, since its own image need not stay
  // perpendicular to them. Mirroring z to -z leaves both axes alone, so the normal of the XY plane
  // stays (0,0,1).
  AcGeVector3d u = u_, v = v_;
  u.transformBy(m);
  v.transformBy(m);
  AcGePoint3d o = origin_;
  o.transformBy(m);
  // The images of the two axes span the new plane, whatever the transform does to lengths.
  setFrame(o, u, u.crossProduct(v));
  return *this;
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }
AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
  set(pntU, org, pntV);
}
AcGePlane::AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  setFrame(origin, normal);
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
  // Both lengths are tested before normal() is called, and the unit vectors make the collinearity
  // test a sine, independent of spacing. Arms (2,0,0) and (0,3,0) give normal (0,0,1).
  const AcGeVector3d a = pntU - org, b = pntV - org;
  const AcGeTol& tol = AcGeContext::gTol;
  // Coincident or collinear points span no plane: leave a zero normal so nothing passes as on it.
  if (a.length() <= tol.equalPoint() || b.length() <= tol.equalPoint() ||
      a.normal().crossProduct(b.normal()).length() <= tol.equalVector()) {
    setFrame(org, AcGeVector3d());
    return *this;
  }
  setFrame(org, a, a.crossProduct(b));
  return *this;
}

AcGePlane& AcGePlane::set(double a, double b, double c, double d) {
  const AcGeVector3d n(a, b, c);
  const double nn = n.lengthSqrd();
  if (nn == 0.0) {
    setFrame(AcGePoint3d(), AcGeVector3d());
    return *this;
  }
  // The origin becomes the foot of the perpendicular from the world origin, and (a, b, c) need not
  // be unit: 0, 0, 2, -6 gives nn = 4 and o = (0,0,3).
  const AcGeVector3d o = n * (-d / nn);
  setFrame(AcGePoint3d(o.x, o.y, o.z), n);
  return *this;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const { return (p - origin_).dotProduct(normal_); }

bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const {
  if (!isValid() || !other.isValid() || isParallelTo(other, tol)) return false;
  const AcGeVector3d& n1 = normal_;
  const AcGeVector3d& n2 = other.normal_;
  const AcGeVector3d dir = n1.crossProduct(n2);
  // The point of the common line nearest this plane's origin: o1 + a n1 + b n2.
  const double c = n1.dotProduct(n2);
  const double h2 = n2.dotProduct(other.origin_ - origin_);
  // This is the squared sine of the angle between the normals; the parallel test above keeps it
  // from being a zero divisor. For z = 0 and x = 5 with origins (0,0,0) and (5,0,0), c = 0 and h2
  // = 5, so a = 0, b = 5 and the line passes through (5,0,0) along y.
  const double det = 1.0 - c * c;
  const double a = -c * h2 / det;
  const double b = h2 / det;
  line.set(origin_ + n1 * a + n2 * b, dir.normal());
  return true;
}
