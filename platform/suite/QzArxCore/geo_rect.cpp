// Plan boxes and the foot of a point on a line.
#include "suite/QzArxCore/geo_rect.h"

#include <algorithm>

namespace QzFun::geo {

int GetExtentBy2Pt(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbExtents& extents) {
  extents.set(AcGePoint3d(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::min(p1.z, p2.z)),
              AcGePoint3d(std::max(p1.x, p2.x), std::max(p1.y, p2.y), std::max(p1.z, p2.z)));
  return 1;
}

int IsInRect(const AcGePoint3d& pt, const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
  const bool x = pt.x >= std::min(corner1.x, corner2.x) && pt.x <= std::max(corner1.x, corner2.x);
  const bool y = pt.y >= std::min(corner1.y, corner2.y) && pt.y <= std::max(corner1.y, corner2.y);
  return x && y ? 1 : 0;
}

AcGePoint2d GetProjectionPoint(const AcGePoint2d& pt, const AcGeLine2d& line) {
  const AcGeVector2d v = line.vector();
  const double len2 = v.dotProduct(v);
  // A line without direction has only its point.
  if (len2 == 0.0) return line.pointOnLine();
  const double t = (pt - line.pointOnLine()).dotProduct(v) / len2;
  return line.pointOnLine() + v * t;
}

AcGePoint3d GetProjectionPoint(const AcGePoint3d& pt, const AcGeLine2d& line) {
  const AcGePoint2d f = GetProjectionPoint(AcGePoint2d(pt.x, pt.y), line);
  return AcGePoint3d(f.x, f.y, pt.z);
}

double GetArea(const AcDbObjectId& curve) {
  AcDbCurve* c = nullptr;
  if (acdbOpenObject(c, curve, AcDb::kForRead) != Acad::eOk) return 0.0;
  double area = 0.0;
  if (c->getArea(area) != Acad::eOk) area = 0.0;
  c->close();
  return area;
}

}  // namespace QzFun::geo
