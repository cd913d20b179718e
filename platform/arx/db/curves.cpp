// Lines, circles and arcs: geometry, parameters, drawing, transforms and filing.
#include "arx/db/curves.h"

#include <cmath>

#include "arx/db/dbread.h"
#include "arx/gi/worldDraw.h"

// Gives lines, circles and arcs their geometry, parameters, extents, transforms and DWG and DXF
// filing. A line's parameter is the distance from its start; that of a circle or arc is an angle
// in radians, measured on the plane axes that vkgeo::ocsAxes() derives from the normal. onCircle()
// and angleOf() convert between such angles and world points. The field readers call the base
// class first, collect values in locals and assign the members only after the checks pass, so a
// failed read leaves this class's fields as they were.
VK_DEFINE_STANDARD(AcDbLine, AcDbCurve, L"LINE")
VK_DEFINE_STANDARD(AcDbCircle, AcDbCurve, L"CIRCLE")
VK_DEFINE_STANDARD(AcDbArc, AcDbCurve, L"ARC")

using vkgeo::isWorldZ;
using vkgeo::kPi;
using vkgeo::similarity;
using vkgeo::unit;

namespace {
constexpr double kTwoPi = 2 * kPi;

// Relative for large sizes, with a floor for small ones: size 0 allows 1e-9 and size 1000 about
// 1e-6.
double tolFor(double size) { return 1e-9 * (1.0 + std::fabs(size)); }

// A point on the circle at an angle of its own plane.
AcGePoint3d onCircle(const AcGePoint3d& c, const AcGeVector3d& n, double r, double ang) {
  AcGeVector3d ax, ay, az;
  // angleOf() must use these same axes, or an angle turned into a point would not come back as the
  // same angle.
  vkgeo::ocsAxes(n, ax, ay, az);
  return c + (ax * std::cos(ang) + ay * std::sin(ang)) * r;
}

// The angle of a point about the centre in the circle's plane.
double angleOf(const AcGePoint3d& c, const AcGeVector3d& n, const AcGePoint3d& p) {
  AcGeVector3d ax, ay, az;
  vkgeo::ocsAxes(n, ax, ay, az);
  AcGeVector3d d = p - c;
  // Only the components along the two plane axes count, so a point off the plane gets the angle of
  // its projection.
  return vkgeo::normAngle(std::atan2(d.dotProduct(ay), d.dotProduct(ax)));
}

// A point within the size tolerance of the circle (in its plane, at its radius).
bool onCircleAt(const AcGePoint3d& c, const AcGeVector3d& n, double r, const AcGePoint3d& p) {
  AcGeVector3d d = p - c;
  // Splits the offset into a height above the plane and a distance within it, each tested against
  // the tolerance. This needs n at unit length.
  double off = d.dotProduct(n);
  double inPlane = (d - n * off).length();
  return !(std::fabs(off) > tolFor(r) || std::fabs(inPlane - r) > tolFor(r));
}

// The point of the circle nearest q; false for a q on the circle's axis, which every point of
// the circle is equally near.
bool nearestOnCircle(const AcGePoint3d& c, const AcGeVector3d& n, double r, const AcGePoint3d& q, AcGePoint3d& out) {
  AcGeVector3d d = q - c;
  AcGeVector3d inPlane = d - n * d.dotProduct(n);
  // Zero length means q projects onto the centre, which leaves no direction to normalise.
  if (inPlane.length() <= 0) return false;
  out = c + unit(inPlane) * r;
  return true;
}

// Outside the parameter range [from, to], allowing for rounding.
bool paramOutside(double param, double from, double to) { return param < from - 1e-12 || param > to + 1e-12; }

// What circles and arcs share in a DWG filer: centre, radius, normal, thickness.
void writeCircleFields(AcDbDwgFiler* f, const AcGePoint3d& c, double r, const AcGeVector3d& n, double t) {
  // This order is the record layout; readCircleFields() must read the same fields in the same
  // sequence.
  f->writePoint3d(c);
  f->writeDouble(r);
  f->writeVector3d(n);
  f->writeDouble(t);
}

// Does not look at the filer's status, so callers must check it before they trust the values.
void readCircleFields(AcDbDwgFiler* f, AcGePoint3d& c, double& r, AcGeVector3d& n, double& t) {
  f->readPoint3d(&c);
  f->readDouble(&r);
  f->readVector3d(&n);
  f->readDouble(&t);
}

void circleExtents(const AcGePoint3d& c, const AcGeVector3d& n, double r, AcDbExtents& ext) {
  AcGeVector3d u = unit(n);
  // Along a world axis a circle reaches r * sqrt(1 - ni * ni) from its centre. With normal (0, 0,
  // 1) and radius 5 the half sizes are 5, 5 and 0. The fmax keeps rounding from putting a negative
  // number under the root.
  auto half = [&](double ni) { return r * std::sqrt(std::fmax(0.0, 1.0 - ni * ni)); };
  AcGeVector3d d(half(u.x), half(u.y), half(u.z));
  ext.addPoint(c - d);
  ext.addPoint(c + d);
}

Acad::ErrorStatus readNormal(const resbuf& rb, AcGeVector3d& n) {
  // n is stored as read, not normalised, and is overwritten even when the result is an error;
  // callers scale it later.
  n.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return n.length() > 0 ? Acad::eOk : Acad::eInvalidInput;
}
}  // namespace

// ---- line ----
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) { return acdbSetField(this, start_, p); }
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) { return acdbSetField(this, end_, p); }
Acad::ErrorStatus AcDbLine::setThickness(double t) { return acdbSetField(this, thickness_, t); }
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& n) {
  // normal_ is kept at unit length because the extents multiply it by the thickness. The length
  // test is made on n itself, not on the scaled vector.
  return acdbSetField(this, normal_, unit(n), n.length() > 0);
}

Acad::ErrorStatus AcDbLine::getStartParam(double& p) const { p = 0; return Acad::eOk; }
// The end parameter is the length, which is why getDistAtParam() can hand the parameter straight
// back.
Acad::ErrorStatus AcDbLine::getEndParam(double& p) const { p = start_.distanceTo(end_); return Acad::eOk; }
Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& p) const { p = start_; return Acad::eOk; }
Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& p) const { p = end_; return Acad::eOk; }

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& p) const {
  double len = start_.distanceTo(end_);
  // The tolerance lets through a parameter that rounding pushed just past an end.
  if (param < -tolFor(len) || param > len + tolFor(len)) return Acad::eInvalidInput;
  // On a line from (0, 0, 0) to (10, 0, 0), parameter 4 gives the fraction 0.4 and the point (4,
  // 0, 0). A line of zero length gives its start, which avoids dividing by zero.
  p = len > 0 ? start_ + (end_ - start_) * (param / len) : start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcGePoint3d on;
  // Passing false keeps the foot point on the segment, so a point on the line's extension fails
  // the distance test below.
  getClosestPointTo(point, on, false);
  double len = start_.distanceTo(end_);
  if (on.distanceTo(point) > tolFor(len)) return Acad::eInvalidInput;
  param = start_.distanceTo(on);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  double len = start_.distanceTo(end_);
  if (param < -tolFor(len) || param > len + tolFor(len)) return Acad::eInvalidInput;
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& q, AcGePoint3d& out, bool extend) const {
  AcGeVector3d d = end_ - start_;
  double l2 = d.lengthSqrd();
  // t is the fraction of the way from start to end at the foot of the perpendicular. For a line
  // from (0, 0, 0) to (10, 0, 0) and q at (13, 4, 0) it is 1.3: extended, the answer is (13, 0,
  // 0), otherwise t is cut to 1 and the answer is (10, 0, 0). A zero-length line uses t = 0.
  double t = l2 > 0 ? (q - start_).dotProduct(d) / l2 : 0.0;
  if (!extend) t = std::fmin(1.0, std::fmax(0.0, t));
  out = start_ + d * t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::reverseCurve() {
  // The write check must come before the swap, so a refused call changes nothing.
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  std::swap(start_, end_);
  return Acad::eOk;
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d pts[2] = {start_, end_};
  mode->geometry().polyline(2, pts, &normal_);
  return true;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& ext) const {
  // Starts from empty extents, so whatever the caller passed in is dropped.
  ext = AcDbExtents();
  ext.addPoint(start_);
  ext.addPoint(end_);
  if (thickness_ != 0) ext.expandBy(normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& m) {
  start_ = m * start_;
  end_ = m * end_;
  AcGeVector3d n = m * normal_;
  // Unlike circles and arcs, a line accepts any matrix. If the matrix flattens the normal to zero,
  // the old one stays.
  if (n.length() > 0) normal_ = unit(n);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // dwgInFields() reads in exactly this order; a field added here must be added there at the same
  // place.
  f->writePoint3d(start_);
  f->writePoint3d(end_);
  f->writeDouble(thickness_);
  f->writeVector3d(normal_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  AcGePoint3d s, e;
  double t = 0;
  AcGeVector3d n;
  f->readPoint3d(&s);
  f->readPoint3d(&e);
  f->readDouble(&t);
  f->readVector3d(&n);
  // One check after all the reads is enough, because nothing read so far has reached a member.
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // Written as a negated comparison so that a NaN length is refused along with zero.
  if (!(n.length() > 0)) return acdbDwgReadError(f);
  start_ = s;
  end_ = e;
  thickness_ = t;
  normal_ = unit(n);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbLine");
  // Thickness 0 and a world Z normal are left out; dxfInFields() starts from those same defaults.
  if (thickness_ != 0) f->writeDouble(AcDb::kDxfThickness, thickness_);
  // A line's points are filed in world coordinates, unlike a circle's centre, which goes through
  // wcsToOcs().
  f->writePoint3d(AcDb::kDxfXCoord, start_);
  f->writePoint3d(AcDb::kDxfXCoord + 1, end_);
  if (!isWorldZ(normal_)) f->writeVector3d(AcDb::kDxfNormalX, normal_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(f);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(f, L"AcDbLine")) != Acad::eOk) return es;
  AcGePoint3d s, e;
  double t = 0;
  AcGeVector3d n(0, 0, 1);
  // Presence is tracked separately because a point at the origin is a valid value and cannot stand
  // for a missing group.
  bool haveStart = false, haveEnd = false;
  // The groups may come in any order; a repeated one overwrites the earlier value and unknown ones
  // are skipped.
  es = acdbReadGroups(f, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 10: s.set(p[0], p[1], p[2]); haveStart = true; break;
      case 11: e.set(p[0], p[1], p[2]); haveEnd = true; break;
      case 39: t = rb.resval.rreal; break;
      case 210:
        if (readNormal(rb, n) != Acad::eOk) return f->setError(Acad::eInvalidInput, L"\nzero normal in group 210");
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  if (!haveStart || !haveEnd) return f->setError(Acad::eBadDxfSequence, L"\nLINE needs groups 10 and 11");
  start_ = s;
  end_ = e;
  thickness_ = t;
  normal_ = unit(n);
  return Acad::eOk;
}

// ---- circle ----
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius > 0 ? radius : 1.0), normal_(normal.length() > 0 ? unit(normal) : AcGeVector3d(0, 0, 1)) {}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& c) { return acdbSetField(this, center_, c); }
Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  // The comparison refuses zero, negatives and NaN; isfinite() adds infinity.
  return acdbSetField(this, radius_, r, r > 0 && std::isfinite(r));
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  return acdbSetField(this, normal_, unit(n), n.length() > 0);
}
Acad::ErrorStatus AcDbCircle::setThickness(double t) { return acdbSetField(this, thickness_, t); }
double AcDbCircle::circumference() const { return kTwoPi * radius_; }

Acad::ErrorStatus AcDbCircle::getStartParam(double& p) const { p = 0; return Acad::eOk; }
Acad::ErrorStatus AcDbCircle::getEndParam(double& p) const { p = kTwoPi; return Acad::eOk; }
Acad::ErrorStatus AcDbCircle::getStartPoint(AcGePoint3d& p) const {
  p = onCircle(center_, normal_, radius_, 0);
  return Acad::eOk;
}
// The curve is closed, so the start point is reused, which makes both ends exactly equal where
// computing at two pi could differ by rounding.
Acad::ErrorStatus AcDbCircle::getEndPoint(AcGePoint3d& p) const { return getStartPoint(p); }

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& p) const {
  if (paramOutside(param, 0, kTwoPi)) return Acad::eInvalidInput;
  p = onCircle(center_, normal_, radius_, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (!onCircleAt(center_, normal_, radius_, point)) return Acad::eInvalidInput;
  param = angleOf(center_, normal_, point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
  if (paramOutside(param, 0, kTwoPi)) return Acad::eInvalidInput;
  // Arc length is angle times radius: a quarter turn at radius 5 is about 7.85.
  dist = param * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& q, AcGePoint3d& out, bool) const {
  // From the axis every point is equally near, so the start point is the fixed choice. The extend
  // flag is unused, as a closed curve has nothing to extend.
  if (!nearestOnCircle(center_, normal_, radius_, q, out)) return getStartPoint(out);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  area = kPi * radius_ * radius_;
  return Acad::eOk;
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
  mode->geometry().circle(center_, radius_, normal_);
  return true;
}

Acad::ErrorStatus AcDbCircle::subGetGeomExtents(AcDbExtents& ext) const {
  ext = AcDbExtents();
  circleExtents(center_, normal_, radius_, ext);
  if (thickness_ != 0) ext.expandBy(normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& m) {
  double scale;
  // A non-uniform scale would turn the circle into an ellipse, which this class cannot hold. The
  // test runs before any member changes.
  if (!similarity(m, scale)) return Acad::eCannotScaleNonUniformly;
  center_ = m * center_;
  // The matrix may also scale the normal, so it is brought back to unit length; the scale itself
  // goes into the radius.
  normal_ = unit(m * normal_);
  radius_ *= scale;
  return Acad::eOk;
}

namespace {
// Arcs use this part too and follow it with their own subclass marker and angles.
void writeCirclePart(AcDbDxfFiler* f, const AcGePoint3d& c, const AcGeVector3d& n, double r, double thickness) {
  f->writeString(AcDb::kDxfSubclass, L"AcDbCircle");
  if (thickness != 0) f->writeDouble(AcDb::kDxfThickness, thickness);
  // The centre is filed in the plane coordinates that belong to the normal; readCirclePart() turns
  // it back.
  f->writePoint3d(AcDb::kDxfXCoord, vkgeo::wcsToOcs(n, c));
  f->writeDouble(AcDb::kDxfReal, r);
  if (!isWorldZ(n)) f->writeVector3d(AcDb::kDxfNormalX, n);
}

Acad::ErrorStatus readCirclePart(AcDbDxfFiler* f, AcGePoint3d& c, AcGeVector3d& n, double& r, double& thickness) {
  Acad::ErrorStatus es = acdbExpectSubclass(f, L"AcDbCircle");
  if (es != Acad::eOk) return es;
  AcGePoint3d ocs;
  bool haveCenter = false, haveRadius = false;
  // Groups 210 and 39 are optional, so their defaults are set before reading. The outputs can
  // therefore change even when the read fails, and callers pass locals.
  n.set(0, 0, 1);
  thickness = 0;
  es = acdbReadGroups(f, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: ocs.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); haveCenter = true; break;
      case 40: r = rb.resval.rreal; haveRadius = true; break;
      case 39: thickness = rb.resval.rreal; break;
      case 210:
        if (readNormal(rb, n) != Acad::eOk) return f->setError(Acad::eInvalidInput, L"\nzero normal in group 210");
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  if (!haveCenter || !haveRadius) return f->setError(Acad::eBadDxfSequence, L"\ncircle needs groups 10 and 40");
  if (!(r > 0) || !std::isfinite(r)) return f->setError(Acad::eInvalidInput, L"\nradius in group 40 must be positive");
  n = unit(n);
  // The conversion waits until all groups are read, because it needs the final unit normal and
  // group 210 may follow group 10.
  c = vkgeo::ocsToWcs(n, ocs.x, ocs.y, ocs.z);
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  writeCircleFields(f, center_, radius_, normal_, thickness_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  double r = 0, t = 0;
  AcGeVector3d n;
  readCircleFields(f, c, r, n, t);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // Both tests are negated so that NaN fails them as well.
  if (!(r > 0) || !(n.length() > 0)) return acdbDwgReadError(f);
  center_ = c;
  radius_ = r;
  normal_ = unit(n);
  thickness_ = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  writeCirclePart(f, center_, normal_, radius_, thickness_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(f);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n;
  double r = 0, t = 0;
  if ((es = readCirclePart(f, c, n, r, t)) != Acad::eOk) return es;
  center_ = c;
  // readCirclePart() has already normalised n and moved the centre to world coordinates, so the
  // values are stored as they are.
  normal_ = n;
  radius_ = r;
  thickness_ = t;
  return Acad::eOk;
}

// ---- arc ----
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d(0, 0, 1), radius, startAngle, endAngle) {}

// Bad input falls back to usable values: a radius that is not positive becomes 1 and a zero normal
// becomes world Z. Angles are normalised here as in the setters.
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      radius_(radius > 0 ? radius : 1.0),
      normal_(normal.length() > 0 ? unit(normal) : AcGeVector3d(0, 0, 1)),
      startAngle_(vkgeo::normAngle(startAngle)),
      endAngle_(vkgeo::normAngle(endAngle)) {}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c) { return acdbSetField(this, center_, c); }
Acad::ErrorStatus AcDbArc::setRadius(double r) { return acdbSetField(this, radius_, r, r > 0 && std::isfinite(r)); }
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& n) {
  return acdbSetField(this, normal_, unit(n), n.length() > 0);
}
Acad::ErrorStatus AcDbArc::setThickness(double t) { return acdbSetField(this, thickness_, t); }
Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  // isfinite() is applied to the raw angle, since infinity and NaN have no place within a turn.
  return acdbSetField(this, startAngle_, vkgeo::normAngle(a), std::isfinite(a));
}
Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  return acdbSetField(this, endAngle_, vkgeo::normAngle(a), std::isfinite(a));
}

double AcDbArc::totalAngle() const {
  // Normalising the difference handles arcs that cross angle zero: from 350 to 10 degrees the
  // sweep is 20 degrees. Equal angles mean a full circle, not an empty arc.
  double t = vkgeo::normAngle(endAngle_ - startAngle_);
  return t <= 0 ? kTwoPi : t;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& p) const { p = startAngle_; return Acad::eOk; }
// Can exceed two pi, and must, so that parameters rise steadily along the arc: from 350 to 10
// degrees they run from 350 to 370, in radians.
Acad::ErrorStatus AcDbArc::getEndParam(double& p) const { p = startAngle_ + totalAngle(); return Acad::eOk; }
Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& p) const {
  p = onCircle(center_, normal_, radius_, startAngle_);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& p) const {
  p = onCircle(center_, normal_, radius_, startAngle_ + totalAngle());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& p) const {
  // The parameter is not wrapped: on an arc from 350 to 10 degrees, 370 degrees is accepted and 10
  // is refused.
  if (paramOutside(param, startAngle_, startAngle_ + totalAngle())) return Acad::eInvalidInput;
  p = onCircle(center_, normal_, radius_, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (!onCircleAt(center_, normal_, radius_, point)) return Acad::eInvalidInput;
  double rel = vkgeo::normAngle(angleOf(center_, normal_, point) - startAngle_);
  // Divides the length tolerance by the radius to get an angle.
  double tol = tolFor(radius_) / radius_;
  if (rel > totalAngle() + tol) {
    // A point a hair before the start normalises to almost a full turn; it counts as the start and
    // is not refused.
    if (rel >= kTwoPi - tol) rel = 0;
    else return Acad::eInvalidInput;
  }
  // Trims a point just past the end back to the end, so the result lies within the arc's parameter
  // range.
  param = startAngle_ + std::fmin(rel, totalAngle());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
  if (paramOutside(param, startAngle_, startAngle_ + totalAngle())) return Acad::eInvalidInput;
  // Distance is counted from the arc's start, so the start angle is taken off first.
  dist = (param - startAngle_) * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& q, AcGePoint3d& out, bool extend) const {
  AcGePoint3d s, e;
  getStartPoint(s);
  getEndPoint(e);
  AcGePoint3d onCirc;
  if (!nearestOnCircle(center_, normal_, radius_, q, onCirc)) {
    out = s;
    return Acad::eOk;
  }
  double rel = vkgeo::normAngle(angleOf(center_, normal_, onCirc) - startAngle_);
  // With extend the whole circle counts. Otherwise a nearest point outside the sweep is replaced
  // by the closer end, the start winning a tie.
  if (extend || rel <= totalAngle()) out = onCirc;
  else out = q.distanceTo(s) <= q.distanceTo(e) ? s : e;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  double t = totalAngle();
  // The area between the arc and its chord, that is the sector less the triangle. A half circle
  // gives half of pi times r squared, and a full sweep gives the whole disc.
  area = 0.5 * radius_ * radius_ * (t - std::sin(t));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::reverseCurve() {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // The same points travelled the other way: the plane flips, the angles are mirrored.
  AcGePoint3d s, e;
  // Both ends must be taken before the normal flips, because onCircle() derives its axes from
  // normal_.
  getStartPoint(s);
  getEndPoint(e);
  normal_ = -normal_;
  startAngle_ = angleOf(center_, normal_, e);
  endAngle_ = angleOf(center_, normal_, s);
  return Acad::eOk;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* mode) {
  AcGeVector3d ax, ay, az;
  vkgeo::ocsAxes(normal_, ax, ay, az);
  // A unit vector from the centre towards the arc's start; together with the sweep it fixes the
  // arc without passing an end angle.
  AcGeVector3d startVec = ax * std::cos(startAngle_) + ay * std::sin(startAngle_);
  mode->geometry().circularArc(center_, radius_, normal_, startVec, totalAngle());
  return true;
}

Acad::ErrorStatus AcDbArc::subGetGeomExtents(AcDbExtents& ext) const {
  ext = AcDbExtents();
  // An arc parallel to the world XY plane gets bounds computed in two dimensions, with its height
  // taken from the centre.
  if (isWorldZ(normal_)) {
    // The bounds start inside out, as an empty box.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    vkgeo::arcExtents(center_.convert2d(), radius_, startAngle_, totalAngle(), minX, minY, maxX, maxY);
    ext.addPoint(AcGePoint3d(minX, minY, center_.z));
    ext.addPoint(AcGePoint3d(maxX, maxY, center_.z));
  } else {
    // Sampled for tilted arcs: close enough for the view and selection.
    for (int i = 0; i <= 64; ++i) ext.addPoint(onCircle(center_, normal_, radius_, startAngle_ + totalAngle() * i / 64));
  }
  if (thickness_ != 0) ext.expandBy(normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& m) {
  double scale;
  if (!similarity(m, scale)) return Acad::eCannotScaleNonUniformly;
  AcGePoint3d s, e;
  // The end points are transformed, not the angles, because angles depend on axes derived from the
  // normal and those can turn with it. They must be taken while the centre, normal and radius are
  // still the old ones.
  getStartPoint(s);
  getEndPoint(e);
  s = m * s;
  e = m * e;
  center_ = m * center_;
  normal_ = unit(m * normal_);
  radius_ *= scale;
  // A mirror reverses the sense of travel: the arc then runs from the image of its end.
  if (vkgeo::linearDet(m) < 0) std::swap(s, e);
  // Measured against the new centre and normal, so these lines must come last. Mirroring a 0 to 90
  // degree arc about world Z in x swaps its ends and gives 90 to 180.
  startAngle_ = angleOf(center_, normal_, s);
  endAngle_ = angleOf(center_, normal_, e);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  writeCircleFields(f, center_, radius_, normal_, thickness_);
  // The angles follow the shared circle fields and are filed in radians, just as they are stored.
  f->writeDouble(startAngle_);
  f->writeDouble(endAngle_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  double r = 0, t = 0, a0 = 0, a1 = 0;
  AcGeVector3d n;
  readCircleFields(f, c, r, n, t);
  f->readDouble(&a0);
  f->readDouble(&a1);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // The angles are checked for being finite before they reach normAngle().
  if (!(r > 0) || !(n.length() > 0) || !std::isfinite(a0) || !std::isfinite(a1)) return acdbDwgReadError(f);
  center_ = c;
  radius_ = r;
  normal_ = unit(n);
  thickness_ = t;
  startAngle_ = vkgeo::normAngle(a0);
  endAngle_ = vkgeo::normAngle(a1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  // The circle part comes first and the arc part second, which is the order dxfInFields() expects.
  writeCirclePart(f, center_, normal_, radius_, thickness_);
  f->writeString(AcDb::kDxfSubclass, L"AcDbArc");
  f->writeAngle(AcDb::kDxfAngle, startAngle_);
  f->writeAngle(AcDb::kDxfAngle + 1, endAngle_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(f);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n;
  double r = 0, t = 0;
  if ((es = readCirclePart(f, c, n, r, t)) != Acad::eOk) return es;
  // The circle values are still in locals here, so a missing arc marker leaves the arc unchanged.
  if ((es = acdbExpectSubclass(f, L"AcDbArc")) != Acad::eOk) return es;
  double a0 = 0, a1 = 0;
  bool have0 = false, have1 = false;
  es = acdbReadGroups(f, [&](const resbuf& rb) {
    if (rb.restype == 50) { a0 = rb.resval.rreal; have0 = true; }
    if (rb.restype == 51) { a1 = rb.resval.rreal; have1 = true; }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // Zero is a valid angle, so the flags, not the values, show whether both groups were present.
  if (!have0 || !have1) return f->setError(Acad::eBadDxfSequence, L"\nARC needs groups 50 and 51");
  if (!std::isfinite(a0) || !std::isfinite(a1)) return f->setError(Acad::eInvalidInput, L"\nbad arc angle");
  center_ = c;
  normal_ = n;
  radius_ = r;
  thickness_ = t;
  // DXF angles are in degrees: 90 in group 50 becomes about 1.5708.
  startAngle_ = vkgeo::normAngle(a0 * kPi / 180.0);
  endAngle_ = vkgeo::normAngle(a1 * kPi / 180.0);
  return Acad::eOk;
}
