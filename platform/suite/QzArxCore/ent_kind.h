// QzFun::ent::IsKindOf: whether the entity an id names is of a class (or derived from it), and
// IsArc for the arc class.
// REAL: asks the live object; a null, erased or dangling id is of no class.
#pragma once

#include "arx/db/objectid.h"

class AcRxClass;

namespace QzFun::ent {

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls);
// Whether the id names an arc entity.
bool IsArc(const AcDbObjectId& id);

}  // namespace QzFun::ent
