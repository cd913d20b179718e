// CQzAcAreaEnt: the outline, its vertex access, the plane points, drawing and filing.
#include "suite/QzEntBase/area_ent.h"

#include <cmath>

#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/ent_geometry.h"

// Keeps a closed plan outline in poly_ and a flag, boundGiven_, telling an outline handed in
// through SetBound from one a derived class built and stored through SetPolyRaw. Area, region and
// drawing read the outline through the virtual GetBound, so they follow what a derived class
// reports; the vertex methods, GetEntData, transforming and filing work on poly_ itself. Plane
// points and the slope flags live in the OdBGArea that the constructor hands to the base class.
// The public setters ask assertWriteEnabled before they change anything.
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcAreaEnt, CQzAcEntity)

namespace {
constexpr int kVersion = 1;
}  // namespace

// GetBGArea casts the base class's elevation data to OdBGArea without a check, so the object
// passed here has to be of that type. The polyline is closed from the start, so vertices added one
// by one already form a closed outline.
CQzAcAreaEnt::CQzAcAreaEnt() : CQzAcEntity(std::make_unique<OdBGArea>()) { poly_.setClosed(true); }

CQzAcAreaEnt::CQzAcAreaEnt(const CQzAcAreaEnt& other)
    : CQzAcEntity(other), poly_(other.poly_), boundGiven_(other.boundGiven_) {}

CQzAcAreaEnt& CQzAcAreaEnt::operator=(const CQzAcAreaEnt& other) {
  if (this == &other) return *this;
  CQzAcEntity::operator=(other);
  QzEntGeo::CopyPolyline(other.poly_, poly_);
  boundGiven_ = other.boundGiven_;
  return *this;
}

CQzAcAreaEnt::~CQzAcAreaEnt() = default;

// Two vertices enclose an area only when at least one edge is an arc: (0,0) and (10,0) with zero
// bulges run there and back on one line and are refused, while a bulge of 1 on either vertex makes
// a half disc and passes.
bool CQzAcAreaEnt::IsValidOutline(const AcDbPolyline& outline) {
  if (!outline.isClosed()) return false;
  const auto& v = outline.vertices();
  bool hasArc = false;
  for (const auto& x : v) {
    if (!std::isfinite(x.pt.x) || !std::isfinite(x.pt.y) || !std::isfinite(x.bulge)) return false;
    if (x.bulge != 0.0) hasArc = true;
  }
  if (!std::isfinite(outline.elevation())) return false;
  return v.size() >= 3 || (v.size() == 2 && hasArc);
}

// The rules are checked before anything is copied, so a refused outline leaves the stored one, the
// flag and the label alone. The label is moved last because it follows the outline just stored.
int CQzAcAreaEnt::SetBound(const AcDbPolyline& outline) {
  if (!assertWriteEnabled() || !IsValidOutline(outline)) return 0;
  QzEntGeo::CopyPolyline(outline, poly_);
  boundGiven_ = true;
  FollowOutlineWithLabel();
  return 1;
}

// Clearing the flag keeps later rebuilds possible, since derived classes skip theirs while
// IsBoundGiven holds. There is no write check here: constructors of derived classes also come this
// way.
void CQzAcAreaEnt::SetPolyRaw(const AcDbPolyline& pl) {
  QzEntGeo::CopyPolyline(pl, poly_);
  boundGiven_ = false;
  FollowOutlineWithLabel();
}

int CQzAcAreaEnt::GetBound(AcDbPolyline& pl) const {
  QzEntGeo::CopyPolyline(poly_, pl);
  return poly_.numVerts() > 0 ? 1 : 0;
}

int CQzAcAreaEnt::GetArea(CGeArea& area) const {
  AcDbPolyline pl;
  if (!GetBound(pl)) return 0;
  return area.ResignFrom(pl) ? 1 : 0;
}

double CQzAcAreaEnt::GetAreaValue() const {
  AcDbPolyline pl;
  if (!GetBound(pl)) return 0.0;
  // The sign depends on the direction the vertices run in, so it is dropped: a 4 by 3 rectangle
  // gives 12 either way round.
  return std::fabs(QzEntGeo::SignedArea(pl));
}

void CQzAcAreaEnt::reset() {
  if (!assertWriteEnabled()) return;
  UnplaceLabel();
  recordGraphicsModified(true);
}

// Like the other vertex edits, this leaves boundGiven_ as it is, so a class that builds its shape
// from parameters replaces the edit at its next rebuild unless the outline was given.
Acad::ErrorStatus CQzAcAreaEnt::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return poly_.addVertexAt(index, pt, bulge);
}

Acad::ErrorStatus CQzAcAreaEnt::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return poly_.setPointAt(index, pt);
}

Acad::ErrorStatus CQzAcAreaEnt::setBulgeAt(unsigned int index, double bulge) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return poly_.setBulgeAt(index, bulge);
}

Acad::ErrorStatus CQzAcAreaEnt::removeVertexAt(unsigned int index) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return poly_.removeVertexAt(index);
}

int CQzAcAreaEnt::SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  if (!assertWriteEnabled()) return 0;
  GetBGArea().SetPtOn(p1, p2, p3);
  return 1;
}

int CQzAcAreaEnt::SetLean(int lean) {
  if (!assertWriteEnabled()) return 0;
  GetBGArea().SetLean(lean != 0);
  return 1;
}

int CQzAcAreaEnt::SetLx(int lx) {
  if (!assertWriteEnabled()) return 0;
  GetBGArea().SetLx(lx != 0);
  return 1;
}

int CQzAcAreaEnt::SetLxPt(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                          const AcGePoint3d& p4) {
  if (!assertWriteEnabled()) return 0;
  GetBGArea().SetLxPt(p1, p2, p3, p4);
  return 1;
}

int CQzAcAreaEnt::GetEntData(CQzEntityData* data) const {
  if (!CQzAcEntity::GetEntData(data)) return 0;
  // Emptied first so that an array reused from an earlier call does not keep old points. The
  // points come from poly_, not GetBound, and carry no bulges.
  data->vertices.setLogicalLength(0);
  for (unsigned i = 0; i < poly_.numVerts(); ++i) {
    AcGePoint3d p;
    poly_.getPointAt(i, p);
    data->vertices.append(p);
  }
  return 1;
}

// The region is shown filled, as the suite shows components, so what lies over it is found by
// a crossing inside it as well as on its edges.
Adesk::Boolean CQzAcAreaEnt::subWorldDraw(AcGiWorldDraw* mode) {
  AcDbPolyline pl;
  if (GetBound(pl) && QzEntGeo::DrawFilledRegion(mode, pl)) return false;
  return DrawBoundAndLabel(mode);
}

Acad::ErrorStatus CQzAcAreaEnt::subTransformBy(const AcGeMatrix3d& xform) {
  QzEntGeo::TransformPolyline(poly_, xform);
  return CQzAcEntity::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcAreaEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Each class in the chain writes its own version after its base's fields. dwgInFields reads in
  // this same order, so a field moved here must move there too.
  filer->writeInt16(kVersion);
  QzFile::OutPolyline(filer, poly_);
  filer->writeBool(boundGiven_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcAreaEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  AcDbPolyline pl;
  bool given = false;
  if (!in.Version(kVersion, version) || !QzFile::InPolyline(in, pl) || !in.Bool(given)) return in.status();
  // Members are set only after all fields of this class have been read, so a broken record leaves
  // the outline and its flag as they were.
  QzEntGeo::CopyPolyline(pl, poly_);
  boundGiven_ = given;
  return Acad::eOk;
}

// DXF: 100 CQzAcAreaEnt, 70 version, the outline, 290 outline given.
Acad::ErrorStatus CQzAcAreaEnt::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcAreaEnt");
  filer->writeInt16(70, kVersion);
  QzFile::OutPolyline(filer, poly_);
  filer->writeBool(290, boundGiven_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcAreaEnt::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcAreaEnt");
  int version = 0;
  AcDbPolyline pl;
  bool given = false;
  if (!in.Marker(L"CQzAcAreaEnt") || !in.Version(70, kVersion, version) || !QzFile::InPolyline(in, pl) ||
      !in.Bool(290, given))
    return in.status();
  QzEntGeo::CopyPolyline(pl, poly_);
  boundGiven_ = given;
  return Acad::eOk;
}
