// The suite's pick of plain lines and arcs: the user selects (by handle, window or crossing) among
// the lines and arcs they can see, ending with Enter. SCRIPTED: an editor selection
// (arx/ed/selection.h) through a filter of lines and arcs.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/cstring.h"

namespace QzFun::cad {

// The selected lines and arcs are appended to `ids` in pick order (each once); anything else
// that is picked is filtered out. A non-empty `prompt` is printed before the selection asks;
// `single` ends at the first line or arc taken. RTNORM with at least one, RTNONE for Enter with
// none, RTCAN for Esc (then nothing is appended).
int SelectLineAndArcFromUser(AcDbObjectIdArray& ids, const CString& prompt, bool single);

}  // namespace QzFun::cad
