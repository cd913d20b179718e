// The named object-data stores that the suite keeps on its entities ("MTJCOfBJM" on rafts,
// "BanOfGjModel" on slabs and rafts): per store, integer-keyed arrays of handles and of
// integers, saved with the entity. CDataOP is how callers read and write one store of one entity.
// REAL: stores live in the entity (an entity that hosts them derives from CQzObjectDataHost).
#pragma once

#include <map>
#include <string>

#include "arx/acarray.h"
#include "arx/db/database.h"
#include "arx/db/filer.h"
#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"
#include "suite/QzEntData/record_filing.h"

// One store: arrays of handles and arrays of integers, each under an integer key.
class CQzObjectData {
 public:
  bool IsEmpty() const { return handles_.empty() && ints_.empty(); }
  void Clear();
  // false (out untouched) when the key holds no array of that kind.
  bool GetHandles(int key, AcArray<AcDbHandle>& out) const;
  bool GetInts(int key, AcArray<int>& out) const;
  void SetHandles(int key, const AcArray<AcDbHandle>& values) { handles_[key] = values; }
  void SetInts(int key, const AcArray<int>& values) { ints_[key] = values; }

  bool operator==(const CQzObjectData& o) const { return handles_ == o.handles_ && ints_ == o.ints_; }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  std::map<int, AcArray<AcDbHandle>> handles_;
  std::map<int, AcArray<int>> ints_;
};

// The stores of one entity, by name (exact match).
class CQzObjectDataSet {
 public:
  bool Has(const CString& name) const { return stores_.count(name.GetString()) != 0; }
  const CQzObjectData* Find(const CString& name) const;
  void Set(const CString& name, const CQzObjectData& data) { stores_[name.GetString()] = data; }
  bool Remove(const CString& name) { return stores_.erase(name.GetString()) != 0; }
  int Count() const { return static_cast<int>(stores_.size()); }

  bool operator==(const CQzObjectDataSet& o) const { return stores_ == o.stores_; }

  void dwgOut(AcDbDwgFiler* filer) const;
  bool dwgIn(QzFile::DwgIn& in);
  // DXF: 90 number of stores, then per store 1 name and its arrays.
  void dxfOut(AcDbDxfFiler* filer) const;
  bool dxfIn(QzFile::DxfIn& in);

 private:
  std::map<std::wstring, CQzObjectData> stores_;
};

// What an entity that keeps object-data stores offers. The stores are changed only while the
// entity is open for write.
class CQzObjectDataHost {
 public:
  virtual ~CQzObjectDataHost() = default;
  virtual const CQzObjectDataSet& GetObjectData() const = 0;
  // false when the entity is not open for write.
  virtual bool SetObjectData(const CString& name, const CQzObjectData& data) = 0;
};

namespace QZData_Im {

// One named store of one entity, read and written as a whole.
class CDataOP {
 public:
  explicit CDataOP(const CString& name, AcDbDatabase* db = nullptr) : name_(name), db_(db) {}

  const CString& GetName() const { return name_; }
  // The database in which SetObjIdArr/GetObjIdArr resolve; GetDataFromObj sets it to the entity's.
  AcDbDatabase* GetDatabase() const { return db_; }
  void SetDatabase(AcDbDatabase* db) { db_ = db; }

  // Loads the store from the entity (opened for read and closed again). Non-zero when the
  // entity holds a store of this name; otherwise the arrays are left empty.
  int GetDataFromObj(AcDbObjectId id);
  // Writes the arrays as the entity's store of this name (opened for write and closed again).
  // eOk, or the open's status; eNotApplicable for an object that keeps no stores.
  Acad::ErrorStatus SetDataToObj(AcDbObjectId id) const;
  // Removes the store from the entity.
  Acad::ErrorStatus RemoveFromObj(AcDbObjectId id) const;

  // Non-zero when the key holds such an array (out is replaced); 0 leaves out untouched.
  int GetHandleArr(int key, AcArray<AcDbHandle>& out) const;
  int GetIntArray(int key, AcArray<int>& out) const;
  // The handles of the key as ids of the database; handles that name nothing are left out.
  int GetObjIdArr(int key, AcDbObjectIdArray& out) const;
  void SetHandleArr(int key, const AcArray<AcDbHandle>& handles) { data_.SetHandles(key, handles); }
  // Ids are kept as their handles.
  void SetObjIdArr(int key, const AcDbObjectIdArray& ids);
  void SetIntArray(int key, const AcArray<int>& values) { data_.SetInts(key, values); }
  void Clear() { data_.Clear(); }

  const CQzObjectData& Data() const { return data_; }

 private:
  CString name_;
  AcDbDatabase* db_;
  CQzObjectData data_;
};

}  // namespace QZData_Im
