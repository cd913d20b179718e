// QzFun::cad::SingleSel: the suite's pick of one entity with the point it was picked at.
// SCRIPTED: the answer comes from the editor's input source; what can be picked is what the user
// sees (visible, on a layer that is on, inside the current view).
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/cstring.h"

namespace QzFun::cad {

// RTNORM with the entity and the pick point (the entity's own point when the pick gave none),
// RTERROR for a pick that hits nothing the user can see, RTNONE for Enter, RTCAN for Esc;
// id and point are written only on RTNORM.
int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPoint, const CString& prompt);

}  // namespace QzFun::cad
