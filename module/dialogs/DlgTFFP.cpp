// The earthwork-slope dialog.
#include "dialogs/DlgTFFP.h"

#include "dialogs/ParmGrid.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/calc.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzLogicData/ui_function.h"

namespace {
constexpr int kWidthRow = 1;
constexpr int kFpxsRow = 2;

// A cell's text as the raft takes it: evaluated as the parameter grids evaluate what is typed, an
// expression handed on as its value. False when the text is no number.
bool Evaluate(const CString& text, CString& keep, double& value) {
  if (!qzcommon::Calc(text, value)) return false;
  keep = qzcommon::IsNumeric(text) ? text : qzcommon::SimpleStr(value, 6);
  return true;
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlgTFFP, CAcUiDialog)
ON_BN_CLICKED(IDC_CHECK_TFFP_WITHATTR, &CDlgTFFP::OnBnClickedFpWithAttr)
END_MESSAGE_MAP()

CDlgTFFP::CDlgTFFP(CWnd* parent) : CAcUiDialog(IDD_DLG_TFFP, parent) {}

CDlgTFFP::~CDlgTFFP() = default;

void CDlgTFFP::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_TFFP, m_grid);
  DDX_Check(dx, IDC_CHECK_TFFP_WITHATTR, m_nFpWithAttr);
}

BOOL CDlgTFFP::OnInitDialog() {
  m_nPresetFpWithAttr = m_nFpWithAttr;
  CAcUiDialog::OnInitDialog();
  m_pDataSet = FillParmGrid(m_grid, CGridFaceManager::ParmValue70_50, ParmGridWidths::kColumn0Width160, false,
                            {{L"土方工作宽度(mm)", qzcommon::SimpleStr(m_strWorkWidth), L"1", L""},
                             {L"放坡系数(0~1)", qzcommon::SimpleStr(m_strFpxs), L"3", L""}});
  GetDlgItem(IDC_GRID_TFFP)->EnableWindow(m_nFpWithAttr == 0);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgTFFP::OnBnClickedFpWithAttr() {
  UpdateData(TRUE);
  GetDlgItem(IDC_GRID_TFFP)->EnableWindow(m_nFpWithAttr == 0);
}

void CDlgTFFP::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString width(L"0");
  CString fpxs(L"0");
  if (m_nFpWithAttr == 0) {
    // What is kept reaches the raft, so it must be a number the slope can use: a positive width
    // and a coefficient that is not negative (0 is a vertical cut).
    double value = 0.0;
    if (!Evaluate(m_pDataSet->GetAsString(L"parmvalue", kWidthRow), width, value) || value <= 0.0) {
      UIFunction::QZMessageBox(L"土方工作宽度必须是大于0的数值!", L"", MB_ICONINFORMATION);
      m_grid.SetRow(kWidthRow - 1);
      return;
    }
    if (!Evaluate(m_pDataSet->GetAsString(L"parmvalue", kFpxsRow), fpxs, value) || value < 0.0) {
      UIFunction::QZMessageBox(L"放坡系数必须是不小于0的数值!", L"", MB_ICONINFORMATION);
      m_grid.SetRow(kFpxsRow - 1);
      return;
    }
  }
  m_strWorkWidth = width;
  m_strFpxs = fpxs;
  CAcUiDialog::OnOK();
}

void CDlgTFFP::OnCancel() {
  // The box's clicks read it into the member; a cancelled run hands back what was preset.
  m_nFpWithAttr = m_nPresetFpWithAttr;
  CAcUiDialog::OnCancel();
}
