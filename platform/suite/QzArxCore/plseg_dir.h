// QzFun::geo::GetDirectOfPlSeg: the direction of travel along one polyline segment (a line or
// an arc by its bulge) at a point of it. REAL.
#pragma once

#include "arx/ge/point3d.h"
#include "arx/ge/vector2d.h"

namespace QzFun::geo {

// The unit plan direction of the segment from start to end at `at`: the chord's for a straight
// segment (bulge 0), the arc's tangent for a curved one (bulge tan of a quarter of its angle,
// positive counter-clockwise), taken at the point of the arc's circle in the direction of `at`
// from its centre. 1, or 0 (dir untouched) for a segment of no length or `at` on the centre.
int GetDirectOfPlSeg(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, const AcGePoint3d& at,
                     AcGeVector2d& dir);

}  // namespace QzFun::geo
