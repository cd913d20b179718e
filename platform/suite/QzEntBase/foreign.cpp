// Walls, beams, columns, outer-wall outlines and slab rebars: geometry and filing.
#include "suite/QzEntBase/foreign.h"

#include <cmath>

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
RX_DEFINE_RUNTIME(CQzAcWQWBX, CQzAcLineEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACWQWBX", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcBanJin, CQzAcLineEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACBANJIN", L"QzEntBase")

namespace {
constexpr int kVersion = 1;
}  // namespace

// ---- CQzAcWall ----

CQzAcWall::CQzAcWall(const AcGePoint3d& start, const AcGePoint3d& end, double thickness, double leftWidth,
                     double bulge) {
  SetLine(start, end, bulge);
  setWidth(thickness > 0.0 ? thickness : 0.0);
  SetLeftWidth(leftWidth < 0.0 ? GetWidth() / 2.0 : leftWidth);
}

CQzAcWall::~CQzAcWall() = default;

CGeBorder CQzAcWall::GetLeftBorder() const { return OffsetCent(GetLeftWidth()); }

CGeBorder CQzAcWall::GetRightBorder() const { return OffsetCent(-(GetWidth() - GetLeftWidth())); }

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

int CQzAcWall::SetCaps(bool begin, bool end) {
  if (!assertWriteEnabled()) return 0;
  beginCap_ = begin;
  endCap_ = end;
  return 1;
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
  filer->writeInt16(kVersion);
  filer->writeBool(beginCap_);
  filer->writeBool(endCap_);
  filer->writeDouble(leanAngle_);
  filer->writeInt32(leanSide_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWall::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, side = 1;
  bool b = true, e = true;
  double angle = 0.0;
  if (!in.Version(kVersion, version) || !in.Bool(b) || !in.Bool(e) || !in.Real(angle) || !in.Int(side, 0, 1))
    return in.status();
  beginCap_ = b;
  endCap_ = e;
  leanAngle_ = angle;
  leanSide_ = side;
  return Acad::eOk;
}

// DXF: 100 CQzAcWall, 70 version, 290/291 begin and end caps, 45 lean angle, 71 lean side.
Acad::ErrorStatus CQzAcWall::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcWall");
  filer->writeInt16(70, kVersion);
  filer->writeBool(290, beginCap_);
  filer->writeBool(291, endCap_);
  filer->writeDouble(45, leanAngle_);
  filer->writeInt16(71, static_cast<Adesk::Int16>(leanSide_));
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcWall::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcTrimableEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcWall");
  int version = 0, side = 1;
  bool b = true, e = true;
  double angle = 0.0;
  if (!in.Marker(L"CQzAcWall") || !in.Version(70, kVersion, version) || !in.Bool(290, b) || !in.Bool(291, e) ||
      !in.Real(45, angle) || !in.Int(71, side, 0, 1))
    return in.status();
  beginCap_ = b;
  endCap_ = e;
  leanAngle_ = angle;
  leanSide_ = side;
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

CQzAcWQWBX::CQzAcWQWBX(const AcDbPolyline& line) { SetPolyCent(line); }
CQzAcWQWBX::~CQzAcWQWBX() = default;

CQzAcBanJin::CQzAcBanJin(const AcDbPolyline& line) { SetPolyCent(line); }
CQzAcBanJin::~CQzAcBanJin() = default;
