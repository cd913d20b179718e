// Symbol tables and their records: blocks (model space holds the drawing's entities),
// layers (name, colour, linetype, on/off, frozen, hidden), registered applications (xdata).
// REAL: names are unique in a table regardless of case; records are opened like any object.
#pragma once

#include <string>
#include <vector>

#include "arx/db/color.h"
#include "arx/db/entity.h"
#include "arx/db/object.h"
#include "mfc/cstring.h"

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

// A valid name for a table record: 1 to 255 characters, none of <>/\":;?*|,=` (a leading
// '*' is allowed) and no leading or trailing space.
bool acdbIsValidSymbolName(const ACHAR* name);

class AcDbSymbolTableIterator;
class AcDbBlockTableRecordIterator;

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbSymbolTableRecord);

  // A copy: free it with acutDelString.
  Acad::ErrorStatus getName(ACHAR*& name) const;
  // The record's own text, valid while the record is.
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  Acad::ErrorStatus getName(CString& name) const;
  const ACHAR* name() const { return name_.c_str(); }
  // Needs write access; the name must be valid and not used by another record of its table.
  virtual Acad::ErrorStatus setName(const ACHAR* name);
  bool isDependent() const { return false; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  AcDbSymbolTableRecord() = default;
  std::wstring name_;
};

class AcDbSymbolTable : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbSymbolTable);

  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord = false) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Needs the table in a database and open for write, and a record of the table's kind in no
  // database with a valid name not used yet (eDuplicateRecordName). The record is added to
  // the database and stays open for write (close it).
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
  // Caller deletes the iterator.
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Records in the order they were added (erased ones too).
  const std::vector<AcDbObjectId>& recordIds() const { return records_; }

  // The table's name in the file ("LAYER", "APPID", "BLOCK_RECORD").
  virtual const ACHAR* tableName() const = 0;
  // The class of its records.
  virtual AcRxClass* recordClass() const = 0;

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  AcDbSymbolTable() = default;

 private:
  friend class AcDbDatabase;
  friend struct AcDbDatabaseImpl;
  friend class AcDbSymbolTableRecord;
  std::vector<AcDbObjectId> records_;
};

class AcDbSymbolTableIterator {
 public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErasedRecord = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

 protected:
  friend class AcDbSymbolTable;
  explicit AcDbSymbolTableIterator(const std::vector<AcDbObjectId>& ids) : ids_(ids) {}
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> ids_;  // a snapshot of the table
  long pos_ = 0;
};

// ---- Blocks ----
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  RX_DECLARE_RUNTIME(AcDbBlockTableRecord);
  AcDbBlockTableRecord() = default;

  // Needs the record in a database and open for write, and an entity in no database. The
  // entity gets the database's current layer when it has none, and stays open for write.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  // Caller deletes the iterator. Entities come in the order they were appended.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Every entity id in append order (erased ones too).
  const std::vector<AcDbObjectId>& entityIds() const { return entities_; }
  bool isLayout() const;

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  friend class AcDbDatabase;
  friend struct AcDbDatabaseImpl;
  std::vector<AcDbObjectId> entities_;
};

class AcDbBlockTableRecordIterator {
 public:
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErasedEntity = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

 private:
  friend class AcDbBlockTableRecord;
  AcDbBlockTableRecordIterator(const AcDbBlockTableRecord& record, bool atBeginning, bool skipDeleted);
  void skip(bool forward, bool skipDeleted);
  AcDbDatabase* db_;
  AcDbObjectId recordId_;
  const std::vector<AcDbObjectId>* ids_;  // the record's live list: entities appended while iterating are met
  std::vector<AcDbObjectId> own_;         // used when the record is not in a database
  long pos_ = 0;
};

class AcDbBlockTable : public AcDbSymbolTable {
 public:
  RX_DECLARE_RUNTIME(AcDbBlockTable);
  AcDbBlockTable() = default;
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const;
  const ACHAR* tableName() const override { return L"BLOCK_RECORD"; }
  AcRxClass* recordClass() const override { return AcDbBlockTableRecord::desc(); }
};

// ---- Layers ----
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  RX_DECLARE_RUNTIME(AcDbLayerTableRecord);
  AcDbLayerTableRecord() = default;

  // Layer "0" cannot be renamed (eInvalidInput).
  Acad::ErrorStatus setName(const ACHAR* name) override;
  AcCmColor color() const { return color_; }
  // A layer's colour is a palette or true colour (ByLayer/ByBlock refused with eInvalidInput).
  Acad::ErrorStatus setColor(const AcCmColor& color);
  // "CONTINUOUS" unless set.
  const ACHAR* linetype() const { return linetype_.c_str(); }
  Acad::ErrorStatus setLinetype(const ACHAR* linetypeName);
  bool isOff() const { return off_; }
  void setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);
  bool isLocked() const { return locked_; }
  void setIsLocked(bool locked);
  bool isHidden() const { return hidden_; }
  Acad::ErrorStatus setIsHidden(bool hidden);
  bool isPlottable() const { return plottable_; }
  Acad::ErrorStatus setIsPlottable(bool plottable);
  // Drawn: neither off, frozen nor hidden.
  bool isVisible() const { return !off_ && !frozen_ && !hidden_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  AcCmColor color_ = [] { AcCmColor c; c.setColorIndex(7); return c; }();
  std::wstring linetype_ = L"CONTINUOUS";
  bool off_ = false, frozen_ = false, locked_ = false, hidden_ = false, plottable_ = true;
};

class AcDbLayerTableIterator : public AcDbSymbolTableIterator {
 public:
  using AcDbSymbolTableIterator::getRecord;
  Acad::ErrorStatus getRecord(AcDbLayerTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErasedRecord = false) const;

 private:
  friend class AcDbLayerTable;
  using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
};

class AcDbLayerTable : public AcDbSymbolTable {
 public:
  RX_DECLARE_RUNTIME(AcDbLayerTable);
  AcDbLayerTable() = default;
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const;
  using AcDbSymbolTable::newIterator;
  Acad::ErrorStatus newIterator(AcDbLayerTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  const ACHAR* tableName() const override { return L"LAYER"; }
  AcRxClass* recordClass() const override { return AcDbLayerTableRecord::desc(); }
};

// ---- Registered applications ----
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
 public:
  RX_DECLARE_RUNTIME(AcDbRegAppTableRecord);
  AcDbRegAppTableRecord() = default;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

class AcDbRegAppTable : public AcDbSymbolTable {
 public:
  RX_DECLARE_RUNTIME(AcDbRegAppTable);
  AcDbRegAppTable() = default;
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode,
                          bool openErasedRecord = false) const;
  const ACHAR* tableName() const override { return L"APPID"; }
  AcRxClass* recordClass() const override { return AcDbRegAppTableRecord::desc(); }
};
