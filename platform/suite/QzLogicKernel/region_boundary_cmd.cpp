// The "-boundary" tracer on the region kernel, and its installation with the host.
#include "suite/QzLogicKernel/region_boundary_cmd.h"

#include "arx/ed/boundary_cmd.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzLogicKernel/region_area_opr.h"

namespace qzcad {

bool TraceBoundary(const AcDbObjectIdArray& set, const AcGePoint3d& point, AcDbPolyline& outline) {
  CGeBorderArray borders;
  for (int i = 0; i < set.length(); ++i) EntityBorders(set[i], borders);
  CAreaOprFast analysis;
  CGeArea outer;
  CGeAreaArray inner;
  if (!analysis.GetBoundArea(point, borders, outer, inner)) return false;
  outer.Adjust(1);
  return outer.GetPoly(outline) != 0;
}

}  // namespace qzcad

namespace {
const bool kInstalled = (acedSetBoundaryTracer(qzcad::TraceBoundary), true);
}  // namespace
