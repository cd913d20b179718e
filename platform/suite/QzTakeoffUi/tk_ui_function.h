// TK_UIFunction: the takeoff UI's component-drawing choice, the modal chooser in which the user
// takes one of the project's components by its drawing. SCRIPTED: what the user chooses is a
// handler the host or a test installs; without one the user closes the chooser at once (nothing
// chosen). Every call is recorded.
#pragma once

#include <functional>
#include <vector>

namespace TK_UIFunction {

// Offers the components beside `curComId`; nonzero when the user took one, whose id is then in
// `chosen` (untouched otherwise).
int ShowCurComIDVector(int curComId, int& chosen);

// The user's part: gets the current component id and the preset `chosen`, answers as above.
using ComChooser = std::function<int(int curComId, int& chosen)>;
void SetComChooser(ComChooser chooser);

struct ChooserCall {
  int curComId;
  int result;
  int chosen;   // what the caller got back in `chosen`
};
const std::vector<ChooserCall>& ChooserCalls();
// Back to no handler and no calls.
void ResetComChooser();

}  // namespace TK_UIFunction
