// The raft layout mode dialog.
#include "dialogs/DlgDrawMTJC.h"

#include "resources/DlgResources.h"

BEGIN_MESSAGE_MAP(CDlgDrawMTJC, CDialog)
ON_BN_CLICKED(IDC_RADIO_MTJC_AUTO, &CDlgDrawMTJC::OnAuto)
ON_BN_CLICKED(IDC_RADIO_MTJC_HAND, &CDlgDrawMTJC::OnHand)
ON_BN_CLICKED(IDC_RADIO_MTJC_RECT, &CDlgDrawMTJC::OnRect)
END_MESSAGE_MAP()

CDlgDrawMTJC::CDlgDrawMTJC(CWnd* parent) : CDialog(IDD_DLG_DRAWMTJC, parent) {}

void CDlgDrawMTJC::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_MTJC_RECT, m_nRect);
  DDX_Check(dx, IDC_RADIO_MTJC_AUTO, m_nAuto);
  DDX_Check(dx, IDC_RADIO_MTJC_HAND, m_nHand);
}

BOOL CDlgDrawMTJC::OnInitDialog() {
  CDialog::OnInitDialog();
  Choose(1, 0, 0);
  return TRUE;
}

void CDlgDrawMTJC::Choose(int automatic, int hand, int rect) {
  m_nAuto = automatic;
  m_nHand = hand;
  m_nRect = rect;
  UpdateData(FALSE);
}

void CDlgDrawMTJC::OnAuto() { Choose(1, 0, 0); }
void CDlgDrawMTJC::OnHand() { Choose(0, 1, 0); }
void CDlgDrawMTJC::OnRect() { Choose(0, 0, 1); }
