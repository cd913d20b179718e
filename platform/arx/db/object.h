// AcDbObject: the base of everything a drawing database holds, with the open/close rules,
// erase, owner, extension dictionary, xdata per registered application, and filing.
// REAL: the open rules are the host's (many readers or one writer); see acdbOpenObject below.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arx/acad.h"
#include "arx/db/objectid.h"
#include "arx/db/resbuf.h"
#include "arx/rx/runtime.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;

class AcDbObject : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcDbObject);

  // Deleting an object that is in a database is a fault (it must be closed, the database
  // deletes it); it is reported through acdbReportFault and the slot is cleared.
  ~AcDbObject() override;

  // Null while the object is not in a database.
  AcDbObjectId objectId() const { return id_; }
  AcDbObjectId ownerId() const { return owner_; }
  // Needs the object open for write (or not yet in a database).
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
  AcDbDatabase* database() const;
  void getAcDbHandle(AcDbHandle& handle) const { handle = id_.handle(); }
  AcDbHandle handle() const { return id_.handle(); }

  bool isErased() const;
  // Needs the object open for write. Erasing an erased object gives eWasErased, unerasing a
  // live one eWasNotErased. Erasing also erases the extension dictionary and, for a
  // dictionary, the entries it owns.
  Acad::ErrorStatus erase(bool erasing = true);

  // An object outside any database counts as open for write: its creator owns it.
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isNewObject() const { return id_.isNull(); }
  // False (and a fault reported) when the object is not open as needed; callers then
  // change nothing.
  bool assertReadEnabled() const;
  bool assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

  // Ends one open. For an object outside any database: eNotInDatabase, nothing happens.
  Acad::ErrorStatus close();
  // Read to write: only when this is the object's only reader (else eHadMultipleReaders).
  Acad::ErrorStatus upgradeOpen();
  // Write to read.
  Acad::ErrorStatus downgradeOpen();

  AcDbObjectId extensionDictionary() const { return xdict_; }
  // Needs the object in a database and open for write; eAlreadyHasExtensionDictionary when it has one.
  Acad::ErrorStatus createExtensionDictionary();
  // Erases the extension dictionary; only an empty one (else eContainerNotEmpty).
  Acad::ErrorStatus releaseExtensionDictionary();

  // A copy of the xdata of one application (1001 name first), or of all applications for
  // nullptr; nullptr when there is none. The caller frees it with acutRelRb.
  resbuf* xData(const ACHAR* regappName = nullptr) const;
  // The chain holds one or more groups, each a 1001 application name and its items. A group
  // replaces that application's xdata and leaves the others; a group with no items removes
  // it. Every application must be registered in the database (acdbRegApp); codes must be
  // xdata codes (1000-1071) with 1002 braces balanced. Any fault refuses the whole chain.
  virtual Acad::ErrorStatus setXData(const resbuf* xdata);
  // Applications holding xdata here, in the order they were first set.
  std::vector<std::wstring> xDataApplications() const;

  // Filing. The base writes and reads xdata and the extension dictionary id (DWG) and
  // nothing (DXF: the file writer handles the object's header; see filer.h).
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

  // A copy outside any database: same class, same fields and xdata, no owner and no
  // extension dictionary. Made through the class's pseudo-constructor and a copy filer.
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  virtual bool isAProxy() const { return false; }

 protected:
  AcDbObject() = default;
  // Copies keep the contents (xdata) but never the identity (id, owner, extension dictionary).
  AcDbObject(const AcDbObject& other);
  AcDbObject& operator=(const AcDbObject& other);

 private:
  friend class AcDbDatabase;
  friend struct AcDbObjectAccess;

  struct RbFree {
    void operator()(resbuf* rb) const { acutRelRb(rb); }
  };
  using RbPtr = std::unique_ptr<resbuf, RbFree>;

  AcDbObjectId id_;
  AcDbObjectId owner_;
  AcDbObjectId xdict_;
  // Per application: its name and its items (without the 1001 group).
  std::vector<std::pair<std::wstring, RbPtr>> xdata_;
};

// Opens an object. The rules: a null id gives eNullObjectId; an id with no object behind it
// (a dangling reference, or a database that is gone) eKeyNotFound; an erased object
// eWasErased unless openErased. For read: refused with eWasOpenedForWrite while open for write, eAtMaxReaders
// past 256 readers. For write: refused with eWasOpenedForRead while open for read,
// eWasOpenedForWrite while open for write. kForNotify opens like kForRead. On failure pObj is
// nullptr. Every successful open needs one close().
Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// The typed form: an object of another class is closed again and gives eNotThatKindOfClass.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& pObj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
  pObj = nullptr;
  AcDbObject* p = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(p, id, mode, openErased);
  if (es != Acad::eOk) return es;
  T* typed = T::cast(p);
  if (!typed) {
    p->close();
    return Acad::eNotThatKindOfClass;
  }
  pObj = typed;
  return Acad::eOk;
}

// Holds one open object and closes it when it goes out of scope.
template <class T>
class AcDbObjectPointer {
 public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    open(id, mode, openErased);
  }
  ~AcDbObjectPointer() { close(); }
  AcDbObjectPointer(const AcDbObjectPointer&) = delete;
  AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    close();
    status_ = acdbOpenObject(p_, id, mode, openErased);
    return status_;
  }
  Acad::ErrorStatus openStatus() const { return status_; }
  Acad::ErrorStatus close() {
    if (!p_) return Acad::eOk;
    Acad::ErrorStatus es = p_->close();
    p_ = nullptr;
    status_ = Acad::eNullObjectPointer;
    return es;
  }
  T* object() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNullObjectPointer;
};

// Faults that the host would have caught with an assertion (deleting an open object,
// changing an object not open for write, a database destroyed with objects open).
// The default handler prints to stderr; tests install their own to catch them.
using AcDbFaultHandler = void (*)(const ACHAR* message);
AcDbFaultHandler acdbSetFaultHandler(AcDbFaultHandler handler);
void acdbReportFault(const ACHAR* format, ...);
// How many faults were reported since the process started.
int acdbFaultCount();

// Whether every coordinate, bulge, width, radius and angle the object files (the reals of groups
// 10 to 59 of its own data) lies within the coordinate limit a drawing file may hold: beyond it
// the drawing would be saved and could not be opened again.
bool acdbFiledWithinLimit(const AcDbObject& obj);
// While a command runs, the limit check of the entities it changes waits for its end (nested
// calls count), so an entity the command opens, changes and closes many times (a line that grows
// by joins) is kept and checked once rather than at every close. The end checks what waited, in
// every database, as a close would have.
void acdbBeginLimitDeferral();
void acdbEndLimitDeferral();
