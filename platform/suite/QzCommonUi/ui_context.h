// The suite's own modal dialogs that the module's dialogs open: the component-information dialog
// and the component-drawing chooser. SCRIPTED: what the user does in them is a handler the host
// or a test installs (it may add components to the project or choose a drawing); without one the
// user closes them at once. Every call is recorded.
#pragma once

#include <functional>
#include <vector>

#include "mfc/cstring.h"

class CQZUI_Context {
 public:
  static CQZUI_Context* Instance();

  // The component-information dialog for `comId` (-1: the type's list) of component type `comType`.
  // Returns the dialog's result (IDOK, IDCANCEL).
  int Open_GJXX(int comId, int comType);
  // The drawing chooser of a component; `chosen` gets the graph id picked. Returns nonzero when
  // one was picked.
  int GetSelectVectorDlg(int comId, int graphId, int& chosen, int flag);

  struct Call {
    enum Kind { kGjxx, kSelectVector } kind;
    int comId;
    int second;   // the type, or the graph id
  };
  const std::vector<Call>& Calls() const { return calls_; }

  void SetGjxxHandler(std::function<int(int comId, int comType)> handler) { gjxx_ = std::move(handler); }
  void SetSelectVectorHandler(std::function<int(int comId, int graphId, int& chosen)> handler) {
    selectVector_ = std::move(handler);
  }
  // Back to no handlers and no calls.
  void Reset();

 private:
  CQZUI_Context() = default;
  std::vector<Call> calls_;
  std::function<int(int, int)> gjxx_;
  std::function<int(int, int, int&)> selectVector_;
};
