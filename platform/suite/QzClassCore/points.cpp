// The suite's same-point test.
#include "suite/QzClassCore/points.h"

namespace qzcommon {

bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol) { return a.distanceTo(b) <= tol; }

}  // namespace qzcommon
