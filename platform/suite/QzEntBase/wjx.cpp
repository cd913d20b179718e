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

// End points by grid cell of the same-point size, so that a point is looked for only among those
// in its own and the neighbouring cells: joining stays linear when ridge lines grow long.
class EndIndex {
 public:
  using Segs = std::vector<std::pair<AcGePoint3d, AcGePoint3d>>;
  explicit EndIndex(const Segs& segs) {
    for (size_t i = 0; i < segs.size(); ++i) Add(segs[i].first, i);
  }
  void Add(const AcGePoint3d& p, size_t seg) { cells_[Key(Cell(p.x), Cell(p.y), Cell(p.z))].push_back(seg); }
  // Calls f with every segment whose first end lies near p, until f returns true.
  template <class F>
  bool Near(const AcGePoint3d& p, F&& f) const {
    const std::int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = cells_.find(Key(cx + dx, cy + dy, cz + dz));
          if (it == cells_.end()) continue;
          for (size_t seg : it->second)
            if (f(seg)) return true;
        }
    return false;
  }

 private:
  static std::int64_t Cell(double v) { return static_cast<std::int64_t>(std::floor(v / CQzAcWjx::kSamePoint)); }
  static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
    return h;
  }
  std::unordered_map<std::uint64_t, std::vector<size_t>> cells_;
};
}  // namespace

CQzAcWjx::~CQzAcWjx() = default;
bool CQzAcWjx::AcceptsComType(int comType) const { return comType == 409; }

int CQzAcWjx::AddBorder(const AcGePoint3d& start, const AcGePoint3d& end) {
  if (!assertWriteEnabled() || !Finite(start) || !Finite(end) || Same(start, end)) return 0;
  segs_.emplace_back(start, end);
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
  for (const auto& a : segs_)
    for (const auto& b : other->segs_)
      if (Same(a.first, b.first) || Same(a.first, b.second) || Same(a.second, b.first) || Same(a.second, b.second))
        return 1;
  return 0;
}

int CQzAcWjx::Join(const CQzAcWjx* other) {
  if (!other || !assertWriteEnabled()) return 0;
  const auto theirs = other->segs_;
  const size_t held = segs_.size();
  EndIndex index(segs_);
  // Only a segment near this one's own can be one of them: the box spares the look-ups for the
  // rest when a short ridge line takes in a long one.
  AcDbExtents box;
  for (const auto& m : segs_) {
    box.addPoint(m.first);
    box.addPoint(m.second);
  }
  const AcGeVector3d slack(kSamePoint, kSamePoint, kSamePoint);
  auto near = [&](const AcGePoint3d& p) {
    return held > 0 && p.x >= box.minPoint().x - slack.x && p.x <= box.maxPoint().x + slack.x &&
           p.y >= box.minPoint().y - slack.y && p.y <= box.maxPoint().y + slack.y &&
           p.z >= box.minPoint().z - slack.z && p.z <= box.maxPoint().z + slack.z;
  };
  for (const auto& s : theirs) {
    auto sameSeg = [&](size_t i) {
      const auto& m = segs_[i];
      return (Same(m.first, s.first) && Same(m.second, s.second)) || (Same(m.first, s.second) && Same(m.second, s.first));
    };
    if (near(s.first) && (index.Near(s.first, sameSeg) || index.Near(s.second, sameSeg))) continue;
    segs_.push_back(s);
  }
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
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segs;
  for (int i = 0; i < n; ++i) {
    AcGePoint3d a, b;
    if (!in.Point(a) || !in.Point(b)) return in.status();
    segs.emplace_back(a, b);
  }
  segs_.swap(segs);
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
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segs;
  for (int i = 0; i < n; ++i) {
    AcGePoint3d a, b;
    if (!in.Point(14, a) || !in.Point(15, b)) return in.status();
    segs.emplace_back(a, b);
  }
  segs_.swap(segs);
  return Acad::eOk;
}
