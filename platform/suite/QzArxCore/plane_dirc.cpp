// The rising direction of a plane in plan.
#include "suite/QzArxCore/plane_dirc.h"

#include <cmath>

namespace QzFun::geo {

AcGeVector3d GetPlaneDirc(const AcGePlane& plane) {
  const AcGeVector3d n = plane.normal();
  // z = z0 - (n.x x + n.y y) / n.z: the plane rises along -(n.x, n.y) / n.z.
  if (n.z == 0.0 || (n.x == 0.0 && n.y == 0.0)) return AcGeVector3d(0, 0, 0);
  const double s = n.z > 0.0 ? -1.0 : 1.0;
  const double x = s * n.x, y = s * n.y;
  const double len = std::hypot(x, y);
  return AcGeVector3d(x / len, y / len, 0.0);
}

}  // namespace QzFun::geo
