// AcDbObject: identity, open state, erase, extension dictionary, xdata, filing and clone.
#include "arx/db/object.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "arx/db/database.h"
#include "arx/db/dbimpl.h"
#include "arx/db/dictionary.h"
#include "arx/db/filer.h"
#include "arx/db/tables.h"
#include "arx/ge/input_limits.h"

// Implements the identity, open state, contents and copying that database objects share. Whether
// an object is open or erased lives in the database slot behind its id, so the open, close and
// erase calls find that slot and change it there. Contents travel through a filer in one fixed
// order, and clone and copyFrom reuse that path by writing to memory and reading back. Xdata is
// held as one chain per application. Methods that change an object ask assertWriteEnabled first,
// which also tells the database about the change.
VK_DEFINE_STANDARD_ABSTRACT(AcDbObject, AcRxObject)

namespace {
// The slot must point back at this very object, so a slot that is empty or holds another object is
// never mistaken for this one's.
AcDbSlot* liveSlot(const AcDbObject* obj) {
  AcDbSlot* s = acdbSlotOf(obj->objectId());
  return (s && s->obj == obj) ? s : nullptr;
}

CString handleText(const AcDbObject* obj) { return obj->objectId().handle().text(); }
}  // namespace

// Each chain is duplicated because RbPtr frees what it holds; two objects sharing one chain would
// free it twice.
AcDbObject::AcDbObject(const AcDbObject& other) : AcRxObject() {
  for (const auto& [app, items] : other.xdata_) xdata_.emplace_back(app, RbPtr(acutRbCopy(items.get())));
}

AcDbObject& AcDbObject::operator=(const AcDbObject& other) {
  if (this != &other) {
    // The copy is built aside and moved in at the end, so an allocation that throws midway leaves
    // the old xdata whole.
    std::vector<std::pair<std::wstring, RbPtr>> copy;
    for (const auto& [app, items] : other.xdata_) copy.emplace_back(app, RbPtr(acutRbCopy(items.get())));
    xdata_ = std::move(copy);
  }
  return *this;
}

AcDbObject::~AcDbObject() {
  if (id_.isNull()) return;
  AcDbDatabase* db = id_.database();
  if (!db) return;
  AcDbDatabaseImpl& im = db->impl();
  AcDbSlot* s = im.slotOf(id_);
  // A slot that no longer points here, or a database that is itself being destroyed, makes the
  // deletion no fault, and the slot is left alone.
  if (!s || s->obj != this || im.destroying) return;
  acdbReportFault(L"object %s was deleted while in its database%s; close it instead",
                  handleText(this).GetString(), s->isOpen() ? L" and open" : L"");
  // Has to come before writer and readers are reset, since isOpen would no longer tell that the
  // object was open. The count drops by one however many readers there were.
  if (s->isOpen()) --im.openObjects;
  s->writer = false;
  s->readers = 0;
  // The slot is emptied in place because ids held elsewhere name it by its index; with obj null
  // they find no object instead of freed memory.
  s->obj = nullptr;
  s->cls = nullptr;
  s->layer.setNull();
  s->invisible = false;
  s->entity = false;
  s->erased = true;
  im.planIndex.touch(im.indexOf(*s));
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) { return acdbSetField(this, owner_, ownerId); }

AcDbDatabase* AcDbObject::database() const { return id_.database(); }

// An object without a live slot, such as a new one outside any database, counts as not erased.
bool AcDbObject::isErased() const {
  AcDbSlot* s = liveSlot(this);
  return s && s->erased;
}

bool AcDbObject::isReadEnabled() const {
  if (id_.isNull()) return true;
  // A null id counts as open, but an id whose slot does not point back here does not.
  AcDbSlot* s = liveSlot(this);
  return s && s->isOpen();
}

bool AcDbObject::isWriteEnabled() const {
  if (id_.isNull()) return true;
  AcDbSlot* s = liveSlot(this);
  return s && s->writer;
}

bool AcDbObject::isNotifyEnabled() const { return isReadEnabled(); }

bool AcDbObject::assertReadEnabled() const {
  if (isReadEnabled()) return true;
  acdbReportFault(L"object %s was read without being open", handleText(this).GetString());
  return false;
}

bool AcDbObject::assertWriteEnabled(bool, bool) {
  if (id_.isNull()) return true;
  if (AcDbSlot* s = liveSlot(this); s && s->writer) {
    // Success does more than answer the question: the slot is handed to noteChange, which
    // isWriteEnabled does not do. Code about to change an object therefore calls this method and
    // not the plain query.
    database()->impl().noteChange(*s);
    return true;
  }
  acdbReportFault(L"object %s was changed without being open for write", handleText(this).GetString());
  return false;
}

Acad::ErrorStatus AcDbObject::close() {
  if (id_.isNull()) return Acad::eNotInDatabase;
  AcDbSlot* s = liveSlot(this);
  if (!s) return Acad::eNotInDatabase;
  // Tested before markClosed, so one close too many is reported and leaves the slot as it is.
  if (!s->isOpen()) {
    acdbReportFault(L"object %s was closed without being open", handleText(this).GetString());
    return Acad::eNotOpenForRead;
  }
  database()->impl().markClosed(*s);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  AcDbSlot* s = liveSlot(this);
  if (!s) return Acad::eNotInDatabase;
  // Asked before the reader count, because a writer's slot has no readers after an upgrade and
  // would otherwise be reported as not open at all.
  if (s->writer) return Acad::eWasOpenedForWrite;
  if (s->readers == 0) return Acad::eNotOpenForRead;
  // With exactly one reader, that reader is the caller; with two, the other would find the object
  // changing under its read.
  if (s->readers > 1) return Acad::eHadMultipleReaders;
  // The one read turns into one write, so the caller still owes a single close.
  s->readers = 0;
  s->writer = true;
  database()->impl().watchLimit(*s, false);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  AcDbSlot* s = liveSlot(this);
  if (!s) return Acad::eNotInDatabase;
  if (!s->writer) return Acad::eNotOpenForWrite;
  // Runs while writer is still set: once that is cleared, a change going through
  // assertWriteEnabled would be refused and reported as a fault.
  database()->impl().keepWithinLimit(*s);
  s->writer = false;
  s->readers = 1;
  AcDbDatabaseImpl::noteEntity(*s);
  database()->impl().planIndex.touch(id_.slot());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (id_.isNull()) return Acad::eNotInDatabase;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  AcDbSlot* s = liveSlot(this);
  if (!s) return Acad::eNotInDatabase;
  if (erasing && s->erased) return Acad::eWasErased;
  if (!erasing && !s->erased) return Acad::eWasNotErased;
  AcDbDatabase* db = database();
  AcDbDatabaseImpl& im = db->impl();
  // Only erasing is guarded; bringing an object back goes straight to setErasedTree.
  if (erasing) {
    // The drawing's skeleton and the current layer stay; a layer in use stays.
    const AcDbObjectId fixed[] = {im.blockTable, im.layerTable, im.regAppTable, im.nod,
                                  im.modelSpace, im.paperSpace, im.layerZero, im.clayer};
    for (const AcDbObjectId& f : fixed)
      if (f == id_) return Acad::eCannotBeErased;
    if (dynamic_cast<AcDbLayerTableRecord*>(this)) {
      // Entities are looked at straight through their slots, without opening them, so one that is
      // open elsewhere still counts. An empty slot gives a null cast and is passed over.
      for (const AcDbSlot& other : im.slots) {
        auto* ent = dynamic_cast<AcDbEntity*>(other.obj);
        // Erased entities do not hold a layer: if five entities on it are all erased, the layer
        // can go; one live entity is enough to keep it.
        if (ent && !other.erased && ent->layerId() == id_) return Acad::eObjectIsReferenced;
      }
    }
  }
  im.setErasedTree(id_, erasing, 0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (id_.isNull()) return Acad::eNotInDatabase;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  AcDbSlot* xs = acdbSlotOf(xdict_);
  // A link to an erased or vanished dictionary does not count, so a new dictionary may take its
  // place.
  if (xs && xs->obj && !xs->erased) return Acad::eAlreadyHasExtensionDictionary;
  auto* dict = new AcDbDictionary();
  dict->setTreatElementsAsHard(true);
  AcDbObjectId did;
  Acad::ErrorStatus es = database()->addAcDbObject(did, dict);
  if (es != Acad::eOk) {
    // Until the database accepts the dictionary it belongs to this method, which must free it;
    // after a successful add it is only closed.
    delete dict;
    return es;
  }
  AcDbObjectAccess::setOwner(dict, id_);
  dict->close();
  // Stored last, so a failed add leaves the previous link unchanged.
  xdict_ = did;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (id_.isNull()) return Acad::eNotInDatabase;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (xdict_.isNull()) return Acad::eNoExtensionDictionary;
  AcDbSlot* xs = acdbSlotOf(xdict_);
  // When the dictionary is already erased or gone there is nothing to check or erase, and only the
  // link is dropped.
  if (xs && xs->obj && !xs->erased) {
    auto* dict = static_cast<AcDbDictionary*>(xs->obj);
    // Entries whose objects are erased do not count: a dictionary with three entries, all erased,
    // passes as empty.
    for (const auto& e : dict->entries())
      if (!e.id.isErased()) return Acad::eContainerNotEmpty;
    // Somebody else holds the dictionary open here, so it is not erased under them and the link
    // stays.
    if (xs->isOpen()) return Acad::eWasOpenedByOther;
    database()->impl().setErasedTree(xdict_, true, 0);
  }
  xdict_.setNull();
  return Acad::eOk;
}

// ---- xdata ----
std::vector<std::wstring> AcDbObject::xDataApplications() const {
  std::vector<std::wstring> apps;
  for (const auto& [app, items] : xdata_) apps.push_back(app);
  return apps;
}

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const auto& [app, items] : xdata_) {
    if (regappName && !acdbNameEqual(app, regappName)) continue;
    // The stored chain lacks its 1001 group, so a node with the application name is put in front
    // of each copy.
    resbuf* name = acutNewRb(AcDb::kDxfRegAppName);
    acutNewString(app.c_str(), name->resval.rstring);
    name->rbnext = acutRbCopy(items.get());
    if (tail) tail->rbnext = name; else head = name;
    // The tail has to reach the end of the copied items before the next application is linked on.
    // Two applications with 2 and 3 items give one chain of 7 nodes: name, 2 items, name, 3 items.
    tail = name;
    while (tail->rbnext) tail = tail->rbnext;
  }
  return head;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!xdata) return Acad::eInvalidInput;
  // An object not yet in a database has no application table of its own, so names are looked up in
  // the working database.
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  if (!db) return Acad::eNoDatabase;

  // A stretch of the caller's chain: first points into it and count says how many nodes belong to
  // the group. Nothing is copied while the checks run.
  struct Group {
    std::wstring app;
    const resbuf* first = nullptr;
    int count = 0;
  };
  std::vector<Group> groups;
  int depth = 0;
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfRegAppName) {
      // A new application may not begin inside an open brace, so braces balance within each group
      // and not just over the whole chain.
      if (depth != 0) return Acad::eBadXdata;
      if (!rb->resval.rstring) return Acad::eBadXdata;
      AcDbObjectId rec = acdbFindRecord(db->regAppTableId(), rb->resval.rstring);
      if (rec.isNull()) return Acad::eRegappIdNotFound;
      // The group takes its name from the registered record, not from the spelling the caller
      // passed.
      std::wstring name = static_cast<AcDbSymbolTableRecord*>(acdbPeek(rec))->name();
      for (const Group& g : groups)
        if (acdbNameEqual(g.app, name)) return Acad::eBadXdata;  // one group per application
      // The count grows as items follow. The chain 1001, 1000, 1070, 1001 gives counts 2 and 0, so
      // the second group asks for removal; its first is then null but is not read.
      groups.push_back({name, rb->rbnext, 0});
      continue;
    }
    // An item ahead of the first application name has no group to belong to.
    if (groups.empty()) return Acad::eBadXdata;
    int code = rb->restype;
    AcRbKind kind = acutRbKind(code);
    if (code < 1000 || code > 1071 || kind == AcRbKind::kUnknown || kind == AcRbKind::kNone) return Acad::eBadXdata;
    if (kind == AcRbKind::kString && !rb->resval.rstring) return Acad::eBadXdata;
    if (code == AcDb::kDxfXdControlString) {
      std::wstring brace = rb->resval.rstring;
      // A closing brace at depth 0 falls through to the refusal. The sequence open, open, close
      // leaves depth 1 and is refused after the loop.
      if (brace == L"{") ++depth;
      else if (brace == L"}" && depth > 0) --depth;
      else return Acad::eBadXdata;
    }
    if (code == AcDb::kDxfXdHandle) {
      AcDbHandle h;
      if (!AcDbHandle::fromText(rb->resval.rstring, h)) return Acad::eBadXdata;
    }
    ++groups.back().count;
  }
  if (depth != 0) return Acad::eBadXdata;

  // All refusals lie above this point, so either every group is applied or none is.
  for (const Group& g : groups) {
    RbPtr items;
    resbuf* tail = nullptr;
    const resbuf* rb = g.first;
    for (int i = 0; i < g.count; ++i, rb = rb->rbnext) {
      // Nodes are copied one by one up to count, because the caller's chain runs on into the next
      // group and a copy of the whole rest would take that along.
      resbuf* c = acutRbCopyOne(*rb);
      if (tail) tail->rbnext = c; else items.reset(c);
      tail = c;
    }
    auto it = xdata_.begin();
    for (; it != xdata_.end(); ++it)
      if (acdbNameEqual(it->first, g.app)) break;
    if (g.count == 0) {
      if (it != xdata_.end()) xdata_.erase(it);
    } else if (it != xdata_.end()) {
      // The replaced entry keeps its position, while a new application goes to the end; this keeps
      // the order in which applications were first set.
      it->second = std::move(items);
    } else {
      xdata_.emplace_back(g.app, std::move(items));
    }
  }
  return Acad::eOk;
}

// ---- filing ----
Acad::ErrorStatus acdbFileOutChain(AcDbDwgFiler* f, const resbuf* chain) {
  // The count goes first, then a code and value per node. acdbFileInChain reads the same sequence,
  // so a change to the width or order here needs the same change there.
  f->writeInt32(acutRbLength(chain));
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    f->writeInt16(rb->restype);
    switch (acutRbKind(rb->restype)) {
      // A missing string is written as an empty one, since the reader expects a string after every
      // code of this kind.
      case AcRbKind::kString: f->writeString(rb->resval.rstring ? rb->resval.rstring : L""); break;
      case AcRbKind::kReal: f->writeDouble(rb->resval.rreal); break;
      case AcRbKind::kPoint:
        f->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
        break;
      case AcRbKind::kInt16: f->writeInt16(rb->resval.rint); break;
      case AcRbKind::kInt32: f->writeInt32(rb->resval.rlong); break;
      case AcRbKind::kInt64: f->writeInt64(rb->resval.mnInt64); break;
      case AcRbKind::kName:
        f->writeInt64(rb->resval.rlname[0]);
        f->writeInt64(rb->resval.rlname[1]);
        break;
      case AcRbKind::kBinary: {
        // A null buffer is filed as length 0 whatever clen says, so the length always matches the
        // bytes that follow.
        Adesk::Int32 n = rb->resval.rbinary.buf ? rb->resval.rbinary.clen : 0;
        f->writeInt32(n);
        if (n > 0) f->writeBytes(rb->resval.rbinary.buf, static_cast<Adesk::UIntPtr>(n));
        break;
      }
      case AcRbKind::kNone: case AcRbKind::kUnknown: break;
    }
  }
  return f->filerStatus();
}

Acad::ErrorStatus acdbFileInChain(AcDbDwgFiler* f, resbuf*& chain) {
  // The caller's chain stays null until the whole read has succeeded; meanwhile held owns the
  // nodes, and a failure hands out no partial chain.
  chain = nullptr;
  Adesk::Int32 n = 0;
  if (f->readInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n < 0) return acdbDwgReadError(f);
  AcRbHolder held;
  resbuf* tail = nullptr;
  // The count is not trusted: reading stops at the filer's first error.
  for (Adesk::Int32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int16 code = 0;
    if (f->readInt16(&code) != Acad::eOk) break;
    AcRbKind kind = acutRbKind(code);
    // Without a known kind the size of the value is unknown, so the data after this code could not
    // be read in step.
    if (kind == AcRbKind::kUnknown) {
      f->setFilerStatus(Acad::eDwgReadError);
      break;
    }
    resbuf* rb = acutNewRb(code);
    // Linked before its value is read, so the node already belongs to held if that read fails.
    if (tail) tail->rbnext = rb; else held.reset(rb);
    tail = rb;
    switch (kind) {
      case AcRbKind::kString: {
        ACHAR* s = nullptr;
        if (f->readString(&s) == Acad::eOk) rb->resval.rstring = s;
        break;
      }
      case AcRbKind::kReal: f->readDouble(&rb->resval.rreal); break;
      case AcRbKind::kPoint: {
        AcGePoint3d p;
        if (f->readPoint3d(&p) == Acad::eOk) {
          rb->resval.rpoint[0] = p.x;
          rb->resval.rpoint[1] = p.y;
          rb->resval.rpoint[2] = p.z;
        }
        break;
      }
      case AcRbKind::kInt16: f->readInt16(&rb->resval.rint); break;
      case AcRbKind::kInt32: f->readInt32(&rb->resval.rlong); break;
      case AcRbKind::kInt64: f->readInt64(&rb->resval.mnInt64); break;
      case AcRbKind::kName:
        f->readInt64(&rb->resval.rlname[0]);
        f->readInt64(&rb->resval.rlname[1]);
        break;
      case AcRbKind::kBinary: {
        Adesk::Int32 len = 0;
        // This break leaves only the switch; the loop then ends because its condition looks at the
        // filer's status.
        if (f->readInt32(&len) != Acad::eOk) break;
        // The length is kept in a short, whose largest value is 32767; a filed length of 40000 is
        // refused as a read error.
        if (len < 0 || len > 32767) {
          f->setFilerStatus(Acad::eDwgReadError);
          break;
        }
        if (len > 0) {
          // Bytes land in a temporary first, so the node gets its length and buffer only after a
          // complete read.
          std::string bytes(static_cast<size_t>(len), '\0');
          if (f->readBytes(bytes.data(), static_cast<Adesk::UIntPtr>(len)) != Acad::eOk) break;
          rb->resval.rbinary.clen = static_cast<short>(len);
          rb->resval.rbinary.buf = new char[static_cast<size_t>(len)];
          std::copy(bytes.begin(), bytes.end(), rb->resval.rbinary.buf);
        }
        break;
      }
      case AcRbKind::kNone: case AcRbKind::kUnknown: break;
    }
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  chain = held.release();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  if (!filer) return Acad::eNullObjectPointer;
  filer->writeInt32(static_cast<Adesk::Int32>(xdata_.size()));
  for (const auto& [app, items] : xdata_) {
    filer->writeString(app.c_str());
    acdbFileOutChain(filer, items.get());
  }
  // The link comes after the xdata, and dwgInFields takes them in the same order.
  filer->writeHardOwnershipId(AcDbHardOwnershipId(xdict_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  if (!filer) return Acad::eNullObjectPointer;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk) return filer->filerStatus();
  if (n < 0) return acdbDwgReadError(filer);
  // Gathered aside so that a read failing halfway leaves both the xdata and the dictionary link as
  // they were.
  std::vector<std::pair<std::wstring, RbPtr>> read;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    CString app;
    if (filer->readString(app) != Acad::eOk) break;
    resbuf* items = nullptr;
    if (acdbFileInChain(filer, items) != Acad::eOk) break;
    read.emplace_back(app.str(), RbPtr(items));
  }
  AcDbHardOwnershipId xdict;
  // Read under every filer type, even where the id is then dropped, because it occupies a place in
  // the data and whatever follows would otherwise be read out of step.
  filer->readHardOwnershipId(&xdict);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  xdata_ = std::move(read);
  // A copy gets no extension dictionary of its own; other filers restore the link.
  AcDb::FilerType t = filer->filerType();
  if (t != AcDb::kCopyFiler && t != AcDb::kDeepCloneFiler && t != AcDb::kWblockCloneFiler) xdict_ = xdict;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return filer ? filer->filerStatus() : Acad::eNullObjectPointer;
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  if (!filer) return Acad::eNullObjectPointer;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return filer->filerStatus();
}

AcRxObject* AcDbObject::clone() const {
  // The object's own runtime class makes the new instance, so a copy taken through a base pointer
  // still has the derived class. A class that can create nothing gives nullptr.
  AcRxObject* made = isA() ? isA()->create() : nullptr;
  AcDbObject* copy = dynamic_cast<AcDbObject*>(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  AcDbMemDwgFiler filer(AcDb::kCopyFiler, database());
  // The call is virtual, so fields that derived classes file are copied as well; a field left out
  // of the filing would keep its default in the copy.
  if (dwgOutFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  // Writing left the filer at its end, and the copy has to read from the beginning.
  filer.rewind();
  if (copy->dwgInFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
  auto* src = dynamic_cast<const AcDbObject*>(other);
  if (!src) return Acad::eInvalidInput;
  // The classes must match exactly, a derived one is refused too: the reader has to expect the
  // very fields the source writes.
  if (src->isA() != isA()) return Acad::eNotThatKindOfClass;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  AcDbMemDwgFiler filer(AcDb::kCopyFiler, src->database());
  Acad::ErrorStatus es = src->dwgOutFields(&filer);
  if (es != Acad::eOk) return es;
  // Read into a scratch object first, so a failure leaves this one as it was.
  AcRxObject* made = isA()->create();
  auto* scratch = dynamic_cast<AcDbObject*>(made);
  if (!scratch) {
    delete made;
    return Acad::eNotApplicable;
  }
  filer.rewind();
  es = scratch->dwgInFields(&filer);
  delete scratch;
  if (es != Acad::eOk) return es;
  // The scratch object has used up the data, so the real read needs the start again.
  filer.rewind();
  AcDbObjectId keepXdict = xdict_;
  es = dwgInFields(&filer);
  xdict_ = keepXdict;
  return es;
}

namespace {

// A writing filer that keeps nothing: it only notes whether a real of groups 10 to 59 lies beyond
// the coordinate limit, so the check costs no copy of what the object writes.
class LimitScanFiler : public AcDbDxfFiler {
 public:
  explicit LimitScanFiler(AcDbDatabase* db) : db_(db) {}
  // Once true it stays true, so one bad value decides the whole scan.
  bool beyond = false;

  // Reporting success throughout keeps an object that checks the status between writes from
  // stopping early, so its later values are seen too.
  Acad::ErrorStatus filerStatus() const override { return Acad::eOk; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void resetFilerStatus() override {}
  AcDbDatabase* database() const override { return db_; }
  const ACHAR* errorMessage() const override { return L""; }
  Acad::ErrorStatus readItem(resbuf*) override { return Acad::eEndOfFile; }
  Acad::ErrorStatus pushBackItem() override { return Acad::eOk; }
  bool atEOF() override { return true; }
  Acad::ErrorStatus writeItem(const resbuf& rb) override {
    // A real in group 40 is examined, while a direction in group 210 or an xdata point in group
    // 1010 is passed over.
    if (rb.restype < 10 || rb.restype > 59) return Acad::eOk;
    const AcRbKind kind = acutRbKind(rb.restype);
    if (kind == AcRbKind::kPoint) {
      for (double v : rb.resval.rpoint) note(v);
    } else if (kind == AcRbKind::kReal) {
      note(rb.resval.rreal);
    }
    return Acad::eOk;
  }
  // Planar points arrive here as a value and not through writeItem, so the group range is tested
  // again.
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int) override {
    if (code >= 10 && code <= 59) {
      note(value.x);
      note(value.y);
    }
    return Acad::eOk;
  }
  Acad::ErrorStatus writeString(int, const ACHAR*) override { return Acad::eOk; }
  Acad::ErrorStatus writeHandle(int, const AcDbHandle&) override { return Acad::eOk; }
  Acad::ErrorStatus writeObjectId(int, const AcDbObjectId&) override { return Acad::eOk; }

 protected:
  void recordError(Acad::ErrorStatus, const std::wstring&) override {}

 private:
  // The comparison is negated on purpose: a NaN fails every comparison and so counts as beyond, as
  // does infinity, whereas a plain greater-than test would let NaN through.
  void note(double v) { beyond = beyond || !(std::fabs(v) <= vkgeo::kMaxCoordinate); }
  AcDbDatabase* db_;
};

}  // namespace

// Runs the object's own DXF output through the scan, so only values it files are judged; one that
// writes no reals in those groups passes.
bool acdbFiledWithinLimit(const AcDbObject& obj) {
  LimitScanFiler filer(obj.database());
  obj.dxfOutFields(&filer);
  return !filer.beyond;
}
