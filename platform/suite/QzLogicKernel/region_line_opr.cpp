// CGeLineOpr on the region kernel and the entity-geometry registry.
#include "suite/QzLogicKernel/region_line_opr.h"

#include <algorithm>
#include <vector>

#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_engine.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzClassCore/ranges.h"
#include "suite/QzEntBase/area_ent.h"

using namespace qzcad;

// Reads borders and outlines from entities, hands the geometry to the region kernel and writes the
// result back. Outlines become plain loops first, and a loop carries no elevation, so the methods
// that rebuild a polyline read its elevation beforehand and restore it. The clean-up methods
// change their polyline or entity in place, while the grouping and joining ones fill the caller's
// arrays. The shared instance holds no data, so calls do not depend on each other or on their
// order.
CGeLineOpr* CGeLineOpr::Instance() {
  static CGeLineOpr one;
  return &one;
}

CGeBorder* CGeLineOpr::CreateBorder(const AcDbObjectId& id) {
  CGeBorder b;
  if (!EntityLineBorder(id, b)) return nullptr;
  return new CGeBorder(b);
}

int CGeLineOpr::CreateBorder(const AcDbObjectId& id, CGeBorderArray& borders) { return EntityBorders(id, borders); }

bool CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) {
  return a.IsParallelTo(b, angTol, distTol);
}

// A polyline is cleaned in place on the open entity. An area entity is cleaned on a local copy of
// its outline, so nothing reaches the drawing until SetBound accepts it, and a refusal is reported
// as 0.
int CGeLineOpr::RemoveVertexNotNeed(const AcDbObjectId& id, double tol, int mode) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk || !ent) return 0;
  int r = 0;
  if (AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    r = QzPoly::RemoveVertexNotNeed(*pl, tol, mode);
  } else if (CQzAcAreaEnt* area = CQzAcAreaEnt::cast(ent)) {
    // An outline entity keeps its outline when the clean-up would leave no area.
    AcDbPolyline pl;
    area->GetBound(pl);
    r = QzPoly::RemoveVertexNotNeed(pl, tol, mode);
    if (r == 2 && !area->SetBound(pl)) r = 0;
  }
  ent->close();
  return r;
}

int CGeLineOpr::DealWithSelfIntersect(AcDbPolyline& pl) {
  qzgeo::Loop l = LoopOf(pl);
  if (l.size() < 2 || !qzgeo::SelfIntersects(l, 1e-6)) return 0;
  // The winding is measured on the outline as given, because the repaired piece need not run the
  // same way. Lobes that cancel out, as in an even bow-tie, give 0, and the winding from the
  // repair is then kept.
  double sign = qzgeo::SignedArea(l);
  std::vector<qzgeo::Shape> parts;
  if (!qzgeo::Repair(l, parts).ok || parts.empty()) return -1;
  size_t best = 0;
  // The strict comparison keeps the first of several pieces of equal area.
  for (size_t i = 1; i < parts.size(); ++i)
    if (qzgeo::Area(parts[i]) > qzgeo::Area(parts[best])) best = i;
  qzgeo::Loop out = parts[best].outer;
  if (sign < 0) out = qzgeo::ReversedLoop(out);  // keep the winding the outline had
  double elev = pl.elevation();
  PolyFromLoop(out, pl);
  pl.setElevation(elev);
  // Only the outer loop is written back, so a single piece with a hole also counts as having lost
  // something and gives 2.
  return parts.size() > 1 || !parts[best].holes.empty() ? 2 : 1;
}

int CGeLineOpr::DealSharpCorner(AcDbPolyline& pl, double angTol) {
  std::vector<AcDbPolyline::Vertex> v = pl.vertices();
  int removed = 0;
  bool changed = true;
  // The scan starts over after each removal, since taking out a spike brings two other vertices
  // together and may form a new one. Each restart has one vertex less and three are always left,
  // so the loop ends.
  while (changed && v.size() > 3) {
    changed = false;
    size_t n = v.size();
    for (size_t i = 0; i < n && v.size() > 3; ++i) {
      size_t h = (i + v.size() - 1) % v.size(), j = (i + 1) % v.size();
      // A bulge belongs to the segment that starts at its vertex: h holds the segment into i, and
      // i the one out of it. An arc on either side leaves the corner alone.
      if (std::fabs(v[h].bulge) > qzgeo::tol::kBulgeLine || std::fabs(v[i].bulge) > qzgeo::tol::kBulgeLine) continue;
      qzgeo::Pt a = P(v[h].pt), b = P(v[i].pt), c = P(v[j].pt);
      qzgeo::Pt u = qzgeo::Unit(b - a), w = qzgeo::Unit(c - b);
      if (qzgeo::Len(u) == 0 || qzgeo::Len(w) == 0) continue;
      // The turn is 0 going straight on and pi doubling back. For (0,0), (10,0), (0,0.5) it is
      // about 3.092, above the default limit of 3.055, so the middle vertex goes.
      double turn = std::atan2(std::fabs(qzgeo::Cross(u, w)), qzgeo::Dot(u, w));
      if (turn > 3.14159265358979323846 - angTol) {
        v.erase(v.begin() + static_cast<long>(i));
        ++removed;
        changed = true;
        break;
      }
    }
  }
  if (removed) {
    bool closed = pl.isClosed();
    double elev = pl.elevation();
    pl.reset(false, 0);
    for (size_t i = 0; i < v.size(); ++i)
      pl.addVertexAt(static_cast<unsigned>(i), v[i].pt, v[i].bulge, v[i].startWidth, v[i].endWidth);
    pl.setClosed(closed);
    pl.setElevation(elev);
  }
  return removed;
}

int CGeLineOpr::GroupByIntersect(const AcDbObjectIdArray& ids, CArray<AcDbObjectIdArray, AcDbObjectIdArray&>& sets) {
  sets.RemoveAll();
  std::vector<qzgeo::Shape> shapes;
  // Entities without an area are skipped, so shape numbers and id numbers drift apart; this list
  // leads back. If ids[1] has no area, shapes 0 and 1 stand for ids[0] and ids[2].
  std::vector<int> which;
  for (int i = 0; i < ids.length(); ++i) {
    CGeArea a;
    if (!QzFun::GetArea(ids[i], a)) continue;
    qzgeo::Shape s{LoopOf(a), {}};
    qzgeo::MakeCCW(s.outer);
    shapes.push_back(s);
    which.push_back(i);
  }
  std::vector<std::vector<int>> groups;
  if (!qzgeo::TouchGroups(shapes, qzgeo::tol::kGrid, groups).ok) return 0;
  for (const auto& g : groups) {
    AcDbObjectIdArray set;
    for (int k : g) set.append(ids[which[static_cast<size_t>(k)]]);
    sets.Add(set);
  }
  return static_cast<int>(sets.GetSize());
}

int CGeLineOpr::GetPtOnArea(const AcDbPolyline& pl, AcGePoint3d& pt) {
  qzgeo::Loop l = LoopOf(pl);
  qzgeo::MakeCCW(l);
  qzgeo::Pt p;
  // On failure pt keeps the value the caller gave it.
  if (!qzgeo::InteriorPoint(l, p)) return 0;
  pt = AcGePoint3d(p.x, p.y, pl.elevation());
  return 1;
}

bool CGeLineOpr::IsRangeInsect(double a1, double a2, double b1, double b2, int mode, double tol) {
  return qzcommon::IsRangeInsect(a1, a2, b1, b2, mode, tol);
}

namespace {

constexpr double kJoinTol = 1e-6;

// The distance is taken in space, so ends that coincide in plan but differ in height do not join.
bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) <= kJoinTol; }

// The borders from `first` on that follow each other end to end, each turned to start where the
// one before it ends; the first is turned when `turnFirst`. `next` gets the index after them.
std::vector<CGeBorder> FollowOn(const CGeBorderArray& chain, INT_PTR first, bool turnFirst, INT_PTR& next) {
  std::vector<CGeBorder> run{chain[first]};
  if (turnFirst) run.back().Reverse();
  next = first + 1;
  while (next < chain.GetSize()) {
    CGeBorder b = chain[next];
    const AcGePoint3d end = run.back().GetPointEnd();
    // The begin is tried first, so a border is turned only when its end alone fits. The turning is
    // done on a copy and leaves the chain as it was.
    if (!SamePoint(b.GetPointBegin(), end)) {
      if (!SamePoint(b.GetPointEnd(), end)) break;
      b.Reverse();
    }
    run.push_back(b);
    ++next;
  }
  return run;
}

}  // namespace

int CGeLineOpr::JoinToPolyline(const CGeBorderArray& chain, AcArray<AcDbPolyline*>& outlines) {
  int made = 0;
  INT_PTR i = 0;
  while (i < chain.GetSize()) {
    // A run goes the way its first border goes: when that border's begin, not its end, leads on
    // to the next one, the run is followed from its begin and then turned round as a whole.
    const CGeBorder& head = chain[i];
    bool backward = false;
    if (i + 1 < chain.GetSize()) {
      const CGeBorder& second = chain[i + 1];
      auto touches = [&](const AcGePoint3d& p) {
        return SamePoint(p, second.GetPointBegin()) || SamePoint(p, second.GetPointEnd());
      };
      // With a head (0,0)->(1,0) and a second border (0,0)->(0,1), only the head's begin touches.
      // The run is followed as (1,0)->(0,0)->(0,1), then reversed to (0,1)->(0,0)->(1,0), so the
      // head keeps its direction.
      backward = !touches(head.GetPointEnd()) && touches(head.GetPointBegin());
    }
    INT_PTR next = i + 1;
    std::vector<CGeBorder> run = FollowOn(chain, i, backward, next);
    if (backward) {
      std::reverse(run.begin(), run.end());
      for (CGeBorder& b : run) b.Reverse();
    }
    auto* pl = new AcDbPolyline();
    unsigned k = 0;
    for (const CGeBorder& b : run)
      pl->addVertexAt(k++, AcGePoint2d(b.GetPointBegin().x, b.GetPointBegin().y), b.IsArc() ? b.GetBulge() : 0.0,
                      0.0, 0.0);
    const AcGePoint3d end = run.back().GetPointEnd();
    // In a closed run the last border's own vertex already carries the closing segment, so no end
    // vertex is added. A lone border is never closed, even if its ends meet.
    if (run.size() > 1 && SamePoint(end, run.front().GetPointBegin()))
      pl->setClosed(true);
    else
      pl->addVertexAt(k++, AcGePoint2d(end.x, end.y), 0.0, 0.0, 0.0);
    outlines.append(pl);
    ++made;
    i = next;
  }
  return made;
}
