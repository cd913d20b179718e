// AcDbObjectId: how code refers to an object of a database without holding it open.
// REAL: an id stays safe to ask after its object is erased or its database is gone (it then
// reports null database and invalid); ids order by database, then by the order they were made.
#pragma once

#include <functional>

#include "arx/acarray.h"
#include "arx/db/handle.h"

class AcDbDatabase;
class AcRxClass;

class AcDbObjectId {
 public:
  static const AcDbObjectId kNull;

  AcDbObjectId() = default;

  bool isNull() const { return db_ == 0; }
  void setNull() { db_ = 0; index_ = 0; }
  // Names an object that is present in a live database (erased or not).
  bool isValid() const;
  // Erased, or its database is gone.
  bool isErased() const;
  bool isEffectivelyErased() const { return isErased(); }
  // Null handle for a null id or a database that is gone.
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  AcDbDatabase* originalDatabase() const { return database(); }
  // The class of the object behind the id, without opening it; nullptr when there is none.
  AcRxClass* objectClass() const;

  // The id as one integer (for ads_name and for the file reader). setFromOldId accepts only
  // values asOldId produced; anything else gives the null id.
  Adesk::IntPtr asOldId() const;
  AcDbObjectId& setFromOldId(Adesk::IntPtr oldId);

  friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) {
    return a.db_ == b.db_ && a.index_ == b.index_;
  }
  friend bool operator!=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a == b); }
  friend bool operator<(const AcDbObjectId& a, const AcDbObjectId& b) {
    return a.db_ != b.db_ ? a.db_ < b.db_ : a.index_ < b.index_;
  }
  friend bool operator>(const AcDbObjectId& a, const AcDbObjectId& b) { return b < a; }
  friend bool operator<=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(b < a); }
  friend bool operator>=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b); }

  // Internal: the database's serial number and the slot of the object in it.
  Adesk::UInt32 dbSerial() const { return db_; }
  Adesk::UInt32 slot() const { return index_; }
  static AcDbObjectId fromSlot(Adesk::UInt32 dbSerial, Adesk::UInt32 slot) {
    AcDbObjectId id;
    id.db_ = dbSerial;
    id.index_ = slot;
    return id;
  }

 private:
  Adesk::UInt32 db_ = 0;
  Adesk::UInt32 index_ = 0;
};

// The kinds of reference a filer writes; they all behave as plain ids here.
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept {
    return std::hash<Adesk::UInt64>()((static_cast<Adesk::UInt64>(id.dbSerial()) << 32) | id.slot());
  }
};
