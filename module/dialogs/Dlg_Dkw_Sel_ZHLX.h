// The support-type picker of the excavation slope dialog: no support or one of four supports.
#pragma once

#include "mfc/mfc.h"

class CDlg_Dkw_Sel_ZHLX : public CDialog {
  DECLARE_DYNAMIC(CDlg_Dkw_Sel_ZHLX)

 public:
  explicit CDlg_Dkw_Sel_ZHLX(CWnd* parent = nullptr);

  // The support type 0 to 4 selected when the list opens, and the one chosen at OK.
  void SetZhlx(int zhlx) { m_nZhlx = zhlx; }
  int GetZhlx() const { return m_nZhlx; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnLbnSelchangeZhlx();
  void OnBnClickedOk();

  DECLARE_MESSAGE_MAP()

 private:
  CListBox m_listZhlx;
  int m_nZhlx = 0;
};
