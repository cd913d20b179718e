// The component chooser and its template.
#include "suite/QzTakeoffUi/tk_ui_function.h"

#include <vector>

#include "suite/QzCommonUi/ui_dialogs.h"
#include "suite/QzCommonUi/ui_resources.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Shows a modal list of the components that share the current component's floor and type, and
// returns the one taken. ShowCurComIDVector puts this library's resources in force, then runs the
// dialog, whose MakeRows fills the list from the open project. The template is built once, on
// first use.
HINSTANCE Resources() {
  static CQzLibraryResources library([] {
    using namespace QzUiTemplate;
    ModuleResources r;
    r.dialogs[IDD_TKUI_SELECT_COM] = Dialog(IDD_TKUI_SELECT_COM, L"选择构件", 200, 160,
                                            {Label(L"构件列表"), RowList(IDC_TKUI_COM_LIST), Ok(), Cancel()});
    return r;
  }());
  return library.Instance();
}

class CTkSelectComDlg : public CQzRowChooserDlg {
 public:
  CTkSelectComDlg(int curComId, int preset)
      : CQzRowChooserDlg(IDD_TKUI_SELECT_COM, IDC_TKUI_COM_LIST, L"请选择构件"), m_nCurComId(curComId), m_nPreset(preset) {}

 protected:
  void MakeRows(std::vector<CString>& columns, Rows& rows, int& select) override {
    CTKComponentManager* project = CTKComponentManager::Instance();
    columns = {L"构件名称", L"图形编号"};
    // The current component is the default selection; the preset replaces it only if it turns up
    // among the listed rows.
    select = m_nCurComId;
    for (int id : project->GetComponentIds(project->GetFloorId(m_nCurComId), project->GetComType(m_nCurComId))) {
      CString graph;
      // A component without a drawing number (0) shows an empty cell.
      if (const int vector = project->GetComVectorId(id)) graph.Format(L"%d", vector);
      rows.push_back({id, {project->GetComName(id), graph}});
      if (id == m_nPreset) select = m_nPreset;
    }
  }

 private:
  int m_nCurComId;
  int m_nPreset;
};

}  // namespace

namespace TK_UIFunction {

int ShowCurComIDVector(int curComId, int& chosen) {
  // Stays in scope until the function returns, covering both the dialog's construction and its
  // modal run.
  CQzLibraryResourceScope resources(Resources());
  CTkSelectComDlg dlg(curComId, chosen);
  if (dlg.DoModal() != IDOK) return 0;
  chosen = dlg.GetChosen();
  return 1;
}

}  // namespace TK_UIFunction
