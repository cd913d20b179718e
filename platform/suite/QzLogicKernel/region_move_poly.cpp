// CMovePoly on the kernel's per-edge offset (which moves edges to their left; ours go right).
#include "suite/QzLogicKernel/region_move_poly.h"

#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_offset.h"

using namespace qzcad;

namespace {
// Moves the segments of closed outlines by one offset each. Both outline forms pass through here,
// where a count that differs from the number of segments is refused before the kernel runs; the
// callers write their result only on success.
bool Move(const qzgeo::Loop& l, const AcGeDoubleArray& offsets, qzgeo::Loop& out, int connect, double angTol,
          double distTol) {
  if (l.size() < 2 || static_cast<size_t>(offsets.length()) != l.size()) return false;
  std::vector<double> left(l.size());
  // An offset of 5 to the right is -5 to the left.
  for (size_t i = 0; i < l.size(); ++i) left[i] = -offsets[static_cast<int>(i)];
  qzgeo::OffsetOptions opt;
  opt.parallelAngle = angTol;
  opt.joinDist = distTol;
  opt.connectors = connect != 0;
  return qzgeo::OffsetLoop(l, left, out, opt);
}
}  // namespace

int CMovePoly::MovePolyClosed(const AcDbPolyline& pl, const AcGeDoubleArray& offsets, AcDbPolyline& moved,
                              int connect, double angTol, double distTol) {
  qzgeo::Loop out;
  if (!Move(LoopOf(pl), offsets, out, connect, angTol, distTol)) return 0;
  // Read before moved is written, so one polyline may serve as both source and result.
  double elev = pl.elevation();
  PolyFromLoop(out, moved);
  moved.setElevation(elev);
  return 1;
}

int CMovePoly::MovePolyClosed(const CGeArea& area, const AcGeDoubleArray& offsets, CGeArea& moved) {
  qzgeo::Loop out;
  if (!Move(LoopOf(area), offsets, out, 1, qzgeo::tol::kParallelAngle, qzgeo::tol::kBorder)) return 0;
  // The source borders go along so that the new ones can take over their data.
  moved = AreaFromLoop(out, BordersOf(area));
  return 1;
}

int CMovePoly::MovePolyClosed(const CGeArea* area, const AcGeDoubleArray& offsets, CGeArea* moved) {
  return area && moved ? MovePolyClosed(*area, offsets, *moved) : 0;
}
