// The slab property bar.
#include "dialogs/DlgBanProp.h"

#include <cwchar>

#include "resources/DlgResources.h"
#include "suite/QzClassCore/numbers.h"

CDlgBanProp::CDlgBanProp(CWnd* parent) : CQzDialogBase(IDD_DLG_BANPROP, parent) {}

void CDlgBanProp::DoDataExchange(CDataExchange* dx) {
  CQzDialogBase::DoDataExchange(dx);
  DDX_CBString(dx, IDC_COMBO_BANPROP_LEFTWIDTH, m_strLeftWidth);
  DDX_CBString(dx, IDC_COMBO_BANPROP_DIBG, m_strDiBG);
}

int CDlgBanProp::IsDiBGNumeric() {
  UpdateData(TRUE);
  return qzcommon::IsNumeric(m_strDiBG) ? 1 : 0;
}

double CDlgBanProp::GetDiBG() { return IsDiBGNumeric() ? std::wcstod(m_strDiBG.GetString(), nullptr) : 0.0; }
