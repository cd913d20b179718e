// The "-boundary" tracer on the region kernel, and its installation with the host.
#include "suite/QzLogicKernel/region_boundary_cmd.h"

#include <algorithm>
#include <vector>

#include "arx/db/database.h"
#include "arx/ed/boundary_cmd.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzLogicKernel/region_area_opr.h"

namespace qzcad {

namespace {

// The first window round the point, half its side, and how far inside a window a region must
// lie to be taken from it: well beyond the gaps the kernel closes (1.0), so what lies outside
// the window cannot reach the region.
constexpr double kFirstWindow = 8000.0;
constexpr double kWindowMargin = 1000.0;

bool Meets(const AcDbPlanBox& a, const AcDbPlanBox& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool Trace(const AcDbObjectIdArray& set, const AcGePoint3d& point, CGeArea& outer) {
  CGeBorderArray borders;
  for (int i = 0; i < set.length(); ++i) EntityBorders(set[i], borders);
  CAreaOprFast analysis;
  CGeAreaArray inner;
  if (!analysis.GetBoundArea(point, borders, outer, inner)) return false;
  outer.Adjust(1);
  return true;
}

// The region lies inside the rectangle.
bool Inside(const CGeArea& area, double minX, double minY, double maxX, double maxY) {
  AcDbPolyline pl;
  AcDbExtents ext;
  if (area.GetPoly(pl) == 0 || pl.getGeomExtents(ext) != Acad::eOk) return false;
  return ext.minPoint().x >= minX && ext.maxPoint().x <= maxX && ext.minPoint().y >= minY && ext.maxPoint().y <= maxY;
}

}  // namespace

// Only what lies near the point can bound the region round it: the set is traced in growing
// windows round the point (what the database's plan index puts in them, and what it has no box
// for), and a window is taken once the region found in it lies well inside it. Otherwise, and
// once a window holds the whole set, the whole set is traced.
bool TraceBoundary(const AcDbObjectIdArray& set, const AcGePoint3d& point, AcDbPolyline& outline) {
  std::vector<AcDbPlanBox> boxes(static_cast<size_t>(set.length()));
  std::vector<bool> known(boxes.size());
  double reach = 0.0;
  for (int i = 0; i < set.length(); ++i) {
    AcDbPlanBox& b = boxes[static_cast<size_t>(i)];
    known[static_cast<size_t>(i)] = acdbEntityPlanBox(set[i], b);
    if (!known[static_cast<size_t>(i)]) continue;
    reach = std::max({reach, point.x - b.minX, b.maxX - point.x, point.y - b.minY, b.maxY - point.y});
  }
  CGeArea outer;
  bool found = false;
  for (double half = kFirstWindow; half < reach && !found; half *= 2.0) {
    const AcDbPlanBox window{point.x - half, point.y - half, point.x + half, point.y + half};
    AcDbObjectIdArray near;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (!known[i] || Meets(window, boxes[i])) near.append(set[static_cast<int>(i)]);
    if (near.length() == set.length()) break;
    const double inset = half - kWindowMargin;
    CGeArea trial;
    found = Trace(near, point, trial) &&
            Inside(trial, point.x - inset, point.y - inset, point.x + inset, point.y + inset);
    if (found) outer = trial;
  }
  if (!found && !Trace(set, point, outer)) return false;
  return outer.GetPoly(outline) != 0;
}

}  // namespace qzcad

namespace {
const bool kInstalled = (acedSetBoundaryTracer(qzcad::TraceBoundary), true);
}  // namespace
