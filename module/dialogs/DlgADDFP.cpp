// The boundary-form name entry.
#include "dialogs/DlgADDFP.h"

#include "resources/DlgResources.h"

// Fills the edit with a default name on opening and copies its text into m_strName before closing
// at OK.
CDlgADDFP::CDlgADDFP(CWnd* parent) : CDialog(IDD_DLG_ADDFP, parent) {}

BOOL CDlgADDFP::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_EDIT_ADDFP_NAME, L"放坡");
  return TRUE;
}

void CDlgADDFP::OnOK() {
  GetDlgItemText(IDC_EDIT_ADDFP_NAME, m_strName);
  EndDialog(IDOK);
}
