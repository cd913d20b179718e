// The roof-edge slope dialog.
#include "dialogs/DlgMultiPD.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "dialogs/EdgeList.h"
#include "dialogs/ParmGrid.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/calc.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzLogicData/ui_function.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Data-set rows (grid rows count from 0).
constexpr int kSlopeRow = 1;
constexpr int kAngleRow = 2;

CString Format(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// The leading decimal number of a cell text, as the edges take it.
double Leading(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMultiPD, CAcUiDialog)
ON_NOTIFY(GN_ENDEDIT, IDC_GRID_MULTIPD, &CDlgMultiPD::OnGridEndEdit)
ON_NOTIFY(NM_CLICK, IDC_LIST_MULTIPD_EDGES, &CDlgMultiPD::OnClickEdgeList)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST_MULTIPD_EDGES, &CDlgMultiPD::OnItemChangedEdgeList)
ON_BN_CLICKED(IDC_BUTTON_MULTIPD_ALL, &CDlgMultiPD::OnBnClickedAllSame)
END_MESSAGE_MAP()

CDlgMultiPD::CDlgMultiPD(CWnd* parent) : CAcUiDialog(IDD_DLG_MULTIPD, parent) {}

CDlgMultiPD::~CDlgMultiPD() = default;

void CDlgMultiPD::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_MULTIPD, m_grid);
  DDX_Control(dx, IDC_LIST_MULTIPD_EDGES, m_listEdges);
  DDX_Text(dx, IDC_EDIT_MULTIPD_HEIGHT, m_dHeight);
}

BOOL CDlgMultiPD::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_listEdges.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  m_listEdges.InsertColumn(0, L"屋面边", LVCFMT_LEFT, 120);
  const std::vector<ParmGridRow> rows = {
      {L"坡度系数", L"0.577", L"1", L""},
      {L"坡 度 角", L"30.00", L"3", kParmGridAngleList},
  };
  m_pDataSet = FillParmGrid(m_grid, CGridFaceManager::ParmValue70_50, ParmGridWidths::kSection1Width70, false, rows);
  m_arrPDInfo.RemoveAll();
  for (int i = 0; i < m_arrEdgeIds.length(); ++i) {
    PDInfo record;
    m_arrPDInfo.Add(record);
  }
  FillEdgeList(m_listEdges, m_arrEdgeIds.length());
  return TRUE;
}

CString CDlgMultiPD::CellText(int row) const {
  return m_pDataSet && row <= m_pDataSet->GetRowCount() ? m_pDataSet->GetAsString(L"parmvalue", row) : CString();
}

void CDlgMultiPD::OnGridEndEdit(NMHDR* notify, LRESULT* result) {
  auto* nm = reinterpret_cast<GRIDNOTIFY*>(notify);
  const int row = nm->nRow + 1;
  *result = 0;
  if (row != kSlopeRow && row != kAngleRow) return;
  double value = 0.0;
  if (!qzcommon::Calc(nm->strText, value)) {
    UIFunction::QZMessageBox(L"请输入合法的数值", L"", MB_ICONINFORMATION);
    *result = GN_REFUSE;
    return;
  }
  // A roof face needs a finite slope that rises inward.
  if (row == kSlopeRow && !(value > 0.0)) {
    UIFunction::QZMessageBox(L"坡度系数必须大于0", L"", MB_ICONINFORMATION);
    *result = GN_REFUSE;
    return;
  }
  // Level or upright, a face has no slope to meet the others by.
  if (row == kAngleRow && !(value > 0.0 && value < 90.0)) {
    UIFunction::QZMessageBox(L"请输入合法坡度角(大于0，小于90)", L"", MB_ICONINFORMATION);
    *result = GN_REFUSE;
    return;
  }
  // An expression is kept as its value, so the edges get what the partner row was worked out from.
  const CString keep = qzcommon::IsNumeric(nm->strText) ? nm->strText : qzcommon::SimpleStr(value, 6);
  if (row == kSlopeRow) {
    if (keep != CellText(kSlopeRow))
      m_pDataSet->SetAsString(L"parmvalue", kAngleRow, Format(L"%.2f", std::atan(value) * 180.0 / kPi));
  } else if (keep != CellText(kAngleRow)) {
    m_pDataSet->SetAsString(L"parmvalue", kSlopeRow, Format(L"%.3lf", std::tan(value * kPi / 180.0)));
  }
  m_pDataSet->SetAsString(L"parmvalue", row, keep);
  nm->strText = keep;
  ApplyToSelectedEdges();
}

void CDlgMultiPD::ApplyToSelectedEdges() {
  const double slope = Leading(CellText(kSlopeRow));
  const double angle = Leading(CellText(kAngleRow));
  POSITION pos = m_listEdges.GetFirstSelectedItemPosition();
  while (pos) {
    const int edge = static_cast<int>(m_listEdges.GetItemData(m_listEdges.GetNextSelectedItem(pos)));
    if (edge < 0 || edge >= m_arrPDInfo.GetSize()) continue;
    m_arrPDInfo[edge].slope = slope;
    m_arrPDInfo[edge].angle = angle;
    m_arrPDInfo[edge].height = m_dHeight;
  }
}

void CDlgMultiPD::OnBnClickedAllSame() {
  if (!ApplyToAllEdges(*this, m_listEdges, m_arrEdgeIds, [this] { ApplyToSelectedEdges(); })) OnCancel();
}

void CDlgMultiPD::OnClickEdgeList(NMHDR* notify, LRESULT* result) {
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(notify);
  *result = 0;
  if (click->iItem < 0) return;
  const int edge = static_cast<int>(m_listEdges.GetItemData(click->iItem));
  if (edge < 0 || edge >= m_arrPDInfo.GetSize()) return;
  HighlightEdgeAlone(m_arrEdgeIds, edge);
  m_pDataSet->SetAsString(L"parmvalue", kSlopeRow, Format(L"%.2f", m_arrPDInfo[edge].slope));
  m_pDataSet->SetAsString(L"parmvalue", kAngleRow, Format(L"%.2f", m_arrPDInfo[edge].angle));
  m_grid.SetDataSet(m_pDataSet.get());
}

void CDlgMultiPD::OnItemChangedEdgeList(NMHDR*, LRESULT* result) { *result = 0; }

void CDlgMultiPD::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDlgMultiPD::GetPDInfos(CArray<PDInfo, PDInfo&>& out) const {
  out.RemoveAll();
  for (int i = 0; i < m_arrPDInfo.GetSize(); ++i) {
    PDInfo record = m_arrPDInfo[i];
    record.angle = record.angle * kPi / 180.0;
    record.height = m_dHeight;
    out.Add(record);
  }
}

CString CDlgMultiPD::FormatHeight(double height) {
  if (height <= -999999.0) return L"随墙高";
  return qzcommon::SimpleStr(height, 3);
}
