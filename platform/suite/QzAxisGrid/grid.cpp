// Grid faces, the virtual grid's edit protocol and the data-set grid.
#include "suite/QzAxisGrid/grid.h"

#include <cwchar>

#include "mfc/dlg_script.h"
#include "suite/QzRecordSet/dataset.h"

const wchar_t* const CGridFaceManager::ParmValue70_50 = L"ParmValue70_50";

CGridFaceManager::CGridFaceManager() {
  // Two columns: parmdisplayname is 70 wide and read-only, parmvalue is 50 wide and editable. The
  // text is parsed by LoadColumns.
  faces_[ParmValue70_50] = L"parmdisplayname:70:r|parmvalue:50:e";
  faces_[L"MJBJSZ"] = L"parmname:120:r";
}

CGridFaceManager* CGridFaceManager::Instance() {
  static CGridFaceManager manager;
  return &manager;
}

// The empty string returned for an unknown name holds no column, so loading it as a face fails and
// the grid keeps its old columns.
CString CGridFaceManager::GetGridFace(const CString& name) const {
  auto it = faces_.find(name);
  return it == faces_.end() ? CString() : it->second;
}

void CGridFaceManager::SetGridFace(const CString& name, const CString& face) { faces_[name] = face; }

CGridHeaderSection* CGridHeaderSections::GetSection(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return sections_[static_cast<size_t>(index)].get();
}

// --- the virtual grid ---

CGridColumn* CVirtualGridCtrl::GetColumn(int index) {
  if (index < 0 || index >= GetColumnCount()) return nullptr;
  return columns_[static_cast<size_t>(index)].get();
}

void CVirtualGridCtrl::SetRow(int row) {
  const int n = GetRowCount();
  // Out-of-range rows are clamped instead of refused: with 5 rows, 7 becomes 4 and -3 becomes 0.
  // With no rows the result is -1 whatever was asked.
  row_ = n == 0 ? -1 : (row < 0 ? 0 : (row >= n ? n - 1 : row));
  Invalidate();
}

bool CVirtualGridCtrl::IsCellEditable(int column, int row) const {
  // Both indexes are checked here, so an override that calls this first may use column and row
  // without testing them again.
  if (!allowEdit_ || column < 0 || column >= GetColumnCount() || row < 0 || row >= GetRowCount()) return false;
  return columns_[static_cast<size_t>(column)]->editable_;
}

BOOL CVirtualGridCtrl::LoadColumns(const CString& face) {
  // Columns are gathered in a local list first, so a malformed part can return FALSE while the
  // grid is still unchanged.
  std::vector<std::unique_ptr<CGridColumn>> columns;
  int start = 0;
  // Tokenize makes start negative once no part is left, which is what ends the loop.
  for (CString part = face.Tokenize(L"|", start); start >= 0; part = face.Tokenize(L"|", start)) {
    int at = 0;
    const CString field = part.Tokenize(L":", at);
    const CString width = at >= 0 ? part.Tokenize(L":", at) : CString();
    const CString mode = at >= 0 ? part.Tokenize(L":", at) : CString();
    // The three pieces are required: "parmvalue:50" leaves mode empty and fails the whole face,
    // not just that column.
    if (field.IsEmpty() || width.IsEmpty() || (mode != L"r" && mode != L"e")) return FALSE;
    auto column = std::make_unique<CGridColumn>();
    column->field_ = field;
    column->width_ = static_cast<int>(std::wcstol(width.GetString(), nullptr, 10));
    column->editable_ = mode == L"e";
    columns.push_back(std::move(column));
  }
  if (columns.empty()) return FALSE;
  // One header section is made per column, at the same index and with the same starting width; the
  // two widths are independent afterwards. Pointers handed out earlier by GetColumn or GetSection
  // are dead after the swap.
  header_.sections_.sections_.clear();
  for (const auto& c : columns) {
    header_.sections_.sections_.push_back(std::make_unique<CGridHeaderSection>());
    header_.sections_.sections_.back()->SetWidth(c->GetWidth());
  }
  columns_ = std::move(columns);
  return TRUE;
}

namespace {

LRESULT Notify(CVirtualGridCtrl* grid, GRIDNOTIFY& nm) {
  nm.hdr.hwndFrom = grid->m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(grid->GetDlgCtrlID());
  CWnd* parent = grid->GetParent();
  // SendMessage returns only after the handler has run, so nm may live on the caller's stack and
  // the handler's changes to strText can be read back. Without a parent the result is 0, which
  // counts as accepting the edit.
  return parent ? parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) : 0;
}

CString Where(int column, int row) {
  CString text;
  text.Format(L"cell %d,%d", column, row);
  return text;
}

}  // namespace

// Returns false, with error filled, only when the cell cannot take the input. An edit the dialog
// refuses still returns true, because the action itself was carried out.
bool CVirtualGridCtrl::Edit(int column, int row, const CString& text, CString& error) {
  if (row < 0 || row >= GetRowCount()) {
    error.Format(L"the grid has no row %d", row);
    return false;
  }
  // A negative column stands for the first column the face marks editable. If there is none it
  // stays negative and the check below refuses it.
  if (column < 0) {
    for (int c = 0; c < GetColumnCount() && column < 0; ++c)
      if (columns_[static_cast<size_t>(c)]->editable_) column = c;
  }
  if (!IsCellEditable(column, row)) {
    error = Where(column, row) + L" cannot be edited";
    return false;
  }
  // A handler may close the dialog and take this grid with it, so the handle is kept in a local
  // and tested after each notification before any member is touched.
  const HWND self = m_hWnd;
  // A click into another row makes it current first, as the grid does.
  if (row != row_) {
    // Set before the notification so that a handler calling GetRow sees the new row.
    row_ = row;
    GRIDNOTIFY moved = {{}, -1, row, CString()};
    moved.hdr.code = GN_ROWCHANGED;
    Notify(this, moved);
    if (!IsWindow(self)) return true;
  }
  GRIDNOTIFY nm = {{}, column, row, text};
  nm.hdr.code = GN_ENDEDIT;
  const LRESULT result = Notify(this, nm);
  if (!IsWindow(self) || result == GN_REFUSE) return true;
  // The handler may have removed rows, so the row is tested again. What gets stored is nm.strText,
  // which the handler may have rewritten, not the text that was typed.
  if (row < GetRowCount()) StoreCell(column, row, nm.strText);
  Invalidate();
  return true;
}

BOOL CVirtualGridCtrl::OnDialogAction(const DialogAction& action, CString& error) {
  switch (action.kind) {
    case DialogAction::kGridEdit:
      return Edit(action.column, action.index, action.text, error) ? TRUE : FALSE;
    case DialogAction::kGridChoose: {
      int column = action.column;
      for (int c = 0; c < GetColumnCount() && column < 0; ++c)
        if (columns_[static_cast<size_t>(c)]->editable_) column = c;
      const std::vector<CString> choices = GetCellChoices(column, action.index);
      if (action.choice < 0 || action.choice >= static_cast<int>(choices.size())) {
        error = Where(column, action.index) + L" offers no such choice";
        return FALSE;
      }
      // The chosen value goes through Edit like typed text, so it meets the same checks, row
      // change and end-of-edit notification.
      return Edit(column, action.index, choices[static_cast<size_t>(action.choice)], error) ? TRUE : FALSE;
    }
    case DialogAction::kGridRow: {
      if (action.index < 0 || action.index >= GetRowCount()) {
        error.Format(L"the grid has no row %d", action.index);
        return FALSE;
      }
      // Choosing the row that is already current succeeds without sending GN_ROWCHANGED.
      if (action.index == row_) return TRUE;
      row_ = action.index;
      GRIDNOTIFY nm = {{}, -1, row_, CString()};
      nm.hdr.code = GN_ROWCHANGED;
      Notify(this, nm);
      return TRUE;
    }
    default:
      return CWnd::OnDialogAction(action, error);
  }
}

void CVirtualGridCtrl::DescribeContent(std::vector<std::vector<CString>>& rows) const {
  rows.clear();
  for (int r = 0; r < GetRowCount(); ++r) {
    std::vector<CString> cells;
    for (int c = 0; c < GetColumnCount(); ++c) cells.push_back(GetCell(c, r));
    rows.push_back(cells);
  }
}

// --- the data-set grid ---

BOOL CGridCtrlForDataSet::LoadGridSet(const CString& face) { return LoadColumns(face); }

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* data) {
  data_ = data;
  const int n = GetRowCount();
  if (n == 0) {
    SetRow(-1);
  } else if (GetRow() < 0 || GetRow() >= n) {
    // A first binding starts at row 0; a shrunken set moves to its last row, so current row 8
    // becomes 3 when 4 rows remain. No GN_ROWCHANGED is sent for this.
    SetRow(GetRow() < 0 ? 0 : n - 1);
  } else {
    Invalidate();
  }
}

int CGridCtrlForDataSet::GetRowCount() const { return data_ ? data_->GetRowCount() : 0; }

CString CGridCtrlForDataSet::GetCell(int column, int row) const {
  if (!data_ || column < 0 || column >= GetColumnCount()) return CString();
  // The cast is needed because GetColumn is not const; the column is only read.
  auto* self = const_cast<CGridCtrlForDataSet*>(this);
  return data_->GetAsString(self->GetColumn(column)->GetFieldName(), row + 1);
}

bool CGridCtrlForDataSet::IsCellEditable(int column, int row) const {
  // Passing the base check also proves data_ is not null, since an unbound grid has no rows and
  // the check would have failed.
  if (!CVirtualGridCtrl::IsCellEditable(column, row)) return false;
  // Without an inputmode field every editable column takes typing.
  if (data_->FindField(L"inputmode") < 0) return true;
  const CString mode = data_->GetAsString(L"inputmode", row + 1);
  return mode == L"1" || mode == L"3";
}

std::vector<CString> CGridCtrlForDataSet::GetCellChoices(int column, int row) const {
  std::vector<CString> values;
  if (!data_ || !IsCellEditable(column, row)) return values;
  // "value\label;" pairs.
  const CString list = data_->GetAsString(L"listdata", row + 1);
  int start = 0;
  for (CString pair = list.Tokenize(L";", start); start >= 0; pair = list.Tokenize(L";", start)) {
    // Only the value before the backslash is kept: "1\Yes;2\No" gives "1" and "2". An entry
    // without a backslash is used whole.
    const int slash = pair.Find(L'\\');
    values.push_back(slash >= 0 ? pair.Left(slash) : pair);
  }
  return values;
}

void CGridCtrlForDataSet::StoreCell(int column, int row, const CString& text) {
  if (!data_) return;
  data_->SetAsString(GetColumn(column)->GetFieldName(), row + 1, text);
}
