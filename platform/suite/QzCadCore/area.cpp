// CGeArea on the kernel: exact loop measures, border relations by splitting at crossings, and
// slicing through the engine's split.
#include "suite/QzCadCore/area.h"

#include <algorithm>
#include <cmath>

#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_engine.h"

using qzgeo::Pt;
using qzgeo::Seg;

namespace qzcad {

// A vertex stores a border's begin point and bulge; its end is implied by the next vertex, so gaps
// between borders disappear here. Null borders are skipped, which is why each vertex also carries
// its border index i: vertex and border numbers can differ.
qzgeo::Loop LoopOf(const CGeArea& a) {
  qzgeo::Loop l;
  for (int i = 0; i < a.GetBorderCount(); ++i) {
    const CGeBorder& b = a.GetBorder(i);
    if (b.IsNull()) continue;
    AcGePoint3d p = b.GetPointBegin();
    l.push_back(qzgeo::Vtx{p.x, p.y, b.IsArc() ? b.GetBulge() : 0.0, i});
  }
  return l;
}

std::vector<CGeBorder> BordersOf(const CGeArea& a) {
  std::vector<CGeBorder> v;
  // Null borders are copied too, so that the source indexes written by LoopOf still point at the
  // right entries.
  for (int i = 0; i < a.GetBorderCount(); ++i) v.push_back(a.GetBorder(i));
  return v;
}

CGeArea AreaFromLoop(const qzgeo::Loop& l, const std::vector<CGeBorder>& sources) {
  CGeBorderArray list;
  for (size_t i = 0; i < l.size(); ++i) {
    Seg s = qzgeo::EdgeOf(l, i);
    CGeBorder b = FromSeg(s);
    // Attached object, tags and midline flag are carried over from the source border. An edge with
    // no source in range, such as one made by a cut, gets geometry only.
    if (s.src >= 0 && static_cast<size_t>(s.src) < sources.size()) {
      const CGeBorder& from = sources[static_cast<size_t>(s.src)];
      b.SetAttachObj(from.GetAttachObj());
      b.SetTag1(from.GetTag1());
      b.SetTag2(from.GetTag2());
      b.SetMidLine(from.IsMidLine());
    }
    list.Add(b);
  }
  return CGeArea(list);
}

}  // namespace qzcad

using namespace qzcad;

namespace {
enum class Part { kOn, kIn, kOut, kCross };

// Where the stretches of a border lie against a loop, after cutting it at every meeting point.
void Classify(const qzgeo::Loop& loop, const Seg& b, double tol, bool& on, bool& in, bool& out) {
  on = in = out = false;
  // Buffers kept a thread: borders are classified millions of times.
  thread_local std::vector<double> ts;
  thread_local std::vector<Pt> pts;
  // The border's own ends are cuts from the start, so a border that meets nothing is judged as one
  // stretch from 0 to 1.
  ts.assign({0.0, 1.0});
  for (size_t i = 0; i < loop.size(); ++i) {
    pts.clear();
    qzgeo::Intersect(b, qzgeo::EdgeOf(loop, i), tol, pts);
    for (const Pt& p : pts) {
      double t = 0;
      qzgeo::ClosestPoint(b, p, &t);
      ts.push_back(t);
    }
  }
  std::sort(ts.begin(), ts.end());
  double len = qzgeo::Length(b);
  for (size_t k = 0; k + 1 < ts.size(); ++k) {
    double t0 = ts[k], t1 = ts[k + 1];
    // Stretches of almost no length are skipped, for example between the equal cuts two loop edges
    // give at their shared corner. A border that is itself this short keeps its first stretch,
    // otherwise it would leave all three flags false.
    if ((t1 - t0) * len <= 1e-9 && !(len <= 1e-9 && k == 0)) continue;
    bool pOn = true, pIn = false, pOut = false;
    // Locate gives -1 on the loop and 1 inside. A stretch counts as on only if all three samples
    // are on it, so one sample that happens to fall within tol of the loop does not hide a stretch
    // that runs inside or outside.
    for (double f : {0.25, 0.5, 0.75}) {
      Pt p = qzgeo::PointAt(b, t0 + (t1 - t0) * f);
      int r = qzgeo::Locate(loop, p, tol);
      if (r == -1) continue;
      pOn = false;
      if (r == 1) pIn = true;
      else pOut = true;
    }
    if (pOn) on = true;
    if (pIn) in = true;
    if (pOut) out = true;
  }
}
}  // namespace

int CGeArea::Set(const CGeBorderArray& borders) {
  borders_.Copy(borders);
  return GetBorderCount();
}

void CGeArea::Get(CGeBorderArray& borders) const { borders.Copy(borders_); }

int CGeArea::ResignFrom(const AcDbPolyline& pl) {
  // The old borders go before the polyline is examined, so a return of 0 leaves the area empty.
  borders_.RemoveAll();
  qzgeo::Loop l = LoopOf(pl);
  if (l.size() < 2) return 0;
  for (size_t i = 0; i < l.size(); ++i) {
    CGeBorder b = FromSeg(qzgeo::EdgeOf(l, i));
    b.SetAttachObj(pl.objectId());
    borders_.Add(b);
  }
  return 1;
}

int CGeArea::GetPoly(AcDbPolyline& pl) const {
  qzgeo::Loop l = LoopOf(*this);
  if (l.empty()) return 0;
  return PolyFromLoop(l, pl) ? 1 : 0;
}

namespace {
void ReverseList(CGeBorderArray& list) {
  CGeBorderArray r;
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
    CGeBorder b = list[i];
    // Both the list order and each border are turned, which keeps the chain connected: A-B, B-C,
    // C-A becomes A-C, C-B, B-A.
    b.Reverse();
    r.Add(b);
  }
  list = r;
}
}  // namespace

void CGeArea::Adjust(int mode) {
  if (mode == 1) {
    CGeBorderArray kept;
    // Null and near-zero borders are dropped before the snapping below, so that it compares true
    // neighbours.
    for (INT_PTR i = 0; i < borders_.GetSize(); ++i)
      if (!borders_[i].IsNull() && borders_[i].GetLength() > 1e-9) kept.Add(borders_[i]);
    borders_ = kept;
  }
  // In either mode the outline ends up counter-clockwise. This comes before the snapping because
  // reversing swaps which border precedes which.
  if (GetSignedArea() < 0) ReverseList(borders_);
  if (mode == 1) {
    INT_PTR n = borders_.GetSize();
    // With a single border the predecessor would be the border itself, hence the n > 1 test. Begin
    // points move onto the previous end only within kBorder; wider gaps stay open.
    for (INT_PTR i = 0; i < n && n > 1; ++i) {
      const CGeBorder& prev = borders_[(i + n - 1) % n];
      CGeBorder& b = borders_[i];
      if (prev.GetPointEnd().distanceTo(b.GetPointBegin()) <= qzgeo::tol::kBorder) b.SetPointBegin(prev.GetPointEnd());
    }
  }
}

void CGeArea::Reverse(int mode) {
  // Mode 1 turns only a clockwise outline, making it counter-clockwise; other modes reverse
  // unconditionally.
  if (mode == 1 && GetSignedArea() >= 0) return;
  ReverseList(borders_);
}

int CGeArea::CheckLegal(double tol) const {
  INT_PTR n = borders_.GetSize();
  if (n < 2) return 0;
  bool anyArc = false;
  for (INT_PTR i = 0; i < n; ++i) {
    const CGeBorder& b = borders_[i];
    if (b.IsNull()) return 0;
    anyArc = anyArc || b.IsArc();
    // The modulo pairs the last border with the first, so an open chain is refused as well.
    if (b.GetPointEnd().distanceTo(borders_[(i + 1) % n].GetPointBegin()) > tol) return 0;
  }
  // Two borders can enclose something only if at least one is an arc, such as a half circle closed
  // by its chord.
  if (n == 2 && !anyArc) return 0;
  qzgeo::Loop l = LoopOf(*this);
  if (std::fabs(qzgeo::SignedArea(l)) <= 1e-9) return 0;
  return qzgeo::SelfIntersects(l, 1e-6) ? 0 : 1;
}

double CGeArea::GetArea() const { return std::fabs(GetSignedArea()); }
double CGeArea::GetSignedArea() const { return qzgeo::SignedArea(LoopOf(*this)); }

AcGeVector3d CGeArea::GetPlaneVct() const {
  // A zero area counts as counter-clockwise and gives +Z.
  return GetSignedArea() >= 0 ? AcGeVector3d(0, 0, 1) : AcGeVector3d(0, 0, -1);
}

AcGeVector3d CGeArea::GetBorderPerp(int i) const {
  if (i < 0 || i >= GetBorderCount()) return AcGeVector3d(0, 0, 0);
  AcGeVector3d left = borders_[i].GetLeftVector();
  // Left of travel is the inner side of a counter-clockwise outline, so the vector is negated for
  // a clockwise one and points inward either way.
  return GetSignedArea() >= 0 ? left : -left;
}

int CGeArea::GetVertexs(AcGePoint3dArray& points) const {
  // Points are appended to whatever the array already holds.
  for (const CGeBorder& b : borders_) points.append(b.GetPointBegin());
  return GetBorderCount();
}

int CGeArea::IsPtIn(const AcGePoint3d& pt, double tol) const {
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2) return 0;
  // Locate is 0 only for outside, so a point on the outline counts as in.
  return qzgeo::Locate(l, P(pt), tol) != 0 ? 1 : 0;
}

int CGeArea::GetPtOn(const AcGePoint3d& pt, int& index, double tol) const {
  int best = -1;
  double bd = tol;
  for (int i = 0; i < GetBorderCount(); ++i) {
    const CGeBorder& b = borders_[i];
    if (b.IsNull()) continue;
    double d = qzgeo::DistanceTo(ToSeg(b), P(pt));
    // The limit starts at tol and shrinks to the best distance so far. On an exact tie, as at a
    // shared corner, the later border wins; index is left alone when nothing is within tol.
    if (d <= bd) {
      bd = d;
      best = i;
    }
  }
  if (best < 0) return 0;
  index = best;
  return 1;
}

int CGeArea::GetBorderRelation(const CGeBorder& b, double tol) const {
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2 || b.IsNull()) return 0;
  bool on, in, out;
  Classify(l, ToSeg(b), tol, on, in, out);
  // 3 means the border runs both inside and outside, 2 inside, possibly touching the outline, 1
  // wholly on the outline, and 0 outside even if part of it lies on the outline.
  if (in && out) return 3;
  if (in) return 2;
  if (out) return 0;
  return on ? 1 : 0;
}

int CGeArea::IsBorderIn(const CGeBorder& b, double tol) const {
  int r = GetBorderRelation(b, tol);
  return r == 1 || r == 2 ? 1 : 0;
}

int CGeArea::IntersectWith(const CGeBorder& b, int& count, AcGePoint3dArray& points, double tol) const {
  count = 0;
  if (b.IsNull()) return 0;
  Seg s = ToSeg(b);
  std::vector<Pt> all;
  qzgeo::Loop l = LoopOf(*this);
  for (size_t i = 0; i < l.size(); ++i) {
    std::vector<Pt> pts;
    qzgeo::Intersect(s, qzgeo::EdgeOf(l, i), tol, pts);
    for (const Pt& p : pts) {
      bool dup = false;
      // A crossing at a corner is found by both edges that meet there, so near-equal points are
      // merged. The 1e-9 floor keeps this working when tol is 0.
      for (const Pt& q : all) dup = dup || qzgeo::Dist(p, q) <= std::max(tol, 1e-9);
      if (!dup) all.push_back(p);
    }
  }
  for (const Pt& p : all) points.append(P3(p));
  // count covers only the points found by this call, while points may already have held others.
  count = static_cast<int>(all.size());
  return count > 0 ? 1 : 0;
}

int CGeArea::IntersectWith(const AcGeLine3d& line, AcGePoint3dArray& points, double tol) const {
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2) return 0;
  qzgeo::Box box = qzgeo::BoxOf(l);
  Pt p = P(line.pointOnLine());
  Pt u = qzgeo::Unit(Pt{line.direction().x, line.direction().y});
  // A line straight up in z has no direction in plan and is reported as meeting nothing.
  if (qzgeo::Len(u) == 0) return 0;
  Pt c{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  // The endless line is replaced by a border long enough to pass the outline on both sides. For a
  // box of 30 by 40 centred 100 away from p, reach is 100 + 50 + 1 = 151.
  double reach = qzgeo::Dist(p, c) + std::hypot(box.x1 - box.x0, box.y1 - box.y0) + 1;
  CGeBorder probe(P3(p - u * reach), P3(p + u * reach));
  int count = 0;
  IntersectWith(probe, count, points, tol);
  return count;
}

int CGeArea::IntersectWith(const CGeArea& other, double tol) const {
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2) return 0;
  bool anyIn = false, anyOut = false;
  for (const CGeBorder& b : other.borders_) {
    if (b.IsNull()) continue;
    bool on, in, out;
    Classify(l, ToSeg(b), tol, on, in, out);
    anyIn = anyIn || in;
    anyOut = anyOut || out;
  }
  // Needs the other outline to have stretches on both sides of this one; mere touching, or one
  // area lying wholly within the other, gives 0.
  return anyIn && anyOut ? 1 : 0;
}

namespace {
// LoopOf into a loop kept by the caller.
void LoopInto(const CGeArea& a, qzgeo::Loop& l) {
  // clear() keeps the capacity, so a loop reused across calls seldom allocates.
  l.clear();
  for (int i = 0; i < a.GetBorderCount(); ++i) {
    const CGeBorder& b = a.GetBorder(i);
    if (b.IsNull()) continue;
    AcGePoint3d p = b.GetPointBegin();
    l.push_back(qzgeo::Vtx{p.x, p.y, b.IsArc() ? b.GetBulge() : 0.0, i});
  }
}
}  // namespace

namespace {
// Whether straight borders and a straight loop meet, if at all, only where their boxes overlap in
// a strip no wider than `strip` along a side of the loop's box. A point there inside the loop is
// that near the loop, so within a tolerance of twice the strip nothing of the borders is inside.
bool MeetOnlyAtLoopSide(const CGeBorderArray& borders, const qzgeo::Loop& l, const qzgeo::Box& loopBox,
                        double strip) {
  // The argument rests on boxes of straight edges, so an arc on either side gives false and the
  // full classification runs.
  for (size_t i = 0; i < l.size(); ++i)
    if (qzgeo::EdgeOf(l, i).IsArc()) return false;
  qzgeo::Box a;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& e = borders[i];
    if (e.IsNull()) continue;
    if (e.IsArc()) return false;
    a.Add(P(e.GetPointBegin()));
    a.Add(P(e.GetPointEnd()));
  }
  if (a.Empty()) return false;
  const qzgeo::Box& b = loopBox;
  // The second part requires that the loop's box does not stick out on both sides of the borders'
  // box. Borders from x 10 to 20 against a loop from 0 to 10 overlap by 0 and pass; a thin upright
  // at x 4 also overlaps by 0 but lies in the middle of the loop and fails.
  const bool alongX = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) <= strip && (b.x0 >= a.x0 || b.x1 <= a.x1);
  const bool alongY = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) <= strip && (b.y0 >= a.y0 || b.y1 <= a.y1);
  return alongX || alongY;
}
}  // namespace

int CGeArea::CrossesOrCovers(const CGeArea& other, double tol) const {
  // A's borders against B's loop: a stretch inside means B crosses A (a stretch outside too) or
  // covers it (none outside); without one, B covers A exactly when nothing lies outside.
  auto oneWay = [tol](const CGeArea& a, const CGeArea& b) {
    thread_local qzgeo::Loop l;
    LoopInto(b, l);
    if (l.size() < 2) return false;
    // A straight border wholly beyond the loop's box grown by tol lies outside.
    qzgeo::Box box = qzgeo::BoxOf(l);
    // Outlines that only touch along the side of the loop's box (beams ending on a slab's edge):
    // nothing can be inside, so one border outside answers.
    const bool noneInside = tol > 0 && MeetOnlyAtLoopSide(a.borders_, l, box, 0.5 * tol);
    // Grown by slightly more than tol, so that rounding cannot make a border lying at the
    // tolerance count as beyond.
    box.Grow(tol + 1e-9 * (1.0 + std::fabs(tol)));
    auto beyond = [&box](const CGeBorder& e) {
      const AcGePoint3d p = e.GetPointBegin(), q = e.GetPointEnd();
      return std::max(p.x, q.x) < box.x0 || std::min(p.x, q.x) > box.x1 || std::max(p.y, q.y) < box.y0 ||
             std::min(p.y, q.y) > box.y1;
    };
    // With nothing inside, neither a crossing nor a cover of b by a is possible, and one border
    // beyond the box also rules out b covering a. That settles this direction without cutting any
    // border.
    if (noneInside)
      for (const CGeBorder& e : a.borders_)
        if (!e.IsNull() && beyond(e)) return false;
    bool anyOut = false;
    for (const CGeBorder& e : a.borders_) {
      if (e.IsNull()) continue;
      // Arcs are left out of the shortcut because they can bulge past the box of their two end
      // points.
      if (!e.IsArc() && beyond(e)) {
        anyOut = true;
        continue;
      }
      bool on, in, out;
      Classify(l, ToSeg(e), tol, on, in, out);
      if (in) return true;
      anyOut = anyOut || out;
    }
    // No stretch was inside or outside, or none was outside, so a lies within b; the emptiness
    // tests keep an area without borders from passing as covered.
    return !anyOut && !a.IsEmpty() && !b.IsEmpty();
  };
  // Both directions are tried because a containment may show up as inside stretches in only one of
  // them.
  return oneWay(other, *this) || oneWay(*this, other) ? 1 : 0;
}

int CGeArea::IsCover(const CGeArea& other, double tol) const {
  if (other.IsEmpty() || IsEmpty()) return 0;
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2) return 0;
  for (const CGeBorder& b : other.borders_) {
    if (b.IsNull()) continue;
    bool on, in, out;
    Classify(l, ToSeg(b), tol, on, in, out);
    // One outside stretch is enough to refuse; stretches on the outline are allowed, so an area
    // covers itself.
    if (out) return 0;
  }
  return 1;
}

// Two areas are the same when each covers the other, whatever their start border or direction.
int CGeArea::IsSame(const CGeArea& other, double tol) const { return IsCover(other, tol) && other.IsCover(*this, tol) ? 1 : 0; }

int CGeArea::Slice(const AcGePoint3d& start, const AcGePoint3d& end) {
  qzgeo::Loop l = LoopOf(*this);
  if (l.size() < 2) return 0;
  Pt a = P(start), b = P(end);
  if (qzgeo::Dist(a, b) <= 1e-9) return 0;
  qzgeo::MakeCCW(l);
  // The chord's ends lie on the outline; run it on a little so the cut goes right through.
  Pt u = qzgeo::Unit(b - a);
  double run = 10 * qzgeo::tol::kMatch;
  Seg cut{a - u * run, b + u * run, 0, qzgeo::kNoSrc};
  std::vector<qzgeo::Shape> pieces;
  // Up to the final assignment a return of 0 leaves the area as it was, including when the chord
  // does not part it.
  if (!qzgeo::Split({qzgeo::Shape{l, {}}}, {cut}, pieces).ok || pieces.size() < 2) return 0;
  int best = -1;
  double bestArea = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Pt ip;
    if (!qzgeo::InteriorPoint(pieces[i].outer, ip)) continue;
    // Only pieces to the left of start to end qualify. For a chord from (0,0) to (10,0), an
    // interior point (5,3) gives 30 and stays, while (5,-3) gives -30 and is dropped.
    if (qzgeo::Cross(b - a, ip - a) <= 0) continue;
    double ar = qzgeo::Area(pieces[i]);
    // A bent outline can leave several pieces on the left; only the largest survives and the
    // others are discarded.
    if (ar > bestArea) {
      bestArea = ar;
      best = static_cast<int>(i);
    }
  }
  // The old borders are read as sources before the assignment replaces them, so surviving edges
  // keep their attached object and tags.
  if (best < 0) return 0;
  *this = AreaFromLoop(pieces[static_cast<size_t>(best)].outer, BordersOf(*this));
  return 1;
}
