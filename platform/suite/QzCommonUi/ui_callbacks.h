// The callbacks through which modules ask the suite's main window to change what it shows; the
// component selection among them. The suite's interface registers its own at start (in cadhost,
// the host does so); a module asks for the one registered and calls it only when there is one.
// REAL: the suite's own selection makes the component current in the project.
#pragma once

namespace SubCallBack {

class SubUIControl {
 public:
  // Selects component `comId` of type `comType` in the component tree (-1: none of that type).
  using ReSetUI_SelComponent = void (*)(int comId, int comType);

  // 1 with the registered callback, 0 (callback untouched) when none is registered.
  static int GetReSetUI_SelComponent(ReSetUI_SelComponent& callback);
  // Registers the callback (null withdraws it).
  static void SetReSetUI_SelComponent(ReSetUI_SelComponent callback);

  // The suite's own selection: the component becomes the project's current one when the project
  // holds it and it is of that type; -1 leaves no current component. Anything else changes nothing.
  static void SelComponentInProject(int comId, int comType);
};

}  // namespace SubCallBack
