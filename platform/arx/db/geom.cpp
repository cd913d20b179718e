// Plan geometry shared by the curves: object coordinate systems, bulge arcs, and the
// line/arc primitives that intersections, closest points and extents are built from.
#include <algorithm>
#include <cmath>

#include "arx/db/dbimpl.h"

namespace vkgeo {

// Expands the upper-left 3x3 part along its first row, so translation has no effect. A negative
// result means the matrix mirrors; a uniform scale of 2 gives 8, or -8 when mirrored.
double linearDet(const AcGeMatrix3d& m) {
  return m.entry[0][0] * (m.entry[1][1] * m.entry[2][2] - m.entry[1][2] * m.entry[2][1]) -
         m.entry[0][1] * (m.entry[1][0] * m.entry[2][2] - m.entry[1][2] * m.entry[2][0]) +
         m.entry[0][2] * (m.entry[1][0] * m.entry[2][1] - m.entry[1][1] * m.entry[2][0]);
}

// Sends the three unit axes through m and accepts it when their images are equally long and
// mutually perpendicular. Mirrors pass too, since no sign is tested. scale is written even when
// the result is false.
bool similarity(const AcGeMatrix3d& m, double& scale) {
  AcGeVector3d x = m * AcGeVector3d(1, 0, 0), y = m * AcGeVector3d(0, 1, 0), z = m * AcGeVector3d(0, 0, 1);
  double lx = x.length(), ly = y.length(), lz = z.length();
  scale = lx;
  double t = 1e-9 * (lx + 1);
  // Dot products grow with the square of the scale, hence t * lx where the lengths are compared
  // with t alone.
  return lx > 0 && std::fabs(lx - ly) <= t && std::fabs(lx - lz) <= t && std::fabs(x.dotProduct(y)) <= t * lx &&
         std::fabs(x.dotProduct(z)) <= t * lx && std::fabs(y.dotProduct(z)) <= t * lx;
}

// Builds a right-handed orthonormal frame from the normal alone. A zero normal is taken as world
// Z.
void ocsAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) {
  double len = normal.length();
  zAxis = len > 0 ? normal / len : AcGeVector3d(0, 0, 1);
  // The arbitrary axis rule: near the world Z axis the x axis comes from world Y, else from Z.
  const double limit = 1.0 / 64.0;
  // The choice keeps ref well away from parallel to zAxis, so the cross product below can be
  // normalised. A normal of (0,0,-1) takes world Y and gives x (-1,0,0), y (0,1,0).
  AcGeVector3d ref = (std::fabs(zAxis.x) < limit && std::fabs(zAxis.y) < limit) ? AcGeVector3d(0, 1, 0)
                                                                                  : AcGeVector3d(0, 0, 1);
  xAxis = ref.crossProduct(zAxis);
  xAxis = xAxis / xAxis.length();
  yAxis = zAxis.crossProduct(xAxis);
  yAxis = yAxis / yAxis.length();
}

AcGePoint3d ocsToWcs(const AcGeVector3d& normal, double x, double y, double z) {
  if (isWorldZ(normal)) return AcGePoint3d(x, y, z);
  AcGeVector3d ax, ay, az;
  ocsAxes(normal, ax, ay, az);
  AcGeVector3d v = ax * x + ay * y + az * z;
  return AcGePoint3d(v.x, v.y, v.z);
}

// Inverse of ocsToWcs: the axes are orthonormal, so dot products undo the weighted sum. Both must
// keep the same isWorldZ shortcut and axes for a round trip to hold.
AcGePoint3d wcsToOcs(const AcGeVector3d& normal, const AcGePoint3d& p) {
  if (isWorldZ(normal)) return p;
  AcGeVector3d ax, ay, az;
  ocsAxes(normal, ax, ay, az);
  AcGeVector3d v(p.x, p.y, p.z);
  return AcGePoint3d(v.dotProduct(ax), v.dotProduct(ay), v.dotProduct(az));
}

double normAngle(double a) {
  double r = std::fmod(a, 2 * kPi);
  if (r < 0) r += 2 * kPi;
  // A tiny negative remainder plus a full turn can round to exactly 2 pi; this keeps the result in
  // [0, 2 pi).
  if (r >= 2 * kPi) r -= 2 * kPi;
  return r;
}

// The bulge is the tangent of a quarter of the sweep, positive for counterclockwise. From (0,0) to
// (2,0) with bulge 1, the centre is (1,0), radius 1, start pi and sweep pi, so the arc passes
// through (1,-1). Returns false with arc untouched for a straight or degenerate segment.
bool bulgeArc(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, BulgeArc& arc) {
  double dx = p1.x - p0.x, dy = p1.y - p0.y;
  double d = std::sqrt(dx * dx + dy * dy);
  if (bulge == 0.0 || d <= kEps) return false;
  double sweep = 4.0 * std::atan(bulge);
  // Centre on the chord's left normal at d (1 - b^2) / (4 b) from its midpoint.
  double off = d * (1.0 - bulge * bulge) / (4.0 * bulge);
  double nx = -dy / d, ny = dx / d;
  arc.center = AcGePoint2d((p0.x + p1.x) / 2 + nx * off, (p0.y + p1.y) / 2 + ny * off);
  arc.radius = d * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  arc.start = std::atan2(p0.y - arc.center.y, p0.x - arc.center.x);
  arc.sweep = sweep;
  return true;
}

// Only one set of fields is filled: centre, radius and angles for an arc, or a and b for a line.
// Readers must test isArc first.
Prim bulgePrim(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
  Prim p;
  BulgeArc arc;
  if (bulgeArc(p0, p1, bulge, arc)) {
    p.isArc = true;
    p.c = arc.center;
    p.r = arc.radius;
    p.a0 = arc.start;
    p.sweep = arc.sweep;
  } else {
    p.a = p0;
    p.b = p1;
  }
  return p;
}

// Signed area between chord and arc, to be added to the signed area of the polygon through the
// vertices. A chord of 2 gives pi/2 for bulge 1 and -pi/2 for bulge -1.
double bulgeSegmentArea(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
  BulgeArc a;
  if (!bulgeArc(p0, p1, bulge, a)) return 0.0;
  return 0.5 * a.radius * a.radius * (a.sweep - std::sin(a.sweep));
}

double bulgeSegmentLength(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge) {
  BulgeArc a;
  if (!bulgeArc(p0, p1, bulge, a)) return p0.distanceTo(p1);
  return a.radius * std::fabs(a.sweep);
}

// t is the fraction of the length from p0, for arcs and chords alike, and is not clamped.
AcGePoint2d bulgePointAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double t) {
  BulgeArc a;
  if (!bulgeArc(p0, p1, bulge, a)) return AcGePoint2d(p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t);
  double ang = a.start + a.sweep * t;
  return AcGePoint2d(a.center.x + a.radius * std::cos(ang), a.center.y + a.radius * std::sin(ang));
}

// Measures the angle from a0 in the direction of the sweep, so clockwise arcs need no separate
// case.
bool angleOnArc(double angle, double a0, double sweep, double tol) {
  if (std::fabs(sweep) >= 2 * kPi - 1e-12) return true;
  double rel = sweep >= 0 ? normAngle(angle - a0) : normAngle(a0 - angle);
  double span = std::fabs(sweep);
  // An angle just before the start wraps to nearly 2 pi; the second test accepts it when it lies
  // within tol.
  return rel <= span + tol || rel >= 2 * kPi - tol;
}

namespace {
// The 1e-7 margin is wider than the hit tolerances, so a corner found through two primitives is
// stored once. Points already in out count as well.
void addUnique(std::vector<AcGePoint2d>& out, const AcGePoint2d& p) {
  for (const auto& q : out)
    if (std::fabs(q.x - p.x) <= 1e-7 && std::fabs(q.y - p.y) <= 1e-7) return;
  out.push_back(p);
}

// Angular tolerance for a point within kLenTol of an arc's end.
double angTol(double r) { return r > 0 ? 1e-9 / r + 1e-12 : 1e-12; }
// A distance in drawing units. angTol repeats the value as a literal, so the two must change
// together.
constexpr double kLenTol = 1e-9;

// Solves p.a + r t = q.a + s u with cross products. For (0,0)-(4,0) and (1,-1)-(1,1), den is 8, t
// is 0.25 and u is 0.5, giving (1,0).
void lineLine(const Prim& p, const Prim& q, std::vector<AcGePoint2d>& out) {
  double rx = p.b.x - p.a.x, ry = p.b.y - p.a.y;
  double sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
  double den = rx * sy - ry * sx;
  double qpx = q.a.x - p.a.x, qpy = q.a.y - p.a.y;
  double lp = std::hypot(rx, ry), lq = std::hypot(sx, sy);
  if (lp <= kLenTol || lq <= kLenTol) return;
  // den is lp * lq times the sine of the angle between the lines, so the test does not depend on
  // their lengths.
  if (std::fabs(den) <= 1e-12 * lp * lq) {
    // Parallel: collinear overlaps give their end points.
    if (std::fabs(qpx * ry - qpy * rx) > kLenTol * lp) return;
    auto onP = [&](const AcGePoint2d& x) {
      double t = ((x.x - p.a.x) * rx + (x.y - p.a.y) * ry) / (lp * lp);
      return t >= -kLenTol / lp && t <= 1 + kLenTol / lp;
    };
    auto onQ = [&](const AcGePoint2d& x) {
      double t = ((x.x - q.a.x) * sx + (x.y - q.a.y) * sy) / (lq * lq);
      return t >= -kLenTol / lq && t <= 1 + kLenTol / lq;
    };
    // For 0..4 and 2..6 on one axis this yields 4, then 2. Ends that coincide are merged by
    // addUnique.
    if (onQ(p.a)) addUnique(out, p.a);
    if (onQ(p.b)) addUnique(out, p.b);
    if (onP(q.a)) addUnique(out, q.a);
    if (onP(q.b)) addUnique(out, q.b);
    return;
  }
  double t = (qpx * sy - qpy * sx) / den;
  double u = (qpx * ry - qpy * rx) / den;
  // t and u run from 0 to 1, so the length tolerance is divided by each line's length.
  double tp = kLenTol / lp, tq = kLenTol / lq;
  if (t < -tp || t > 1 + tp || u < -tq || u > 1 + tq) return;
  addUnique(out, AcGePoint2d(p.a.x + rx * t, p.a.y + ry * t));
}

void lineArc(const Prim& l, const Prim& c, std::vector<AcGePoint2d>& out) {
  double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
  double len = std::hypot(dx, dy);
  if (len <= kLenTol) return;
  double ux = dx / len, uy = dy / len;
  // Foot of the centre on the line, then +-h along it.
  double s = (c.c.x - l.a.x) * ux + (c.c.y - l.a.y) * uy;
  double fx = l.a.x + ux * s, fy = l.a.y + uy * s;
  double dist = std::hypot(c.c.x - fx, c.c.y - fy);
  if (dist > c.r + kLenTol) return;
  // A line up to kLenTol outside the circle counts as tangent; h is then 0, which avoids the root
  // of a negative number.
  double h = dist >= c.r ? 0.0 : std::sqrt(c.r * c.r - dist * dist);
  // Distances along the line from l.a. For (-5,3)-(5,3) and radius 5 about the origin, s is 5 and
  // h is 4, giving 1 and 9: the points (-4,3) and (4,3).
  double cands[2] = {s - h, s + h};
  int n = h <= kLenTol ? 1 : 2;
  if (n == 1) cands[0] = s;
  for (int i = 0; i < n; ++i) {
    double t = cands[i];
    if (t < -kLenTol || t > len + kLenTol) continue;
    AcGePoint2d p(l.a.x + ux * t, l.a.y + uy * t);
    double ang = std::atan2(p.y - c.c.y, p.x - c.c.x);
    if (angleOnArc(ang, c.a0, c.sweep, angTol(c.r))) addUnique(out, p);
  }
}

void arcArc(const Prim& p, const Prim& q, std::vector<AcGePoint2d>& out) {
  double dx = q.c.x - p.c.x, dy = q.c.y - p.c.y;
  double d = std::hypot(dx, dy);
  if (d <= kLenTol) {
    // Concentric: same circle gives the shared end points, if any.
    if (std::fabs(p.r - q.r) > kLenTol) return;
    const Prim* arcs[2] = {&p, &q};
    for (int k = 0; k < 2; ++k) {
      const Prim& a = *arcs[k];
      const Prim& b = *arcs[1 - k];
      // A full circle has no real ends to report, so two identical full circles add nothing.
      if (std::fabs(a.sweep) >= 2 * kPi - 1e-12) continue;
      for (double ang : {a.a0, a.a0 + a.sweep})
        if (angleOnArc(ang, b.a0, b.sweep, angTol(b.r)))
          addUnique(out, AcGePoint2d(a.c.x + a.r * std::cos(ang), a.c.y + a.r * std::sin(ang)));
    }
    return;
  }
  // Rejects circles too far apart to touch, and one lying inside the other.
  if (d > p.r + q.r + kLenTol || d < std::fabs(p.r - q.r) - kLenTol) return;
  // Distance from p's centre to the common chord; h is half that chord. Two radii of 5 with
  // centres 6 apart give a = 3 and h = 4.
  double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d);
  double h2 = p.r * p.r - a * a;
  // Rounding near tangency can make h2 slightly negative; it then counts as a single touching
  // point.
  double h = h2 > 0 ? std::sqrt(h2) : 0.0;
  double mx = p.c.x + dx * a / d, my = p.c.y + dy * a / d;
  AcGePoint2d cands[2] = {AcGePoint2d(mx - dy * h / d, my + dx * h / d), AcGePoint2d(mx + dy * h / d, my - dx * h / d)};
  int n = h <= kLenTol ? 1 : 2;
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& x = cands[i];
    double ap = std::atan2(x.y - p.c.y, x.x - p.c.x);
    double aq = std::atan2(x.y - q.c.y, x.x - q.c.x);
    if (angleOnArc(ap, p.a0, p.sweep, angTol(p.r)) && angleOnArc(aq, q.a0, q.sweep, angTol(q.r))) addUnique(out, x);
  }
}
}  // namespace

// Appends to out without clearing it, so one vector can collect hits over many pairs. lineArc
// expects the line first, hence the swapped arguments.
void intersect(const Prim& p, const Prim& q, std::vector<AcGePoint2d>& out) {
  if (!p.isArc && !q.isArc) lineLine(p, q, out);
  else if (!p.isArc) lineArc(p, q, out);
  else if (!q.isArc) lineArc(q, p, out);
  else arcArc(p, q, out);
}

// tOut, which may be null, receives the fraction along the primitive from its start. A zero-length
// line gives 0 and its point a.
AcGePoint2d closestOn(const Prim& p, const AcGePoint2d& q, double* tOut) {
  if (!p.isArc) {
    double dx = p.b.x - p.a.x, dy = p.b.y - p.a.y;
    double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.x - p.a.x) * dx + (q.y - p.a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    if (tOut) *tOut = t;
    return AcGePoint2d(p.a.x + dx * t, p.a.y + dy * t);
  }
  double ang = std::atan2(q.y - p.c.y, q.x - p.c.x);
  double t;
  // Within the sweep the nearest point lies on the ray from the centre through q. Outside it, the
  // nearer end wins, and a tie goes to the start.
  if (angleOnArc(ang, p.a0, p.sweep, 0.0)) {
    double rel = p.sweep >= 0 ? normAngle(ang - p.a0) : normAngle(p.a0 - ang);
    t = std::fabs(p.sweep) > 0 ? rel / std::fabs(p.sweep) : 0.0;
  } else {
    AcGePoint2d s(p.c.x + p.r * std::cos(p.a0), p.c.y + p.r * std::sin(p.a0));
    AcGePoint2d e(p.c.x + p.r * std::cos(p.a0 + p.sweep), p.c.y + p.r * std::sin(p.a0 + p.sweep));
    t = q.distanceTo(s) <= q.distanceTo(e) ? 0.0 : 1.0;
  }
  if (tOut) *tOut = t;
  double a = p.a0 + p.sweep * t;
  return AcGePoint2d(p.c.x + p.r * std::cos(a), p.c.y + p.r * std::sin(a));
}

// Only widens the box passed in, so the caller must give it starting values.
void arcExtents(const AcGePoint2d& c, double r, double a0, double sweep, double& minX, double& minY, double& maxX,
                double& maxY) {
  auto add = [&](double ang) {
    double x = c.x + r * std::cos(ang), y = c.y + r * std::sin(ang);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  add(a0);
  add(a0 + sweep);
  // Extremes lie at the ends or where the circle crosses an axis direction. An arc from pi/4
  // sweeping pi/2 has ends at 0.707 r, but its top, r, comes from k = 1.
  for (int k = 0; k < 4; ++k) {
    double ang = k * kPi / 2;
    if (angleOnArc(ang, a0, sweep, 0.0)) add(ang);
  }
}

}  // namespace vkgeo
