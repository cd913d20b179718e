// QzFun::ent::GetParamAtPoint: where on a curve a point lies. REAL over the curve's geometry.
#pragma once

#include "arx/ge/point3d.h"

class AcDbCurve;

namespace QzFun::ent {

// 1 with the curve's parameter at pt when pt lies within tol of the curve (in space: a point
// above or below a plan curve is not on it), else 0 (param untouched).
int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& pt, double& param, double tol = 1e-6);
int GetParamAtPoint(const AcDbCurve* curve, const AcGePoint3d& pt, double& param, double tol = 1e-6);

}  // namespace QzFun::ent
