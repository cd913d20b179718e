// QzFun::geo::IsSameLine: whether three points lie on one line in plan. REAL.
#pragma once

#include "arx/ge/point3d.h"

namespace QzFun::geo {

// 1 when p3 lies within tol (plan distance, z ignored) of the line through p1 and p2, or when p1
// and p2 themselves lie within tol of each other (they fix no line, so no third point leaves it);
// else 0.
int IsSameLine(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double tol);

}  // namespace QzFun::geo
