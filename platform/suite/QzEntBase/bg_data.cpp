// Elevation data and its filing (a kind first, then the fields of that kind).
#include "suite/QzEntBase/bg_data.h"

void OdBGData::ResetToDefault(int bits) {
  bits &= kBGBoth;
  mode_ &= ~bits;
  if (bits & kBGDi) di_ = 0.0;
  if (bits & kBGDing) ding_ = 0.0;
}

void OdBGData::SetBG(double v) {
  if (mode_ & kBGDing) ding_ = v;
  if (mode_ & kBGDi) di_ = v;
  if (IsDefault()) di_ = ding_ = v;
}

bool OdBGData::operator==(const OdBGData& o) const {
  return FilingKind() == o.FilingKind() && mode_ == o.mode_ && di_ == o.di_ && ding_ == o.ding_;
}

void OdBGData::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(mode_);
  filer->writeDouble(di_);
  filer->writeDouble(ding_);
}

bool OdBGData::dwgIn(QzFile::DwgIn& in) {
  int mode = 0;
  double di = 0.0, ding = 0.0;
  if (!in.Int(mode, 0, kBGBoth) || !in.Real(di) || !in.Real(ding)) return false;
  mode_ = mode;
  di_ = di;
  ding_ = ding;
  return true;
}

// DXF: 77 mode, 140 bottom, 141 top.
void OdBGData::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt16(77, static_cast<Adesk::Int16>(mode_));
  filer->writeDouble(140, di_);
  filer->writeDouble(141, ding_);
}

bool OdBGData::dxfIn(QzFile::DxfIn& in) {
  int mode = 0;
  double di = 0.0, ding = 0.0;
  if (!in.Int(77, mode, 0, kBGBoth) || !in.Length(140, di) || !in.Length(141, ding)) return false;
  mode_ = mode;
  di_ = di;
  ding_ = ding;
  return true;
}

namespace {
std::unique_ptr<OdBGData> MakeKind(int kind) {
  switch (kind) {
    case 0: return std::make_unique<OdBGData>();
    case 1: return std::make_unique<OdBGArea>();
    case 2: return std::make_unique<OdBGLine_JD>();
    default: return nullptr;
  }
}
}  // namespace

void OdBGData::DwgOutAny(AcDbDwgFiler* filer, const OdBGData& data) {
  filer->writeInt32(data.FilingKind());
  data.dwgOut(filer);
}

void OdBGData::DxfOutAny(AcDbDxfFiler* filer, const OdBGData& data) {
  filer->writeInt16(78, static_cast<Adesk::Int16>(data.FilingKind()));
  data.dxfOut(filer);
}

std::unique_ptr<OdBGData> OdBGData::DwgInAny(QzFile::DwgIn& in) {
  int kind = 0;
  if (!in.Int(kind, 0, 2)) return nullptr;
  std::unique_ptr<OdBGData> data = MakeKind(kind);
  if (!data->dwgIn(in)) return nullptr;
  return data;
}

std::unique_ptr<OdBGData> OdBGData::DxfInAny(QzFile::DxfIn& in) {
  int kind = 0;
  if (!in.Int(78, kind, 0, 2)) return nullptr;
  std::unique_ptr<OdBGData> data = MakeKind(kind);
  if (!data->dxfIn(in)) return nullptr;
  return data;
}

// A new outline entity's plane is level at 0 over a 3000 square.
OdBGArea::OdBGArea() {
  pt_[0].set(0, 0, 0);
  pt_[1].set(3000, 0, 0);
  pt_[2].set(0, 3000, 0);
  pt_[3].set(3000, 3000, 0);
}

void OdBGArea::SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  pt_[0] = p1;
  pt_[1] = p2;
  pt_[2] = p3;
}

void OdBGArea::SetLxPt(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4) {
  pt_[0] = p1;
  pt_[1] = p2;
  pt_[2] = p3;
  pt_[3] = p4;
}

void OdBGArea::GetLxPt(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4) const {
  p1 = pt_[0];
  p2 = pt_[1];
  p3 = pt_[2];
  p4 = pt_[3];
}

bool OdBGArea::operator==(const OdBGData& o) const {
  if (!OdBGData::operator==(o)) return false;
  const auto& a = static_cast<const OdBGArea&>(o);
  if (lean_ != a.lean_ || lx_ != a.lx_) return false;
  for (int i = 0; i < 4; ++i)
    if (pt_[i].x != a.pt_[i].x || pt_[i].y != a.pt_[i].y || pt_[i].z != a.pt_[i].z) return false;
  return true;
}

void OdBGArea::dwgOut(AcDbDwgFiler* filer) const {
  OdBGData::dwgOut(filer);
  filer->writeBool(lean_);
  filer->writeBool(lx_);
  for (const AcGePoint3d& p : pt_) filer->writePoint3d(p);
}

bool OdBGArea::dwgIn(QzFile::DwgIn& in) {
  OdBGArea r;
  if (!r.OdBGData::dwgIn(in) || !in.Bool(r.lean_) || !in.Bool(r.lx_)) return false;
  for (AcGePoint3d& p : r.pt_)
    if (!in.Point(p)) return false;
  *this = r;
  return true;
}

// DXF: the base fields, 290 sloped, 291 "LX", 13 to 16 the four plane points.
void OdBGArea::dxfOut(AcDbDxfFiler* filer) const {
  OdBGData::dxfOut(filer);
  filer->writeBool(290, lean_);
  filer->writeBool(291, lx_);
  for (int i = 0; i < 4; ++i) filer->writePoint3d(13 + i, pt_[i]);
}

bool OdBGArea::dxfIn(QzFile::DxfIn& in) {
  OdBGArea r;
  if (!r.OdBGData::dxfIn(in) || !in.Bool(290, r.lean_) || !in.Bool(291, r.lx_)) return false;
  for (int i = 0; i < 4; ++i)
    if (!in.Point(13 + i, r.pt_[i])) return false;
  *this = r;
  return true;
}

bool OdBGLine_JD::operator==(const OdBGData& o) const {
  if (!OdBGData::operator==(o)) return false;
  const auto& l = static_cast<const OdBGLine_JD&>(o);
  return dingArr_ == l.dingArr_ && diArr_ == l.diArr_;
}

void OdBGLine_JD::dwgOut(AcDbDwgFiler* filer) const {
  OdBGData::dwgOut(filer);
  filer->writeInt32(dingArr_.length());
  for (double v : dingArr_) filer->writeDouble(v);
  filer->writeInt32(diArr_.length());
  for (double v : diArr_) filer->writeDouble(v);
}

bool OdBGLine_JD::dwgIn(QzFile::DwgIn& in) {
  OdBGLine_JD r;
  if (!r.OdBGData::dwgIn(in)) return false;
  for (AcGeDoubleArray* arr : {&r.dingArr_, &r.diArr_}) {
    int n = 0;
    if (!in.Count(n)) return false;
    for (int i = 0; i < n; ++i) {
      double v = 0.0;
      if (!in.Real(v)) return false;
      arr->append(v);
    }
  }
  *this = r;
  return true;
}

// DXF: the base fields, 96 count and 142 tops, 97 count and 143 bottoms.
void OdBGLine_JD::dxfOut(AcDbDxfFiler* filer) const {
  OdBGData::dxfOut(filer);
  filer->writeInt32(96, dingArr_.length());
  for (double v : dingArr_) filer->writeDouble(142, v);
  filer->writeInt32(97, diArr_.length());
  for (double v : diArr_) filer->writeDouble(143, v);
}

bool OdBGLine_JD::dxfIn(QzFile::DxfIn& in) {
  OdBGLine_JD r;
  if (!r.OdBGData::dxfIn(in)) return false;
  int n = 0;
  if (!in.Count(96, n)) return false;
  for (int i = 0; i < n; ++i) {
    double v = 0.0;
    if (!in.Length(142, v)) return false;
    r.dingArr_.append(v);
  }
  if (!in.Count(97, n)) return false;
  for (int i = 0; i < n; ++i) {
    double v = 0.0;
    if (!in.Length(143, v)) return false;
    r.diArr_.append(v);
  }
  *this = r;
  return true;
}
