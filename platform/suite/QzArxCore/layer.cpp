// Layer records, the current-layer scope and QzLayer's helpers over the drawing's layer table.
#include "suite/QzArxCore/layer.h"

#include <vector>

#include "arx/db/entity.h"
#include "arx/db/tables.h"

namespace QzCls::cad {

LayerParam_T::LayerParam_T() { color.setColorIndex(7); }

}  // namespace QzCls::cad

namespace QzLayer {

namespace {

// Null stands for the working database, which may itself be null, so callers test the result.
// Resolving a pointer twice, as GetObjectsOnLayer and OpenLayer do between them, changes nothing.
AcDbDatabase* Db(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

// Opens the layer record `name` for read; null when the database or the layer is missing.
AcDbLayerTableRecord* OpenLayer(AcDbDatabase* db, const CString& name, AcDb::OpenMode mode) {
  db = Db(db);
  if (!db || name.IsEmpty()) return nullptr;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbLayerTableRecord* record = nullptr;
  // The record is opened in the caller's mode and outlives the table, which is closed here; the
  // caller has only the record left to close.
  Acad::ErrorStatus es = table->getAt(name, record, mode);
  table->close();
  return es == Acad::eOk ? record : nullptr;
}

// Names of every live layer, optionally only the hidden ones.
void Collect(AcDbDatabase* db, CStringArray& names, bool hiddenOnly) {
  db = Db(db);
  if (!db) return;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbLayerTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbLayerTableRecord* record = nullptr;
      // A record that cannot be opened is left out of the list; continue still runs the loop's
      // step, so the walk goes on.
      if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
      bool hidden = record->isOff() || record->isFrozen();
      if (!hiddenOnly || hidden) names.Add(CString(record->name()));
      record->close();
    }
    delete it;
  }
  table->close();
}

}  // namespace

bool HasLayer(const CString& name, AcDbDatabase* db) {
  AcDbLayerTableRecord* record = OpenLayer(db, name, AcDb::kForRead);
  if (!record) return false;
  record->close();
  return true;
}

AcDbObjectId CreateNewLayer(const CString& name, const QzCls::cad::LayerParam_T& appearance, AcDbDatabase* db) {
  db = Db(db);
  if (!db || !acdbIsValidSymbolName(name)) return AcDbObjectId::kNull;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // An existing layer returns here, before the upgrade to write, so `appearance` plays no part and
  // the table is never opened for more than reading.
  if (table->getAt(name, id) == Acad::eOk) {
    table->close();
    return id;
  }
  if (table->upgradeOpen() != Acad::eOk) {
    table->close();
    return AcDbObjectId::kNull;
  }
  auto* record = new AcDbLayerTableRecord;
  record->setName(name);
  // A colour a layer cannot take (ByLayer, ByBlock) leaves the record's white.
  record->setColor(appearance.color);
  if (!appearance.lineType.IsEmpty()) record->setLinetype(appearance.lineType);
  // The table owns the record only once add succeeds. Until then it is plain heap memory, to be
  // deleted; afterwards it is a database object, to be closed and never deleted.
  if (table->add(id, record) != Acad::eOk) {
    delete record;
    table->close();
    return AcDbObjectId::kNull;
  }
  record->close();
  table->close();
  return id;
}

CString GetEntLayer(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return CString();
  CString layer = entity->layerName();
  entity->close();
  return layer;
}

bool SetLayer(AcDbObjectId id, const CString& layer) {
  // The entity's own database is passed, so the layer is found or made beside the entity even when
  // another drawing is the working one.
  if (CreateNewLayer(layer, QzCls::cad::LayerParam_T(), id.database()).isNull()) return false;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
  // The flags carry the change to subentities and accept a hidden layer as the target.
  bool done = entity->setLayer(layer, true, true) == Acad::eOk;
  entity->close();
  return done;
}

bool IsLayerHide(const CString& name, AcDbDatabase* db) {
  AcDbLayerTableRecord* record = OpenLayer(db, name, AcDb::kForRead);
  if (!record) return false;
  bool hidden = record->isOff() || record->isFrozen();
  record->close();
  return hidden;
}

bool HideLayer(const CString& name, bool hide, AcDbDatabase* db) {
  AcDbLayerTableRecord* record = OpenLayer(db, name, AcDb::kForWrite);
  if (!record) return false;
  // Only the off flag changes; whether the layer is frozen is left as it was.
  record->setIsOff(hide);
  record->close();
  return true;
}

// Case does not matter, so "qz_wall" passes; Left(3) of a shorter name is the whole name, so "QZ"
// does not.
bool IsQzLayer(const CString& name) { return name.Left(3).CompareNoCase(L"QZ_") == 0; }

void GetLayersAll(AcDbDatabase* db, CStringArray& names) { Collect(db, names, false); }
void GetLayersHide(AcDbDatabase* db, CStringArray& names) { Collect(db, names, true); }

CString GetCurLayer(AcDbDatabase* db) {
  db = Db(db);
  if (!db) return CString();
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, db->clayer(), AcDb::kForRead) != Acad::eOk) return CString();
  CString name(record->name());
  record->close();
  return name;
}

AcDbObjectIdArray GetObjectsOnLayer(const CString& name, AcDbDatabase* db) {
  AcDbObjectIdArray found;
  db = Db(db);
  AcDbLayerTableRecord* record = OpenLayer(db, name, AcDb::kForRead);
  // OpenLayer also returns null for a missing database, so past this check `db` can be used.
  if (!record) return found;
  const AcDbObjectId layer = record->objectId();
  record->close();
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId on;
    // Compares layer ids held by the database, which avoids opening each entity; one whose layer
    // cannot be told is left out.
    if (acdbEntityLayerId(id, on) == Acad::eOk && on == layer) found.append(id);
  }
  return found;
}

int ShowLayers(const CStringArray& names, int show) {
  int changed = 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    const bool hidden = IsLayerHide(names[i]);
    // Acts only on layers in the opposite state. With show = 1, a hidden layer gives true == true
    // and is turned on, while a visible one is skipped. With show = 0, an unknown layer reads as
    // not hidden, but HideLayer then fails and it is not counted.
    if (hidden == (show != 0) && HideLayer(names[i], show == 0)) ++changed;
  }
  return changed;
}

}  // namespace QzLayer

namespace TKPubCls {

namespace {

// Whether an entity of any block of the database is on the layer; one that cannot be read counts.
bool LayerHoldsEntities(AcDbDatabase* db, const AcDbObjectId& layer) {
  // The answer decides whether a layer is erased, so each failure in here returns true: in doubt,
  // the layer stays.
  AcDbBlockTable* blocks = nullptr;
  if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return true;
  const std::vector<AcDbObjectId> records = blocks->recordIds();
  blocks->close();
  for (const AcDbObjectId& recordId : records) {
    AcDbBlockTableRecord* record = nullptr;
    // The last argument lets erased block records open too; their entities also count as using the
    // layer.
    if (acdbOpenObject(record, recordId, AcDb::kForRead, true) != Acad::eOk) return true;
    const std::vector<AcDbObjectId> entities = record->entityIds();
    record->close();
    for (const AcDbObjectId& id : entities) {
      // The database's copy of the layer, read without opening; an erased entity is opened.
      AcDbObjectId on;
      const Acad::ErrorStatus es = acdbEntityLayerId(id, on);
      if (es == Acad::eOk) {
        if (on == layer) return true;
        continue;
      }
      AcDbEntity* entity = nullptr;
      // Only an erased entity gets this second try; any other error counts as being on the layer.
      // Erased entities matter because an unerase would bring them back, still pointing at the
      // layer.
      if (es != Acad::eWasErased || acdbOpenAcDbEntity(entity, id, AcDb::kForRead, true) != Acad::eOk) return true;
      const bool erasedOn = entity->layerId() == layer;
      entity->close();
      if (erasedOn) return true;
    }
  }
  return false;
}

// The ids of the database's layer records (erased ones too), in table order.
std::vector<AcDbObjectId> LayerIds(AcDbDatabase* db) {
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return {};
  std::vector<AcDbObjectId> ids = table->recordIds();
  table->close();
  return ids;
}

// Erases the layer when it is still the database's, not current and nothing is on it.
void RemoveUnusedLayer(AcDbDatabase* db, const AcDbObjectId& layer) {
  // The cheap tests come first, since LayerHoldsEntities may walk the entities of every block. The
  // current layer is refused here, so callers must make another one current before asking for its
  // removal.
  if (layer.isNull() || layer.database() != db || layer.isErased() || db->clayer() == layer) return;
  if (LayerHoldsEntities(db, layer)) return;
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, layer, AcDb::kForWrite) != Acad::eOk) return;
  record->erase();
  record->close();
}

}  // namespace

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& record) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || record.layerName.IsEmpty()) return;
  // Must be asked before CreateNewLayer, which returns an id for a found layer and a new one
  // alike; only a layer made here may be removed at the end.
  const bool existed = QzLayer::HasLayer(record.layerName, db);
  AcDbObjectId layer = QzLayer::CreateNewLayer(record.layerName, record.param, db);
  if (layer.isNull()) return;
  if (!existed) created_ = layer;
  AcDbObjectId previous = db->clayer();
  // Stored before setClayer can fail: the destructor needs it to remove a layer that was created
  // but never became current.
  db_ = db;
  if (db->setClayer(layer) != Acad::eOk) return;
  previous_ = previous;
  set_ = true;
}

CSetMyLayer::~CSetMyLayer() {
  // The previous layer may have gone with its database or been erased while the scope was open.
  if (set_ && previous_.database() == db_ && !previous_.isErased()) db_->setClayer(previous_);
  // Comes after the restore because RemoveUnusedLayer keeps the current layer. If the previous
  // layer could not be restored and the created one is still current, it stays.
  if (!created_.isNull()) RemoveUnusedLayer(db_, created_);
}

CNewLayerGuard::CNewLayerGuard() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  const std::vector<AcDbObjectId> layers = LayerIds(db);
  // The snapshot holds erased records too, so a layer erased earlier and brought back during the
  // span is not taken for a new one.
  before_.insert(layers.begin(), layers.end());
  db_ = db;
}

CNewLayerGuard::~CNewLayerGuard() {
  // Only the drawing the scope began in; another one may be working now.
  if (!db_ || acdbHostApplicationServices()->workingDatabase() != db_) return;
  // LayerIds returns a copy with the table already closed, so erasing records inside the loop does
  // not disturb the walk.
  for (const AcDbObjectId& layer : LayerIds(db_))
    if (!before_.count(layer)) RemoveUnusedLayer(db_, layer);
}

}  // namespace TKPubCls
