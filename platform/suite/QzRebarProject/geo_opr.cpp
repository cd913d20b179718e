// CQZGeoOpr on the region kernel (offsets, point tests) and on the database (extension, xdata).
#include "suite/QzRebarProject/geo_opr.h"

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/db/resbuf.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_offset.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"

using namespace qzcad;

namespace {
// Offsets given outward, either winding; the result keeps the outline's winding.
int Outward(const AcDbPolyline& pl, const std::vector<double>& outward, AcDbPolyline& out) {
  qzgeo::Loop l = LoopOf(pl);
  // Each segment needs its own distance, so a count that differs from the loop's is refused before
  // out is touched.
  if (l.size() < 2 || outward.size() != l.size()) return 0;
  // The sign is taken from the outline before the offset; a negative area means clockwise, and the
  // moved loop is then reversed to run the same way.
  double sa = qzgeo::SignedArea(l);
  qzgeo::Loop moved;
  if (!qzgeo::OffsetRegion(l, outward, moved)) return 0;
  if (sa < 0) moved = qzgeo::ReversedLoop(moved);
  // Read before out is written, so the elevation is still right when the caller passes one
  // polyline as both pl and out.
  double elev = pl.elevation();
  PolyFromLoop(moved, out);
  out.setElevation(elev);
  return 1;
}
}  // namespace

CQZGeoOpr* CQZGeoOpr::Instance() {
  static CQZGeoOpr one;
  return &one;
}

int CQZGeoOpr::MovePoly_Spec(const AcDbPolyline& pl, const AcGeDoubleArray& dists, AcDbPolyline& out) {
  size_t n = LoopOf(pl).size();
  // Checked before the copy, which indexes dists by the outline's segment count.
  if (static_cast<size_t>(dists.length()) != n) return 0;
  std::vector<double> d(n);
  for (size_t i = 0; i < n; ++i) d[i] = dists[static_cast<int>(i)];
  return Outward(pl, d, out);
}

int CQZGeoOpr::MoveSimplePoly(const AcDbPolyline& pl, double d, AcDbPolyline& out) {
  qzgeo::Loop l = LoopOf(pl);
  double sa = qzgeo::SignedArea(l);
  // An outline with no area has no inside, so "left" cannot be turned into inward or outward.
  if (sa == 0) return 0;
  // Left is inward for a counter-clockwise outline, outward for a clockwise one.
  return Outward(pl, std::vector<double>(l.size(), sa > 0 ? -d : d), out);
}

int CQZGeoOpr::MoveSimplePoly_Spec(const AcDbPolyline& pl, double d, AcDbPolyline& out) {
  return Outward(pl, std::vector<double>(LoopOf(pl).size(), d), out);
}

int CQZGeoOpr::MoveSimplePoly_Spec(const AcDbPolyline& pl, double d, AcDbPolyline* out) {
  return out ? MoveSimplePoly_Spec(pl, d, *out) : 0;
}

int CQZGeoOpr::IsPtIn(const AcGePoint3d& pt, const AcDbObjectId& id) {
  CGeArea a;
  // An entity that yields no area answers 0, the same as a point outside it.
  return QzFun::GetArea(id, a) && a.IsPtIn(pt, 1e-6) ? 1 : 0;
}

int CQZGeoOpr::IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& outline) { return QzPoly::IsPtIn(outline, pt); }

int CQZGeoOpr::IsPtOut(const AcGePoint3d& pt, const AcDbPolyline& outline, double tol) {
  qzgeo::Loop l = LoopOf(outline);
  // Fewer than two vertices enclose nothing, so any point counts as outside.
  if (l.size() < 2) return 1;
  return qzgeo::Locate(l, P(pt), tol) == 0 ? 1 : 0;
}

int CQZGeoOpr::IsSelfIntersect(const AcDbPolyline& pl) { return QzPoly::IsSelfIntersect(pl); }

int CQZGeoOpr::IsSelfIntersect(const AcDbObjectId& id) {
  AcDbPolyline* pl = nullptr;
  if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk || !pl) return 0;
  int r = QzPoly::IsSelfIntersect(*pl);
  pl->close();
  return r;
}

// The entity is opened once for write and the casts pick the line, arc or polyline branch. Another
// kind of entity, a closed polyline or an arc without a radius falls through with r still 0, and
// all of them reach the one close at the end, which an early return inside a branch would skip.
int CQZGeoOpr::Extend(const AcDbObjectId& curve, int end, double dist) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, curve, AcDb::kForWrite) != Acad::eOk || !obj) return 0;
  bool atStart = end == 1;
  int r = 0;
  if (AcDbLine* l = AcDbLine::cast(obj)) {
    CGeBorder b(l->startPoint(), l->endPoint());
    AcGePoint3d p;
    b.Extend(dist, atStart ? 1 : 0, p);
    // The moved end takes back the z of the old end, so lengthening a sloping line changes its
    // plan position and not its end level.
    p.z = atStart ? l->startPoint().z : l->endPoint().z;
    r = (atStart ? l->setStartPoint(p) : l->setEndPoint(p)) == Acad::eOk;
  } else if (AcDbArc* a = AcDbArc::cast(obj)) {
    if (a->radius() > 0) {
      // Arc length over radius gives the angle: 500 along a radius of 1000 is 0.5 radians. Arcs
      // run counter-clockwise from start to end, so the start angle goes down and the end angle
      // goes up.
      double dAng = dist / a->radius();
      // Never round to a full circle.
      double room = 2 * 3.14159265358979323846 - a->totalAngle() - 1e-9;
      dAng = std::min(dAng, room);
      r = (atStart ? a->setStartAngle(a->startAngle() - dAng) : a->setEndAngle(a->endAngle() + dAng)) == Acad::eOk;
    }
  } else if (AcDbPolyline* pl = AcDbPolyline::cast(obj)) {
    unsigned n = pl->numVerts();
    if (!pl->isClosed() && n >= 2) {
      // The segment that holds the end being moved: 0 for the start, n - 2 for the end, so with 4
      // vertices it is the one from vertex 2 to vertex 3.
      unsigned i0 = atStart ? 0 : n - 2;
      AcGePoint2d p0, p1;
      double bulge = 0;
      pl->getPointAt(i0, p0);
      pl->getPointAt(i0 + 1, p1);
      pl->getBulgeAt(i0, bulge);
      CGeBorder b(p0, p1, bulge);
      AcGePoint3d p;
      b.Extend(dist, atStart ? 1 : 0, p);
      r = (atStart ? pl->setPointAt(0, AcGePoint2d(p.x, p.y)) : pl->setPointAt(n - 1, AcGePoint2d(p.x, p.y))) == Acad::eOk;
      // A longer arc spans a larger angle, and the bulge encodes that angle, so keeping the old
      // one would bend the segment onto another circle. The bulge is stored at the segment's first
      // vertex, i0, whichever end moved.
      if (r && b.IsArc()) pl->setBulgeAt(i0, b.GetBulge());
    }
  }
  obj->close();
  return r;
}

int CQZGeoOpr::AppendAppName(const AcDbObjectId& id, const ACHAR* app, int first, int second, const ACHAR* text) {
  if (!app || !*app) return 0;
  AcDbDatabase* db = id.database();
  // The application name must be registered in the entity's database first, since setXData refuses
  // a name that is not.
  if (!db || db->registerApp(app) != Acad::eOk) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk || !obj) return 0;
  // Group 1001 carries the application name, 1071 a 32-bit integer and 1000 a string; the final 0
  // ends the list. GetSimpleInfo relies on this order of the two integers.
  AcRbHolder rb(acutBuildList(1001, app, 1071, first, 1071, second, 1000, text ? text : L"", 0));
  int r = rb.get() && obj->setXData(rb.get()) == Acad::eOk ? 1 : 0;
  obj->close();
  return r;
}

int CQZGeoOpr::GetSimpleInfo(const AcDbObjectId& id, const ACHAR* app, int& first, int& second, CString& text) {
  AcDbObject* obj = nullptr;
  if (!app || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return 0;
  // xData hands back a list of its own, which the holder keeps, so the entity can be closed before
  // the list is read.
  AcRbHolder rb(obj->xData(app));
  obj->close();
  if (!rb.get()) return 0;
  // Starts from the caller's values, so a record with a single integer leaves second as it was.
  int ints[2] = {first, second};
  int seen = 0;
  CString str;
  bool gotText = false;
  // Starts at the second node because the first holds the application name.
  for (const resbuf* p = rb.get()->rbnext; p; p = p->rbnext) {
    // Takes the first two integers in order, 16-bit or 32-bit, and passes over later ones.
    if ((p->restype == 1070 || p->restype == 1071) && seen < 2) ints[seen++] = p->restype == 1070 ? p->resval.rint : p->resval.rlong;
    else if (p->restype == 1000 && !gotText) {
      str = p->resval.rstring ? p->resval.rstring : L"";
      gotText = true;
    }
  }
  first = ints[0];
  second = ints[1];
  text = str;
  return 1;
}
