// Walls, beams, columns, foundations, outer-wall outlines and slab rebars: geometry and filing.
#include "suite/QzEntBase/foreign.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "suite/QzCadCore/geom_tolerance.h"

RX_DEFINE_RUNTIME(CQzAcWall, CQzAcTrimableEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACWALL", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcLiang, CQzAcTrimableEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACLIANG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcAnLiang, CQzAcLiang, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACANLIANG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcGuoLiang, CQzAcLiang, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACGUOLIANG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcLianLiang, CQzAcLiang, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACLIANLIANG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcQuanLiang, CQzAcLiang, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACQUANLIANG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcPole, CQzAcDotEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACPOLE", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcDljc, CQzAcDotEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACDLJC", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcTxjc, CQzAcTrimableEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACTXJC", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcWQWBX, CQzAcLineEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACWQWBX", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcBanJin, CQzAcLineEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACBANJIN", L"QzEntBase")

namespace {
constexpr int kVersion = 1;
// Walls file their face ends from version 2 on, the closures of their joined ends from version 3.
constexpr int kWallVersion = 3;

// The face-end slots of a wall.
constexpr int kLeftBegin = 0, kLeftEnd = 1, kRightBegin = 2, kRightEnd = 3;
// Wall ends this close to each other, or an end this close to another wall's centre line, join.
constexpr double kJoinTol = qzgeo::tol::kBorder;
// A corner farther from its joint than this many widths of the wider wall leaves both faces square.
constexpr double kMitreWidths = 5.0;
// A face that its joints would leave shorter than this stays square at both ends.
constexpr double kShortestFace = qzgeo::tol::kBorder;

double PlanDist(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Signed distance from a to b along the line or circle of f, positive in f's direction of travel.
double Along(const CGeBorder& f, const AcGePoint3d& a, const AcGePoint3d& b) {
  if (!f.IsArc()) {
    AcGeVector3d d = f.GetPointEnd() - f.GetPointBegin();
    d.z = 0.0;
    d.normalize();
    return (b.x - a.x) * d.x + (b.y - a.y) * d.y;
  }
  const AcGePoint3d c = f.GetCenter();
  double turn = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
  turn = std::remainder(turn, 2.0 * M_PI);
  return (f.GetBulge() > 0.0 ? turn : -turn) * f.GetRadius();
}

// Where the faces f and g, run on along their lines or circles, meet nearest the joint p; false
// when they do not meet within reach.
bool Corner(const CGeBorder& f, const CGeBorder& g, const AcGePoint3d& p, double reach, AcGePoint3d& corner) {
  if (f.IsNull() || g.IsNull()) return false;
  AcGePoint3dArray points;
  f.IntersectSides(g, CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_BOTH, points);
  double best = reach;
  bool found = false;
  for (int i = 0; i < points.length(); ++i) {
    const double d = PlanDist(points[i], p);
    if (d <= best) {
      best = d;
      corner = points[i];
      found = true;
    }
  }
  return found;
}

// A point this near the line or circle of a face lies on it.
constexpr double kOnFace = qzgeo::tol::kOnStrict;

// The bulge of the stretch of f's line or circle from a to b, the short way round.
double BulgeAlong(const CGeBorder& f, const AcGePoint3d& a, const AcGePoint3d& b) {
  if (!f.IsArc()) return 0.0;
  const AcGePoint3d c = f.GetCenter();
  const double sweep = std::remainder(std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x), 2.0 * M_PI);
  return std::tan(sweep / 4.0);
}

// p lies on the straight segment from a to b.
bool OnSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const CGeBorder ab(a, b);
  return !ab.IsNull() && ab.GetClosestDist(p) <= qzgeo::tol::kEqualPoint;
}

// The walls round a point, from a grid of cells over the walls' extents.
class WallGrid {
 public:
  explicit WallGrid(const std::vector<CQzAcWall*>& walls) : boxes_(walls.size()) {
    double sum = 0.0, widest = 0.0;
    int n = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
      AcDbExtents ext;
      if (walls[i]->getGeomExtents(ext) != Acad::eOk) continue;
      Box& b = boxes_[i];
      b = {ext.minPoint().x - kJoinTol, ext.minPoint().y - kJoinTol, ext.maxPoint().x + kJoinTol,
           ext.maxPoint().y + kJoinTol, true};
      const double span = std::max(b.x1 - b.x0, b.y1 - b.y0);
      sum += span;
      widest = std::max(widest, span);
      ++n;
    }
    // About one wall to a cell, and no wall over more than a few hundred cells a side.
    cell_ = std::max({1000.0, n > 0 ? sum / n : 0.0, widest / 256.0});
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const Box& b = boxes_[i];
      if (!b.valid) continue;
      for (long long x = Cell(b.x0); x <= Cell(b.x1); ++x)
        for (long long y = Cell(b.y0); y <= Cell(b.y1); ++y) cells_[Key(x, y)].push_back(i);
    }
  }

  template <class F>
  void Near(const AcGePoint3d& p, F&& f) const {
    const auto it = cells_.find(Key(Cell(p.x), Cell(p.y)));
    if (it == cells_.end()) return;
    for (size_t i : it->second) {
      const Box& b = boxes_[i];
      if (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1) f(i);
    }
  }

 private:
  struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool valid = false;
  };
  long long Cell(double v) const { return static_cast<long long>(std::floor(v / cell_)); }
  static long long Key(long long x, long long y) { return x * 0x100000000LL + (y & 0xFFFFFFFFLL); }

  std::vector<Box> boxes_;
  double cell_ = 1000.0;
  std::unordered_map<long long, std::vector<size_t>> cells_;
};

// One wall leaving a joint: the faces on the left and right of its way out (square), and the
// face-end slots they are (-1 for a wall that runs through the joint).
struct Arm {
  size_t wall = 0;
  double angle = 0.0, width = 0.0;
  CGeBorder left, right;
  int leftEnd = -1, rightEnd = -1;
  bool Through() const { return leftEnd < 0; }
};

// How a joined end closes the outline: to `via` along the bulge `in`, then on along `out`.
struct Closure {
  AcGePoint3d via;
  double in = 0.0, out = 0.0;
};

// Where a face meets the joint p: its end there (slot), or for a wall running through, its point
// nearest p.
AcGePoint3d EndAt(const CGeBorder& f, int slot, const AcGePoint3d& p) {
  if (slot < 0) return f.GetClosestPoint(p);
  return slot == kLeftBegin || slot == kRightBegin ? f.GetPointBegin() : f.GetPointEnd();
}

// How far pt lies from the line or circle of f.
double TrackDist(const CGeBorder& f, const AcGePoint3d& pt) {
  if (f.IsArc()) return std::fabs(PlanDist(pt, f.GetCenter()) - f.GetRadius());
  return f.GetClosestDist(pt, CGeBorder::EXTEND_BOTH);
}

// f and g lie on one line or one circle.
bool SameTrack(const CGeBorder& f, const CGeBorder& g) {
  if (f.IsNull() || g.IsNull() || f.IsArc() != g.IsArc()) return false;
  return TrackDist(f, g.GetPointBegin()) <= kOnFace && TrackDist(f, g.GetPointEnd()) <= kOnFace;
}

// How the outline of the end arms[at], joined at p, closes from `from`, the end of the face on the
// right of its way out, to `to`, the end of the face on its left. The walls round a joint share
// it out between them: a run (a wall running through, or two ends in line) keeps its own width
// across it, square where its two ends meet; an end that stops against a run closes along the
// run's face; ends that meet at an angle share the lines from their corners to p.
Closure CloseEnd(const std::vector<Arm>& arms, size_t at, const AcGePoint3d& p, const AcGePoint3d& from,
                 const AcGePoint3d& to) {
  const size_t n = arms.size();
  const Arm& k = arms[at];
  const Arm& prev = arms[(at + n - 1) % n];
  const Arm& next = arms[(at + 1) % n];
  const Closure fan{p, 0.0, 0.0};
  // The end `a` continues in the face of another end (`right`: a's right face in that end's left).
  auto continued = [&](const Arm& a, const CGeBorder& face, bool right) {
    for (const Arm& m : arms)
      if (&m != &a && &m != &k && !m.Through() && SameTrack(face, right ? m.left : m.right)) return true;
    return false;
  };
  // An end in line with another is part of a run itself, and stops against none of two ends.
  const bool inLine = continued(k, k.right, true) || continued(k, k.left, false);
  // The face of a run beside the end, when the end's corner lies on it.
  auto runFace = [&](const Arm& side, const CGeBorder& face, const AcGePoint3d& corner, bool right) {
    if (TrackDist(face, corner) > kOnFace) return static_cast<const CGeBorder*>(nullptr);
    if (side.Through() || (!inLine && continued(side, face, !right))) return &face;
    return static_cast<const CGeBorder*>(nullptr);
  };
  const CGeBorder* right = runFace(prev, prev.left, from, true);
  const CGeBorder* left = runFace(next, next.right, to, false);
  if (right != nullptr || left != nullptr) {
    Closure c;
    if (right != nullptr && left != nullptr) {
      if (SameTrack(*right, *left)) c.via = to;
      else if (!Corner(*right, *left, p, kMitreWidths * k.width, c.via)) return fan;
    } else {
      // The line from the other corner to p, as far as the run's face.
      const AcGePoint3d& other = right != nullptr ? to : from;
      if (PlanDist(other, p) <= qzgeo::tol::kEqualPoint ||
          !Corner(right != nullptr ? *right : *left, CGeBorder(other, p), other, PlanDist(other, p), c.via))
        return fan;
    }
    if (right != nullptr) c.in = BulgeAlong(*right, from, c.via);
    if (left != nullptr) c.out = BulgeAlong(*left, c.via, to);
    return c;
  }
  // Beside an end in line with it, straight across the end from the face that runs on.
  const bool squareRight = !prev.Through() && &prev != &k && SameTrack(k.right, prev.left);
  const bool squareLeft = !next.Through() && &next != &k && SameTrack(k.left, next.right);
  if (squareRight && squareLeft) return {to, 0.0, 0.0};
  if (squareRight) {
    const AcGePoint3d q = EndAt(k.left, k.leftEnd, p);
    return {q, 0.0, BulgeAlong(k.left, q, to)};
  }
  if (squareLeft) {
    const AcGePoint3d q = EndAt(k.right, k.rightEnd, p);
    return {q, BulgeAlong(k.right, from, q), 0.0};
  }
  return fan;
}

}  // namespace

// ---- CQzAcWall ----

CQzAcWall::CQzAcWall(const AcGePoint3d& start, const AcGePoint3d& end, double thickness, double leftWidth,
                     double bulge) {
  SetLine(start, end, bulge);
  setWidth(thickness > 0.0 ? thickness : 0.0);
  SetLeftWidth(leftWidth < 0.0 ? GetWidth() / 2.0 : leftWidth);
}

CQzAcWall::~CQzAcWall() = default;

CGeBorder CQzAcWall::SquareFace(bool left) const {
  return OffsetCent(left ? GetLeftWidth() : -(GetWidth() - GetLeftWidth()));
}

CGeBorder CQzAcWall::Face(bool left) const {
  CGeBorder f = SquareFace(left);
  const double begin = faceEnds_[left ? kLeftBegin : kRightBegin].run;
  const double end = faceEnds_[left ? kLeftEnd : kRightEnd].run;
  if (f.IsNull() || (begin == 0.0 && end == 0.0) || !(f.GetLength() + begin + end >= kShortestFace)) return f;
  if (begin != 0.0) f.ExtendDist(begin, 1);
  if (end != 0.0) f.ExtendDist(end, 0);
  return f;
}

CGeBorder CQzAcWall::GetLeftBorder() const { return Face(true); }

CGeBorder CQzAcWall::GetRightBorder() const { return Face(false); }

CGeBorder CQzAcWall::GetBeginBorder() const {
  const CGeBorder l = GetLeftBorder(), r = GetRightBorder();
  if (!beginCap_ || l.IsNull() || r.IsNull()) return CGeBorder();
  return CGeBorder(l.GetPointBegin(), r.GetPointBegin());
}

CGeBorder CQzAcWall::GetEndBorder() const {
  const CGeBorder l = GetLeftBorder(), r = GetRightBorder();
  if (!endCap_ || l.IsNull() || r.IsNull()) return CGeBorder();
  return CGeBorder(r.GetPointEnd(), l.GetPointEnd());
}

int CQzAcWall::GetPlanBorders(CGeBorderArray& borders) const {
  const INT_PTR before = borders.GetSize();
  auto add = [&](CGeBorder b) {
    if (!b.IsNull() && b.GetLength() > 0.0) borders.Add(b);
  };
  const CGeBorder left = GetLeftBorder(), right = GetRightBorder(), centre = GetLCent();
  add(left);
  add(right);
  add(GetBeginBorder());
  add(GetEndBorder());
  if (!centre.IsNull()) {
    if (!beginCap_ && faceEnds_[kLeftBegin].step) add(CGeBorder(left.GetPointBegin(), centre.GetPointBegin()));
    if (!beginCap_ && faceEnds_[kRightBegin].step) add(CGeBorder(right.GetPointBegin(), centre.GetPointBegin()));
    if (!endCap_ && faceEnds_[kLeftEnd].step) add(CGeBorder(left.GetPointEnd(), centre.GetPointEnd()));
    if (!endCap_ && faceEnds_[kRightEnd].step) add(CGeBorder(right.GetPointEnd(), centre.GetPointEnd()));
  }
  return borders.GetSize() > before ? 1 : 0;
}

int CQzAcWall::SetCaps(bool begin, bool end) {
  if (!assertWriteEnabled()) return 0;
  beginCap_ = begin;
  endCap_ = end;
  OutlineChanged();
  return 1;
}

AcGePoint3d CQzAcWall::ClosureVia(int end) const {
  const CGeBorder c = GetLCent();
  const AcGePoint3d p = end == 0 ? c.GetPointBegin() : c.GetPointEnd();
  const EndClosure& k = closures_[end];
  if (!k.set) return p;
  const AcGeVector3d d = end == 0 ? GetVectorBegin() : GetVectorEnd();
  return p + d * k.along + AcGeVector3d(-d.y, d.x, 0.0) * k.across;
}

bool CQzAcWall::MakeOutline(AcDbPolyline& out) const {
  const CGeBorder left = GetLeftBorder(), right = GetRightBorder();
  if (left.IsNull() || right.IsNull()) return CQzAcTrimableEnt::MakeOutline(out);
  std::vector<std::pair<AcGePoint3d, double>> loop;
  loop.reserve(6);
  // Across an end, from the face end a to the face end b.
  auto across = [&](const AcGePoint3d& a, const AcGePoint3d& b, bool cap, int end) {
    if (cap) {
      loop.emplace_back(a, 0.0);
      return;
    }
    const AcGePoint3d via = ClosureVia(end);
    const double in = closures_[end].in, onward = closures_[end].out;
    if (PlanDist(via, a) <= qzgeo::tol::kEqualPoint) {
      loop.emplace_back(a, onward);
    } else if (PlanDist(via, b) <= qzgeo::tol::kEqualPoint || (in == 0.0 && onward == 0.0 && OnSegment(via, a, b))) {
      loop.emplace_back(a, in);
    } else {
      loop.emplace_back(a, in);
      loop.emplace_back(via, onward);
    }
  };
  loop.emplace_back(left.GetPointBegin(), left.GetBulge());
  across(left.GetPointEnd(), right.GetPointEnd(), endCap_, 1);
  loop.emplace_back(right.GetPointEnd(), -right.GetBulge());
  across(right.GetPointBegin(), left.GetPointBegin(), beginCap_, 0);
  out.reset(false, 0);
  unsigned k = 0;
  for (const auto& [pt, bulge] : loop) out.addVertexAt(k++, AcGePoint2d(pt.x, pt.y), bulge);
  out.setClosed(true);
  out.setElevation(Cent().elevation());
  return true;
}

int CQzAcWall::JoinWalls(const std::vector<CQzAcWall*>& walls) {
  for (CQzAcWall* w : walls)
    if (w == nullptr || !w->isWriteEnabled()) return 0;
  const WallGrid grid(walls);

  // The walls at p, in counter-clockwise order of their ways out.
  auto armsAt = [&](const AcGePoint3d& p) {
    std::vector<Arm> arms;
    grid.Near(p, [&](size_t i) {
      const CQzAcWall* v = walls[i];
      const CGeBorder c = v->GetLCent();
      if (c.IsNull()) return;
      const CGeBorder l = v->SquareFace(true), r = v->SquareFace(false);
      auto add = [&](const AcGeVector3d& out, const CGeBorder& left, const CGeBorder& right, int leftEnd,
                     int rightEnd) {
        arms.push_back({i, std::atan2(out.y, out.x), v->GetWidth(), left, right, leftEnd, rightEnd});
      };
      if (PlanDist(p, c.GetPointBegin()) < kJoinTol) {
        add(v->GetVectorBegin(), l, r, kLeftBegin, kRightBegin);
      } else if (PlanDist(p, c.GetPointEnd()) < kJoinTol) {
        add(-v->GetVectorEnd(), r, l, kRightEnd, kLeftEnd);
      } else if (c.GetClosestDist(p) < kJoinTol) {
        const AcGeVector3d t = c.GetTanVct(p);
        add(t, l, r, -1, -1);
        add(-t, r, l, -1, -1);
      }
    });
    std::sort(arms.begin(), arms.end(), [](const Arm& a, const Arm& b) { return a.angle < b.angle; });
    return arms;
  };
  // The face end `slot` of face f against the face g of the next wall round the joint p.
  auto meet = [&](const CGeBorder& f, int slot, const CGeBorder& g, int gSlot, double reach, const AcGePoint3d& p) {
    FaceEnd end;
    AcGePoint3d corner;
    if (Corner(f, g, p, reach, corner)) {
      end.run = slot == kLeftBegin || slot == kRightBegin ? Along(f, corner, f.GetPointBegin())
                                                          : Along(f, f.GetPointEnd(), corner);
    } else {
      end.step = PlanDist(EndAt(f, slot, p), EndAt(g, gSlot, p)) > qzgeo::tol::kEqualPoint;
    }
    return end;
  };

  struct Joined {
    FaceEnd ends[4];
    bool caps[2] = {true, true};
  };
  std::vector<Joined> joined(walls.size());
  for (size_t i = 0; i < walls.size(); ++i) {
    Joined& j = joined[i];
    const CGeBorder c = walls[i]->GetLCent();
    if (c.IsNull()) continue;
    for (int e = 0; e < 2; ++e) {
      const AcGePoint3d p = e == 0 ? c.GetPointBegin() : c.GetPointEnd();
      const std::vector<Arm> arms = armsAt(p);
      const int own = e == 0 ? kLeftBegin : kRightEnd;
      const auto k =
          std::find_if(arms.begin(), arms.end(), [&](const Arm& a) { return a.wall == i && a.leftEnd == own; });
      if (k == arms.end() || arms.size() < 2) continue;
      j.caps[e] = false;
      const size_t n = arms.size(), at = static_cast<size_t>(k - arms.begin());
      const Arm& next = arms[(at + 1) % n];
      const Arm& prev = arms[(at + n - 1) % n];
      j.ends[k->leftEnd] =
          meet(k->left, k->leftEnd, next.right, next.rightEnd, kMitreWidths * std::max(k->width, next.width), p);
      j.ends[k->rightEnd] =
          meet(k->right, k->rightEnd, prev.left, prev.leftEnd, kMitreWidths * std::max(k->width, prev.width), p);
    }
    for (bool left : {true, false}) {
      FaceEnd& b = j.ends[left ? kLeftBegin : kRightBegin];
      FaceEnd& e = j.ends[left ? kLeftEnd : kRightEnd];
      if (!(walls[i]->SquareFace(left).GetLength() + b.run + e.run >= kShortestFace)) b.run = e.run = 0.0;
    }
  }
  for (size_t i = 0; i < walls.size(); ++i) {
    walls[i]->assertWriteEnabled();
    std::copy(std::begin(joined[i].ends), std::end(joined[i].ends), walls[i]->faceEnds_);
    walls[i]->beginCap_ = joined[i].caps[0];
    walls[i]->endCap_ = joined[i].caps[1];
  }

  // The closures of the joined ends, between the faces as they now end.
  auto faceEnd = [](const CQzAcWall* w, int slot) {
    const CGeBorder f = slot == kLeftBegin || slot == kLeftEnd ? w->GetLeftBorder() : w->GetRightBorder();
    return slot == kLeftBegin || slot == kRightBegin ? f.GetPointBegin() : f.GetPointEnd();
  };
  std::vector<std::pair<EndClosure, EndClosure>> closures(walls.size());
  for (size_t i = 0; i < walls.size(); ++i) {
    const CGeBorder c = walls[i]->GetLCent();
    if (c.IsNull()) continue;
    for (int e = 0; e < 2; ++e) {
      if (joined[i].caps[e]) continue;
      const AcGePoint3d p = e == 0 ? c.GetPointBegin() : c.GetPointEnd();
      const std::vector<Arm> arms = armsAt(p);
      const int own = e == 0 ? kLeftBegin : kRightEnd;
      const auto k =
          std::find_if(arms.begin(), arms.end(), [&](const Arm& a) { return a.wall == i && a.leftEnd == own; });
      if (k == arms.end()) continue;
      const Closure made = CloseEnd(arms, static_cast<size_t>(k - arms.begin()), p, faceEnd(walls[i], k->rightEnd),
                                    faceEnd(walls[i], k->leftEnd));
      const AcGeVector3d d = e == 0 ? walls[i]->GetVectorBegin() : walls[i]->GetVectorEnd();
      const AcGeVector3d off = made.via - p;
      EndClosure& to = e == 0 ? closures[i].first : closures[i].second;
      to = {true, off.x * d.x + off.y * d.y, off.y * d.x - off.x * d.y, made.in, made.out};
    }
  }
  for (size_t i = 0; i < walls.size(); ++i) {
    walls[i]->closures_[0] = closures[i].first;
    walls[i]->closures_[1] = closures[i].second;
    walls[i]->OutlineChanged();
  }
  return 1;
}

Acad::ErrorStatus CQzAcWall::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d ux(1, 0, 0), uy(0, 1, 0);
  ux.transformBy(xform);
  uy.transformBy(xform);
  const Acad::ErrorStatus es = CQzAcTrimableEnt::subTransformBy(xform);
  if (es != Acad::eOk) return es;
  for (FaceEnd& end : faceEnds_) end.run *= ux.length();
  for (EndClosure& c : closures_) {
    c.along *= ux.length();
    c.across *= ux.length();
  }
  // A mirror turns the left face into the right one, and each closure runs the other way round.
  if (ux.x * uy.y - ux.y * uy.x < 0.0) {
    std::swap(faceEnds_[kLeftBegin], faceEnds_[kRightBegin]);
    std::swap(faceEnds_[kLeftEnd], faceEnds_[kRightEnd]);
    for (EndClosure& c : closures_) {
      c.across = -c.across;
      std::swap(c.in, c.out);
    }
  }
  OutlineChanged();
  return es;
}

int CQzAcWall::GetLeanAng(double& angle, int& side) const {
  if (leanAngle_ == 0.0) return 0;
  angle = leanAngle_;
  side = leanSide_;
  return 1;
}

int CQzAcWall::SetLeanAng(double angle, int side) {
  if (!assertWriteEnabled() || !std::isfinite(angle)) return 0;
  leanAngle_ = angle;
  leanSide_ = side ? 1 : 0;
  return 1;
}

Acad::ErrorStatus CQzAcWall::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kWallVersion);
  filer->writeBool(beginCap_);
  filer->writeBool(endCap_);
  filer->writeDouble(leanAngle_);
  filer->writeInt32(leanSide_);
  for (const FaceEnd& end : faceEnds_) {
    filer->writeDouble(end.run);
    filer->writeBool(end.step);
  }
  for (const EndClosure& c : closures_) {
    filer->writeBool(c.set);
    for (double v : {c.along, c.across, c.in, c.out}) filer->writeDouble(v);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWall::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, side = 1;
  bool b = true, e = true;
  double angle = 0.0;
  FaceEnd ends[4];
  EndClosure closures[2];
  if (!in.Version(kWallVersion, version) || !in.Bool(b) || !in.Bool(e) || !in.Real(angle) || !in.Int(side, 0, 1))
    return in.status();
  // Version 1 walls end square; up to version 2 joined ends close through the centre-line end.
  for (int i = 0; version >= 2 && i < 4; ++i)
    if (!in.Real(ends[i].run) || !in.Bool(ends[i].step)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Bool(closures[i].set) || !in.Real(closures[i].along) || !in.Real(closures[i].across) ||
        !in.Real(closures[i].in) || !in.Real(closures[i].out))
      return in.status();
  beginCap_ = b;
  endCap_ = e;
  leanAngle_ = angle;
  leanSide_ = side;
  std::copy(std::begin(ends), std::end(ends), faceEnds_);
  std::copy(std::begin(closures), std::end(closures), closures_);
  OutlineChanged();
  return Acad::eOk;
}

// DXF: 100 CQzAcWall, 70 version, 290/291 begin and end caps, 45 lean angle, 71 lean side; from
// version 2 the face ends (left begin, left end, right begin, right end): runs 40-43, steps 292-295;
// from version 3 the closures of the ends (begin, end): set 296/297, along 46/47, across 48/49,
// bulges in 140/141 and out 142/143.
Acad::ErrorStatus CQzAcWall::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcWall");
  filer->writeInt16(70, kWallVersion);
  filer->writeBool(290, beginCap_);
  filer->writeBool(291, endCap_);
  filer->writeDouble(45, leanAngle_);
  filer->writeInt16(71, static_cast<Adesk::Int16>(leanSide_));
  for (int i = 0; i < 4; ++i) filer->writeDouble(40 + i, faceEnds_[i].run);
  for (int i = 0; i < 4; ++i) filer->writeBool(292 + i, faceEnds_[i].step);
  for (int i = 0; i < 2; ++i) filer->writeBool(296 + i, closures_[i].set);
  for (int i = 0; i < 2; ++i) filer->writeDouble(46 + i, closures_[i].along);
  for (int i = 0; i < 2; ++i) filer->writeDouble(48 + i, closures_[i].across);
  for (int i = 0; i < 2; ++i) filer->writeDouble(140 + i, closures_[i].in);
  for (int i = 0; i < 2; ++i) filer->writeDouble(142 + i, closures_[i].out);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWall::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcWall");
  int version = 0, side = 1;
  bool b = true, e = true;
  double angle = 0.0;
  FaceEnd ends[4];
  EndClosure closures[2];
  if (!in.Marker(L"CQzAcWall") || !in.Version(70, kWallVersion, version) || !in.Bool(290, b) || !in.Bool(291, e) ||
      !in.Real(45, angle) || !in.Int(71, side, 0, 1))
    return in.status();
  for (int i = 0; version >= 2 && i < 4; ++i)
    if (!in.Length(40 + i, ends[i].run)) return in.status();
  for (int i = 0; version >= 2 && i < 4; ++i)
    if (!in.Bool(292 + i, ends[i].step)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Bool(296 + i, closures[i].set)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Length(46 + i, closures[i].along)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Length(48 + i, closures[i].across)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Length(140 + i, closures[i].in)) return in.status();
  for (int i = 0; version >= 3 && i < 2; ++i)
    if (!in.Length(142 + i, closures[i].out)) return in.status();
  beginCap_ = b;
  endCap_ = e;
  leanAngle_ = angle;
  leanSide_ = side;
  std::copy(std::begin(ends), std::end(ends), faceEnds_);
  std::copy(std::begin(closures), std::end(closures), closures_);
  OutlineChanged();
  return Acad::eOk;
}

// ---- CQzAcLiang ----

CQzAcLiang::CQzAcLiang(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height,
                       double leftWidth, double bulge)
    : height_(height > 0.0 ? height : 0.0) {
  SetLine(start, end, bulge);
  setWidth(width > 0.0 ? width : 0.0);
  SetLeftWidth(leftWidth < 0.0 ? GetWidth() / 2.0 : leftWidth);
}

CQzAcLiang::~CQzAcLiang() = default;
CQzAcAnLiang::~CQzAcAnLiang() = default;
CQzAcGuoLiang::~CQzAcGuoLiang() = default;
CQzAcLianLiang::~CQzAcLianLiang() = default;
CQzAcQuanLiang::~CQzAcQuanLiang() = default;

int CQzAcLiang::SetHeight(double height) {
  if (!assertWriteEnabled() || !(height >= 0.0)) return 0;
  height_ = height;
  return 1;
}

int CQzAcLiang::SetXLiang(int sloped) {
  if (!assertWriteEnabled()) return 0;
  sloped_ = sloped != 0;
  return 1;
}

Acad::ErrorStatus CQzAcLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeDouble(height_);
  filer->writeBool(sloped_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLiang::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  double h = 0.0;
  bool sloped = false;
  if (!in.Version(kVersion, version) || !in.Real(h) || !in.Bool(sloped)) return in.status();
  if (h < 0.0) {
    in.Fail();
    return in.status();
  }
  height_ = h;
  sloped_ = sloped;
  return Acad::eOk;
}

// DXF: 100 CQzAcLiang, 70 version, 45 section height, 290 sloped.
Acad::ErrorStatus CQzAcLiang::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcLiang");
  filer->writeInt16(70, kVersion);
  filer->writeDouble(45, height_);
  filer->writeBool(290, sloped_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLiang::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcLiang");
  int version = 0;
  double h = 0.0;
  bool sloped = false;
  if (!in.Marker(L"CQzAcLiang") || !in.Version(70, kVersion, version) || !in.Real(45, h) || !in.Bool(290, sloped))
    return in.status();
  if (h < 0.0) {
    in.Fail(L"a negative beam height");
    return in.status();
  }
  height_ = h;
  sloped_ = sloped;
  return Acad::eOk;
}

// ---- Columns, outer-wall outlines, slab rebars ----

CQzAcPole::CQzAcPole(const AcGePoint3d& centre, double width, double length) {
  SetInsertPt(centre);
  if (width > 0.0 && length > 0.0) SetLocalShape(Rectangle(width, length));
}

CQzAcPole::~CQzAcPole() = default;

CQzAcDljc::CQzAcDljc(const AcGePoint3d& centre, double width, double length) {
  SetInsertPt(centre);
  if (width > 0.0 && length > 0.0) SetLocalShape(Rectangle(width, length));
}

CQzAcDljc::~CQzAcDljc() = default;

CQzAcTxjc::CQzAcTxjc(const AcGePoint3d& start, const AcGePoint3d& end, double width, double leftWidth, double bulge) {
  SetLine(start, end, bulge);
  setWidth(width > 0.0 ? width : 0.0);
  SetLeftWidth(leftWidth < 0.0 ? GetWidth() / 2.0 : leftWidth);
}

CQzAcTxjc::~CQzAcTxjc() = default;

CQzAcWQWBX::CQzAcWQWBX(const AcDbPolyline& line) { SetPolyCent(line); }
CQzAcWQWBX::~CQzAcWQWBX() = default;

CQzAcBanJin::CQzAcBanJin(const AcDbPolyline& line) { SetPolyCent(line); }
CQzAcBanJin::~CQzAcBanJin() = default;

// ---- measured alone ----

namespace {
// The other modules' members draw their outline and label from their own fields; a class derived
// from one of them elsewhere is not vouched for.
bool ForeignMeasuresAlone(const AcRxObject& ent) {
  static const AcRxClass* const kAlone[] = {
      CQzAcWall::desc(),     CQzAcLiang::desc(), CQzAcAnLiang::desc(), CQzAcGuoLiang::desc(),
      CQzAcLianLiang::desc(), CQzAcQuanLiang::desc(), CQzAcPole::desc(), CQzAcDljc::desc(),
      CQzAcTxjc::desc(),     CQzAcWQWBX::desc(), CQzAcBanJin::desc()};
  return std::find(std::begin(kAlone), std::end(kAlone), ent.isA()) != std::end(kAlone);
}
}  // namespace

bool CQzAcWall::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcLiang::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcPole::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcDljc::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcTxjc::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcWQWBX::measuresAlone() const { return ForeignMeasuresAlone(*this); }
bool CQzAcBanJin::measuresAlone() const { return ForeignMeasuresAlone(*this); }
