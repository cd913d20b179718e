// AcDbEntity and AcDbCurve: common properties, drawing traits, transforms, intersections,
// highlight records, filing.
#include "arx/db/entity.h"

#include <cfloat>
#include <cmath>
#include <cwchar>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/dbread.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "arx/gi/worldDraw.h"

// Holds what entities share: layer, colour, linetype, scale and visibility, with their setters,
// drawing traits and DWG and DXF filing. A layer is kept either as an id or, while no record is
// known, as a pending name that acdbAdoptEntity turns into an id of the target database. Code that
// changes the layer then calls keepLayer, so the copy in the database slot stays equal. Public
// calls such as transformBy and intersectWith do the common checks and pass on to sub methods that
// derived classes override. Intersections reduce both curves to lines and arcs in plan, and the
// curve defaults answer eNotApplicable.
VK_DEFINE_STANDARD_ABSTRACT(AcDbEntity, AcDbObject)
VK_DEFINE_STANDARD_ABSTRACT(AcDbCurve, AcDbEntity)

// ---- extents ----
AcDbExtents::AcDbExtents() : min_(DBL_MAX, DBL_MAX, DBL_MAX), max_(-DBL_MAX, -DBL_MAX, -DBL_MAX) {}
// Goes through addPoint, so the corners may come in any order: (5,0,0) and (1,2,0) give min
// (1,0,0) and max (5,2,0).
AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents() {
  addPoint(min);
  addPoint(max);
}

// Unlike the constructor, this refuses corners in the wrong order and then leaves the box as it
// was.
Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
  min_ = min;
  max_ = max;
  return Acad::eOk;
}

// An empty box has min at DBL_MAX and max at -DBL_MAX, so the first point becomes both corners.
// fmin and fmax pass over a NaN coordinate when the other value is a number.
void AcDbExtents::addPoint(const AcGePoint3d& p) {
  min_.set(std::fmin(min_.x, p.x), std::fmin(min_.y, p.y), std::fmin(min_.z, p.z));
  max_.set(std::fmax(max_.x, p.x), std::fmax(max_.y, p.y), std::fmax(max_.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  // The corners of an empty box are the DBL_MAX markers; adding them would stretch this box to the
  // full range.
  if (other.isEmpty()) return;
  addPoint(other.min_);
  addPoint(other.max_);
}

// Grows the box to cover itself and its copy moved by v; it does not shift it. With x from 0 to
// 10, v.x = 3 gives 0 to 13 and v.x = -3 gives -3 to 10.
void AcDbExtents::expandBy(const AcGeVector3d& v) {
  if (isEmpty()) return;
  addPoint(min_ + v);
  addPoint(max_ + v);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
  if (isEmpty()) return;
  AcDbExtents out;
  // The three bits of i choose min or max on each axis, so i = 5 is max x, min y, max z. All eight
  // corners are needed: a unit square turned by 45 degrees about the origin would have no width if
  // only its min and max corners were moved.
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d c((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y, (i & 4) ? max_.z : min_.z);
    out.addPoint(m * c);
  }
  *this = out;
}

// ---- entity ----
namespace {
// One log for the whole process. It is allocated once and not destroyed at exit, so it stays
// usable while other static objects go.
std::vector<AcDbHighlightRecord>& highlightLog() {
  static std::vector<AcDbHighlightRecord>* log = new std::vector<AcDbHighlightRecord>();
  return *log;
}

// An entity in no database falls back on the working database. The result can be null, which
// callers test.
AcDbDatabase* targetDb(const AcDbObject* obj) {
  return obj->database() ? obj->database() : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

// The one way for the free functions here to reach the entity's private layer fields.
struct AcDbEntityAccess {
  static AcDbObjectId& layer(AcDbEntity* e) { return e->layer_; }
  static std::wstring& pending(AcDbEntity* e) { return e->pendingLayer_; }
  // The database slot keeps a copy of the layer; every change of it passes here.
  static void keepLayer(AcDbEntity* e) {
    // The slot is updated only when it holds this very object, so an entity that is in no slot, or
    // not the one the slot points to, cannot overwrite the copy.
    if (AcDbSlot* s = acdbSlotOf(e->objectId()); s && s->obj == e) s->layer = e->layer_;
  }
};

// Gives the entity a layer that belongs to db. A pending name comes first, then the name of the
// layer it had elsewhere, and the current layer when neither yields a record. An entity from
// another database on "Walls" thus ends up on the "Walls" of db, not on a foreign id.
void acdbAdoptEntity(AcDbEntity* e, AcDbDatabase* db) {
  AcDbObjectId& layer = AcDbEntityAccess::layer(e);
  std::wstring& pending = AcDbEntityAccess::pending(e);
  // A live layer of this same database is kept as it is. Callers that want a pending name to win
  // must set the layer id to null first.
  if (!layer.isNull() && layer.dbSerial() == db->serial() && !layer.isErased()) return;
  std::wstring name = pending;
  if (name.empty() && !layer.isNull())
    if (auto* rec = dynamic_cast<AcDbLayerTableRecord*>(acdbPeek(layer))) name = rec->name();
  AcDbObjectId found = name.empty() ? AcDbObjectId::kNull : acdbEnsureLayer(db, name);
  layer = found.isNull() ? db->clayer() : found;
  pending.clear();
  AcDbEntityAccess::keepLayer(e);
}

const std::vector<AcDbHighlightRecord>& acdbHighlightLog() { return highlightLog(); }
void acdbClearHighlightLog() { highlightLog().clear(); }

AcDbEntity::~AcDbEntity() = default;

// The unnamed bool here and in the other property setters has no effect.
Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) { return acdbSetField(this, color_, color); }

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex, bool) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  AcCmColor c;
  // The index is tried on a temporary, so a refused one leaves the present colour unchanged.
  Acad::ErrorStatus es = c.setColorIndex(colorIndex);
  if (es != Acad::eOk) return es;
  color_ = c;
  return Acad::eOk;
}

// The record is asked first, so the answer follows the record's current name. The pending name
// serves entities whose layer has no record yet; with neither, the text is empty.
CString AcDbEntity::layerName() const {
  if (auto* rec = dynamic_cast<AcDbLayerTableRecord*>(acdbPeek(layer_))) return CString(rec->name());
  return CString(pendingLayer_);
}

// Returns a new string that the caller frees with acutDelString.
ACHAR* AcDbEntity::layer() const {
  ACHAR* out = nullptr;
  acutNewString(layerName().GetString(), out);
  return out;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, bool, bool allowHiddenLayer) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!layerName || !*layerName) return Acad::eInvalidInput;
  AcDbDatabase* db = targetDb(this);
  if (!db) return Acad::eNoDatabase;
  // The layer must already exist: an unknown name is refused, not created. The search uses the
  // entity's own database, or the working one if it has none.
  AcDbObjectId id = acdbFindRecord(db->layerTableId(), layerName);
  if (id.isNull()) return Acad::eKeyNotFound;
  auto* rec = static_cast<AcDbLayerTableRecord*>(acdbPeek(id));
  if (rec->isHidden() && !allowHiddenLayer) return Acad::eInvalidInput;
  layer_ = id;
  // Once an id is set the pending name must go, or a later adoption into another database would
  // take the old name over the new layer.
  pendingLayer_.clear();
  AcDbEntityAccess::keepLayer(this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool, bool allowHiddenLayer) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // The cast also refuses ids of objects that are not layers, and ids with no object behind them.
  auto* rec = dynamic_cast<AcDbLayerTableRecord*>(acdbPeek(layerId));
  if (!rec || layerId.isErased()) return Acad::eKeyNotFound;
  // An entity in no database may take a layer from any; acdbAdoptEntity translates it by name when
  // the entity joins one.
  if (database() && layerId.database() != database()) return Acad::eWrongDatabase;
  if (rec->isHidden() && !allowHiddenLayer) return Acad::eInvalidInput;
  layer_ = layerId;
  pendingLayer_.clear();
  AcDbEntityAccess::keepLayer(this);
  return Acad::eOk;
}

// An empty stored name stands for BYLAYER, so callers get that word and never an empty string.
// They free the copy.
ACHAR* AcDbEntity::linetype() const {
  ACHAR* out = nullptr;
  acutNewString(linetype_.empty() ? L"BYLAYER" : linetype_.c_str(), out);
  return out;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* linetypeName, bool) {
  // The comparison is exact. Only the upper-case spelling is turned into the empty stored form.
  const bool byLayer = linetypeName && std::wcscmp(linetypeName, L"BYLAYER") == 0;
  return acdbSetField(this, linetype_, byLayer ? L"" : linetypeName,
                      linetypeName && acdbIsValidSymbolName(linetypeName));
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool) {
  // NaN fails the first test, but infinity passes it, so isfinite is needed too.
  return acdbSetField(this, ltScale_, scale, scale > 0 && std::isfinite(scale));
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool) {
  return acdbSetField(this, visibility_, visibility, visibility == AcDb::kVisible || visibility == AcDb::kInvisible);
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* entity, bool) {
  if (!entity) return Acad::eNullObjectPointer;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // Ids mean nothing in another database, so the layer is carried over by name.
  if (database() && entity->layer_.database() != database()) {
    pendingLayer_ = entity->layerName().str();
    // Without this, acdbAdoptEntity would find the entity's old layer valid and return early, and
    // the source's layer would be lost.
    layer_.setNull();
    acdbAdoptEntity(this, database());
  } else {
    layer_ = entity->layer_;
    pendingLayer_ = entity->pendingLayer_;
    AcDbEntityAccess::keepLayer(this);
  }
  color_ = entity->color_;
  linetype_ = entity->linetype_;
  ltScale_ = entity->ltScale_;
  visibility_ = entity->visibility_;
  return Acad::eOk;
}

// Resets layer, colour, linetype and scale; visibility is left alone. When no database can be
// found the layer id stays as it was.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (!assertWriteEnabled()) return;
  if (!db) db = targetDb(this);
  if (db) layer_ = db->clayer();
  pendingLayer_.clear();
  AcDbEntityAccess::keepLayer(this);
  color_ = AcCmColor();
  linetype_.clear();
  ltScale_ = 1.0;
}

// The traits are set before subWorldDraw, so an override starts from the entity's own properties
// and may change them for parts of its drawing.
Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw* mode) {
  if (!mode) return false;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  traits.setLayer(layer_);
  traits.setColor(color_.colorIndex());
  // The true colour follows the index so that it can refine it. Entities with a plain index send
  // no true colour.
  if (color_.isByColor()) traits.setTrueColor(color_.entityColor());
  traits.setLineType(AcDbObjectId::kNull);
  traits.setFillType(kAcGiFillNever);
  return subWorldDraw(mode);
}

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents&) const { return Acad::eNotApplicable; }

// Write access is checked here, so calls through this method reach overrides of subTransformBy
// with it already granted.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return subTransformBy(xform);
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// Works on a clone and leaves this entity as it is. On success the caller owns the copy; on
// failure entity is null and the clone has been deleted.
Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const {
  entity = nullptr;
  AcRxObject* made = clone();
  auto* copy = dynamic_cast<AcDbEntity*>(made);
  if (!copy) {
    delete made;
    return Acad::eNotApplicable;
  }
  Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) {
    delete copy;
    return es;
  }
  entity = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                            Adesk::GsMarker otherGsMarker) const {
  if (!entity) return Acad::eNullObjectPointer;
  return subIntersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  // Only crossings on the curves as drawn are found; the modes that extend an operand are not
  // handled.
  if (intType != AcDb::kOnBothOperands) return Acad::eNotImplemented;
  std::vector<vkgeo::Prim> mine, theirs;
  double z = 0, otherZ = 0;
  // Both curves must break down into plan lines and arcs. If either cannot, for instance a tilted
  // circle, points is left untouched.
  if (!acdbCurvePrims(this, mine, z) || !acdbCurvePrims(entity, theirs, otherZ)) return Acad::eNotApplicable;
  std::vector<AcGePoint2d> hits;
  // Every piece of one curve is tried against every piece of the other, so the cost grows with the
  // product of their counts.
  for (const auto& p : mine)
    for (const auto& q : theirs) vkgeo::intersect(p, q, hits);
  // Each point once, even where it lies on the joint of two segments.
  for (size_t i = 0; i < hits.size(); ++i) {
    bool seen = false;
    // Hits within 1e-7 on both axes count as one. A line through the corner of a polyline meets
    // both segments there but adds one point. Points already in the caller's array are not
    // compared.
    for (size_t j = 0; j < i && !seen; ++j)
      seen = std::fabs(hits[i].x - hits[j].x) <= 1e-7 && std::fabs(hits[i].y - hits[j].y) <= 1e-7;
    // Heights are not matched, as the test is made in plan; the points take this entity's z. A
    // line at z = 0 over a circle at z = 5 gives points at z = 0.
    if (!seen) points.append(AcGePoint3d(hits[i].x, hits[i].y, z));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::highlight() const { return subHighlight(); }
Acad::ErrorStatus AcDbEntity::unhighlight() const { return subUnhighlight(); }

Acad::ErrorStatus AcDbEntity::subHighlight() const {
  highlighted_ = true;
  // Each call adds a record, even if the state did not change, so the log shows the calls in
  // order. An entity in no database is logged with the handle of its null id.
  highlightLog().push_back({objectId().handle(), true});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subUnhighlight() const {
  highlighted_ = false;
  highlightLog().push_back({objectId().handle(), false});
  return Acad::eOk;
}

void AcDbEntity::recordGraphicsModified(bool setModified) {
  // The counter only goes up; passing false does not undo an earlier change.
  if (setModified) ++graphicsModified_;
}

// The order and widths of these fields must match dwgInFields exactly, since the data carries no
// tags.
Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(layer_));
  // The pending name is filed too, so an entity that has not joined a database keeps its layer
  // through a copy by filer.
  filer->writeString(pendingLayer_.c_str());
  filer->writeString(linetype_.empty() ? L"BYLAYER" : linetype_.c_str());
  // Method, index and rgb are all written whatever the colour is; the reader uses the method to
  // choose between the last two.
  filer->writeInt16(static_cast<Adesk::Int16>(color_.colorMethod()));
  filer->writeUInt16(color_.colorIndex());
  filer->writeUInt32(color_.rgb());
  filer->writeDouble(ltScale_);
  filer->writeInt16(static_cast<Adesk::Int16>(visibility_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId layer;
  CString pending, linetype;
  Adesk::Int16 method = 0, vis = 0;
  Adesk::UInt16 index = 0;
  Adesk::UInt32 rgb = 0;
  double scale = 1.0;
  filer->readHardPointerId(&layer);
  filer->readString(pending);
  filer->readString(linetype);
  filer->readInt16(&method);
  filer->readUInt16(&index);
  filer->readUInt32(&rgb);
  filer->readDouble(&scale);
  filer->readInt16(&vis);
  // One check covers all the reads above. Members are assigned only after this and the value
  // checks, so a failed read leaves the shared properties as they were.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  AcCmColor color;
  bool ok = vis >= 0 && vis <= 1 && scale > 0;
  // The value holds red, green and blue from the high byte down: 0xFF8000 becomes 255, 128, 0. The
  // casts drop the bits above each byte.
  if (method == AcCmEntityColor::kByColor) color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                                                      static_cast<Adesk::UInt8>(rgb));
  else ok = ok && color.setColorIndex(index) == Acad::eOk;
  if (!ok) return acdbDwgReadError(filer);
  layer_ = layer;
  pendingLayer_ = pending.str();
  AcDbEntityAccess::keepLayer(this);
  if (linetype.IsEmpty() || linetype == L"BYLAYER") linetype_.clear();
  else linetype_ = linetype.str();
  color_ = color;
  ltScale_ = scale;
  visibility_ = static_cast<AcDb::Visibility>(vis);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
  CString layerText = layerName();
  // A layer name is always written; an entity with neither record nor pending name goes out on
  // "0".
  filer->writeString(AcDb::kDxfLayerName, layerText.IsEmpty() ? L"0" : layerText.GetString());
  // Values equal to the defaults in dxfInFields are left out, and the reader restores them. This
  // test ignores case, so a stored "ByLayer" is left out as well.
  if (!linetype_.empty() && !acdbNameEqual(linetype_, L"BYLAYER"))
    filer->writeString(AcDb::kDxfLinetypeName, linetype_.c_str());
  if (!color_.isByLayer()) {
    filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(color_.colorIndex()));
    // A true colour is written after its index, so a reader that knows only group 62 still gets a
    // colour.
    if (color_.isByColor()) filer->writeInt32(AcDb::kDxfColorRGB, static_cast<Adesk::Int32>(color_.rgb()));
  }
  if (ltScale_ != 1.0) filer->writeDouble(AcDb::kDxfLinetypeScale, ltScale_);
  if (visibility_ == AcDb::kInvisible) filer->writeInt16(AcDb::kDxfVisibility, 1);
  return filer->filerStatus();
}

Acad::ErrorStatus acdbExpectSubclass(AcDbDxfFiler* filer, const ACHAR* marker) {
  if (filer->atSubclassData(marker)) return Acad::eOk;
  // An error the filer already holds is returned as it is, and the missing marker is reported only
  // when the filer itself is fine.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return filer->setError(Acad::eBadDxfSequence, L"\nmissing subclass marker %s", marker);
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(filer, L"AcDbEntity")) != Acad::eOk) return es;
  // These starting values are what a file means when it leaves the group out: layer 0, colour by
  // layer (256), scale 1, visible. An rgb of -1 means that no true colour was given.
  std::wstring layerText = L"0", linetype;  // none or empty: BYLAYER
  int colorIndex = 256;
  Adesk::Int32 rgb = -1;
  double scale = 1.0;
  int vis = 0;
  es = acdbReadGroups(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfLayerName: layerText = rb.resval.rstring ? rb.resval.rstring : L""; break;
      case AcDb::kDxfLinetypeName: linetype = rb.resval.rstring ? rb.resval.rstring : L""; break;
      case AcDb::kDxfColor: colorIndex = rb.resval.rint; break;
      case AcDb::kDxfColorRGB: rgb = rb.resval.rlong; break;
      case AcDb::kDxfLinetypeScale: scale = rb.resval.rreal; break;
      case AcDb::kDxfVisibility: vis = rb.resval.rint; break;
      default: break;  // groups this platform does not keep (paper space flag, lineweight ...)
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  if (!acdbIsValidSymbolName(layerText.c_str()))
    return filer->setError(Acad::eInvalidSymbolTableName, L"\nbad layer name in group 8");
  AcCmColor color;
  // A true colour wins over group 62, whose value is then not checked at all.
  if (rgb >= 0) {
    color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8), static_cast<Adesk::UInt8>(rgb));
  } else if (colorIndex < 0 || colorIndex > 257 || color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex)) != Acad::eOk) {
    return filer->setError(Acad::eOutOfRange, L"\ncolour %d in group 62 is out of range", colorIndex);
  }
  // Written as a negation so that NaN is refused as well.
  if (!(scale > 0) || !std::isfinite(scale))
    return filer->setError(Acad::eInvalidInput, L"\nlinetype scale in group 48 must be positive");
  // A layer missing from the file's table is kept by name and created when the entity joins
  // the database (or when the reader completes it), so nothing is lost and no handle is taken
  // while the file's own handles are still arriving.
  AcDbDatabase* db = filer->database() ? filer->database() : targetDb(this);
  AcDbObjectId lid = db ? acdbFindRecord(db->layerTableId(), layerText) : AcDbObjectId::kNull;
  layer_ = lid;
  // Either the id or the name is set, never both, which is what acdbAdoptEntity and layerName rely
  // on.
  pendingLayer_ = lid.isNull() ? layerText : L"";
  AcDbEntityAccess::keepLayer(this);
  if (linetype.empty() || linetype == L"BYLAYER") linetype_.clear();
  else linetype_ = std::move(linetype);
  color_ = color;
  ltScale_ = scale;
  // Any value other than zero hides the entity.
  visibility_ = vis ? AcDb::kInvisible : AcDb::kVisible;
  return Acad::eOk;
}

// ---- plan primitives of the standard curves ----
bool acdbCurvePrims(const AcDbEntity* e, std::vector<vkgeo::Prim>& out, double& z) {
  using vkgeo::Prim;
  // Accepts normals along z in either direction. A tilted arc or circle would be an ellipse in
  // plan, which Prim has no form for here.
  auto planar = [](const AcGeVector3d& n) { return std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12 && n.z != 0; };
  if (auto* line = AcDbLine::cast(e)) {
    Prim p;
    p.a = line->startPoint().convert2d();
    p.b = line->endPoint().convert2d();
    // A line has no normal to test, so a sloping one is accepted and reports the height of its
    // start point.
    z = line->startPoint().z;
    out.push_back(p);
    return true;
  }
  if (auto* arc = AcDbArc::cast(e)) {
    if (!planar(arc->normal())) return false;
    Prim p;
    p.isArc = true;
    p.c = arc->center().convert2d();
    p.r = arc->radius();
    AcGePoint3d s;
    arc->getStartPoint(s);
    // The angle is measured from the actual start point in world coordinates, because an arc whose
    // normal points down has its own angles mirrored.
    p.a0 = std::atan2(s.y - p.c.y, s.x - p.c.x);
    // An arc runs counterclockwise about its normal, which is clockwise from above when the normal
    // points down. A quarter arc with normal (0,0,-1) gets a sweep of -pi/2.
    p.sweep = arc->totalAngle() * (arc->normal().z > 0 ? 1 : -1);
    z = arc->center().z;
    out.push_back(p);
    return true;
  }
  if (auto* circle = AcDbCircle::cast(e)) {
    if (!planar(circle->normal())) return false;
    Prim p;
    p.isArc = true;
    p.c = circle->center().convert2d();
    p.r = circle->radius();
    p.a0 = 0;
    // For a full turn neither the start angle nor the direction matters, so the sign of the normal
    // is not used.
    p.sweep = 2 * vkgeo::kPi;
    z = circle->center().z;
    out.push_back(p);
    return true;
  }
  if (auto* pl = AcDbPolyline::cast(e)) {
    if (!planar(pl->normal())) return false;
    // A normal that points down mirrors the plan, so bulges change side: 0.5 is passed on as -0.5.
    double sign = pl->normal().z > 0 ? 1 : -1;
    const auto& v = pl->vertices();
    unsigned n = pl->numSegments();
    // Vertices are stored in the polyline's own plane. The elevation runs along the normal, so 5
    // with normal (0,0,-1) lies at z = -5.
    z = vkgeo::ocsToWcs(pl->normal(), 0, 0, pl->elevation()).z;
    for (unsigned i = 0; i < n; ++i) {
      const auto& a = v[i];
      // The modulo closes the loop: with four vertices, segment 3 runs from v[3] back to v[0].
      const auto& b = v[(i + 1) % v.size()];
      AcGePoint2d p0 = vkgeo::ocsToWcs(pl->normal(), a.pt.x, a.pt.y, pl->elevation()).convert2d();
      AcGePoint2d p1 = vkgeo::ocsToWcs(pl->normal(), b.pt.x, b.pt.y, pl->elevation()).convert2d();
      out.push_back(vkgeo::bulgePrim(p0, p1, a.bulge * sign));
    }
    // A single vertex becomes a line of zero length, so the polyline still has a piece to test.
    if (v.size() == 1) {
      Prim p;
      p.a = p.b = vkgeo::ocsToWcs(pl->normal(), v[0].pt.x, v[0].pt.y, pl->elevation()).convert2d();
      out.push_back(p);
    }
    return true;
  }
  return false;
}

// ---- curve defaults ----
bool AcDbCurve::isClosed() const { return false; }
bool AcDbCurve::isPeriodic() const { return false; }
// From here on, a curve class that does not override a query answers eNotApplicable and leaves the
// caller's numbers and points unset, so the status must be checked before they are used.
Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, bool) const {
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getSpline(AcDbSpline*& spline) const {
  // The pointer is cleared even though the call fails, so a caller that deletes it afterwards does
  // no harm.
  spline = nullptr;
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::reverseCurve() { return Acad::eNotApplicable; }
