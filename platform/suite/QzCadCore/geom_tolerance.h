// Every tolerance, orientation, side code and sign convention of the region kernel, written once.
// Callers pass the tolerances the drawing rules give them; these are the defaults and the engine's own.
#pragma once

#include <cmath>

namespace qzgeo {

namespace tol {
// Same point when the caller gives no tolerance; also the suite's CompareDbl default.
inline constexpr double kEqualPoint = 1e-6;
// The drawing rules' border tolerance (mm): on-border tests, short borders, gap closing.
inline constexpr double kBorder = 1.0;
// Parallel borders: 0.087 rad, about 5 degrees.
inline constexpr double kParallelAngle = 0.087;
// Height of the chords that replace an arc on its way into the engine (mm).
inline constexpr double kSagitta = 0.01;
// Snap-rounding grid of the engine's noding and overlay (mm); far below every drawing tolerance.
inline constexpr double kGrid = 1e-4;
// An engine output segment belongs to an input chord when it lies this close to it (mm).
inline constexpr double kMatch = 1e-3;
// Gaps between borders narrower than this are closed before faces are formed (mm).
inline constexpr double kGapClose = 1.0;
// A bulge below this is a straight edge.
inline constexpr double kBulgeLine = 1e-10;
// Coordinates beyond this magnitude (mm) are refused rather than given to the engine.
inline constexpr double kMaxCoord = 1e9;
// An offset corner whose mitre reaches farther than this many times the offset is bevelled.
inline constexpr double kMitreLimit = 5.0;
// Offsets below this (mm) leave an edge where it is.
inline constexpr double kOffsetZero = 1e-4;
// A point lies strictly on an outline segment (index lookups) within this distance (mm).
inline constexpr double kOnStrict = 1e-3;
}  // namespace tol

// Conventions, followed by every file of the kernel:
// - Orientation: a loop with positive signed area runs counter-clockwise about +Z. After
//   CGeArea::Adjust(1) and CGeArea::Reverse(1) an outline runs counter-clockwise, so convex corners
//   turn +90 degrees and the area lies on the left of every border.
// - Bulge: tan(sweep / 4); a positive bulge sweeps counter-clockwise and the arc bulges to the right
//   of its chord. A closed circle is two edges of bulge 1.
// - Left vector of a border: its direction at a point turned +90 degrees about +Z.
// - Side codes of CGeBorder: EXTENDSIDE 0 none, 1 begin, 2 end, 3 both (IntersectSides,
//   GetClosestSide's 1 begin / 2 end); Extend(side, pt) takes 1 = begin, 0 = end.
// - Offsets (each edge moved by its own distance):
//     engine (qzgeo::OffsetLoop)      positive moves an edge to its left;
//     CMovePoly::MovePolyClosed        positive moves an edge to its right (outward for a
//                                      counter-clockwise outline);
//     QzFun::ent::MovePoly             positive moves an edge towards the inside, either winding;
//     CQZGeoOpr::MovePoly_Spec and
//     CQZGeoOpr::MoveSimplePoly_Spec   positive moves outward, either winding;
//     CQZGeoOpr::MoveSimplePoly        positive moves to the left (inward when counter-clockwise).
// - Area relation codes (CAreaOprFast::GetAreaRelation): 0 apart, 1 overlapping, 2 touching along
//   an edge, 3 touching at points only, 4 first covers second, 5 second covers first, -1 failure.
// - Border relation codes (CGeArea::GetBorderRelation): 0 outside, 1 on the outline, 2 inside,
//   3 crossing the outline.

inline bool SameValue(double a, double b, double t = tol::kEqualPoint) { return std::fabs(a - b) <= t; }

}  // namespace qzgeo
