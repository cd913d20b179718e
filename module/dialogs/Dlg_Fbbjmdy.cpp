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

// A value the caller can read back as a whole number by dropping its fraction: a plain decimal
// number (no exponent, which the reading would stop at) from 0 up to the coordinate limit.
bool IsStorable(const CString& text) {
  if (!qzcommon::IsNumeric(text) || text.Find(L'e') >= 0 || text.Find(L'E') >= 0) return false;
  const double value = std::wcstod(text.GetString(), nullptr);
  return value >= 0.0 && value <= 1e9;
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
  // Refused, though the drawing's values would go through unchecked: a negative value or one that
  // is no number would be stored on both rafts as something else than the user typed. A decimal
  // is taken; the caller keeps its whole part.
  bool reachesOk = true, angleOk = true;
  for (int row = 1; row <= parms.GetRowCount(); ++row) {
    const CString name = parms.GetAsString(CFieldInfo::parmname, row);
    const CString value = parms.GetAsString(CFieldInfo::parmvalue, row);
    if (name == kGwkcd || name == kDwkcd) {
      (name == kGwkcd ? gwkcd : dwkcd) = value;
      reachesOk = reachesOk && IsStorable(value);
    } else if (name == kPd) {
      pd = value;
      angleOk = IsStorable(value);
    }
  }
  if (!reachesOk) {
    UIFunction::QZMessageBox(L"扩出长度必须是不小于0的数值!", L"", MB_OK);
    return;
  }
  if (!angleOk) {
    UIFunction::QZMessageBox(L"坡度角必须是不小于0的数值!", L"", MB_OK);
    return;
  }
  m_strGwkcd = gwkcd;
  m_strDwkcd = dwkcd;
  m_strPd = pd;
  EndDialog(IDOK);
}
