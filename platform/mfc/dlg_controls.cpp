// The standard controls over their windows' state.
#include "mfc/dlg_controls.h"

#include <cwchar>

#include "mfc/dlg_impl.h"
#include "mfc/module_state.h"

// Implements the controls as views: a call looks up the WndImpl record for m_hWnd and reads or
// changes it, so objects bound to one handle share its items, selection and text. Combo and list
// boxes go through the helpers in the items namespace, passing in their own error value. List
// views keep rows and columns instead, while tabs reuse the item list and curSel. A handle without
// a record gives an error or neutral value and changes nothing. CGdiObject differs in that it owns
// its handle and deletes it on destruction.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

using afxdlg::Find;
using afxdlg::WndImpl;

namespace {

// Accepts 0 to size - 1, so -1, the mark for no selection, fails, and an empty list rejects every
// index.
bool InRange(const WndImpl* wnd, int index) { return index >= 0 && index < static_cast<int>(wnd->items.size()); }
bool RowInRange(const WndImpl* wnd, int row) { return row >= 0 && row < static_cast<int>(wnd->rows.size()); }

// The buffer must have room for the text plus its terminator: L"abc" writes four characters and
// returns 3. A null buffer gives LB_ERR for combo boxes too, which has the same value, -1, as
// CB_ERR.
int CopyText(const std::wstring& text, LPWSTR buffer) {
  if (!buffer) return LB_ERR;
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

// A selection or mark once item `erased` is gone: cleared when it was that item, one up when
// it came after.
void FollowErase(int& index, int erased) {
  // With the selection at 3, erasing item 1 gives 2, erasing item 3 gives -1 and erasing item 5
  // leaves 3. An index of -1 stays as it is, because it is never above a valid erased index.
  if (index == erased) {
    index = -1;
  } else if (index > erased) {
    --index;
  }
}

// The picture of a button or a static; setting it returns the one shown before.
HBITMAP SwapBitmap(HWND hwnd, HBITMAP bitmap) {
  // Only the handle is recorded and nothing is deleted, so ownership stays with the callers. A
  // null result means either no window record or no earlier picture.
  WndImpl* wnd = Find(hwnd);
  if (!wnd) return nullptr;
  HBITMAP previous = wnd->bitmap;
  wnd->bitmap = bitmap;
  return previous;
}

HBITMAP BitmapOf(HWND hwnd) {
  WndImpl* wnd = Find(hwnd);
  return wnd ? wnd->bitmap : nullptr;
}

// What combo and list boxes share over their item lists; `err` is each box's own error value.
namespace items {

int Count(HWND hwnd, int err) {
  WndImpl* wnd = Find(hwnd);
  return wnd ? static_cast<int>(wnd->items.size()) : err;
}

int CurSel(HWND hwnd, int err) {
  WndImpl* wnd = Find(hwnd);
  return wnd ? wnd->curSel : err;
}

// At index (-1 appends); an added item goes in order when the box is sorted.
int Insert(HWND hwnd, int index, LPCWSTR text, bool add, int err) {
  WndImpl* wnd = Find(hwnd);
  // Only AddString passes `add` as true, so InsertString keeps its explicit position even in a
  // sorted box. Null text is stored as an empty item.
  return wnd ? afxdlg::InsertItem(wnd, index, text ? text : L"", add && wnd->control.sorted) : err;
}

int Delete(HWND hwnd, UINT index, int err) {
  WndImpl* wnd = Find(hwnd);
  // The unsigned index is made signed for the range check: an argument of -1 arrives as the
  // largest UINT, turns back into -1 and is rejected.
  const int i = static_cast<int>(index);
  if (!wnd || !InRange(wnd, i)) return err;
  wnd->items.erase(wnd->items.begin() + i);
  FollowErase(wnd->curSel, i);
  // The result is the number of items left, so deleting the last one returns 0, which is still
  // distinct from the error value.
  return static_cast<int>(wnd->items.size());
}

int Text(HWND hwnd, int index, LPWSTR buffer, int err) {
  WndImpl* wnd = Find(hwnd);
  if (!wnd || !InRange(wnd, index)) return err;
  return CopyText(wnd->items[static_cast<size_t>(index)].text, buffer);
}

CString Text(HWND hwnd, int index) {
  WndImpl* wnd = Find(hwnd);
  // An invalid index gives an empty string, which looks the same as an item with empty text; the
  // buffer overload reports an error instead.
  return (wnd && InRange(wnd, index)) ? CString(wnd->items[static_cast<size_t>(index)].text) : CString();
}

int TextLen(HWND hwnd, int index, int err) {
  WndImpl* wnd = Find(hwnd);
  if (!wnd || !InRange(wnd, index)) return err;
  // The terminator is not counted, so a buffer for the text needs one more character than this.
  return static_cast<int>(wnd->items[static_cast<size_t>(index)].text.size());
}

DWORD_PTR Data(HWND hwnd, int index, int err) {
  WndImpl* wnd = Find(hwnd);
  // The error value is widened to DWORD_PTR, so -1 becomes all bits set. An item whose own data
  // has that value cannot be told from a failure.
  if (!wnd || !InRange(wnd, index)) return static_cast<DWORD_PTR>(err);
  return wnd->items[static_cast<size_t>(index)].data;
}

int SetData(HWND hwnd, int index, DWORD_PTR data, int err) {
  WndImpl* wnd = Find(hwnd);
  if (!wnd || !InRange(wnd, index)) return err;
  wnd->items[static_cast<size_t>(index)].data = data;
  return 0;
}

int Search(HWND hwnd, int start, LPCWSTR text, bool exact, int err) {
  WndImpl* wnd = Find(hwnd);
  return wnd ? afxdlg::FindItem(wnd, start, text ? text : L"", exact) : err;
}

}  // namespace items

}  // namespace

// --- bitmaps ---

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  ::DeleteObject(m_hObject);
  // Cleared so that the destructor, which also calls this method, does not delete the same handle
  // again after an explicit delete.
  m_hObject = nullptr;
  return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) {
  // Loading over a held handle would lose the only reference to it, so the caller must call
  // DeleteObject first, as LoadBitmaps does.
  if (m_hObject) return FALSE;
  m_hObject = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
  return m_hObject ? TRUE : FALSE;
}

// --- buttons ---

int CButton::GetCheck() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->check : 0;
}

void CButton::SetCheck(int check) {
  if (WndImpl* wnd = Find(m_hWnd)) wnd->check = check;
}

// Reports the check value alone; no pressed or focus bits are added.
UINT CButton::GetState() const { return static_cast<UINT>(GetCheck()); }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return SwapBitmap(m_hWnd, bitmap); }

HBITMAP CButton::GetBitmap() const { return BitmapOf(m_hWnd); }

CBitmapButton::~CBitmapButton() = default;

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focus, UINT disabled) {
  // All four must be emptied first, because CBitmap::LoadBitmap refuses an object that still holds
  // a handle.
  m_bitmap.DeleteObject();
  m_bitmapSel.DeleteObject();
  m_bitmapFocus.DeleteObject();
  m_bitmapDisabled.DeleteObject();
  if (!m_bitmap.LoadBitmap(normal)) return FALSE;
  BOOL ok = TRUE;
  // An id of 0 skips the image. A nonzero id that fails to load makes the result FALSE, but the
  // remaining images are still tried and the normal one is still shown.
  if (selected && !m_bitmapSel.LoadBitmap(selected)) ok = FALSE;
  if (focus && !m_bitmapFocus.LoadBitmap(focus)) ok = FALSE;
  if (disabled && !m_bitmapDisabled.LoadBitmap(disabled)) ok = FALSE;
  // Before the button has a window the images just wait in the members, and AutoLoad shows the
  // normal one after binding. The window record stores only the handle, while m_bitmap remains its
  // owner.
  if (m_hWnd) SetBitmap(m_bitmap);
  return ok;
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (!parent || !SubclassDlgItem(id, parent)) return FALSE;
  // The images are named after the button's text, which headless resources do not carry.
  if (m_bitmap.GetSafeHandle()) SetBitmap(m_bitmap);
  return TRUE;
}

// --- edit and static ---

void CEdit::ReplaceSel(LPCWSTR text, BOOL) {
  // No selection is tracked, so the text goes at the end: L"ab" followed by a call with L"cd"
  // gives L"abcd".
  if (WndImpl* wnd = Find(m_hWnd)) wnd->text += text ? text : L"";
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return SwapBitmap(m_hWnd, bitmap); }

HBITMAP CStatic::GetBitmap() const { return BitmapOf(m_hWnd); }

// --- combo box ---

namespace {

// Tells whether wnd->text has to follow the selection. For a drop-down list the callers leave
// wnd->text alone.
bool ComboHasEdit(const WndImpl* wnd) { return wnd->control.combo != ComboStyle::kDropDownList; }

}  // namespace

int CComboBox::GetCount() const { return items::Count(m_hWnd, CB_ERR); }

int CComboBox::GetCurSel() const { return items::CurSel(m_hWnd, CB_ERR); }

int CComboBox::SetCurSel(int index) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return CB_ERR;
  if (!InRange(wnd, index)) {
    // Passing -1 is the way to clear the selection, and CB_ERR comes back even then, so that
    // result alone does not mean the call went wrong.
    wnd->curSel = -1;
    if (ComboHasEdit(wnd)) wnd->text.clear();
    return CB_ERR;
  }
  wnd->curSel = index;
  // Copies the item's text into the edit; later edits to wnd->text do not change the item.
  if (ComboHasEdit(wnd)) wnd->text = wnd->items[static_cast<size_t>(index)].text;
  return index;
}

int CComboBox::AddString(LPCWSTR text) { return items::Insert(m_hWnd, -1, text, true, CB_ERR); }

int CComboBox::InsertString(int index, LPCWSTR text) { return items::Insert(m_hWnd, index, text, false, CB_ERR); }

int CComboBox::DeleteString(UINT index) { return items::Delete(m_hWnd, index, CB_ERR); }

void CComboBox::ResetContent() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return;
  wnd->items.clear();
  wnd->curSel = -1;
  if (ComboHasEdit(wnd)) wnd->text.clear();
}

int CComboBox::GetLBText(int index, LPWSTR buffer) const { return items::Text(m_hWnd, index, buffer, CB_ERR); }

void CComboBox::GetLBText(int index, CString& text) const { text = items::Text(m_hWnd, index); }

int CComboBox::GetLBTextLen(int index) const { return items::TextLen(m_hWnd, index, CB_ERR); }

DWORD_PTR CComboBox::GetItemData(int index) const { return items::Data(m_hWnd, index, CB_ERR); }

int CComboBox::SetItemData(int index, DWORD_PTR data) { return items::SetData(m_hWnd, index, data, CB_ERR); }

int CComboBox::FindString(int start, LPCWSTR text) const { return items::Search(m_hWnd, start, text, false, CB_ERR); }

int CComboBox::FindStringExact(int start, LPCWSTR text) const {
  return items::Search(m_hWnd, start, text, true, CB_ERR);
}

int CComboBox::SelectString(int start, LPCWSTR text) {
  const int found = FindString(start, text);
  if (found < 0) return CB_ERR;
  // Going through SetCurSel keeps the edit text in step with the selection. It returns the index
  // it selected, so the caller receives the found position.
  return SetCurSel(found);
}

// --- list box ---

int CListBox::GetCount() const { return items::Count(m_hWnd, LB_ERR); }

int CListBox::GetCurSel() const { return items::CurSel(m_hWnd, LB_ERR); }

int CListBox::SetCurSel(int index) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return LB_ERR;
  if (!InRange(wnd, index)) {
    wnd->curSel = -1;
    return LB_ERR;  // also for -1, which clears the selection
  }
  wnd->curSel = index;
  // Success is 0 here, not the index as in CComboBox::SetCurSel.
  return 0;
}

int CListBox::AddString(LPCWSTR text) { return items::Insert(m_hWnd, -1, text, true, LB_ERR); }

int CListBox::InsertString(int index, LPCWSTR text) { return items::Insert(m_hWnd, index, text, false, LB_ERR); }

int CListBox::DeleteString(UINT index) { return items::Delete(m_hWnd, index, LB_ERR); }

void CListBox::ResetContent() {
  if (WndImpl* wnd = Find(m_hWnd)) {
    wnd->items.clear();
    wnd->curSel = -1;
  }
}

int CListBox::GetText(int index, LPWSTR buffer) const { return items::Text(m_hWnd, index, buffer, LB_ERR); }

void CListBox::GetText(int index, CString& text) const { text = items::Text(m_hWnd, index); }

int CListBox::GetTextLen(int index) const { return items::TextLen(m_hWnd, index, LB_ERR); }

DWORD_PTR CListBox::GetItemData(int index) const { return items::Data(m_hWnd, index, LB_ERR); }

int CListBox::SetItemData(int index, DWORD_PTR data) { return items::SetData(m_hWnd, index, data, LB_ERR); }

int CListBox::FindString(int start, LPCWSTR text) const { return items::Search(m_hWnd, start, text, false, LB_ERR); }

int CListBox::FindStringExact(int start, LPCWSTR text) const {
  return items::Search(m_hWnd, start, text, true, LB_ERR);
}

int CListBox::SelectString(int start, LPCWSTR text) {
  const int found = FindString(start, text);
  if (found < 0) return LB_ERR;
  SetCurSel(found);
  // SetCurSel returns 0 on success for a list box, so the found index has to be returned
  // separately.
  return found;
}

// --- list view ---

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return 0;
  const DWORD previous = wnd->listExStyle;
  // Replaces the whole style, with no mask. To add one bit, combine it with the result of
  // GetExtendedStyle first.
  wnd->listExStyle = style;
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->listExStyle : 0;
}

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || column < 0) return -1;
  // A position past the end appends: with two columns, inserting at 9 lands at 2, and 2 is
  // returned. Callers should use the returned position.
  const int at = std::min(column, static_cast<int>(wnd->columns.size()));
  wnd->columns.insert(wnd->columns.begin() + at, afxdlg::ListColumn{heading ? heading : L"", format, width});
  // Keeps existing texts under their own columns: inserting at 1 turns a row [a, b] into [a,
  // empty, b]. Rows with no cell at that position need no change, since GetItemText reads a
  // missing cell as empty.
  for (auto& row : wnd->rows)
    if (static_cast<int>(row.texts.size()) > at) row.texts.insert(row.texts.begin() + at, std::wstring());
  return at;
}

BOOL CListCtrl::DeleteColumn(int column) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || column < 0 || column >= static_cast<int>(wnd->columns.size())) return FALSE;
  wnd->columns.erase(wnd->columns.begin() + column);
  // Removes the matching cell so later texts move left with their columns: deleting column 1 turns
  // [a, b, c] into [a, c]. Rows may be shorter than the column list, so the size is checked for
  // each one.
  for (auto& row : wnd->rows)
    if (static_cast<int>(row.texts.size()) > column) row.texts.erase(row.texts.begin() + column);
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? static_cast<int>(wnd->columns.size()) : 0;
}

int CListCtrl::SetColumnWidth(int column, int width) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || column < 0 || column >= static_cast<int>(wnd->columns.size())) return FALSE;
  wnd->columns[static_cast<size_t>(column)].width = width;
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || column < 0 || column >= static_cast<int>(wnd->columns.size())) return 0;
  return wnd->columns[static_cast<size_t>(column)].width;
}

int CListCtrl::GetItemCount() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? static_cast<int>(wnd->rows.size()) : 0;
}

int CListCtrl::InsertItem(int item, LPCWSTR text) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || item < 0) return -1;
  const int at = std::min(item, static_cast<int>(wnd->rows.size()));
  afxdlg::ListRow row;
  // A new row holds only its first text; SetItemText adds further cells when they are needed.
  row.texts.push_back(text ? text : L"");
  wnd->rows.insert(wnd->rows.begin() + at, row);
  // A mark at or after the new row moves down with the row it names: mark 2 becomes 3 after an
  // insert at 2. A mark of -1 stays, as `at` is never negative.
  if (wnd->selectionMark >= at) ++wnd->selectionMark;
  return at;
}

BOOL CListCtrl::DeleteItem(int item) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !RowInRange(wnd, item)) return FALSE;
  wnd->rows.erase(wnd->rows.begin() + item);
  // Selection flags are stored in the rows and go with them, but the mark is an index and has to
  // be adjusted.
  FollowErase(wnd->selectionMark, item);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  wnd->rows.clear();
  wnd->selectionMark = -1;
  return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int sub_item, LPCWSTR text) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !RowInRange(wnd, item) || sub_item < 0) return FALSE;
  auto& texts = wnd->rows[static_cast<size_t>(item)].texts;
  // Grows the row just far enough: with one text present, setting sub-item 3 makes four cells and
  // leaves 1 and 2 empty. Without this the write below would fall outside the vector.
  if (static_cast<int>(texts.size()) <= sub_item) texts.resize(static_cast<size_t>(sub_item) + 1);
  texts[static_cast<size_t>(sub_item)] = text ? text : L"";
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int sub_item) const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !RowInRange(wnd, item) || sub_item < 0) return CString();
  const auto& texts = wnd->rows[static_cast<size_t>(item)].texts;
  // A cell that was never set reads as empty, the same result as for an invalid row.
  return sub_item < static_cast<int>(texts.size()) ? CString(texts[static_cast<size_t>(sub_item)]) : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !RowInRange(wnd, item)) return FALSE;
  wnd->rows[static_cast<size_t>(item)].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  WndImpl* wnd = Find(m_hWnd);
  // The 0 for a missing row cannot be told from a stored 0.
  if (!wnd || !RowInRange(wnd, item)) return 0;
  return wnd->rows[static_cast<size_t>(item)].data;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  // Item -1 is every item, as the control takes it.
  if (item == -1) {
    for (int i = 0; i < static_cast<int>(wnd->rows.size()); ++i) {
      afxdlg::SetRowState(wnd, i, state, mask, true);
      // The record is looked up again after each row in case the state change has removed the
      // window. The loop condition also rereads the row count, so the walk stays in range if rows
      // disappear.
      if (!(wnd = Find(m_hWnd))) return FALSE;
    }
    return TRUE;
  }
  if (!RowInRange(wnd, item)) return FALSE;
  afxdlg::SetRowState(wnd, item, state, mask, true);
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !RowInRange(wnd, item)) return 0;
  // Only the bits named in `mask` come back, so a zero result means none of those bits is set or
  // the row does not exist.
  return wnd->rows[static_cast<size_t>(item)].state & mask;
}

UINT CListCtrl::GetSelectedCount() const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return 0;
  UINT n = 0;
  for (const auto& row : wnd->rows)
    if (row.state & LVIS_SELECTED) ++n;
  return n;
}

// A position is the selected row's index + 1, so null ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return nullptr;
  for (size_t i = 0; i < wnd->rows.size(); ++i)
    if (wnd->rows[i].state & LVIS_SELECTED) return reinterpret_cast<POSITION>(i + 1);
  return nullptr;
}

// With rows 1 and 4 selected, the walk starts at position 2. The first call returns 1 and sets
// `pos` to 5; the second returns 4 and sets it to null. Positions are plain indexes, so inserting
// or deleting rows during the walk makes them point at other rows.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  WndImpl* wnd = Find(m_hWnd);
  const size_t current = reinterpret_cast<size_t>(pos);
  if (!wnd || current == 0) {
    pos = nullptr;
    return -1;
  }
  const int item = static_cast<int>(current - 1);
  pos = nullptr;
  // `current` is the returned row's index plus one, which is already the index of the next row to
  // examine.
  for (size_t i = current; i < wnd->rows.size(); ++i) {
    if (wnd->rows[i].state & LVIS_SELECTED) {
      pos = reinterpret_cast<POSITION>(i + 1);
      break;
    }
  }
  return item;
}

int CListCtrl::GetSelectionMark() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int item) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return -1;
  const int previous = wnd->selectionMark;
  // Stored as given, without a range check; -1 clears the mark.
  wnd->selectionMark = item;
  return previous;
}

// --- tabs ---

LONG CTabCtrl::InsertItem(int item, LPCWSTR text) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || item < 0) return -1;
  const int at = std::min(item, static_cast<int>(wnd->items.size()));
  wnd->items.insert(wnd->items.begin() + at, afxdlg::ListItem{text ? text : L"", 0});
  // The first tab of a control is chosen at once, as the control does.
  if (wnd->curSel < 0) {
    // This also applies after the selected tab has been deleted: the next insert selects tab 0,
    // wherever the new tab went.
    wnd->curSel = 0;
  } else if (wnd->curSel >= at) {
    // Keeps the same tab selected: with tab 1 current, an insert at 0 moves the selection to 2.
    ++wnd->curSel;
  }
  return at;
}

BOOL CTabCtrl::DeleteItem(int item) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !InRange(wnd, item)) return FALSE;
  wnd->items.erase(wnd->items.begin() + item);
  // Deleting the current tab leaves none selected; no neighbour takes its place.
  FollowErase(wnd->curSel, item);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  wnd->items.clear();
  wnd->curSel = -1;
  return TRUE;
}

int CTabCtrl::GetItemCount() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? static_cast<int>(wnd->items.size()) : 0;
}

int CTabCtrl::GetCurSel() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->curSel : -1;
}

int CTabCtrl::SetCurSel(int item) {
  WndImpl* wnd = Find(m_hWnd);
  // A bad index leaves the current tab selected, whereas the combo and list boxes clear their
  // selection.
  if (!wnd || !InRange(wnd, item)) return -1;
  // This may itself be -1 when no tab was selected, so -1 does not always mean that the call was
  // refused.
  const int previous = wnd->curSel;
  wnd->curSel = item;
  return previous;
}
