// The suite's grid controls: a virtual grid whose cells are read live from a bound data set, the
// grid faces that say which field each column shows, and the notifications sent to the dialog.
// REAL: cells, current row, edit rules and refusals behave as the dialogs rely on; the user's
// edits arrive as scripted dialog actions (mfc/dlg_script.h) aimed at the grid's control.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/dlg_wnd.h"

class NDataModelDataSet;

// Sent to the dialog as WM_NOTIFY. End of a cell edit: the handler refuses the edit with result 2,
// or keeps it with result 0, writing the text to keep into strText.
constexpr UINT GN_ENDEDIT = 0xff48;
// The current row moved (nColumn is -1).
constexpr UINT GN_ROWCHANGED = 0xff4b;
constexpr LRESULT GN_REFUSE = 2;

struct GRIDNOTIFY {
  NMHDR hdr;
  int nColumn;   // counting from 0
  int nRow;      // counting from 0: data-set row nRow + 1
  CString strText;
};

// The face definitions, by name. A face is a list of columns "field:width:mode" joined by "|",
// mode "r" read-only, "e" editable on rows whose inputmode is "1" or "3".
class CGridFaceManager {
 public:
  static CGridFaceManager* Instance();
  static const wchar_t* const ParmValue70_50;

  // Empty for an unknown name.
  CString GetGridFace(const CString& name) const;
  void SetGridFace(const CString& name, const CString& face);

 private:
  CGridFaceManager();
  std::map<CString, CString> faces_;
};

class CGridColumn {
 public:
  int GetWidth() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  const CString& GetFieldName() const { return field_; }
  bool IsEditable() const { return editable_; }

 private:
  friend class CVirtualGridCtrl;
  CString field_;
  int width_ = 0;
  bool editable_ = false;
};

class CGridHeaderSection {
 public:
  int GetWidth() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  int width_ = 0;
};

class CGridHeaderSections {
 public:
  // Null outside the header.
  CGridHeaderSection* GetSection(int index);
  int GetCount() const { return static_cast<int>(sections_.size()); }

 private:
  friend class CVirtualGridCtrl;
  std::vector<std::unique_ptr<CGridHeaderSection>> sections_;
};

class CGridHeader {
 public:
  CGridHeaderSections* GetSections() { return &sections_; }

 private:
  friend class CVirtualGridCtrl;
  CGridHeaderSections sections_;
};

class CVirtualGridCtrl : public CWnd {
 public:
  CVirtualGridCtrl() = default;
  ~CVirtualGridCtrl() override = default;

  void SetFixedCount(int count) { fixedCount_ = count; }
  int GetFixedCount() const { return fixedCount_; }
  void SetAllowEdit(BOOL allow) { allowEdit_ = allow != FALSE; }
  BOOL GetAllowEdit() const { return allowEdit_ ? TRUE : FALSE; }

  // Null outside the face's columns.
  CGridColumn* GetColumn(int index);
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  CGridHeader* GetHeader() { return &header_; }

  // The current row, counting from 0; -1 with no rows. Setting it sends no notification.
  int GetRow() const { return row_; }
  void SetRow(int row);
  // Data rows (the fixed header row not counted).
  virtual int GetRowCount() const = 0;
  // Empty outside the grid.
  virtual CString GetCell(int column, int row) const = 0;
  // Whether the user may type into the cell now.
  virtual bool IsCellEditable(int column, int row) const;
  // The preset choices of the cell (values), empty when it offers none.
  virtual std::vector<CString> GetCellChoices(int column, int row) const { return {}; }

  BOOL OnDialogAction(const DialogAction& action, CString& error) override;
  void DescribeContent(std::vector<std::vector<CString>>& rows) const override;

 protected:
  // Face columns: replaces the columns and header sections.
  BOOL LoadColumns(const CString& face);
  // Keeps an accepted edit.
  virtual void StoreCell(int column, int row, const CString& text) = 0;

 private:
  bool Edit(int column, int row, const CString& text, CString& error);
  std::vector<std::unique_ptr<CGridColumn>> columns_;
  CGridHeader header_;
  int fixedCount_ = 1;
  bool allowEdit_ = false;
  int row_ = -1;
};

// A grid over a data set: column c shows its face field, grid row r is data-set row r + 1.
class CGridCtrlForDataSet : public CVirtualGridCtrl {
 public:
  // FALSE for an empty or malformed face; the grid keeps its columns then.
  BOOL LoadGridSet(const CString& face);
  // Shows the set's rows (not owned; null unbinds). Called again after the set changed, it
  // refreshes: the current row stays when it still exists.
  void SetDataSet(NDataModelDataSet* data);
  NDataModelDataSet* GetDataSet() const { return data_; }

  int GetRowCount() const override;
  CString GetCell(int column, int row) const override;
  bool IsCellEditable(int column, int row) const override;
  std::vector<CString> GetCellChoices(int column, int row) const override;

 protected:
  void StoreCell(int column, int row, const CString& text) override;

 private:
  NDataModelDataSet* data_ = nullptr;
};
