// CMovePoly: closed outlines with every segment moved by its own distance (lines parallel, arcs
// about their centres), neighbours re-joined. REAL, on the region kernel's per-edge offset.
#pragma once

#include "arx/ge/arrays.h"
#include "suite/QzCadCore/area.h"

class AcDbPolyline;

class CMovePoly {
 public:
  // Segment i moves by offsets[i], positive to its right: outward for a counter-clockwise
  // outline, inward for a clockwise one (suite/QzCadCore/geom_tolerance.h). Where neighbours
  // are parallel within angTol, or their corner would reach too far, they are joined by an
  // inserted segment (connect = 1) or halfway between their moved ends (connect = 0); parallel
  // neighbours whose moved ends lie within distTol just meet. The moved outline lists its segments in the order of the source
  // segments, inserted ones between them; segments that collapse are dropped. It may cross
  // itself where the move folds it over (CAreaOprFast::AnalyseAreas untangles it).
  // Returns 1, 0 when the offsets do not match the segments or nothing is left.
  static int MovePolyClosed(const AcDbPolyline& pl, const AcGeDoubleArray& offsets, AcDbPolyline& moved,
                            int connect = 1, double angTol = 0.087, double distTol = 1.0);
  // The same on an area; every moved border keeps its attach object and tags.
  static int MovePolyClosed(const CGeArea& area, const AcGeDoubleArray& offsets, CGeArea& moved);
  static int MovePolyClosed(const CGeArea* area, const AcGeDoubleArray& offsets, CGeArea* moved);
};
