// Entity highlight on and off.
#include "suite/QzArxCore/ent_highlight.h"

#include "arx/db/entity.h"

namespace QzFun::ent {

int HighLight(const AcDbObjectId& id, bool on) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return 0;
  const Acad::ErrorStatus es = on ? e->highlight() : e->unhighlight();
  e->close();
  return es == Acad::eOk ? 1 : 0;
}

int HighLight(const AcDbObjectIdArray& ids, bool on) {
  int n = 0;
  for (const AcDbObjectId& id : ids) n += HighLight(id, on);
  return n;
}

}  // namespace QzFun::ent
