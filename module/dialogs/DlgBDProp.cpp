// The hole-component dialog.
#include "dialogs/DlgBDProp.h"

#include <cwchar>

#include "arx/ed/print.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {
constexpr int kHoleComType = 407;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgBDProp, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_BDPROP_PROPERTIES, &CDlgBDProp::OnBnClickedProperties)
END_MESSAGE_MAP()

CDlgBDProp::CDlgBDProp(CWnd* parent) : CAcUiDialog(IDD_DLG_BDPROP, parent) {}

void CDlgBDProp::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_BDPROP_TYPE, m_comboType);
}

BOOL CDlgBDProp::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  FillList();
  return TRUE;
}

void CDlgBDProp::FillList() {
  m_comboType.ResetContent();
  CString text;
  CAccessProject_ComponentsTable::GetComsListData(text, CTKComponentManager::Instance()->GetCurFloorID(), kHoleComType);
  for (const qzcommon::NameValueItem& item : qzcommon::ParseNameValueList(text)) {
    // An item without a whole id cannot be chosen, and must not shift the others' ids.
    wchar_t* end = nullptr;
    const long id = std::wcstol(item.value.GetString(), &end, 10);
    if (item.value.IsEmpty() || *end != L'\0') continue;
    const int index = m_comboType.AddString(item.name);
    m_comboType.SetItemData(index, static_cast<DWORD_PTR>(id));
  }
  m_comboType.SetCurSel(0);
}

void CDlgBDProp::OnBnClickedProperties() {
  BeginEditorCommand();
  CQZUI_Context::Instance()->Open_GJXX(-1, kHoleComType);
  CompleteEditorCommand(TRUE);
  if (acedIsInputPending()) {
    OnCancel();
    return;
  }
  FillList();
}

void CDlgBDProp::OnOK() {
  if (!UpdateData(TRUE)) return;
  const int sel = m_comboType.GetCurSel();
  if (sel < 0) {
    UIFunction::QZMessageBox(L"没有板洞类型", L"", 0);
    return;
  }
  m_nComId = static_cast<int>(m_comboType.GetItemData(sel));
  EndDialog(IDOK);
}

void CDlgBDProp::SelectCurHoleType() {
  for (int i = 0; i < m_comboType.GetCount(); ++i) {
    if (static_cast<int>(m_comboType.GetItemData(i)) == m_nComId) {
      m_comboType.SetCurSel(i);
      return;
    }
  }
}
