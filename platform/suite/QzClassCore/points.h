// qzcommon point helper: the suite's tolerant same-point test (REAL).
#pragma once

#include "arx/ge/point3d.h"

namespace qzcommon {

// True when the points lie within tol of each other in space.
bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol);

}  // namespace qzcommon
