// Conversions between the SDK's types (points, polylines, CGeBorder) and the kernel's plain
// doubles. Shared by the suite face of the region kernel.
#pragma once

#include "arx/db/polyline.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzCadCore/geom_loop.h"

namespace qzcad {

inline qzgeo::Pt P(const AcGePoint3d& p) { return {p.x, p.y}; }
inline qzgeo::Pt P(const AcGePoint2d& p) { return {p.x, p.y}; }
inline AcGePoint3d P3(qzgeo::Pt p) { return AcGePoint3d(p.x, p.y, 0.0); }
inline AcGePoint2d P2(qzgeo::Pt p) { return AcGePoint2d(p.x, p.y); }
inline AcGeVector3d V3(qzgeo::Pt v) { return AcGeVector3d(v.x, v.y, 0.0); }

qzgeo::Seg ToSeg(const CGeBorder& b, qzgeo::SrcKey src = qzgeo::kNoSrc);
// Geometry only; the caller copies attach object and tags.
CGeBorder FromSeg(const qzgeo::Seg& s);

// Every segment of the polyline, closing segment included (an outline is closed by definition).
qzgeo::Loop LoopOf(const AcDbPolyline& pl);
// The polyline's segments as edges (the closing one only when it is closed).
std::vector<qzgeo::Seg> SegsOf(const AcDbPolyline& pl);
// Replaces the polyline's vertices with the loop's; the polyline is closed. false for an empty loop.
bool PolyFromLoop(const qzgeo::Loop& l, AcDbPolyline& pl);

// The area's loop; each edge's source is the index of its border.
qzgeo::Loop LoopOf(const CGeArea& a);
// An area from a loop whose edge sources index `sources`: each border takes that source's attach
// object, tags and mid-line flag (none for an edge without a source).
CGeArea AreaFromLoop(const qzgeo::Loop& l, const std::vector<CGeBorder>& sources);
std::vector<CGeBorder> BordersOf(const CGeArea& a);

}  // namespace qzcad
