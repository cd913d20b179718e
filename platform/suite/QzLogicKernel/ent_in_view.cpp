// Entities in view inside an outline.
#include "suite/QzLogicKernel/ent_in_view.h"

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/polyline.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/view.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace QzFun::ent {

namespace {

// Visible, on a layer that is shown, and with its box reaching the current view.
bool Seen(const AcDbObjectId& id, const AcEdView::Window& view) {
  AcDbObjectId layer;
  AcDb::Visibility visibility;
  if (acdbEntityLayerId(id, layer) != Acad::eOk || acdbEntityVisibility(id, visibility) != Acad::eOk) return false;
  if (visibility != AcDb::kVisible || !AcEdLayerShown(layer)) return false;
  AcDbPlanBox box;
  if (!view.bounded || !acdbEntityPlanBox(id, box)) return true;
  return !(box.maxX < view.minX || box.minX > view.maxX || box.maxY < view.minY || box.minY > view.maxY);
}

}  // namespace

int GetObjInView(const AcDbPolyline& outline, AcDbObjectIdArray& found) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbExtents ext;
  if (!db || outline.getGeomExtents(ext) != Acad::eOk) return 0;
  // Only what can reach the outline, as the drawing's plan index tells, is looked at closely.
  AcDbObjectIdArray near, seen;
  db->modelSpaceIdsMeeting(AcDbPlanBox{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y}, near);
  const AcEdView::Window& view = AcEdView::current();
  for (const AcDbObjectId& id : near)
    if (Seen(id, view)) seen.append(id);
  return TKPubFun::GetObjIn(outline, seen, found, 0.0);
}

}  // namespace QzFun::ent
