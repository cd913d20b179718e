// QzPoly and AreaOpr on the kernel's loop functions.
#include "suite/QzCadCore/poly_ops.h"

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ge/matrix3d.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/region_funcs.h"

using qzgeo::Pt;
using qzgeo::Seg;
using namespace qzcad;

namespace {
// The callers pass their own copy of the vertices, since the polyline is emptied before they are
// added back. The closed flag is read before the reset and set again at the end; elevation and
// normal are not touched here.
void Rebuild(AcDbPolyline& pl, const std::vector<AcDbPolyline::Vertex>& verts) {
  bool closed = pl.isClosed();
  pl.reset(false, 0);
  for (size_t i = 0; i < verts.size(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), verts[i].pt, verts[i].bulge, verts[i].startWidth, verts[i].endWidth);
  pl.setClosed(closed);
}

// Thins an open polyline in place; the first and last vertices are never candidates, so the ends
// stay put. Mode is a bit set: 1 drops a vertex closer than tol to the one before it, 2 drops one
// lying within tol of the line through its neighbours. Returns 0 with fewer than two vertices, 2
// when something was dropped, 1 when nothing was.
int CleanOpen(AcDbPolyline& pl, double tol, int mode, AcArray<int>* removed) {
  std::vector<AcDbPolyline::Vertex> v = pl.vertices();
  // idx shrinks in step with v, so the indices reported as removed are those of the polyline as it
  // came in. They are in order of removal, which over several passes need not be ascending.
  std::vector<int> idx(v.size());
  for (size_t i = 0; i < v.size(); ++i) idx[i] = static_cast<int>(i);
  int dropped = 0;
  bool changed = true;
  // Dropping a vertex gives its neighbours a new edge, which can make them droppable too, so
  // passes repeat until one drops nothing. Each repeat has removed at least one vertex, so the
  // loop ends.
  while (changed && v.size() > 2) {
    changed = false;
    for (size_t i = 1; i + 1 < v.size();) {
      Seg in{P(v[i - 1].pt), P(v[i].pt), v[i - 1].bulge}, out{P(v[i].pt), P(v[i + 1].pt), v[i].bulge};
      bool drop = false;
      if ((mode & 1) && qzgeo::Dist(in.a, in.b) < tol) drop = true;
      // Arcs are left out on both sides, because the chord says nothing about how far a curved
      // edge strays from it.
      if (!drop && (mode & 2) && !in.IsArc() && !out.IsArc()) {
        // With u of unit length the cross product is the middle vertex's distance from the line:
        // for (0,0), (5,0.4), (10,0) it is 0.4, dropped at tol 1. Neighbours at the same point
        // give no direction, and the vertex stays.
        Pt u = qzgeo::Unit(out.b - in.a);
        drop = qzgeo::Len(u) > 0 && std::fabs(qzgeo::Cross(u, in.b - in.a)) < tol;
      }
      if (drop) {
        if (removed) removed->append(idx[i]);
        // i is not advanced after an erase: the next vertex has moved into this position and must
        // be tested against the same predecessor.
        v.erase(v.begin() + static_cast<long>(i));
        idx.erase(idx.begin() + static_cast<long>(i));
        ++dropped;
        changed = true;
      } else {
        ++i;
      }
    }
  }
  if (dropped) Rebuild(pl, v);
  if (v.size() < 2) return 0;
  return dropped ? 2 : 1;
}

// Returns a new entity at z = 0 that the caller owns until a database takes it.
AcDbEntity* EdgeEntity(const Seg& s) {
  if (!s.IsArc()) return new AcDbLine(AcGePoint3d(s.a.x, s.a.y, 0), AcGePoint3d(s.b.x, s.b.y, 0));
  qzgeo::ArcGeom g = qzgeo::ArcOf(s);
  // An arc entity runs counter-clockwise; a clockwise edge is the same arc from its end.
  double a0 = g.a0, a1 = g.a0 + g.sweep;
  // A clockwise quarter from 90 to 0 degrees has sweep -90, so the ends swap and the entity runs
  // from 0 to 90.
  if (g.sweep < 0) std::swap(a0, a1);
  return new AcDbArc(AcGePoint3d(g.c.x, g.c.y, 0), g.r, a0, a1);
}

// Adds one line or arc per edge to model space and returns how many got in; ids are appended to
// whatever edges already holds. Zero-length edges are skipped, so the count can be lower than the
// number of segments.
int AppendEdges(AcDbDatabase* db, const std::vector<Seg>& segs, double elevation, AcDbObjectIdArray& edges) {
  if (!db) return 0;
  int made = 0;
  for (const Seg& s : segs) {
    if (qzgeo::Length(s) <= 0) continue;
    AcDbEntity* e = EdgeEntity(s);
    if (elevation != 0) {
      AcGeMatrix3d m;
      m.setToTranslation(AcGeVector3d(0, 0, elevation));
      e->transformBy(m);
    }
    e->setDatabaseDefaults(db);
    AcDbObjectId id;
    // Until the append succeeds the entity belongs to this function, so a failure must delete it.
    // Afterwards the database owns it and it is only closed.
    if (db->appendToModelSpace(id, e) != Acad::eOk) {
      delete e;
      continue;
    }
    e->close();
    edges.append(id);
    ++made;
  }
  return made;
}

// Opens the polyline, runs f on it and closes it again, passing f's result through. An object that
// does not open as a polyline gives 0, so f has to return something else if the caller must tell
// the two apart.
template <class F>
int WithPolyline(const AcDbObjectId& id, AcDb::OpenMode mode, F&& f) {
  AcDbPolyline* pl = nullptr;
  if (acdbOpenObject(pl, id, mode) != Acad::eOk || !pl) return 0;
  int r = f(*pl);
  pl->close();
  return r;
}
}  // namespace

int QzPoly::RemoveVertexNotNeed(AcDbPolyline& pl, int mode) { return RemoveVertexNotNeed(pl, qzgeo::tol::kBorder, mode); }

int QzPoly::RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tol, int mode) {
  return RemoveVertexNotNeed(pl, tol.equalPoint(), mode);
}

namespace {
// Shared body of the vertex cleaning. For a closed polyline 0 means that what is left encloses
// nothing, 1 that nothing changed, 2 that vertices were removed. The polyline is rewritten before
// that check, so a result of 0 does not mean it was left as it was.
int CleanPoly(AcDbPolyline& pl, double tol, int mode, AcArray<int>* removed) {
  if (!pl.isClosed()) return CleanOpen(pl, tol, mode, removed);
  std::vector<AcDbPolyline::Vertex> v = pl.vertices();
  qzgeo::Loop l;
  // The source key carries the original index through the cleaning, which is how widths are found
  // again afterwards.
  for (size_t i = 0; i < v.size(); ++i) l.push_back(qzgeo::Vtx{v[i].pt.x, v[i].pt.y, v[i].bulge, static_cast<qzgeo::SrcKey>(i)});
  std::vector<int> gone;
  int n = qzgeo::CleanLoop(l, tol, mode, &gone);
  if (n > 0) {
    std::vector<AcDbPolyline::Vertex> kept;
    for (const qzgeo::Vtx& x : l) {
      // Each surviving vertex keeps its widths; the bulge is the cleaned one.
      AcDbPolyline::Vertex nv = v[static_cast<size_t>(x.src)];
      nv.pt = AcGePoint2d(x.x, x.y);
      nv.bulge = x.bulge;
      kept.push_back(nv);
    }
    Rebuild(pl, kept);
    if (removed)
      for (int g : gone) removed->append(g);
  }
  // What is left must still enclose something.
  bool arc = false;
  for (const qzgeo::Vtx& x : l) arc = arc || std::fabs(x.bulge) > qzgeo::tol::kBulgeLine;
  // Two vertices can still enclose ground when an edge is an arc, as in a circle made of two edges
  // of bulge 1; two straight edges cannot.
  if (l.size() < 2 || (l.size() == 2 && !arc) || std::fabs(qzgeo::SignedArea(l)) <= 1e-12) return 0;
  return n > 0 ? 2 : 1;
}
}  // namespace

int QzPoly::RemoveVertexNotNeed(AcDbPolyline& pl, double tol, int mode) { return CleanPoly(pl, tol, mode, nullptr); }

int QzPoly::RemoveVertexNotNeed(AcDbPolyline& pl, AcArray<int>& removed, const AcGeTol& tol, int mode) {
  return CleanPoly(pl, tol.equalPoint(), mode, &removed);
}

int QzPoly::IsPointPoly(const AcDbPolyline& pl, double tol) { return qzgeo::IsPointLoop(LoopOf(pl), tol) ? 1 : 0; }

// An empty polyline gives the default point here; the overload returning int reports that case as
// 0.
AcGePoint3d QzPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir) {
  AcGePoint3d p;
  GetFarPoint(pl, dir, p);
  return p;
}
AcGePoint3d QzPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir) {
  return GetFarPoint(pl, AcGeVector2d(dir.x, dir.y));
}
int QzPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir, AcGePoint3d& point) {
  qzgeo::Loop l = LoopOf(pl);
  if (l.empty()) return 0;
  Pt f = qzgeo::FarPoint(l, Pt{dir.x, dir.y});
  point = AcGePoint3d(f.x, f.y, pl.elevation());
  return 1;
}
int QzPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir, AcGePoint3d& point) {
  return GetFarPoint(pl, AcGeVector2d(dir.x, dir.y), point);
}

// The polyline is read and closed first, with its segments copied out, because it is opened a
// second time for writing if it is to be erased. With consume set it is erased only after at least
// one edge has reached the drawing.
int QzPoly::BreakPlToLineAndArc(const AcDbObjectId& plId, AcDbObjectIdArray& edges, bool consume) {
  std::vector<Seg> segs;
  double elev = 0;
  if (!WithPolyline(plId, AcDb::kForRead, [&](AcDbPolyline& pl) {
        segs = SegsOf(pl);
        elev = pl.elevation();
        return 1;
      }))
    return 0;
  int made = AppendEdges(plId.database(), segs, elev, edges);
  if (consume && made > 0) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, plId, AcDb::kForWrite) == Acad::eOk && obj) {
      obj->erase();
      obj->close();
    }
  }
  return made;
}

int QzPoly::ExplorePoly(const AcDbObjectId& plId, AcDbObjectIdArray& edges) { return BreakPlToLineAndArc(plId, edges, false); }

int QzPoly::ExplorePoly(const AcDbPolyline& outline, AcDbObjectIdArray& edges) {
  // An outline that is not in a database puts its edges into the working one.
  AcDbDatabase* db = outline.database() ? outline.database() : acdbHostApplicationServices()->workingDatabase();
  return AppendEdges(db, SegsOf(outline), outline.elevation(), edges);
}

// Index of the segment nearest to pt, with the nearest point at the polyline's elevation; -1 and
// nearPt unchanged when there are no segments.
int QzPoly::GetPtIndex(const AcDbPolyline& pl, const AcGePoint3d& pt, AcGePoint3d& nearPt) {
  std::vector<Seg> segs = SegsOf(pl);
  int best = -1;
  double bd = 1e300;
  for (size_t i = 0; i < segs.size(); ++i) {
    Pt q = qzgeo::ClosestPoint(segs[i], P(pt));
    double d = qzgeo::Dist(q, P(pt));
    // The strict comparison gives ties to the lower index: a point on the vertex between segments
    // 0 and 1 is at distance 0 from both and yields 0.
    if (d < bd) {
      bd = d;
      best = static_cast<int>(i);
      nearPt = AcGePoint3d(q.x, q.y, pl.elevation());
    }
  }
  return best;
}

int QzPoly::GetPtIndex(const AcDbObjectId& plId, const AcGePoint3d& pt, AcGePoint3d& nearPt) {
  // The index travels through the capture, not the return value, since WithPolyline's 0 for a
  // failed open would look like segment 0.
  int r = -1;
  WithPolyline(plId, AcDb::kForRead, [&](AcDbPolyline& pl) {
    r = GetPtIndex(pl, pt, nearPt);
    return 1;
  });
  return r;
}

// Takes the first segment within kOnStrict, not the nearest one, and gives -1 when none is that
// close.
int QzPoly::GetPtIndexStrict(const AcDbPolyline& pl, const AcGePoint3d& pt) {
  std::vector<Seg> segs = SegsOf(pl);
  for (size_t i = 0; i < segs.size(); ++i)
    if (qzgeo::DistanceTo(segs[i], P(pt)) <= qzgeo::tol::kOnStrict) return static_cast<int>(i);
  return -1;
}

int QzPoly::AssignPoly(const AcDbPolyline& src, AcDbPolyline& dst) {
  // Without this test the reset below would empty the source before it is read.
  if (&src == &dst) return 1;
  dst.reset(false, 0);
  const auto& v = src.vertices();
  for (size_t i = 0; i < v.size(); ++i)
    dst.addVertexAt(static_cast<unsigned>(i), v[i].pt, v[i].bulge, v[i].startWidth, v[i].endWidth);
  dst.setClosed(src.isClosed());
  dst.setElevation(src.elevation());
  dst.setNormal(src.normal());
  return 1;
}

// A polyline is copied with its widths and always comes out closed, even if the source is open.
// Anything that does not open as one goes through its outline borders instead.
int QzPoly::AssignPoly(const AcDbObjectId& curveId, AcDbPolyline& dst) {
  CGeBorderArray borders;
  double elev = 0;
  bool isPoly = WithPolyline(curveId, AcDb::kForRead, [&](AcDbPolyline& pl) {
    AssignPoly(pl, dst);
    dst.setClosed(true);
    elev = pl.elevation();
    return 1;
  });
  if (isPoly) return dst.numVerts() >= 2 ? 1 : 0;
  if (!EntityOutline(curveId, borders)) return 0;
  CGeArea a(borders);
  if (!a.GetPoly(dst)) return 0;
  dst.setElevation(elev);
  return 1;
}

// Appends to both arrays without clearing them, so they stay parallel only if they came in with
// equal lengths. The result counts this polyline's vertices, not the array lengths.
int QzPoly::GetPlPtAndBugle(const AcDbPolyline* pl, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  if (!pl) return 0;
  for (const auto& v : pl->vertices()) {
    points.append(AcGePoint3d(v.pt.x, v.pt.y, pl->elevation()));
    bulges.append(v.bulge);
  }
  return static_cast<int>(pl->numVerts());
}

// Unequal array lengths are refused before the polyline is touched. Widths become 0, and only the
// first point's z is used, as the elevation of the whole polyline.
int QzPoly::ResetPlPtAndBugle(AcDbPolyline* pl, const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
  if (!pl || points.length() != bulges.length()) return 0;
  pl->reset(false, 0);
  for (int i = 0; i < points.length(); ++i)
    pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i], 0.0, 0.0);
  if (points.length() > 0) pl->setElevation(points[0].z);
  return 1;
}

// Builds the closed band reaching left and right of a border. One distance may be negative as long
// as the sum is positive: left -1 with right 3 gives a strip lying 1 to 3 to the right.
int QzPoly::GenByBorderMove(const CGeBorder& border, double left, double right, AcDbPolyline& pl) {
  if (border.IsNull() || left + right <= 0 || border.GetLength() <= 0) return 0;
  Seg s = ToSeg(border);
  qzgeo::Loop band;
  if (!s.IsArc()) {
    // For a border from (0,0) to (10,0) with left 2 and right 1, n is (0,1) and the corners are
    // (0,-1), (10,-1), (10,2), (0,2).
    Pt n = qzgeo::Perp(qzgeo::Unit(s.b - s.a));
    // Counter-clockwise: the right side forward, the left side back.
    Pt r0 = s.a - n * right, r1 = s.b - n * right, l1 = s.b + n * left, l0 = s.a + n * left;
    band = {{r0.x, r0.y, 0, 0}, {r1.x, r1.y, 0, 1}, {l1.x, l1.y, 0, 2}, {l0.x, l0.y, 0, 3}};
  } else {
    qzgeo::ArcGeom g = qzgeo::ArcOf(s);
    // The left of a counter-clockwise arc is towards its centre.
    double rl = g.sweep > 0 ? g.r - left : g.r + left;
    double rr = g.sweep > 0 ? g.r + right : g.r - right;
    // A side that reaches or passes the centre has no arc: radius 5, counter-clockwise, with left
    // 5 gives rl = 0 and is refused.
    if (rl <= 0 || rr <= 0) return 0;
    auto at = [&](double r, double ang) { return Pt{g.c.x + r * std::cos(ang), g.c.y + r * std::sin(ang)}; };
    double a1 = g.a0 + g.sweep;
    Pt r0 = at(rr, g.a0), r1 = at(rr, a1), l1 = at(rl, a1), l0 = at(rl, g.a0);
    double b = s.bulge;
    // Both sides are concentric with the border and have its sweep, so they share its bulge, which
    // depends on the sweep alone. The left side is run backwards and takes the opposite sign; the
    // two ends are straight.
    band = {{r0.x, r0.y, b, 0}, {r1.x, r1.y, 0, 1}, {l1.x, l1.y, -b, 2}, {l0.x, l0.y, 0, 3}};
  }
  qzgeo::MakeCCW(band);
  PolyFromLoop(band, pl);
  return 1;
}

bool QzPoly::IsClose(const AcDbPolyline& pl) { return pl.isClosed(); }

bool QzPoly::IsClose(const AcDbObjectId& id) {
  return WithPolyline(id, AcDb::kForRead, [](AcDbPolyline& pl) { return pl.isClosed() ? 1 : 0; }) == 1;
}

// The result tells whether the polyline could be opened, not its new state.
int QzPoly::SetClose(const AcDbObjectId& id, int close) {
  return WithPolyline(id, AcDb::kForWrite, [&](AcDbPolyline& pl) {
    pl.setClosed(close != 0);
    return 1;
  });
}

int QzPoly::GetPolyDirc(const AcDbPolyline& pl, AcGeVector3d& dir) {
  double a = qzgeo::SignedArea(LoopOf(pl));
  // A loop without area has no sense of rotation; dir is left as it was.
  if (a == 0) return 0;
  // The loop's own sense about the polyline's normal, seen in the world.
  dir = a > 0 ? pl.normal() : -pl.normal();
  return 1;
}

bool QzPoly::IsConterClock(const AcDbPolyline& pl) { return qzgeo::SignedArea(LoopOf(pl)) > 0; }

// Reverses the direction of travel. A closed polyline keeps its start vertex, so four vertices
// become v0, v3, v2, v1; an open one starts from its former end.
int QzPoly::ReservePlStartPt(AcDbPolyline& pl) {
  std::vector<AcDbPolyline::Vertex> v = pl.vertices();
  size_t n = v.size();
  if (n < 2) return 0;
  std::vector<AcDbPolyline::Vertex> r(n);
  bool closed = pl.isClosed();
  for (size_t j = 0; j < n; ++j) {
    // Start vertex kept: r[j] = v[-j]; its edge is the reversed edge that ended at it.
    size_t vi = closed ? (n - j) % n : n - 1 - j;
    r[j] = v[vi];
    // Bulge and widths belong to the edge leaving a vertex, so the reversed vertex needs those of
    // the edge that used to arrive at it. With four closed vertices, j = 0 takes edge 3 and j = 1,
    // now v3, takes edge 2.
    size_t ei = closed ? (2 * n - j - 1) % n : (vi > 0 ? vi - 1 : 0);
    // The last vertex of an open polyline has no edge after it, so its bulge is 0.
    double b = (closed || j + 1 < n) ? v[ei].bulge : 0.0;
    // The arc is the same but is run the other way, hence the sign change; the test avoids writing
    // a negative zero. The widths swap ends for the same reason.
    r[j].bulge = b == 0 ? 0.0 : -b;
    r[j].startWidth = v[ei].endWidth;
    r[j].endWidth = v[ei].startWidth;
  }
  Rebuild(pl, r);
  return 1;
}

int QzPoly::ReservePlStartPt(const AcDbObjectId& plId) {
  return WithPolyline(plId, AcDb::kForWrite, [](AcDbPolyline& pl) { return ReservePlStartPt(pl); });
}

int QzPoly::IsPtIn(const AcDbPolyline& pl, const AcGePoint3d& pt) {
  qzgeo::Loop l = LoopOf(pl);
  // Any Locate result other than 0 counts as in. Two vertices are enough, since a circle is stored
  // as two arcs.
  return l.size() >= 2 && qzgeo::Locate(l, P(pt), 1e-6) != 0 ? 1 : 0;
}
int QzPoly::IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& pl) { return IsPtIn(pl, pt); }

int QzPoly::IsSelfIntersect(const AcDbPolyline& pl) {
  if (!pl.isClosed()) return qzgeo::SelfIntersects(SegsOf(pl), false, 1e-6) ? 1 : 0;
  qzgeo::Loop l = LoopOf(pl);
  return qzgeo::SelfIntersects(l, 1e-6) ? 1 : 0;
}

int QzPoly::IsIntersectOrCover(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  CGeArea aa, bb;
  AcDbExtents ea, eb;
  // An outline whose extents cannot be had passes a null box, which only skips the quick
  // rejection.
  const bool boxA = a.getGeomExtents(ea) == Acad::eOk, boxB = b.getGeomExtents(eb) == Acad::eOk;
  if (!aa.ResignFrom(a)) return 0;
  bb.ResignFrom(b);
  return IsIntersectOrCover(aa, boxA ? &ea : nullptr, bb, boxB ? &eb : nullptr, tol);
}

// The boxes are optional, but each must belong to its own area, since they alone can decide the
// answer. With tol 1, a box ending at x = 10 and one starting at 10.5 go on to the full test; one
// starting at 11.5 returns 0 at once.
int QzPoly::IsIntersectOrCover(const CGeArea& aa, const AcDbExtents* ea, const CGeArea& bb, const AcDbExtents* eb,
                               double tol) {
  // Outlines whose boxes stay more than tol apart can neither cross nor hold one another.
  if (ea && eb &&
      (ea->minPoint().x > eb->maxPoint().x + tol || eb->minPoint().x > ea->maxPoint().x + tol ||
       ea->minPoint().y > eb->maxPoint().y + tol || eb->minPoint().y > ea->maxPoint().y + tol))
    return 0;
  if (aa.IsEmpty() || bb.IsEmpty()) return 0;
  return aa.CrossesOrCovers(bb, tol);
}

// Zero-length segments are skipped, so a border's position need not match its segment index. Each
// border carries the polyline's id, and borders is appended to.
int AreaOpr::GetBorderFrom(const AcDbPolyline& pl, CGeBorderArray& borders) {
  int n = 0;
  for (const Seg& s : SegsOf(pl)) {
    if (qzgeo::Length(s) <= 0) continue;
    CGeBorder b = FromSeg(s);
    b.SetAttachObj(pl.objectId());
    borders.Add(b);
    ++n;
  }
  return n;
}

// Collects the parts of a's borders that run along b's outline and returns their number. The
// pieces are cut from a's borders, so swapping the arguments gives pieces of the other outline;
// common is not cleared first.
int AreaOpr::GetSuperpositionEdge(const CGeArea& a, const CGeArea& b, CGeBorderArray& common, double tol) {
  int n = 0;
  for (int i = 0; i < a.GetBorderCount(); ++i) {
    const CGeBorder& e = a.GetBorder(i);
    AcGePoint3dArray pts;
    int cnt = 0;
    b.IntersectWith(e, cnt, pts, tol);
    CGeBorderArray pieces;
    // A border may follow b for only part of its length, so it is cut where it meets b and each
    // piece is judged alone. If a's border spans x 0 to 10 and b's runs along it from 4, a cut at
    // 4 lets the piece from 4 to 10 be kept without the rest.
    e.Split(pts, pieces, tol);
    for (INT_PTR k = 0; k < pieces.GetSize(); ++k)
      if (b.GetBorderRelation(pieces[k], tol) == 1) {
        common.Add(pieces[k]);
        ++n;
      }
  }
  return n;
}
