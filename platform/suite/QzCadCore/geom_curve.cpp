// Exact measures of line and bulge-arc edges; the closed forms every kernel operation builds on.
#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Angle in [0, 2 pi).
double Wrap(double a) {
  // fmod keeps the sign of its argument, hence the correction that follows.
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a;
}

// Angular distance from the arc's start to angle phi, measured in the arc's own direction, in [0, 2 pi).
double AlongArc(const ArcGeom& g, double phi) {
  double d = phi - g.a0;
  // A clockwise arc is measured the other way: starting at 90 degrees, the angle 0 is 90 along it
  // and 180 is 270 along it.
  return Wrap(g.sweep >= 0 ? d : -d);
}

void AddUnique(std::vector<Pt>& out, Pt p, double tol) {
  // The floor merges points that differ by rounding even when tol is 0. The point found first
  // stays, so callers should add the more exact one first.
  double t = std::max(tol, 1e-9);
  for (const Pt& q : out)
    if (Dist(p, q) <= t) return;
  out.push_back(p);
}

// Is point x (assumed on the carrier) on s, allowing tol and the extension sides?
bool OnSeg(const Seg& s, Pt x, double tol, int ext) {
  if (!s.IsArc()) {
    Pt v = s.b - s.a;
    double l2 = Dot(v, v);
    if (l2 <= 0) return Dist(x, s.a) <= tol;
    double l = std::sqrt(l2);
    double t = Dot(x - s.a, v) / l2;
    // Multiplying by the length turns the overshoot in t into a distance that can be compared with
    // tol.
    if (t < 0 && !(ext & 1) && -t * l > tol) return false;
    if (t > 1 && !(ext & 2) && (t - 1) * l > tol) return false;
    return true;
  }
  ArcGeom g = ArcOf(s);
  double d = AlongArc(g, std::atan2(x.y - g.c.y, x.x - g.c.x));
  double sw = std::fabs(g.sweep);
  if (d <= sw) return true;
  // Outside the arc: nearer to which end?
  double pastEnd = d - sw, beforeBegin = kTwoPi - d;
  bool beginSide = beforeBegin < pastEnd;
  if (beginSide) return (ext & 1) || beforeBegin * g.r <= tol;
  return (ext & 2) || pastEnd * g.r <= tol;
}

void LineLine(Pt a, Pt b, Pt c, Pt d, std::vector<Pt>& out) {
  Pt r = b - a, s = d - c;
  double den = Cross(r, s);
  double scale = Len(r) * Len(s);
  // Dividing out both lengths makes this a test on the sine of the angle, independent of size.
  // Parallel or zero-length input adds no point.
  if (scale <= 0 || std::fabs(den) <= 1e-14 * scale) return;
  // Solves a + r * t on the line c-d. For (0,0)-(4,0) and (1,-1)-(1,1), t = 2 / 8 and the point is
  // (1,0). Neither line is bounded here; OnSeg does that later.
  double t = Cross(c - a, s) / den;
  out.push_back(a + r * t);
}

void LineCircle(Pt a, Pt b, Pt c, double r, double tol, std::vector<Pt>& out) {
  Pt d = b - a;
  double l = Len(d);
  if (l <= 0) return;
  Pt u = d * (1 / l);
  Pt foot = a + u * Dot(c - a, u);
  double h = Dist(foot, c);
  if (h > r + tol) return;
  // Close to tangency the two roots would nearly coincide, so the foot of the perpendicular stands
  // for both.
  if (h >= r - 1e-12 * std::max(1.0, r) || h > r) {  // tangent, or missing within tol
    out.push_back(foot);
    return;
  }
  // Half the chord: radius 5 and distance 3 give 4 either side of the foot.
  double w = std::sqrt(std::max(0.0, r * r - h * h));
  out.push_back(foot - u * w);
  out.push_back(foot + u * w);
}

void CircleCircle(Pt c1, double r1, Pt c2, double r2, double tol, std::vector<Pt>& out) {
  double d = Dist(c1, c2);
  if (d <= 1e-12 * std::max(1.0, r1)) return;  // concentric: none, or the same circle
  if (d > r1 + r2 + tol) return;
  if (d < std::fabs(r1 - r2) - tol) return;
  // Distance from c1 along the centre line to the common chord. With both radii 5 and centres 6
  // apart, a is 3 and the half chord h is 4.
  double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  Pt u = (c2 - c1) * (1 / d);
  Pt m = c1 + u * a;
  double h2 = r1 * r1 - a * a;
  if (h2 <= 0) {  // tangent, or missing within tol
    out.push_back(m);
    return;
  }
  double h = std::sqrt(h2);
  Pt n = Perp(u);
  out.push_back(m + n * h);
  out.push_back(m - n * h);
}
}  // namespace

ArcGeom ArcOf(const Seg& s) {
  ArcGeom g;
  Pt v = s.b - s.a;
  double c = Len(v);
  double k = s.bulge;
  g.sweep = 4 * std::atan(k);
  // A straight or zero-length edge has no circle; radius and sweep come back as 0, so they must
  // not be used as divisors.
  if (c <= 0 || std::fabs(k) <= tol::kBulgeLine) {
    g.c = s.a;
    g.r = 0;
    g.sweep = 0;
    return g;
  }
  g.r = c * (1 + k * k) / (4 * std::fabs(k));
  Pt mid = (s.a + s.b) * 0.5;
  // The sign and size of the bulge place the centre: left of the chord for 0 < k < 1, on it at 1,
  // right of it above 1. From (0,0) to (2,0) with k = 1 the centre is (1,0) and the radius 1.
  g.c = mid + Perp(v) * ((1 - k * k) / (4 * k));
  g.a0 = std::atan2(s.a.y - g.c.y, s.a.x - g.c.x);
  return g;
}

double BulgeFromCentre(Pt a, Pt b, Pt c, bool ccw) {
  double a0 = std::atan2(a.y - c.y, a.x - c.x);
  double a1 = std::atan2(b.y - c.y, b.x - c.x);
  double sw = Wrap(a1 - a0);
  // Clockwise takes the remainder of the turn: from 0 to 90 degrees is -270, a bulge of -2.414,
  // against 0.414 counter-clockwise. Equal angles give 0, not a full circle.
  if (!ccw) sw = sw > 0 ? sw - kTwoPi : 0;
  return std::tan(sw / 4);
}

double BulgeFrom3(Pt a, Pt m, Pt b) {
  Pt u = a - m, v = b - m;
  double lu = Len(u), lv = Len(v);
  if (lu <= 0 || lv <= 0) return 0;
  double cr = Cross(m - a, b - m);
  if (std::fabs(cr) <= 1e-14 * lu * lv) return 0;
  double ang = std::atan2(std::fabs(Cross(u, v)), Dot(u, v));  // inscribed angle at m
  // The sweep is twice pi - ang and the bulge the tangent of a quarter of it. A right angle at m
  // means a semicircle and gives 1.
  double bulge = std::tan((kPi - ang) / 2);
  return cr > 0 ? bulge : -bulge;
}

double Length(const Seg& s) {
  if (!s.IsArc()) return Dist(s.a, s.b);
  ArcGeom g = ArcOf(s);
  return g.r * std::fabs(g.sweep);
}

double ArcSegmentArea(const Seg& s) {
  if (!s.IsArc()) return 0;
  ArcGeom g = ArcOf(s);
  // Signed like the sweep, so it can be added to the signed area under the chords; a
  // counter-clockwise semicircle of radius 1 gives pi / 2.
  return 0.5 * g.r * g.r * (g.sweep - std::sin(g.sweep));
}

Pt PointAt(const Seg& s, double t) {
  if (!s.IsArc()) return s.a + (s.b - s.a) * t;
  // The ends are returned as stored, so joined edges don't drift apart by rounding. Values of t
  // outside 0 to 1 run on along the line or circle, which ExtendBy relies on.
  if (t == 0) return s.a;
  if (t == 1) return s.b;
  ArcGeom g = ArcOf(s);
  double phi = g.a0 + g.sweep * t;
  return {g.c.x + g.r * std::cos(phi), g.c.y + g.r * std::sin(phi)};
}

Pt MidPoint(const Seg& s) { return PointAt(s, 0.5); }

Pt TangentAt(const Seg& s, double t) {
  if (!s.IsArc()) return Unit(s.b - s.a);
  ArcGeom g = ArcOf(s);
  double phi = g.a0 + g.sweep * t;
  Pt d{-std::sin(phi), std::cos(phi)};
  return g.sweep >= 0 ? d : d * -1;
}

Pt TangentNear(const Seg& s, Pt p) {
  double t = 0;
  ClosestPoint(s, p, &t);
  return TangentAt(s, t);
}

Pt ClosestPoint(const Seg& s, Pt p, double* tOut) {
  if (!s.IsArc()) {
    Pt v = s.b - s.a;
    double l2 = Dot(v, v);
    double t = l2 > 0 ? std::clamp(Dot(p - s.a, v) / l2, 0.0, 1.0) : 0.0;
    if (tOut) *tOut = t;
    return s.a + v * t;
  }
  ArcGeom g = ArcOf(s);
  Pt d = p - g.c;
  double sw = std::fabs(g.sweep);
  // The centre itself has no direction to project along, so it falls through to the nearer end.
  if (Len(d) > 0) {
    double along = AlongArc(g, std::atan2(d.y, d.x));
    if (along <= sw) {
      double t = along / sw;
      if (tOut) *tOut = t;
      return g.c + Unit(d) * g.r;
    }
  }
  bool begin = Dist(p, s.a) <= Dist(p, s.b);
  if (tOut) *tOut = begin ? 0.0 : 1.0;
  return begin ? s.a : s.b;
}

double DistanceTo(const Seg& s, Pt p) { return Dist(p, ClosestPoint(s, p)); }

double ParamOf(const Seg& s, Pt p) {
  if (!s.IsArc()) {
    Pt v = s.b - s.a;
    double l2 = Dot(v, v);
    return l2 > 0 ? Dot(p - s.a, v) / l2 : 0.0;
  }
  ArcGeom g = ArcOf(s);
  double sw = std::fabs(g.sweep);
  double d = AlongArc(g, std::atan2(p.y - g.c.y, p.x - g.c.x));
  // Beyond the arc, the nearer end gives the sign. On an arc from 0 to 90 degrees, a point at 330
  // becomes -30 and returns -1/3.
  if (d > sw && (kTwoPi - d) < (d - sw)) d -= kTwoPi;  // before the begin
  return d / sw;
}

Pt ClosestOnCarrier(const Seg& s, Pt p) {
  if (!s.IsArc()) {
    Pt v = s.b - s.a;
    double l2 = Dot(v, v);
    if (l2 <= 0) return s.a;
    return s.a + v * (Dot(p - s.a, v) / l2);
  }
  ArcGeom g = ArcOf(s);
  Pt d = p - g.c;
  if (Len(d) <= 0) return s.a;
  return g.c + Unit(d) * g.r;
}

Seg Reversed(const Seg& s) { return Seg{s.b, s.a, s.bulge == 0 ? 0.0 : -s.bulge, s.src}; }

Seg SubSeg(const Seg& s, double t0, double t1) {
  Seg r = s;
  r.a = PointAt(s, t0);
  r.b = PointAt(s, t1);
  if (s.IsArc()) {
    ArcGeom g = ArcOf(s);
    // The sweep divides evenly with t, the bulge does not: half a semicircle has bulge 0.414, not
    // 0.5.
    r.bulge = std::tan(g.sweep * (t1 - t0) / 4);
  }
  return r;
}

Seg ExtendBy(const Seg& s, bool atBegin, double d) {
  double len = Length(s);
  if (len <= 0) return s;
  // Shortening stops where the moved end reaches the other one.
  if (d < -len) d = -len;
  if (!s.IsArc()) {
    Seg r = s;
    Pt u = Unit(s.b - s.a);
    if (atBegin) r.a = s.a - u * d;
    else r.b = s.b + u * d;
    return r;
  }
  ArcGeom g = ArcOf(s);
  double sw = std::fabs(g.sweep);
  double dt = d / (g.r * sw);
  // Keep the extended sweep below a full turn.
  double maxT = (kTwoPi * (1 - 1e-9)) / sw - 1;
  // At a full turn the ends would coincide, and chord and bulge could no longer describe the arc.
  dt = std::min(dt, maxT);
  return atBegin ? SubSeg(s, -dt, 1) : SubSeg(s, 0, 1 + dt);
}

Seg ExtendTo(const Seg& s, bool atBegin, Pt p) {
  if (!s.IsArc()) {
    Seg r = s;
    Pt q = ClosestOnCarrier(s, p);
    if (atBegin) r.a = q;
    else r.b = q;
    return r;
  }
  ArcGeom g = ArcOf(s);
  double sw = std::fabs(g.sweep);
  double d = AlongArc(g, std::atan2(p.y - g.c.y, p.x - g.c.x));
  Seg r;
  if (atBegin) {
    // A point within the sweep shortens the arc; otherwise the begin moves backwards. From 0 to 90
    // degrees with a point at 300, t is -2/3 and the sweep grows to 150.
    double t = d < sw ? d / sw : (d - kTwoPi) / sw;
    r = SubSeg(s, t, 1);
    r.b = s.b;
  } else {
    // The end runs forward from the start to p. At the start itself the arc would collapse, so it
    // is left unchanged.
    double t = d > 0 ? d / sw : 1;
    r = SubSeg(s, 0, t);
    r.a = s.a;
  }
  return r;
}

Box BoxOf(const Seg& s) {
  Box b;
  b.Add(s.a);
  b.Add(s.b);
  if (s.IsArc()) {
    ArcGeom g = ArcOf(s);
    double sw = std::fabs(g.sweep);
    for (int k = 0; k < 4; ++k) {
      double phi = k * kPi / 2;
      // An arc can reach beyond its ends only at the four axis directions of its circle, and only
      // at those it sweeps over.
      if (AlongArc(g, phi) <= sw) b.Add(Pt{g.c.x + g.r * std::cos(phi), g.c.y + g.r * std::sin(phi)});
    }
  }
  return b;
}

void IntersectCarriers(const Seg& p, const Seg& q, std::vector<Pt>& out) {
  bool pa = p.IsArc(), qa = q.IsArc();
  if (!pa && !qa) {
    LineLine(p.a, p.b, q.a, q.b, out);
  } else if (!pa || !qa) {
    const Seg& l = pa ? q : p;
    ArcGeom g = ArcOf(pa ? p : q);
    LineCircle(l.a, l.b, g.c, g.r, 0, out);
  } else {
    ArcGeom g1 = ArcOf(p), g2 = ArcOf(q);
    CircleCircle(g1.c, g1.r, g2.c, g2.r, 0, out);
  }
}

void Intersect(const Seg& p, const Seg& q, double tol, std::vector<Pt>& out, int extendP, int extendQ) {
  if (extendP == 0 && extendQ == 0) {
    // Edges whose boxes stay more than tol apart have no point within tol of both.
    const Box bp = BoxOf(p), bq = BoxOf(q);
    // Valid for unextended edges only, as an extended one may meet the other far outside its box.
    if (bp.x0 > bq.x1 + tol || bq.x0 > bp.x1 + tol || bp.y0 > bq.y1 + tol || bq.y0 > bp.y1 + tol) return;
  }
  // At most a few candidates, asked for millions of times: one buffer a thread.
  thread_local std::vector<Pt> cand;
  cand.clear();
  bool pa = p.IsArc(), qa = q.IsArc();
  bool overlapCase = false;
  if (!pa && !qa) {
    Pt r = p.b - p.a, s = q.b - q.a;
    double lr = Len(r), ls = Len(s);
    if (lr > 0 && ls > 0 && std::fabs(Cross(r, s)) <= 1e-12 * lr * ls) {
      // Parallel: collinear within tol overlaps along a stretch; its ends are the meeting points.
      double h = std::fabs(Cross(r, q.a - p.a)) / lr;
      // Lines sharing a stretch have no single crossing, so LineLine is skipped and the overlap is
      // handled from the end points below.
      if (h <= tol) overlapCase = true;
    } else {
      LineLine(p.a, p.b, q.a, q.b, cand);
    }
  } else if (!pa || !qa) {
    const Seg& l = pa ? q : p;
    ArcGeom g = ArcOf(pa ? p : q);
    LineCircle(l.a, l.b, g.c, g.r, tol, cand);
  } else {
    ArcGeom g1 = ArcOf(p), g2 = ArcOf(q);
    if (Dist(g1.c, g2.c) <= tol && std::fabs(g1.r - g2.r) <= tol) overlapCase = true;
    else CircleCircle(g1.c, g1.r, g2.c, g2.r, tol, cand);
  }
  // Candidates lie on the unbounded lines or circles; those off either edge are dropped here. They
  // go in before the end points, so a true crossing wins over an end within tol of it.
  for (const Pt& x : cand)
    if (OnSeg(p, x, tol, extendP) && OnSeg(q, x, tol, extendQ)) AddUnique(out, x, tol);
  if (overlapCase) {
    // (0,0)-(10,0) and (4,0)-(15,0) give (4,0) and (10,0), the ends of the shared stretch.
    for (Pt e : {q.a, q.b})
      if (OnSeg(p, ClosestOnCarrier(p, e), tol, extendP) && DistanceTo(p, e) <= tol) AddUnique(out, e, tol);
    for (Pt e : {p.a, p.b})
      if (OnSeg(q, ClosestOnCarrier(q, e), tol, extendQ) && DistanceTo(q, e) <= tol) AddUnique(out, e, tol);
  }
  // End points that come within tol of the other edge touch it. A point beyond a straight
  // edge's box grown by tol is farther than that: no distance needed.
  auto within = [tol](const Seg& s, Pt e) {
    if (!s.IsArc()) {
      // Slightly wider than tol, so rounding can't reject a point that the exact distance would
      // accept.
      const double reach = tol + 1e-9 * (1.0 + std::fabs(tol));
      if (e.x < std::min(s.a.x, s.b.x) - reach || e.x > std::max(s.a.x, s.b.x) + reach ||
          e.y < std::min(s.a.y, s.b.y) - reach || e.y > std::max(s.a.y, s.b.y) + reach)
        return false;
    }
    return DistanceTo(s, e) <= tol;
  };
  if (extendQ == 0)
    for (Pt e : {p.a, p.b})
      if (within(q, e)) AddUnique(out, e, tol);
  if (extendP == 0)
    for (Pt e : {q.a, q.b})
      if (within(p, e)) AddUnique(out, e, tol);
}

void Tessellate(const Seg& s, double sagitta, std::vector<Pt>& out) {
  // The end point is left out, so edges chained in a loop don't repeat their joints.
  out.push_back(s.a);
  if (!s.IsArc()) return;
  ArcGeom g = ArcOf(s);
  double sw = std::fabs(g.sweep);
  double step;
  if (sagitta >= g.r) step = kPi / 2;
  else step = 2 * std::acos(1 - sagitta / g.r);
  int n = static_cast<int>(std::ceil(sw / std::max(step, 1e-12)));
  // The minimum keeps an arc from collapsing to its chord, however coarse the sagitta.
  n = std::clamp(n, sw > kPi ? 3 : 2, 100000);
  for (int i = 1; i < n; ++i) {
    double phi = g.a0 + g.sweep * i / n;
    out.push_back(Pt{g.c.x + g.r * std::cos(phi), g.c.y + g.r * std::sin(phi)});
  }
}

bool SameCarrier(const Seg& p, const Seg& q, double tol) {
  if (p.IsArc() != q.IsArc()) return false;
  if (!p.IsArc()) {
    Pt r = p.b - p.a;
    double l = Len(r);
    if (l <= 0) return false;
    // Both ends of q are measured from p's line, so a q that crosses it at a slant fails unless it
    // stays within tol.
    return std::fabs(Cross(r, q.a - p.a)) / l <= tol && std::fabs(Cross(r, q.b - p.a)) / l <= tol;
  }
  ArcGeom g1 = ArcOf(p), g2 = ArcOf(q);
  return Dist(g1.c, g2.c) <= tol && std::fabs(g1.r - g2.r) <= tol;
}

bool IsParallel(const Seg& p, const Seg& q, double angTol, double distTol) {
  if (p.IsArc() || q.IsArc()) {
    if (!(p.IsArc() && q.IsArc())) return false;
    ArcGeom g1 = ArcOf(p), g2 = ArcOf(q);
    return Dist(g1.c, g2.c) <= distTol && std::fabs(g1.r - g2.r) <= distTol;
  }
  Pt u = Unit(p.b - p.a), v = Unit(q.b - q.a);
  if (Len(u) == 0 || Len(v) == 0) return false;
  // The absolute dot product makes opposite directions count as parallel.
  double ang = std::atan2(std::fabs(Cross(u, v)), std::fabs(Dot(u, v)));  // in [0, pi/2]
  return ang <= angTol;
}

}  // namespace qzgeo
