// Symbol tables and records: blocks, layers, registered applications.
#include "arx/db/tables.h"

#include <cwchar>

#include "arx/db/database.h"
#include "arx/db/dbread.h"

// Keeps named records (blocks, layers, registered applications) in symbol tables: lookup, adding,
// renaming, walking and filing to DWG and DXF. The typed getAt overloads go through openByName,
// which turns a name into an id with AcDbSymbolTable::getAt and then opens that id. New records
// and entities pass their checks first, get an id from the database next, and receive their owner
// last. Filing runs the base class part first, and reading must follow the order of writing. Both
// iterators are a position in a list of ids and share the same helpers for skipping erased entries
// and seeking.
VK_DEFINE_STANDARD_ABSTRACT(AcDbSymbolTableRecord, AcDbObject)
VK_DEFINE_STANDARD_ABSTRACT(AcDbSymbolTable, AcDbObject)
VK_DEFINE_STANDARD(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD")
VK_DEFINE_STANDARD(AcDbBlockTable, AcDbSymbolTable, L"TABLE")
VK_DEFINE_STANDARD(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER")
VK_DEFINE_STANDARD(AcDbLayerTable, AcDbSymbolTable, L"TABLE")
VK_DEFINE_STANDARD(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID")
VK_DEFINE_STANDARD(AcDbRegAppTable, AcDbSymbolTable, L"TABLE")

bool acdbIsValidSymbolName(const ACHAR* name) {
  if (!name || !*name) return false;
  size_t n = std::wcslen(name);
  // The empty name was refused above, so n is at least 1 and name[n - 1] exists.
  if (n > 255 || name[0] == L' ' || name[n - 1] == L' ') return false;
  for (const ACHAR* p = name; *p; ++p) {
    // A leading '*' marks the drawing's own blocks (*Model_Space, *Paper_Space).
    if (*p == L'*' && p == name) continue;
    // The asterisk is in this set too, so it passes only as the first character: "*Model_Space" is
    // accepted and "A*B" is refused. Control characters below 0x20 are refused as well.
    if (*p < 0x20 || std::wcschr(L"<>/\\\":;?*|,=`", *p)) return false;
  }
  return true;
}

// ---- record ----
Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const { return acutNewString(name_.c_str(), name) == RTNORM ? Acad::eOk : Acad::eOutOfMemory; }
// Lends a pointer into name_, which the caller must not free and which a rename can invalidate.
// The ACHAR*& overload hands out a copy that the caller frees with acutDelString.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!acdbIsValidSymbolName(name)) return Acad::eInvalidSymbolTableName;
  // A record that is not in a database has no table to search for duplicates; AcDbSymbolTable::add
  // makes that check when the record is added.
  if (!objectId().isNull()) {
    AcDbObjectId other = acdbFindRecord(ownerId(), name);
    // Finding the record itself is not a clash, so a record may be given a name that still matches
    // its own.
    if (!other.isNull() && other != objectId()) return Acad::eDuplicateRecordName;
    AcDbDatabase* db = database();
    // Model space and paper space are found by id and keep their names; only a spelling that
    // acdbNameEqual takes as the same name gets through.
    const AcDbObjectId fixed[] = {db->modelSpaceId(), db->paperSpaceId()};
    for (const AcDbObjectId& f : fixed)
      if (f == objectId() && !acdbNameEqual(name, name_)) return Acad::eInvalidInput;
  }
  name_ = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // Derived classes append their fields after the name, so moving this write shifts everything
  // dwgInFields reads after it.
  f->writeString(name_.c_str());
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
  if (es != Acad::eOk) return es;
  CString name;
  if (f->readString(name) != Acad::eOk) return f->filerStatus();
  name_ = name.str();
  return Acad::eOk;
}

// Writes only the marker at this level. The name follows in the derived class's own part, through
// writeNamePart.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
  if (es != Acad::eOk) return es;
  return acdbExpectSubclass(f, L"AcDbSymbolTableRecord");
}

namespace {
// Reads "2 name" and "70 flags" of a record's own subclass, plus whatever the caller wants.
template <class F>
Acad::ErrorStatus readRecordPart(AcDbDxfFiler* f, const ACHAR* marker, std::wstring& name, int& flags, F&& more) {
  // The marker must be consumed before the groups, since it tells which class the following groups
  // belong to.
  Acad::ErrorStatus es = acdbExpectSubclass(f, marker);
  if (es != Acad::eOk) return es;
  bool haveName = false;
  // Groups 2 and 70 are handled here and do not reach the caller's function; the other groups are
  // passed on to it. If group 2 occurs twice, the later name wins.
  es = acdbReadGroups(f, [&](const resbuf& rb) -> Acad::ErrorStatus {
    if (rb.restype == 2) {
      name = rb.resval.rstring ? rb.resval.rstring : L"";
      haveName = true;
    } else if (rb.restype == 70) {
      flags = rb.resval.rint;
    } else {
      return more(rb);
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // Checked after the groups have been read, because group 2 may come anywhere among them. A
  // missing name fails in the same way as an invalid one.
  if (!haveName || !acdbIsValidSymbolName(name.c_str()))
    return f->setError(Acad::eInvalidSymbolTableName, L"\n%s needs a valid name in group 2", marker);
  return Acad::eOk;
}

// A record whose own subclass holds nothing but its name (and flags it does not keep).
Acad::ErrorStatus readNamePart(AcDbDxfFiler* f, const ACHAR* marker, std::wstring& name) {
  // Reads into a local so that the caller's name stays as it was when the part fails.
  std::wstring read;
  int flags = 0;
  Acad::ErrorStatus es = readRecordPart(f, marker, read, flags, [](const resbuf&) { return Acad::eOk; });
  if (es != Acad::eOk) return es;
  name = read;
  return Acad::eOk;
}

// The marker goes first because readRecordPart expects it ahead of group 2.
void writeNamePart(AcDbDxfFiler* f, const ACHAR* marker, const std::wstring& name) {
  f->writeString(AcDb::kDxfSubclass, marker);
  f->writeString(2, name.c_str());
}

// Opens a record of a table by name as the table's own record class.
template <class Record>
Acad::ErrorStatus openByName(const AcDbSymbolTable& table, const ACHAR* name, Record*& record, AcDb::OpenMode mode,
                             bool openErased) {
  // Cleared up front so that a failed lookup does not leave the caller with an old pointer.
  record = nullptr;
  AcDbObjectId id;
  // openErased goes to both the lookup and the open, so the two steps agree on whether an erased
  // record counts.
  Acad::ErrorStatus es = table.getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

// The walk both iterators make over a list of record or entity ids.
bool outside(const std::vector<AcDbObjectId>& ids, long pos) { return pos < 0 || pos >= static_cast<long>(ids.size()); }

// Moves on from pos itself while it rests on an erased id, and may run off either end, which is
// how the walk reports that nothing is left. With three ids of which the last two are erased,
// going forward from 1 ends at 3, and done() is then true.
void skipErased(const std::vector<AcDbObjectId>& ids, long& pos, bool forward, bool skipDeleted) {
  if (!skipDeleted) return;
  while (!outside(ids, pos) && ids[static_cast<size_t>(pos)].isErased()) pos += forward ? 1 : -1;
}

// Leaves pos alone when the id is not in the list. An erased id is found like any other, since
// seeking does not skip.
Acad::ErrorStatus seekIn(const std::vector<AcDbObjectId>& ids, long& pos, AcDbObjectId id) {
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) {
      pos = static_cast<long>(i);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

// Unpacks 0xRRGGBB; the narrowing casts drop the higher bits. 0xFF8000 gives red 255, green 128,
// blue 0.
AcCmColor rgbColor(Adesk::UInt32 rgb) {
  AcCmColor c;
  c.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8), static_cast<Adesk::UInt8>(rgb));
  return c;
}
}  // namespace

// ---- table ----
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord) const {
  if (!entryName) return Acad::eInvalidInput;
  // A linear search in list order, so the first match wins. Erased ids stay in the list and are
  // passed over unless asked for; recordId is written only on a match.
  for (const AcDbObjectId& id : records_) {
    auto* rec = dynamic_cast<AcDbSymbolTableRecord*>(acdbPeek(id));
    if (!rec || (id.isErased() && !getErasedRecord)) continue;
    if (acdbNameEqual(rec->name(), entryName)) {
      recordId = id;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const {
  return openByName(*this, entryName, record, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

// An id that is listed but erased counts as absent.
bool AcDbSymbolTable::has(AcDbObjectId id) const {
  for (const AcDbObjectId& r : records_)
    if (r == id) return !id.isErased();
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

// The table must itself be in a database, while the record must not be in one yet. The checks come
// before any change, so a refused record is left untouched and still belongs to the caller.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (objectId().isNull()) return Acad::eNotInDatabase;
  if (!record) return Acad::eNullObjectPointer;
  if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
  // Keeps a record of another class out, such as a layer record offered to the block table.
  if (!record->isKindOf(recordClass())) return Acad::eInvalidOwnerObject;
  if (!acdbIsValidSymbolName(record->name())) return Acad::eInvalidSymbolTableName;
  if (has(record->name())) return Acad::eDuplicateRecordName;
  AcDbObjectId id;
  Acad::ErrorStatus es = database()->addAcDbObject(id, record);
  if (es != Acad::eOk) return es;
  // Owner and link are set only once the database has given the record an id. If that step fails,
  // the record gets no owner here and recordId is not written.
  AcDbObjectAccess::setOwner(record, objectId());
  database()->impl().link(record, objectId());
  recordId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  // The iterator comes from new, and the caller has to delete it.
  iterator = new AcDbSymbolTableIterator(records_);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
  // Erased records are left out of the count, though their ids are still in records_.
  Adesk::Int16 n = 0;
  for (const AcDbObjectId& id : records_)
    if (!id.isErased()) ++n;
  f->writeInt16(70, n);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(f, L"AcDbSymbolTable")) != Acad::eOk) return es;
  // The count in group 70 is not trusted: the records that follow make the table.
  return acdbReadGroups(f, [](const resbuf&) { return Acad::eOk; });
}

// ---- iterators ----
void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) { skipErased(ids_, pos_, forward, skipDeleted); }

// Starting from the end uses size - 1. For an empty list that is -1, and starting from the front
// gives 0, which is already past the end, so done() is true at once either way.
void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  pos_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return outside(ids_, pos_); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  // A finished walk stays finished: stepping the other way does not bring it back, so use start or
  // seek to resume.
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

// Leaves id unchanged when the walk is done.
Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const {
  record = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(record, ids_[static_cast<size_t>(pos_)], mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) { return seekIn(ids_, pos_, id); }

// ---- blocks ----
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

// Makes the same checks as adding a record to a table: this block must be in a database and the
// entity must not be. On failure entities_ and id are left alone.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (objectId().isNull()) return Acad::eNotInDatabase;
  if (!entity) return Acad::eNullObjectPointer;
  if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
  AcDbDatabase* db = database();
  // The entity is adopted for this database before it is added, so that step has run by the time
  // it gets its id.
  acdbAdoptEntity(entity, db);
  AcDbObjectId newId;
  Acad::ErrorStatus es = db->addAcDbObject(newId, entity);
  if (es != Acad::eOk) return es;
  AcDbObjectAccess::setOwner(entity, objectId());
  // Appended only after the add succeeded, so the list does not pick up a null id. New entities go
  // to the end, and iterators walk them in that order.
  entities_.push_back(newId);
  id = newId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  iterator = new AcDbBlockTableRecordIterator(*this, atBeginning, skipDeleted);
  return Acad::eOk;
}

// Decided by name alone, so it also works for a record that is not in a database.
bool AcDbBlockTableRecord::isLayout() const {
  return acdbNameEqual(name_, ACDB_MODEL_SPACE) || acdbNameEqual(name_, ACDB_PAPER_SPACE);
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  writeNamePart(f, L"AcDbBlockTableRecord", name_);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(f);
  if (es != Acad::eOk) return es;
  return readNamePart(f, L"AcDbBlockTableRecord", name_);
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord& record, bool atBeginning,
                                                           bool skipDeleted)
    : db_(record.database()), recordId_(record.objectId()), ids_(&record.entityIds()) {
  // A block with an id is walked through a pointer to its own list, and the id tells later whether
  // that list still exists. A block without an id offers no such test, so the iterator takes its
  // own copy and points at that. Entities appended to such a block later are not seen.
  if (recordId_.isNull()) {
    own_ = record.entityIds();
    ids_ = &own_;
  }
  start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) { skipErased(*ids_, pos_, forward, skipDeleted); }

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  pos_ = atBeginning ? 0 : static_cast<long>(ids_->size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const {
  // The record's list lives in the record; a record gone from its database ends the walk.
  if (!recordId_.isNull() && !recordId_.isValid()) return true;
  return outside(*ids_, pos_);
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  // done() also checks that the block still exists, so it has to run before the skip reads through
  // ids_.
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = (*ids_)[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
  entity = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(entity, (*ids_)[static_cast<size_t>(pos_)], mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  // Tested before ids_ is used, because the list it points to goes away with the record.
  if (!recordId_.isNull() && !recordId_.isValid()) return Acad::eKeyNotFound;
  return seekIn(*ids_, pos_, id);
}

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* entryName, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErasedRecord) const {
  return openByName(*this, entryName, record, mode, openErasedRecord);
}

// ---- layers ----
Acad::ErrorStatus AcDbLayerTableRecord::setName(const ACHAR* name) {
  // Layer zero keeps its name, apart from a spelling that compares equal. A null name is compared
  // as empty text, so the comparison never receives null. Other layers go on to the base class
  // checks.
  if (!objectId().isNull() && database() && objectId() == database()->layerZero() && !acdbNameEqual(name ? name : L"", name_))
    return Acad::eInvalidInput;
  return AcDbSymbolTableRecord::setName(name);
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
  // Only an indexed or a true colour meets the condition passed along; a layer needs a colour of
  // its own rather than one taken from elsewhere.
  return acdbSetField(this, color_, color, color.isByACI() || color.isByColor());
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetype(const ACHAR* linetypeName) {
  return acdbSetField(this, linetype_, linetypeName, acdbIsValidSymbolName(linetypeName));
}

void AcDbLayerTableRecord::setIsOff(bool off) {
  // There is no status to return, so without write access the call leaves the layer as it is.
  if (assertWriteEnabled()) off_ = off;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // The current layer cannot be frozen.
  if (frozen && database() && database()->clayer() == objectId()) return Acad::eInvalidInput;
  // Thawing is allowed even for the current layer, and a record without a database skips the test
  // for the current layer.
  frozen_ = frozen;
  return Acad::eOk;
}

void AcDbLayerTableRecord::setIsLocked(bool locked) {
  if (assertWriteEnabled()) locked_ = locked;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool hidden) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  // Neither the current layer nor layer zero may be hidden; showing a layer again is not
  // restricted.
  if (hidden && database() && (database()->clayer() == objectId() || database()->layerZero() == objectId()))
    return Acad::eInvalidInput;
  hidden_ = hidden;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
  return acdbSetField(this, plottable_, plottable);
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // Method, index and rgb are written whatever the kind of colour, so the record has a fixed
  // layout and the reader picks the part that applies.
  f->writeInt16(static_cast<Adesk::Int16>(color_.colorMethod()));
  f->writeUInt16(color_.colorIndex());
  f->writeUInt32(color_.rgb());
  f->writeString(linetype_.c_str());
  // Five switches packed in one byte: a layer that is off and plottable gives 1 + 16 = 17.
  // dwgInFields tests the same bits.
  f->writeUInt8(static_cast<Adesk::UInt8>((off_ ? 1 : 0) | (frozen_ ? 2 : 0) | (locked_ ? 4 : 0) | (hidden_ ? 8 : 0) |
                                          (plottable_ ? 16 : 0)));
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::Int16 method = 0;
  Adesk::UInt16 index = 0;
  Adesk::UInt32 rgb = 0;
  CString lt;
  Adesk::UInt8 bits = 0;
  f->readInt16(&method);
  f->readUInt16(&index);
  f->readUInt32(&rgb);
  f->readString(lt);
  f->readUInt8(&bits);
  // One check covers the five reads above. The values are still in locals, so a failed read leaves
  // the layer's own fields as they were.
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  AcCmColor c;
  // A true colour uses only rgb. Otherwise the index must be 1 to 255, and the setColorIndex call
  // inside the condition is what actually sets the colour, so it cannot be dropped as a mere test.
  if (method == AcCmEntityColor::kByColor)
    c = rgbColor(rgb);
  else if (index < 1 || index > 255 || c.setColorIndex(index) != Acad::eOk) return acdbDwgReadError(f);
  color_ = c;
  linetype_ = lt.IsEmpty() ? L"CONTINUOUS" : lt.str();
  off_ = bits & 1;
  frozen_ = bits & 2;
  locked_ = bits & 4;
  hidden_ = bits & 8;
  plottable_ = bits & 16;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  writeNamePart(f, L"AcDbLayerTableRecord", name_);
  // These bits differ from the DWG byte: frozen is 1 here and 2 there, while locked is 4 in both.
  // A frozen and locked layer gives 5.
  f->writeInt16(70, static_cast<Adesk::Int16>((frozen_ ? 1 : 0) | (locked_ ? 4 : 0)));
  // A layer that is off is written with a negative colour.
  Adesk::Int16 index = static_cast<Adesk::Int16>(color_.colorIndex());
  // Colour 7 on a layer that is off is written as -7; dxfInFields takes the sign as the off switch
  // and the magnitude as the colour.
  f->writeInt16(62, off_ ? static_cast<Adesk::Int16>(-index) : index);
  // Group 420 comes in addition to group 62, which is still needed to carry the off state.
  if (color_.isByColor()) f->writeInt32(420, static_cast<Adesk::Int32>(color_.rgb()));
  f->writeString(6, linetype_.c_str());
  // Written only for a layer that does not plot; dxfInFields assumes true when the group is
  // absent.
  if (!plottable_) f->writeBool(290, false);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(f);
  if (es != Acad::eOk) return es;
  std::wstring name, lt = L"CONTINUOUS";
  // These defaults stand for groups that do not occur: colour 7, not frozen, not locked. The -1 in
  // rgb below means that no true colour was given.
  int flags = 0, color = 7;
  Adesk::Int32 rgb = -1;
  bool plot = true;
  // Receives the groups that readRecordPart does not take itself, so the name and the flags are
  // filled in through the other arguments.
  es = readRecordPart(f, L"AcDbLayerTableRecord", name, flags, [&](const resbuf& rb) -> Acad::ErrorStatus {
    switch (rb.restype) {
      case 62: color = rb.resval.rint; break;
      case 420: rgb = rb.resval.rlong; break;
      case 6: lt = rb.resval.rstring ? rb.resval.rstring : L""; break;
      case 290: plot = rb.resval.rint != 0; break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  int index = color < 0 ? -color : color;
  // Refuses 0 and magnitudes above 255. The test applies even when group 420 supplies the colour.
  if (index < 1 || index > 255)
    return f->setError(Acad::eOutOfRange, L"\nlayer %s has colour %d out of range", name.c_str(), color);
  AcCmColor c;
  // A true colour takes precedence over the index, which then serves only for its sign.
  if (rgb >= 0) c = rgbColor(static_cast<Adesk::UInt32>(rgb));
  else c.setColorIndex(static_cast<Adesk::UInt16>(index));
  // Assignment starts once the checks have passed, so a rejected record keeps its former name,
  // colour and switches.
  name_ = name;
  color_ = c;
  linetype_ = lt.empty() ? L"CONTINUOUS" : lt;
  off_ = color < 0;
  frozen_ = flags & 1;
  locked_ = flags & 4;
  plottable_ = plot;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableIterator::getRecord(AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                                                    bool openErasedRecord) const {
  record = nullptr;
  AcDbObjectId id;
  // The position is checked through the base class, and the id is then opened as a layer record,
  // which spares the caller a cast.
  if (getRecordId(id) != Acad::eOk) return Acad::eInvalidIndex;
  return acdbOpenObject(record, id, mode, openErasedRecord);
}

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* entryName, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErasedRecord) const {
  return openByName(*this, entryName, record, mode, openErasedRecord);
}

Acad::ErrorStatus AcDbLayerTable::newIterator(AcDbLayerTableIterator*& iterator, bool atBeginning,
                                              bool skipDeleted) const {
  iterator = new AcDbLayerTableIterator(recordIds());
  // start is called on the new iterator so that a first entry that is erased is already skipped
  // when the caller gets it.
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

// ---- registered applications ----
Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  writeNamePart(f, L"AcDbRegAppTableRecord", name_);
  // The flags are written as a constant 0, since the record keeps none; readNamePart accepts the
  // group and drops its value.
  f->writeInt16(70, 0);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(f);
  if (es != Acad::eOk) return es;
  // Group 2 must hold a valid name, and name_ changes only when the whole part has been read
  // without error.
  return readNamePart(f, L"AcDbRegAppTableRecord", name_);
}

Acad::ErrorStatus AcDbRegAppTable::getAt(const ACHAR* entryName, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const {
  // The type of record selects the class to open, so this overload differs from those of the block
  // and layer tables only in that type.
  return openByName(*this, entryName, record, mode, openErasedRecord);
}
