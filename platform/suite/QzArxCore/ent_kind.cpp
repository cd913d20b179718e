// Class test of the object behind an id.
#include "suite/QzArxCore/ent_kind.h"

#include "arx/db/curves.h"
#include "arx/rx/runtime.h"

namespace QzFun::ent {

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls) {
  if (cls == nullptr || id.isNull() || id.isErased()) return false;
  const AcRxClass* of = id.objectClass();
  return of != nullptr && of->isDerivedFrom(cls);
}

bool IsArc(const AcDbObjectId& id) { return IsKindOf(id, AcDbArc::desc()); }

}  // namespace QzFun::ent
