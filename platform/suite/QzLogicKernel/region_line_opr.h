// CGeLineOpr: the logic kernel's line operations (borders of entities, outline clean-up and
// repair, grouping of touching outlines). REAL, on the region kernel. One shared instance; every
// member may also be called on the class.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/collections.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class AcDbPolyline;

class CGeLineOpr {
 public:
  static CGeLineOpr* Instance();

  // The entity's single line border (a beam's or wall's centre line, a line, an arc), on the
  // heap for the caller to delete; nullptr when it has none.
  static CGeBorder* CreateBorder(const AcDbObjectId& id);
  // Every border of the entity (a wall's faces and caps, a column's outline, a polyline's
  // segments), attached to it, appended. Returns how many were appended.
  static int CreateBorder(const AcDbObjectId& id, CGeBorderArray& borders);

  // Both lines and within angTol (radians) of parallel, or both arcs on one circle within distTol.
  static bool IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol = 0.087, double distTol = 1.0);

  // Needless vertices of a polyline's or an outline entity's outline removed in the drawing
  // (QzPoly's modes and results; an outline entity keeps its outline when none would be left).
  // 0 also for any other entity and when it cannot be opened for write.
  static int RemoveVertexNotNeed(const AcDbObjectId& id, double tol = 1.0, int mode = 3);
  // A self-crossing outline replaced by the region it encloses (the largest piece when it falls
  // apart). Returns 0 when the outline was sound and left alone, 1 when it was repaired, 2 when
  // pieces had to be dropped, -1 when nothing could be made of it (left alone).
  static int DealWithSelfIntersect(AcDbPolyline& pl);
  // Spikes removed: vertices between two straight segments that turn back by more than
  // pi - angTol. Returns the number removed.
  static int DealSharpCorner(AcDbPolyline& pl, double angTol = 0.087);
  // The ids split into sets of outlines that touch or overlap each other (directly or through
  // others), in the order of their first member. Returns the number of sets.
  static int GroupByIntersect(const AcDbObjectIdArray& ids, CArray<AcDbObjectIdArray, AcDbObjectIdArray&>& sets);
  // A point well inside the outline. Returns 0 when the outline has no inside.
  static int GetPtOnArea(const AcDbPolyline& pl, AcGePoint3d& pt);
  // Ranges [a1, a2] and [b1, b2] (either order): mode 0 overlap by more than tol, mode 1 meet
  // or come within tol.
  static bool IsRangeInsect(double a1, double a2, double b1, double b2, int mode, double tol);
  // Consecutive borders that share an end (within 1e-6) joined into polylines, a new one after
  // each gap, closed when the chain comes back to its start. Each polyline runs the way the first
  // border of its run runs; the others are turned to follow on. The polylines are new (the
  // caller deletes them). Returns the number made.
  static int JoinToPolyline(const CGeBorderArray& chain, AcArray<AcDbPolyline*>& outlines);
};
