// Filers: the typed streams each class writes its fields to and reads them back from.
// AcDbDwgFiler is the binary-style filer (clone, copy, tests); AcDbDxfFiler the group-code
// filer behind the drawing file. Both are abstract; AcDbMemDwgFiler and AcDbMemDxfFiler are
// in-memory filers for copies and tests. The filer over files is the DXF file module's.
// REAL: reads are type-checked and counts bounded; a filer's first error sticks.
//
// How a record is filed in the drawing file (the file module relies on this):
//  - Writing: the file writer emits "0 NAME" (the class's dxfName()), "5 handle",
//    "102 {ACAD_XDICTIONARY / 360 xdict / 102 }" when the object has an extension dictionary,
//    "330 owner", then calls dxfOutFields, then writes the xdata (xData(nullptr): 1001 groups).
//  - dxfOutFields writes from the first subclass marker on: AcDbObject writes nothing;
//    AcDbEntity writes 100 AcDbEntity, 8 layer, 6 linetype (when not BYLAYER), 62 colour
//    (when not ByLayer; 0 ByBlock), 420 true colour, 48 linetype scale (when not 1),
//    60 1 (when invisible); each class below writes its own 100 marker and fields:
//      LINE: 100 AcDbLine, 39, 10, 11, 210          CIRCLE: 100 AcDbCircle, 39, 10, 40, 210
//      ARC: CIRCLE's fields, then 100 AcDbArc, 50, 51 (degrees)
//      LWPOLYLINE: 100 AcDbPolyline, 90 count, 70 flags, 43 constant width, 38, 39,
//                  per vertex 10 (2d point), 40, 41, 42; then 210
//      DICTIONARY: 100 AcDbDictionary, 280 1 (hard owner), 281 1, then 3 key / 350 or 360 id
//      XRECORD: 100 AcDbXrecord, 280 1, then the data items
//      symbol table: 100 AcDbSymbolTable, 70 count
//      LAYER: 100 AcDbSymbolTableRecord, 100 AcDbLayerTableRecord, 2, 70, 62 (negative: off),
//             6, 290;  APPID: 100 AcDbSymbolTableRecord, 100 AcDbRegAppTableRecord, 2, 70
//      BLOCK_RECORD: 100 AcDbSymbolTableRecord, 100 AcDbBlockTableRecord, 2
//  - Reading: the file reader creates the object from its class (the ClassDictionary entry
//    whose dxfName matches), hands dxfInFields a filer that yields the record's tags after the
//    330 owner up to, not including, the first 1001 (atEOF() is then true), adds the object
//    with AcDbDatabase::addObjectWithHandle, sets the xdata and closes it. The filer's
//    database() is the database being read, so layer names resolve against it; once every
//    record is in, the reader calls completeDefaults, which also makes the layers entities
//    named but the LAYER table lacked.
//  - Items: readItem gives one resbuf per group. Points (10-18, 110-112, 210, 1010-1013)
//    come as one item with rpoint (a missing z reads 0). Codes 330-369 come as object ids of
//    the database being read: rlname[0] = id.asOldId() (AcDbObjectId::setFromOldId turns it
//    back). Handles in 5, 105, 320-329, 390-399, 480, 481 and 1005 are hex strings. Strings
//    in an item read belong to the filer and stay valid until the next readItem; do not free
//    them. writeItem(const resbuf&) takes the same forms; 2d points go through writePoint2d.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arx/acad.h"
#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "arx/db/resbuf.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector2d.h"
#include "arx/ge/vector3d.h"
#include "arx/rx/runtime.h"
#include "mfc/cstring.h"

class AcDbDatabase;

class AcDbDwgFiler : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcDbDwgFiler);
  ~AcDbDwgFiler() override = default;

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus es) = 0;
  virtual void resetFilerStatus() = 0;
  virtual AcDbDatabase* database() const { return nullptr; }
  virtual Acad::ErrorStatus dwgVersion(AcDb::DwgVersion& ver, AcDb::MaintenanceReleaseVersion& maintVer) const;

  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

  // The string read is allocated; free it with acutDelString.
  virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
  virtual Acad::ErrorStatus readString(CString& value);
  virtual Acad::ErrorStatus writeString(const CString& value);

  virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) = 0;
  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;

  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  Acad::ErrorStatus readBoolean(Adesk::Boolean* value) { return readBool(value); }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) { return writeBool(value); }
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;

  // The same calls by overload.
  Acad::ErrorStatus readItem(AcDbHardOwnershipId* v) { return readHardOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbHardOwnershipId& v) { return writeHardOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbSoftOwnershipId* v) { return readSoftOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId& v) { return writeSoftOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbHardPointerId* v) { return readHardPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbHardPointerId& v) { return writeHardPointerId(v); }
  Acad::ErrorStatus readItem(AcDbSoftPointerId* v) { return readSoftPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftPointerId& v) { return writeSoftPointerId(v); }
  // A plain id is filed as a soft pointer.
  Acad::ErrorStatus readItem(AcDbObjectId* v);
  Acad::ErrorStatus writeItem(const AcDbObjectId& v) { return writeSoftPointerId(AcDbSoftPointerId(v)); }
  Acad::ErrorStatus readItem(ACHAR** v) { return readString(v); }
  Acad::ErrorStatus writeItem(const ACHAR* v) { return writeString(v); }
  Acad::ErrorStatus readItem(CString& v) { return readString(v); }
  Acad::ErrorStatus writeItem(const CString& v) { return writeString(v); }
  Acad::ErrorStatus readItem(void* buffer, Adesk::UIntPtr length) { return readBytes(buffer, length); }
  Acad::ErrorStatus writeItem(const void* buffer, Adesk::UIntPtr length) { return writeBytes(buffer, length); }
  Acad::ErrorStatus readItem(AcDbHandle* v) { return readAcDbHandle(v); }
  Acad::ErrorStatus writeItem(const AcDbHandle& v) { return writeAcDbHandle(v); }
  Acad::ErrorStatus readItem(bool* v) { return readBool(v); }
  Acad::ErrorStatus writeItem(bool v) { return writeBool(v); }
  Acad::ErrorStatus readItem(Adesk::Int8* v) { return readInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::Int8 v) { return writeInt8(v); }
  Acad::ErrorStatus readItem(Adesk::UInt8* v) { return readUInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt8 v) { return writeUInt8(v); }
  Acad::ErrorStatus readItem(Adesk::Int16* v) { return readInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::Int16 v) { return writeInt16(v); }
  Acad::ErrorStatus readItem(Adesk::UInt16* v) { return readUInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt16 v) { return writeUInt16(v); }
  Acad::ErrorStatus readItem(Adesk::Int32* v) { return readInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::Int32 v) { return writeInt32(v); }
  Acad::ErrorStatus readItem(Adesk::UInt32* v) { return readUInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt32 v) { return writeUInt32(v); }
  Acad::ErrorStatus readItem(Adesk::Int64* v) { return readInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::Int64 v) { return writeInt64(v); }
  Acad::ErrorStatus readItem(Adesk::UInt64* v) { return readUInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt64 v) { return writeUInt64(v); }
  Acad::ErrorStatus readItem(double* v) { return readDouble(v); }
  Acad::ErrorStatus writeItem(double v) { return writeDouble(v); }
  Acad::ErrorStatus readItem(AcGePoint2d* v) { return readPoint2d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint2d& v) { return writePoint2d(v); }
  Acad::ErrorStatus readItem(AcGePoint3d* v) { return readPoint3d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint3d& v) { return writePoint3d(v); }
  Acad::ErrorStatus readItem(AcGeVector2d* v) { return readVector2d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector2d& v) { return writeVector2d(v); }
  Acad::ErrorStatus readItem(AcGeVector3d* v) { return readVector3d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector3d& v) { return writeVector3d(v); }

 protected:
  AcDbDwgFiler() = default;
};

// An in-memory DWG filer: writes append typed values; reads take them back in order and
// refuse a value of another type (eDwgTypeMismatch) or past the end (eEndOfFile). The first
// error sticks until resetFilerStatus. Ids are kept as ids.
class AcDbMemDwgFiler : public AcDbDwgFiler {
 public:
  RX_DECLARE_RUNTIME(AcDbMemDwgFiler);
  explicit AcDbMemDwgFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* db = nullptr);
  ~AcDbMemDwgFiler() override;

  // Back to the first value, for reading what was written.
  void rewind();
  // Drops everything written.
  void clear();
  int numItems() const { return static_cast<int>(items_.size()); }
  // Items not read yet.
  int remaining() const { return static_cast<int>(items_.size()) - pos_; }

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return type_; }
  void setFilerStatus(Acad::ErrorStatus es) override { status_ = es; }
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return db_; }

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  using AcDbDwgFiler::readString;
  using AcDbDwgFiler::writeString;
  Acad::ErrorStatus readString(ACHAR** value) override;
  Acad::ErrorStatus writeString(const ACHAR* value) override;
  Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;

 private:
  enum class Kind { kHardOwner, kSoftOwner, kHardPointer, kSoftPointer, kString, kBytes, kHandle, kBool,
                    kInt8, kUInt8, kInt16, kUInt16, kInt32, kUInt32, kInt64, kUInt64, kDouble,
                    kPoint2d, kPoint3d, kVector2d, kVector3d };
  struct Item {
    explicit Item(Kind k) : kind(k) {}
    Kind kind;
    Adesk::UInt64 bits = 0;   // integers, bools, handles, ids (as old ids)
    double v[3] = {0, 0, 0};  // doubles, points, vectors
    std::wstring text;
    std::string bytes;
  };
  Acad::ErrorStatus put(Item item);
  const Item* take(Kind kind);

  AcDb::FilerType type_;
  AcDbDatabase* db_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::vector<Item> items_;
  int pos_ = 0;
};

class AcDbDxfFiler : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcDbDxfFiler);
  ~AcDbDxfFiler() override = default;

  enum { kDfltPrec = -1, kMaxPrec = 16 };

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void resetFilerStatus() = 0;
  // The database being written or read (ids in items belong to it).
  virtual AcDbDatabase* database() const = 0;

  // Records an error: the status becomes es and the formatted message (MSVC-style wide
  // format) is kept; returns es. The form without a status uses eInvalidDxfCode.
  Acad::ErrorStatus setError(Acad::ErrorStatus es, const ACHAR* format, ...);
  Acad::ErrorStatus setError(const ACHAR* format, ...);
  virtual const ACHAR* errorMessage() const = 0;

  // Reading. readItem gives the next group (eEndOfFile at the end of the record).
  virtual Acad::ErrorStatus readItem(resbuf* pItem) = 0;
  Acad::ErrorStatus readResBuf(resbuf* pItem) { return readItem(pItem); }
  // Steps back over the last item read, so the next readItem gives it again (once).
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual bool atEOF() = 0;
  // When the next item is "100 subClassName" it is consumed and true comes back;
  // otherwise nothing is consumed.
  virtual bool atSubclassData(const ACHAR* subClassName);
  // The next item is xdata (1000 or above) or there is none.
  virtual bool atExtendedData();
  virtual bool atEndOfObject() { return atEOF(); }

  // Writing. Every typed call below ends in writeItem(const resbuf&) unless a filer overrides it.
  virtual Acad::ErrorStatus writeItem(const resbuf& item) = 0;
  Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
  // A point in the plane: groups code and code+10 only.
  virtual Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector2d(int code, const AcGeVector2d& value, int precision = kDfltPrec);
  virtual Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id);
  virtual Acad::ErrorStatus writeString(int code, const ACHAR* value);
  Acad::ErrorStatus writeString(int code, const CString& value) { return writeString(code, value.GetString()); }
  virtual Acad::ErrorStatus writeBool(int code, bool value);
  virtual Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value);
  virtual Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value);
  virtual Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value);
  virtual Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value);
  virtual Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value);
  virtual Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value);
  virtual Acad::ErrorStatus writeHandle(int code, const AcDbHandle& value);
  virtual Acad::ErrorStatus writeDouble(int code, double value, int precision = kDfltPrec);
  // Radians in, degrees in the file.
  virtual Acad::ErrorStatus writeAngle(int code, double radians, int precision = kDfltPrec);
  virtual Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = kDfltPrec);
  virtual Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int precision = kDfltPrec);
  virtual Acad::ErrorStatus writeBytes(int code, const void* data, Adesk::UIntPtr length);

  Acad::ErrorStatus writeItem(int code, const ACHAR* value) { return writeString(code, value); }
  Acad::ErrorStatus writeItem(int code, const CString& value) { return writeString(code, value.GetString()); }
  Acad::ErrorStatus writeItem(int code, bool value) { return writeBool(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int8 value) { return writeInt8(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int16 value) { return writeInt16(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt16 value) { return writeUInt16(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int32 value) { return writeInt32(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt32 value) { return writeUInt32(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int64 value) { return writeInt64(code, value); }
  Acad::ErrorStatus writeItem(int code, double value, int precision = kDfltPrec) {
    return writeDouble(code, value, precision);
  }
  Acad::ErrorStatus writeItem(int code, const AcGePoint2d& value, int precision = kDfltPrec) {
    return writePoint2d(code, value, precision);
  }
  Acad::ErrorStatus writeItem(int code, const AcGePoint3d& value, int precision = kDfltPrec) {
    return writePoint3d(code, value, precision);
  }
  Acad::ErrorStatus writeItem(int code, const AcGeVector2d& value, int precision = kDfltPrec) {
    return writeVector2d(code, value, precision);
  }
  Acad::ErrorStatus writeItem(int code, const AcGeVector3d& value, int precision = kDfltPrec) {
    return writeVector3d(code, value, precision);
  }
  Acad::ErrorStatus writeItem(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
  Acad::ErrorStatus writeItem(int code, const AcDbHandle& value) { return writeHandle(code, value); }

  virtual bool includesDefaultValues() const { return false; }

 protected:
  AcDbDxfFiler() = default;
  // Keeps the status and message of setError.
  virtual void recordError(Acad::ErrorStatus es, const std::wstring& message) = 0;
};

// An in-memory DXF filer: a list of items written, read back in order. Used for copies,
// tests, and by file code that has already split a record into items.
class AcDbMemDxfFiler : public AcDbDxfFiler {
 public:
  RX_DECLARE_RUNTIME(AcDbMemDxfFiler);
  explicit AcDbMemDxfFiler(AcDbDatabase* db = nullptr, AcDb::FilerType type = AcDb::kFileFiler);
  ~AcDbMemDxfFiler() override;

  struct Item {
    std::shared_ptr<resbuf> rb;  // one owned buffer (rbnext null)
    bool planar = false;         // written with writePoint2d / writeVector2d
  };
  // Appends an item as if read from a file (for feeding dxfInFields).
  void append(const resbuf& item, bool planar = false);
  void rewind();
  void clear();
  int numItems() const { return static_cast<int>(items_.size()); }
  const Item& itemAt(int i) const { return items_.at(static_cast<size_t>(i)); }

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return type_; }
  void resetFilerStatus() override;
  AcDbDatabase* database() const override { return db_; }
  const ACHAR* errorMessage() const override { return message_.c_str(); }

  Acad::ErrorStatus readItem(resbuf* pItem) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override;

  Acad::ErrorStatus writeItem(const resbuf& item) override;
  using AcDbDxfFiler::writeItem;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = kDfltPrec) override;

 protected:
  void recordError(Acad::ErrorStatus es, const std::wstring& message) override;

 private:
  AcDbDatabase* db_;
  AcDb::FilerType type_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring message_;
  std::vector<Item> items_;
  size_t pos_ = 0;
  bool canPushBack_ = false;
};
