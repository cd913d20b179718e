// QzPoly and AreaOpr: the suite's polyline services (clean-up, lookups, explode into edges,
// copies from any closed curve, outline of a moved border). REAL: exact on bulges; the entities
// they make go into the drawing like any other.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/tol.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class AcDbExtents;
class AcDbPolyline;

namespace QzPoly {

// Needless vertices removed, the polyline changed in place. Mode bits: 1 drops a vertex that
// coincides with the next one (within the point tolerance); 2 drops a vertex that lies within
// the tolerance of the straight line through its neighbours (straight joints and spikes) and
// joins consecutive arcs on one circle; 3 does both. The forms without a tolerance use 1.0.
// Returns 0 when what is left no longer encloses an area (the polyline is still changed),
// 1 when nothing was removed, 2 when vertices were removed.
int RemoveVertexNotNeed(AcDbPolyline& pl, int mode = 3);
int RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tol, int mode = 3);
int RemoveVertexNotNeed(AcDbPolyline& pl, double tol, int mode);
// removed gets the indices (in the polyline as it was) of the vertices dropped.
int RemoveVertexNotNeed(AcDbPolyline& pl, AcArray<int>& removed, const AcGeTol& tol, int mode = 3);

// 1 when the whole outline lies within tol of its first vertex.
int IsPointPoly(const AcDbPolyline& pl, double tol);
// The outline's point farthest along a plan direction (vertices and arc extremes).
AcGePoint3d GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir);
AcGePoint3d GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir);
int GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir, AcGePoint3d& point);
int GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir, AcGePoint3d& point);

// One AcDbLine or AcDbArc per segment, in segment order, appended to the polyline's database on
// its current layer. consume erases the polyline afterwards. Returns the number of edges (0 when
// the polyline cannot be opened or has no segment).
int BreakPlToLineAndArc(const AcDbObjectId& plId, AcDbObjectIdArray& edges, bool consume);
// The same for an outline (a polyline entity's id, or one held in memory, which goes to the
// working database); the outline itself is left alone.
int ExplorePoly(const AcDbObjectId& plId, AcDbObjectIdArray& edges);
int ExplorePoly(const AcDbPolyline& outline, AcDbObjectIdArray& edges);

// Index of the segment nearest to pt (nearPt gets the nearest point), or -1.
int GetPtIndex(const AcDbPolyline& pl, const AcGePoint3d& pt, AcGePoint3d& nearPt);
int GetPtIndex(const AcDbObjectId& plId, const AcGePoint3d& pt, AcGePoint3d& nearPt);
// Index of the segment pt lies on (within tol::kOnStrict), or -1.
int GetPtIndexStrict(const AcDbPolyline& pl, const AcGePoint3d& pt);

// Copies a polyline (vertices, bulges, widths, closed flag, elevation, normal).
int AssignPoly(const AcDbPolyline& src, AcDbPolyline& dst);
// A closed outline from a closed curve entity: a polyline (taken as closed), a circle (two
// edges of bulge 1), or an entity whose outline is registered with QzFun (region_funcs.h).
int AssignPoly(const AcDbObjectId& curveId, AcDbPolyline& dst);

int GetPlPtAndBugle(const AcDbPolyline* pl, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// Replaces the vertices; refused (0) when the two arrays differ in length.
int ResetPlPtAndBugle(AcDbPolyline* pl, const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);

// The closed outline of a border moved by left to its left and by right to its right
// (a band round a beam's line). Returns 1, 0 for a null border or a band of no width.
int GenByBorderMove(const CGeBorder& border, double left, double right, AcDbPolyline& pl);

bool IsClose(const AcDbPolyline& pl);
bool IsClose(const AcDbObjectId& id);
int SetClose(const AcDbObjectId& id, int close);
// The normal about which the outline runs counter-clockwise: for a plan polyline (normal +Z)
// (0, 0, 1) when it runs counter-clockwise and (0, 0, -1) when clockwise; one seen from below
// (normal -Z) the other way round. Returns 1, 0 for an outline without area (dir untouched).
int GetPolyDirc(const AcDbPolyline& pl, AcGeVector3d& dir);
// Whether the vertices run counter-clockwise in the polyline's own plane (its normal up).
bool IsConterClock(const AcDbPolyline& pl);
// Runs the outline the other way, keeping its start vertex.
int ReservePlStartPt(AcDbPolyline& pl);
int ReservePlStartPt(const AcDbObjectId& plId);

// 1 when pt lies inside the outline (or within 1e-6 of it).
int IsPtIn(const AcDbPolyline& pl, const AcGePoint3d& pt);
int IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& pl);
// 1 when two segments of the outline cross or overlap; an open polyline is judged by its own
// segments (none back to its start).
int IsSelfIntersect(const AcDbPolyline& pl);
// 1 when the outlines cross or one holds the other (within tol).
int IsIntersectOrCover(const AcDbPolyline& a, const AcDbPolyline& b, double tol);
// The same with the areas and extents (null when there are none) taken once for many tests; an
// area whose outline could not be read is empty.
int IsIntersectOrCover(const CGeArea& a, const AcDbExtents* extentsA, const CGeArea& b, const AcDbExtents* extentsB,
                       double tol);

}  // namespace QzPoly

namespace AreaOpr {

// The segments of a polyline as borders, in order (the closing one when it is closed), each
// attached to the polyline's object. Returns their number.
int GetBorderFrom(const AcDbPolyline& pl, CGeBorderArray& borders);
// The stretches the two outlines share (within tol), as borders of the first with its attach objects.
int GetSuperpositionEdge(const CGeArea& a, const CGeArea& b, CGeBorderArray& common, double tol = 1e-3);

}  // namespace AreaOpr
