// The component-information dialog, the drawing chooser and the row lists they show.
#include "suite/QzCommonUi/ui_dialogs.h"

#include <set>

#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzProjectDb/component_manager.h"

namespace QzUiRows {

// Fills and reads the row lists, and runs the two dialogs built on them. The component dialog
// edits a private copy of its rows, refills the list after each change, and touches the project
// only in OnOK. The chooser base gets its rows from MakeRows and, on OK, passes the selected id to
// Take, which can refuse. In both, a list index doubles as an index into the dialog's own vector,
// so the list must keep the order in which it was filled.
void Fill(CListCtrl& list, const Rows& rows, int select) {
  list.DeleteAllItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int item = list.InsertItem(static_cast<int>(i), rows[i].second.empty() ? L"" : rows[i].second[0].GetString());
    for (size_t c = 1; c < rows[i].second.size(); ++c) list.SetItemText(item, static_cast<int>(c), rows[i].second[c]);
    list.SetItemData(item, static_cast<DWORD_PTR>(rows[i].first));
    if (rows[i].first == select) list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

int Selected(const CListCtrl& list) {
  POSITION pos = list.GetFirstSelectedItemPosition();
  return pos ? list.GetNextSelectedItem(pos) : -1;
}

void Tell(const CString& text) { AfxShowMessageBox(text, L"", MB_ICONINFORMATION); }

}  // namespace QzUiRows

// --- CQzGjxxDlg ---

BEGIN_MESSAGE_MAP(CQzGjxxDlg, CDialog)
ON_NOTIFY(NM_CLICK, IDC_QZUI_GJXX_LIST, &CQzGjxxDlg::OnListClick)
ON_BN_CLICKED(IDC_QZUI_GJXX_NEW, &CQzGjxxDlg::OnNew)
ON_BN_CLICKED(IDC_QZUI_GJXX_RENAME, &CQzGjxxDlg::OnRename)
END_MESSAGE_MAP()

CQzGjxxDlg::CQzGjxxDlg(int comId, int comType) : CDialog(IDD_QZUI_GJXX), m_nComId(comId), m_nComType(comType) {}

void CQzGjxxDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_QZUI_GJXX_LIST, m_list);
}

BOOL CQzGjxxDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_list; the list cannot be used before it.
  CDialog::OnInitDialog();
  CTKComponentManager* project = CTKComponentManager::Instance();
  // The current floor is used when no component was given or the project has no floor for it.
  if (m_nComId < 0 || !project->GetFloorId(m_nComId, m_nFloor)) m_nFloor = project->GetCurFloorID();
  m_rows.clear();
  int selectRow = -1;
  for (int id : project->GetComponentIds(m_nFloor, m_nComType)) {
    // Taken before the row is added, so the size is the index this row is about to get.
    if (id == m_nComId) selectRow = static_cast<int>(m_rows.size());
    const CString name = project->GetComName(id);
    // Name and stored text start equal, which is how OnOK knows an untouched row needs no writing.
    m_rows.push_back({id, name, name});
  }
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_list.InsertColumn(0, L"构件名称", LVCFMT_LEFT, 160);
  Fill(selectRow);
  if (selectRow >= 0) SetDlgItemText(IDC_QZUI_GJXX_NAME, m_rows[static_cast<size_t>(selectRow)].name);
  return TRUE;
}

void CQzGjxxDlg::Fill(int selectRow) {
  // Rows are told apart by their place: a new row has no id yet.
  QzUiRows::Rows rows;
  for (size_t i = 0; i < m_rows.size(); ++i) rows.push_back({static_cast<int>(i), {m_rows[i].name}});
  QzUiRows::Fill(m_list, rows, selectRow);
}

CString CQzGjxxDlg::TakeName(int except) {
  CString name;
  GetDlgItemText(IDC_QZUI_GJXX_NAME, name);
  // A usable name is never empty after trimming, so callers can take an empty result as a refusal
  // already explained to the user.
  name.Trim();
  if (name.IsEmpty()) {
    QzUiRows::Tell(L"请输入构件名称");
    return CString();
  }
  // The suite's component lists are "name\id;" texts, which such a name would break.
  if (name.FindOneOf(L"\\;") >= 0) {
    QzUiRows::Tell(L"构件名称不能含有\"\\\"或\";\"");
    return CString();
  }
  for (size_t i = 0; i < m_rows.size(); ++i) {
    // The row being renamed may keep its own name; -1 matches no index, so a new name is compared
    // with all rows. Names not yet written to the project count too.
    if (static_cast<int>(i) != except && m_rows[i].name == name) {
      QzUiRows::Tell(L"构件名称已存在");
      return CString();
    }
  }
  return name;
}

void CQzGjxxDlg::OnListClick(NMHDR* notify, LRESULT*) {
  const int item = reinterpret_cast<NMITEMACTIVATE*>(notify)->iItem;
  // A click beside the rows reports item -1 and leaves the typed name alone.
  if (item >= 0 && item < static_cast<int>(m_rows.size()))
    SetDlgItemText(IDC_QZUI_GJXX_NAME, m_rows[static_cast<size_t>(item)].name);
}

void CQzGjxxDlg::OnNew() {
  if (m_nFloor < 0) {
    QzUiRows::Tell(L"没有当前楼层,不能新建构件");
    return;
  }
  const CString name = TakeName(-1);
  if (name.IsEmpty()) return;
  // Id 0 marks the row for AddComponent when OK is pressed; until then the project knows nothing
  // of it.
  m_rows.push_back({0, name, CString()});
  Fill(static_cast<int>(m_rows.size()) - 1);
}

void CQzGjxxDlg::OnRename() {
  const int row = QzUiRows::Selected(m_list);
  if (row < 0) {
    QzUiRows::Tell(L"请先选择构件");
    return;
  }
  const CString name = TakeName(row);
  if (name.IsEmpty()) return;
  m_rows[static_cast<size_t>(row)].name = name;
  Fill(row);
}

void CQzGjxxDlg::OnOK() {
  CTKComponentManager* project = CTKComponentManager::Instance();
  // By reference, so that the id from AddComponent and the stored name remain in m_rows for a
  // second OK.
  for (Row& r : m_rows) {
    CString error;
    bool written = true;
    if (r.id == 0) {
      written = project->AddComponent(m_nComType, r.name, m_nFloor, r.id, error);
    } else if (r.name != r.stored) {
      written = project->SetComName(r.id, r.name, error);
    }
    if (!written) {
      // What was written stays written; the rest can be tried again or dropped with Cancel.
      QzUiRows::Tell(L"构件未能保存: " + error);
      return;
    }
    // Marks the row as written. If the second of three rows fails, the dialog stays open and the
    // next OK skips the first row instead of adding or renaming it again.
    r.stored = r.name;
  }
  EndDialog(IDOK);
}

// --- CQzRowChooserDlg ---

CQzRowChooserDlg::CQzRowChooserDlg(UINT templateId, UINT listId, const wchar_t* noRow)
    : CDialog(templateId), m_nListId(listId), m_pszNoRow(noRow) {}

void CQzRowChooserDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, static_cast<int>(m_nListId), m_list);
}

BOOL CQzRowChooserDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  std::vector<CString> columns;
  Rows rows;
  int select = -1;
  // Called here rather than in the constructor, where the derived class is not built yet and there
  // is no window whose controls MakeRows could set.
  MakeRows(columns, rows, select);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (size_t c = 0; c < columns.size(); ++c) m_list.InsertColumn(static_cast<int>(c), columns[c], LVCFMT_LEFT, 120);
  m_ids.clear();
  // Keeps the ids in list order, so OnOK can turn the selected index into an id.
  for (const auto& row : rows) m_ids.push_back(row.first);
  QzUiRows::Fill(m_list, rows, select);
  return TRUE;
}

void CQzRowChooserDlg::OnOK() {
  const int row = QzUiRows::Selected(m_list);
  if (row < 0) {
    QzUiRows::Tell(m_pszNoRow);
    return;
  }
  const int id = m_ids[static_cast<size_t>(row)];
  // Take runs before the choice is recorded, so after a refusal GetChosen still gives -1 and the
  // user can pick another row.
  if (!Take(id)) return;
  m_nChosen = id;
  EndDialog(IDOK);
}

// --- CQzSelectVectorDlg ---

CQzSelectVectorDlg::CQzSelectVectorDlg(int comId, int graphId, bool save)
    : CQzRowChooserDlg(IDD_QZUI_SELECT_VECTOR, IDC_QZUI_VECTOR_LIST, L"请选择图形"),
      m_nComId(comId),
      m_nGraphId(graphId),
      m_bSave(save) {}

void CQzSelectVectorDlg::MakeRows(std::vector<CString>& columns, Rows& rows, int& select) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  // The set drops duplicates and sorts: components with graphs 7, 3 and 7 give the rows 3 and 7.
  std::set<int> graphs;
  for (int id : project->GetComponentIdsOfType(project->GetComType(m_nComId))) {
    // Ids of 0 and below count as no drawing and are not offered.
    const int graph = project->GetComVectorId(id);
    if (graph > 0) graphs.insert(graph);
  }
  // The caller's drawing is offered even when no component of the type has it.
  if (m_nGraphId > 0) graphs.insert(m_nGraphId);
  SetDlgItemText(IDC_QZUI_VECTOR_COM, project->GetComName(m_nComId));
  columns = {L"图形编号"};
  for (int graph : graphs) {
    CString text;
    text.Format(L"%d", graph);
    rows.push_back({graph, {text}});
  }
  select = m_nGraphId;
}

bool CQzSelectVectorDlg::Take(int graph) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  CString error;
  // The project is written only when saving was asked for and the drawing differs; otherwise the
  // choice is simply accepted.
  if (m_bSave && graph != project->GetComVectorId(m_nComId) && !project->SetComVectorId(m_nComId, graph, error)) {
    QzUiRows::Tell(L"图形未能保存: " + error);
    return false;
  }
  return true;
}
