// CQZGeoOpr: the rebar project library's geometry helpers (offsets of closed outlines, point
// tests, self-intersection, curve extension, and the simple extended-data record of one
// application). REAL, on the region kernel and the drawing database.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "mfc/cstring.h"

class AcDbPolyline;

class CQZGeoOpr {
 public:
  static CQZGeoOpr* Instance();

  // Segment i moved outward by dists[i] (inward when negative), whichever way the outline runs;
  // the result cleaned to the region it encloses (its largest piece) and closed, in the
  // outline's own winding. Returns 1, 0 when the counts differ or nothing is left.
  int MovePoly_Spec(const AcDbPolyline& pl, const AcGeDoubleArray& dists, AcDbPolyline& out);
  // Every segment moved by d to its left (inward for a counter-clockwise outline).
  int MoveSimplePoly(const AcDbPolyline& pl, double d, AcDbPolyline& out);
  // Every segment moved outward by d (a negative d shrinks), whichever way the outline runs.
  int MoveSimplePoly_Spec(const AcDbPolyline& pl, double d, AcDbPolyline& out);
  int MoveSimplePoly_Spec(const AcDbPolyline& pl, double d, AcDbPolyline* out);

  // 1 when pt lies inside (or on) the outline of the entity, or of the polyline.
  int IsPtIn(const AcGePoint3d& pt, const AcDbObjectId& id);
  int IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& outline);
  // 1 when pt lies outside the outline by more than tol.
  int IsPtOut(const AcGePoint3d& pt, const AcDbPolyline& outline, double tol);
  // 1 when two segments of the outline cross or overlap.
  int IsSelfIntersect(const AcDbPolyline& pl);
  int IsSelfIntersect(const AcDbObjectId& id);

  // Lengthens an open curve entity (line, arc, open polyline) by dist at its start (end 1) or its
  // end (end 0), along its own line or circle. Returns 1, 0 for other entities or on failure.
  int Extend(const AcDbObjectId& curve, int end, double dist);

  // The entity's extended data of application app: the two integers and the text, replacing any
  // earlier record of app (the application is registered when needed). Returns 1 on success.
  int AppendAppName(const AcDbObjectId& id, const ACHAR* app, int first, int second, const ACHAR* text);
  // Reads that record back. Returns 1 when the entity has it; the outputs are untouched otherwise.
  int GetSimpleInfo(const AcDbObjectId& id, const ACHAR* app, int& first, int& second, CString& text);
};
