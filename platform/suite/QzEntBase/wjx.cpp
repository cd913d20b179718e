// CQzAcWjx: segments, touching and joining, vertices, drawing and filing.
#include "suite/QzEntBase/wjx.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "arx/gi/worldDraw.h"

RX_DEFINE_RUNTIME(CQzAcWjx, CQzAcDotEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACWJX", L"QzEntBase")

namespace {
constexpr int kVersion = 1;

bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) <= CQzAcWjx::kSamePoint; }

bool Finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

using Seg = std::pair<AcGePoint3d, AcGePoint3d>;

const AcGePoint3d& EndOf(const Seg& s, int which) { return which == 0 ? s.first : s.second; }

bool SameSeg(const Seg& m, const Seg& s) {
  return (Same(m.first, s.first) && Same(m.second, s.second)) || (Same(m.first, s.second) && Same(m.second, s.first));
}

std::int64_t Cell(double v) { return static_cast<std::int64_t>(std::floor(v / CQzAcWjx::kSamePoint)); }

std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
  h ^= static_cast<std::uint64_t>(z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
  return h;
}
}  // namespace

// Both end points of every segment by grid cell of the same-point size, so that a point is looked
// for only among those in its own and the neighbouring cells: touching and joining stay linear
// when ridge lines grow long. A segment is filed by a stamp that does not change when segments
// are put in front (position = stamp - base).
class CQzAcWjx::Ends {
 public:
  explicit Ends(const std::deque<Seg>& segs) {
    for (size_t i = 0; i < segs.size(); ++i) File(segs[i], static_cast<std::int64_t>(i));
  }
  void PushBack(const Seg& s, size_t count) { File(s, base_ + static_cast<std::int64_t>(count) - 1); }
  void PushFront(const Seg& s) { File(s, --base_); }
  // Calls f(position, which end) for every end near p, until f returns true.
  template <class F>
  bool Near(const AcGePoint3d& p, F&& f) const {
    const std::int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = cells_.find(Key(cx + dx, cy + dy, cz + dz));
          if (it == cells_.end()) continue;
          for (std::int64_t entry : it->second)
            if (f(static_cast<size_t>((entry >> 1) - base_), static_cast<int>(entry & 1))) return true;
        }
    return false;
  }

 private:
  void File(const Seg& s, std::int64_t stamp) {
    Add(s.first, stamp * 2);
    Add(s.second, stamp * 2 + 1);
  }
  void Add(const AcGePoint3d& p, std::int64_t entry) { cells_[Key(Cell(p.x), Cell(p.y), Cell(p.z))].push_back(entry); }
  std::unordered_map<std::uint64_t, std::vector<std::int64_t>> cells_;
  std::int64_t base_ = 0;
};

CQzAcWjx::EndCache::EndCache() = default;
CQzAcWjx::EndCache::EndCache(const EndCache&) {}
CQzAcWjx::EndCache::EndCache(EndCache&&) noexcept = default;
CQzAcWjx::EndCache& CQzAcWjx::EndCache::operator=(const EndCache&) {
  p.reset();
  return *this;
}
CQzAcWjx::EndCache& CQzAcWjx::EndCache::operator=(EndCache&&) noexcept = default;
CQzAcWjx::EndCache::~EndCache() = default;

CQzAcWjx::~CQzAcWjx() = default;
bool CQzAcWjx::AcceptsComType(int comType) const { return comType == 409; }

const CQzAcWjx::Ends& CQzAcWjx::EndsOf() const {
  if (!ends_.p) ends_.p = std::make_unique<Ends>(segs_);
  return *ends_.p;
}

void CQzAcWjx::Append(const AcGePoint3d& start, const AcGePoint3d& end) {
  segs_.emplace_back(start, end);
  if (ends_.p) ends_.p->PushBack(segs_.back(), segs_.size());
}

int CQzAcWjx::AddBorder(const AcGePoint3d& start, const AcGePoint3d& end) {
  if (!assertWriteEnabled() || !Finite(start) || !Finite(end) || Same(start, end)) return 0;
  Append(start, end);
  return 1;
}

int CQzAcWjx::GetBorder(int i, AcGePoint3d& start, AcGePoint3d& end) const {
  if (i < 0 || i >= static_cast<int>(segs_.size())) return 0;
  start = segs_[i].first;
  end = segs_[i].second;
  return 1;
}

int CQzAcWjx::HasSamePtWith(const CQzAcWjx* other) const {
  if (!other) return 0;
  // The shorter one's ends looked up among the longer one's.
  const CQzAcWjx& few = segs_.size() <= other->segs_.size() ? *this : *other;
  const CQzAcWjx& many = &few == this ? *other : *this;
  if (few.segs_.empty()) return 0;
  const Ends& ends = many.EndsOf();
  for (const Seg& a : few.segs_)
    for (int w = 0; w < 2; ++w) {
      const AcGePoint3d& p = EndOf(a, w);
      if (ends.Near(p, [&](size_t i, int which) { return Same(p, EndOf(many.segs_[i], which)); })) return 1;
    }
  return 0;
}

namespace {
// The box round a ridge line's segments grown by the same-point size: only a segment with an end
// in it can be one of them.
struct Slack {
  explicit Slack(const std::deque<Seg>& segs) {
    for (const Seg& m : segs) {
      box.addPoint(m.first);
      box.addPoint(m.second);
    }
    empty = segs.empty();
  }
  bool Near(const AcGePoint3d& p) const {
    const double d = CQzAcWjx::kSamePoint;
    return !empty && p.x >= box.minPoint().x - d && p.x <= box.maxPoint().x + d && p.y >= box.minPoint().y - d &&
           p.y <= box.maxPoint().y + d && p.z >= box.minPoint().z - d && p.z <= box.maxPoint().z + d;
  }
  AcDbExtents box;
  bool empty = true;
};
}  // namespace

int CQzAcWjx::Join(const CQzAcWjx* other) {
  if (!other || !assertWriteEnabled()) return 0;
  const std::deque<Seg> theirs = other->segs_;
  const size_t held = segs_.size();
  const Slack slack(segs_);
  const Ends* ends = held > 0 ? &EndsOf() : nullptr;
  for (const Seg& s : theirs) {
    // Only the segments held before the join count: the other's own repeats are all taken.
    auto sameSeg = [&](size_t i, int which) { return which == 0 && i < held && SameSeg(segs_[i], s); };
    if (slack.Near(s.first) && (ends->Near(s.first, sameSeg) || ends->Near(s.second, sameSeg))) continue;
    Append(s.first, s.second);
  }
  return 1;
}

int CQzAcWjx::JoinTaking(CQzAcWjx* other) {
  if (!other || other == this || !assertWriteEnabled() || !other->assertWriteEnabled()) return 0;
  if (other->segs_.size() <= segs_.size()) {
    Join(other);
  } else {
    // Their segments stay where they are; this one's go in front, and any of theirs that this one
    // held already is dropped, as Join does.
    std::deque<Seg> theirs;
    theirs.swap(other->segs_);
    std::unique_ptr<Ends> ends = std::move(other->ends_.p);
    if (!ends) ends = std::make_unique<Ends>(theirs);
    std::vector<bool> drop;
    for (const Seg& m : segs_)
      for (int w = 0; w < 2; ++w)
        ends->Near(EndOf(m, w), [&](size_t i, int which) {
          if (which == 0 && SameSeg(m, theirs[i])) {
            if (drop.empty()) drop.assign(theirs.size(), false);
            drop[i] = true;
          }
          return false;
        });
    if (!drop.empty()) {
      std::deque<Seg> kept;
      for (size_t i = 0; i < theirs.size(); ++i)
        if (!drop[i]) kept.push_back(theirs[i]);
      theirs.swap(kept);
      ends.reset();
    }
    for (size_t i = segs_.size(); i-- > 0;) {
      theirs.push_front(segs_[i]);
      if (ends) ends->PushFront(theirs.front());
    }
    segs_.swap(theirs);
    ends_.p = std::move(ends);
  }
  other->segs_.clear();
  other->segs_.shrink_to_fit();
  other->ends_.p.reset();
  return 1;
}

int CQzAcWjx::GetVertexAll(AcGePoint3dArray& points) const {
  points.setLogicalLength(0);
  auto add = [&](const AcGePoint3d& p) {
    for (const AcGePoint3d& q : points)
      if (Same(p, q)) return;
    points.append(p);
  };
  for (const auto& s : segs_) {
    add(s.first);
    add(s.second);
  }
  return points.length();
}

int CQzAcWjx::GetVertex(int i, AcGePoint3d& pt) const {
  AcGePoint3dArray points;
  GetVertexAll(points);
  if (i < 0 || i >= points.length()) return 0;
  pt = points[i];
  return 1;
}

int CQzAcWjx::GetBound(AcDbPolyline& pl) const {
  pl.reset(false, 0);
  if (segs_.empty()) return 0;
  for (size_t i = 1; i < segs_.size(); ++i)
    if (!Same(segs_[i - 1].second, segs_[i].first)) return 0;
  unsigned k = 0;
  pl.addVertexAt(k++, segs_[0].first.convert2d());
  for (const auto& s : segs_) pl.addVertexAt(k++, s.second.convert2d());
  pl.setElevation(segs_[0].first.z);
  return 1;
}

int CQzAcWjx::GetEntData(CQzEntityData* data) const {
  if (!CQzAcDotEnt::GetEntData(data)) return 0;
  GetVertexAll(data->vertices);
  data->tops.setLogicalLength(0);
  for (const AcGePoint3d& p : data->vertices) data->tops.append(p.z);
  return 1;
}

int CQzAcWjx::GetFilterForWjx(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACWJX"});
  return filter ? 1 : 0;
}

Adesk::Boolean CQzAcWjx::subWorldDraw(AcGiWorldDraw* mode) {
  for (const auto& s : segs_) {
    AcGePoint3d pts[2] = {s.first, s.second};
    if (mode->geometry().polyline(2, pts)) return false;
  }
  return CQzAcEntity::subWorldDraw(mode);
}

Acad::ErrorStatus CQzAcWjx::subGetGeomExtents(AcDbExtents& extents) const {
  for (const auto& s : segs_) {
    extents.addPoint(s.first);
    extents.addPoint(s.second);
  }
  if (segs_.empty()) extents.addPoint(GetInsertPt());
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcWjx::subTransformBy(const AcGeMatrix3d& xform) {
  for (auto& s : segs_) {
    s.first.transformBy(xform);
    s.second.transformBy(xform);
  }
  ends_.p.reset();
  return CQzAcDotEnt::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcWjx::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcDotEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(segs_.size()));
  for (const auto& s : segs_) {
    filer->writePoint3d(s.first);
    filer->writePoint3d(s.second);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWjx::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcDotEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, n = 0;
  if (!in.Version(kVersion, version) || !in.Count(n)) return in.status();
  std::deque<Seg> segs;
  for (int i = 0; i < n; ++i) {
    AcGePoint3d a, b;
    if (!in.Point(a) || !in.Point(b)) return in.status();
    segs.emplace_back(a, b);
  }
  segs_.swap(segs);
  ends_.p.reset();
  return Acad::eOk;
}

// DXF: 100 CQzAcWjx, 70 version, 91 segment count, 14 start and 15 end per segment.
Acad::ErrorStatus CQzAcWjx::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcDotEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcWjx");
  filer->writeInt16(70, kVersion);
  filer->writeInt32(91, static_cast<Adesk::Int32>(segs_.size()));
  for (const auto& s : segs_) {
    filer->writePoint3d(14, s.first);
    filer->writePoint3d(15, s.second);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWjx::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcDotEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcWjx");
  int version = 0, n = 0;
  if (!in.Marker(L"CQzAcWjx") || !in.Version(70, kVersion, version) || !in.Count(91, n)) return in.status();
  std::deque<Seg> segs;
  for (int i = 0; i < n; ++i) {
    AcGePoint3d a, b;
    if (!in.Point(14, a) || !in.Point(15, b)) return in.status();
    segs.emplace_back(a, b);
  }
  segs_.swap(segs);
  ends_.p.reset();
  return Acad::eOk;
}
