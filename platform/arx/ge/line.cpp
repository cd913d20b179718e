// Lines, rays and segments in the plan and in space. The logic is the same in both, so the
// shared parts are templates over the linear entity of each dimension; only the crossing of
// two carrier lines is worked out per dimension.
#include <algorithm>
#include <cmath>
#include <limits>

#include "arx/ge/ge.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The concrete classes of each dimension, for the entities the shared code makes.
template <class Ent>
struct Kinds;
template <>
struct Kinds<AcGeLinearEnt2d> {
  using Line = AcGeLine2d;
  using Ray = AcGeRay2d;
  using Seg = AcGeLineSeg2d;
};
template <>
struct Kinds<AcGeLinearEnt3d> {
  using Line = AcGeLine3d;
  using Ray = AcGeRay3d;
  using Seg = AcGeLineSeg3d;
};

// Parameter slack that corresponds to equalPoint of distance along vector v.
template <class V>
double paramSlack(const V& v, const AcGeTol& tol) {
  const double len = v.length();
  return len > 0.0 ? tol.equalPoint() / len : kInf;
}

// Unbounded parameter of the foot of p.
template <class Ent, class P>
double footParam(const Ent& e, const P& p) {
  const auto v = e.vector();
  const double vv = v.lengthSqrd();
  return vv > 0.0 ? (p - e.pointOnLine()).dotProduct(v) / vv : 0.0;
}

// Parameter within the range, allowing equalPoint of slack at a bounded end.
template <class Ent>
bool inRange(const Ent& e, double t, const AcGeTol& tol) {
  double lo, hi;
  e.getParamRange(lo, hi);
  const double slack = paramSlack(e.vector(), tol);
  return t >= lo - slack && t <= hi + slack;
}

template <class Ent, class P>
double clampedParam(const Ent& e, const P& p) {
  double lo, hi;
  e.getParamRange(lo, hi);
  return std::clamp(footParam(e, p), lo, hi);
}

template <class Ent>
bool colinear(const Ent& self, const Ent& other, const AcGeTol& tol) {
  if (!self.isParallelTo(other, tol)) return false;
  const typename Kinds<Ent>::Line line(self.pointOnLine(), self.vector());
  return line.isOn(other.pointOnLine(), tol);
}

// The other's range [olo, ohi] of a collinear entity mapped onto this one's parameter, as
// [a, b] with a <= b; false when this one is degenerate.
template <class Ent>
bool mappedRange(const Ent& self, const Ent& other, double olo, double ohi, double& a, double& b) {
  const auto u = self.vector();
  const double uu = u.lengthSqrd();
  if (uu == 0.0) return false;
  const double t0 = (other.pointOnLine() - self.pointOnLine()).dotProduct(u) / uu;
  const double k = other.vector().dotProduct(u) / uu;
  a = t0 + olo * k;
  b = t0 + ohi * k;
  if (a > b) std::swap(a, b);
  return true;
}

// The collinear case of intersectWith: the other's range crossed with this one's range. A
// single shared point counts; a shared stretch does not.
template <class Ent, class P>
bool touchCollinear(const Ent& self, const Ent& other, double lo, double hi, double olo, double ohi,
                    const AcGeTol& tol, P& p) {
  double a, b;
  if (!mappedRange(self, other, olo, ohi, a, b)) return false;
  const double from = std::max(lo, a), to = std::min(hi, b);
  const double slack = paramSlack(self.vector(), tol);
  if (to < from - slack) return false;                // apart
  if (to - from > slack) return false;                // a stretch, not a point
  p = self.evalPoint(std::isinf(from) ? to : from);   // one shared end
  return true;
}

// intersectWith of either dimension. `cross` gives the parameters where the two carrier lines
// meet (s on self, t on other), false when they do not.
template <class Ent, class P, class Cross>
bool intersect(const Ent& self, const Ent& other, P& p, const AcGeTol& tol, Cross cross) {
  if (self.vector().isZeroLength(tol) || other.vector().isZeroLength(tol)) return false;
  double lo, hi, olo, ohi;
  self.getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (self.isParallelTo(other, tol)) {
    if (!self.isColinearTo(other, tol)) return false;
    return touchCollinear(self, other, lo, hi, olo, ohi, tol, p);
  }
  double s, t;
  if (!cross(s, t)) return false;
  if (!inRange(self, s, tol) || !inRange(other, t, tol)) return false;
  // Snap a crossing at a bounded end onto that end exactly.
  p = self.evalPoint(std::clamp(s, lo, hi));
  return true;
}

// The common stretch of two collinear entities as a new line, ray or segment.
template <class Ent>
bool overlap(const Ent& self, const Ent& other, Ent*& common, const AcGeTol& tol) {
  using K = Kinds<Ent>;
  common = nullptr;
  if (!self.isColinearTo(other, tol)) return false;
  double lo, hi, olo, ohi, a, b;
  self.getParamRange(lo, hi);
  other.getParamRange(olo, ohi);
  if (!mappedRange(self, other, olo, ohi, a, b)) return false;
  const double from = std::max(lo, a), to = std::min(hi, b);
  if (!(to - from > paramSlack(self.vector(), tol))) return false;
  if (std::isinf(from) && std::isinf(to))
    common = new typename K::Line(self.pointOnLine(), self.vector());
  else if (std::isinf(to))
    common = new typename K::Ray(self.evalPoint(from), self.vector());
  else if (std::isinf(from))
    common = new typename K::Ray(self.evalPoint(to), -self.vector());
  else
    common = new typename K::Seg(self.evalPoint(from), self.evalPoint(to));
  return true;
}

}  // namespace

// ---- AcGeLinearEnt3d

AcGeVector3d AcGeLinearEnt3d::direction() const { return vec_.normal(); }

void AcGeLinearEnt3d::getLine(AcGeLine3d& line) const { line.set(point_, vec_); }

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const { return clampedParam(*this, p); }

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
  return colinear(*this, other, tol);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol) const {
  return intersect(*this, other, p, tol, [&](double& s, double& t) {
    // Closest approach of the two carrier lines.
    const AcGeVector3d& u = vec_;
    const AcGeVector3d& w = other.vec_;
    const AcGeVector3d r = point_ - other.point_;
    const double a = u.dotProduct(u), b = u.dotProduct(w), c = w.dotProduct(w);
    const double d = u.dotProduct(r), e = w.dotProduct(r);
    const double den = a * c - b * b;
    if (den == 0.0) return false;
    s = (b * e - c * d) / den;
    t = (a * e - b * d) / den;
    if (evalPoint(s).distanceTo(other.evalPoint(t)) > tol.equalPoint()) return false;  // skew
    return true;
  });
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& p, const AcGeTol& tol) const {
  return plane.intersectWith(*this, p, tol);
}

bool AcGeLinearEnt3d::overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& common, const AcGeTol& tol) const {
  return ::overlap(*this, other, common, tol);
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

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) { return set(start, end - start); }
AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGeVector3d& v) {
  point_ = start;
  vec_ = v;
  return *this;
}
void AcGeLineSeg3d::getParamRange(double& from, double& to) const { from = 0.0; to = 1.0; }

// ---- AcGeLinearEnt2d

AcGeVector2d AcGeLinearEnt2d::direction() const { return vec_.normal(); }

void AcGeLinearEnt2d::getLine(AcGeLine2d& line) const { line.set(point_, vec_); }

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const { return clampedParam(*this, p); }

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
  return colinear(*this, other, tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& p, const AcGeTol& tol) const {
  return intersect(*this, other, p, tol, [&](double& s, double& t) {
    const AcGeVector2d& u = vec_;
    const AcGeVector2d& w = other.vec_;
    const AcGeVector2d r = other.point_ - point_;
    const double den = u.x * w.y - u.y * w.x;
    if (den == 0.0) return false;
    s = (r.x * w.y - r.y * w.x) / den;
    t = (r.x * u.y - r.y * u.x) / den;
    return true;
  });
}

bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& common, const AcGeTol& tol) const {
  return ::overlap(*this, other, common, tol);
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

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) { return set(start, end - start); }
AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGeVector2d& v) {
  point_ = start;
  vec_ = v;
  return *this;
}
void AcGeLineSeg2d::getParamRange(double& from, double& to) const { from = 0.0; to = 1.0; }
