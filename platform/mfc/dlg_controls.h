// The standard controls of a dialog (buttons, edits, statics, combo and list boxes, list views,
// tabs) and the bitmaps they show. REAL: each object is a view onto its window's state, so a
// member bound with DDX_Control and a pointer from GetDlgItem see the same control. Programmatic
// changes send no notification; what a user does arrives through mfc/dlg_script.h.
#pragma once

#include "mfc/collections.h"
#include "mfc/dlg_wnd.h"

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL DeleteObject();
};

// A bitmap from the current resource handle; a headless bitmap has only its size and its id.
class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  // FALSE when the current resources hold no bitmap of that id (an object that already holds one
  // is refused, as the framework asserts).
  BOOL LoadBitmap(UINT id);
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

// An owner-drawn button that shows up to four bitmaps of the current resources.
class CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  ~CBitmapButton() override;
  // FALSE when the normal image cannot be loaded; the other images are optional.
  BOOL LoadBitmaps(UINT normal, UINT selected = 0, UINT focus = 0, UINT disabled = 0);
  BOOL AutoLoad(UINT id, CWnd* parent);
  void SizeToContent() {}

  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  void SetSel(int start, int end, BOOL no_scroll = FALSE) {}
  void LimitText(int max = 0) {}
  void ReplaceSel(LPCWSTR text, BOOL can_undo = FALSE);
};

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  // Returns the bitmap shown before.
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

// Items of a combo box: sorted on insert when the box is sorted (AddString only, as the system
// does); the window text of an editable box is its edit, of a drop-down list the selected item.
class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  int GetCount() const;
  int GetCurSel() const;
  // CB_ERR for an index out of range (the selection is then cleared, as the system does).
  int SetCurSel(int index);
  int AddString(LPCWSTR text);
  int InsertString(int index, LPCWSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetLBText(int index, LPWSTR buffer) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // Prefix match ignoring case, from after `start` (-1: from the top), wrapping round.
  int FindString(int start, LPCWSTR text) const;
  int FindStringExact(int start, LPCWSTR text) const;
  int SelectString(int start, LPCWSTR text);
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int AddString(LPCWSTR text);
  int InsertString(int index, LPCWSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetText(int index, LPWSTR buffer) const;
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  int FindString(int start, LPCWSTR text) const;
  int FindStringExact(int start, LPCWSTR text) const;
  int SelectString(int start, LPCWSTR text);
};

// A report-style list view: columns, rows of texts with item data and a selection state.
// Several rows may be selected unless the control has the single-selection style.
class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
  int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int sub_item = -1);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  int SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;

  int GetItemCount() const;
  int InsertItem(int item, LPCWSTR text);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL SetItemText(int item, int sub_item, LPCWSTR text);
  CString GetItemText(int item, int sub_item) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  int GetSelectionMark() const;
  int SetSelectionMark(int item);
  BOOL EnsureVisible(int item, BOOL partial_ok) { return GetItemCount() > item && item >= 0; }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  LONG InsertItem(int item, LPCWSTR text);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  // Returns the previous selection, or -1 for an index out of range.
  int SetCurSel(int item);
};
