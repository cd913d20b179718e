// Roof faces over a plan outline: a weighted straight skeleton in which every eave rises inward from
// its own height at its own slope, followed as a wavefront (edge and split events) from the lowest
// eave up. REAL: the faces tile the outline and are checked before they are given back.
#pragma once

#include <string>
#include <vector>

#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo {

// One eave: the outline edge from `at` to the next eave's `at` (the last to the first), and its roof
// plane z = gx * x + gy * y + k, which must rise into the outline.
struct RoofEave {
  Pt at;
  double gx = 0, gy = 0, k = 0;
  double Height(Pt p) const { return gx * p.x + gy * p.y + k; }
};

using PtLoop = std::vector<Pt>;

// The roof face of every eave, in eave order: the ground its front sweeps while all fronts rise
// (a front being where its plane reaches the current height), each front cut off where it meets
// its neighbours, clipped to the outline. So over a convex outline a face is where its plane is the
// lowest, and over a concave one no wing takes the ground of another. A face is one
// counter-clockwise loop beginning with its eave edge (more than one only where the clipping
// divides it); an eave whose face has no area gets none. The outline may run either way.
// False, with the reason, when the eaves make no roof: fewer than three, an outline that crosses
// itself or encloses nothing, a plane that does not rise inward, or a wavefront that could not be
// followed to its end.
bool RoofFaces(const std::vector<RoofEave>& eaves, std::vector<std::vector<PtLoop>>& faces, std::string& why);

}  // namespace qzgeo
