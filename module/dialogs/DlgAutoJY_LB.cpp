// The haunch generation dialog.
#include "dialogs/DlgAutoJY_LB.h"

#include "arx/ed/print.h"
#include "resources/DlgResources.h"
#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzTakeoffUi/tk_ui_function.h"

namespace {
// Collects haunch components in m_arrJiaYeComIds, and a slab range, for the caller to read after
// the dialog closes. The buttons edit that array and the list control shows it row for row, so a
// list row doubles as an array index. Add and Modify refuse a second component of a listed haunch
// type, where the type comes from the component's current drawing. Pick leaves the dialog for a
// selection in the drawing and switches the range to it.
constexpr int kBottomHaunchGraph = 41001;
constexpr int kTopHaunchGraph = 41002;
constexpr int kFlatSlabComType = 401;
}  // namespace

IMPLEMENT_DYNAMIC(CDlgAutoJY_LB, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAutoJY_LB, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_JY_ADD, &CDlgAutoJY_LB::OnBnClickedAdd)
ON_BN_CLICKED(IDC_BUTTON_JY_PICK, &CDlgAutoJY_LB::OnBnClickedPick)
ON_BN_CLICKED(IDC_BUTTON_JY_DELETE, &CDlgAutoJY_LB::OnBnClickedDelete)
ON_BN_CLICKED(IDC_BUTTON_JY_MODIFY, &CDlgAutoJY_LB::OnBnClickedModify)
ON_BN_CLICKED(IDC_BUTTON_JY_PROPERTIES, &CDlgAutoJY_LB::OnBnClickedProperties)
END_MESSAGE_MAP()

CDlgAutoJY_LB::CDlgAutoJY_LB(CWnd* parent) : CAcUiDialog(IDD_DLG_AUTOJY_LB, parent) {}

INT_PTR CDlgAutoJY_LB::DoModal() {
  // The initialisation clears these for every run it starts; a run whose window cannot be made
  // never gets there, and must not leave the last run's components and range to its caller.
  m_arrJiaYeComIds.removeAll();
  m_nRangeMode = 0;
  return CAcUiDialog::DoModal();
}

void CDlgAutoJY_LB::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_JY_RANGE, m_comboRange);
  DDX_Control(dx, IDC_LIST_JY_COMS, m_listComs);
  DDX_Control(dx, IDC_BUTTON_JY_PICK, m_btnPick);
}

BOOL CDlgAutoJY_LB::OnInitDialog() {
  CDialog::OnInitDialog();
  m_btnPick.AutoLoad();
  m_arrJiaYeComIds.removeAll();
  m_nRangeMode = 0;
  if (m_comboRange.GetCount() == 1) m_comboRange.SetCurSel(0);
  m_listComs.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_listComs.InsertColumn(0, L"构件名称", LVCFMT_CENTER, 140);
  m_listComs.InsertColumn(1, L"类型描述", LVCFMT_CENTER, 150);
  UpdateData(FALSE);
  return TRUE;
}

int CDlgAutoJY_LB::GetJiaYeComIds(AcArray<int>& ids) const {
  ids = m_arrJiaYeComIds;
  return ids.isEmpty() ? 0 : 1;
}

// The text doubles as the key for comparing types, so components of any other drawing share the
// empty text and count as one type.
CString CDlgAutoJY_LB::GetJiaYeTypeText(int comId) const {
  switch (CComponentsContainer::GetComParms_VectorID(comId)) {
    case kBottomHaunchGraph: return L"梁板底加腋";
    case kTopHaunchGraph: return L"梁板面加腋";
    default: return L"";
  }
}

int CDlgAutoJY_LB::IsJiaYeTypeExist(int comId) const {
  const CString type = GetJiaYeTypeText(comId);
  for (int listed : m_arrJiaYeComIds)
    if (GetJiaYeTypeText(listed) == type) return 1;
  return 0;
}

void CDlgAutoJY_LB::RefreshList() {
  m_listComs.DeleteAllItems();
  for (int i = 0; i < m_arrJiaYeComIds.length(); ++i) {
    const int comId = m_arrJiaYeComIds[i];
    const int item = m_listComs.InsertItem(i, CTKComponentManager::Instance()->GetComName(comId));
    m_listComs.SetItemText(item, 1, GetJiaYeTypeText(comId));
  }
}

AcArray<int> CDlgAutoJY_LB::GetSelectedRows() const {
  AcArray<int> rows;
  POSITION pos = m_listComs.GetFirstSelectedItemPosition();
  while (pos) rows.append(m_listComs.GetNextSelectedItem(pos));
  return rows;
}

int CDlgAutoJY_LB::FirstSelectedComId(int& row) const {
  const AcArray<int> rows = GetSelectedRows();
  // Returning before row is set leaves the caller's -1 in place, which is what OnBnClickedModify
  // and OnBnClickedProperties test; they do not test the returned id.
  if (rows.isEmpty() || rows[0] < 0 || rows[0] >= m_arrJiaYeComIds.length()) return -1;
  row = rows[0];
  return m_arrJiaYeComIds[row];
}

void CDlgAutoJY_LB::OnBnClickedAdd() {
  int chosen = 0;
  if (TK_UIFunction::ShowCurComIDVector(CTKComponentManager::Instance()->GetCurComID(), chosen)) {
    if (IsJiaYeTypeExist(chosen)) {
      UIFunction::QZMessageBox(GetJiaYeTypeText(chosen) + L"已存在,同形式加腋不能重复选", L"", 0);
    } else {
      m_arrJiaYeComIds.append(chosen);
    }
  }
  RefreshList();
}

void CDlgAutoJY_LB::OnBnClickedPick() {
  BeginEditorCommand();
  CGjSelBase sel;
  sel.SetSelPromp(L"\n 请选择区域:");
  sel.SetGjOp({CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN)});
  AcArray<int> types;
  types.append(kFlatSlabComType);
  sel.SetFilterComTypeArr(types);
  const int status = sel.DoUserMultiSel();
  // Pairs with BeginEditorCommand and brings the dialog back, so it has to run before any of the
  // returns below.
  CompleteEditorCommand(TRUE);
  // Input still pending after the pick closes the dialog as cancelled, and the picked slabs are
  // not stored.
  if (acedIsInputPending()) {
    OnCancel();
    return;
  }
  // A pick that does not end in RTNORM keeps the earlier slabs and range.
  if (status != RTNORM) return;
  m_arrSelBanIds.removeAll();
  sel.GetSelIdArr(m_arrSelBanIds);
  // With one entry present, -1 appends the new one as index 1; a later pick in the same run finds
  // two entries and skips the insert.
  if (m_comboRange.GetCount() < 2) m_comboRange.InsertString(-1, L"当前选择");
  m_comboRange.SetCurSel(1);
  m_nRangeMode = 1;
  UpdateData(TRUE);
}

void CDlgAutoJY_LB::OnBnClickedDelete() {
  const AcArray<int> rows = GetSelectedRows();
  // Going from the last row up keeps the remaining indices valid: with rows 0 and 2 selected, 2
  // goes first and 0 still names the same component.
  for (int i = rows.length() - 1; i >= 0; --i) {
    const int row = rows[i];
    m_listComs.DeleteItem(row);
    if (row >= 0 && row < m_arrJiaYeComIds.length()) m_arrJiaYeComIds.removeAt(row);
  }
}

void CDlgAutoJY_LB::OnBnClickedModify() {
  int row = -1;
  const int comId = FirstSelectedComId(row);
  if (row < 0) return;
  int chosen = -1;
  CQZUI_Context::Instance()->GetSelectVectorDlg(comId, CComponentsContainer::GetComParms_VectorID(comId), chosen, 1);
  // The chooser may have given the component another drawing, and so another haunch type: one
  // that another listed component has is refused as adding it would be, since the haunches of a
  // type are all made with one width.
  const CString type = GetJiaYeTypeText(comId);
  for (int i = 0; i < m_arrJiaYeComIds.length(); ++i) {
    // The edited row is skipped because it would match itself.
    if (i == row || GetJiaYeTypeText(m_arrJiaYeComIds[i]) != type) continue;
    UIFunction::QZMessageBox(type + L"已存在,同形式加腋不能重复选", L"", 0);
    // The edited component is the one that leaves the list; the other one with that type stays.
    m_arrJiaYeComIds.removeAt(row);
    RefreshList();
    return;
  }
  RefreshList();
  m_listComs.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDlgAutoJY_LB::OnBnClickedProperties() {
  int row = -1;
  const int comId = FirstSelectedComId(row);
  if (row < 0) return;
  CQZUI_Context::Instance()->Open_GJXX(comId, CTKComponentManager::Instance()->GetComType(comId));
  // The component may have been renamed there.
  RefreshList();
  // RefreshList rebuilt the items and so dropped the selection; it is put back so that the same
  // component can be worked on again at once.
  m_listComs.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}
