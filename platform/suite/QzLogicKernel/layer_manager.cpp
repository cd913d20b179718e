// The layers of the working drawing, and showing only some of them for the span of a manager.
#include "suite/QzLogicKernel/layer_manager.h"

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/resbuf.h"
#include "arx/db/tables.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Ignores case, as layer names in a drawing do, so "Wall" and "WALL" count as one layer.
bool Listed(const CStringArray& names, const CString& name) {
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    if (names[i].CompareNoCase(name) == 0) return true;
  return false;
}

void AddOnce(CStringArray& names, const CString& name) {
  if (!name.IsEmpty() && !Listed(names, name)) names.Add(name);
}

}  // namespace

CQzLayerManager::CQzLayerManager() : db_(acdbHostApplicationServices()->workingDatabase()) {}

CQzLayerManager::~CQzLayerManager() {
  // The drawing may have been replaced while the manager lived; its layers are not ours to touch.
  if (!db_ || db_ != acdbHostApplicationServices()->workingDatabase()) return;
  AcDbLayerTable* table = nullptr;
  if (db_->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  // Each changed layer has one entry holding its first state, so a single pass undoes any number
  // of Show calls.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    AcDbLayerTableRecord* record = nullptr;
    // Layers are found again by name; one that has since been erased or renamed is passed over.
    if (table->getAt(it->name, record, AcDb::kForWrite) != Acad::eOk) continue;
    record->setIsOff(it->off);
    record->setIsFrozen(it->frozen);
    record->close();
  }
  table->close();
}

void CQzLayerManager::GetCADLayer(CStringArray& names) {
  names.RemoveAll();
  CStringArray all;
  QzLayer::GetLayersAll(nullptr, all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (!QzLayer::IsQzLayer(all[i])) names.Add(all[i]);
}

int CQzLayerManager::ShowLayersOnly(const AcArray<int>& comTypes) {
  // Names are gathered from three sources for each type: the type's default, each component's own
  // record, and the layers its entities really lie on. The last keeps entities visible that were
  // moved to a layer the records do not mention.
  CStringArray names;
  CTKComponentManager* project = CTKComponentManager::Instance();
  for (int type : comTypes) {
    AddOnce(names, CComsService::DefaultLayerName(type));
    for (int comId : project->GetComponentIdsOfType(type)) {
      TKPubCls::GjLayerParam_T record;
      if (CComsService::Instance()->GetGjLayerParamByComId(comId, record)) AddOnce(names, record.layerName);
    }
    AcDbObjectIdArray ids;
    TKPubFun::GetObjsOfComtype(db_, type, ids);
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* ent = nullptr;
      if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
      ACHAR* name = ent->layer();  // the caller's copy
      const CString layer(name);
      // The name is copied into the CString before the buffer is freed.
      acutDelString(name);
      ent->close();
      AddOnce(names, layer);
    }
  }
  return Show(names, true);
}

int CQzLayerManager::ShowLayersOnlyStrict(const CStringArray& names) { return Show(names, false); }

// Walks the whole layer table once and changes only layers whose state differs from the wanted
// one. With keepCurrent the current layer stays visible even when it is not listed.
int CQzLayerManager::Show(const CStringArray& names, bool keepCurrent) {
  if (!db_) return 0;
  const AcDbObjectId current = db_->clayer();
  AcDbLayerTable* table = nullptr;
  if (db_->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbLayerTableIterator* it = nullptr;
  int shown = 0;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbLayerTableRecord* record = nullptr;
      if (it->getRecord(record, AcDb::kForWrite) != Acad::eOk) continue;
      const CString name(record->name());
      const bool show = Listed(names, name) || (keepCurrent && record->objectId() == current);
      const bool off = record->isOff(), frozen = record->isFrozen();
      // A layer to be shown needs a change if it is off or frozen; one to be hidden only if it is
      // still on. Hiding leaves the frozen flag alone, so a frozen layer that is on gets turned
      // off and stays frozen.
      const bool change = show ? (off || frozen) : !off;
      if (change) {
        bool known = false;
        for (const Saved& s : saved_)
          if (s.name.CompareNoCase(name) == 0) known = true;
        // Only the first state is kept. If one call hides a layer that was on and a second shows
        // it again, the entry still says on, and that is what the destructor restores.
        if (!known) saved_.push_back({name, off, frozen});
        record->setIsOff(!show);
        if (show) record->setIsFrozen(false);
      }
      // Counts layers that were visible already as well as those just turned on.
      if (show) ++shown;
      record->close();
    }
    // newIterator allocates the iterator and leaves it to the caller to delete.
    delete it;
  }
  table->close();
  return shown;
}
