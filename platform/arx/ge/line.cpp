// Lines, rays and segments in the plan and in space. The logic is the same in both, so the
// shared parts are templates over the point and vector types.
#include <algorithm>
#include <cmath>
#include <limits>

#include "arx/ge/ge.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Parameter slack that corresponds to equalPoint of distance along vector v.
template <class V>
double paramSlack(const V& v, const AcGeTol& tol) {
  const double len = v.length();
  return len > 0.0 ? tol.equalPoint() / len : kInf;
}

// The collinear case of intersectWith: the other's range mapped onto this one's parameter,
// crossed with this one's range. A single shared point counts; a shared stretch does not.
template <class Ent, class P>
bool touchCollinear(const Ent& self, const Ent& other, double lo, double hi, double olo, double ohi,
                    const AcGeTol& tol, P& p) {
  const auto u = self.vector();
  const double uu = u.lengthSqrd();
  if (uu == 0.0) return false;
  const double t0 = (other.pointOnLine() - self.pointOnLine()).dotProduct(u) / uu;
  const double k = other.vector().dotProduct(u) / uu;
  double a = t0 + olo * k, b = t0 + ohi * k;
  if (a > b) std::swap(a, b);
  const double from = std::max(lo, a), to = std::min(hi, b);
  const double slack = paramSlack(u, tol);
  if (to < from - slack) return false;                // apart
  if (to - from > slack) return false;                // a stretch, not a point
  p = self.evalPoint(std::isinf(from) ? to : from);   // one shared end
  return true;
}

// The common stretch of two collinear entities, in this one's parameters.
template <class Ent>
bool overlapRange(const Ent& self, const Ent& other, double lo, double hi, double olo, double ohi,
                  const AcGeTol& tol, double& from, double& to) {
  const auto u = self.vector();
  const double uu = u.lengthSqrd();
  if (uu == 0.0) return false;
  const double t0 = (other.pointOnLine() - self.pointOnLine()).dotProduct(u) / uu;
  const double k = other.vector().dotProduct(u) / uu;
  double a = t0 + olo * k, b = t0 + ohi * k;
  if (a > b) std::swap(a, b);
  from = std::max(lo, a);
  to = std::min(hi, b);
  return to - from > paramSlack(u, tol);
}

}  // namespace

// ---- AcGeLinearEnt3d

AcGeVector3d AcGeLinearEnt3d::direction() const { return vec_.normal(); }

void AcGeLinearEnt3d::getLine(AcGeLine3d& line) const { line.set(point_, vec_); }

double AcGeLinearEnt3d::footParam(const AcGePoint3d& p) const {
  const double vv = vec_.lengthSqrd();
  return vv > 0.0 ? (p - point_).dotProduct(vec_) / vv : 0.0;
}

bool AcGeLinearEnt3d::inRange(double t, const AcGeTol& tol) const {
  double lo, hi;
  getParamRange(lo, hi);
  const double slack = paramSlack(vec_, tol);
  return t >= lo - slack && t <= hi + slack;
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  double lo, hi;
  getParamRange(lo, hi);
  return std::clamp(footParam(p), lo, hi);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p) <= tol.equalPoint();
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return vec_.isParallelTo(other.vec_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return vec_.isPerpendicularTo(other.vec_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  AcGeLine3d line(point_, vec_);
  return line.isOn(other.point_, tol);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol) const {
  if (vec_.isZeroLength(tol) || other.vec_.isZeroLength(tol)) return false;
  double lo, hi, olo, ohi;
  getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (isParallelTo(other, tol)) {
    if (!isColinearTo(other, tol)) return false;
    return touchCollinear(*this, other, lo, hi, olo, ohi, tol, p);
  }
  // Closest approach of the two carrier lines.
  const AcGeVector3d& u = vec_;
  const AcGeVector3d& w = other.vec_;
  const AcGeVector3d r = point_ - other.point_;
  const double a = u.dotProduct(u), b = u.dotProduct(w), c = w.dotProduct(w);
  const double d = u.dotProduct(r), e = w.dotProduct(r);
  const double den = a * c - b * b;
  if (den == 0.0) return false;
  const double s = (b * e - c * d) / den;
  const double t = (a * e - b * d) / den;
  const AcGePoint3d onThis = evalPoint(s);
  if (onThis.distanceTo(other.evalPoint(t)) > tol.equalPoint()) return false;  // skew
  if (!inRange(s, tol) || !other.inRange(t, tol)) return false;
  // Snap a crossing at a bounded end onto that end exactly.
  p = evalPoint(std::clamp(s, lo, hi));
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& p, const AcGeTol& tol) const {
  return plane.intersectWith(*this, p, tol);
}

bool AcGeLinearEnt3d::overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& common, const AcGeTol& tol) const {
  common = nullptr;
  if (!isColinearTo(other, tol)) return false;
  double lo, hi, olo, ohi, from, to;
  getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (!overlapRange(*this, other, lo, hi, olo, ohi, tol, from, to)) return false;
  if (std::isinf(from) && std::isinf(to))
    common = new AcGeLine3d(point_, vec_);
  else if (std::isinf(to))
    common = new AcGeRay3d(evalPoint(from), vec_);
  else if (std::isinf(from))
    common = new AcGeRay3d(evalPoint(to), -vec_);
  else
    common = new AcGeLineSeg3d(evalPoint(from), evalPoint(to));
  return true;
}

AcGeEntity3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
  point_.transformBy(m);
  vec_.transformBy(m);
  return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p, const AcGeVector3d& v) { point_ = p; vec_ = v; return *this; }
AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }
void AcGeLine3d::getParamRange(double& from, double& to) const { from = -kInf; to = kInf; }

AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& p, const AcGeVector3d& v) { point_ = p; vec_ = v; return *this; }
AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }
void AcGeRay3d::getParamRange(double& from, double& to) const { from = 0.0; to = kInf; }

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
  point_ = start;
  vec_ = end - start;
  return *this;
}
AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGeVector3d& v) {
  point_ = start;
  vec_ = v;
  return *this;
}
void AcGeLineSeg3d::getParamRange(double& from, double& to) const { from = 0.0; to = 1.0; }

// ---- AcGeLinearEnt2d

AcGeVector2d AcGeLinearEnt2d::direction() const { return vec_.normal(); }

void AcGeLinearEnt2d::getLine(AcGeLine2d& line) const { line.set(point_, vec_); }

double AcGeLinearEnt2d::footParam(const AcGePoint2d& p) const {
  const double vv = vec_.lengthSqrd();
  return vv > 0.0 ? (p - point_).dotProduct(vec_) / vv : 0.0;
}

bool AcGeLinearEnt2d::inRange(double t, const AcGeTol& tol) const {
  double lo, hi;
  getParamRange(lo, hi);
  const double slack = paramSlack(vec_, tol);
  return t >= lo - slack && t <= hi + slack;
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  double lo, hi;
  getParamRange(lo, hi);
  return std::clamp(footParam(p), lo, hi);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p) <= tol.equalPoint();
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return vec_.isParallelTo(other.vec_, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return vec_.isPerpendicularTo(other.vec_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  AcGeLine2d line(point_, vec_);
  return line.isOn(other.point_, tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol) const {
  if (vec_.isZeroLength(tol) || other.vec_.isZeroLength(tol)) return false;
  double lo, hi, olo, ohi;
  getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (isParallelTo(other, tol)) {
    if (!isColinearTo(other, tol)) return false;
    return touchCollinear(*this, other, lo, hi, olo, ohi, tol, p);
  }
  const AcGeVector2d& u = vec_;
  const AcGeVector2d& w = other.vec_;
  const AcGeVector2d r = other.point_ - point_;
  const double den = u.x * w.y - u.y * w.x;
  if (den == 0.0) return false;
  const double s = (r.x * w.y - r.y * w.x) / den;
  const double t = (r.x * u.y - r.y * u.x) / den;
  if (!inRange(s, tol) || !other.inRange(t, tol)) return false;
  // Snap a crossing at a bounded end onto that end exactly.
  p = evalPoint(std::clamp(s, lo, hi));
  return true;
}

bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& common, const AcGeTol& tol) const {
  common = nullptr;
  if (!isColinearTo(other, tol)) return false;
  double lo, hi, olo, ohi, from, to;
  getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (!overlapRange(*this, other, lo, hi, olo, ohi, tol, from, to)) return false;
  if (std::isinf(from) && std::isinf(to))
    common = new AcGeLine2d(point_, vec_);
  else if (std::isinf(to))
    common = new AcGeRay2d(evalPoint(from), vec_);
  else if (std::isinf(from))
    common = new AcGeRay2d(evalPoint(to), -vec_);
  else
    common = new AcGeLineSeg2d(evalPoint(from), evalPoint(to));
  return true;
}

AcGeEntity2d& AcGeLinearEnt2d::transformBy(const AcGeMatrix2d& m) {
  point_.transformBy(m);
  vec_.transformBy(m);
  return *this;
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p, const AcGeVector2d& v) { point_ = p; vec_ = v; return *this; }
AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }
void AcGeLine2d::getParamRange(double& from, double& to) const { from = -kInf; to = kInf; }

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& p, const AcGeVector2d& v) { point_ = p; vec_ = v; return *this; }
AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }
void AcGeRay2d::getParamRange(double& from, double& to) const { from = 0.0; to = kInf; }

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
  point_ = start;
  vec_ = end - start;
  return *this;
}
AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGeVector2d& v) {
  point_ = start;
  vec_ = v;
  return *this;
}
void AcGeLineSeg2d::getParamRange(double& from, double& to) const { from = 0.0; to = 1.0; }
