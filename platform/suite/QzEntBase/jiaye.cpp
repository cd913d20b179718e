// CQzAcJiaYe_LB: the host slab handle and its filing.
#include "suite/QzEntBase/jiaye.h"

RX_DEFINE_RUNTIME(CQzAcJiaYe_LB, CQzAcMultiLineEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                  AcDb::kAllAllowedBits, L"QZACJIAYE_LB", L"QzEntBase")

namespace {
constexpr int kVersion = 1;
}  // namespace

CQzAcJiaYe_LB::~CQzAcJiaYe_LB() = default;
bool CQzAcJiaYe_LB::AcceptsComType(int comType) const { return comType == 410; }

int CQzAcJiaYe_LB::SetBanHandle(const AcDbHandle& handle) {
  if (!assertWriteEnabled()) return 0;
  banHandle_ = handle;
  return 1;
}

int CQzAcJiaYe_LB::GetFilterForJiaYe_LB(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACJIAYE_LB"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcJiaYe_LB::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcMultiLineEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeAcDbHandle(banHandle_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcJiaYe_LB::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcMultiLineEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  AcDbHandle h;
  if (!in.Version(kVersion, version) || !in.Handle(h)) return in.status();
  banHandle_ = h;
  return Acad::eOk;
}

// DXF: 100 CQzAcJiaYe_LB, 70 version, 320 the slab's handle.
Acad::ErrorStatus CQzAcJiaYe_LB::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcMultiLineEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcJiaYe_LB");
  filer->writeInt16(70, kVersion);
  filer->writeHandle(320, banHandle_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcJiaYe_LB::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcMultiLineEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcJiaYe_LB");
  int version = 0;
  AcDbHandle h;
  if (!in.Marker(L"CQzAcJiaYe_LB") || !in.Version(70, kVersion, version) || !in.Handle(320, h)) return in.status();
  banHandle_ = h;
  return Acad::eOk;
}
