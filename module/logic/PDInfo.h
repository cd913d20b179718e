// PDInfo: the slope of one roof edge, as the roof-edge slope dialog hands it to the multi-slope
// roof build.
#pragma once

#include <cmath>

struct PDInfo {
  // Rise over run: the tangent of the slope angle.
  double slope = std::tan(3.14159265358979323846 / 6.0);
  // Degrees while the dialog edits it, radians in the records it hands out.
  double angle = 30.0;
  // The eave height, in drawing units (mm).
  double height = 3000.0;
};
