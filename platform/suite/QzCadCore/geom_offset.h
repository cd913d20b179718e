// Offsets of closed bulge loops where every edge moves by its own distance: lines move parallel,
// arcs keep their centre and change radius; neighbours are re-joined and collapsed edges dropped.
#pragma once

#include <vector>

#include "suite/QzCadCore/geom_loop.h"

namespace qzgeo {

struct OffsetOptions {
  double mitreLimit = tol::kMitreLimit;  // a corner reaching farther than this times the offset is bevelled
  double parallelAngle = 1e-9;           // neighbours this near to parallel are not intersected
  double joinDist = 1e-9;                // parallel neighbours whose moved ends lie this close just meet
  bool connectors = true;                // false: neighbours that cannot meet join halfway between their ends
};

// Edge i of `in` moved by d[i] to its left (geom_tolerance.h). Where neighbours cannot meet, a
// connector edge (source kNoSrc) is inserted between them, so the moved edges keep the order of
// the source edges. The result may cross itself (Repair cleans it). false when nothing is left.
bool OffsetLoop(const Loop& in, const std::vector<double>& d, Loop& out, const OffsetOptions& opt = {});

// The moved loop cleaned to the region it encloses: the largest piece, counter-clockwise.
// outward > 0 grows the region whichever way `in` runs.
bool OffsetRegion(const Loop& in, const std::vector<double>& outward, Loop& out, const OffsetOptions& opt = {});

}  // namespace qzgeo
