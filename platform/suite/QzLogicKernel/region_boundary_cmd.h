// The region kernel's tracer behind the host's "-boundary" command, installed when the library
// loads so the command works wherever the suite is present. REAL.
#pragma once

#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/point3d.h"

namespace qzcad {

// The outer loop of the smallest closed region that the borders of the entities in `set`
// (qzcad::EntityBorders) form round `point`, counter-clockwise, as a closed polyline. False when no
// closed region holds the point.
bool TraceBoundary(const AcDbObjectIdArray& set, const AcGePoint3d& point, AcDbPolyline& outline);

}  // namespace qzcad
