// The main window's callbacks and the suite's own component selection.
#include "suite/QzCommonUi/ui_callbacks.h"

#include "suite/QzProjectDb/component_manager.h"

namespace SubCallBack {

namespace {
// Holds one selection callback for the whole process, so a later registration replaces the earlier
// one. Modules fetch it and call it themselves; SelComponentInProject works on the project
// directly and does not go through it.
SubUIControl::ReSetUI_SelComponent g_selComponent = nullptr;
}  // namespace

int SubUIControl::GetReSetUI_SelComponent(ReSetUI_SelComponent& callback) {
  if (g_selComponent == nullptr) return 0;
  callback = g_selComponent;
  return 1;
}

void SubUIControl::SetReSetUI_SelComponent(ReSetUI_SelComponent callback) { g_selComponent = callback; }

void SubUIControl::SelComponentInProject(int comId, int comType) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  // Handled before the type check, since -1 asks for no component at all.
  if (comId == -1) {
    project->SetCurComID(-1);
    return;
  }
  if (project->GetComType(comId) == comType) project->SetCurComID(comId);
}

}  // namespace SubCallBack
