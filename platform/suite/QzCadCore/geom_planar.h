// Faces of a set of polylines, our own planar arrangement: one pass of snap rounding on an integer
// grid nodes them, and the faces are traced on the noded graph with exact integer predicates.
// Every face edge keeps the polyline it came from.
#pragma once

#include <string>
#include <vector>

#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo::planar {

// A closed ring: the edge from pts[i] to the next point (the last back to the first) lies on
// polyline src[i].
struct Ring {
  std::vector<Pt> pts;
  std::vector<int> src;
};

// A bounded face: its outline clockwise, and the outlines of the islands standing in it
// counter-clockwise.
struct Face {
  Ring outer;
  std::vector<Ring> holes;
};

// The bounded faces of the arrangement of the polylines, their points snapped to a grid of cell
// `grid`. Polylines are cut wherever they meet or cross; dangling pieces and bridges bound nothing
// and are left out. Where polylines overlap, the common piece belongs to the lowest-numbered one.
// Faces come in the order of the first piece on their outline (polylines in the order given, each
// from its start, a piece run forwards before backwards), and each outline starts with that piece,
// so the same input always gives the same faces. False, with why, when a point does not fit the grid.
bool FacesOf(const std::vector<std::vector<Pt>>& polylines, double grid, std::vector<Face>& faces, std::string& why);

}  // namespace qzgeo::planar
