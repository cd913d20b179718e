// Plan-geometry helpers the entity classes share: drawing an outline with its arcs, areas,
// a label point inside an outline, moving outlines by a transform, offsets of open centre lines.
// REAL: exact on bulges where it measures; drawing goes through the world-draw interface.
#pragma once

#include "arx/db/polyline.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/point3d.h"
#include "arx/gi/worldDraw.h"

namespace QzEntGeo {

// Lines and arcs of the polyline, at its elevation. True when the drawing was aborted.
bool DrawPolyline(AcGiWorldDraw* mode, const AcDbPolyline& pl);
// The region the closed polyline encloses, drawn filled (arcs as short chords) under whatever
// else is drawn; nothing for an outline that encloses nothing. True when the drawing was aborted.
bool DrawFilledRegion(AcGiWorldDraw* mode, const AcDbPolyline& pl);
// Signed plan area, arcs included; an open polyline counts as closed by a straight segment.
double SignedArea(const AcDbPolyline& pl);
// A point well inside the closed outline (its centroid when that lies inside), at its
// elevation; false for an outline that encloses nothing.
bool LabelPoint(const AcDbPolyline& pl, AcGePoint3d& out);
// The outline moved by the transform: points, elevation, widths; bulges turn with a mirror.
void TransformPolyline(AcDbPolyline& pl, const AcGeMatrix3d& xform);
// Replaces the vertices of pl by those of src (closed flag and elevation too).
void CopyPolyline(const AcDbPolyline& src, AcDbPolyline& pl);
// The closed strip around an open centre line: leftWidth on its left, rightWidth on its right;
// straight joints are mitred, arcs keep their centre. False for fewer than two vertices.
bool StripOutline(const AcDbPolyline& centre, double leftWidth, double rightWidth, AcDbPolyline& out);
// Two polylines with the same vertices, bulges, closed flag and elevation.
bool SamePolyline(const AcDbPolyline& a, const AcDbPolyline& b, double tol = 1e-9);

}  // namespace QzEntGeo
