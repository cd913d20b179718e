// The resource switch and template rows of the suite's own dialogs.
#include "suite/QzCommonUi/ui_resources.h"

#include "mfc/module_state.h"

// Publishes templates under a handle that is the address of this object's own member, which makes
// it unique in the process. The object therefore cannot be copied and has to outlive every use of
// the handle. A CQzLibraryResourceScope makes that handle current while a dialog runs, and the
// QzUiTemplate functions build the rows of the templates.
CQzLibraryResources::CQzLibraryResources(const ModuleResources& resources) {
  RegisterModuleResources(Instance(), resources);
}

// The previous handle is saved before the switch, so nested scopes unwind in reverse order to the
// outermost caller's resources.
CQzLibraryResourceScope::CQzLibraryResourceScope(HINSTANCE library) : previous_(AfxGetResourceHandle()) {
  AfxSetResourceHandle(library);
}

CQzLibraryResourceScope::~CQzLibraryResourceScope() { AfxSetResourceHandle(previous_); }

namespace QzUiTemplate {

DialogControl Control(UINT id, DialogControlKind kind, const wchar_t* text) {
  DialogControl c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  return c;
}

DialogControl Label(const wchar_t* text) { return Control(static_cast<UINT>(-1), DialogControlKind::kStatic, text); }

DialogControl RowList(UINT id) {
  DialogControl c = Control(id, DialogControlKind::kListView);
  c.report = true;
  // QzUiRows::Selected reads just the first selected row, so more than one selection would be
  // ignored.
  c.single_selection = true;
  return c;
}

DialogControl Ok() {
  DialogControl c = Control(IDOK, DialogControlKind::kDefPushButton, L"确定");
  c.group = true;
  return c;
}

DialogControl Cancel() { return Control(IDCANCEL, DialogControlKind::kPushButton, L"取消"); }

DialogTemplate Dialog(UINT id, const wchar_t* caption, int cx, int cy, std::initializer_list<DialogControl> controls) {
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = cx;
  t.cy = cy;
  t.controls = controls;
  return t;
}

}  // namespace QzUiTemplate
