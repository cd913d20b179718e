// TKPubFun's colour helpers for showing an entity picked out and putting it back. REAL over the
// drawing database.
#pragma once

#include "arx/db/objectid.h"

namespace TKPubFun {

// Gives the entity the colour index; 1, or 0 when it cannot be opened for write.
int SetEntColor(const AcDbObjectId& id, int colorIndex);
// Gives the entity back its default colour, that of its layer; 1 or 0 as above.
int SetDefaultColor(const AcDbObjectId& id);

}  // namespace TKPubFun
