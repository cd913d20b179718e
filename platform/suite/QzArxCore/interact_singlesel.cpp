// One entity picked over the editor's entity prompt.
#include "suite/QzArxCore/interact_singlesel.h"

#include "arx/db/database.h"
#include "arx/ed/selection.h"

namespace QzFun::cad {

int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPoint, const CString& prompt) {
  ads_name name = {0, 0};
  ads_point pt = {0.0, 0.0, 0.0};
  const int rc = acedEntSel(prompt.GetString(), name, pt);
  if (rc != RTNORM) return rc;
  // The name is converted into a local first, so a failed conversion returns RTERROR before either
  // output changes; other prompt codes, such as RTCAN, pass straight through.
  AcDbObjectId picked;
  if (acdbGetObjectId(picked, name) != Acad::eOk) return RTERROR;
  id = picked;
  pickPoint.set(pt[0], pt[1], pt[2]);
  return RTNORM;
}

}  // namespace QzFun::cad
