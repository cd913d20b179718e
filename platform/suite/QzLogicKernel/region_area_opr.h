// CAreaOprFast: the logic kernel's area analysis (faces of borders, united outlines, splits,
// intersections, relations, the region round a point), a thin face on the region kernel.
// REAL. A failed operation returns 0 and leaves its outputs empty; LastError says why.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/cstring.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class AcDbPolyline;

class CAreaOprFast {
 public:
  CAreaOprFast() = default;

  // mode 1: the smallest closed areas the borders enclose (rooms between walls), each border
  // keeping its attach object; an island is an area of its own, the area round it keeps only its
  // outer loop. mode 0: the outlines of the region the borders enclose, united.
  // Gaps narrower than 1.0 between borders are closed first.
  // Returns 0 when no area is found (or on failure), 1 when areas were found, and in mode 0
  // 2 when a united outline enclosed an inner loop that its area now covers.
  int AnalyseAreas(const CGeBorderArray& borders, CGeAreaArray& areas, int mode = 1);
  // Entities: mode 1 as above on their borders (qzcad::EntityBorders); mode 0 unites the regions
  // of their closed outlines (qzcad::EntityOutline), and the faces of the borders of entities
  // that have none.
  int AnalyseAreas(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode = 0);
  // The region a closed outline encloses in its own sense, untangled where it crosses itself
  // (the parts wound against the outline as a whole are dropped). The mode is not used.
  int AnalyseAreas(const AcDbPolyline& outline, CGeAreaArray& areas, int mode = 0);
  // The same analyses, for large sets.
  int AnalyseAreas_Large(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode = 0);
  int AnalyseAreas_Large(const CGeBorderArray& borders, CGeAreaArray& areas, int mode = 0);

  // The pieces of an entity's outline (or an outline) cut by curves. Returns 1 with the pieces
  // (a single piece when the curves do not cut it), 2 when a piece enclosed an inner loop (a
  // closed curve inside it) that its outline now covers, 0 on failure.
  int SplitArea(const AcDbObjectId& entity, const AcDbObjectIdArray& cuts, CGeAreaArray& pieces);
  int SplitArea(const AcDbPolyline& outline, const AcArray<AcDbPolyline*>& cuts, CGeAreaArray& pieces, int mode = 1);
  int SplitArea(const CGeArea& area, const CGeBorderArray& cuts, CGeAreaArray& pieces);
  // Every area cut by every line; the pieces of all areas in order.
  int SplitAreas(const AcDbObjectIdArray& areas, const AcDbObjectIdArray& lines, CGeAreaArray& pieces);
  int SplitAreas(const CGeAreaArray& areas, const CGeBorderArray& lines, CGeAreaArray& pieces);

  // The pieces common to both areas. Returns their number (0 also on failure).
  int IntersectArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& pieces);
  // Relation code of two areas (suite/QzCadCore/geom_tolerance.h): 0 apart, 1 overlapping,
  // 2 touching along an edge, 3 touching at points, 4 a covers b, 5 b covers a, -1 failure.
  int GetAreaRelation(const CGeArea& a, const CGeArea& b, double tol = 1e-3);
  int GetAreaRelation(const AcDbObjectId& a, const AcDbObjectId& b, double tol = 1e-3);

  // The smallest closed loop of the borders round pt (outer) and the loops inside it (inner,
  // each counter-clockwise). Non-zero exactly when such a loop exists.
  int GetBoundArea(const AcGePoint3d& pt, const CGeBorderArray& borders, CGeArea& outer, CGeAreaArray& inner);

  // Why the last call failed (empty after a success).
  const CString& LastError() const { return error_; }

 private:
  CString error_;
};
