// Closed loops of bulge edges, the kernel's own region type: exact area, orientation, point
// location, self-intersection, and the vertex clean-up that outlines get before they are used.
#pragma once

#include <string>
#include <vector>

#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo {

// A vertex and the edge that starts at it (to the next vertex, the last back to the first).
struct Vtx {
  double x = 0, y = 0, bulge = 0;
  SrcKey src = kNoSrc;
  Pt P() const { return {x, y}; }
};

using Loop = std::vector<Vtx>;

// A region: outer loops counter-clockwise, holes clockwise, each hole inside one outer loop.
struct Shape {
  Loop outer;
  std::vector<Loop> holes;
};

Seg EdgeOf(const Loop& l, size_t i);
Loop LoopFromSegs(const std::vector<Seg>& segs);  // each segment's begin and bulge; ends assumed joined
std::vector<Seg> SegsOf(const Loop& l);

double SignedArea(const Loop& l);
double Perimeter(const Loop& l);
Box BoxOf(const Loop& l);
// Same loop run the other way; the start vertex stays first.
Loop ReversedLoop(const Loop& l);
void MakeCCW(Loop& l);
bool FiniteLoop(const Loop& l);

// 1 inside, 0 outside, -1 within tol of the loop itself.
int Locate(const Loop& l, Pt p, double tol);
int Locate(const Shape& s, Pt p, double tol);
// Winding number of the loop about p (p not on it).
int Winding(const Loop& l, Pt p);

// Nearest edge to p; the index of that edge, or -1 for an empty loop.
int NearestEdge(const Loop& l, Pt p, Pt* nearest = nullptr, double* dist = nullptr);

// Two edges that are not neighbours meet, or neighbours overlap beyond their shared vertex.
bool SelfIntersects(const Loop& l, double tol);
// The same for a chain of segments, each starting where the one before ends; an open chain
// (closed false) has no edge back to its start, but one that ends on its start joins there.
bool SelfIntersects(const std::vector<Seg>& segs, bool closed, double tol);

// Vertex clean-up. Bit 1 of mode: drop vertices that coincide with the next one (within tol).
// Bit 2: drop vertices that lie within tol of the straight line through their neighbours
// (straight joints and spikes), and join consecutive arcs on one circle.
// Returns the number of vertices dropped.
int CleanLoop(Loop& l, double tol, int mode, std::vector<int>* removedIndices = nullptr);

// The outline is no more than a point: every point of it within tol of its first vertex.
bool IsPointLoop(const Loop& l, double tol);

// The point of the loop farthest along direction d.
Pt FarPoint(const Loop& l, Pt d);

// A point strictly inside the region of a counter-clockwise loop (false when it has no inside).
bool InteriorPoint(const Loop& l, Pt& out);

}  // namespace qzgeo
