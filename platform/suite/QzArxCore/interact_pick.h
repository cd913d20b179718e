// The suite's pick of plain lines and arcs: the user picks (by handle, window or crossing) among
// the lines and arcs they can see, ending with Enter. SCRIPTED: the answers come from the
// editor's input source; what can be picked is what the user sees (visible, on a layer that is
// on and thawed, inside the current view).
#pragma once

#include "arx/db/objectid.h"
#include "mfc/cstring.h"

namespace QzFun::cad {

// The picked lines and arcs are appended to `ids` in pick order (each once); anything else that
// is picked is left out. `prompt` empty asks "\n请选择直线或弧:"; `single` ends at the first line or
// arc taken. RTNORM with at least one, RTNONE for Enter with none, RTCAN for Esc (then nothing is
// appended).
int SelectLineAndArcFromUser(AcDbObjectIdArray& ids, const CString& prompt, bool single);

}  // namespace QzFun::cad
