// CQzAcEntity: component id, name label, elevation data, object-data stores and their filing.
#include "suite/QzEntBase/entity.h"

#include "arx/gi/worldDraw.h"
#include "suite/QzEntBase/ent_geometry.h"
#include "suite/QzProjectDb/component_manager.h"

// Holds what the suite's entities share: the component id, the name label, the elevation data and
// the object-data stores. Derived classes supply their outline through GetBound, and the label
// position, the extents and the data handed out by GetEntData all build on it. A label follows the
// outline until it has been placed by a setter or read from a drawing. The read functions collect
// the fields in locals, in the order they were written, and take them over once everything has
// been read.
RX_DEFINE_RUNTIME_ABSTRACT(CQzAcEntity, AcDbEntity)

namespace {
constexpr int kVersion = 1;
}  // namespace

// Default elevation data is made when none is given, because the other methods use bg_ without
// testing it.
CQzAcEntity::CQzAcEntity(std::unique_ptr<OdBGData> bg) : bg_(bg ? std::move(bg) : std::make_unique<OdBGData>()) {}

// Written by hand because bg_ has a single owner and must be cloned; sharing it would let one
// entity change the elevations of another. A new field has to be added here and in operator= as
// well.
CQzAcEntity::CQzAcEntity(const CQzAcEntity& other)
    : AcDbEntity(other),
      CQzObjectDataHost(other),
      comId_(other.comId_),
      name_(other.name_),
      showInfo_(other.showInfo_),
      textPos_(other.textPos_),
      textPlaced_(other.textPlaced_),
      textHeight_(other.textHeight_),
      bg_(other.bg_->Clone()),
      objData_(other.objData_) {}

CQzAcEntity& CQzAcEntity::operator=(const CQzAcEntity& other) {
  if (this == &other) return *this;
  AcDbEntity::operator=(other);
  comId_ = other.comId_;
  name_ = other.name_;
  showInfo_ = other.showInfo_;
  textPos_ = other.textPos_;
  textPlaced_ = other.textPlaced_;
  textHeight_ = other.textHeight_;
  bg_ = other.bg_->Clone();
  objData_ = other.objData_;
  return *this;
}

CQzAcEntity::~CQzAcEntity() = default;

// The base takes components of every type; derived classes narrow this down, and SetComId asks it
// before it takes an id.
bool CQzAcEntity::AcceptsComType(int) const { return true; }

int CQzAcEntity::SetComId(int comId) {
  if (!assertWriteEnabled()) return 0;
  QzComponentInfo info;
  // The component must exist and its type must be accepted before the id is stored, so a refused
  // call keeps the old component.
  if (!CTKComponentManager::Instance()->GetComponent(comId, info)) return 0;
  if (!AcceptsComType(info.type)) return 0;
  comId_ = comId;
  return 1;
}

int CQzAcEntity::GetComtype(int& type) const {
  // An unknown component sets type to 0 as well as returning 0.
  type = CTKComponentManager::Instance()->GetComType(comId_);
  return type != 0 ? 1 : 0;
}

int CQzAcEntity::UpdateFromDb(int flag) {
  if (!assertWriteEnabled()) return 0;
  // With flag 0 only a redraw is requested. A component whose name can't be found leaves the
  // current name in place.
  if (flag) {
    CString name;
    if (CTKComponentManager::Instance()->GetComName(comId_, name)) name_ = name;
  }
  recordGraphicsModified(true);
  return 1;
}

int CQzAcEntity::SetName(const CString& name) {
  if (!assertWriteEnabled()) return 0;
  name_ = name;
  return 1;
}

int CQzAcEntity::SetShowInfo(int flags) {
  if (!assertWriteEnabled()) return 0;
  showInfo_ = flags;
  return 1;
}

int CQzAcEntity::SetTextHeight(double height) {
  // Written as a negated comparison so that a NaN height is refused along with zero and negative
  // ones.
  if (!assertWriteEnabled() || !(height > 0.0)) return 0;
  textHeight_ = height;
  return 1;
}

// Puts the label at its calculated position and fixes it there: later outline changes no longer
// move it. A height of 0 or less keeps the current text height.
int CQzAcEntity::InitTextPosition(double height) {
  if (!assertWriteEnabled()) return 0;
  if (height > 0.0) textHeight_ = height;
  textPos_ = CalTextPos();
  textPlaced_ = true;
  return 1;
}

void CQzAcEntity::FollowOutlineWithLabel() {
  if (!textPlaced_) textPos_ = CalTextPos();
}

// Clearing the flag first lets FollowOutlineWithLabel recalculate the position at once.
void CQzAcEntity::UnplaceLabel() {
  textPlaced_ = false;
  FollowOutlineWithLabel();
}

int CQzAcEntity::SetTextPos(const AcGePoint3d& pt) {
  if (!assertWriteEnabled()) return 0;
  textPos_ = pt;
  textPlaced_ = true;
  return 1;
}

// Tries a point inside the outline, then the first vertex for an outline that encloses nothing,
// such as a single line, and last the position the label already has.
AcGePoint3d CQzAcEntity::CalTextPos() const {
  AcDbPolyline pl;
  AcGePoint3d pt;
  if (GetBound(pl) && QzEntGeo::LabelPoint(pl, pt)) return pt;
  if (pl.numVerts() > 0) {
    pl.getPointAt(0, pt);
    return pt;
  }
  return textPos_;
}

// Does nothing while the entity is not open for writing, so it can be called without checking
// first.
void CQzAcEntity::Invalidate() {
  if (isWriteEnabled()) recordGraphicsModified(true);
}

// The base has no outline of its own; pl is emptied so that a caller reusing it doesn't keep old
// vertices.
int CQzAcEntity::GetBound(AcDbPolyline& pl) const {
  pl.reset(false, 0);
  return 0;
}

// The project's setting for the component's type comes first. A negative setting, or a component
// of unknown type, falls back to the default of the entity class.
int CQzAcEntity::GetBGModeProject() const {
  int type = 0;
  if (GetComtype(type)) {
    const int mode = CQzProjectBGModes::Get(type);
    if (mode >= 0) return mode;
  }
  return DefaultBGMode();
}

int CQzAcEntity::SetBGMode(int mode) {
  if (!assertWriteEnabled()) return 0;
  bg_->SetBGMode(mode);
  return 1;
}

int CQzAcEntity::AppendBGMode(int bits) {
  if (!assertWriteEnabled()) return 0;
  bg_->AppendBGMode(bits);
  return 1;
}

int CQzAcEntity::SetDiBG(double v) {
  if (!assertWriteEnabled()) return 0;
  bg_->SetDiBG(v);
  return 1;
}

int CQzAcEntity::SetDingBG(double v) {
  if (!assertWriteEnabled()) return 0;
  bg_->SetDingBG(v);
  return 1;
}

int CQzAcEntity::ResetBGToDefault(int bits) {
  if (!assertWriteEnabled()) return 0;
  bg_->ResetToDefault(bits);
  return 1;
}

int CQzAcEntity::GetEntData(CQzEntityData* data) const {
  if (!data) return 0;
  data->comId = comId_;
  GetComtype(data->comType);
  data->handle = objectId().handle();
  data->name = name_;
  // The result is ignored on purpose of the return value: an entity without an outline still hands
  // out its other data, with whatever outline GetBound left.
  GetBound(data->outline);
  return 1;
}

bool CQzAcEntity::SetObjectData(const CString& name, const CQzObjectData& data) {
  if (!assertWriteEnabled()) return false;
  // Setting empty data removes the store of that name, so no empty stores are filed.
  if (data.IsEmpty())
    objData_.Remove(name);
  else
    objData_.Set(name, data);
  return true;
}

Adesk::Boolean CQzAcEntity::subWorldDraw(AcGiWorldDraw* mode) {
  // Bit 0 of the label flags shows the name: flags 1 and 3 draw it, 2 does not. An empty name or a
  // text height of 0 draws nothing.
  if ((showInfo_ & 1) && !name_.IsEmpty() && textHeight_ > 0.0)
    mode->geometry().text(GetTextPos(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, textHeight_, 1.0, 0.0,
                          name_.GetString());
  return true;
}

Adesk::Boolean CQzAcEntity::DrawBoundAndLabel(AcGiWorldDraw* mode) {
  AcDbPolyline pl(8);  // room for a wall's outline, drawn for every entity of a plan
  // An aborted drawing ends here, before the label, and returns false.
  if (GetBound(pl) && QzEntGeo::DrawPolyline(mode, pl)) return false;
  return CQzAcEntity::subWorldDraw(mode);
}

Acad::ErrorStatus CQzAcEntity::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbPolyline pl;
  // Without an outline the label position alone gives the extents, so they are not left empty.
  if (!GetBound(pl) || pl.numVerts() == 0) {
    extents.addPoint(GetTextPos());
    return Acad::eOk;
  }
  return pl.getGeomExtents(extents);
}

Acad::ErrorStatus CQzAcEntity::subTransformBy(const AcGeMatrix3d& xform) {
  textPos_.transformBy(xform);
  AcGeVector3d ux(1, 0, 0);
  ux.transformBy(xform);
  // The length of the transformed X axis is the scale: a factor of 2 turns a text height of 3 into
  // 6, while moves and rotations leave it alone.
  if (ux.length() > 0.0) textHeight_ *= ux.length();
  // Only this kind of elevation data holds points in the drawing. All four have to move with the
  // entity, or they would stay behind at the old place.
  if (auto* area = dynamic_cast<OdBGArea*>(bg_.get())) {
    AcGePoint3d p1 = area->GetPtOn1(), p2 = area->GetPtOn2(), p3 = area->GetPtOn3(), p4 = area->GetPtOn4();
    p1.transformBy(xform);
    p2.transformBy(xform);
    p3.transformBy(xform);
    p4.transformBy(xform);
    area->SetLxPt(p1, p2, p3, p4);
  }
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeInt32(comId_);
  filer->writeString(name_);
  filer->writeInt32(showInfo_);
  filer->writePoint3d(GetTextPos());
  filer->writeDouble(textHeight_);
  OdBGData::DwgOutAny(filer, *bg_);
  objData_.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, comId = -1, showInfo = 0;
  CString name;
  AcGePoint3d textPos;
  double textHeight = 0.0;
  // The binary format carries no field codes here, so this order must match dwgOutFields exactly;
  // a new field needs a place in both.
  if (!in.Version(kVersion, version) || !in.Int(comId) || !in.Text(name) || !in.Int(showInfo) ||
      !in.Point(textPos) || !in.Real(textHeight))
    return in.status();
  std::unique_ptr<OdBGData> bg = OdBGData::DwgInAny(in);
  CQzObjectDataSet objData;
  if (!bg || !objData.dwgIn(in)) return in.status();
  // An entity class keeps the kind of elevation data it was made with.
  if (bg->FilingKind() != bg_->FilingKind()) {
    in.Fail();
    return in.status();
  }
  comId_ = comId;
  name_ = name;
  showInfo_ = showInfo;
  textPos_ = textPos;
  // A position read from the drawing counts as placed, so the label stays where it was filed when
  // the outline changes.
  textPlaced_ = true;
  textHeight_ = textHeight;
  bg_ = std::move(bg);
  objData_ = objData;
  return Acad::eOk;
}

// DXF: 100 CQzAcEntity, 70 version, 90 component, 1 name, 71 label flags, 10 label position,
// 40 text height, the elevation data, the object-data stores.
Acad::ErrorStatus CQzAcEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcEntity");
  filer->writeInt16(70, kVersion);
  filer->writeInt32(90, comId_);
  filer->writeString(1, name_);
  filer->writeInt16(71, static_cast<Adesk::Int16>(showInfo_));
  filer->writePoint3d(10, GetTextPos());
  filer->writeDouble(40, textHeight_);
  OdBGData::DxfOutAny(filer, *bg_);
  objData_.dxfOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcEntity");
  int version = 0, comId = -1, showInfo = 0;
  CString name;
  AcGePoint3d textPos;
  double textHeight = 0.0;
  // The marker and group codes must come in the order dxfOutFields writes them. Nothing is stored
  // in this class's members until the elevation data and the stores have been read too.
  if (!in.Marker(L"CQzAcEntity") || !in.Version(70, kVersion, version) || !in.Int(90, comId) ||
      !in.Text(1, name) || !in.Int(71, showInfo) || !in.Point(10, textPos) ||
      !in.Size(40, textHeight, L"a label height"))
    return in.status();
  std::unique_ptr<OdBGData> bg = OdBGData::DxfInAny(in);
  CQzObjectDataSet objData;
  if (!bg || !objData.dxfIn(in)) return in.status();
  // The kind is compared before bg_ is replaced, so a mismatch keeps the entity's own elevation
  // data and reports both kinds.
  if (bg->FilingKind() != bg_->FilingKind()) {
    in.Fail(L"elevation data of kind %d where kind %d belongs", bg->FilingKind(), bg_->FilingKind());
    return in.status();
  }
  comId_ = comId;
  name_ = name;
  showInfo_ = showInfo;
  textPos_ = textPos;
  textPlaced_ = true;
  textHeight_ = textHeight;
  bg_ = std::move(bg);
  objData_ = objData;
  return Acad::eOk;
}

// Builds a selection filter for one or several entity names. One name gives a single type entry;
// names A and B give <OR, A, B, OR>; an empty list gives null. The caller owns the chain and has
// to release it.
resbuf* QzEntBuildTypeFilter(std::initializer_list<const ACHAR*> dxfNames) {
  resbuf* head = nullptr;
  // tail points at the link to fill next, at first head itself, so the first entry is appended in
  // the same way as the later ones.
  resbuf** tail = &head;
  auto add = [&](int code, const ACHAR* text) {
    resbuf* rb = acutNewRb(code);
    acutNewString(text, rb->resval.rstring);
    *tail = rb;
    tail = &rb->rbnext;
  };
  const bool many = dxfNames.size() > 1;
  if (many) add(-4, L"<OR");
  for (const ACHAR* name : dxfNames) add(RTDXF0, name);
  if (many) add(-4, L"OR>");
  return head;
}
