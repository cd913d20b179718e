// QzFun::ent::GetObjInView: the entities a user sees that lie in a plan outline, as the suite's
// checks gather the neighbours of a component. REAL over the drawing's plan index, the view, the
// layers and the region kernel (so it lives here, above the region kernel, rather than with the
// other QzFun::ent helpers).
#pragma once

#include "arx/db/objectid.h"

class AcDbPolyline;

namespace QzFun::ent {

// Appends to `found` the entities seen in the current view (visible, on a layer that is on and
// thawed, reaching the view) whose outline touches or overlaps the closed outline, in creation
// order. Returns how
// many; entities without an outline are never found.
int GetObjInView(const AcDbPolyline& outline, AcDbObjectIdArray& found);

}  // namespace QzFun::ent
