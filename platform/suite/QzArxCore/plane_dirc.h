// QzFun::geo::GetPlaneDirc: the plan direction in which a plane rises. REAL.
#pragma once

#include "arx/ge/plane.h"
#include "arx/ge/vector3d.h"

namespace QzFun::geo {

// The unit plan vector (z 0) of steepest ascent of the plane, whichever way its normal points;
// the zero vector for a level plane, and for a vertical or degenerate one (no plan slope).
AcGeVector3d GetPlaneDirc(const AcGePlane& plane);

}  // namespace QzFun::geo
