// Point and corner prompts over the editor's input calls.
#include "suite/QzArxCore/interact_input.h"

#include "arx/ed/input.h"

namespace QzFun::cad {

namespace {

int Take(int rc, const ads_point got, AcGePoint3d& pt) {
  if (rc == RTNORM) pt.set(got[0], got[1], got[2]);
  return rc;
}

}  // namespace

int QzAcedGetPoint(const ACHAR* prompt, AcGePoint3d& pt) { return QzAcedGetPoint(nullptr, prompt, pt); }

int QzAcedGetPoint(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& pt) {
  return QzAcedGetPoint(&base, prompt, pt);
}

int QzAcedGetPoint(const AcGePoint3d* base, const ACHAR* prompt, AcGePoint3d& pt) {
  ads_point from = {0.0, 0.0, 0.0};
  ads_point got = {0.0, 0.0, 0.0};
  if (base) {
    from[0] = base->x;
    from[1] = base->y;
    from[2] = base->z;
  }
  return Take(acedGetPoint(base ? from : nullptr, prompt, got), got, pt);
}

int QzAcedGetCorner(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& pt) {
  ads_point from = {base.x, base.y, base.z};
  ads_point got = {0.0, 0.0, 0.0};
  return Take(acedGetCorner(from, prompt, got), got, pt);
}

}  // namespace QzFun::cad
