// Entities in view inside an outline.
#include "suite/QzLogicKernel/ent_in_view.h"

#include "arx/db/polyline.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace QzFun::ent {

int GetObjInView(const AcDbPolyline& outline, AcDbObjectIdArray& found) {
  QzFun::cad::ArxDbgSelSet seen;
  if (seen.SelEntInView() != QzFun::cad::ArxDbgSelSet::kSelected) return 0;
  AcDbObjectIdArray candidates;
  seen.asArray(candidates);
  return TKPubFun::GetObjIn(outline, candidates, found, 0.0);
}

}  // namespace QzFun::ent
