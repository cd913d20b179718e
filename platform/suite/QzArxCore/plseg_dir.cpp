// The direction along a line or arc segment of a polyline.
#include "suite/QzArxCore/plseg_dir.h"

#include <cmath>

#include "arx/ge/tol.h"

namespace QzFun::geo {

int GetDirectOfPlSeg(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, const AcGePoint3d& at,
                     AcGeVector2d& dir) {
  const AcGeVector2d chord(end.x - start.x, end.y - start.y);
  const double length = chord.length();
  if (!std::isfinite(length) || !std::isfinite(bulge) || length <= AcGeContext::gTol.equalPoint()) return 0;
  if (bulge == 0.0) {
    dir = chord / length;
    return 1;
  }
  // The centre lies off the chord's middle, to its left for a counter-clockwise arc, by
  // (c/2)(1 - b^2)/(2b).
  const AcGeVector2d left = chord.perpVector() / length;
  const double off = length / 2 * (1 - bulge * bulge) / (2 * bulge);
  const double cx = (start.x + end.x) / 2 + left.x * off, cy = (start.y + end.y) / 2 + left.y * off;
  const AcGeVector2d radial(at.x - cx, at.y - cy);
  const double r = radial.length();
  if (r <= AcGeContext::gTol.equalPoint()) return 0;
  // Counter-clockwise travel turns the radius +90 degrees, clockwise -90.
  dir = (bulge > 0 ? radial.perpVector() : -radial.perpVector()) / r;
  return 1;
}

}  // namespace QzFun::geo
