// The lightweight polyline: vertices with bulges and widths in its own plane.
#include "arx/db/polyline.h"

#include <algorithm>
#include <cmath>

#include "arx/db/dbread.h"
#include "arx/ge/arc2d.h"
#include "arx/ge/arc3d.h"
#include "arx/ge/line2d.h"
#include "arx/ge/line3d.h"
#include "arx/gi/worldDraw.h"

// Keeps a chain of 2D vertices in a plane given by a normal and an elevation, and answers curve
// queries, drawing, transforms and file input and output from it. Vertex i holds the bulge and
// widths of the segment that runs from it to vertex (i + 1) % n, so an edit to one vertex reshapes
// that segment. Curve parameters follow the same numbering: the whole part picks the segment, the
// fraction the place along it. Geometry is worked out in plane coordinates with the vkgeo bulge
// helpers and lifted to world space last. Both readers gather into locals and replace the members
// once the input has passed their checks.
VK_DEFINE_STANDARD(AcDbPolyline, AcDbCurve, L"LWPOLYLINE")

using vkgeo::isWorldZ;
using vkgeo::kPi;
using vkgeo::similarity;
using vkgeo::unit;

namespace {
bool finite2(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

// The count is a hint for capacity and adds no vertices. The cap of 65536 keeps a huge hint from
// reserving a huge block; a longer outline still grows as vertices are added.
AcDbPolyline::AcDbPolyline(unsigned int numVerts) { verts_.reserve(std::min(numVerts, 1u << 16)); }

// Bounds the segment loops below. Four vertices give 3 segments when open and 4 when closed; two
// closed vertices give 2, out and back. A lone vertex has none even when closed.
unsigned int AcDbPolyline::numSegments() const {
  unsigned n = numVerts();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32 vertexIdentifier) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // An index equal to the vertex count is allowed and appends.
  if (index > numVerts()) return Acad::eInvalidIndex;
  if (!finite2(pt) || !std::isfinite(bulge) || !std::isfinite(startWidth) || !std::isfinite(endWidth))
    return Acad::eInvalidInput;
  Vertex v;
  v.pt = pt;
  v.bulge = bulge;
  // A negative width asks for the polyline's constant width, so with a constant width of 2 a start
  // width of -1 is stored as 2. Zero is a real width and is kept.
  v.startWidth = startWidth < 0 ? constantWidth_ : startWidth;
  v.endWidth = endWidth < 0 ? constantWidth_ : endWidth;
  v.id = vertexIdentifier;
  // Outlines are built a vertex at a time: start with room for a rectangle, the common one (an
  // outline kept in an entity stays at the size it was built to).
  if (verts_.capacity() == 0) verts_.reserve(4);
  // The vertex before the new one keeps its bulge and widths, which from now on describe the
  // segment that ends at the new point.
  verts_.insert(verts_.begin() + index, v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (index >= numVerts()) return Acad::eInvalidIndex;
  // The segment that started here goes with its bulge and widths. The one before it keeps its own
  // and now runs on to the next vertex.
  verts_.erase(verts_.begin() + index);
  return Acad::eOk;
}

// With reuse the first n vertices stay, without it n is ignored and the list is emptied. The list
// is cut but not grown: of 5 vertices, n = 3 keeps 3 and n = 8 keeps 5.
Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int n) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!reuse) verts_.clear();
  else if (n < numVerts()) verts_.resize(n);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint2d& pt) const {
  if (i >= numVerts()) return Acad::eInvalidIndex;
  pt = verts_[i].pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint3d& pt) const {
  if (i >= numVerts()) return Acad::eInvalidIndex;
  pt = vkgeo::ocsToWcs(normal_, verts_[i].pt.x, verts_[i].pt.y, elevation_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int i, const AcGePoint2d& pt) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (i >= numVerts()) return Acad::eInvalidIndex;
  if (!finite2(pt)) return Acad::eInvalidInput;
  verts_[i].pt = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int i, double& bulge) const {
  if (i >= numVerts()) return Acad::eInvalidIndex;
  bulge = verts_[i].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int i, double bulge) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (i >= numVerts()) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  verts_[i].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int i, double& sw, double& ew) const {
  if (i >= numVerts()) return Acad::eInvalidIndex;
  sw = verts_[i].startWidth;
  ew = verts_[i].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int i, double sw, double ew) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (i >= numVerts()) return Acad::eInvalidIndex;
  // Written as !(x >= 0) so that NaN fails too. A negative width is an error here, not a request
  // for the constant width as in addVertexAt.
  if (!(sw >= 0) || !(ew >= 0) || !std::isfinite(sw) || !std::isfinite(ew)) return Acad::eInvalidInput;
  verts_[i].startWidth = sw;
  verts_[i].endWidth = ew;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getVertexIdentifierAt(unsigned int i, Adesk::Int32& id) const {
  if (i >= numVerts()) return Acad::eInvalidIndex;
  id = verts_[i].id;
  return Acad::eOk;
}

// An index past the last segment gives kEmpty, which includes the last vertex of an open polyline;
// the exception is index 0 of a single vertex, which is kPoint. The segment getters turn these
// answers into their error codes.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int i) const {
  unsigned n = numVerts();
  if (n == 0) return kEmpty;
  if (i >= numSegments()) return (n == 1 && i == 0) ? kPoint : kEmpty;
  const Vertex& a = verts_[i];
  const Vertex& b = verts_[(i + 1) % n];
  // Tested before the bulge: ends that coincide leave no chord to build an arc on, so such a
  // segment is not called an arc whatever its bulge.
  if (a.pt.distanceTo(b.pt) <= vkgeo::kEps) return kCoincident;
  return a.bulge != 0.0 ? kArc : kLine;
}

// A coincident segment is accepted and comes back with zero length. An arc answers eNotApplicable,
// so a caller can tell a segment of the other kind from an index that names none.
Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int i, AcGeLineSeg2d& seg) const {
  SegType t = segType(i);
  if (t != kLine && t != kCoincident) return t == kArc ? Acad::eNotApplicable : Acad::eInvalidIndex;
  seg.set(verts_[i].pt, verts_[(i + 1) % numVerts()].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int i, AcGeLineSeg3d& seg) const {
  SegType t = segType(i);
  if (t != kLine && t != kCoincident) return t == kArc ? Acad::eNotApplicable : Acad::eInvalidIndex;
  AcGePoint3d p0, p1;
  getPointAt(i, p0);
  getPointAt((i + 1) % numVerts(), p1);
  seg.set(p0, p1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int i, AcGeCircArc2d& arc) const {
  SegType t = segType(i);
  if (t != kArc) return t == kLine ? Acad::eNotApplicable : Acad::eInvalidIndex;
  arc.set(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int i, AcGeCircArc3d& arc) const {
  SegType t = segType(i);
  if (t != kArc) return t == kLine ? Acad::eNotApplicable : Acad::eInvalidIndex;
  vkgeo::BulgeArc a;
  vkgeo::bulgeArc(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge, a);
  AcGeVector3d ax, ay, az;
  vkgeo::ocsAxes(normal_, ax, ay, az);
  AcGePoint3d c = vkgeo::ocsToWcs(normal_, a.center.x, a.center.y, elevation_);
  // A clockwise arc is counter-clockwise about the reversed normal, with angles mirrored.
  if (a.sweep >= 0) arc.set(c, az, ax, a.radius, a.start, a.start + a.sweep);
  else arc.set(c, -az, ax, a.radius, -a.start, -a.start - a.sweep);
  return Acad::eOk;
}

void AcDbPolyline::setClosed(bool closed) {
  if (assertWriteEnabled()) closed_ = closed;
}

void AcDbPolyline::setPlinegen(bool plinegen) {
  if (assertWriteEnabled()) plinegen_ = plinegen;
}

void AcDbPolyline::setElevation(double elevation) {
  if (assertWriteEnabled() && std::isfinite(elevation)) elevation_ = elevation;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  return acdbSetField(this, thickness_, thickness, std::isfinite(thickness));
}

// Only the direction is stored, at unit length, and a zero or NaN vector fails the length test.
// The vertices keep their plane coordinates, so a new normal moves the outline in world space.
Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  return acdbSetField(this, normal_, unit(normal), normal.length() > 0);
}

// Once there are vertices their own widths decide, compared exactly, and constantWidth_ is used
// only for an empty polyline. When widths differ the output is left untouched; dxfOutFields relies
// on this to choose between one width and a pair per vertex.
Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  double w = verts_.empty() ? constantWidth_ : verts_[0].startWidth;
  for (const Vertex& v : verts_)
    if (v.startWidth != w || v.endWidth != w) return Acad::eNotApplicable;
  width = w;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!(width >= 0) || !std::isfinite(width)) return Acad::eInvalidInput;
  // Kept apart from the vertices as well, since addVertexAt gives it to later vertices that come
  // with a negative width.
  constantWidth_ = width;
  for (Vertex& v : verts_) v.startWidth = v.endWidth = width;
  return Acad::eOk;
}

bool AcDbPolyline::isOnlyLines() const { return !hasBulges(); }

bool AcDbPolyline::hasBulges() const {
  // Walks segments, not vertices: a bulge on the last vertex of an open polyline shapes nothing
  // and does not count.
  unsigned n = numSegments();
  for (unsigned i = 0; i < n; ++i)
    if (verts_[i].bulge != 0.0) return true;
  return false;
}

bool AcDbPolyline::hasWidth() const {
  for (const Vertex& v : verts_)
    if (v.startWidth != 0 || v.endWidth != 0) return true;
  return false;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& p) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  p = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& p) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  // The end parameter is the segment count, so a closed square runs from 0 to 4. A single vertex
  // has the range 0 to 0.
  p = numSegments();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& p) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  return getPointAt(0, p);
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& p) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  // A closed outline ends where it began, at vertex 0.
  return getPointAt(closed_ ? 0 : numVerts() - 1, p);
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& p) const {
  unsigned segs = numSegments();
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  // Allows a little rounding beyond either end; the clamps below pull such values back into range.
  // The negated comparison also turns NaN away.
  if (!(param >= -1e-12) || param > segs + 1e-12) return Acad::eInvalidInput;
  if (segs == 0) return getPointAt(0, p);
  // The end parameter belongs to the last segment, as no segment starts there. With 4 segments,
  // 2.25 gives segment 2 at t = 0.25, while 4.0 is held to segment 3 at t = 1.
  unsigned i = std::min(static_cast<unsigned>(std::max(0.0, std::floor(param))), segs - 1);
  double t = std::clamp(param - i, 0.0, 1.0);
  AcGePoint2d q = vkgeo::bulgePointAt(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge, t);
  p = vkgeo::ocsToWcs(normal_, q.x, q.y, elevation_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  AcGePoint3d o = vkgeo::wcsToOcs(normal_, point);
  // Grows with the coordinates, because rounding error does: near the origin it is about 1e-9, at
  // a coordinate of a million about 1e-3. The same tolerance judges the height off the plane and
  // the distance from the curve.
  double tol = 1e-9 * (1.0 + std::fabs(o.x) + std::fabs(o.y));
  if (std::fabs(o.z - elevation_) > tol) return Acad::eInvalidInput;
  AcGePoint2d q(o.x, o.y);
  unsigned segs = numSegments();
  if (segs == 0) {
    if (q.distanceTo(verts_[0].pt) > tol) return Acad::eInvalidInput;
    param = 0;
    return Acad::eOk;
  }
  for (unsigned i = 0; i < segs; ++i) {
    double t = 0;
    AcGePoint2d on = vkgeo::closestOn(vkgeo::bulgePrim(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge), q, &t);
    if (on.distanceTo(q) <= tol) {
      // The first segment within tolerance wins, so where the outline crosses itself the answer
      // belongs to the earlier pass.
      param = i + t;
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

// Adds whole segments up to the parameter and a share of the one it falls in. With segments of
// length 10 and 4, parameter 1.5 gives 10 + 4 * 0.5 = 12.
Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  unsigned segs = numSegments();
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  if (!(param >= -1e-12) || param > segs + 1e-12) return Acad::eInvalidInput;
  dist = 0;
  for (unsigned i = 0; i < segs && i < param; ++i) {
    double len = vkgeo::bulgeSegmentLength(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge);
    // The share is linear because a bulge segment is a line or a circular arc, where length grows
    // evenly with the parameter.
    dist += len * std::min(1.0, param - i);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& out, bool) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  AcGePoint3d o = vkgeo::wcsToOcs(normal_, given);
  // Dropping the height projects the point along the normal. The curve lies in one plane, so what
  // is nearest to the projection is also nearest to the point itself.
  AcGePoint2d q(o.x, o.y);
  // Starting from vertex 0 gives a single vertex its answer, as the loop then has no segments. On
  // a tie the earlier candidate stays.
  AcGePoint2d best = verts_[0].pt;
  double bestD = q.distanceTo(best);
  for (unsigned i = 0; i < numSegments(); ++i) {
    AcGePoint2d on = vkgeo::closestOn(vkgeo::bulgePrim(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge), q);
    double d = on.distanceTo(q);
    if (d < bestD) {
      bestD = d;
      best = on;
    }
  }
  out = vkgeo::ocsToWcs(normal_, best.x, best.y, elevation_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  unsigned n = numVerts();
  double twice = 0, arcs = 0;
  for (unsigned i = 0; i < n; ++i) {
    const AcGePoint2d& a = verts_[i].pt;
    const AcGePoint2d& b = verts_[(i + 1) % n].pt;
    // The cross product of each edge sums to twice the signed area of the polygon of chords; a 2
    // by 2 square gives 8, so 4. The wrap to vertex 0 closes an open polyline too.
    twice += a.x * b.y - b.x * a.y;
    // An open polyline closes with a straight segment.
    if (i + 1 < n || closed_) arcs += vkgeo::bulgeSegmentArea(a, b, verts_[i].bulge);
  }
  // The sign is dropped only after chords and arcs are summed, so the direction of travel does not
  // matter and an arc can add to the polygon or cut into it. No vertices give 0 and eOk.
  area = std::fabs(0.5 * twice + arcs);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  unsigned n = numVerts();
  if (n < 2) return Acad::eOk;
  std::vector<Vertex> out(n);
  for (unsigned k = 0; k < n; ++k) {
    // A closed outline keeps vertex 0 as its start: four vertices come out as 0, 3, 2, 1. An open
    // one is simply turned round. The identifier travels with its point.
    unsigned src = closed_ ? (n - k) % n : n - 1 - k;
    out[k] = verts_[src];
    // Segment k runs backwards along the old segment that ended at src.
    unsigned seg = closed_ ? (n - k - 1 + n) % n : n - 2 - k;
    // The last vertex of an open result starts no segment. There seg has wrapped below zero, so it
    // must not be used as an index, and bulge and widths become 0.
    bool hasSeg = closed_ || k + 1 < n;
    // Travelling an arc the other way changes its turn, hence the sign, and its start width
    // becomes its end width.
    out[k].bulge = hasSeg ? -verts_[seg].bulge : 0.0;
    out[k].startWidth = hasSeg ? verts_[seg].endWidth : 0.0;
    out[k].endWidth = hasSeg ? verts_[seg].startWidth : 0.0;
  }
  verts_ = std::move(out);
  return Acad::eOk;
}

double AcDbPolyline::length() const {
  double len = 0;
  for (unsigned i = 0; i < numSegments(); ++i)
    len += vkgeo::bulgeSegmentLength(verts_[i].pt, verts_[(i + 1) % numVerts()].pt, verts_[i].bulge);
  return len;
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  AcGiWorldGeometry& geo = mode->geometry();
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  unsigned n = numVerts();
  if (n == 0) return true;
  auto wcs = [&](const AcGePoint2d& p) { return vkgeo::ocsToWcs(normal_, p.x, p.y, elevation_); };
  AcGeVector3d ax, ay, az;
  vkgeo::ocsAxes(normal_, ax, ay, az);
  // Consecutive thin straight segments are gathered here and sent as one polyline. A wide segment
  // or an arc sends the run first, which keeps the drawing in segment order, and the next thin
  // line starts a new run at its own first point.
  std::vector<AcGePoint3d> run;
  auto flush = [&] {
    if (run.size() >= 2) geo.polyline(static_cast<Adesk::UInt32>(run.size()), run.data(), &az);
    run.clear();
  };
  if (numSegments() == 0) {
    AcGePoint3d p = wcs(verts_[0].pt);
    // A lone vertex is drawn as a line from the point to itself, so that it still draws something.
    AcGePoint3d pts[2] = {p, p};
    geo.polyline(2, pts, &az);
    return true;
  }
  for (unsigned i = 0; i < numSegments(); ++i) {
    const Vertex& a = verts_[i];
    const Vertex& b = verts_[(i + 1) % n];
    vkgeo::BulgeArc arc;
    bool isArc = vkgeo::bulgeArc(a.pt, b.pt, a.bulge, arc);
    if (a.startWidth > 0 || a.endWidth > 0) {
      // A wide segment is a filled band.
      flush();
      std::vector<AcGePoint3d> band;
      if (isArc) {
        // One step for each 1/32 of a half turn, and at least 8: a semicircle takes 32 steps, a
        // quarter circle 16.
        int steps = std::max(8, static_cast<int>(std::ceil(std::fabs(arc.sweep) / (kPi / 32))));
        std::vector<AcGePoint3d> inner;
        for (int k = 0; k <= steps; ++k) {
          double t = static_cast<double>(k) / steps;
          double w = (a.startWidth + (a.endWidth - a.startWidth) * t) / 2;
          double ang = arc.start + arc.sweep * t;
          AcGePoint2d dir(std::cos(ang), std::sin(ang));
          band.push_back(wcs(AcGePoint2d(arc.center.x + (arc.radius + w) * dir.x, arc.center.y + (arc.radius + w) * dir.y)));
          inner.push_back(wcs(AcGePoint2d(arc.center.x + (arc.radius - w) * dir.x, arc.center.y + (arc.radius - w) * dir.y)));
        }
        // The outer edge runs forwards and the inner one backwards, which makes a single ring; in
        // the same order the band would cross itself.
        band.insert(band.end(), inner.rbegin(), inner.rend());
      } else {
        double dx = b.pt.x - a.pt.x, dy = b.pt.y - a.pt.y, len = std::hypot(dx, dy);
        // A segment without length has no direction to set its width across, and the division
        // below would be by zero.
        if (len <= 0) continue;
        double nx = -dy / len, ny = dx / len;
        // Half of each width goes to either side of the centreline. From (0,0) to (10,0) with
        // widths 2 and 4 the corners are (0,1), (10,2), (10,-2) and (0,-1).
        double s = a.startWidth / 2, e = a.endWidth / 2;
        band.push_back(wcs(AcGePoint2d(a.pt.x + nx * s, a.pt.y + ny * s)));
        band.push_back(wcs(AcGePoint2d(b.pt.x + nx * e, b.pt.y + ny * e)));
        band.push_back(wcs(AcGePoint2d(b.pt.x - nx * e, b.pt.y - ny * e)));
        band.push_back(wcs(AcGePoint2d(a.pt.x - nx * s, a.pt.y - ny * s)));
      }
      AcGiFillType before = traits.fillType();
      traits.setFillType(kAcGiFillAlways);
      geo.polygon(static_cast<Adesk::UInt32>(band.size()), band.data());
      // Put back so that the forced fill does not carry over to whatever is drawn next.
      traits.setFillType(before);
      continue;
    }
    if (isArc) {
      flush();
      AcGePoint3d c = wcs(arc.center);
      AcGeVector3d start = ax * std::cos(arc.start) + ay * std::sin(arc.start);
      if (arc.sweep >= 0) geo.circularArc(c, arc.radius, az, start, arc.sweep);
      else geo.circularArc(c, arc.radius, -az, start, -arc.sweep);
      continue;
    }
    if (run.empty()) run.push_back(wcs(a.pt));
    run.push_back(wcs(b.pt));
  }
  // Sends the lines left over when the outline ends in thin straight segments.
  flush();
  return true;
}

// Bounds the centreline in plane coordinates, then lifts the box to world space; widths do not
// enlarge it. An empty polyline fails with ext already reset to empty.
Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& ext) const {
  ext = AcDbExtents();
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  unsigned n = numVerts();
  for (unsigned i = 0; i < n; ++i) {
    const AcGePoint2d& p = verts_[i].pt;
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // An arc can reach beyond its end points: a semicircle from (0,0) to (2,0) goes one unit off the
  // chord though both vertices have y = 0.
  for (unsigned i = 0; i < numSegments(); ++i) {
    vkgeo::BulgeArc arc;
    if (vkgeo::bulgeArc(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge, arc))
      vkgeo::arcExtents(arc.center, arc.radius, arc.start, arc.sweep, minX, minY, maxX, maxY);
  }
  if (isWorldZ(normal_)) {
    ext.addPoint(AcGePoint3d(minX, minY, elevation_));
    ext.addPoint(AcGePoint3d(maxX, maxY, elevation_));
  } else {
    // In a tilted plane two opposite corners need not bound the other two, so all four are lifted.
    // The result holds the curve but may be larger than the tightest box.
    for (double x : {minX, maxX})
      for (double y : {minY, maxY}) ext.addPoint(vkgeo::ocsToWcs(normal_, x, y, elevation_));
  }
  if (thickness_ != 0) ext.expandBy(normal_ * thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& m) {
  double scale;
  // Under uneven scaling a circular arc would turn into an ellipse, which a bulge cannot express,
  // so the call fails before any member changes.
  if (!similarity(m, scale)) return Acad::eCannotScaleNonUniformly;
  AcGeVector3d n = unit(m * normal_);
  // A mirror reverses the turn of the arcs about the carried normal. Mirrored left to right, a
  // polyline in the world plane keeps its normal, but its counter-clockwise arcs become clockwise,
  // so the bulges change sign.
  bool flip = vkgeo::linearDet(m) < 0;
  std::vector<Vertex> out = verts_;
  double elev = elevation_;
  for (size_t i = 0; i < out.size(); ++i) {
    // Goes through world space: out by the old normal and elevation, back by the new normal. The
    // members must therefore keep their old values until the loop and the empty case below are
    // done.
    AcGePoint3d w = m * vkgeo::ocsToWcs(normal_, out[i].pt.x, out[i].pt.y, elevation_);
    AcGePoint3d o = vkgeo::wcsToOcs(n, w);
    out[i].pt.set(o.x, o.y);
    // The vertices share one plane before and after, so the first one's height serves for the
    // whole outline.
    if (i == 0) elev = o.z;
    if (flip) out[i].bulge = -out[i].bulge;
    out[i].startWidth *= scale;
    out[i].endWidth *= scale;
  }
  // Without vertices the plane's own origin is carried along, so that an empty polyline still
  // moves to the right height.
  if (out.empty()) elev = vkgeo::wcsToOcs(n, m * vkgeo::ocsToWcs(normal_, 0, 0, elevation_)).z;
  verts_ = std::move(out);
  normal_ = n;
  elevation_ = elev;
  constantWidth_ *= scale;
  thickness_ *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // The order and types written here are a contract with dwgInFields, which reads the same
  // sequence; a change to one needs the same change in the other.
  f->writeInt32(static_cast<Adesk::Int32>(verts_.size()));
  f->writeBool(closed_);
  f->writeBool(plinegen_);
  f->writeDouble(elevation_);
  f->writeDouble(thickness_);
  f->writeDouble(constantWidth_);
  f->writeVector3d(normal_);
  for (const Vertex& v : verts_) {
    f->writePoint2d(v.pt);
    f->writeDouble(v.bulge);
    f->writeDouble(v.startWidth);
    f->writeDouble(v.endWidth);
    f->writeInt32(v.id);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  bool closed = false, plinegen = false;
  double elev = 0, thick = 0, cw = 0;
  AcGeVector3d normal;
  f->readInt32(&n);
  f->readBool(&closed);
  f->readBool(&plinegen);
  f->readDouble(&elev);
  f->readDouble(&thick);
  f->readDouble(&cw);
  f->readVector3d(&normal);
  // Checked before the count and normal are used, since a failed read leaves nothing to rely on in
  // them.
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (n < 0 || !(normal.length() > 0)) return acdbDwgReadError(f);
  // Grows as vertices are read, with no reservation from the count, so a false count cannot claim
  // memory in advance.
  std::vector<Vertex> verts;
  // The count is not trusted: reading stops at the filer's first error.
  for (Adesk::Int32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    f->readPoint2d(&v.pt);
    f->readDouble(&v.bulge);
    f->readDouble(&v.startWidth);
    f->readDouble(&v.endWidth);
    f->readInt32(&v.id);
    verts.push_back(v);
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  verts_ = std::move(verts);
  closed_ = closed;
  plinegen_ = plinegen;
  elevation_ = elev;
  thickness_ = thick;
  constantWidth_ = cw;
  normal_ = unit(normal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbPolyline");
  f->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(verts_.size()));
  // Bit 1 is closed and bit 128 the linetype generation flag; both together give 129.
  f->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>((closed_ ? 1 : 0) | (plinegen_ ? 128 : 0)));
  double cw = 0;
  bool constant = getConstantWidth(cw) == Acad::eOk;
  // One shared width goes out once as group 43. If it is zero nothing is written, as the reader
  // takes a missing width for 0.
  if (constant && cw != 0) f->writeDouble(43, cw);
  if (elevation_ != 0) f->writeDouble(AcDb::kDxfElevation, elevation_);
  if (thickness_ != 0) f->writeDouble(AcDb::kDxfThickness, thickness_);
  for (const Vertex& v : verts_) {
    // The point has to come first: the reader opens a vertex at group 10 and gives the width,
    // bulge and identifier groups after it to the latest vertex.
    f->writePoint2d(AcDb::kDxfXCoord, v.pt);
    if (!constant && (v.startWidth != 0 || v.endWidth != 0)) {
      f->writeDouble(40, v.startWidth);
      f->writeDouble(41, v.endWidth);
    }
    if (v.bulge != 0) f->writeDouble(42, v.bulge);
    if (v.id != 0) f->writeInt32(91, v.id);
  }
  if (!isWorldZ(normal_)) f->writeVector3d(AcDb::kDxfNormalX, normal_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(f);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(f, L"AcDbPolyline")) != Acad::eOk) return es;
  std::vector<Vertex> verts;
  std::vector<bool> widthGiven;
  // Stays -1 when group 90 is absent, and then the number of vertices is not checked.
  long count = -1;
  int flags = 0;
  double cw = 0, elev = 0, thick = 0;
  AcGeVector3d normal(0, 0, 1);
  auto needVertex = [&](int code) {
    return verts.empty() ? f->setError(Acad::eBadDxfSequence, L"\ngroup %d comes before the first vertex", code)
                         : Acad::eOk;
  };
  es = acdbReadGroups(f, [&](const resbuf& rb) -> Acad::ErrorStatus {
    switch (rb.restype) {
      case 90:
        count = rb.resval.rlong;
        if (count < 0) return f->setError(Acad::eBadDxfSequence, L"\nnegative vertex count in group 90");
        break;
      case 70: flags = rb.resval.rint; break;
      case 43: cw = rb.resval.rreal; break;
      case 38: elev = rb.resval.rreal; break;
      case 39: thick = rb.resval.rreal; break;
      case 10: {
        Vertex v;
        v.pt.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
        if (!finite2(v.pt)) return f->setError(Acad::eInvalidInput, L"\nvertex coordinates must be numbers");
        verts.push_back(v);
        widthGiven.push_back(false);
        // Stops at the first vertex too many instead of reading on; too few can only be seen after
        // the last group, below.
        if (count >= 0 && static_cast<long>(verts.size()) > count)
          return f->setError(Acad::eBadDxfSequence, L"\nmore vertices than the %ld of group 90", count);
        break;
      }
      case 40: case 41: case 42: {
        if (Acad::ErrorStatus e = needVertex(rb.restype); e != Acad::eOk) return e;
        double v = rb.resval.rreal;
        // A bulge may be negative, which means a clockwise arc, but a width may not.
        if (!std::isfinite(v) || (rb.restype != 42 && v < 0))
          return f->setError(Acad::eInvalidInput, L"\nbad value in group %d", static_cast<int>(rb.restype));
        // Either width group marks the vertex as having widths of its own, even with the value 0,
        // so group 43 does not overwrite them.
        if (rb.restype == 40) { verts.back().startWidth = v; widthGiven.back() = true; }
        if (rb.restype == 41) { verts.back().endWidth = v; widthGiven.back() = true; }
        if (rb.restype == 42) verts.back().bulge = v;
        break;
      }
      case 91:
        if (Acad::ErrorStatus e = needVertex(91); e != Acad::eOk) return e;
        verts.back().id = rb.resval.rlong;
        break;
      case 210:
        normal.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        if (!(normal.length() > 0)) return f->setError(Acad::eInvalidInput, L"\nzero normal in group 210");
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  if (count >= 0 && static_cast<long>(verts.size()) != count)
    return f->setError(Acad::eBadDxfSequence, L"\ngroup 90 counts %ld vertices but %d follow", count,
                       static_cast<int>(verts.size()));
  if (!(cw >= 0) || !std::isfinite(cw)) return f->setError(Acad::eInvalidInput, L"\nbad constant width in group 43");
  // Done after the last group, so that group 43 works wherever it stands among the vertices.
  for (size_t i = 0; i < verts.size(); ++i)
    if (!widthGiven[i]) verts[i].startWidth = verts[i].endWidth = cw;
  verts_ = std::move(verts);
  closed_ = (flags & 1) != 0;
  plinegen_ = (flags & 128) != 0;
  constantWidth_ = cw;
  elevation_ = elev;
  thickness_ = thick;
  normal_ = unit(normal);
  return Acad::eOk;
}
