// Plan collinearity of three points.
#include "suite/QzArxCore/geo_line.h"

#include <cmath>

namespace QzFun::geo {

int IsSameLine(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double tol) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  const double len = std::hypot(dx, dy);
  if (!(len > tol)) return 1;
  // The plan distance of p3 from the line: the cross product over the base length.
  const double dist = std::fabs(dx * (p3.y - p1.y) - dy * (p3.x - p1.x)) / len;
  return dist <= tol ? 1 : 0;
}

}  // namespace QzFun::geo
