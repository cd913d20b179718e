// The sump-pit slope dialog.
#include "dialogs/DlgJSJPD.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "dialogs/EdgeList.h"
#include "dialogs/ParmGrid.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/calc.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzCommonUi/bg_limit.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultBottom = -2100.0;
// Data-set rows (grid rows count from 0).
constexpr int kPdxsRow = 1;
constexpr int kAngleRow = 2;
constexpr int kOffsetRow = 3;

const wchar_t* const kAboveRaft = L"输入的底标高高于满堂基础底标高,是否继续?";

CString Fixed2(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The leading decimal number of a cell text, as the edges take it.
double Leading(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgJSJPD, CAcUiDialog)
ON_NOTIFY(GN_ENDEDIT, IDC_GRID_JSJPD, &CDlgJSJPD::OnGridEndEdit)
ON_NOTIFY(NM_CLICK, IDC_LIST_JSJPD_EDGES, &CDlgJSJPD::OnClickEdgeList)
ON_BN_CLICKED(IDC_BUTTON_JSJPD_ALL, &CDlgJSJPD::OnBnClickedAllSame)
ON_EN_KILLFOCUS(IDC_EDIT_JSJPD_DIBG, &CDlgJSJPD::OnKillFocusDiBG)
END_MESSAGE_MAP()

CDlgJSJPD::CDlgJSJPD(int mode, int hasEntity, CQzAcSTJSJ* entity, CWnd* parent)
    : CAcUiDialog(IDD_DLG_JSJPD, parent) {
  m_dProjectDiBG = kDefaultBottom;
  m_nPitMode = mode;
  m_nHasEntity = hasEntity != 0 && entity != nullptr ? 1 : 0;
  m_pEntity = m_nHasEntity ? entity : nullptr;
  if (m_pEntity) ReadEntity(m_pEntity);
  m_pEntity = nullptr;
  m_dDefPdxs = 0.58;
  m_dDefAngle = 30.0;
  m_dDefOffset = 600.0;
  m_dMtjcDiBG = 0.0;
}

CDlgJSJPD::~CDlgJSJPD() = default;

void CDlgJSJPD::ReadEntity(CQzAcSTJSJ* entity) {
  m_arrPdxs.removeAll();
  m_arrAngles.removeAll();
  AcArray<double> pitches;
  entity->GetArrPitches(0, pitches);
  double depth = 0.0;
  // A pit without a single pit has no depth to turn back; the default bottom stays.
  if (entity->GetDepthAt(0, depth)) m_dProjectDiBG = CComponentsContainer::GetGcbg(entity->GetComId(), depth);
  for (double angle : pitches) {
    m_arrPdxs.append(std::tan(angle));
    m_arrAngles.append(angle * 180.0 / kPi);
  }
}

void CDlgJSJPD::SetProjectDiBG(double bottom) {
  m_dProjectDiBG = bottom;
  if (!CBgLimitOpr::GetInstance().CheckdBgMM(bottom)) {
    UIFunction::QZMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
    m_dProjectDiBG = kDefaultBottom;
  }
}

int CDlgJSJPD::CheckDiBG() {
  UpdateData(TRUE);
  return IsDiBGNotAboveMtjc();
}

int CDlgJSJPD::IsDiBGNotAboveMtjc() const { return m_dProjectDiBG > m_dMtjcDiBG ? 0 : 1; }

void CDlgJSJPD::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_JSJPD, m_grid);
  DDX_Control(dx, IDC_LIST_JSJPD_EDGES, m_listEdges);
  DDX_Text(dx, IDC_EDIT_JSJPD_DIBG, m_dProjectDiBG);
}

void CDlgJSJPD::FitArraysToEdges() {
  const int edges = m_arrEdgeIds.length();
  const double defPdxs = std::tan(m_dDefAngle * kPi / 180.0);
  auto fit = [edges](AcArray<double>& values, double fill) {
    if (values.length() > edges) values.setLogicalLength(edges);
    while (values.length() < edges) values.append(fill);
  };
  fit(m_arrPdxs, defPdxs);
  fit(m_arrAngles, m_dDefAngle);
  if (m_nPitMode) fit(m_arrOffsets, m_dDefOffset);
}

BOOL CDlgJSJPD::OnInitDialog() {
  m_preset = {m_arrPdxs, m_arrAngles, m_arrOffsets, m_dProjectDiBG, m_dDefPdxs, m_dDefAngle, m_dDefOffset};
  CAcUiDialog::OnInitDialog();
  m_listEdges.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  GetDlgItem(IDC_STATIC_JSJPD_LIST)->SetWindowText(m_nPitMode ? L"井坑边线列表" : L"实体集水井边线列表");
  m_listEdges.InsertColumn(0, m_nPitMode ? L"井坑边线" : L"集水井边线", LVCFMT_LEFT, 120);

  if (m_nHasEntity) {
    // The pit's stored slopes need not match the edges drawn for it: one entry per edge is what
    // every later step indexes and what the callers hand on.
    FitArraysToEdges();
  } else {
    m_arrPdxs.removeAll();
    m_arrAngles.removeAll();
    m_arrOffsets.removeAll();
    FitArraysToEdges();
  }

  const bool fromEdge = m_nHasEntity && !m_arrPdxs.isEmpty();
  std::vector<ParmGridRow> rows = {
      {L"坡度系数", fromEdge ? Fixed2(m_arrPdxs[0]) : qzcommon::CStr(m_dDefPdxs, 2), L"1", L""},
      {L"坡度角", fromEdge ? Fixed2(m_arrAngles[0]) : qzcommon::CStr(m_dDefAngle, 2), L"3", kParmGridAngleList},
  };
  if (m_nPitMode) rows.push_back({L"外偏距离", qzcommon::SimpleStr(m_dDefOffset, 3), L"1", L""});
  m_pDataSet = FillParmGrid(m_grid, CGridFaceManager::ParmValue70_50, ParmGridWidths::kSection1Width70, true, rows);

  if (!m_nHasEntity) m_listEdges.DeleteAllItems();
  FillEdgeList(m_listEdges, m_arrEdgeIds.length());
  return TRUE;
}

CString CDlgJSJPD::CellText(int row) const {
  return m_pDataSet && row <= m_pDataSet->GetRowCount() ? m_pDataSet->GetAsString(L"parmvalue", row) : CString();
}

int CDlgJSJPD::EdgeOfItem(int item) const {
  const int edge = static_cast<int>(m_listEdges.GetItemData(item));
  if (edge < 0 || edge >= m_arrPdxs.length() || edge >= m_arrAngles.length()) return -1;
  if (m_nPitMode && edge >= m_arrOffsets.length()) return -1;
  return edge;
}

void CDlgJSJPD::OnGridEndEdit(NMHDR* notify, LRESULT* result) {
  auto* nm = reinterpret_cast<GRIDNOTIFY*>(notify);
  const int row = nm->nRow + 1;
  if (row > (m_nPitMode ? kOffsetRow : kAngleRow)) return;
  double value = 0.0;
  if (!qzcommon::Calc(nm->strText, value)) {
    UIFunction::QZMessageBox(L"请输入合法的数值", L"", MB_ICONINFORMATION);
    *result = GN_REFUSE;
    return;
  }
  // An expression is kept as its value, so the edges get what the check and the partner row saw.
  const CString keep = qzcommon::IsNumeric(nm->strText) ? nm->strText : qzcommon::SimpleStr(value, 6);
  if (row == kPdxsRow) {
    if (value == 0.0) {
      UIFunction::QZMessageBox(L"坡度不能为零", L"", MB_ICONINFORMATION);
      *result = GN_REFUSE;
      return;
    }
    // A negative coefficient is the negative angle that the angle row refuses.
    if (value < 0.0) {
      UIFunction::QZMessageBox(L"坡度不能为负值", L"", MB_ICONINFORMATION);
      *result = GN_REFUSE;
      return;
    }
    if (keep != CellText(kPdxsRow))
      m_pDataSet->SetAsString(L"parmvalue", kAngleRow, Fixed2(std::atan(value) * 180.0 / kPi));
  } else if (row == kAngleRow) {
    if (value <= 0.0 || value > 90.0) {
      UIFunction::QZMessageBox(L"请输入合法坡度角(大于0，小<=90)", L"", MB_ICONINFORMATION);
      *result = GN_REFUSE;
      return;
    }
    if (keep != CellText(kAngleRow))
      m_pDataSet->SetAsString(L"parmvalue", kPdxsRow, Fixed2(std::tan(value * kPi / 180.0)));
  } else if (value < 0.0) {
    UIFunction::QZMessageBox(L"外偏值不能为负值", L"", 0);
    *result = GN_REFUSE;
    return;
  }
  m_pDataSet->SetAsString(L"parmvalue", row, keep);
  nm->strText = keep;
  *result = 0;
  ApplyToSelectedEdges();
  m_grid.SetDataSet(m_pDataSet.get());
}

void CDlgJSJPD::ApplyToSelectedEdges() {
  const double pdxs = Leading(CellText(kPdxsRow));
  const double angle = Leading(CellText(kAngleRow));
  const double offset = Leading(CellText(kOffsetRow));
  POSITION pos = m_listEdges.GetFirstSelectedItemPosition();
  while (pos) {
    const int edge = EdgeOfItem(m_listEdges.GetNextSelectedItem(pos));
    if (edge < 0) continue;
    m_arrPdxs[edge] = pdxs;
    m_arrAngles[edge] = angle;
    if (m_nPitMode) m_arrOffsets[edge] = offset;
  }
}

void CDlgJSJPD::OnBnClickedAllSame() {
  if (!ApplyToAllEdges(*this, m_listEdges, m_arrEdgeIds, [this] { ApplyToSelectedEdges(); })) OnCancel();
}

void CDlgJSJPD::OnClickEdgeList(NMHDR* notify, LRESULT* result) {
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(notify);
  *result = 0;
  if (click->iItem < 0) return;
  const int edge = EdgeOfItem(click->iItem);
  if (edge < 0) return;
  HighlightEdgeAlone(m_arrEdgeIds, edge);
  m_pDataSet->SetAsString(L"parmvalue", kPdxsRow, Fixed2(m_arrPdxs[edge]));
  m_pDataSet->SetAsString(L"parmvalue", kAngleRow, Fixed2(m_arrAngles[edge]));
  if (m_nPitMode) m_pDataSet->SetAsString(L"parmvalue", kOffsetRow, Fixed2(m_arrOffsets[edge]));
  m_grid.SetDataSet(m_pDataSet.get());
}

void CDlgJSJPD::OnKillFocusDiBG() {
  const double old = m_dProjectDiBG;
  if (!UpdateData(TRUE)) {
    // The user was told the text is no number; the bottom stays what it was.
    m_dProjectDiBG = old;
    UpdateData(FALSE);
    return;
  }
  if (!CBgLimitOpr::GetInstance().CheckdBgMM(m_dProjectDiBG)) {
    UIFunction::QZMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
    m_dProjectDiBG = old;
    UpdateData(FALSE);
  }
  if (!IsDiBGNotAboveMtjc()) UIFunction::QZMessageBox(kAboveRaft, L"", MB_ICONINFORMATION | MB_YESNO);
}

void CDlgJSJPD::OnOK() {
  const double old = m_dProjectDiBG;
  if (!UpdateData(TRUE)) return;
  // Enter in the edit closes without its kill-focus check, so the limits are checked again here.
  if (!CBgLimitOpr::GetInstance().CheckdBgMM(m_dProjectDiBG)) {
    UIFunction::QZMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
    m_dProjectDiBG = old;
    UpdateData(FALSE);
    return;
  }
  if (!IsDiBGNotAboveMtjc() && UIFunction::QZMessageBox(kAboveRaft, L"", MB_ICONINFORMATION | MB_YESNO) == IDNO)
    return;
  if (m_pDataSet && m_pDataSet->GetRowCount() > 0) {
    m_dDefPdxs = Leading(CellText(kPdxsRow));
    m_dDefAngle = Leading(CellText(kAngleRow));
    if (m_nPitMode) m_dDefOffset = Leading(CellText(kOffsetRow));
  }
  EndDialog(IDOK);
}

void CDlgJSJPD::OnCancel() {
  // The edits reach the edge arrays as they are made; a cancelled run leaves what the caller had.
  m_arrPdxs = m_preset.pdxs;
  m_arrAngles = m_preset.angles;
  m_arrOffsets = m_preset.offsets;
  m_dProjectDiBG = m_preset.bottom;
  m_dDefPdxs = m_preset.defPdxs;
  m_dDefAngle = m_preset.defAngle;
  m_dDefOffset = m_preset.defOffset;
  CAcUiDialog::OnCancel();
}
