// QzGeFun: the suite's tolerant comparisons of planes and point lists in space (REAL).
#pragma once

#include "arx/ge/arrays.h"
#include "arx/ge/plane.h"

namespace QzGeFun {

// One plane: normals parallel (either way round) within vecTol, as the sine of the angle between
// them, and each plane's origin within distTol of the other plane. Degenerate planes are never
// the same.
bool IsSamePlane(const AcGePlane& a, const AcGePlane& b, double vecTol, double distTol);
// Points within tol of an earlier point are given that point's coordinates, so nearly equal
// points become equal. Returns how many were moved.
int MoveSamePoints(AcGePoint3dArray& points, double tol);

}  // namespace QzGeFun
