// QzFun::ent::HighLight: turns the highlight of drawing entities on or off, as the dialogs that
// list temporary edges show the one chosen. RECORDING: the entity's highlight notice goes to the
// database's highlight log (arx/db/entity.h); nothing is drawn.
#pragma once

#include "arx/db/objectid.h"

namespace QzFun::ent {

// 1 done, 0 when the entity cannot be opened.
int HighLight(const AcDbObjectId& id, bool on = true);
// Each entity in turn; returns how many were done.
int HighLight(const AcDbObjectIdArray& ids, bool on = true);

}  // namespace QzFun::ent
