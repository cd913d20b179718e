// Polyline bulge edges, the suite's arc form: an edge from p0 to p1 with bulge b = tan(sweep/4),
// positive when the arc runs counter-clockwise. b = 0 is a straight edge. REAL, and shared by
// every piece of region code so arcs are computed one way.
#pragma once

#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/tol.h"
#include "arx/ge/vector2d.h"

namespace bulge {

struct Arc {
  AcGePoint2d center;
  double radius = 0.0;
  double startAngle = 0.0;  // angle of p0 about the centre, from +x, in (-pi, pi]
  double endAngle = 0.0;    // startAngle + sweep
  double sweep = 0.0;       // signed: positive counter-clockwise, |sweep| < 2pi
};

// True for an edge that is an arc: |b| above the straight-edge threshold and p0 != p1.
bool isArc(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, const AcGeTol& tol = AcGeContext::gTol);
// The arc of the edge; false (out untouched) for a straight or zero-length edge.
bool arcOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, Arc& out,
           const AcGeTol& tol = AcGeContext::gTol);
double sweepOf(double b);
double fromSweep(double sweep);
// The bulge of the arc from p0 through mid to p1; 0 for collinear points.
double fromThreePoints(const AcGePoint2d& p0, const AcGePoint2d& mid, const AcGePoint2d& p1);
// The bulge of the arc about center from p0 to p1 in the given direction.
double fromCenter(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& center, bool counterClockwise);

// Point at t in [0, 1] along the edge (by angle on an arc, by length on a line).
AcGePoint2d pointAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, double t);
AcGePoint2d midPoint(const AcGePoint2d& p0, const AcGePoint2d& p1, double b);
// Unit direction of travel at t.
AcGeVector2d tangentAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, double t);
double length(const AcGePoint2d& p0, const AcGePoint2d& p1, double b);
// The area between the arc and its chord, signed like b: adding it to the chord polygon's
// signed (shoelace) area gives the exact area of a loop with bulges.
double segmentArea(const AcGePoint2d& p0, const AcGePoint2d& p1, double b);
// Distance from the chord's midpoint to the arc's midpoint.
double sagitta(const AcGePoint2d& p0, const AcGePoint2d& p1, double b);
// Signed area of a closed loop of vertices with bulges (b[i] on the edge from i to i+1).
double loopArea(const AcGePoint2d* pts, const double* bulges, int n);

// Plan forms for 3D points (z ignored).
inline bool arcOf(const AcGePoint3d& p0, const AcGePoint3d& p1, double b, Arc& out,
                  const AcGeTol& tol = AcGeContext::gTol) {
  return arcOf(p0.convert2d(), p1.convert2d(), b, out, tol);
}
inline double length(const AcGePoint3d& p0, const AcGePoint3d& p1, double b) {
  return length(p0.convert2d(), p1.convert2d(), b);
}
inline double segmentArea(const AcGePoint3d& p0, const AcGePoint3d& p1, double b) {
  return segmentArea(p0.convert2d(), p1.convert2d(), b);
}

}  // namespace bulge
