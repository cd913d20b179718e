// A small form, a nested name dialog and a modeless shape bar, published under a resource handle
// of the tests' own, so the host's dialog answers can be tried without the module's dialogs.
#pragma once

#include "mfc/mfc.h"
#include "suite/QzLogicKernel/dialog_base.h"

namespace testdlg {

constexpr UINT kForm = 900;
constexpr UINT kName = 901;
constexpr UINT kBar = 902;

// Form controls.
constexpr UINT kWidth = 10;   // edit: a positive width, checked when it loses the focus
constexpr UINT kShape = 11;   // drop-down list: 矩形, 圆形
constexpr UINT kOption = 12;  // check box
constexpr UINT kPick = 13;    // asks for a point on the command line while the form waits; cancels
                              // the form when input is pending afterwards
constexpr UINT kMore = 14;    // opens the name dialog
constexpr UINT kBreak = 15;   // throws, as a faulty handler would
constexpr UINT kLocked = 16;  // always disabled
// Name dialog.
constexpr UINT kNameEdit = 20;
// Bar.
constexpr UINT kRect = 30;
constexpr UINT kCircle = 31;
constexpr UINT kBarLocked = 32;
constexpr UINT kBarBreak = 33;

// The tests' resources are current for the scope's span.
class ResourceScope {
 public:
  ResourceScope();
  ~ResourceScope();
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;

 private:
  HINSTANCE previous_;
};

struct FormResult {
  INT_PTR result = 0;
  double width = 240.0;
  int shape = 0;
  int option = 0;
  bool picked = false;
  double point[2] = {0, 0};
  CString name = L"无";  // what the name dialog handed back
};

// Runs the form, inside the tests' resource scope when `inScope`.
FormResult RunForm(bool inScope = true);

// The bar: made once, shown; its shape (0 rectangle, 1 circle); gone after DestroyBar.
bool ShowBar();
void HideBar();
int BarShape();
void DestroyBar();

}  // namespace testdlg
