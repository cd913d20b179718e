// The component-drawing choice, answered by an installed handler.
#include "suite/QzTakeoffUi/tk_ui_function.h"

#include <utility>

namespace TK_UIFunction {

namespace {

struct State {
  ComChooser chooser;
  std::vector<ChooserCall> calls;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

int ShowCurComIDVector(int curComId, int& chosen) {
  State& s = TheState();
  int picked = chosen;
  const int result = s.chooser ? s.chooser(curComId, picked) : 0;
  // A closed chooser hands nothing back, whatever the handler wrote.
  if (result != 0) chosen = picked;
  s.calls.push_back({curComId, result, chosen});
  return result;
}

void SetComChooser(ComChooser chooser) { TheState().chooser = std::move(chooser); }

const std::vector<ChooserCall>& ChooserCalls() { return TheState().calls; }

void ResetComChooser() {
  TheState().chooser = nullptr;
  TheState().calls.clear();
}

}  // namespace TK_UIFunction
