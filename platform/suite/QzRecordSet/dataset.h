// The suite's in-memory data sets: named, typed fields and rows of values, the rows behind the
// parameter grids and the drawings' parameter lists. REAL. Rows count from 1; values are kept as
// text and read back as numbers when asked.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// Field type codes of the data sets (only what the module's dialogs use).
enum NFieldType {
  nftString = 1,
  nftInteger = 3,
  nftFloat = 6,
  nftText = 15,
};

class NDataModelDataSet {
 public:
  NDataModelDataSet() = default;
  virtual ~NDataModelDataSet() = default;
  NDataModelDataSet(const NDataModelDataSet&) = default;
  NDataModelDataSet& operator=(const NDataModelDataSet&) = default;

  // Adds a field; a field of that name (names compare without case) is kept as it is, and its
  // index is returned.
  int AddField(const CString& name, int type, int size);
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  // -1 when there is no such field.
  int FindField(const CString& name) const;
  CString GetFieldName(int index) const;
  int GetFieldType(int index) const;

  // A new empty row before row `before` (1-based); 0 appends. Returns the new row's number, or -1
  // for a position outside the set.
  int InsertRow(int before);
  BOOL DeleteRow(int row);
  void DeleteAllRows() { rows_.clear(); }
  int GetRowCount() const { return static_cast<int>(rows_.size()); }

  // FALSE for an unknown field or a row outside the set; nothing is changed then.
  BOOL SetAsString(const CString& field, int row, const CString& value);
  BOOL SetAsInteger(const CString& field, int row, int value);
  BOOL SetAsFloat(const CString& field, int row, double value);
  // Empty text and 0 for an unknown field or a row outside the set.
  CString GetAsString(const CString& field, int row) const;
  int GetAsInteger(const CString& field, int row) const;
  double GetAsFloat(const CString& field, int row) const;

 private:
  struct Field {
    CString name;
    int type;
    int size;
  };
  const CString* Cell(const CString& field, int row) const;
  CString* Cell(const CString& field, int row);
  std::vector<Field> fields_;
  std::vector<std::vector<CString>> rows_;
};

// The suite's data sets filled from its databases; in memory here, with the same row operations.
class CSQLDataSet : public NDataModelDataSet {};
class CQZ_StorageDataSet : public CSQLDataSet {};
