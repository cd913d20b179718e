// Entity colours by index.
#include "suite/QzLogicKernel/tk_pub_color.h"

#include "arx/db/entity.h"

namespace TKPubFun {

int SetEntColor(const AcDbObjectId& id, int colorIndex) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return 0;
  const bool ok = e->setColorIndex(static_cast<Adesk::UInt16>(colorIndex)) == Acad::eOk;
  e->close();
  return ok ? 1 : 0;
}

int SetDefaultColor(const AcDbObjectId& id) { return SetEntColor(id, 256); }

}  // namespace TKPubFun
