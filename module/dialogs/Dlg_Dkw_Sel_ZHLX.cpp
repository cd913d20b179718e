// The support-type picker.
#include "dialogs/Dlg_Dkw_Sel_ZHLX.h"

#include "dialogs/Dlg_DkwTfsz.h"
#include "resources/DlgResources.h"

IMPLEMENT_DYNAMIC(CDlg_Dkw_Sel_ZHLX, CDialog)

BEGIN_MESSAGE_MAP(CDlg_Dkw_Sel_ZHLX, CDialog)
ON_LBN_SELCHANGE(IDC_LIST_DKW_ZHLX, &CDlg_Dkw_Sel_ZHLX::OnLbnSelchangeZhlx)
ON_BN_CLICKED(IDOK, &CDlg_Dkw_Sel_ZHLX::OnBnClickedOk)
END_MESSAGE_MAP()

CDlg_Dkw_Sel_ZHLX::CDlg_Dkw_Sel_ZHLX(CWnd* parent) : CDialog(IDD_DLG_DKW_SEL_ZHLX, parent) {}

void CDlg_Dkw_Sel_ZHLX::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LIST_DKW_ZHLX, m_listZhlx);
}

BOOL CDlg_Dkw_Sel_ZHLX::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < CDlg_DkwTfsz::kSupportTypes; ++i) m_listZhlx.AddString(CDlg_DkwTfsz::ZhlxIndexToText(i));
  m_listZhlx.SetCurSel(m_nZhlx);
  return TRUE;
}

void CDlg_Dkw_Sel_ZHLX::OnLbnSelchangeZhlx() {}

void CDlg_Dkw_Sel_ZHLX::OnBnClickedOk() {
  // A list left without a selection keeps the type it opened with.
  const int sel = m_listZhlx.GetCurSel();
  if (sel >= 0) m_nZhlx = sel;
  EndDialog(IDOK);
}
