// ComAct::GetComLayer: the drawing layer a component's entities go on. REAL: the layer is made
// in the working database when it is missing, so an entity can be put on it at once.
#pragma once

#include "mfc/cstring.h"

namespace ComAct {

// The component's own layer when the project gives it one, else defaultLayer (also for an
// unknown component).
CString GetComLayer(int comId, const CString& defaultLayer);

}  // namespace ComAct
