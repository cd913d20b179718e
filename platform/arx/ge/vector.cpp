// Points and vectors, plan and spatial.
#include <cmath>

#include "arx/ge/ge.h"

namespace {
constexpr double kTwoPi = AcGe::kTwoPi;

double cross2(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// A vector shorter than equalVector stays as it is.
template <class V>
V& normalizeIn(V& v, const AcGeTol& tol, AcGeError& flag) {
  const double len = v.length();
  // Testing before the division keeps a zero vector from turning into NaN. The bound is inclusive,
  // and a vector that fails comes back unscaled with k0This, so the result isn't always a unit
  // vector.
  if (len <= tol.equalVector()) {
    flag = AcGe::k0This;
    return v;
  }
  flag = AcGe::kOk;
  v /= len;
  return v;
}

template <class V>
V& setLengthOf(V& v, double len) {
  const double cur = v.length();
  // Only an exact zero is skipped, since it has no direction to scale. A negative len reverses the
  // vector: (3, 4) with len -10 is multiplied by -10 / 5 and becomes (-6, -8).
  if (cur > 0.0) v *= len / cur;
  return v;
}

// The direction tests: false for a zero vector, else `measure` of the two unit vectors
// within equalVector.
template <class V, class Measure>
bool directionsMeet(const V& a, const V& b, const AcGeTol& tol, Measure measure) {
  // normal() hands a too-short vector back unscaled, and its tiny cross or dot product would pass
  // as parallel or perpendicular, so such vectors are turned away first.
  if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
  return measure(a.normal(tol), b.normal(tol)) <= tol.equalVector();
}
// For unit vectors this is 0 when they point the same way and 2 when they are opposite, so
// opposite directions fail the codirectional test though they pass the parallel one.
constexpr auto kApart = [](const auto& a, const auto& b) { return (a - b).length(); };
constexpr auto kCosine = [](const auto& a, const auto& b) { return std::fabs(a.dotProduct(b)); };
}  // namespace

// ---- AcGeVector2d

double AcGeVector2d::length() const { return std::hypot(x, y); }

double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  // atan2 answers in -pi..pi, so the lower half plane is shifted up: (0, -1) gives -pi/2 and
  // becomes 3pi/2. A minute negative angle such as -1e-20 rounds to 2pi when shifted, and the next
  // line folds that to 0 so the result stays below 2pi.
  if (a < 0.0) a += kTwoPi;
  return a >= kTwoPi ? 0.0 : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  // The common length factor cancels inside atan2, so neither vector has to be normalized, and the
  // result stays accurate near 0 and pi, where acos loses digits. fabs drops the turning sense.
  return std::atan2(std::fabs(cross2(*this, v)), dotProduct(v));
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  AcGeError flag;
  return normalize(tol, flag);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol, AcGeError& flag) { return normalizeIn(*this, tol, flag); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d v(*this);
  return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::setLength(double len) { return setLengthOf(*this, len); }

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, s * x + c * y);
}

AcGeVector2d& AcGeVector2d::mirror(const AcGeVector2d& line) {
  const double len2 = line.lengthSqrd();
  if (len2 == 0.0) return *this;
  // k times line is twice the projection of this vector onto line; subtracting the vector gives
  // its reflection. Dividing by the squared length lets line have any nonzero length: (3, 4) about
  // (2, 0) has k = 2 * 6 / 4 = 3 and gives (3, -4).
  const double k = 2.0 * dotProduct(line) / len2;
  return set(k * line.x - x, k * line.y - y);
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, AcGeVector2d(*this)); }

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  // Only the upper-left 2x2 block is used: a displacement has no position, so the translation in
  // the third column must not touch it, unlike in AcGePoint2d::setToProduct.
  return set(m.entry[0][0] * v.x + m.entry[0][1] * v.y, m.entry[1][0] * v.x + m.entry[1][1] * v.y);
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }
bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol,
                        [](const AcGeVector2d& a, const AcGeVector2d& b) { return std::fabs(cross2(a, b)); });
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol, kApart);
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol, kCosine);
}

AcGeVector3d AcGeVector2d::convert3d() const { return {x, y, 0.0}; }

// ---- AcGePoint2d

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  // Points are held to equalPoint, vectors to equalVector. With the defaults, two points 1e-11
  // apart are equal, while the same coordinates compared as vectors are not.
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, AcGePoint2d(*this)); }

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  double nx = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2];
  double ny = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2];
  const double w = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2];
  // An affine matrix has w = 1 and skips the divide. When w is 0 the point has no finite image,
  // and nx and ny are kept undivided instead of becoming infinite.
  if (w != 1.0 && w != 0.0) {
    nx /= w;
    ny /= w;
  }
  return set(nx, ny);
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  AcGeVector2d v = *this - wrtPoint;
  v.rotateBy(angle);
  return *this = wrtPoint + v;
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint2d& AcGePoint2d::mirror(const AcGeLine2d& line) {
  AcGeLine2d unbounded;
  line.getLine(unbounded);
  const AcGePoint2d foot = unbounded.closestPointTo(*this);
  return set(2.0 * foot.x - x, 2.0 * foot.y - y);
}

AcGePoint3d AcGePoint2d::convert3d(double z) const { return {x, y, z}; }

// ---- AcGeVector3d

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVec) const {
  const double a = angleTo(v);
  // refVec decides which turning sense counts as positive. From x to y the angle is pi/2 with
  // refVec +z; with refVec -z the triple product is -1 and the result is 3pi/2.
  if (refVec.dotProduct(crossProduct(v)) < 0.0) return kTwoPi - a;
  return a;
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  AcGeError flag;
  return normalize(tol, flag);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGeError& flag) { return normalizeIn(*this, tol, flag); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::setLength(double len) { return setLengthOf(*this, len); }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  const double alen = axis.length();
  if (alen == 0.0) return *this;
  // The rotation below is Rodrigues' formula, which holds only for a unit axis. Its right-hand
  // side is evaluated in full before the assignment, so each term sees the old vector.
  const AcGeVector3d k = axis / alen;
  const double c = std::cos(angle), s = std::sin(angle);
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
  const double len = length();
  if (len == 0.0) return {};
  const AcGeVector3d n = *this / len;
  // The arbitrary-axis rule: near the z axis use world y, else world z.
  const double limit = 1.0 / 64.0;
  // w must not be nearly parallel to n, or the cross product would shrink towards zero and the
  // final division would magnify rounding errors. For n = (0, 0, 1) world y is picked and the
  // result is (1, 0, 0); for n = (1, 0, 0) world z gives (0, 1, 0).
  const AcGeVector3d w = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? AcGeVector3d(0, 1, 0)
                                                                             : AcGeVector3d(0, 0, 1);
  AcGeVector3d a = w.crossProduct(n);
  return a / a.length();
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, AcGeVector3d(*this)); }

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return set(m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
             m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
             m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z);
}

AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  const double len2 = normalToPlane.lengthSqrd();
  if (len2 == 0.0) return *this;
  *this -= normalToPlane * (2.0 * dotProduct(normalToPlane) / len2);
  return *this;
}

AcGeVector3d AcGeVector3d::project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection) const {
  AcGeError flag;
  return project(planeNormal, projectDirection, AcGeContext::gTol, flag);
}

AcGeVector3d AcGeVector3d::project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection,
                                   const AcGeTol& tol, AcGeError& flag) const {
  if (planeNormal.isZeroLength(tol)) {
    flag = AcGe::k0Arg1;
    return *this;
  }
  if (projectDirection.isZeroLength(tol)) {
    flag = AcGe::k0Arg2;
    return *this;
  }
  const AcGeVector3d n = planeNormal.normal(tol);
  const AcGeVector3d d = projectDirection.normal(tol);
  const double dn = d.dotProduct(n);
  // A direction lying in the plane cannot carry anything onto it.
  if (std::fabs(dn) <= tol.equalVector()) {
    flag = AcGe::kPerpendicularArg1Arg2;
    return *this;
  }
  flag = AcGe::kOk;
  // Slides back along d until nothing is left along n: (1, 2, 3) with normal z and direction (0,
  // 1, 1) gives 3 / 0.7071 = 4.2426, takes off (0, 3, 3) and leaves (1, -1, 0).
  return *this - d * (dotProduct(n) / dn);
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  const double len2 = planeNormal.lengthSqrd();
  if (len2 == 0.0) return *this;
  return *this - planeNormal * (dotProduct(planeNormal) / len2);
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }
bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol,
                        [](const AcGeVector3d& a, const AcGeVector3d& b) { return a.crossProduct(b).length(); });
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol, kApart);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return directionsMeet(*this, v, tol, kCosine);
}

AcGeVector2d AcGeVector3d::convert2d() const { return {x, y}; }

// ---- AcGePoint3d

AcGePoint3d::AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& p) {
  *this = plane.evalPoint(p);
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, AcGePoint3d(*this)); }

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  // All four rows are computed before the point is written, so p may be this very point.
  double r[4];
  for (int i = 0; i < 4; ++i)
    r[i] = m.entry[i][0] * p.x + m.entry[i][1] * p.y + m.entry[i][2] * p.z + m.entry[i][3];
  if (r[3] != 1.0 && r[3] != 0.0) {
    r[0] /= r[3];
    r[1] /= r[3];
    r[2] /= r[3];
  }
  return set(r[0], r[1], r[2]);
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint) {
  AcGeVector3d v = *this - wrtPoint;
  v.rotateBy(angle, axis);
  return *this = wrtPoint + v;
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
  if (!plane.isValid()) return *this;
  return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& dir) const {
  if (!plane.isValid() || dir.isZeroLength()) return *this;
  const AcGeVector3d n = plane.normal();
  const AcGeVector3d d = dir.normal();
  const double dn = d.dotProduct(n);
  // Unlike the vector form with a flag, this one returns the unmoved point silently, so a caller
  // who must know has to test the direction first.
  if (std::fabs(dn) <= AcGeContext::gTol.equalVector()) return *this;
  return *this - d * (plane.signedDistanceTo(*this) / dn);
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }

AcGePoint2d AcGePoint3d::convert2d(const AcGePlanarEnt& plane) const { return plane.paramOf(*this); }
