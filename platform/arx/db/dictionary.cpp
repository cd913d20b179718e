// Dictionaries: case-insensitive keys in the order set, owning their entries.
#include "arx/db/dictionary.h"

#include <cstring>

#include "arx/db/database.h"
#include "arx/db/dbread.h"
#include "arx/db/tables.h"

// Keeps a list of key and object id pairs, searched in order without regard to case, and files it
// to DWG and DXF. Lookups go through find and then liveId, so an entry whose object is erased
// stays in the list but is not reported. Edits check for write access first and change the list
// only after their other checks pass. Both readers build a new list in local variables and swap it
// in at the end, so a failed read leaves the old entries alone. The iterator walks its own copy of
// the list.
VK_DEFINE_STANDARD(AcDbDictionary, AcDbObject, L"DICTIONARY")

namespace {
// Null and empty keys are refused before the scan. One forbidden character anywhere refuses the
// whole key, so "a|b" fails.
bool validKey(const ACHAR* key) {
  if (!key || !*key) return false;
  for (const ACHAR* p = key; *p; ++p)
    if (std::wcschr(L"<>/\\\":;?*|,=`", *p)) return false;
  return true;
}

// Asked anew at each lookup, so an entry follows the erased state of its object with no change to
// the list.
bool liveId(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }
}  // namespace

AcDbDictionary::~AcDbDictionary() = default;

// Returns the index of the entry, or -1 for a null or unknown key. Erased entries are found too,
// and callers that must not see them test liveId themselves.
int AcDbDictionary::find(const ACHAR* key) const {
  if (!key) return -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (acdbNameEqual(entries_[i].key, key)) return static_cast<int>(i);
  return -1;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  int i = find(key);
  // An erased entry gives the same answer as a missing key, and id keeps the value the caller had
  // in it.
  if (i < 0 || !liveId(entries_[static_cast<size_t>(i)].id)) return Acad::eKeyNotFound;
  id = entries_[static_cast<size_t>(i)].id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(key, id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(obj, id, mode);
}

// The string is allocated only on success. On failure key is not touched, so the caller has
// nothing to free.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, ACHAR*& key) const {
  CString k;
  Acad::ErrorStatus es = nameAt(id, k);
  if (es == Acad::eOk) acutNewString(k.GetString(), key);
  return es;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, CString& key) const {
  for (const Entry& e : entries_)
    if (e.id == id && liveId(id)) {
      key = e.key.c_str();
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* key) const {
  AcDbObjectId id;
  return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return liveId(id);
  return false;
}

// The checks run before anything is added or changed, so a refused call leaves the dictionary, the
// database and newValue as they were.
Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retId) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (objectId().isNull()) return Acad::eNotInDatabase;
  if (!validKey(key)) return Acad::eInvalidKey;
  if (!newValue) return Acad::eNullObjectPointer;
  if (newValue == this) return Acad::eSelfReference;
  AcDbDatabase* db = database();
  // An object with no id yet passes this test, since it is added to this database below. One that
  // already has an id must belong here.
  if (!newValue->objectId().isNull() && newValue->database() != db) return Acad::eWrongDatabase;
  int at = find(key);
  AcDbObjectId id = newValue->objectId();
  // An object already in the database keeps its id and only changes owner. If adding a new one
  // fails, the entry list is still untouched.
  if (id.isNull()) {
    Acad::ErrorStatus es = db->addAcDbObject(id, newValue);
    if (es != Acad::eOk) return es;
  }
  AcDbObjectAccess::setOwner(newValue, objectId());
  if (at >= 0) {
    // The slot is reused, so a replaced entry keeps its place in the order and the spelling of its
    // old key: setting "ABC" over "abc" leaves "abc". The id comparison keeps an object set again
    // under its own key from being erased.
    Entry& e = entries_[static_cast<size_t>(at)];
    // The entry replaced is owned by the dictionary, so it goes with it.
    if (e.id != id && liveId(e.id)) db->impl().setErasedTree(e.id, true, 0);
    e.id = id;
  } else {
    entries_.push_back({key, id});
  }
  retId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  int at = find(key);
  if (at < 0) return Acad::eKeyNotFound;
  // The id is read before the erase, which destroys the entry and shifts the later ones down.
  returnId = entries_[static_cast<size_t>(at)].id;
  entries_.erase(entries_.begin() + at);
  // The owner is cleared only if it is still this dictionary; an object that has since been given
  // another owner keeps that one.
  if (AcDbObject* obj = acdbPeek(returnId))
    if (obj->ownerId() == objectId()) AcDbObjectAccess::setOwner(obj, AcDbObjectId::kNull);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  for (const Entry& e : entries_)
    if (e.id == id) {
      // The key is copied because the call erases the entry that holds the original string.
      std::wstring key = e.key;
      return remove(key.c_str());
    }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!validKey(newName)) return Acad::eInvalidKey;
  int at = find(oldName);
  if (at < 0) return Acad::eKeyNotFound;
  // A clash with the entry itself is allowed, so "abc" can be renamed to "ABC". An erased entry
  // still counts as holding its key.
  int clash = find(newName);
  if (clash >= 0 && clash != at) return Acad::eDuplicateKey;
  entries_[static_cast<size_t>(at)].key = newName;
  return Acad::eOk;
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt) {
  if (assertWriteEnabled()) hard_ = doIt;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(*this); }

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeBool(hard_);
  // The count covers erased entries as well, so the loop must write each one. Skipping any would
  // put the reader out of step.
  f->writeInt32(static_cast<Adesk::Int32>(entries_.size()));
  for (const Entry& e : entries_) {
    f->writeString(e.key.c_str());
    f->writeSoftOwnershipId(AcDbSoftOwnershipId(e.id));
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
  if (es != Acad::eOk) return es;
  bool hard = false;
  Adesk::Int32 n = 0;
  f->readBool(&hard);
  f->readInt32(&n);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  // A negative count cannot come from dwgOutFields and is treated as a damaged record. Zero is
  // valid and gives an empty dictionary.
  if (n < 0) return acdbDwgReadError(f);
  std::vector<Entry> entries;
  // Stopping at the first filer error keeps a count larger than the data from running the loop to
  // its end.
  for (Adesk::Int32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    CString key;
    AcDbSoftOwnershipId id;
    f->readString(key);
    f->readSoftOwnershipId(&id);
    entries.push_back({key.str(), id});
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  hard_ = hard;
  entries_ = std::move(entries);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbDictionary");
  if (hard_) f->writeInt16(280, 1);
  f->writeInt16(281, 1);
  for (const Entry& e : entries_) {
    // Unlike the DWG form there is no count here, so erased entries can simply be left out.
    if (!liveId(e.id)) continue;
    f->writeString(3, e.key.c_str());
    f->writeObjectId(hard_ ? AcDb::kDxfHardOwnershipId : AcDb::kDxfSoftOwnershipId, e.id);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(f, L"AcDbDictionary")) != Acad::eOk) return es;
  std::vector<Entry> entries;
  // pendingKey is true between a group 3 and its 350 or 360. It enforces strict pairs: two keys in
  // a row, or an id with no key before it, is a sequence error.
  bool hard = false, pendingKey = false;
  std::wstring key;
  es = acdbReadGroups(f, [&](const resbuf& rb) -> Acad::ErrorStatus {
    switch (rb.restype) {
      case 280: hard = rb.resval.rint != 0; break;
      case 3:
        if (pendingKey) return f->setError(Acad::eBadDxfSequence, L"\nkey without an entry in group 3");
        key = rb.resval.rstring ? rb.resval.rstring : L"";
        if (!validKey(key.c_str())) return f->setError(Acad::eInvalidKey, L"\nbad dictionary key in group 3");
        // Keys that differ only in case count as the same, so "Abc" after "ABC" is refused.
        // Otherwise find could never reach the second one.
        for (const Entry& e : entries)
          if (acdbNameEqual(e.key, key)) return f->setError(Acad::eDuplicateKey, L"\ndictionary key given twice");
        pendingKey = true;
        break;
      case 350: case 360: {
        if (!pendingKey) return f->setError(Acad::eBadDxfSequence, L"\nentry without a key in group %d",
                                            static_cast<int>(rb.restype));
        AcDbObjectId id;
        id.setFromOldId(static_cast<Adesk::IntPtr>(rb.resval.rlname[0]));
        if (id.isNull()) return f->setError(Acad::eNullObjectId, L"\nentry %s names no object", key.c_str());
        // One 360 makes the whole dictionary hard, even when group 280 is absent or other entries
        // came as 350.
        if (rb.restype == 360) hard = true;
        entries.push_back({key, id});
        pendingKey = false;
        break;
      }
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // Catches a key that was the last group of the section, which the loop itself cannot notice.
  if (pendingKey) return f->setError(Acad::eBadDxfSequence, L"\nkey without an entry in group 3");
  hard_ = hard;
  entries_ = std::move(entries);
  return Acad::eOk;
}

// Moves to the first live entry at once, so name and objectId can be used before any call of next.
AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary& dict) : entries_(dict.entries_) { skipErased(); }

void AcDbDictionaryIterator::skipErased() {
  while (pos_ < entries_.size() && !liveId(entries_[pos_].id)) ++pos_;
}

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : entries_[pos_].key.c_str(); }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : entries_[pos_].id; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, entries_[pos_].id, mode);
}

bool AcDbDictionaryIterator::done() const { return pos_ >= entries_.size(); }

// Returns true while there is a current entry after the step. Erased entries are passed over on
// each move, and calling it at the end changes nothing.
bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++pos_;
  skipErased();
  return !done();
}
