// CQzAcSTJSJ: single pits, split and merge, drawing and filing; CQzAcPitOfWell.
#include "suite/QzEntBase/stjsj.h"

#include <algorithm>
#include <cmath>

#include "suite/QzEntBase/ent_geometry.h"

RX_DEFINE_RUNTIME(CQzAcSTJSJ, CQzAcDotEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACSTJSJ", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcPitOfWell, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACPITOFWELL", L"QzEntBase")

namespace {
constexpr int kVersion = 1;

bool ClosedOutline(const AcDbPolyline& pl) {
  if (!pl.isClosed()) return false;
  bool arc = false;
  for (const auto& v : pl.vertices()) {
    if (!std::isfinite(v.pt.x) || !std::isfinite(v.pt.y) || !std::isfinite(v.bulge)) return false;
    if (v.bulge != 0.0) arc = true;
  }
  return pl.numVerts() >= 3 || (pl.numVerts() == 2 && arc);
}

unsigned SegmentCount(const AcDbPolyline& pl) { return pl.isClosed() ? pl.numVerts() : pl.numVerts() - 1; }
}  // namespace

CQzAcSTJSJ::CQzAcSTJSJ(const AcDbPolyline& outline, const AcArray<double>& slopes, double bottom) {
  if (!ClosedOutline(outline)) return;
  Pit p;
  QzEntGeo::CopyPolyline(outline, p.outline);
  p.slopes = slopes;
  p.bottom = bottom;
  pits_.push_back(p);
  PlaceAtFirstPit();
}

CQzAcSTJSJ::CQzAcSTJSJ(const AcDbPolyline* outline) {
  if (!outline || !ClosedOutline(*outline)) return;
  Pit p;
  QzEntGeo::CopyPolyline(*outline, p.outline);
  for (unsigned i = 0; i < SegmentCount(*outline); ++i) p.slopes.append(kVertical);
  pits_.push_back(p);
  PlaceAtFirstPit();
}

CQzAcSTJSJ::~CQzAcSTJSJ() = default;
bool CQzAcSTJSJ::AcceptsComType(int comType) const { return comType == 511; }

void CQzAcSTJSJ::PlaceAtFirstPit() {
  if (pits_.empty()) return;
  AcGePoint3d pt;
  if (QzEntGeo::LabelPoint(pits_[0].outline, pt) || pits_[0].outline.getPointAt(0, pt) == Acad::eOk)
    CQzAcDotEnt::SetInsertPt(pt);
}

int CQzAcSTJSJ::GetPolyline(int i, AcDbPolyline& outline) const {
  if (!Valid(i) || !ClosedOutline(pits_[i].outline)) return 0;
  QzEntGeo::CopyPolyline(pits_[i].outline, outline);
  return 1;
}

int CQzAcSTJSJ::SetPolyline(int i, const AcDbPolyline& outline) {
  if (!assertWriteEnabled() || !Valid(i) || !ClosedOutline(outline)) return 0;
  QzEntGeo::CopyPolyline(outline, pits_[i].outline);
  if (i == 0) PlaceAtFirstPit();
  return 1;
}

int CQzAcSTJSJ::GetArrPitches(int i, AcArray<double>& slopes) const {
  if (!Valid(i)) return 0;
  slopes = pits_[i].slopes;
  return 1;
}

int CQzAcSTJSJ::SetArrPitches(int i, const AcArray<double>& slopes) {
  if (!assertWriteEnabled() || !Valid(i)) return 0;
  for (double s : slopes)
    if (!std::isfinite(s)) return 0;
  pits_[i].slopes = slopes;
  return 1;
}

int CQzAcSTJSJ::GetDepthAt(int i, double& bottom) const {
  if (!Valid(i)) return 0;
  bottom = pits_[i].bottom;
  return 1;
}

int CQzAcSTJSJ::SetDepthAt(int i, double bottom) {
  if (!assertWriteEnabled() || !Valid(i) || !std::isfinite(bottom)) return 0;
  pits_[i].bottom = bottom;
  return 1;
}

int CQzAcSTJSJ::GetMjHdlAt(int i, CString& handle) const {
  if (!Valid(i)) return 0;
  handle = pits_[i].host;
  return 1;
}

int CQzAcSTJSJ::SetMjHdlAt(int i, const CString& handle) {
  if (!assertWriteEnabled() || !Valid(i)) return 0;
  pits_[i].host = handle;
  return 1;
}

int CQzAcSTJSJ::Merge(const CQzAcSTJSJ* other) {
  if (!other || !assertWriteEnabled()) return 0;
  const bool wasEmpty = pits_.empty();
  const std::vector<Pit> theirs = other->pits_;  // other may be this entity
  pits_.insert(pits_.end(), theirs.begin(), theirs.end());
  if (wasEmpty) PlaceAtFirstPit();
  return 1;
}

CQzAcSTJSJ* CQzAcSTJSJ::Split(int index, int comId) const {
  if (!Valid(index)) return nullptr;
  auto* piece = new CQzAcSTJSJ();
  if (!piece->SetComId(comId)) {
    delete piece;
    return nullptr;
  }
  piece->pits_.push_back(pits_[index]);
  piece->PlaceAtFirstPit();
  piece->setPropertiesFrom(this);
  piece->SetName(GetName());
  piece->SetTextHeight(GetTextHeight());
  piece->SetTextPos(piece->CalTextPos());
  piece->GetBGData()->SetBGMode(GetBGData()->GetBGMode());
  piece->GetBGData()->SetDiBG(GetBGData()->GetDiBG());
  piece->GetBGData()->SetDingBG(GetBGData()->GetDingBG());
  return piece;
}

int CQzAcSTJSJ::GetBound(AcDbPolyline& pl) const {
  pl.reset(false, 0);
  if (pits_.empty()) return 0;
  if (pits_.size() == 1) {
    QzEntGeo::CopyPolyline(pits_[0].outline, pl);
    return 1;
  }
  AcDbExtents ext;
  for (const Pit& p : pits_) {
    AcDbExtents e;
    if (p.outline.getGeomExtents(e) == Acad::eOk) ext.addExt(e);
  }
  if (ext.isEmpty()) return 0;
  const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  pl.addVertexAt(0, AcGePoint2d(lo.x, lo.y));
  pl.addVertexAt(1, AcGePoint2d(hi.x, lo.y));
  pl.addVertexAt(2, AcGePoint2d(hi.x, hi.y));
  pl.addVertexAt(3, AcGePoint2d(lo.x, hi.y));
  pl.setClosed(true);
  pl.setElevation(pits_[0].outline.elevation());
  return 1;
}

AcGePoint3d CQzAcSTJSJ::CalTextPos() const {
  AcGePoint3d pt;
  if (!pits_.empty() && QzEntGeo::LabelPoint(pits_[0].outline, pt)) return pt;
  return GetInsertPt();
}

int CQzAcSTJSJ::GetFilterForSTJSJ(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACSTJSJ"});
  return filter ? 1 : 0;
}

Adesk::Boolean CQzAcSTJSJ::subWorldDraw(AcGiWorldDraw* mode) {
  for (const Pit& p : pits_)
    if (QzEntGeo::DrawPolyline(mode, p.outline)) return false;
  return CQzAcEntity::subWorldDraw(mode);
}

Acad::ErrorStatus CQzAcSTJSJ::subTransformBy(const AcGeMatrix3d& xform) {
  for (Pit& p : pits_) QzEntGeo::TransformPolyline(p.outline, xform);
  return CQzAcDotEnt::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcSTJSJ::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcDotEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(pits_.size()));
  for (const Pit& p : pits_) {
    QzFile::OutPolyline(filer, p.outline);
    filer->writeInt32(p.slopes.length());
    for (double s : p.slopes) filer->writeDouble(s);
    filer->writeDouble(p.bottom);
    filer->writeString(p.host);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcSTJSJ::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcDotEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, n = 0;
  if (!in.Version(kVersion, version) || !in.Count(n)) return in.status();
  std::vector<Pit> pits;
  for (int i = 0; i < n; ++i) {
    Pit p;
    int m = 0;
    if (!QzFile::InPolyline(in, p.outline) || !in.Count(m)) return in.status();
    for (int j = 0; j < m; ++j) {
      double s = 0.0;
      if (!in.Real(s)) return in.status();
      p.slopes.append(s);
    }
    if (!in.Real(p.bottom) || !in.Text(p.host)) return in.status();
    pits.push_back(p);
  }
  pits_.swap(pits);
  return Acad::eOk;
}

// DXF: 100 CQzAcSTJSJ, 70 version, 91 pit count; per pit its outline, 92 slope count with
// 43 slopes, 44 bottom, 1 host raft handle text.
Acad::ErrorStatus CQzAcSTJSJ::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcDotEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcSTJSJ");
  filer->writeInt16(70, kVersion);
  filer->writeInt32(91, static_cast<Adesk::Int32>(pits_.size()));
  for (const Pit& p : pits_) {
    QzFile::OutPolyline(filer, p.outline);
    filer->writeInt32(92, p.slopes.length());
    for (double s : p.slopes) filer->writeDouble(43, s);
    filer->writeDouble(44, p.bottom);
    filer->writeString(1, p.host);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcSTJSJ::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcDotEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcSTJSJ");
  int version = 0, n = 0;
  if (!in.Marker(L"CQzAcSTJSJ") || !in.Version(70, kVersion, version) || !in.Count(91, n)) return in.status();
  std::vector<Pit> pits;
  for (int i = 0; i < n; ++i) {
    Pit p;
    int m = 0;
    if (!QzFile::InPolyline(in, p.outline) || !in.Count(92, m)) return in.status();
    for (int j = 0; j < m; ++j) {
      double s = 0.0;
      if (!in.Real(43, s)) return in.status();
      p.slopes.append(s);
    }
    if (!in.Real(44, p.bottom) || !in.Text(1, p.host)) return in.status();
    pits.push_back(p);
  }
  pits_.swap(pits);
  return Acad::eOk;
}

CQzAcPitOfWell::~CQzAcPitOfWell() = default;
bool CQzAcPitOfWell::AcceptsComType(int comType) const { return comType == 510; }
