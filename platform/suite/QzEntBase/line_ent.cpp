// The line entities: centre line, widths, the strip outline, end elevations, filing.
#include "suite/QzEntBase/line_ent.h"

#include <algorithm>
#include <cmath>

#include "arx/ge/bulge.h"
#include "suite/QzEntBase/ent_geometry.h"

RX_DEFINE_RUNTIME_ABSTRACT(CQzAcLineEnt, CQzAcEntity)
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcMultiLineEnt, CQzAcLineEnt)
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcOneLineEnt, CQzAcLineEnt)
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcTrimableEnt, CQzAcOneLineEnt)

namespace {
constexpr int kVersion = 1;
}  // namespace

CQzAcLineEnt::CQzAcLineEnt() : CQzAcEntity(std::make_unique<OdBGLine_JD>()) {}
CQzAcLineEnt::~CQzAcLineEnt() = default;
CQzAcMultiLineEnt::~CQzAcMultiLineEnt() = default;
CQzAcOneLineEnt::~CQzAcOneLineEnt() = default;
CQzAcTrimableEnt::~CQzAcTrimableEnt() = default;

int CQzAcLineEnt::GetPolyCent(AcDbPolyline& pl) const {
  QzEntGeo::CopyPolyline(cent_, pl);
  return cent_.numVerts() > 0 ? 1 : 0;
}

int CQzAcLineEnt::SetPolyCent(const AcDbPolyline& pl) {
  if (!assertWriteEnabled() || pl.numVerts() < 2) return 0;
  for (const auto& v : pl.vertices())
    if (!std::isfinite(v.pt.x) || !std::isfinite(v.pt.y) || !std::isfinite(v.bulge)) return 0;
  QzEntGeo::CopyPolyline(pl, cent_);
  return 1;
}

void CQzAcLineEnt::SetCentRaw(const AcDbPolyline& pl) { QzEntGeo::CopyPolyline(pl, cent_); }

int CQzAcLineEnt::setWidth(double width) {
  if (!assertWriteEnabled() || !(width >= 0.0)) return 0;
  width_ = width;
  leftWidth_ = std::min(leftWidth_, width_);
  return 1;
}

int CQzAcLineEnt::SetLeftWidth(double leftWidth) {
  if (!assertWriteEnabled() || !(leftWidth >= 0.0) || leftWidth > width_) return 0;
  leftWidth_ = leftWidth;
  return 1;
}

bool CQzAcLineEnt::RefreshStrip() const {
  if (cent_.numVerts() < 2 || width_ <= 0.0) return false;
  const double right = width_ - leftWidth_;
  const auto& v = cent_.vertices();
  bool same = strip_.valid && strip_.centre.size() == v.size() && strip_.elevation == cent_.elevation() &&
              strip_.left == leftWidth_ && strip_.right == right;
  for (size_t i = 0; same && i < v.size(); ++i)
    same = strip_.centre[i].first.x == v[i].pt.x && strip_.centre[i].first.y == v[i].pt.y &&
           strip_.centre[i].second == v[i].bulge;
  if (same) return true;
  AcDbPolyline built(static_cast<unsigned>(2 * v.size() + 2));
  strip_.built = MakeOutline(built);
  strip_.outline.assign(built.vertices().size(), {});
  for (size_t i = 0; i < built.vertices().size(); ++i)
    strip_.outline[i] = {built.vertices()[i].pt, built.vertices()[i].bulge};
  strip_.centre.assign(v.size(), {});
  for (size_t i = 0; i < v.size(); ++i) strip_.centre[i] = {v[i].pt, v[i].bulge};
  strip_.elevation = cent_.elevation();
  strip_.left = leftWidth_;
  strip_.right = right;
  strip_.haveExtents = false;
  if (strip_.built && !strip_.outline.empty()) {
    strip_.extentsStatus = built.getGeomExtents(strip_.extents);
    // The outline need not reach the centre line's ends (a wall ending on the face of another).
    AcDbExtents centre;
    if (strip_.extentsStatus == Acad::eOk && cent_.getGeomExtents(centre) == Acad::eOk) strip_.extents.addExt(centre);
    strip_.haveExtents = true;
  }
  strip_.valid = true;
  return true;
}

bool CQzAcLineEnt::MakeOutline(AcDbPolyline& out) const {
  return QzEntGeo::StripOutline(cent_, leftWidth_, width_ - leftWidth_, out);
}

int CQzAcLineEnt::GetBound(AcDbPolyline& pl) const {
  if (cent_.numVerts() < 2) {
    pl.reset(false, 0);
    return 0;
  }
  if (width_ <= 0.0) {
    QzEntGeo::CopyPolyline(cent_, pl);
    return 1;
  }
  RefreshStrip();
  if (!strip_.built) return 0;
  // Replayed as the strip is built, so the caller's polyline ends the same either way.
  pl.reset(false, 0);
  unsigned k = 0;
  for (const auto& [pt, bulge] : strip_.outline) pl.addVertexAt(k++, pt, bulge);
  pl.setClosed(true);
  pl.setElevation(cent_.elevation());
  return 1;
}

Acad::ErrorStatus CQzAcLineEnt::subGetGeomExtents(AcDbExtents& extents) const {
  if (!RefreshStrip() || !strip_.haveExtents) return CQzAcEntity::subGetGeomExtents(extents);
  extents = strip_.extents;
  return strip_.extentsStatus;
}

AcGePoint3d CQzAcLineEnt::CalTextPos() const {
  const auto& v = cent_.vertices();
  const double z = cent_.elevation();
  if (v.empty()) return CQzAcEntity::CalTextPos();  // no line yet: where the label started
  const size_t n = v.size();
  const size_t segs = cent_.isClosed() ? n : n - 1;
  double total = 0.0;
  for (size_t i = 0; i < segs; ++i) total += bulge::length(v[i].pt, v[(i + 1) % n].pt, v[i].bulge);
  double half = total / 2.0;
  for (size_t i = 0; i < segs; ++i) {
    const double len = bulge::length(v[i].pt, v[(i + 1) % n].pt, v[i].bulge);
    if (len > 0.0 && half <= len) {
      const AcGePoint2d p = bulge::pointAt(v[i].pt, v[(i + 1) % n].pt, v[i].bulge, half / len);
      return AcGePoint3d(p.x, p.y, z);
    }
    half -= len;
  }
  return AcGePoint3d(v[0].pt.x, v[0].pt.y, z);
}

int CQzAcLineEnt::GetEntData(CQzEntityData* data) const {
  if (!CQzAcEntity::GetEntData(data)) return 0;
  data->vertices.setLogicalLength(0);
  for (unsigned i = 0; i < cent_.numVerts(); ++i) {
    AcGePoint3d p;
    cent_.getPointAt(i, p);
    data->vertices.append(p);
  }
  data->tops = GetBGLine().GetDingBGArr();
  data->bottoms = GetBGLine().GetDiBGArr();
  return 1;
}

Adesk::Boolean CQzAcLineEnt::subWorldDraw(AcGiWorldDraw* mode) {
  if (width_ > 0.0 && QzEntGeo::DrawPolyline(mode, cent_)) return false;
  return DrawBoundAndLabel(mode);
}

Acad::ErrorStatus CQzAcLineEnt::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d ux(1, 0, 0), uy(0, 1, 0);
  ux.transformBy(xform);
  uy.transformBy(xform);
  const double scale = ux.length();
  QzEntGeo::TransformPolyline(cent_, xform);
  width_ *= scale;
  leftWidth_ *= scale;
  // A mirror turns the left side into the right one.
  if (ux.x * uy.y - ux.y * uy.x < 0.0) leftWidth_ = width_ - leftWidth_;
  return CQzAcEntity::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcLineEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  QzFile::OutPolyline(filer, cent_);
  filer->writeDouble(width_);
  filer->writeDouble(leftWidth_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLineEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  AcDbPolyline cent;
  double width = 0.0, left = 0.0;
  if (!in.Version(kVersion, version) || !QzFile::InPolyline(in, cent) || !in.Real(width) || !in.Real(left))
    return in.status();
  if (width < 0.0 || left < 0.0 || left > width) {
    in.Fail();
    return in.status();
  }
  QzEntGeo::CopyPolyline(cent, cent_);
  width_ = width;
  leftWidth_ = left;
  return Acad::eOk;
}

// DXF: 100 CQzAcLineEnt, 70 version, the centre line, 43 width, 44 left width.
Acad::ErrorStatus CQzAcLineEnt::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcLineEnt");
  filer->writeInt16(70, kVersion);
  QzFile::OutPolyline(filer, cent_);
  filer->writeDouble(43, width_);
  filer->writeDouble(44, leftWidth_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcLineEnt::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcLineEnt");
  int version = 0;
  AcDbPolyline cent;
  double width = 0.0, left = 0.0;
  if (!in.Marker(L"CQzAcLineEnt") || !in.Version(70, kVersion, version) || !QzFile::InPolyline(in, cent) ||
      !in.Real(43, width) || !in.Real(44, left))
    return in.status();
  if (width < 0.0 || left < 0.0 || left > width) {
    in.Fail(L"the widths %g and %g do not fit together", width, left);
    return in.status();
  }
  QzEntGeo::CopyPolyline(cent, cent_);
  width_ = width;
  leftWidth_ = left;
  return Acad::eOk;
}

int CQzAcOneLineEnt::SetLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  if (!assertWriteEnabled()) return 0;
  if (AcGePoint2d(start.x, start.y).distanceTo(AcGePoint2d(end.x, end.y)) <= 1e-9 || !std::isfinite(bulge)) return 0;
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(start.x, start.y), bulge);
  pl.addVertexAt(1, AcGePoint2d(end.x, end.y));
  pl.setElevation(start.z);
  SetCentRaw(pl);
  return 1;
}

AcGePoint3d CQzAcOneLineEnt::GetStartPt() const {
  AcGePoint3d p;
  if (Cent().numVerts() > 0) Cent().getPointAt(0, p);
  return p;
}

AcGePoint3d CQzAcOneLineEnt::GetEndPt() const {
  AcGePoint3d p;
  if (Cent().numVerts() > 0) Cent().getPointAt(Cent().numVerts() - 1, p);
  return p;
}

double CQzAcOneLineEnt::GetBulge() const {
  double b = 0.0;
  if (Cent().numVerts() > 1) Cent().getBulgeAt(0, b);
  return b;
}

int CQzAcOneLineEnt::SetDibg(double start, double end) {
  if (!assertWriteEnabled()) return 0;
  GetBGLine().SetDiBGArr(AcGeDoubleArray{start, end});
  GetBGLine().SetDiBG(std::min(start, end));
  GetBGLine().AppendBGMode(OdBGData::kBGDi);
  return 1;
}

int CQzAcOneLineEnt::SetDingbg(double start, double end) {
  if (!assertWriteEnabled()) return 0;
  GetBGLine().SetDingBGArr(AcGeDoubleArray{start, end});
  GetBGLine().SetDingBG(std::max(start, end));
  GetBGLine().AppendBGMode(OdBGData::kBGDing);
  return 1;
}

CGeBorder CQzAcTrimableEnt::GetLCent() const {
  if (Cent().numVerts() < 2) return CGeBorder();
  return CGeBorder(GetStartPt(), GetEndPt(), GetBulge());
}

AcGeVector3d CQzAcTrimableEnt::GetVectorBegin() const {
  if (Cent().numVerts() < 2) return AcGeVector3d(1, 0, 0);
  const AcGeVector2d t = bulge::tangentAt(GetStartPt().convert2d(), GetEndPt().convert2d(), GetBulge(), 0.0);
  return AcGeVector3d(t.x, t.y, 0.0);
}

AcGeVector3d CQzAcTrimableEnt::GetVectorEnd() const {
  if (Cent().numVerts() < 2) return AcGeVector3d(1, 0, 0);
  const AcGeVector2d t = bulge::tangentAt(GetStartPt().convert2d(), GetEndPt().convert2d(), GetBulge(), 1.0);
  return AcGeVector3d(t.x, t.y, 0.0);
}

CGeBorder CQzAcTrimableEnt::OffsetCent(double d) const {
  if (Cent().numVerts() < 2) return CGeBorder();
  const AcGePoint3d a = GetStartPt(), b = GetEndPt();
  const double bg = GetBulge();
  bulge::Arc arc;
  if (bulge::arcOf(a, b, bg, arc)) {
    const double r = arc.radius + (arc.sweep > 0 ? -d : d);
    if (r <= 0.0) return CGeBorder();
    const AcGePoint3d p0(arc.center.x + r * std::cos(arc.startAngle), arc.center.y + r * std::sin(arc.startAngle), a.z);
    const AcGePoint3d p1(arc.center.x + r * std::cos(arc.endAngle), arc.center.y + r * std::sin(arc.endAngle), a.z);
    return CGeBorder(p0, p1, bg);
  }
  AcGeVector3d dir(b.x - a.x, b.y - a.y, 0.0);
  dir /= dir.length();
  const AcGeVector3d off(-dir.y * d, dir.x * d, 0.0);
  return CGeBorder(a + off, b + off, 0.0);
}
