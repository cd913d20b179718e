// ComAct: the drawing layer a component's entities go on, and the width of a wall or beam. REAL:
// the layer is made in the working database when it is missing, so an entity can be put on it at
// once; the width is read from the entity.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/cstring.h"

namespace ComAct {

// The component's own layer when the project gives it one, else defaultLayer (also for an
// unknown component).
CString GetComLayer(int comId, const CString& defaultLayer);

// A wall's or beam's width and the part of it left of its centre line: nonzero when the member
// gives a width; both 0 when it cannot be opened or is no line entity.
int GetWidth(const AcDbObjectId& id, double& width, double& leftWidth);

}  // namespace ComAct
