// The suite's component-information dialog and drawing chooser, with their templates.
#include "suite/QzCommonUi/ui_context.h"

#include "suite/QzCommonUi/ui_dialogs.h"
#include "suite/QzCommonUi/ui_resources.h"

namespace {

// Builds the library's two dialog templates and runs the dialogs made from them. The templates are
// registered once, when a dialog is first opened; each call then makes the library's resources
// current, runs its dialog modally and hands back the result.
ModuleResources Templates() {
  using namespace QzUiTemplate;
  ModuleResources r;
  r.dialogs[IDD_QZUI_GJXX] =
      Dialog(IDD_QZUI_GJXX, L"构件信息", 220, 180,
             {Label(L"构件列表"), RowList(IDC_QZUI_GJXX_LIST), Label(L"构件名称:"),
              Control(IDC_QZUI_GJXX_NAME, DialogControlKind::kEdit),
              Control(IDC_QZUI_GJXX_NEW, DialogControlKind::kPushButton, L"新建"),
              Control(IDC_QZUI_GJXX_RENAME, DialogControlKind::kPushButton, L"重命名"), Ok(), Cancel()});
  r.dialogs[IDD_QZUI_SELECT_VECTOR] =
      Dialog(IDD_QZUI_SELECT_VECTOR, L"选择图形", 180, 150,
             {Label(L"构件:"), Control(IDC_QZUI_VECTOR_COM, DialogControlKind::kStatic), RowList(IDC_QZUI_VECTOR_LIST),
              Ok(), Cancel()});
  return r;
}

HINSTANCE Resources() {
  // Static, because the handle is tied to this object and has to stay valid for all later dialogs.
  static CQzLibraryResources library(Templates());
  return library.Instance();
}

}  // namespace

CQZUI_Context* CQZUI_Context::Instance() {
  static CQZUI_Context context;
  return &context;
}

int CQZUI_Context::Open_GJXX(int comId, int comType) {
  // Has to come before the dialog runs, as DoModal looks up the template under the current
  // resource handle; the destructor restores the caller's on return.
  CQzLibraryResourceScope resources(Resources());
  CQzGjxxDlg dlg(comId, comType);
  return static_cast<int>(dlg.DoModal());
}

int CQZUI_Context::GetSelectVectorDlg(int comId, int graphId, int& chosen, int save) {
  CQzLibraryResourceScope resources(Resources());
  CQzSelectVectorDlg dlg(comId, graphId, save != 0);
  // Cancel and a dialog that fails to open both end here, before chosen is written.
  if (dlg.DoModal() != IDOK) return 0;
  chosen = dlg.GetChosen();
  return 1;
}
