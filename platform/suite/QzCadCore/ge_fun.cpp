// Tolerant comparisons of planes and point lists.
#include "suite/QzCadCore/ge_fun.h"

#include <cmath>

namespace QzGeFun {

bool IsSamePlane(const AcGePlane& a, const AcGePlane& b, double vecTol, double distTol) {
  if (!a.isValid() || !b.isValid()) return false;
  // Catches opposite normals too, as their cross product also vanishes.
  if (a.normal().crossProduct(b.normal()).length() > vecTol) return false;
  return std::fabs(a.signedDistanceTo(b.pointOnPlane())) <= distTol &&
         std::fabs(b.signedDistanceTo(a.pointOnPlane())) <= distTol;
}

int MoveSamePoints(AcGePoint3dArray& points, double tol) {
  int moved = 0;
  for (int i = 1; i < points.length(); ++i)
    for (int j = 0; j < i; ++j)
      if (points[i].distanceTo(points[j]) <= tol) {
        if (points[i] != points[j]) ++moved;
        // Later points are compared with the moved position, so merging doesn't creep: with tol 1,
        // points at 0, 0.9 and 1.8 become 0, 0 and 1.8.
        points[i] = points[j];
        break;
      }
  return moved;
}

}  // namespace QzGeFun
