// The sump-pit drawing-mode dialog.
#include "dialogs/DlgJSJ.h"

#include "resources/DlgResources.h"

BEGIN_MESSAGE_MAP(CDlgJSJ, CDialog)
ON_BN_CLICKED(IDC_RADIO_JSJ_RECT, &CDlgJSJ::OnBnClickedRect)
ON_BN_CLICKED(IDC_RADIO_JSJ_CIRCLE, &CDlgJSJ::OnBnClickedCircle)
ON_BN_CLICKED(IDC_RADIO_JSJ_YX, &CDlgJSJ::OnBnClickedYx)
END_MESSAGE_MAP()

CDlgJSJ::CDlgJSJ(CWnd* parent) : CDialog(IDD_DLG_JSJ, parent) {}

void CDlgJSJ::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_JSJ_RECT, m_nRect);
  DDX_Check(dx, IDC_RADIO_JSJ_CIRCLE, m_nCircle);
  DDX_Check(dx, IDC_RADIO_JSJ_YX, m_nYx);
}

BOOL CDlgJSJ::OnInitDialog() {
  m_nPreset[0] = m_nRect;
  m_nPreset[1] = m_nCircle;
  m_nPreset[2] = m_nYx;
  CDialog::OnInitDialog();
  Choose(1, 0, 0);
  return TRUE;
}

void CDlgJSJ::Choose(int rect, int circle, int yx) {
  m_nRect = rect;
  m_nCircle = circle;
  m_nYx = yx;
  UpdateData(FALSE);
}

void CDlgJSJ::OnBnClickedRect() { Choose(1, 0, 0); }
void CDlgJSJ::OnBnClickedCircle() { Choose(0, 1, 0); }
void CDlgJSJ::OnBnClickedYx() { Choose(0, 0, 1); }

void CDlgJSJ::OnCancel() {
  // The clicks set the flags as they come; a cancelled run leaves them as they were.
  m_nRect = m_nPreset[0];
  m_nCircle = m_nPreset[1];
  m_nYx = m_nPreset[2];
  CDialog::OnCancel();
}
