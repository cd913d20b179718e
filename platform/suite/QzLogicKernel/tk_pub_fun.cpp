// TKPubFun's registry lookups.
#include "suite/QzLogicKernel/tk_pub_fun.h"

#include "arx/db/database.h"
#include "arx/db/id_mapping.h"
#include "arx/rx/runtime.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace TKPubFun {

namespace {
AcDbDatabase* Db(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

int GetObjsOfKey(AcDbDatabase* db, int key, AcArray<AcDbObjectId>& ids) {
  CGjOp* op = CRegistOpSingle::GetMe(key);
  db = Db(db);
  if (!op || !db) return 0;
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  for (int i = 0; i < all.length(); ++i)
    if (op->IsMyEntity(all[i])) ids.append(all[i]);
  return 1;
}

int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcArray<AcDbObjectId>& ids) {
  db = Db(db);
  if (!cls || !db) return 0;
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  for (int i = 0; i < all.length(); ++i) {
    AcRxClass* of = all[i].objectClass();
    if (of && of->isDerivedFrom(cls)) ids.append(all[i]);
  }
  return 1;
}

CGjOp* GetGJOpSuitable(AcDbObjectId id) {
  if (id.isNull()) return nullptr;
  for (const auto& entry : CRegistOpSingle::Entries())
    if (entry.second->IsMyEntity(id)) return entry.second;
  return nullptr;
}

int GetObjsOfKey(int key, AcArray<AcDbObjectId>& ids) { return GetObjsOfKey(nullptr, key, ids); }

AcArray<AcDbObjectId> GetObjsOfKey(int key) {
  AcArray<AcDbObjectId> ids;
  GetObjsOfKey(nullptr, key, ids);
  return ids;
}

int GetIdsCreateInCloneMap(const AcDbIdMapping& mapping, const AcRxClass* cls, AcDbObjectIdArray& sources,
                           AcDbObjectIdArray& created) {
  if (!cls) return 0;
  int n = 0;
  for (int i = 0; i < mapping.numPairs(); ++i) {
    const AcDbIdPair& pair = mapping.pairAt(i);
    const AcRxClass* of = pair.key().objectClass();
    if (!pair.isCloned() || pair.value().isNull() || !of || !of->isDerivedFrom(cls)) continue;
    sources.append(pair.key());
    created.append(pair.value());
    ++n;
  }
  return n;
}

}  // namespace TKPubFun
