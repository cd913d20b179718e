// The common-UI library's own dialogs behind CQZUI_Context, and the row-list helpers the suite's
// choosers share. Not for the module: it reaches them through CQZUI_Context.
#pragma once

#include <vector>

#include "mfc/mfc.h"

namespace QzUiRows {

// Rows of a list: an id and the texts by column.
using Rows = std::vector<std::pair<int, std::vector<CString>>>;
// Fills the list with the rows (item data the id); `select` is the id whose row is selected
// (none when no row has it).
void Fill(CListCtrl& list, const Rows& rows, int select);
// The selected row, -1 when none.
int Selected(const CListCtrl& list);
// Tells the user, in the suite's information box.
void Tell(const CString& text);

}  // namespace QzUiRows

// The components of one type on one floor; new names and renames are kept until OK writes them.
class CQzGjxxDlg : public CDialog {
 public:
  CQzGjxxDlg(int comId, int comType);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnListClick(NMHDR* notify, LRESULT* result);
  void OnNew();
  void OnRename();

  DECLARE_MESSAGE_MAP()

 private:
  struct Row {
    int id;          // 0 until OK has written a new component
    CString name;    // as the user left it
    CString stored;  // as the project holds it
  };
  // The typed name when the project can take it for row `except` (-1: a new row); else the user
  // is told why and it is empty.
  CString TakeName(int except);
  void Fill(int selectRow);

  int m_nComId;
  int m_nComType;
  int m_nFloor = -1;
  std::vector<Row> m_rows;
  CListCtrl m_list;
};

// A chooser: a list of rows, one of which the user takes with OK.
class CQzRowChooserDlg : public CDialog {
 public:
  using Rows = QzUiRows::Rows;
  // `noRow`: what the user is told when OK finds no row selected.
  CQzRowChooserDlg(UINT templateId, UINT listId, const wchar_t* noRow);
  // The id of the row taken; -1 until OK.
  int GetChosen() const { return m_nChosen; }

 protected:
  // The column titles, the rows (id and texts by column) and the id selected at first.
  virtual void MakeRows(std::vector<CString>& columns, Rows& rows, int& select) = 0;
  // What taking the row of `id` does before the chooser closes; false keeps it open.
  virtual bool Take(int id) { return true; }

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  UINT m_nListId;
  const wchar_t* m_pszNoRow;
  std::vector<int> m_ids;
  int m_nChosen = -1;
  CListCtrl m_list;
};

// The drawings a component may take, by graph id.
class CQzSelectVectorDlg : public CQzRowChooserDlg {
 public:
  CQzSelectVectorDlg(int comId, int graphId, bool save);

 protected:
  void MakeRows(std::vector<CString>& columns, Rows& rows, int& select) override;
  bool Take(int graph) override;

 private:
  int m_nComId;
  int m_nGraphId;
  bool m_bSave;
};
