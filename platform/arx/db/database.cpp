// The database: slots behind ids, handles, the open rules, default tables, file hooks,
// the working-database service and fault reporting.
#include "arx/db/database.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwctype>
#include <unordered_set>

#include "arx/db/curves.h"
#include "arx/db/dbimpl.h"
#include "arx/db/dictionary.h"
#include "arx/db/filer.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "arx/db/xrecord.h"
#include "arx/ed/print.h"
#include "arx/rx/linker.h"

namespace {
// Keeps each drawing database as a row of slots, where an object id is a database serial plus a
// slot index and lookups go from serial to database to slot to object. A new object takes a slot,
// is marked open for write and is linked to its owner; a child that arrives before its owner waits
// until the owner fills its slot. Opening and closing go through reader and writer marks on the
// slot, and closing after a write refreshes the values cached there. Writes to application
// entities are also watched, so that one beyond the coordinate limit is erased or put back at its
// close, or at the end of a deferral. The table of databases, the fault handler and the deferral
// count are shared by the whole process.
std::vector<AcDbDatabase*>& databases() {
  // Index 0 stays empty: serial 0 is the null id.
  static std::vector<AcDbDatabase*>* table = new std::vector<AcDbDatabase*>(1, nullptr);
  // The vector is created on first use and never deleted, so a database destroyed late in process
  // exit can still clear its entry.
  return *table;
}

// The limit is per object: with 256 readers on a slot, the next open for read gets eAtMaxReaders.
constexpr int kMaxReaders = 256;

void defaultFaultHandler(const ACHAR* message) {
  std::fprintf(stderr, "database fault: %s\n", WideToUtf8(message ? message : L"").c_str());
  std::fflush(stderr);
}
// Never null, because acdbSetFaultHandler() swaps a null for the default; acdbReportFault() calls
// it without a test.
AcDbFaultHandler g_faultHandler = &defaultFaultHandler;
int g_faultCount = 0;

// Puts a new object into slot idx: the slot learns the object, the object its id.
AcDbSlot& occupy(AcDbDatabaseImpl& im, Adesk::UInt32 idx, AcDbObject* obj) {
  AcDbSlot& s = im.slots[idx];
  s.obj = obj;
  s.cls = obj->isA();
  // Has to follow the assignment of s.obj, which noteEntity() reads to fill the cached layer and
  // visibility.
  AcDbDatabaseImpl::noteEntity(s);
  // Counts arrivals from 1, independent of the handle, which may come from a file in any order.
  s.created = ++im.arrivals;
  AcDbObjectAccess::setId(obj, im.idOf(idx));
  return s;
}
}  // namespace

// ---- ids ----
const AcDbObjectId AcDbObjectId::kNull;

AcDbDatabase* acdbDatabaseBySerial(Adesk::UInt32 serial) {
  auto& t = databases();
  // A destroyed database leaves a null entry and new ones are appended, so a serial is not used
  // again and an old id cannot reach a newer database.
  return serial < t.size() ? t[serial] : nullptr;
}

// A slot may come back with no object in it, when its handle was reserved but nothing has been
// added yet. Callers therefore test obj separately.
AcDbSlot* acdbSlotOf(const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  AcDbDatabase* db = acdbDatabaseBySerial(id.dbSerial());
  return db ? db->impl().slotOf(id) : nullptr;
}

// Goes past the open rules: the object is returned whatever its open state, and also when it is
// erased.
AcDbObject* acdbPeek(const AcDbObjectId& id) {
  AcDbSlot* s = acdbSlotOf(id);
  return s ? s->obj : nullptr;
}

// True for an erased object too; only a missing object makes the id invalid.
bool AcDbObjectId::isValid() const { return acdbPeek(*this) != nullptr; }

bool AcDbObjectId::isErased() const {
  if (isNull()) return false;
  AcDbSlot* s = acdbSlotOf(*this);
  // An id with nothing behind it counts as erased, while the null id does not.
  return !s || !s->obj || s->erased;
}

AcDbHandle AcDbObjectId::handle() const {
  AcDbSlot* s = acdbSlotOf(*this);
  return s ? s->handle : AcDbHandle();
}

AcDbDatabase* AcDbObjectId::database() const { return isNull() ? nullptr : acdbDatabaseBySerial(db_); }

AcRxClass* AcDbObjectId::objectClass() const {
  AcDbSlot* s = acdbSlotOf(*this);
  return s && s->obj ? s->cls : nullptr;
}

Adesk::IntPtr AcDbObjectId::asOldId() const {
  if (isNull()) return 0;
  // Serial in the high 32 bits, slot in the low: serial 1, slot 5 gives 4294967301. This needs an
  // Adesk::IntPtr of 64 bits.
  return static_cast<Adesk::IntPtr>((static_cast<Adesk::UInt64>(db_) << 32) | index_);
}

AcDbObjectId& AcDbObjectId::setFromOldId(Adesk::IntPtr oldId) {
  // Cleared first, so a value that names no live database or a slot out of range leaves the id
  // null. A slot without an object is still accepted.
  setNull();
  Adesk::UInt64 v = static_cast<Adesk::UInt64>(oldId);
  Adesk::UInt32 serial = static_cast<Adesk::UInt32>(v >> 32);
  Adesk::UInt32 slot = static_cast<Adesk::UInt32>(v);
  AcDbDatabase* db = acdbDatabaseBySerial(serial);
  if (serial != 0 && db && slot < db->impl().slots.size()) {
    db_ = serial;
    index_ = slot;
  }
  return *this;
}

// ---- names ----
std::wstring acdbNameUpper(const std::wstring& s) {
  std::wstring r(s);
  for (auto& ch : r) ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
  return r;
}

bool acdbNameEqual(const std::wstring& a, const std::wstring& b) {
  // Case folding works character by character and never changes the length, so names of different
  // sizes cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i])))
      return false;
  return true;
}

AcDbObjectId acdbFindRecord(AcDbObjectId tableId, const std::wstring& name) {
  auto* table = dynamic_cast<AcDbSymbolTable*>(acdbPeek(tableId));
  if (!table) return AcDbObjectId::kNull;
  for (const AcDbObjectId& rid : table->recordIds()) {
    AcDbSlot* s = acdbSlotOf(rid);
    // Skipping erased records makes their names free for use again, since checkLink() looks for
    // duplicates through this search.
    if (!s || !s->obj || s->erased) continue;
    auto* rec = static_cast<AcDbSymbolTableRecord*>(s->obj);
    if (acdbNameEqual(rec->name(), name)) return rid;
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId acdbEnsureLayer(AcDbDatabase* db, const std::wstring& name) {
  if (!db) return AcDbObjectId::kNull;
  AcDbObjectId found = acdbFindRecord(db->layerTableId(), name);
  // With an invalid name, found is still null here, so one return serves both the existing layer
  // and the refusal.
  if (!found.isNull() || !acdbIsValidSymbolName(name.c_str())) return found;
  AcDbLayerTable* table = nullptr;
  // Needs the layer table to be closed: any reader or writer on it makes the open fail, and the
  // caller gets a null id.
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(name.c_str());
  AcDbObjectId id;
  // Once added, the record belongs to the database and is open, so it is closed; if refused, it
  // still belongs to this function and is deleted.
  if (table->add(id, rec) == Acad::eOk) rec->close(); else { delete rec; id.setNull(); }
  table->close();
  return id;
}

// ---- faults ----
AcDbFaultHandler acdbSetFaultHandler(AcDbFaultHandler handler) {
  AcDbFaultHandler old = g_faultHandler;
  // Null brings the default handler back. The former handler is returned so that a caller can
  // restore it later.
  g_faultHandler = handler ? handler : &defaultFaultHandler;
  return old;
}

void acdbReportFault(const ACHAR* format, ...) {
  CString text;
  va_list ap;
  va_start(ap, format);
  text.FormatV(format, ap);
  va_end(ap);
  // Counted before the call, so a handler that asks acdbFaultCount() finds this fault included.
  ++g_faultCount;
  g_faultHandler(text.GetString());
}

int acdbFaultCount() { return g_faultCount; }

// ---- impl ----
Adesk::UInt32 AcDbDatabaseImpl::newSlot(const AcDbHandle& h) {
  Adesk::UInt32 idx = static_cast<Adesk::UInt32>(slots.size());
  slots.push_back(AcDbSlot{});
  slots.back().handle = h;
  byHandle[h.value()] = idx;
  // Keeps the seed above every handle given a slot: with the seed at 32, handle 80 moves it to 81,
  // while handle 10 leaves it alone.
  if (h.value() >= handseed) handseed = h.value() + 1;
  return idx;
}

void AcDbDatabaseImpl::markOpened(AcDbSlot& s, AcDb::OpenMode mode) {
  // Tested before the marks change, because openObjects counts open slots and not opens: three
  // readers of one object count once.
  if (!s.isOpen()) ++openObjects;
  if (mode == AcDb::kForWrite) s.writer = true; else ++s.readers;
}

void AcDbDatabaseImpl::markClosed(AcDbSlot& s) {
  if (s.writer) {
    // Runs while the writer mark is still set, as the check may write former values back. The
    // cached layer and the index are refreshed only afterwards, so they see the values that
    // remain.
    keepWithinLimit(s);
    s.writer = false;
    noteEntity(s);
    planIndex.touch(indexOf(s));
  } else if (s.readers > 0) {
    --s.readers;
  }
  if (!s.isOpen()) --openObjects;
}

namespace {
int g_limitDeferral = 0;
std::unordered_set<AcDbDatabaseImpl*>& DeferredChecks() {
  static auto* pending = new std::unordered_set<AcDbDatabaseImpl*>();
  return *pending;
}
}  // namespace

void acdbBeginLimitDeferral() { ++g_limitDeferral; }

void acdbEndLimitDeferral() {
  // Deferrals nest, and only the outermost end runs the checks: after two begins, the first end
  // just lowers the count. An end without a begin does nothing.
  if (g_limitDeferral == 0 || --g_limitDeferral > 0) return;
  // A check may erase or restore an entity, which touches no other database.
  std::unordered_set<AcDbDatabaseImpl*> pending;
  // Taken out by swap, so the loop walks a private set that later insertions into the shared one
  // cannot disturb.
  pending.swap(DeferredChecks());
  for (AcDbDatabaseImpl* im : pending) im->checkDeferred();
}

void AcDbDatabaseImpl::watchLimit(AcDbSlot& s, bool added) {
  // Standard entities beyond the limit are still read back (kept as read), so only the
  // application's own are watched; that keeps opening plain curves for write cheap.
  if (!s.obj || !s.cls || s.cls->isStandardClass() || !dynamic_cast<AcDbEntity*>(s.obj)) return;
  // An existing entry is left as it stands. An entity added and then reopened within one deferral
  // thus stays marked as added and would be erased, not put back.
  const auto [it, fresh] = beforeWrite.try_emplace(indexOf(s));
  // Opened again in the same command: what it held before the command's first change stays.
  if (!fresh && g_limitDeferral > 0) return;
  WriteWatch& w = it->second;
  w.added = added;
  w.changed = false;
  // No copy is made at opening; noteChange() makes one at the first change, so an open that
  // changes nothing costs no filing.
  w.before.reset();
}

// Has to run before a field is altered, since it files the values as they are at that moment.
// Later changes under the same watch return early and keep the first copy.
void AcDbDatabaseImpl::noteChange(AcDbSlot& s) {
  if (beforeWrite.empty()) return;
  const auto it = beforeWrite.find(indexOf(s));
  if (it == beforeWrite.end() || it->second.changed) return;
  WriteWatch& w = it->second;
  w.changed = true;
  // A new entity has no former state to go back to; if it fails the check it is erased, so no copy
  // is needed.
  if (w.added) return;
  auto before = std::make_unique<AcDbMemDwgFiler>(AcDb::kCopyFiler, self);
  if (s.obj->dwgOutFields(before.get()) == Acad::eOk) w.before = std::move(before);
}

void AcDbDatabaseImpl::keepWithinLimit(AcDbSlot& s) {
  if (beforeWrite.empty()) return;
  if (g_limitDeferral > 0) {
    // During a deferral the close only queues this database; the entry in beforeWrite stays until
    // checkDeferred() comes to it.
    if (beforeWrite.count(indexOf(s))) DeferredChecks().insert(this);
    return;
  }
  checkWithinLimit(indexOf(s));
}

void AcDbDatabaseImpl::checkDeferred() {
  // The slots are gathered first because checkWithinLimit() erases from beforeWrite, which would
  // upset a loop over it. A slot still open for write is left out and keeps its watch, to be
  // checked at its own close.
  std::vector<Adesk::UInt32> waiting;
  waiting.reserve(beforeWrite.size());
  for (const auto& [slot, watch] : beforeWrite)
    if (!slots[slot].writer) waiting.push_back(slot);
  std::sort(waiting.begin(), waiting.end());  // told in the order the entities were made
  for (Adesk::UInt32 slot : waiting) checkWithinLimit(slot);
}

void AcDbDatabaseImpl::checkWithinLimit(Adesk::UInt32 slot) {
  AcDbSlot& s = slots[slot];
  const auto it = beforeWrite.find(slot);
  if (it == beforeWrite.end()) return;
  // The flags and the copy are taken out before the erase destroys the entry. With the watch gone,
  // a noteChange() during the restore finds nothing and does not file the rejected values.
  const bool added = it->second.added, changed = it->second.changed;
  const std::unique_ptr<AcDbMemDwgFiler> before = std::move(it->second.before);
  beforeWrite.erase(it);
  // Leaves early when the entity was opened but not changed, has been erased, or is within the
  // limit.
  if (!(added || changed) || !s.obj || s.erased || acdbFiledWithinLimit(*s.obj)) return;
  const CString what = CString(s.cls->dxfName()) + L" " + s.handle.text();
  // A check that waited for the command's end finds the entity closed: it is written to as its
  // close would have, and taken into the index again afterwards.
  struct WriteFor {
    AcDbDatabaseImpl& im;
    AcDbSlot& s;
    // Initialized before the constructor body sets the writer mark, so it holds the state to
    // return to.
    const bool was = s.writer;
    WriteFor(AcDbDatabaseImpl& i, AcDbSlot& sl) : im(i), s(sl) { s.writer = true; }
    ~WriteFor() {
      s.writer = was;
      // When the entity was already open for write, markClosed() does this refresh itself after
      // the check.
      if (!was) {
        noteEntity(s);
        im.planIndex.touch(im.indexOf(s));
      }
    }
  } writing{*this, s};
  if (added) {
    // Erased, not deleted: the slot, the handle and the object stay, and ids held elsewhere report
    // it as erased.
    setErasedTree(idOf(indexOf(s)), true, 0);
    acutPrintf(L"\n%s is not added: a value of it lies beyond the coordinate limit of 1e9.", what.GetString());
    return;
  }
  if (!before) return;  // nothing could be kept to go back to
  // Reading the copy back may replace the extension dictionary id, so the present one is saved
  // here and set again after the read.
  const AcDbObjectId keepXdict = s.obj->extensionDictionary();
  // The filer stands at its end after writing and must go back to the start before it can be read.
  before->rewind();
  s.obj->dwgInFields(before.get());
  AcDbObjectAccess::setXDict(s.obj, keepXdict);
  acutPrintf(L"\n%s keeps its former values: the change put one beyond the coordinate limit of 1e9.",
             what.GetString());
}

// Caches what acdbEntityLayerId() and acdbEntityVisibility() answer from. It is rerun after each
// write, or those two would report old values. An object that is not an entity gets a null layer.
void AcDbDatabaseImpl::noteEntity(AcDbSlot& s) {
  const auto* e = AcDbEntity::cast(s.obj);
  s.layer = e ? e->layerId() : AcDbObjectId::kNull;
  s.invisible = e && e->visibility() != AcDb::kVisible;
  s.entity = e != nullptr;
}

Acad::ErrorStatus AcDbDatabaseImpl::checkLink(AcDbObject* obj, AcDbObjectId ownerId) {
  AcDbObject* owner = acdbPeek(ownerId);
  // With no owner object yet there is nothing to check against; link() checks again once the owner
  // has arrived.
  if (!owner) return Acad::eOk;
  // The class chain, not dynamic_cast: every object of a drawing being read comes through here.
  auto* table = AcDbSymbolTable::cast(owner);
  auto* rec = AcDbSymbolTableRecord::cast(obj);
  if (table && rec) {
    if (!rec->isKindOf(table->recordClass())) return Acad::eInvalidOwnerObject;
    if (!acdbIsValidSymbolName(rec->name())) return Acad::eInvalidSymbolTableName;
    // The search covers live records and ignores case, so "Walls" is refused beside "WALLS".
    if (!acdbFindRecord(ownerId, rec->name()).isNull()) return Acad::eDuplicateRecordName;
  }
  return Acad::eOk;
}

void AcDbDatabaseImpl::link(AcDbObject* obj, AcDbObjectId ownerId) {
  if (ownerId.isNull()) return;
  AcDbSlot* os = slotOf(ownerId);
  if (!os) return;
  if (!os->obj) {
    // The owner's slot is reserved but empty, so the child is noted under that slot;
    // addObjectWithHandle() links it when the owner fills it.
    pendingChildren.emplace(ownerId.slot(), obj->objectId().slot());
    return;
  }
  // A child refused at this late point stays in the database under its handle but is not listed in
  // its owner.
  if (checkLink(obj, ownerId) != Acad::eOk) return;
  auto* table = AcDbSymbolTable::cast(os->obj);
  auto* rec = AcDbSymbolTableRecord::cast(obj);
  if (table && rec) {
    table->records_.push_back(obj->objectId());
    if (ownerId == blockTable) {
      // The first record with the name wins. This is the place where the model space, paper space
      // and layer 0 ids are learned, for default records and read ones alike.
      if (modelSpace.isNull() && acdbNameEqual(rec->name(), ACDB_MODEL_SPACE)) modelSpace = obj->objectId();
      if (paperSpace.isNull() && acdbNameEqual(rec->name(), ACDB_PAPER_SPACE)) paperSpace = obj->objectId();
    } else if (ownerId == layerTable && layerZero.isNull() && acdbNameEqual(rec->name(), L"0")) {
      layerZero = obj->objectId();
      if (clayer.isNull()) clayer = layerZero;
    }
    return;
  }
  auto* block = AcDbBlockTableRecord::cast(os->obj);
  // Only a block lists its entities here; for another kind of owner, such as a dictionary, link()
  // adds nothing.
  if (block && obj->isKindOf(AcDbEntity::desc())) block->entities_.push_back(obj->objectId());
}

void AcDbDatabaseImpl::setErasedTree(AcDbObjectId id, bool erased, int depth) {
  AcDbSlot* s = slotOf(id);
  // The depth limit ends the walk when dictionaries refer to each other in a ring.
  if (!s || !s->obj || depth > 64) return;
  s->erased = erased;
  planIndex.touch(id.slot());
  AcDbObject* obj = s->obj;
  // The erased state spreads to the extension dictionary and to dictionary entries, and passing
  // false brings the same tree back, including entries that were erased on their own.
  if (!obj->extensionDictionary().isNull()) setErasedTree(obj->extensionDictionary(), erased, depth + 1);
  if (auto* dict = dynamic_cast<AcDbDictionary*>(obj))
    for (const auto& e : dict->entries()) setErasedTree(e.id, erased, depth + 1);
}

// ---- database ----
VK_DEFINE_STANDARD_ABSTRACT(AcDbDatabase, AcRxObject)

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : impl_(std::make_unique<AcDbDatabaseImpl>()) {
  acrxSysRegistry();
  impl_->self = this;
  auto& t = databases();
  // The serial is the index the next line fills, so the first database gets 1.
  impl_->serial = static_cast<Adesk::UInt32>(t.size());
  t.push_back(this);
  // Comes after the registration above, because the ids made for the defaults are resolved through
  // the table of databases.
  if (buildDefaultDrawing) completeDefaults();
}

AcDbDatabase::~AcDbDatabase() {
  AcDbDatabaseImpl& im = *impl_;
  // A queued check would otherwise reach this database through a dangling pointer when the
  // deferral ends.
  DeferredChecks().erase(&im);
  im.destroying = true;
  if (im.openObjects > 0) acdbReportFault(L"database destroyed with %d object(s) still open", im.openObjects);
  for (auto& s : im.slots) {
    delete s.obj;
    // Cleared straight after the delete, so a lookup made while later objects are destroyed finds
    // an empty slot and not a freed object.
    s.obj = nullptr;
    s.cls = nullptr;
    s.layer.setNull();
    s.invisible = false;
    s.entity = false;
  }
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Done last, so ids of this database still resolve while its objects are being destroyed.
  databases()[im.serial] = nullptr;
}

Adesk::UInt32 AcDbDatabase::serial() const { return impl_->serial; }

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* pObj) {
  AcDbObjectId id;
  return addAcDbObject(id, pObj);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj) {
  if (!pObj) return Acad::eNullObjectPointer;
  if (!pObj->objectId().isNull()) return Acad::eAlreadyInDb;
  AcDbDatabaseImpl& im = *impl_;
  // Takes the current seed as the handle; newSlot() then moves the seed past it.
  AcDbSlot& s = occupy(im, im.newSlot(AcDbHandle(im.handseed)), pObj);
  // The object is left open for write, so the caller has to close it. No owner is set here.
  im.markOpened(s, AcDb::kForWrite);
  im.watchLimit(s, true);
  objId = pObj->objectId();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                                const AcDbHandle& objHandle, Adesk::UInt32) {
  if (objHandle.isNull()) return Acad::eNullHandle;
  AcDbDatabaseImpl& im = *impl_;
  auto it = im.byHandle.find(objHandle.value());
  if (it != im.byHandle.end()) {
    const AcDbSlot& s = im.slots[it->second];
    // An erased object is reported as such even when createIfNotFound is set, since its handle
    // stays taken.
    if (s.obj && s.erased) return Acad::eWasErased;
    if (!s.obj && !createIfNotFound) return Acad::eKeyNotFound;
    retId = im.idOf(it->second);
    return Acad::eOk;
  }
  if (!createIfNotFound) return Acad::eKeyNotFound;
  // Reserves a slot for an object still to come, so a reference can be stored before its target is
  // read. danglingIds() lists the slots that stay empty.
  retId = im.idOf(im.newSlot(objHandle));
  return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(impl_->handseed); }

Acad::ErrorStatus AcDbDatabase::setHandseed(const AcDbHandle& value) {
  // The seed only moves forward; a lower one could hand out a handle already in use.
  if (value.value() < impl_->handseed) return Acad::eHandleInUse;
  impl_->handseed = value.value();
  return Acad::eOk;
}

// Uses up a handle without making a slot for it.
AcDbHandle AcDbDatabase::allocateHandle() { return AcDbHandle(impl_->handseed++); }

AcDbObjectId AcDbDatabase::blockTableId() const { return impl_->blockTable; }
AcDbObjectId AcDbDatabase::layerTableId() const { return impl_->layerTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return impl_->regAppTable; }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return impl_->nod; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return impl_->modelSpace; }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return impl_->paperSpace; }
AcDbObjectId AcDbDatabase::layerZero() const { return impl_->layerZero; }
AcDbObjectId AcDbDatabase::clayer() const { return impl_->clayer; }

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, impl_->blockTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, impl_->layerTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, impl_->regAppTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return acdbOpenObject(dict, impl_->nod, mode);
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
  AcDbSlot* s = impl_->slotOf(layerId);
  // The owner test also refuses a layer record that was added but not placed in this database's
  // layer table.
  if (!s || !s->obj || s->erased || !dynamic_cast<AcDbLayerTableRecord*>(s->obj) ||
      s->obj->ownerId() != impl_->layerTable)
    return Acad::eInvalidInput;
  impl_->clayer = layerId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity) {
  AcDbBlockTableRecord* ms = nullptr;
  // Fails while model space is open anywhere, for read or write, as opening for write needs it
  // free.
  Acad::ErrorStatus es = acdbOpenObject(ms, impl_->modelSpace, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = ms->appendAcDbEntity(id, entity);
  ms->close();
  return es;
}

void AcDbDatabase::modelSpaceIds(AcDbObjectIdArray& ids, bool includeErased) const {
  ids.setLogicalLength(0);
  // Peeks instead of opening, so the list can be had while model space is open for write.
  auto* ms = dynamic_cast<AcDbBlockTableRecord*>(acdbPeek(impl_->modelSpace));
  if (!ms) return;
  for (const AcDbObjectId& id : ms->entityIds()) {
    AcDbSlot* s = impl_->slotOf(id);
    if (s && s->obj && (includeErased || !s->erased)) ids.append(id);
  }
}

namespace {
bool validAppName(const ACHAR* name) {
  if (!name || !acdbIsValidSymbolName(name)) return false;
  std::wstring n(name);
  if (n.find(L' ') != std::wstring::npos) return false;
  // The limit counts UTF-8 bytes, not characters: 16 letters of two bytes each make 32 and are
  // refused.
  return WideToUtf8(n).size() <= 31;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::registerApp(const ACHAR* appName) {
  if (!validAppName(appName)) return Acad::eInvalidSymbolTableName;
  // Registering a name twice succeeds without adding a second record.
  if (isAppRegistered(appName)) return Acad::eOk;
  AcDbRegAppTable* table = nullptr;
  Acad::ErrorStatus es = getRegAppTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* rec = new AcDbRegAppTableRecord();
  rec->setName(appName);
  es = table->add(rec);
  if (es == Acad::eOk) rec->close(); else delete rec;
  table->close();
  return es;
}

bool AcDbDatabase::isAppRegistered(const ACHAR* appName) const {
  return appName && !acdbFindRecord(impl_->regAppTable, appName).isNull();
}

int AcDbDatabase::countOpenObjects() const { return impl_->openObjects; }

int AcDbDatabase::numObjects(bool includeErased) const {
  int n = 0;
  for (const auto& s : impl_->slots)
    if (s.obj && (includeErased || !s.erased)) ++n;
  return n;
}

void AcDbDatabase::objectIdsInHandleOrder(AcDbObjectIdArray& ids, bool includeErased) const {
  std::vector<Adesk::UInt32> order;
  for (Adesk::UInt32 i = 0; i < impl_->slots.size(); ++i) {
    const AcDbSlot& s = impl_->slots[i];
    if (s.obj && (includeErased || !s.erased)) order.push_back(i);
  }
  std::sort(order.begin(), order.end(), [this](Adesk::UInt32 a, Adesk::UInt32 b) {
    // Slot order follows arrival: handles 48 and then 16 read from a file sit in that order and
    // are swapped here.
    return impl_->slots[a].handle < impl_->slots[b].handle;
  });
  ids.setLogicalLength(0);
  for (Adesk::UInt32 i : order) ids.append(impl_->idOf(i));
}

Acad::ErrorStatus AcDbDatabase::addObjectWithHandle(AcDbObject* obj, const AcDbHandle& handle, AcDbObjectId ownerId,
                                                    AcDbObjectId& outId) {
  if (!obj) return Acad::eNullObjectPointer;
  if (!obj->objectId().isNull()) return Acad::eAlreadyInDb;
  if (handle.isNull()) return Acad::eNullHandle;
  if (!ownerId.isNull() && ownerId.dbSerial() != impl_->serial) return Acad::eWrongDatabase;
  AcDbDatabaseImpl& im = *impl_;
  auto it = im.byHandle.find(handle.value());
  if (it != im.byHandle.end() && im.slots[it->second].obj) return Acad::eDuplicateHandle;
  // The last of the refusals, all made before anything is changed, so on an error the object is
  // still outside the database and the caller keeps it.
  Acad::ErrorStatus es = im.checkLink(obj, ownerId);
  if (es != Acad::eOk) return es;

  // Fills the slot that an earlier reference reserved, so ids handed out before the object arrived
  // now lead to it.
  Adesk::UInt32 idx = it != im.byHandle.end() ? it->second : im.newSlot(handle);
  AcDbSlot& s = occupy(im, idx, obj);
  AcDbObjectAccess::setOwner(obj, ownerId);
  // Unlike addAcDbObject(), this sets no limit watch, so objects added with their handles are kept
  // as read.
  im.markOpened(s, AcDb::kForWrite);
  AcDbObjectId id = obj->objectId();

  // Must come before the linking below: link() compares the owner with blockTable and layerTable
  // to recognize model space, paper space and layer 0 among waiting records.
  if (im.blockTable.isNull() && dynamic_cast<AcDbBlockTable*>(obj)) im.blockTable = id;
  if (im.layerTable.isNull() && dynamic_cast<AcDbLayerTable*>(obj)) im.layerTable = id;
  if (im.regAppTable.isNull() && dynamic_cast<AcDbRegAppTable*>(obj)) im.regAppTable = id;
  im.link(obj, ownerId);
  auto range = im.pendingChildren.equal_range(idx);
  // Copied out and erased from the map first, because link() may itself add to pendingChildren.
  std::vector<Adesk::UInt32> children;
  for (auto p = range.first; p != range.second; ++p) children.push_back(p->second);
  im.pendingChildren.erase(idx);
  for (Adesk::UInt32 c : children)
    if (AcDbObject* child = im.slots[c].obj) im.link(child, id);
  outId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setExtensionDictionaryId(AcDbObjectId objectId, AcDbObjectId xdictId) {
  AcDbSlot* s = impl_->slotOf(objectId);
  if (!s || !s->obj) return Acad::eKeyNotFound;
  // A null id is accepted and clears the link; any other has to belong to this database.
  if (!xdictId.isNull() && xdictId.dbSerial() != impl_->serial) return Acad::eWrongDatabase;
  AcDbObjectAccess::setXDict(s->obj, xdictId);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setNamedObjectsDictionaryId(AcDbObjectId dictId) {
  if (!dynamic_cast<AcDbDictionary*>(acdbPeek(dictId)) || dictId.dbSerial() != impl_->serial)
    return Acad::eInvalidInput;
  impl_->nod = dictId;
  return Acad::eOk;
}

void AcDbDatabase::danglingIds(AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  for (Adesk::UInt32 i = 0; i < impl_->slots.size(); ++i)
    if (!impl_->slots[i].obj) ids.append(impl_->idOf(i));
}

// Adds only what is absent, so it serves an empty database as well as one filled from a file.
// Tables come before records, which need the table's id as owner.
Acad::ErrorStatus AcDbDatabase::completeDefaults() {
  AcDbDatabaseImpl& im = *impl_;
  auto addDefault = [&](AcDbObject* obj, AcDbObjectId owner) {
    AcDbObjectId id;
    addAcDbObject(id, obj);
    AcDbObjectAccess::setOwner(obj, owner);
    // For records, this call is what sets modelSpace, paperSpace and layerZero, which is why their
    // returned ids are dropped below.
    im.link(obj, owner);
    obj->close();
    return id;
  };
  auto record = [](AcDbSymbolTableRecord* rec, const ACHAR* name) {
    rec->setName(name);
    return rec;
  };
  if (im.blockTable.isNull()) im.blockTable = addDefault(new AcDbBlockTable(), AcDbObjectId::kNull);
  if (im.layerTable.isNull()) im.layerTable = addDefault(new AcDbLayerTable(), AcDbObjectId::kNull);
  if (im.regAppTable.isNull()) im.regAppTable = addDefault(new AcDbRegAppTable(), AcDbObjectId::kNull);
  if (im.modelSpace.isNull()) addDefault(record(new AcDbBlockTableRecord(), ACDB_MODEL_SPACE), im.blockTable);
  if (im.paperSpace.isNull()) addDefault(record(new AcDbBlockTableRecord(), ACDB_PAPER_SPACE), im.blockTable);
  if (im.layerZero.isNull()) addDefault(record(new AcDbLayerTableRecord(), L"0"), im.layerTable);
  if (im.clayer.isNull()) im.clayer = im.layerZero;
  if (!isAppRegistered(L"ACAD")) addDefault(record(new AcDbRegAppTableRecord(), L"ACAD"), im.regAppTable);
  if (im.nod.isNull()) im.nod = addDefault(new AcDbDictionary(), AcDbObjectId::kNull);
  // Entities read with a layer the file's table lacked get it now (or the current layer).
  for (size_t i = 0; i < im.slots.size(); ++i)
    if (auto* e = dynamic_cast<AcDbEntity*>(im.slots[i].obj)) {
      AcDbObjectId layer = e->layerId();
      // isErased() also covers a layer whose handle was referenced but whose record never arrived.
      if (layer.isNull() || layer.dbSerial() != im.serial || layer.isErased()) acdbAdoptEntity(e, this);
    }
  return Acad::eOk;
}

// ---- opening ----
namespace {
// What opening the slot's object would refuse, or eOk.
Acad::ErrorStatus openRefusal(const AcDbSlot* s, AcDb::OpenMode mode, bool openErased) {
  if (!s || !s->obj) return Acad::eKeyNotFound;
  if (s->erased && !openErased) return Acad::eWasErased;
  // One writer excludes everyone else, and readers exclude a writer; readers alone may share up to
  // the limit.
  if (s->writer) return Acad::eWasOpenedForWrite;
  if (mode == AcDb::kForWrite) {
    if (s->readers > 0) return Acad::eWasOpenedForRead;
  } else if (s->readers >= kMaxReaders) {
    return Acad::eAtMaxReaders;
  }
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  pObj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbDatabase* db = id.database();
  AcDbSlot* s = db ? acdbSlotOf(id) : nullptr;
  const Acad::ErrorStatus es = openRefusal(s, mode, openErased);
  if (es != Acad::eOk) return es;
  // A mode other than kForWrite is counted as a read, which matches how markClosed() takes it off
  // again.
  db->impl().markOpened(*s, mode == AcDb::kForWrite ? AcDb::kForWrite : AcDb::kForRead);
  if (mode == AcDb::kForWrite) db->impl().watchLimit(*s, false);
  pObj = s->obj;
  return Acad::eOk;
}

namespace {
// The slot of an entity that opening for read would give, or what it would refuse.
Acad::ErrorStatus readableEntity(AcDbObjectId entityId, const AcDbSlot*& s) {
  s = nullptr;
  if (entityId.isNull()) return Acad::eNullObjectId;
  const AcDbSlot* slot = acdbSlotOf(entityId);
  // Applies the rules of an open for read without adding a reader. An entity open for write is
  // refused, since its cached values are refreshed only at close.
  const Acad::ErrorStatus es = openRefusal(slot, AcDb::kForRead, false);
  if (es != Acad::eOk) return es;
  if (!slot->entity) return Acad::eNotThatKindOfClass;
  s = slot;
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus acdbEntityLayerId(AcDbObjectId entityId, AcDbObjectId& layerId) {
  layerId.setNull();
  const AcDbSlot* s = nullptr;
  const Acad::ErrorStatus es = readableEntity(entityId, s);
  if (es == Acad::eOk) layerId = s->layer;
  return es;
}

Acad::ErrorStatus acdbEntityVisibility(AcDbObjectId entityId, AcDb::Visibility& visibility) {
  visibility = AcDb::kVisible;
  const AcDbSlot* s = nullptr;
  const Acad::ErrorStatus es = readableEntity(entityId, s);
  if (es == Acad::eOk && s->invisible) visibility = AcDb::kInvisible;
  return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(pObj, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(pEnt, id, mode, openErased);
}

// ---- host services ----
AcDbHostApplicationServices* acdbHostApplicationServices() {
  // Never deleted, so a database destroyed during process exit can still ask for the working
  // database.
  static AcDbHostApplicationServices* services = new AcDbHostApplicationServices();
  return services;
}

int acdbRegApp(const ACHAR* appName) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a working database there is no table to register in, so the call fails with RTERROR.
  if (!db) return RTERROR;
  return db->registerApp(appName) == Acad::eOk ? RTNORM : RTERROR;
}

// ---- platform classes ----
void acdbRegisterPlatformClasses() {
  // The calls are made for their effect and the results dropped. Base classes stand before the
  // classes derived from them; keep that order when adding one.
  AcRxObject::desc();
  AcRxClass::desc();
  AcRxDictionary::desc();
  AcRxDynamicLinker::desc();
  AcDbDatabase::desc();
  AcDbObject::desc();
  AcDbEntity::desc();
  AcDbCurve::desc();
  AcDbLine::desc();
  AcDbCircle::desc();
  AcDbArc::desc();
  AcDbPolyline::desc();
  AcDbDictionary::desc();
  AcDbXrecord::desc();
  AcDbSymbolTable::desc();
  AcDbSymbolTableRecord::desc();
  AcDbBlockTable::desc();
  AcDbBlockTableRecord::desc();
  AcDbLayerTable::desc();
  AcDbLayerTableRecord::desc();
  AcDbRegAppTable::desc();
  AcDbRegAppTableRecord::desc();
  AcDbDwgFiler::desc();
  AcDbMemDwgFiler::desc();
  AcDbDxfFiler::desc();
  AcDbMemDxfFiler::desc();
}
