// CPropVariants: the property list of one entity that the suite's data transport hands between
// a module and the calculation: text keys, kept in the order they were first added, each with one
// typed value (CPropVariant). REAL: a polyline is the list's own copy and may be changed in place.
#pragma once

#include <memory>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

class CPropVariant {
 public:
  enum Type {
    kInt, kDouble, kString, kPoint2d, kPoint3d, kVector3d, kMatrix3d, kPolyline, kIntArray, kDoubleArray, kIdArray,
  };

  explicit CPropVariant(int v);
  explicit CPropVariant(double v);
  explicit CPropVariant(const CString& v);
  explicit CPropVariant(const AcGePoint2d& v);
  explicit CPropVariant(const AcGePoint3d& v);
  explicit CPropVariant(const AcGeVector3d& v);
  explicit CPropVariant(const AcGeMatrix3d& v);
  explicit CPropVariant(const AcDbPolyline& v);
  explicit CPropVariant(const AcArray<int>& v);
  explicit CPropVariant(const AcArray<double>& v);
  explicit CPropVariant(const AcArray<AcDbObjectId>& v);
  CPropVariant(const CPropVariant& other);
  CPropVariant& operator=(const CPropVariant& other);
  CPropVariant(CPropVariant&&) noexcept = default;
  CPropVariant& operator=(CPropVariant&&) noexcept = default;
  ~CPropVariant();

  Type GetType() const { return type_; }
  // The type's name: "int", "double", "string", "point2d", "point3d", "vector", "matrix",
  // "polyline", "int[]", "double[]", "id[]".
  const wchar_t* GetTypeName() const;

  // A getter of another type than the value's gives the type's empty value (0, an empty text,
  // the origin, an empty array), or null for the polyline.
  int GetAsInt() const;
  double GetAsDouble() const;
  CString GetAsString() const;
  AcGePoint2d GetAsPoint2d() const;
  AcGePoint3d GetAsPoint3d() const;
  AcGeVector3d GetAsVector() const;
  AcGeMatrix3d GetAsMatrix() const;
  AcDbPolyline* GetAsPolyline();
  const AcDbPolyline* GetAsPolyline() const;
  AcArray<int> GetAsIntArray() const;
  AcArray<double> GetAsDoubleArray() const;
  AcArray<AcDbObjectId> GetAsIdArray() const;

  // The value as the calculation's listings write it.
  CString GetText() const;

 private:
  void Reset();
  void CopyFrom(const CPropVariant& other);

  Type type_ = kInt;
  int int_ = 0;
  double double_ = 0.0;
  CString string_;
  AcGePoint3d point_;  // a 2-D point keeps z = 0
  AcGeVector3d vector_;
  AcGeMatrix3d matrix_;
  std::unique_ptr<AcDbPolyline> poly_;
  AcArray<int> ints_;
  AcArray<double> doubles_;
  AcArray<AcDbObjectId> ids_;
};

class CPropVariants {
 public:
  CPropVariants() = default;
  CPropVariants(const CPropVariants& other) = default;
  CPropVariants& operator=(const CPropVariants& other) = default;
  CPropVariants(CPropVariants&&) noexcept = default;
  CPropVariants& operator=(CPropVariants&&) noexcept = default;
  ~CPropVariants();

  // A key already present takes the new value (and type) in its place; a new key goes last.
  void AddValue(const CString& key, int v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, double v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const CString& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const wchar_t* v) { Put(key, CPropVariant(CString(v))); }
  void AddValue(const CString& key, const AcGePoint2d& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcGePoint3d& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcGeVector3d& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcGeMatrix3d& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcDbPolyline& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcArray<int>& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcArray<double>& v) { Put(key, CPropVariant(v)); }
  void AddValue(const CString& key, const AcArray<AcDbObjectId>& v) { Put(key, CPropVariant(v)); }

  // The value of the key, or null when the list has no such key.
  CPropVariant* GetValue(const CString& key);
  const CPropVariant* GetValue(const CString& key) const;
  bool HasKey(const CString& key) const { return GetValue(key) != nullptr; }

  int GetCount() const { return static_cast<int>(entries_.size()); }
  const CString& GetKeyAt(int i) const { return entries_.at(static_cast<size_t>(i)).key; }
  const CPropVariant& GetValueAt(int i) const { return entries_.at(static_cast<size_t>(i)).value; }
  void RemoveAll() { entries_.clear(); }

 private:
  struct Entry {
    CString key;
    CPropVariant value;
  };
  void Put(const CString& key, CPropVariant&& value);

  std::vector<Entry> entries_;
};
