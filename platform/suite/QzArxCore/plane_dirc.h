// QzFun::geo: the plan direction in which a plane rises, and whether three points lie on one line
// (so fix no plane). REAL.
#pragma once

#include "arx/ge/plane.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

namespace QzFun::geo {

// The unit plan vector (z 0) of steepest ascent of the plane, whichever way its normal points;
// the zero vector for a level plane, and for a vertical or degenerate one (no plan slope).
AcGeVector3d GetPlaneDirc(const AcGePlane& plane);
// True when the three points lie on one line within tol: two of them within tol of each other,
// or the third within tol of the line through the two farthest apart.
bool IsSameLine(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double tol);

}  // namespace QzFun::geo
