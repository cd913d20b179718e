// Appending entities and reading their component and outline.
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

#include <cmath>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ge/input_limits.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/entity.h"

namespace {

// Whether what the entity draws, and every value it files, stays within the coordinates a drawing
// file may hold: beyond them the drawing would be saved and could not be opened again.
bool WithinLimit(const AcDbEntity& entity) {
  if (!acdbFiledWithinLimit(entity)) return false;
  AcDbExtents ext;
  if (entity.getGeomExtents(ext) != Acad::eOk || ext.isEmpty()) return true;
  for (const AcGePoint3d& p : {ext.minPoint(), ext.maxPoint()})
    for (double v : {p.x, p.y, p.z})
      if (!(std::fabs(v) <= vkgeo::kMaxCoordinate)) return false;
  return true;
}

}  // namespace

namespace TKPubFun {

int AppendToDb(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!entity || !db || !WithinLimit(*entity)) return 0;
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

int GetBound(const AcDbObjectId& id, CGeArea& area) {
  AcDbPolyline pl;
  if (!GetBound(id, pl)) return 0;
  pl.setClosed(true);
  CGeArea got;
  if (!got.ResignFrom(pl)) return 0;
  for (int i = 0; i < got.GetBorderCount(); ++i) got.GetBorder(i).SetAttachObj(id);
  area = got;
  return 1;
}

int GetObjsOfComId(const AcArray<AcDbObjectId>& in, int comId, AcArray<AcDbObjectId>& out) {
  int n = 0;
  for (const AcDbObjectId& id : in) {
    int com = -1;
    if (GetComIdFromObjId(id, com) && com == comId) {
      out.append(id);
      ++n;
    }
  }
  return n;
}

namespace {
int SetColor(const AcDbObjectId& id, int colorIndex) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  const Acad::ErrorStatus es = ent->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
  ent->close();
  return es == Acad::eOk ? 1 : 0;
}
}  // namespace

int SetEntColor(const AcDbObjectId& id, int colorIndex) {
  if (colorIndex < 1 || colorIndex > 255) return 0;
  return SetColor(id, colorIndex);
}

int SetDefaultColor(const AcDbObjectId& id) { return SetColor(id, 256); }

}  // namespace TKPubFun
