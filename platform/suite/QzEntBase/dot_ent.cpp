// CQzAcDotEnt: insertion point, axes, mirror flag, local shape, drawing and filing.
#include "suite/QzEntBase/dot_ent.h"

#include <cmath>

#include "arx/ge/line3d.h"
#include "suite/QzEntBase/ent_geometry.h"

// Places a shape given in the entity's own axes into the drawing and keeps those axes consistent
// as they are set, transformed and filed. GetBound maps the stored local shape through ToWorld on
// each call, so moving the insertion point or turning the axes needs no stored outline to be
// updated. The mirror flag and the turning sense of the axes go together: SetVctX derives Y from
// the flag, and subTransformBy flips the flag when the sense changes. Filing writes the base part
// first, then these fields, and reading follows the same order.
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcDotEnt, CQzAcEntity)

namespace {
constexpr int kVersion = 1;
constexpr double kPi = 3.14159265358979323846;

// A vector without a plan part, such as (0, 0, 5), comes back as (1, 0, 0) instead of dividing by
// zero.
AcGeVector3d PlanUnit(AcGeVector3d v) {
  v.z = 0.0;
  const double len = v.length();
  return len > 0.0 ? v / len : AcGeVector3d(1, 0, 0);
}
}  // namespace

CQzAcDotEnt::CQzAcDotEnt(std::unique_ptr<OdBGData> bg) : CQzAcEntity(std::move(bg)) {}

CQzAcDotEnt::~CQzAcDotEnt() = default;

int CQzAcDotEnt::SetInsertPt(const AcGePoint3d& pt) {
  if (!assertWriteEnabled()) return 0;
  insertPt_ = pt;
  return 1;
}

int CQzAcDotEnt::SetVctX(const AcGeVector3d& x) {
  if (!assertWriteEnabled()) return 0;
  // The plan length is tested before PlanUnit is called, because PlanUnit would turn a vertical
  // vector into the world X axis. A refused vector leaves both axes as they were.
  AcGeVector3d plan(x.x, x.y, 0.0);
  if (plan.length() <= 1e-12) return 0;
  vctX_ = PlanUnit(plan);
  // For x = (3, 4, 0) the X direction is (0.6, 0.8) and Y is (-0.8, 0.6); while mirrored, Y
  // becomes (0.8, -0.6).
  vctY_ = AcGeVector3d(-vctX_.y, vctX_.x, 0.0);
  if (mirrored_) vctY_ = -vctY_;
  return 1;
}

double CQzAcDotEnt::GetRotateAngle() const {
  double a = std::atan2(vctX_.y, vctX_.x);
  // atan2 gives negative angles for directions below the X axis: (0, -1) gives -pi/2, which
  // becomes 3pi/2.
  if (a < 0.0) a += 2.0 * kPi;
  return a;
}

int CQzAcDotEnt::GetMirrorMatrix(AcGeMatrix3d& m) const {
  // An unmirrored entity leaves m untouched, so the caller must test the result before using it.
  if (!mirrored_) return 0;
  m = AcGeMatrix3d::mirroring(AcGeLine3d(insertPt_, vctX_));
  return 1;
}

int CQzAcDotEnt::SetLocalShape(const AcDbPolyline& shape) {
  if (!assertWriteEnabled()) return 0;
  QzEntGeo::CopyPolyline(shape, shape_);
  return 1;
}

AcGePoint3d CQzAcDotEnt::ToWorld(double x, double y) const { return insertPt_ + vctX_ * x + vctY_ * y; }

AcDbPolyline CQzAcDotEnt::Rectangle(double width, double length) {
  AcDbPolyline pl;
  const double w = width / 2.0, l = length / 2.0;
  // Counter-clockwise from the lower left corner: width 4 and length 6 give (-2,-3), (2,-3),
  // (2,3), (-2,3).
  pl.addVertexAt(0, AcGePoint2d(-w, -l));
  pl.addVertexAt(1, AcGePoint2d(w, -l));
  pl.addVertexAt(2, AcGePoint2d(w, l));
  pl.addVertexAt(3, AcGePoint2d(-w, l));
  pl.setClosed(true);
  return pl;
}

int CQzAcDotEnt::GetBound(AcDbPolyline& pl) const {
  pl.reset(false, 0);
  const auto& v = shape_.vertices();
  // The local frame turns the other way while mirrored, and arcs with it.
  const bool flip = vctX_.x * vctY_.y - vctX_.y * vctY_.x < 0.0;
  for (size_t i = 0; i < v.size(); ++i) {
    const AcGePoint3d p = ToWorld(v[i].pt.x, v[i].pt.y);
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(p.x, p.y), flip ? -v[i].bulge : v[i].bulge);
  }
  pl.setClosed(shape_.isClosed());
  // The height comes from the insertion point; the elevation of the local shape plays no part.
  pl.setElevation(insertPt_.z);
  return v.empty() ? 0 : 1;
}

int CQzAcDotEnt::GetEntData(CQzEntityData* data) const {
  if (!CQzAcEntity::GetEntData(data)) return 0;
  // The base has filled the common fields and the outline; the vertices are cut down to the
  // insertion point alone, so points from an earlier use of data don't stay.
  data->vertices.setLogicalLength(0);
  data->vertices.append(insertPt_);
  return 1;
}

Adesk::Boolean CQzAcDotEnt::subWorldDraw(AcGiWorldDraw* mode) { return DrawBoundAndLabel(mode); }

Acad::ErrorStatus CQzAcDotEnt::subTransformBy(const AcGeMatrix3d& xform) {
  insertPt_.transformBy(xform);
  AcGeVector3d x = vctX_, y = vctY_;
  x.transformBy(xform);
  y.transformBy(xform);
  // The turning sense must be taken before the axes are overwritten. Mirroring X (1,0), Y (0,1)
  // about the Y axis gives X (-1,0): the cross product goes from 1 to -1 and the flag flips. A
  // rotation keeps the sign, and a second mirror flips the flag back.
  const bool wasRight = vctX_.x * vctY_.y - vctX_.y * vctY_.x > 0.0;
  vctX_ = PlanUnit(x);
  vctY_ = PlanUnit(y);
  const bool isRight = vctX_.x * vctY_.y - vctX_.y * vctY_.x > 0.0;
  if (wasRight != isRight) mirrored_ = !mirrored_;
  return CQzAcEntity::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcDotEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writePoint3d(insertPt_);
  filer->writeVector3d(vctX_);
  filer->writeVector3d(vctY_);
  filer->writeBool(mirrored_);
  QzFile::OutPolyline(filer, shape_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDotEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  AcGePoint3d pt;
  AcGeVector3d x, y;
  bool mirrored = false;
  AcDbPolyline shape;
  // Values go into locals in the order dwgOutFields wrote them, so a failed read leaves this
  // class's members unchanged.
  if (!in.Version(kVersion, version) || !in.Point(pt) || !in.Vector(x) || !in.Vector(y) || !in.Bool(mirrored) ||
      !QzFile::InPolyline(in, shape))
    return in.status();
  // A direction without length would collapse the placed outline onto a line or a point, so the
  // record is refused.
  if (x.length() <= 1e-12 || y.length() <= 1e-12) {
    in.Fail();
    return in.status();
  }
  insertPt_ = pt;
  vctX_ = x;
  vctY_ = y;
  mirrored_ = mirrored;
  QzEntGeo::CopyPolyline(shape, shape_);
  return Acad::eOk;
}

// DXF: 100 CQzAcDotEnt, 70 version, 11 insertion point, 12 X and 13 Y direction, 290 mirrored,
// the local shape.
Acad::ErrorStatus CQzAcDotEnt::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcDotEnt");
  filer->writeInt16(70, kVersion);
  filer->writePoint3d(11, insertPt_);
  filer->writeVector3d(12, vctX_);
  filer->writeVector3d(13, vctY_);
  filer->writeBool(290, mirrored_);
  QzFile::OutPolyline(filer, shape_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcDotEnt::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcDotEnt");
  int version = 0;
  AcGePoint3d pt;
  AcGeVector3d x, y;
  bool mirrored = false;
  AcDbPolyline shape;
  if (!in.Marker(L"CQzAcDotEnt") || !in.Version(70, kVersion, version) || !in.Point(11, pt) ||
      !in.Vector(12, x) || !in.Vector(13, y) || !in.Bool(290, mirrored) || !QzFile::InPolyline(in, shape))
    return in.status();
  if (x.length() <= 1e-12 || y.length() <= 1e-12) {
    in.Fail(L"a zero direction");
    return in.status();
  }
  insertPt_ = pt;
  vctX_ = x;
  vctY_ = y;
  mirrored_ = mirrored;
  QzEntGeo::CopyPolyline(shape, shape_);
  return Acad::eOk;
}
