// The raft variable-section dialog.
#include "dialogs/Dlg_Fbbjmdy.h"

#include <cmath>
#include <cwchar>

#include "dialogs/ParmGrid.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRecordSet/vector_parms.h"

namespace {

const wchar_t* const kGwkcd = L"gwkcd";
const wchar_t* const kDwkcd = L"dwkcd";
const wchar_t* const kPd = L"pd";

// A whole number from `lowest` to `highest` written as a plain number.
bool IsWholeIn(const CString& text, double lowest, double highest) {
  if (!qzcommon::IsNumeric(text)) return false;
  const double value = std::wcstod(text.GetString(), nullptr);
  return value == std::floor(value) && value >= lowest && value <= highest;
}

}  // namespace

CDlg_Fbbjmdy::CDlg_Fbbjmdy(CWnd* parent) : CDialog(IDD_DLG_FBBJMDY, parent) {}

void CDlg_Fbbjmdy::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_VECTOR_FBBJM, m_view);
}

BOOL CDlg_Fbbjmdy::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadVectorGraph();
  return TRUE;
}

void CDlg_Fbbjmdy::LoadVectorGraph() {
  LoadVectorGraphInto(*this, m_view, m_nGraphId, CTKComponentManager::GetProjectGangJinMode());
  // Without texts the drawing keeps its own values.
  if (m_strDwkcd.IsEmpty()) return;
  CProject_VectorParmsTable parms;
  parms.InitFieldStr();
  m_view.GetVectorDataSet_GraphTK(&parms);
  for (int row = 1; row <= parms.GetRowCount(); ++row) {
    const CString name = parms.GetAsString(CFieldInfo::parmname, row);
    if (name == kGwkcd) parms.SetAsString(CFieldInfo::parmvalue, row, m_strGwkcd);
    else if (name == kDwkcd) parms.SetAsString(CFieldInfo::parmvalue, row, m_strDwkcd);
    else if (name == kPd) parms.SetAsString(CFieldInfo::parmvalue, row, m_strPd);
  }
  m_view.SetParmValue_DataSet_GraphTK(&parms);
}

void CDlg_Fbbjmdy::OnOK() {
  CProject_VectorParmsTable parms;
  parms.InitFieldStr();
  m_view.GetVectorDataSet_GraphTK(&parms);
  CString gwkcd = m_strGwkcd, dwkcd = m_strDwkcd, pd = m_strPd;
  // The values are stored as whole numbers on both rafts; a field that does not read as one
  // would be stored as something else than the user typed.
  bool reachesOk = true, angleOk = true;
  for (int row = 1; row <= parms.GetRowCount(); ++row) {
    const CString name = parms.GetAsString(CFieldInfo::parmname, row);
    const CString value = parms.GetAsString(CFieldInfo::parmvalue, row);
    if (name == kGwkcd || name == kDwkcd) {
      (name == kGwkcd ? gwkcd : dwkcd) = value;
      reachesOk = reachesOk && IsWholeIn(value, 0, 1e9);
    } else if (name == kPd) {
      pd = value;
      angleOk = IsWholeIn(value, 1, 90);
    }
  }
  if (!reachesOk) {
    UIFunction::QZMessageBox(L"扩出长度必须是不小于0的整数!", L"", MB_OK);
    return;
  }
  if (!angleOk) {
    UIFunction::QZMessageBox(L"坡度角必须是大于0且不大于90的整数!", L"", MB_OK);
    return;
  }
  m_strGwkcd = gwkcd;
  m_strDwkcd = dwkcd;
  m_strPd = pd;
  EndDialog(IDOK);
}
