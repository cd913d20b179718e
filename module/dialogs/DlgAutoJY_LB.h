// The haunch generation dialog: which haunch components are built, at most one of each haunch
// type, and over which flat slabs (the whole drawing or slabs picked from the dialog). One object
// serves every run of the automatic haunch command.
#pragma once

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/mfc.h"

class CDlgAutoJY_LB : public CAcUiDialog {
  DECLARE_DYNAMIC(CDlgAutoJY_LB)

 public:
  explicit CDlgAutoJY_LB(CWnd* parent = nullptr);

  // A run that cannot open its window hands back no choice of an earlier run.
  INT_PTR DoModal() override;

  // The listed haunch components in list order; 1 when there is at least one.
  int GetJiaYeComIds(AcArray<int>& ids) const;
  // 0 the whole drawing, 1 the slabs picked in this run.
  int GetRangeMode() const { return m_nRangeMode; }
  // "梁板底加腋" for drawing 41001, "梁板面加腋" for 41002, else empty.
  CString GetJiaYeTypeText(int comId) const;
  // 1 when a listed component has the same haunch type text.
  int IsJiaYeTypeExist(int comId) const;

  // The slabs of the last successful pick.
  AcDbObjectIdArray m_arrSelBanIds;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnBnClickedAdd();
  void OnBnClickedPick();
  void OnBnClickedDelete();
  void OnBnClickedModify();
  void OnBnClickedProperties();

  DECLARE_MESSAGE_MAP()

 private:
  void RefreshList();
  // The selected rows, in list order.
  AcArray<int> GetSelectedRows() const;
  // The component of the first selected row, with that row; `row` stays -1 when none is selected.
  int FirstSelectedComId(int& row) const;

  CComboBox m_comboRange;
  CListCtrl m_listComs;
  int m_nRangeMode = 0;
  CAcUiPickButton m_btnPick;
  AcArray<int> m_arrJiaYeComIds;  // row n of the list shows entry n
};
