// The region kernel's engine: faces of a set of borders, booleans, splits and repairs on bulge
// loops. Arcs go to the engine (GEOS, or our own arrangement for faces) as chords and come back as
// arcs; every output edge keeps the source tag of the input edge it lies on. An operation either succeeds with a checked result or fails with a
// message; it never returns half a region.
#pragma once

#include <string>
#include <vector>

#include "suite/QzCadCore/geom_loop.h"

namespace qzgeo {

struct OpStatus {
  bool ok = true;
  std::string error;
  static OpStatus Fail(std::string why) { return OpStatus{false, std::move(why)}; }
};

struct EngineOptions {
  double sagitta = tol::kSagitta;
  double grid = tol::kGrid;
  double gapClose = tol::kGapClose;  // faces only: gaps narrower than this are closed
  // Union only: a shape keeps at most its first hole, for callers that only ask whether it has any.
  bool firstHoleOnly = false;
};

// The bounded faces of the arrangement of the borders: each face's outer loop counter-clockwise,
// its holes (the outlines of islands inside it) clockwise. Dangling borders bound nothing.
OpStatus Faces(const std::vector<Seg>& borders, std::vector<Shape>& faces, const EngineOptions& opt = {});
// The face that contains p (found = false when p lies in no bounded face or on a border).
OpStatus FaceAt(const std::vector<Seg>& borders, Pt p, Shape& face, bool& found, const EngineOptions& opt = {});

// Booleans over sets of shapes (each set may overlap itself; it is united first).
OpStatus Union(const std::vector<Shape>& a, std::vector<Shape>& out, const EngineOptions& opt = {});
OpStatus Difference(const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out,
                    const EngineOptions& opt = {});
OpStatus Intersection(const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out,
                      const EngineOptions& opt = {});
// The pieces of a region cut by curves; the cutting edges keep their own tags in the pieces.
OpStatus Split(const std::vector<Shape>& region, const std::vector<Seg>& cuts, std::vector<Shape>& pieces,
               const EngineOptions& opt = {});
// The region a possibly self-crossing loop encloses in its own sense: the parts wound the same
// way as the loop as a whole (or, with sense +1 / -1, as that sense), united.
OpStatus Repair(const Loop& loop, std::vector<Shape>& out, const EngineOptions& opt = {}, int sense = 0);

// Groups of shapes that touch or overlap (within tol), each group in ascending index order.
OpStatus TouchGroups(const std::vector<Shape>& shapes, double tol, std::vector<std::vector<int>>& groups,
                     const EngineOptions& opt = {});
// For each pair (i, j), 1 when shapes i and j alone would form one touch group within tol, 0
// when not or when either cannot be taken; each shape goes to the engine once.
void MeetPairs(const std::vector<Shape>& shapes, const std::vector<std::pair<int, int>>& pairs, double tol,
               std::vector<char>& meet, const EngineOptions& opt = {});
// Relation code of two shapes, as geom_tolerance.h lists them.
OpStatus Relation(const Shape& a, const Shape& b, double tol, int& code, const EngineOptions& opt = {});

// Shapes made from loops: outer loops counter-clockwise; a loop inside another becomes its hole.
std::vector<Shape> ShapesFromLoops(const std::vector<Loop>& loops);
double Area(const Shape& s);
double Area(const std::vector<Shape>& s);

}  // namespace qzgeo
