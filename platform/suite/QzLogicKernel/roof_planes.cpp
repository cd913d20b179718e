// The multi-slope service on the region kernel's roof solver: planes become eaves with their
// plane as a height function, the faces come back as plan loops lifted onto their planes.
#include "suite/QzLogicKernel/roof_planes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "suite/QzCadCore/geom_skeleton.h"
#include "suite/QzCadCore/geom_tolerance.h"

CPlaneWM::CPlaneWM(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : pts_{p1, p2, p3}, plane_(p2, p1, p3) {
  lines_.append(AcGeLine3d(p1, p2));
}

const AcGePoint3d& CPlaneWM::GetPoint(int i) const {
  if (i < 0 || i > 2) throw std::out_of_range("CPlaneWM::GetPoint: " + std::to_string(i));
  return pts_[i];
}

int CPlaneWM::Intersect(const CPlaneWM& other, AcGeLine3d& line) const {
  if (!IsValid() || !other.IsValid()) return 0;
  return plane_.intersectWith(other.plane_, line) ? 1 : 0;
}

namespace MultiPD {

namespace {

// A plane that is not upright, as z = gx * x + gy * y + k.
bool HeightOf(const AcGePlane& plane, qzgeo::RoofEave& eave) {
  AcGeVector3d n = plane.normal();
  AcGePoint3d o = plane.pointOnPlane();
  if (!plane.isValid() || std::fabs(n.z) < 1e-9) return false;
  eave.gx = -n.x / n.z;
  eave.gy = -n.y / n.z;
  eave.k = o.z + (n.x * o.x + n.y * o.y) / n.z;
  return true;
}

}  // namespace

int GetSpaceWM(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces) {
  faces.RemoveAll();
  const INT_PTR n = planes.GetSize();
  if (n < 3) return 0;
  std::vector<qzgeo::RoofEave> eaves;
  for (INT_PTR i = 0; i < n; ++i) {
    const CPlaneWM* p = planes[i];
    const CPlaneWM* next = planes[(i + 1) % n];
    if (!p || !next) return 0;
    qzgeo::RoofEave e;
    e.at = {p->GetPoint(0).x, p->GetPoint(0).y};
    if (!HeightOf(p->GetPlane(), e)) return 0;
    // Each eave must end where the next begins.
    AcGePoint3d end = p->GetPoint(1), begin = next->GetPoint(0);
    if (std::hypot(end.x - begin.x, end.y - begin.y) > qzgeo::tol::kBorder) return 0;
    eaves.push_back(e);
  }
  std::vector<std::vector<qzgeo::PtLoop>> loops;
  std::string why;
  if (!qzgeo::RoofFaces(eaves, loops, why)) return 0;
  for (size_t i = 0; i < loops.size(); ++i)
    for (const qzgeo::PtLoop& loop : loops[i]) {
      AcGePoint3dArray pts;
      for (const qzgeo::Pt& p : loop) pts.append(AcGePoint3d(p.x, p.y, eaves[i].Height(p)));
      faces.Add(pts);
    }
  return 1;
}

}  // namespace MultiPD
