// CQzAcMtjc: the raft's per-edge lists and their filing.
#include "suite/QzEntBase/mtjc.h"

#include <cstdlib>

RX_DEFINE_RUNTIME(CQzAcMtjc, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACMTJC", L"QzEntBase")

namespace {
constexpr int kVersion = 1;

CString NumberText(double v) {
  CString text;
  text.Format(L"%.15g", v);
  if (std::wcstod(text.GetString(), nullptr) != v) text.Format(L"%.17g", v);
  return text;
}

template <class R>
void OutList(AcDbDwgFiler* filer, const std::vector<R>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.size()));
  for (const R& r : list) r.dwgOut(filer);
}

template <class R>
void OutList(AcDbDxfFiler* filer, int countCode, const std::vector<R>& list) {
  filer->writeInt32(countCode, static_cast<Adesk::Int32>(list.size()));
  for (const R& r : list) r.dxfOut(filer);
}

// A list with two records for one edge is damaged: the raft keeps one per edge and kind.
template <class R>
bool InList(QzFile::DwgIn& in, std::vector<R>& out) {
  int n = 0;
  if (!in.Count(n)) return false;
  std::vector<R> read;
  for (int i = 0; i < n; ++i) {
    R r;
    if (!r.dwgIn(in)) return false;
    for (const R& x : read)
      if (x.GetEdge() == r.GetEdge()) return in.Fail();
    read.push_back(r);
  }
  out.swap(read);
  return true;
}

template <class R>
bool InList(QzFile::DxfIn& in, int countCode, std::vector<R>& out) {
  int n = 0;
  if (!in.Count(countCode, n)) return false;
  std::vector<R> read;
  for (int i = 0; i < n; ++i) {
    R r;
    if (!r.dxfIn(in)) return false;
    for (const R& x : read)
      if (x.GetEdge() == r.GetEdge()) return in.Fail(L"two records for edge %d", r.GetEdge());
    read.push_back(r);
  }
  out.swap(read);
  return true;
}
}  // namespace

CQzAcMtjc::CQzAcMtjc(const AcDbPolyline& outline) {
  // A raft's outline is closed whether or not the polyline says so.
  AcDbPolyline closed(outline);
  closed.setClosed(true);
  if (IsValidOutline(closed)) SetPolyRaw(closed);
}

CQzAcMtjc::~CQzAcMtjc() = default;
bool CQzAcMtjc::AcceptsComType(int comType) const { return comType == 507; }

void CQzAcMtjc::GetTFFPSet(CStringArray& widths, CStringArray& coefficients, AcArray<int>& edges) const {
  widths.SetSize(0);
  coefficients.SetSize(0);
  edges.setLogicalLength(0);
  for (const CTffp& r : tffp_) {
    widths.Add(NumberText(r.GetTFGZ()));
    coefficients.Add(NumberText(r.GetTFFPXS()));
    edges.append(r.GetEdge());
  }
}

void CQzAcMtjc::GetPDOld(CStringArray& names, AcArray<int>& vertices) const {
  names.SetSize(0);
  vertices.setLogicalLength(0);
  for (size_t i = 0; i < pdOldNames_.size(); ++i) {
    names.Add(pdOldNames_[i]);
    vertices.append(pdOldVertices_[i]);
  }
}

int CQzAcMtjc::SetPDOld(const CStringArray& names, const AcArray<int>& vertices) {
  if (!assertWriteEnabled() || names.GetSize() != vertices.length()) return 0;
  pdOldNames_.assign(names.begin(), names.end());
  pdOldVertices_.assign(vertices.begin(), vertices.end());
  return 1;
}

int CQzAcMtjc::GetFilterForMtjc(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACMTJC"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcMtjc::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  OutList(filer, pd_);
  OutList(filer, tffp_);
  OutList(filer, qj_);
  filer->writeInt32(static_cast<Adesk::Int32>(pdOldNames_.size()));
  for (size_t i = 0; i < pdOldNames_.size(); ++i) {
    filer->writeString(pdOldNames_[i]);
    filer->writeInt32(pdOldVertices_[i]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcMtjc::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, n = 0;
  std::vector<CBjsz> pd;
  std::vector<CTffp> tffp;
  std::vector<CQj> qj;
  if (!in.Version(kVersion, version) || !InList(in, pd) || !InList(in, tffp) || !InList(in, qj) || !in.Count(n))
    return in.status();
  std::vector<CString> names;
  std::vector<int> vertices;
  for (int i = 0; i < n; ++i) {
    CString name;
    int v = 0;
    if (!in.Text(name) || !in.Int(v)) return in.status();
    names.push_back(name);
    vertices.push_back(v);
  }
  pd_.swap(pd);
  tffp_.swap(tffp);
  qj_.swap(qj);
  pdOldNames_.swap(names);
  pdOldVertices_.swap(vertices);
  return Acad::eOk;
}

// DXF: 100 CQzAcMtjc, 70 version, 91 boundary forms, 92 earthwork slopes, 93 roll-ups (each a
// count and its records), 94 old assignments (3 name, 95 vertex each).
Acad::ErrorStatus CQzAcMtjc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcMtjc");
  filer->writeInt16(70, kVersion);
  OutList(filer, 91, pd_);
  OutList(filer, 92, tffp_);
  OutList(filer, 93, qj_);
  filer->writeInt32(94, static_cast<Adesk::Int32>(pdOldNames_.size()));
  for (size_t i = 0; i < pdOldNames_.size(); ++i) {
    filer->writeString(3, pdOldNames_[i]);
    filer->writeInt32(95, pdOldVertices_[i]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcMtjc::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcMtjc");
  int version = 0, n = 0;
  std::vector<CBjsz> pd;
  std::vector<CTffp> tffp;
  std::vector<CQj> qj;
  if (!in.Marker(L"CQzAcMtjc") || !in.Version(70, kVersion, version) || !InList(in, 91, pd) ||
      !InList(in, 92, tffp) || !InList(in, 93, qj) || !in.Count(94, n))
    return in.status();
  std::vector<CString> names;
  std::vector<int> vertices;
  for (int i = 0; i < n; ++i) {
    CString name;
    int v = 0;
    if (!in.Text(3, name) || !in.Int(95, v)) return in.status();
    names.push_back(name);
    vertices.push_back(v);
  }
  pd_.swap(pd);
  tffp_.swap(tffp);
  qj_.swap(qj);
  pdOldNames_.swap(names);
  pdOldVertices_.swap(vertices);
  return Acad::eOk;
}
