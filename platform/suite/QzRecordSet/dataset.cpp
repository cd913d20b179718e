// In-memory data sets.
#include "suite/QzRecordSet/dataset.h"

#include <cwchar>

// Keeps a table as a list of fields and, per row, a vector of text cells in the same order as the
// fields. Reads and writes go through Cell, which turns a field name and a 1-based row into a cell
// or null, and the typed accessors only convert to or from text around it. AddField and InsertRow
// together keep each row exactly as wide as the field list, which Cell depends on when it indexes.
int NDataModelDataSet::AddField(const CString& name, int type, int size) {
  const int existing = FindField(name);
  if (existing >= 0) return existing;
  fields_.push_back({name, type, size});
  // Rows that already exist get an empty cell for the new field; without it Cell would index past
  // their end.
  for (auto& row : rows_) row.emplace_back();
  return static_cast<int>(fields_.size()) - 1;
}

int NDataModelDataSet::FindField(const CString& name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name.CompareNoCase(name) == 0) return static_cast<int>(i);
  return -1;
}

CString NDataModelDataSet::GetFieldName(int index) const {
  return index >= 0 && index < GetFieldCount() ? fields_[static_cast<size_t>(index)].name : CString();
}

int NDataModelDataSet::GetFieldType(int index) const {
  return index >= 0 && index < GetFieldCount() ? fields_[static_cast<size_t>(index)].type : 0;
}

int NDataModelDataSet::InsertRow(int before) {
  if (before < 0 || before > GetRowCount()) return -1;
  // Turns the 1-based position into a vector index: with 3 rows, before 2 gives index 1 and
  // returns 2, while 0 gives index 3 and returns 4.
  const int at = before == 0 ? GetRowCount() : before - 1;
  rows_.insert(rows_.begin() + at, std::vector<CString>(fields_.size()));
  return at + 1;
}

BOOL NDataModelDataSet::DeleteRow(int row) {
  if (row < 1 || row > GetRowCount()) return FALSE;
  rows_.erase(rows_.begin() + (row - 1));
  return TRUE;
}

const CString* NDataModelDataSet::Cell(const CString& field, int row) const {
  const int f = FindField(field);
  if (f < 0 || row < 1 || row > GetRowCount()) return nullptr;
  return &rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(f)];
}

CString* NDataModelDataSet::Cell(const CString& field, int row) {
  const int f = FindField(field);
  if (f < 0 || row < 1 || row > GetRowCount()) return nullptr;
  return &rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(f)];
}

BOOL NDataModelDataSet::SetAsString(const CString& field, int row, const CString& value) {
  CString* cell = Cell(field, row);
  if (!cell) return FALSE;
  *cell = value;
  return TRUE;
}

BOOL NDataModelDataSet::SetAsInteger(const CString& field, int row, int value) {
  CString text;
  text.Format(L"%d", value);
  return SetAsString(field, row, text);
}

BOOL NDataModelDataSet::SetAsFloat(const CString& field, int row, double value) {
  CString text;
  // Fifteen significant digits keep 0.1 as "0.1" instead of showing its binary rounding.
  text.Format(L"%.15g", value);
  return SetAsString(field, row, text);
}

CString NDataModelDataSet::GetAsString(const CString& field, int row) const {
  const CString* cell = Cell(field, row);
  return cell ? *cell : CString();
}

int NDataModelDataSet::GetAsInteger(const CString& field, int row) const {
  const CString* cell = Cell(field, row);
  // Only the leading whole number is read, so a cell holding "3.6" gives 3 and one holding plain
  // words gives 0.
  return cell ? static_cast<int>(std::wcstol(cell->GetString(), nullptr, 10)) : 0;
}

double NDataModelDataSet::GetAsFloat(const CString& field, int row) const {
  const CString* cell = Cell(field, row);
  return cell ? std::wcstod(cell->GetString(), nullptr) : 0.0;
}
