// The suite's vector view: a parametric drawing (texts and parameter fields) shown in a dialog
// control, loaded from the drawing data the system tables hold, and its parameters exchanged with a
// data set. REAL for the items and the exchange; the drawing itself is not painted (ZoomAll and the
// decimals switch are recorded). The user's typing and clicks arrive as scripted dialog actions.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/dlg_wnd.h"

class NDataModelDataSet;

// Item kinds of a drawing.
constexpr int VV_ITEM_TEXT = 4;
constexpr int VV_ITEM_TEXTPARM = 5;

class CVectorItem {
 public:
  virtual ~CVectorItem() = default;
  virtual int GetItemType() const = 0;
};

class CText : public CVectorItem {
 public:
  explicit CText(const CString& text = CString()) : text_(text) {}
  int GetItemType() const override { return VV_ITEM_TEXT; }
  CString GetText() const { return text_; }
  void SetText(const CString& text) { text_ = text; }

 private:
  CString text_;
};

// A parameter field: its name, its value (the text), whether the user types into it, and the
// message the suite attaches to it (a support field lists its choices there, comma-separated).
class CTextParm : public CText {
 public:
  CTextParm(const CString& name, const CString& value, BOOL needEditBox, const CString& msgInfo)
      : CText(value), name_(name), needEditBox_(needEditBox), msgInfo_(msgInfo) {}
  int GetItemType() const override { return VV_ITEM_TEXTPARM; }
  CString GetParmName() const { return name_; }
  BOOL GetNeedEditBox() const { return needEditBox_; }
  CString GetMsgInfo() const { return msgInfo_; }

 private:
  CString name_;
  BOOL needEditBox_;
  CString msgInfo_;
};

// Sent to the dialog as WM_NOTIFY when the user clicks an item; the handler sets result 1 when
// it took the click.
constexpr UINT VVN_ITEMCLICK = 0xff5f;
struct NMVECTORVIEW {
  NMHDR hdr;
  CVectorItem* pItem;
};

class CVectorView : public CWnd {
 public:
  // Replaces the drawing by `data` (the system tables' drawing text, UTF-8). FALSE, with the view
  // as it was, for data that is no drawing.
  BOOL LoadFile(const void* data, long size);
  void ZoomAll() { ++zoomAlls_; }
  long GetZoomAllCount() const { return zoomAlls_; }

  int GetItemCount() const { return static_cast<int>(items_.size()); }
  CVectorItem* GetItem(int index) const;
  // The parameter field of that name (exact), or null.
  CTextParm* FindParm(const CString& name) const;

  BOOL OnDialogAction(const DialogAction& action, CString& error) override;
  // One row per parameter field: name and value.
  void DescribeContent(std::vector<std::vector<CString>>& rows) const override;

 protected:
  void ClearItems() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<CVectorItem>> items_;
  long zoomAlls_ = 0;
};

// A vector view whose parameter fields are exchanged with a data set of parmname/parmvalue rows.
class CVectorViewParm : public CVectorView {
 public:
  void SetNeedShowDecimal(int show) { showDecimal_ = show; }
  int GetNeedShowDecimal() const { return showDecimal_; }
  // Clears the drawing.
  void ResetVectorView() { ClearItems(); }
  // Appends one row per parameter field, in drawing order.
  void GetVectorDataSet_GraphTK(NDataModelDataSet* data) const;
  // Writes each row's value into the field of its name; rows naming no field are ignored.
  void SetParmValue_DataSet_GraphTK(const NDataModelDataSet* data);

 private:
  int showDecimal_ = 0;
};
