// CQzAcDkw and CQzAcBaseRoom: working-face width, per-edge slope sets, the widened outline.
#include "suite/QzEntBase/dkw.h"

#include <cmath>
#include <cwchar>

#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_offset.h"
#include "suite/QzEntBase/ent_geometry.h"
#include "suite/QzProjectDb/component_manager.h"

RX_DEFINE_RUNTIME(CQzAcDkw, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACDKW", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcBaseRoom, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACBASEROOM", L"QzEntBase")

namespace {
constexpr int kVersion = 1;
// Excavations file where their own width came from from version 2 on.
constexpr int kDkwVersion = 2;
}  // namespace

CQzAcDkw::~CQzAcDkw() = default;
bool CQzAcDkw::AcceptsComType(int comType) const { return comType == 1301; }

bool CQzAcDkw::Widened(AcDbPolyline& out, std::vector<int>* sources) const {
  AcDbPolyline drawn;
  if (!CQzAcAreaEnt::GetBound(drawn)) return false;
  const double w = GetGZMK();
  if (sources) sources->clear();
  if (!(w > 0.0)) {
    QzEntGeo::CopyPolyline(drawn, out);
    if (sources)
      for (unsigned i = 0; i < drawn.numVerts(); ++i) sources->push_back(static_cast<int>(i));
    return true;
  }
  const qzgeo::Loop loop = qzcad::LoopOf(drawn);
  qzgeo::Loop moved;
  if (!qzgeo::OffsetRegion(loop, std::vector<double>(loop.size(), w), moved)) return false;
  qzcad::PolyFromLoop(moved, out);
  out.setElevation(drawn.elevation());
  if (sources)
    for (const qzgeo::Vtx& v : moved)
      sources->push_back(v.src >= 0 && v.src < static_cast<qzgeo::SrcKey>(loop.size()) ? static_cast<int>(v.src) : -1);
  return true;
}

int CQzAcDkw::GetBound(AcDbPolyline& pl) const {
  if (Widened(pl, nullptr)) return 1;
  // An offset that fails leaves the outline as drawn, never none.
  return CQzAcAreaEnt::GetBound(pl);
}

int CQzAcDkw::SetWskd(double width, int use) {
  if (!assertWriteEnabled() || !std::isfinite(width) || width < 0.0) return 0;
  wskd_ = width;
  useWskd_ = use != 0;
  if (!useWskd_) wskdFromJc_ = false;
  recordGraphicsModified(true);
  return 1;
}

int CQzAcDkw::SetWskdFromJc(int fromJc) {
  if (!assertWriteEnabled()) return 0;
  wskdFromJc_ = fromJc != 0;
  return 1;
}

int CQzAcDkw::UpdateFromDb(int flag) {
  if (!CQzAcAreaEnt::UpdateFromDb(flag)) return 0;
  if (flag) {
    CString text;
    double w = 0.0;
    if (CTKComponentManager::Instance()->GetComAttribute(GetComId(), L"gzmk", text)) {
      w = std::wcstod(text.GetString(), nullptr);
      if (!std::isfinite(w) || w < 0.0) w = 0.0;
    }
    comWidth_ = w;
  }
  return 1;
}

int CQzAcDkw::GetDKW(int edge, CDkwEdgeInfo& info) const {
  for (const auto& [e, record] : edges_)
    if (e == edge) {
      info = record;
      return 1;
    }
  info = CDkwEdgeInfo();
  return 0;
}

int CQzAcDkw::AddDKW(int edge, const CDkwEdgeInfo& info) {
  if (!assertWriteEnabled() || edge < 0) return 0;
  for (auto& [e, record] : edges_)
    if (e == edge) {
      record = info;
      return 1;
    }
  edges_.emplace_back(edge, info);
  return 1;
}

int CQzAcDkw::RemoveDKW(int edge) {
  if (!assertWriteEnabled()) return 0;
  for (size_t i = 0; i < edges_.size(); ++i)
    if (edges_[i].first == edge) {
      edges_.erase(edges_.begin() + static_cast<long>(i));
      return 1;
    }
  return 1;
}

void CQzAcDkw::GetDKWEdges(AcArray<int>& edges) const {
  edges.setLogicalLength(0);
  for (const auto& [e, record] : edges_) edges.append(e);
}

int CQzAcDkw::GetGzmkBoundEdgeInfo(AcDbPolyline& outline, CArray<CDkwEdgeInfo, CDkwEdgeInfo&>& infos) const {
  infos.SetSize(0);
  std::vector<int> sources;
  if (!Widened(outline, &sources)) return 0;
  for (int src : sources) {
    CDkwEdgeInfo info;
    if (src >= 0) GetDKW(src, info);
    infos.Add(info);
  }
  return 1;
}

int CQzAcDkw::GetGzmkBoundEdgeInfo(AcDbPolyline& outline, CArray<CDkwEdgeInfo>& infos) const {
  CArray<CDkwEdgeInfo, CDkwEdgeInfo&> list;
  const int r = GetGzmkBoundEdgeInfo(outline, list);
  infos.SetSize(0);
  for (const CDkwEdgeInfo& i : list) infos.Add(i);
  return r;
}

int CQzAcDkw::GetFilterForDkw(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACDKW"});
  return filter ? 1 : 0;
}

Adesk::Boolean CQzAcDkw::subWorldDraw(AcGiWorldDraw* mode) {
  AcDbPolyline drawn;
  if (GetGZMK() > 0.0 && CQzAcAreaEnt::GetBound(drawn) && QzEntGeo::DrawPolyline(mode, drawn)) return false;
  return DrawBoundAndLabel(mode);
}

Acad::ErrorStatus CQzAcDkw::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d ux(1, 0, 0);
  ux.transformBy(xform);
  wskd_ *= ux.length();
  comWidth_ *= ux.length();
  return CQzAcAreaEnt::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcDkw::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kDkwVersion);
  filer->writeDouble(wskd_);
  filer->writeBool(useWskd_);
  filer->writeBool(wskdFromJc_);
  filer->writeDouble(comWidth_);
  filer->writeInt32(static_cast<Adesk::Int32>(edges_.size()));
  for (const auto& [e, record] : edges_) {
    filer->writeInt32(e);
    record.dwgOut(filer);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDkw::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, n = 0;
  double wskd = 0.0, comWidth = 0.0;
  bool use = false, fromJc = false;
  if (!in.Version(kDkwVersion, version) || !in.Real(wskd) || !in.Bool(use) || (version >= 2 && !in.Bool(fromJc)) ||
      !in.Real(comWidth) || !in.Count(n))
    return in.status();
  std::vector<std::pair<int, CDkwEdgeInfo>> edges;
  for (int i = 0; i < n; ++i) {
    int e = 0;
    CDkwEdgeInfo record;
    if (!in.Int(e, 0) || !record.dwgIn(in)) return in.status();
    for (const auto& x : edges)
      if (x.first == e) {
        in.Fail();
        return in.status();
      }
    edges.emplace_back(e, record);
  }
  if (wskd < 0.0 || comWidth < 0.0) {
    in.Fail();
    return in.status();
  }
  wskd_ = wskd;
  useWskd_ = use;
  wskdFromJc_ = fromJc;
  comWidth_ = comWidth;
  edges_.swap(edges);
  return Acad::eOk;
}

// DXF: 100 CQzAcDkw, 70 version, 43 own width, 290 use it, 291 it came from the foundation (from
// version 2), 44 component width, 91 edge count, per edge 92 index and its slope set.
Acad::ErrorStatus CQzAcDkw::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcDkw");
  filer->writeInt16(70, kDkwVersion);
  filer->writeDouble(43, wskd_);
  filer->writeBool(290, useWskd_);
  filer->writeBool(291, wskdFromJc_);
  filer->writeDouble(44, comWidth_);
  filer->writeInt32(91, static_cast<Adesk::Int32>(edges_.size()));
  for (const auto& [e, record] : edges_) {
    filer->writeInt32(92, e);
    record.dxfOut(filer);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDkw::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcDkw");
  int version = 0, n = 0;
  double wskd = 0.0, comWidth = 0.0;
  bool use = false, fromJc = false;
  if (!in.Marker(L"CQzAcDkw") || !in.Version(70, kDkwVersion, version) || !in.Real(43, wskd) || !in.Bool(290, use) ||
      (version >= 2 && !in.Bool(291, fromJc)) || !in.Real(44, comWidth) || !in.Count(91, n))
    return in.status();
  std::vector<std::pair<int, CDkwEdgeInfo>> edges;
  for (int i = 0; i < n; ++i) {
    int e = 0;
    CDkwEdgeInfo record;
    if (!in.Int(92, e, 0) || !record.dxfIn(in)) return in.status();
    for (const auto& x : edges)
      if (x.first == e) {
        in.Fail(L"two slope sets for edge %d", e);
        return in.status();
      }
    edges.emplace_back(e, record);
  }
  if (wskd < 0.0 || comWidth < 0.0) {
    in.Fail(L"a negative working-face width");
    return in.status();
  }
  wskd_ = wskd;
  useWskd_ = use;
  wskdFromJc_ = fromJc;
  comWidth_ = comWidth;
  edges_.swap(edges);
  return Acad::eOk;
}

CQzAcBaseRoom::~CQzAcBaseRoom() = default;
bool CQzAcBaseRoom::AcceptsComType(int comType) const { return comType == 1302; }

int CQzAcBaseRoom::SetFreedomDraw(int freedom) {
  if (!assertWriteEnabled()) return 0;
  freedom_ = freedom != 0;
  return 1;
}

int CQzAcBaseRoom::GetFilterForBaseRoom(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACBASEROOM"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcBaseRoom::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeBool(freedom_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBaseRoom::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  bool freedom = true;
  if (!in.Version(kVersion, version) || !in.Bool(freedom)) return in.status();
  freedom_ = freedom;
  return Acad::eOk;
}

// DXF: 100 CQzAcBaseRoom, 70 version, 290 drawn freely.
Acad::ErrorStatus CQzAcBaseRoom::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcBaseRoom");
  filer->writeInt16(70, kVersion);
  filer->writeBool(290, freedom_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBaseRoom::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcBaseRoom");
  int version = 0;
  bool freedom = true;
  if (!in.Marker(L"CQzAcBaseRoom") || !in.Version(70, kVersion, version) || !in.Bool(290, freedom))
    return in.status();
  freedom_ = freedom;
  return Acad::eOk;
}
