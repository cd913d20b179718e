// Entity helpers and the erase and hide scopes.
#include "suite/QzArxCore/interact_ent.h"

#include <memory>
#include <set>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/object.h"
#include "suite/QzArxCore/layer.h"

namespace QzFun::ent {

namespace {
std::vector<EraseCall>& EraseLog() {
  static std::vector<EraseCall> log;
  return log;
}
}  // namespace

const std::vector<EraseCall>& EraseCalls() { return EraseLog(); }
void ClearEraseCalls() { EraseLog().clear(); }

int Erase(const AcDbObjectId& id, bool erase) {
  AcDbObject* obj = nullptr;
  bool changed = false;
  if (acdbOpenObject(obj, id, AcDb::kForWrite, true) == Acad::eOk) {
    changed = obj->isErased() != erase && obj->erase(erase) == Acad::eOk;
    obj->close();
  }
  EraseLog().push_back(EraseCall{id, erase, changed});
  return changed ? 1 : 0;
}

int Erase(const AcDbObjectIdArray& ids, bool erase) {
  int n = 0;
  for (const AcDbObjectId& id : ids) n += Erase(id, erase);
  return n;
}

void RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& remove) {
  AcDbObjectIdArray kept;
  for (const AcDbObjectId& id : ids)
    if (!remove.contains(id)) kept.append(id);
  ids = kept;
}

void RemoveSameObjs(AcDbObjectIdArray& ids) {
  AcDbObjectIdArray kept;
  std::set<AcDbObjectId> seen;
  for (const AcDbObjectId& id : ids)
    if (seen.insert(id).second) kept.append(id);
  ids = kept;
}

int GetObjIdSame(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& among, AcDbObjectIdArray& out) {
  const std::set<AcDbObjectId> in(among.begin(), among.end());
  int n = 0;
  for (const AcDbObjectId& id : ids)
    if (in.count(id)) {
      out.append(id);
      ++n;
    }
  return n;
}

bool IsObjectValid(const AcDbObjectId& id) { return !id.isNull() && id.isValid() && !id.isErased(); }

int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) {
  int n = 0;
  for (const AcDbObjectId& id : ids)
    if (IsObjectValid(id)) {
      valid.append(id);
      ++n;
    }
  return n;
}

int CloneObjectSS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones) {
  int n = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbDatabase* db = ent->database();
    std::unique_ptr<AcRxObject> made(ent->clone());
    ent->close();
    AcDbEntity* copy = AcDbEntity::cast(made.get());
    AcDbObjectId added;
    if (!copy || !db || db->appendToModelSpace(added, copy) != Acad::eOk) continue;
    made.release();
    copy->close();
    clones.append(added);
    ++n;
  }
  return n;
}

int GetObjsOfKind(const AcDbObjectIdArray& in, const AcRxClass* cls, AcDbObjectIdArray& out) {
  int n = 0;
  for (const AcDbObjectId& id : in) {
    const AcRxClass* c = id.objectClass();
    if (cls && c && !id.isErased() && c->isDerivedFrom(cls)) {
      out.append(id);
      ++n;
    }
  }
  return n;
}

}  // namespace QzFun::ent

namespace QzLayer {

bool SetLayer(AcDbEntity* entity, const CString& layer, const AcCmColor& color) {
  if (!entity || layer.IsEmpty()) return false;
  AcDbDatabase* db = entity->database() ? entity->database() : acdbHostApplicationServices()->workingDatabase();
  if (CreateNewLayer(layer, QzCls::cad::LayerParam_T(), db).isNull()) return false;
  if (entity->setLayer(layer.GetString(), true, true) != Acad::eOk) return false;
  return entity->setColor(color) == Acad::eOk;
}

}  // namespace QzLayer

namespace QzCls::ent {

CEraseEnt::CEraseEnt(const AcDbObjectId& id) { Append(id); }
CEraseEnt::CEraseEnt(const AcDbObjectIdArray& ids) { Append(ids); }

CEraseEnt::~CEraseEnt() {
  for (const AcDbObjectId& id : ids_)
    if (QzFun::ent::IsObjectValid(id)) QzFun::ent::Erase(id, true);
}

void CEraseEnt::Append(const AcDbObjectId& id) {
  if (!id.isNull() && !ids_.contains(id)) ids_.append(id);
}

void CEraseEnt::Append(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) Append(id);
}

CEraseWhenQuit::~CEraseWhenQuit() {
  if (QzFun::ent::IsObjectValid(id_)) QzFun::ent::Erase(id_, true);
}

CHideEnt::CHideEnt(const AcDbObjectId& id) { Hide(id); }

CHideEnt::CHideEnt(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids) Hide(id);
}

void CHideEnt::Hide(const AcDbObjectId& id) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return;
  if (e->visibility() == AcDb::kVisible && e->setVisibility(AcDb::kInvisible) == Acad::eOk) hidden_.append(id);
  e->close();
}

CHideEnt::~CHideEnt() {
  for (const AcDbObjectId& id : hidden_) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
    e->setVisibility(AcDb::kVisible);
    e->close();
  }
}

}  // namespace QzCls::ent
