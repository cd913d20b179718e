// The suite's entity helpers of its interactive commands: erasing, id-list arithmetic, validity,
// class filters, putting a new entity on a layer, and the scopes that erase or hide entities for
// the span of an input. REAL over the drawing database.
#pragma once

#include <vector>

#include "arx/db/color.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"

class AcDbEntity;
class AcRxClass;

namespace QzFun::ent {

// Erases (erase = true) or unerases the object. 1 done, 0 when it cannot be opened for write or
// is already in that state.
int Erase(const AcDbObjectId& id, bool erase = true);
// The same for each id; returns how many changed.
int Erase(const AcDbObjectIdArray& ids, bool erase = true);
// Every erase (or unerase) asked of Erase, oldest first, and whether the object changed.
// RECORDING, for tests that check what an operation erased and how often.
struct EraseCall {
  AcDbObjectId id;
  bool erase;
  bool changed;
};
const std::vector<EraseCall>& EraseCalls();
void ClearEraseCalls();
// Removes from `ids` every entry that `remove` holds; the rest keep their order.
void RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& remove);
// Keeps the first of each id; the rest keep their order.
void RemoveSameObjs(AcDbObjectIdArray& ids);
// Appends to `out` the ids of `ids` that `among` holds, in the order of `ids`; returns how many.
int GetObjIdSame(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& among, AcDbObjectIdArray& out);
// The id names a live (not erased) object of an open database.
bool IsObjectValid(const AcDbObjectId& id);
// Appends to `valid` the ids of `ids` that are valid (IsObjectValid), in order; returns how many.
int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid);
// A copy of each entity, appended to the model space of the entity's own database (same layer,
// colour and contents); the copies' ids are appended to `clones` in the order of `ids`. An id
// that cannot be opened or copied is skipped. Returns how many copies were made.
int CloneObjectSS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones);
// Appends to `out` the ids of `in` whose object is of class `cls` (or derived from it).
int GetObjsOfKind(const AcDbObjectIdArray& in, const AcRxClass* cls, AcDbObjectIdArray& out);

}  // namespace QzFun::ent

namespace QzLayer {

// Puts an entity the caller holds (open for write, or not yet in a database) on `layer` with
// `color`; the layer is made in the working database when missing. false when it cannot be.
bool SetLayer(AcDbEntity* entity, const CString& layer, const AcCmColor& color);

}  // namespace QzLayer

namespace QzCls::ent {

// Erases the entities it was given when the scope ends (those still live).
class CEraseEnt {
 public:
  CEraseEnt() = default;
  explicit CEraseEnt(const AcDbObjectId& id);
  explicit CEraseEnt(const AcDbObjectIdArray& ids);
  ~CEraseEnt();
  CEraseEnt(const CEraseEnt&) = delete;
  CEraseEnt& operator=(const CEraseEnt&) = delete;
  void Append(const AcDbObjectId& id);
  void Append(const AcDbObjectIdArray& ids);

 private:
  AcDbObjectIdArray ids_;
};

// Erases one entity when the scope ends, unless the caller kept it (an input that ends early
// leaves nothing behind; one that succeeds keeps what it made).
class CEraseWhenQuit {
 public:
  explicit CEraseWhenQuit(const AcDbObjectId& id) : id_(id) {}
  ~CEraseWhenQuit();
  CEraseWhenQuit(const CEraseWhenQuit&) = delete;
  CEraseWhenQuit& operator=(const CEraseWhenQuit&) = delete;
  void Keep() { id_ = AcDbObjectId(); }

 private:
  AcDbObjectId id_;
};

// Makes the entities invisible for the span of the scope; at the end each one it hid is visible
// again (one that was invisible already stays as it was).
class CHideEnt {
 public:
  explicit CHideEnt(const AcDbObjectId& id);
  explicit CHideEnt(const AcDbObjectIdArray& ids);
  ~CHideEnt();
  CHideEnt(const CHideEnt&) = delete;
  CHideEnt& operator=(const CHideEnt&) = delete;

 private:
  void Hide(const AcDbObjectId& id);
  AcDbObjectIdArray hidden_;
};

}  // namespace QzCls::ent
