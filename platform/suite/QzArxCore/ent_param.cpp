// The parameter of a point on a curve.
#include "suite/QzArxCore/ent_param.h"

#include "arx/db/entity.h"

namespace QzFun::ent {

int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& pt, double& param, double tol) {
  AcGePoint3d on;
  if (curve.getClosestPointTo(pt, on) != Acad::eOk || on.distanceTo(pt) > tol) return 0;
  double t = 0.0;
  if (curve.getParamAtPoint(on, t) != Acad::eOk) return 0;
  param = t;
  return 1;
}

int GetParamAtPoint(const AcDbCurve* curve, const AcGePoint3d& pt, double& param, double tol) {
  return curve ? GetParamAtPoint(*curve, pt, param, tol) : 0;
}

}  // namespace QzFun::ent
