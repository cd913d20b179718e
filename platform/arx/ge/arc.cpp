// Circles and arcs in the plan and in space, and their intersections with lines and each other.
// The spatial arc works in its own plane through the plan arc.
#include <algorithm>
#include <cmath>

#include "arx/ge/bulge.h"
#include "arx/ge/ge.h"

namespace {

constexpr double kTwoPi = AcGe::kTwoPi;

double wrap(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  return a >= kTwoPi ? 0.0 : a;
}

// Sweep from start to end in (0, 2pi]; equal angles or a turn or more give the full circle.
double sweepBetween(double startAng, double endAng) {
  const double d = endAng - startAng;
  if (d >= kTwoPi) return kTwoPi;
  double s = std::fmod(d, kTwoPi);
  if (s <= 0.0) s += kTwoPi;
  return s;
}

// A three-point arc needs three distinct points: the error naming the first equal pair, or kOk.
template <class P>
AcGeError distinctPoints(const P& a, const P& b, const P& c, const AcGeTol& tol) {
  if (a.isEqualTo(b, tol)) return AcGe::kEqualArg1Arg2;
  if (a.isEqualTo(c, tol)) return AcGe::kEqualArg1Arg3;
  if (b.isEqualTo(c, tol)) return AcGe::kEqualArg2Arg3;
  return AcGe::kOk;
}

// The angles of either arc: start wrapped into [0, 2pi), end one sweep further on.
void setSweep(double startAng, double endAng, double& start, double& end) {
  const double sweep = sweepBetween(startAng, endAng);
  start = wrap(startAng);
  end = start + sweep;
}

// Keeps the first of two points and the second only if it differs.
void addPoint(int& n, AcGePoint2d& p1, AcGePoint2d& p2, const AcGePoint2d& p, const AcGeTol& tol) {
  if (n >= 1 && p1.isEqualTo(p, tol)) return;
  if (n >= 2) return;
  (n == 0 ? p1 : p2) = p;
  ++n;
}

// The ccw interval [from, from + width] the arc covers on its circle, with absolute angles.
void ccwInterval(const AcGeCircArc2d& arc, double& from, double& width) {
  width = arc.endAng() - arc.startAng();
  const AcGePoint2d first = arc.isClockWise() ? arc.endPoint() : arc.startPoint();
  const AcGeVector2d d = first - arc.center();
  from = std::atan2(d.y, d.x);
}

}  // namespace

// ---- AcGeCircArc2d

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint) {
  AcGeError err;
  set(startPoint, pnt, endPoint, err);
  if (err != AcGe::kOk) set(startPoint, 0.0);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                             bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
  return set(center, radius, 0.0, kTwoPi, AcGeVector2d(1.0, 0.0), false);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  center_ = center;
  radius_ = std::fabs(radius);
  clockwise_ = isClockWise;
  setRefVec(refVec);
  return setAngles(startAng, endAng);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                                  const AcGePoint2d& endPoint, AcGeError& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  if ((error = distinctPoints(startPoint, pnt, endPoint, tol)) != AcGe::kOk) return *this;
  const AcGeVector2d a = pnt - startPoint, b = endPoint - startPoint;
  const double cross = a.x * b.y - a.y * b.x;
  if (std::fabs(cross) <= tol.equalVector() * a.length() * b.length()) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  const double d = 2.0 * cross;
  const double ux = (b.y * a.lengthSqrd() - a.y * b.lengthSqrd()) / d;
  const double uy = (a.x * b.lengthSqrd() - b.x * a.lengthSqrd()) / d;
  center_ = AcGePoint2d(startPoint.x + ux, startPoint.y + uy);
  radius_ = std::hypot(ux, uy);
  ref_ = AcGeVector2d(1.0, 0.0);
  clockwise_ = cross < 0.0;  // a counter-clockwise triangle runs a counter-clockwise arc
  start_ = 0.0;
  end_ = kTwoPi;
  const double s = angleOf(startPoint);
  const double e = angleOf(endPoint);
  setSweep(s, e, start_, end_);
  error = AcGe::kOk;
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                                  const AcGePoint2d& endPoint) {
  AcGeError err;
  return set(startPoint, pnt, endPoint, err);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulgeValue,
                                  bool bulgeFlag) {
  double b = bulgeValue;
  if (!bulgeFlag) {
    // The value is the signed height of the arc over its chord.
    const double c = startPoint.distanceTo(endPoint);
    b = c > 0.0 ? 2.0 * bulgeValue / c : 0.0;
  }
  bulge::Arc a;
  if (!bulge::arcOf(startPoint, endPoint, b, a)) {
    center_ = startPoint;
    radius_ = 0.0;
    ref_ = AcGeVector2d(1.0, 0.0);
    clockwise_ = false;
    start_ = 0.0;
    end_ = kTwoPi;
    return *this;
  }
  center_ = a.center;
  radius_ = a.radius;
  ref_ = AcGeVector2d(1.0, 0.0);
  clockwise_ = a.sweep < 0.0;
  // Clockwise arcs measure their angles clockwise from the reference.
  start_ = wrap(clockwise_ ? -a.startAngle : a.startAngle);
  end_ = start_ + std::fabs(a.sweep);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAng, double endAng) {
  setSweep(startAng, endAng, start_, end_);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& v) {
  const double len = v.length();
  if (len > 0.0) ref_ = v / len;
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::reverseParam() {
  // The same points, seen in the mirrored angle frame.
  const double sweep = end_ - start_;
  clockwise_ = !clockwise_;
  start_ = wrap(-end_);
  end_ = start_ + sweep;
  return *this;
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
  return radius_ * (kTwoPi - (end_ - start_)) <= tol.equalPoint();
}

bool AcGeCircArc2d::isInside(const AcGePoint2d& p, const AcGeTol& tol) const {
  return center_.distanceTo(p) < radius_ - tol.equalPoint();
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  const AcGeVector2d q = perp();
  const double c = std::cos(param), s = std::sin(param);
  return center_ + (ref_ * c + q * s) * radius_;
}

AcGeVector2d AcGeCircArc2d::tangentAt(double param) const {
  const AcGeVector2d q = perp();
  return ref_ * -std::sin(param) + q * std::cos(param);
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol) const {
  if (!isOn(p, tol)) return false;
  line.set(p, tangentAt(angleOf(p)));
  return true;
}

double AcGeCircArc2d::angleOf(const AcGePoint2d& p) const {
  const AcGeVector2d d = p - center_;
  const double a = std::atan2(d.dotProduct(perp()), d.dotProduct(ref_));
  double rel = std::fmod(a - start_, kTwoPi);
  if (rel < 0.0) rel += kTwoPi;
  return start_ + rel;
}

bool AcGeCircArc2d::onCircle(const AcGePoint2d& p, const AcGeTol& tol) const {
  return std::fabs(center_.distanceTo(p) - radius_) <= tol.equalPoint();
}

bool AcGeCircArc2d::inSweep(const AcGePoint2d& p, const AcGeTol& tol) const {
  if (angleOf(p) <= end_) return true;
  // Just beyond either end still counts within the point tolerance.
  return p.isEqualTo(startPoint(), tol) || p.isEqualTo(endPoint(), tol);
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return onCircle(p, tol) && inSweep(p, tol);
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  const double a = angleOf(p);
  if (a <= end_) return a;
  return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? start_ : end_;
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  if (center_.isEqualTo(p, tol)) return startPoint();  // every point is equally near
  return evalPoint(paramOf(p, tol));
}

AcGeEntity2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& m) {
  AcGeVector2d r = ref_, q = perp();
  r.transformBy(m);
  q.transformBy(m);
  center_.transformBy(m);
  const double k = r.length();
  if (k == 0.0) {
    radius_ = 0.0;
    return *this;
  }
  radius_ *= k;
  ref_ = r / k;
  // A reflection turns the angle frame over, which flips the direction of travel.
  clockwise_ = (r.x * q.y - r.y * q.x) < 0.0;
  return *this;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  if (radius_ <= tol.equalPoint() || line.vector().isZeroLength(tol)) return false;
  const AcGeVector2d dir = line.direction();
  AcGeLine2d carrier(line.pointOnLine(), dir);
  const AcGePoint2d foot = carrier.closestPointTo(center_);
  const double d = foot.distanceTo(center_);
  AcGePoint2d cand[2];
  int n = 0;
  if (std::fabs(d - radius_) <= tol.equalPoint()) {
    cand[n++] = foot;  // tangent
  } else if (d < radius_) {
    const double h = std::sqrt(radius_ * radius_ - d * d);
    cand[n++] = foot - dir * h;
    cand[n++] = foot + dir * h;
  }
  for (int i = 0; i < n; ++i)
    if (line.isOn(cand[i], tol) && inSweep(cand[i], tol)) addPoint(numInt, p1, p2, cand[i], tol);
  return numInt > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  const double eps = tol.equalPoint();
  const double r1 = radius_, r2 = arc.radius_;
  if (r1 <= eps || r2 <= eps) return false;
  const AcGeVector2d cc = arc.center_ - center_;
  const double d = cc.length();
  if (d <= eps) {
    if (std::fabs(r1 - r2) > eps) return false;  // concentric, apart
    // The same circle: a shared stretch has no finite answer, touching ends do.
    double a1, w1, a2, w2;
    ccwInterval(*this, a1, w1);
    ccwInterval(arc, a2, w2);
    const double delta = wrap(a2 - a1);
    const double o1 = std::max(0.0, std::min(w1, delta + w2) - std::max(0.0, delta));
    const double o2 = std::max(0.0, std::min(w1, delta - kTwoPi + w2) - std::max(0.0, delta - kTwoPi));
    if (std::max(o1, o2) * r1 > eps) return false;
    const AcGePoint2d ends[4] = {startPoint(), endPoint(), arc.startPoint(), arc.endPoint()};
    for (int i = 0; i < 4; ++i)
      if (isOn(ends[i], tol) && arc.isOn(ends[i], tol)) addPoint(numInt, p1, p2, ends[i], tol);
    return numInt > 0;
  }
  if (d > r1 + r2 + eps || d < std::fabs(r1 - r2) - eps) return false;
  const AcGeVector2d u = cc / d;
  AcGePoint2d cand[2];
  int n = 0;
  if (std::fabs(d - (r1 + r2)) <= eps) {
    cand[n++] = center_ + u * r1;  // outside each other
  } else if (std::fabs(d - std::fabs(r1 - r2)) <= eps) {
    cand[n++] = center_ + u * (r1 >= r2 ? r1 : -r1);  // one inside the other
  } else {
    const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const AcGePoint2d m = center_ + u * a;
    const AcGeVector2d q(-u.y, u.x);
    cand[n++] = m - q * h;
    cand[n++] = m + q * h;
  }
  for (int i = 0; i < n; ++i)
    if (inSweep(cand[i], tol) && arc.inSweep(cand[i], tol)) addPoint(numInt, p1, p2, cand[i], tol);
  return numInt > 0;
}

// ---- AcGeCircArc3d

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAng, double endAng) {
  set(center, normal, refVec, radius, startAng, endAng);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint) {
  AcGeError err;
  set(startPoint, pnt, endPoint, err);
  if (err != AcGe::kOk) set(startPoint, AcGeVector3d(0.0, 0.0, 1.0), 0.0);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  return set(center, normal, normal.perpVector(), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAng, double endAng) {
  center_ = center;
  radius_ = std::fabs(radius);
  normal_ = normal.isZeroLength() ? AcGeVector3d(0.0, 0.0, 1.0) : normal.normal();
  AcGeVector3d r = refVec - normal_ * refVec.dotProduct(normal_);
  ref_ = r.isZeroLength() ? normal_.perpVector() : r.normal();
  return setAngles(startAng, endAng);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt,
                                  const AcGePoint3d& endPoint, AcGeError& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  if ((error = distinctPoints(startPoint, pnt, endPoint, tol)) != AcGe::kOk) return *this;
  const AcGeVector3d a = pnt - startPoint, b = endPoint - startPoint;
  const AcGeVector3d axb = a.crossProduct(b);
  if (axb.length() <= tol.equalVector() * a.length() * b.length()) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  // Circumcentre relative to startPoint.
  const AcGeVector3d u = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / (2.0 * axb.lengthSqrd());
  center_ = startPoint + u;
  radius_ = u.length();
  normal_ = axb.normal();  // the arc runs counter-clockwise about it
  ref_ = (startPoint - center_).normal();
  start_ = 0.0;
  end_ = kTwoPi;
  const AcGePoint2d e = local(endPoint);
  end_ = sweepBetween(0.0, std::atan2(e.y, e.x));
  error = AcGe::kOk;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt,
                                  const AcGePoint3d& endPoint) {
  AcGeError err;
  return set(startPoint, pnt, endPoint, err);
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
  setSweep(startAng, endAng, start_, end_);
  return *this;
}

AcGePoint2d AcGeCircArc3d::local(const AcGePoint3d& p) const {
  const AcGeVector3d d = p - center_;
  return {d.dotProduct(ref_), d.dotProduct(normal_.crossProduct(ref_))};
}

AcGePoint3d AcGeCircArc3d::world(const AcGePoint2d& q) const {
  return center_ + ref_ * q.x + normal_.crossProduct(ref_) * q.y;
}

AcGeCircArc2d AcGeCircArc3d::toLocal2d() const {
  return AcGeCircArc2d(AcGePoint2d(0.0, 0.0), radius_, start_, end_, AcGeVector2d(1.0, 0.0), false);
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const {
  plane.set(center_ + ref_, center_, center_ + normal_.crossProduct(ref_));
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  return center_ + (ref_ * std::cos(param) + normal_.crossProduct(ref_) * std::sin(param)) * radius_;
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  if (std::fabs((p - center_).dotProduct(normal_)) > tol.equalPoint()) return false;
  return toLocal2d().isOn(local(p), tol);
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  return toLocal2d().paramOf(local(p), tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return world(toLocal2d().closestPointTo(local(p), tol));
}

AcGeEntity3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d r = ref_, q = normal_.crossProduct(ref_);
  r.transformBy(m);
  q.transformBy(m);
  center_.transformBy(m);
  const double k = r.length();
  const AcGeVector3d n = r.crossProduct(q);
  if (k == 0.0 || n.isZeroLength()) {
    radius_ = 0.0;
    return *this;
  }
  radius_ *= k;
  ref_ = r / k;
  normal_ = n.normal();
  return *this;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  const AcGeVector3d v = line.vector();
  if (radius_ <= tol.equalPoint() || v.isZeroLength(tol)) return false;
  if (std::fabs(line.direction().dotProduct(normal_)) <= tol.equalVector()) {
    // Parallel to the arc's plane: only a line lying in it can meet the arc.
    if (std::fabs((line.pointOnLine() - center_).dotProduct(normal_)) > tol.equalPoint()) return false;
    const AcGePoint2d o = local(line.pointOnLine());
    const AcGeVector2d w(v.dotProduct(ref_), v.dotProduct(normal_.crossProduct(ref_)));
    AcGeLine2d l2;
    AcGeRay2d r2;
    AcGeLineSeg2d s2;
    const AcGeLinearEnt2d* flat = &l2;
    if (line.type() == AcGe::kRay3d) {
      r2.set(o, w);
      flat = &r2;
    } else if (line.type() == AcGe::kLineSeg3d) {
      s2.set(o, w);
      flat = &s2;
    } else {
      l2.set(o, w);
    }
    AcGePoint2d q1, q2;
    if (!toLocal2d().intersectWith(*flat, numInt, q1, q2, tol)) return false;
    p1 = world(q1);
    if (numInt > 1) p2 = world(q2);
    return true;
  }
  AcGePoint3d x;
  AcGePlane plane(center_, normal_);
  if (!plane.intersectWith(line, x, tol) || !isOn(x, tol)) return false;
  p1 = x;
  numInt = 1;
  return true;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  numInt = 0;
  if (!normal_.isParallelTo(arc.normal_, tol) ||
      std::fabs((arc.center_ - center_).dotProduct(normal_)) > tol.equalPoint())
    return false;
  // The other arc in this one's frame; an opposite normal makes it run clockwise here.
  const AcGePoint2d c = local(arc.center_);
  const AcGeVector2d r(arc.ref_.dotProduct(ref_), arc.ref_.dotProduct(normal_.crossProduct(ref_)));
  const bool flipped = arc.normal_.dotProduct(normal_) < 0.0;
  const AcGeCircArc2d other(c, arc.radius_, arc.start_, arc.end_, r, flipped);
  AcGePoint2d q1, q2;
  if (!toLocal2d().intersectWith(other, numInt, q1, q2, tol)) return false;
  p1 = world(q1);
  if (numInt > 1) p2 = world(q2);
  return true;
}
