// The slope-method dialog; its radios exclude each other on their own.
#include "dialogs/DlgSetXBan.h"

#include "resources/DlgResources.h"

CDlgSetXBan::CDlgSetXBan(CWnd* parent) : CDialog(IDD_DLG_SETXBAN, parent) {}

void CDlgSetXBan::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_XBAN_3PT, m_nThreePoint);
  DDX_Check(dx, IDC_RADIO_XBAN_BASELINE, m_nBaseLine);
}

BOOL CDlgSetXBan::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nThreePoint = 1;
  m_nBaseLine = 0;
  UpdateData(FALSE);
  return TRUE;
}
