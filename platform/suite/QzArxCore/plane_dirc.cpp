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

bool IsSameLine(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double tol) {
  const AcGePoint3d* pts[3] = {&p1, &p2, &p3};
  // The line through the pair farthest apart is the best-conditioned one to measure against.
  int a = 0, b = 1, c = 2;
  double longest = -1.0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double d = pts[i]->distanceTo(*pts[j]);
    if (d > longest) {
      longest = d;
      a = i;
      b = j;
      c = k;
    }
  }
  if (longest <= tol) return true;
  const AcGeVector3d u = (*pts[b] - *pts[a]) / longest;
  const AcGeVector3d w = *pts[c] - *pts[a];
  return u.crossProduct(w).length() <= tol;
}

}  // namespace QzFun::geo
