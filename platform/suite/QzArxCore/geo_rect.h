// QzFun::geo helpers in plan: the box of two points, a point inside a box, a point's foot on a
// line, and the area a curve entity encloses. REAL.
#pragma once

#include "arx/db/entity.h"
#include "arx/db/objectid.h"
#include "arx/ge/line2d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"

namespace QzFun::geo {

// The box spanned by two corners in any order (min and max per coordinate). Returns 1.
int GetExtentBy2Pt(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbExtents& extents);
// 1 when pt lies in plan inside or on the rectangle of the two corners (any order), else 0.
int IsInRect(const AcGePoint3d& pt, const AcGePoint3d& corner1, const AcGePoint3d& corner2);
// The foot of pt on the unbounded plan line (z of the result: pt's).
AcGePoint2d GetProjectionPoint(const AcGePoint2d& pt, const AcGeLine2d& line);
AcGePoint3d GetProjectionPoint(const AcGePoint3d& pt, const AcGeLine2d& line);
// The area the curve encloses (an open one closed by a straight segment); 0 when the id names no
// curve or it cannot be opened.
double GetArea(const AcDbObjectId& curve);

}  // namespace QzFun::geo
