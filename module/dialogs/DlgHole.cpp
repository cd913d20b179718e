// The hole-shape bar.
#include "dialogs/DlgHole.h"

#include "resources/DlgResources.h"

BEGIN_MESSAGE_MAP(CDlgHole, CQzDialogBase)
ON_BN_CLICKED(IDC_RADIO_HOLE_RECT, &CDlgHole::OnShapeClicked)
ON_BN_CLICKED(IDC_RADIO_HOLE_CIRCLE, &CDlgHole::OnShapeClicked)
ON_BN_CLICKED(IDC_RADIO_HOLE_YX, &CDlgHole::OnShapeClicked)
END_MESSAGE_MAP()

CDlgHole::CDlgHole(CWnd* parent) : CQzDialogBase(IDD_DLG_HOLE, parent) {}

void CDlgHole::DoDataExchange(CDataExchange* dx) {
  CQzDialogBase::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_HOLE_RECT, m_nRect);
  DDX_Check(dx, IDC_RADIO_HOLE_CIRCLE, m_nCircle);
  DDX_Check(dx, IDC_RADIO_HOLE_YX, m_nYx);
}

BOOL CDlgHole::OnInitDialog() {
  CQzDialogBase::OnInitDialog();
  m_nRect = 1;
  m_nCircle = 0;
  m_nYx = 0;
  UpdateData(FALSE);
  return TRUE;
}

void CDlgHole::OnShapeClicked() { UpdateData(TRUE); }

void CDlgHole::EnableShapeRadios(int enable) {
  if (!m_hWnd) return;
  for (UINT id : {IDC_RADIO_HOLE_RECT, IDC_RADIO_HOLE_CIRCLE, IDC_RADIO_HOLE_YX}) GetDlgItem(id)->EnableWindow(enable);
}
