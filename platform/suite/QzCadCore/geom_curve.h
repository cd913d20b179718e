// Plane points and bulge edges (a line, or an arc given by its bulge) in plain doubles: the exact
// measures the region kernel keeps for itself (length, area, tangents, closest points, intersections).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "suite/QzCadCore/geom_tolerance.h"

namespace qzgeo {

struct Pt {
  double x = 0, y = 0;
};

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
inline double Len(Pt a) { return std::hypot(a.x, a.y); }
inline double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Pt Perp(Pt a) { return {-a.y, a.x}; }  // turned +90 degrees
inline Pt Unit(Pt a) {
  double l = Len(a);
  return l > 0 ? Pt{a.x / l, a.y / l} : Pt{0, 0};
}
inline bool Finite(Pt a) { return std::isfinite(a.x) && std::isfinite(a.y); }
inline bool InRange(Pt a) { return Finite(a) && std::fabs(a.x) <= tol::kMaxCoord && std::fabs(a.y) <= tol::kMaxCoord; }

// Source tag of an edge: which input it came from (an index the caller maps to its own objects).
using SrcKey = std::int64_t;
inline constexpr SrcKey kNoSrc = -1;

// One edge from a to b. bulge = tan(sweep / 4), counter-clockwise positive (geom_tolerance.h).
struct Seg {
  Pt a, b;
  double bulge = 0;
  SrcKey src = kNoSrc;

  bool IsArc() const { return std::fabs(bulge) > tol::kBulgeLine && Dist(a, b) > 0; }
};

// The circle of an arc edge.
struct ArcGeom {
  Pt c;
  double r = 0;
  double a0 = 0;     // angle of the start point about c
  double sweep = 0;  // signed, |sweep| < 2 pi
};

ArcGeom ArcOf(const Seg& s);
// Bulge of the arc from a to b about centre c, going the way of ccw (true: counter-clockwise).
double BulgeFromCentre(Pt a, Pt b, Pt c, bool ccw);
// Bulge of the arc through a, m, b (m between them); 0 when they are collinear.
double BulgeFrom3(Pt a, Pt m, Pt b);

double Length(const Seg& s);
// Signed area between the chord and the arc (0 for a line); add to the chord shoelace.
double ArcSegmentArea(const Seg& s);
// Point at parameter t in [0, 1] (by length along the edge).
Pt PointAt(const Seg& s, double t);
Pt MidPoint(const Seg& s);
// Unit tangent (direction of travel) at t.
Pt TangentAt(const Seg& s, double t);
// Unit tangent at the point of the edge nearest to p.
Pt TangentNear(const Seg& s, Pt p);
// Nearest point of the edge to p; t receives its parameter.
Pt ClosestPoint(const Seg& s, Pt p, double* t = nullptr);
double DistanceTo(const Seg& s, Pt p);
// Parameter in [0,1] of a point assumed on the edge (outside values when beyond the ends).
double ParamOf(const Seg& s, Pt p);
// Nearest point of the whole line or circle that carries the edge.
Pt ClosestOnCarrier(const Seg& s, Pt p);
Seg Reversed(const Seg& s);
// The part of s between parameters t0 < t1.
Seg SubSeg(const Seg& s, double t0, double t1);
// s with its begin (atBegin) or end moved along its own line or circle by length d (negative
// shortens). An arc is never lengthened to a full circle.
Seg ExtendBy(const Seg& s, bool atBegin, double d);
// s with its begin or end moved to the point of its carrier nearest to p.
Seg ExtendTo(const Seg& s, bool atBegin, Pt p);
// Bounding box.
struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(Pt p) {
    x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
  }
  void Add(const Box& b) { Add(Pt{b.x0, b.y0}); Add(Pt{b.x1, b.y1}); }
  void Grow(double d) { x0 -= d; y0 -= d; x1 += d; y1 += d; }
  bool Empty() const { return x0 > x1; }
  bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  bool Contains(const Box& o) const { return x0 <= o.x0 && o.x1 <= x1 && y0 <= o.y0 && o.y1 <= y1; }
  bool Contains(Pt p) const { return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1; }
};
Box BoxOf(const Seg& s);

// Points where two edges meet. Crossings and touches count; where the edges overlap along a
// stretch, its end points are given. Points within tol of each other are given once.
// With extend, an edge is taken as its whole carrier (line or circle) on the named sides:
// bit 1 beyond its begin, bit 2 beyond its end.
void Intersect(const Seg& p, const Seg& q, double tol, std::vector<Pt>& out, int extendP = 0, int extendQ = 0);
// Points common to the carriers (infinite line, full circle) of two edges; empty when they coincide.
void IntersectCarriers(const Seg& p, const Seg& q, std::vector<Pt>& out);

// Chords of an arc whose height from the arc is at most sagitta (the end points exact).
void Tessellate(const Seg& s, double sagitta, std::vector<Pt>& out /* appended, without the end point */);

// Same line or same circle (within tol).
bool SameCarrier(const Seg& p, const Seg& q, double tol);
// Both lines and parallel within angTol (radians), or both arcs on one circle within distTol.
bool IsParallel(const Seg& p, const Seg& q, double angTol, double distTol);

}  // namespace qzgeo
