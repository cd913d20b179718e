// Entity geometry for the kernel (standard curves built in, other classes registered), and the
// kernel functions of the shared namespaces.
#include "suite/QzCadCore/region_funcs.h"

#include <map>
#include <mutex>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_engine.h"
#include "suite/QzCadCore/geom_index.h"
#include "suite/QzCadCore/geom_offset.h"

using qzgeo::Pt;

namespace qzcad {

namespace {
// Function-local statics are built on first use, so a class registered from another file's static
// initialiser finds both the mutex and the map ready.
std::mutex& RegistryLock() {
  static std::mutex m;
  return m;
}
std::map<AcRxClass*, EntityGeometry>& Registry() {
  static std::map<AcRxClass*, EntityGeometry> r;
  return r;
}

// The registration of the nearest class the entity belongs to.
bool Lookup(const AcDbEntity* ent, EntityGeometry& out) {
  // The lock covers the search and the copy into out, nothing more. Callers run the copied
  // functions after it is released, so such a function may ask for another entity's geometry
  // without blocking on this non-recursive mutex.
  std::lock_guard<std::mutex> g(RegistryLock());
  const AcRxClass* best = nullptr;
  for (const auto& [cls, geo] : Registry()) {
    if (!ent->isKindOf(cls)) continue;
    // The map is ordered by pointer, which says nothing about inheritance. With a base and its
    // derived class both registered, the derived one wins whichever comes up first.
    if (!best || cls->isDerivedFrom(best)) {
      best = cls;
      out = geo;
    }
  }
  return best != nullptr;
}

// Starts at from because callers append to lists that may already hold borders of other entities,
// whose attachments must stay.
void Attach(CGeBorderArray& list, INT_PTR from, const AcDbObjectId& id) {
  for (INT_PTR i = from; i < list.GetSize(); ++i) list[i].SetAttachObj(id);
}

// Two vertices are enough for a polyline here, since two arcs can enclose an area. Lines and arcs
// have no outline and give 0.
int StandardOutline(const AcDbEntity* ent, CGeBorderArray& borders) {
  if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    qzgeo::Loop l = LoopOf(*pl);
    if (l.size() < 2) return 0;
    for (size_t i = 0; i < l.size(); ++i) {
      CGeBorder b = FromSeg(qzgeo::EdgeOf(l, i));
      borders.Add(b);
    }
    return 1;
  }
  if (const AcDbCircle* c = AcDbCircle::cast(ent)) {
    // A bulge is the tangent of a quarter of the swept angle, so a half circle has tan(45°) = 1.
    // Centre (10, 5) with radius 2 gives (12, 5) to (8, 5) over the top and back underneath,
    // counter-clockwise, at z = 0.
    AcGePoint3d o = c->center();
    double r = c->radius();
    CGeBorder a(AcGePoint3d(o.x + r, o.y, 0), AcGePoint3d(o.x - r, o.y, 0), 1.0);
    CGeBorder b(AcGePoint3d(o.x - r, o.y, 0), AcGePoint3d(o.x + r, o.y, 0), 1.0);
    borders.Add(a);
    borders.Add(b);
    return 1;
  }
  return 0;
}

int StandardBorders(const AcDbEntity* ent, CGeBorderArray& borders) {
  if (const AcDbLine* l = AcDbLine::cast(ent)) {
    CGeBorder b(l->startPoint(), l->endPoint());
    borders.Add(b);
    return 1;
  }
  if (const AcDbArc* a = AcDbArc::cast(ent)) {
    // The end is start plus sweep, so it stays above the start when the arc passes angle zero: a
    // start of 350° with a sweep of 20° ends at 370°, not 10°.
    CGeBorder b = CGeBorder::FromArc(a->center(), a->radius(), a->startAngle(), a->startAngle() + a->totalAngle());
    borders.Add(b);
    return 1;
  }
  if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    int n = 0;
    for (const qzgeo::Seg& s : SegsOf(*pl)) {
      // Zero-length segments bound nothing and are left out; a polyline made up of them alone
      // returns 0.
      if (qzgeo::Length(s) <= 0) continue;
      CGeBorder b = FromSeg(s);
      borders.Add(b);
      ++n;
    }
    return n > 0;
  }
  return StandardOutline(ent, borders);
}

int StandardLine(const AcDbEntity* ent, CGeBorder& border) {
  CGeBorderArray list;
  if ((AcDbLine::cast(ent) || AcDbArc::cast(ent)) && StandardBorders(ent, list)) {
    border = list[0];
    return 1;
  }
  return 0;
}

// Opens the object for read, runs f and closes it again. The pointer is good only while f runs, so
// f must not keep it. An object that is not an entity gives 0 but is still closed.
template <class F>
int WithEntity(const AcDbObjectId& id, F&& f) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return 0;
  int r = 0;
  if (const AcDbEntity* ent = AcDbEntity::cast(obj)) r = f(ent);
  obj->close();
  return r;
}
}  // namespace

void RegisterEntityGeometry(AcRxClass* cls, const EntityGeometry& geometry) {
  if (!cls) return;
  std::lock_guard<std::mutex> g(RegistryLock());
  Registry()[cls] = geometry;
}

void UnregisterEntityGeometry(AcRxClass* cls) {
  std::lock_guard<std::mutex> g(RegistryLock());
  Registry().erase(cls);
}

// The standard outline is used when no function is registered. A registered function that returns
// 0 is final, with no second try by the standard one.
int EntityOutline(const AcDbEntity* ent, CGeBorderArray& borders) {
  if (!ent) return 0;
  INT_PTR from = borders.GetSize();
  EntityGeometry geo;
  int r = Lookup(ent, geo) && geo.outline ? geo.outline(ent, borders) : StandardOutline(ent, borders);
  if (!r) {
    while (borders.GetSize() > from) borders.RemoveAt(borders.GetSize() - 1);
    return 0;
  }
  Attach(borders, from, ent->objectId());
  return 1;
}

// Falls back in steps: the registered borders, then the registered outline, then the standard
// borders. A failed call takes off whatever it appended, so the caller's list ends as it began.
int EntityBorders(const AcDbEntity* ent, CGeBorderArray& borders) {
  if (!ent) return 0;
  INT_PTR from = borders.GetSize();
  EntityGeometry geo;
  bool known = Lookup(ent, geo);
  int r = 0;
  if (known && geo.borders) r = geo.borders(ent, borders);
  else if (known && geo.outline) r = geo.outline(ent, borders);
  else r = StandardBorders(ent, borders);
  if (!r) {
    while (borders.GetSize() > from) borders.RemoveAt(borders.GetSize() - 1);
    return 0;
  }
  Attach(borders, from, ent->objectId());
  return static_cast<int>(borders.GetSize() - from);
}

int EntityLineBorder(const AcDbEntity* ent, CGeBorder& border) {
  if (!ent) return 0;
  EntityGeometry geo;
  int r = Lookup(ent, geo) && geo.line ? geo.line(ent, border) : StandardLine(ent, border);
  if (r) border.SetAttachObj(ent->objectId());
  return r ? 1 : 0;
}

int EntityOutline(const AcDbObjectId& id, CGeBorderArray& borders) {
  return WithEntity(id, [&](const AcDbEntity* e) { return EntityOutline(e, borders); });
}
int EntityBorders(const AcDbObjectId& id, CGeBorderArray& borders) {
  return WithEntity(id, [&](const AcDbEntity* e) { return EntityBorders(e, borders); });
}
int EntityLineBorder(const AcDbObjectId& id, CGeBorder& border) {
  return WithEntity(id, [&](const AcDbEntity* e) { return EntityLineBorder(e, border); });
}

namespace {
qzgeo::Shape ShapeOf(const CGeArea& a) {
  qzgeo::Shape s{LoopOf(a), {}};
  qzgeo::MakeCCW(s.outer);
  return s;
}

// For tol >= 0 the two shapes meet when grouping by touch leaves them in one group; a tol of 0 is
// raised to the grid size. For negative tol the common area with the shrunk b must exceed one grid
// cell, which drops slivers. An engine failure counts as not meeting.
bool Meet(const qzgeo::Shape& a, const qzgeo::Shape& b, const qzgeo::Shape* bShrunk, double tol) {
  if (tol >= 0) {
    std::vector<std::vector<int>> groups;
    if (!qzgeo::TouchGroups({a, b}, std::max(tol, qzgeo::tol::kGrid), groups).ok) return false;
    return groups.size() == 1;
  }
  if (!bShrunk) return false;
  std::vector<qzgeo::Shape> common;
  if (!qzgeo::Intersection({a}, {*bShrunk}, common).ok) return false;
  return qzgeo::Area(common) > qzgeo::tol::kGrid * qzgeo::tol::kGrid;
}

bool Shrunk(const qzgeo::Shape& s, double by, qzgeo::Shape& out) {
  std::vector<double> d(s.outer.size(), -by);
  qzgeo::Loop l;
  if (!qzgeo::OffsetRegion(s.outer, d, l)) return false;
  out = qzgeo::Shape{l, {}};
  return true;
}
}  // namespace

// Only b is shrunk. With a spanning x 0 to 100, b 80 to 200 and tol -10, b becomes 90 to 190 and
// 90 to 100 is left in common; at -20 b starts at 100 and they merely touch. A b too thin to
// survive shrinking meets nothing.
bool OutlinesMeet(const CGeArea& a, const CGeArea& b, double tol) {
  qzgeo::Shape sa = ShapeOf(a), sb = ShapeOf(b);
  if (sa.outer.size() < 2 || sb.outer.size() < 2) return false;
  qzgeo::Shape shrunk;
  bool haveShrunk = tol < 0 && Shrunk(sb, -tol, shrunk);
  return Meet(sa, sb, haveShrunk ? &shrunk : nullptr, tol);
}

void OutlinesMeetAll(const std::vector<CGeArea>& a, const std::vector<CGeArea>& b, double tol, bool sameList,
                     std::vector<std::vector<int>>& hits) {
  hits.assign(a.size(), {});
  std::vector<qzgeo::Shape> sb;
  std::vector<qzgeo::Box> boxes;
  for (const CGeArea& x : b) {
    sb.push_back(ShapeOf(x));
    qzgeo::Box bx = qzgeo::BoxOf(sb.back().outer);
    // The tolerance is put into b's boxes, so a's box can be queried as it is. With tol 50, a b
    // starting at x = 140 is indexed from just under 90 and is found by an a ending at 100.
    bx.Grow(std::max(tol, 0.0) + qzgeo::tol::kGrid);
    boxes.push_back(bx);
  }
  std::vector<qzgeo::Shape> shrunk(sb.size());
  std::vector<qzgeo::Box> shrunkBoxes(sb.size());
  std::vector<char> haveShrunk(sb.size(), 0);
  if (tol < 0)
    for (size_t j = 0; j < sb.size(); ++j)
      if ((haveShrunk[j] = Shrunk(sb[j], -tol, shrunk[j]))) shrunkBoxes[j] = qzgeo::BoxOf(shrunk[j].outer);
  qzgeo::BoxIndex index;
  index.Build(boxes);
  // Within a distance: the candidate pairs are gathered first and the engine takes each outline
  // once, not once for every neighbour it is tried with.
  const bool byDistance = tol >= 0;
  std::vector<qzgeo::Shape> near;
  std::vector<std::pair<int, int>> pairs;
  std::vector<size_t> pairOf;
  // near begins as a copy of sb, so an index into b is also an index into near. Outlines of a
  // separate list a are appended after it.
  if (byDistance) near = sb;
  for (size_t i = 0; i < a.size(); ++i) {
    qzgeo::Shape sa = ShapeOf(a[i]);
    if (sa.outer.size() < 2) continue;
    // In one list an outline is its own neighbour's shape already.
    const int self = sameList ? static_cast<int>(i) : static_cast<int>(near.size());
    if (byDistance && !sameList) near.push_back(sa);
    qzgeo::Box q = qzgeo::BoxOf(sa.outer);
    std::vector<int> cand;
    index.Query(q, [&](int j) {
      cand.push_back(j);
      return true;
    });
    // Sorting makes each list of hits ascend, whatever order the index reports candidates in.
    std::sort(cand.begin(), cand.end());
    for (int j : cand) {
      if (sameList && static_cast<size_t>(j) == i) continue;
      const size_t k = static_cast<size_t>(j);
      // Degenerate outlines keep their place in sb so that the indices still match b; they are
      // passed over here.
      if (sb[k].outer.size() < 2) continue;
      // Outlines whose boxes leave nothing in common with the shrunk one (neighbours that share
      // an edge) cannot overlap: the overlay is kept for those that may.
      if (tol < 0 && (!haveShrunk[k] || !(q.x0 < shrunkBoxes[k].x1 && shrunkBoxes[k].x0 < q.x1 &&
                                          q.y0 < shrunkBoxes[k].y1 && shrunkBoxes[k].y0 < q.y1)))
        continue;
      if (byDistance) {
        pairs.emplace_back(self, j);
        // pairOf holds the index in a, because self is a position in near and shifts when a
        // degenerate outline of a is skipped.
        pairOf.push_back(i);
        continue;
      }
      if (Meet(sa, sb[k], haveShrunk[k] ? &shrunk[k] : nullptr, tol)) hits[i].push_back(j);
    }
  }
  if (!byDistance) return;
  std::vector<char> meet;
  qzgeo::MeetPairs(near, pairs, std::max(tol, qzgeo::tol::kGrid), meet);
  for (size_t p = 0; p < pairs.size(); ++p)
    if (meet[p]) hits[pairOf[p]].push_back(pairs[p].second);
}

}  // namespace qzcad

int QzFun::GetArea(const AcDbObjectId& id, CGeArea& area) {
  CGeBorderArray list;
  if (!qzcad::EntityOutline(id, list)) return 0;
  area.Set(list);
  return 1;
}

int QzFun::GetArea(const AcDbObjectId& id, CGeArea* area) { return area ? GetArea(id, *area) : 0; }

int QzFun::GetPoly(const AcDbObjectId& id, AcDbPolyline& pl) {
  CGeArea area;
  return GetArea(id, area) ? area.GetPoly(pl) : 0;
}

int QzFun::GetBorderFrom(const AcDbObjectId& id, CGeBorderArray& borders) {
  return qzcad::EntityOutline(id, borders) ? 1 : 0;
}

int QzFun::GetBorderFrom(const AcDbPolyline& pl, CGeBorderArray& borders) {
  const unsigned n = pl.numVerts();
  // The test for n > 0 keeps the unsigned n - 1 from wrapping round on an empty polyline.
  const unsigned segs = pl.isClosed() ? n : (n > 0 ? n - 1 : 0);
  const double turn = pl.normal().z < 0.0 ? -1.0 : 1.0;
  int made = 0;
  for (unsigned i = 0; i < segs; ++i) {
    AcGePoint3d a, b;
    double bulge = 0.0;
    pl.getPointAt(i, a);
    pl.getPointAt((i + 1) % n, b);
    pl.getBulgeAt(i, bulge);
    // Coincident vertices give no border, so a border's position in the list can fall behind its
    // segment index.
    if (a.isEqualTo(b)) continue;
    CGeBorder border(a, b, bulge * turn);
    border.SetAttachObj(pl.objectId());
    borders.Add(border);
    ++made;
  }
  return made;
}

int QzFun::ent::MovePoly(const AcDbPolyline& pl, const AcGeDoubleArray& dists, AcDbPolyline& moved) {
  qzgeo::Loop l = qzcad::LoopOf(pl);
  // dists is read once per loop vertex below, so a shorter array is refused.
  if (l.size() < 2 || static_cast<size_t>(dists.length()) < l.size()) return 0;
  double sa = qzgeo::SignedArea(l);
  if (sa == 0) return 0;
  std::vector<double> outward(l.size());
  // The caller counts positive towards the inside and the offset counts positive outwards, hence
  // the change of sign.
  for (size_t i = 0; i < l.size(); ++i) outward[i] = -dists[static_cast<int>(i)];
  qzgeo::Loop out;
  if (!qzgeo::OffsetRegion(l, outward, out)) return 0;
  if (sa < 0) out = qzgeo::ReversedLoop(out);  // keep the caller's winding
  qzcad::PolyFromLoop(out, moved);
  moved.setElevation(pl.elevation());
  return 1;
}

int TKPubFun::IsPtInBound(const AcGePoint3d& pt, const AcDbObjectIdArray& ids) {
  constexpr double kTol = 1e-6;
  for (int i = 0; i < ids.length(); ++i) {
    // An outline lies within the plan box the database holds: a box that misses the point needs no
    // outline built.
    AcDbPlanBox box;
    // The box is widened by the same kTol as the exact test, so a point on the edge is not lost
    // here. When no box can be had, the outline decides.
    if (acdbEntityPlanBox(ids[i], box) &&
        (pt.x < box.minX - kTol || pt.x > box.maxX + kTol || pt.y < box.minY - kTol || pt.y > box.maxY + kTol))
      continue;
    CGeArea a;
    if (QzFun::GetArea(ids[i], a) && a.IsPtIn(pt, kTol)) return 1;
  }
  return 0;
}
