// Appending entities and reading their component and outline.
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/entity.h"

namespace TKPubFun {

int AppendToDb(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!entity || !db) return 0;
  AcDbObjectId added;
  if (db->appendToModelSpace(added, entity) != Acad::eOk) return 0;
  id = added;
  return 1;
}

int GetComIdFromObjId(const AcDbObjectId& id) {
  int comId = -1;
  GetComIdFromObjId(id, comId);
  return comId;
}

int GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  CQzAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  const int found = ent->GetComId();
  ent->close();
  if (found < 0) return 0;
  comId = found;
  return 1;
}

int GetBound(const AcDbObjectId& id, AcDbPolyline& pl) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  int done = 0;
  AcDbPolyline outline;
  if (CQzAcEntity* qz = CQzAcEntity::cast(ent)) {
    done = qz->GetBound(outline);
  } else if (AcDbPolyline* poly = AcDbPolyline::cast(ent)) {
    done = QzPoly::AssignPoly(*poly, outline);
  }
  ent->close();
  if (!done) return 0;
  QzPoly::AssignPoly(outline, pl);
  return 1;
}

}  // namespace TKPubFun
