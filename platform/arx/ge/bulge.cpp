// Bulge edges: the arc of (p0, p1, b), points and tangents along it, its length and the exact
// area it adds to a loop.
#include <cmath>

#include "arx/ge/bulge.h"

namespace bulge {

namespace {
constexpr double kTwoPi = AcGe::kTwoPi;

AcGeVector2d leftPerp(const AcGeVector2d& v) { return {-v.y, v.x}; }

// theta - sin(theta), without the cancellation of the direct form for small angles.
double thetaMinusSin(double t) {
  // Near zero, t and sin(t) agree in almost all digits, so subtracting them would leave mostly
  // rounding error. The series has only odd powers, so a negative t gives a negative result, just
  // as the direct form does.
  if (std::fabs(t) < 1e-3) {
    const double t3 = t * t * t;
    return t3 / 6.0 - t3 * t * t / 120.0 + t3 * t3 * t / 5040.0;
  }
  return t - std::sin(t);
}
}  // namespace

bool isArc(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, const AcGeTol& tol) {
  // |b| * c / 2 is the arc's height over its chord: a chord of 10 with b = 0.1 rises 0.5. A NaN
  // bulge fails the comparison and an infinite one fails isfinite, so both count as straight.
  const double c = p0.distanceTo(p1);
  // Straight when the arc would stray from its chord by no more than the point tolerance.
  return c > tol.equalPoint() && std::fabs(b) * c * 0.5 > tol.equalPoint() && std::isfinite(b);
}

bool arcOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, Arc& out, const AcGeTol& tol) {
  if (!isArc(p0, p1, b, tol)) return false;
  const AcGeVector2d chord = p1 - p0;
  const double c = chord.length();
  const AcGePoint2d mid(0.5 * (p0.x + p1.x), 0.5 * (p0.y + p1.y));
  Arc a;
  // leftPerp(chord) keeps the chord's length, so the factor is a fraction of the chord. From (0,0)
  // to (2,0) with b = 0.5 it is 0.375, putting the centre at (1, 0.75) with radius 1.25. Beyond a
  // half circle (|b| > 1) the factor changes sign and the centre crosses the chord. The isArc test
  // above rules out dividing by b = 0.
  a.center = mid + leftPerp(chord) * ((1.0 - b * b) / (4.0 * b));
  a.radius = c * (1.0 + b * b) / (4.0 * std::fabs(b));
  a.sweep = 4.0 * std::atan(b);
  a.startAngle = std::atan2(p0.y - a.center.y, p0.x - a.center.x);
  // Not wrapped, so it may leave (-pi, pi]; interpolating from startAngle by sweep depends on
  // that.
  a.endAngle = a.startAngle + a.sweep;
  out = a;
  return true;
}

double sweepOf(double b) { return 4.0 * std::atan(b); }

double fromSweep(double sweep) { return std::tan(sweep / 4.0); }

double fromCenter(const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& center, bool counterClockwise) {
  const double a0 = std::atan2(p0.y - center.y, p0.x - center.x);
  const double a1 = std::atan2(p1.y - center.y, p1.x - center.x);
  // fmod keeps the sign of the difference, so one added or subtracted turn is enough. From 170 to
  // -170 degrees the difference is -340, which becomes +20 counter-clockwise and stays -340
  // clockwise.
  double sweep = std::fmod(a1 - a0, kTwoPi);
  if (counterClockwise) {
    if (sweep < 0.0) sweep += kTwoPi;
  } else {
    if (sweep > 0.0) sweep -= kTwoPi;
  }
  // A full turn (p0 == p1) has no single-edge form.
  if (sweep == 0.0 || std::fabs(sweep) >= kTwoPi) return 0.0;
  return fromSweep(sweep);
}

double fromThreePoints(const AcGePoint2d& p0, const AcGePoint2d& mid, const AcGePoint2d& p1) {
  const AcGeVector2d a = mid - p0, b = p1 - p0;
  const double cross = a.x * b.y - a.y * b.x;
  const double la = a.length(), lb = b.length();
  // cross / (la * lb) is the sine of the angle between the vectors, so the collinearity test does
  // not depend on drawing scale.
  if (la == 0.0 || lb == 0.0 || std::fabs(cross) <= 1e-15 * la * lb) return 0.0;
  // Circumcentre relative to p0.
  const double d = 2.0 * cross;
  const double ux = (b.y * a.lengthSqrd() - a.y * b.lengthSqrd()) / d;
  const double uy = (a.x * b.lengthSqrd() - b.x * a.lengthSqrd()) / d;
  // A positive cross means p0, mid, p1 turn counter-clockwise. For (0,0), (1,-1), (2,0) cross is
  // 2, the centre is (1,0), the sweep is pi and the bulge is 1.
  return fromCenter(p0, p1, AcGePoint2d(p0.x + ux, p0.y + uy), cross > 0.0);
}

AcGePoint2d pointAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, double t) {
  Arc a;
  if (!arcOf(p0, p1, b, a)) return p0 + (p1 - p0) * t;
  // The ends are returned exactly, free of trigonometric rounding, so neighbouring edges still
  // share identical vertices.
  if (t == 0.0) return p0;
  if (t == 1.0) return p1;
  const double ang = a.startAngle + a.sweep * t;
  return {a.center.x + a.radius * std::cos(ang), a.center.y + a.radius * std::sin(ang)};
}

AcGePoint2d midPoint(const AcGePoint2d& p0, const AcGePoint2d& p1, double b) { return pointAt(p0, p1, b, 0.5); }

AcGeVector2d tangentAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double b, double t) {
  Arc a;
  if (!arcOf(p0, p1, b, a)) {
    AcGeVector2d d = p1 - p0;
    return d.normalize();
  }
  const double ang = a.startAngle + a.sweep * t;
  const AcGeVector2d ccw(-std::sin(ang), std::cos(ang));
  // ccw points towards increasing angle, so a clockwise arc travels the opposite way.
  return a.sweep > 0.0 ? ccw : -ccw;
}

double length(const AcGePoint2d& p0, const AcGePoint2d& p1, double b) {
  Arc a;
  if (!arcOf(p0, p1, b, a)) return p0.distanceTo(p1);
  return a.radius * std::fabs(a.sweep);
}

double segmentArea(const AcGePoint2d& p0, const AcGePoint2d& p1, double b) {
  Arc a;
  if (!arcOf(p0, p1, b, a)) return 0.0;
  // Sector minus triangle, signed by the sweep. A chord of 2 with b = 1 gives pi / 2, half the
  // unit disc.
  return 0.5 * a.radius * a.radius * thetaMinusSin(a.sweep);
}

double sagitta(const AcGePoint2d& p0, const AcGePoint2d& p1, double b) {
  return std::fabs(b) * p0.distanceTo(p1) * 0.5;
}

double loopArea(const AcGePoint2d* pts, const double* bulges, int n) {
  // Two vertices are enough, since two arcs can enclose an area: bulges of 1 both ways over a
  // chord of 2 give pi.
  if (!pts || n < 2) return 0.0;
  // Relative to the first vertex, so large drawing coordinates do not cost precision.
  const AcGePoint2d o = pts[0];
  double twice = 0.0, arcs = 0.0;
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& p = pts[i];
    // The modulo closes the loop, so bulges needs n entries, the last for the edge back to pts[0].
    const AcGePoint2d& q = pts[(i + 1) % n];
    twice += (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
    if (bulges) arcs += segmentArea(p, q, bulges[i]);
  }
  return 0.5 * twice + arcs;
}

}  // namespace bulge
