// Per-edge offsets, our own (no engine offers distinct distances per edge with true arcs).
#include "suite/QzCadCore/geom_offset.h"

#include "suite/QzCadCore/geom_engine.h"

namespace qzgeo {

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Moved {
  Seg orig;
  Seg s;  // moved, untrimmed
  double d = 0;
  bool alive = true;
};

double Wrap2Pi(double a) {
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  return a;
}

// Angle travelled from p to q about c in the arc's own direction, in [0, 2 pi).
double Along(const ArcGeom& g, Pt p, Pt q) {
  double a = std::atan2(p.y - g.c.y, p.x - g.c.x);
  double b = std::atan2(q.y - g.c.y, q.x - g.c.x);
  return Wrap2Pi(g.sweep >= 0 ? b - a : a - b);
}

bool MoveEdge(const Seg& e, double d, Seg& out) {
  out = e;
  if (!e.IsArc()) {
    Pt n = Perp(Unit(e.b - e.a));
    out.a = e.a + n * d;
    out.b = e.b + n * d;
    return true;
  }
  ArcGeom g = ArcOf(e);
  double r = g.sweep > 0 ? g.r - d : g.r + d;  // left of a counter-clockwise arc is its centre
  if (r <= 1e-9 * std::max(1.0, g.r)) return false;
  double k = r / g.r;
  out.a = g.c + (e.a - g.c) * k;
  out.b = g.c + (e.b - g.c) * k;
  return true;
}

struct Joint {
  bool connector = false;
  Pt x;
};

Joint Join(const Moved& P, const Moved& Q, const OffsetOptions& opt) {
  Joint j;
  Pt pe = P.s.b, qs = Q.s.a;
  Pt tp = TangentAt(P.s, 1), tq = TangentAt(Q.s, 0);
  double ang = std::atan2(std::fabs(Cross(tp, tq)), Dot(tp, tq));
  bool nearlyParallel = ang <= opt.parallelAngle || std::fabs(ang - kPi) <= opt.parallelAngle;
  // Ends that already meet, or parallel neighbours moved (almost) alike.
  if (Dist(pe, qs) <= 1e-9 || (nearlyParallel && Dist(pe, qs) <= opt.joinDist)) {
    j.x = (pe + qs) * 0.5;
    return j;
  }
  if (!nearlyParallel) {
    std::vector<Pt> xs;
    IntersectCarriers(P.s, Q.s, xs);
    Pt ref = (pe + qs) * 0.5;
    double best = 1e300;
    for (const Pt& x : xs) {
      double dd = Dist(x, ref);
      if (dd < best) {
        best = dd;
        j.x = x;
      }
    }
    double reach = opt.mitreLimit * std::max({std::fabs(P.d), std::fabs(Q.d), Dist(pe, qs)});
    if (best < 1e300 && best <= reach) return j;
  }
  if (opt.connectors) {
    j.connector = true;
  } else {
    j.x = (pe + qs) * 0.5;
  }
  return j;
}
}  // namespace

bool OffsetLoop(const Loop& in0, const std::vector<double>& d, Loop& out, const OffsetOptions& opt) {
  out.clear();
  if (in0.size() < 2 || d.size() != in0.size() || !FiniteLoop(in0)) return false;
  for (double v : d)
    if (!std::isfinite(v)) return false;
  // Zero-length edges carry no direction; their distance goes with them.
  Loop in;
  std::vector<double> dist;
  for (size_t i = 0; i < in0.size(); ++i) {
    if (Dist(in0[i].P(), in0[(i + 1) % in0.size()].P()) <= 1e-9) continue;
    in.push_back(in0[i]);
    dist.push_back(d[i]);
  }
  size_t n = in.size();
  if (n < 2) return false;
  std::vector<Moved> m(n);
  for (size_t i = 0; i < n; ++i) {
    m[i].orig = EdgeOf(in, i);
    m[i].d = std::fabs(dist[i]) < tol::kOffsetZero ? 0.0 : dist[i];
    m[i].alive = MoveEdge(m[i].orig, m[i].d, m[i].s);
  }
  std::vector<Joint> joint(n);  // joint[i]: between alive edge i and the next alive edge
  std::vector<size_t> next(n);
  for (size_t iter = 0; iter <= n; ++iter) {
    std::vector<size_t> alive;
    for (size_t i = 0; i < n; ++i)
      if (m[i].alive) alive.push_back(i);
    if (alive.size() < 2) return false;
    for (size_t k = 0; k < alive.size(); ++k) {
      size_t i = alive[k], j = alive[(k + 1) % alive.size()];
      next[i] = j;
      joint[i] = Join(m[i], m[j], opt);
    }
    // Trim each edge between its joints; an edge whose trimmed form runs backwards has collapsed.
    bool collapsed = false;
    for (size_t k = 0; k < alive.size(); ++k) {
      size_t i = alive[k], h = alive[(k + alive.size() - 1) % alive.size()];
      Pt s = joint[h].connector ? m[i].s.a : joint[h].x;
      Pt e = joint[i].connector ? m[i].s.b : joint[i].x;
      bool dead;
      if (!m[i].s.IsArc()) {
        dead = Dot(e - s, m[i].orig.b - m[i].orig.a) <= 1e-12 * Dot(m[i].orig.b - m[i].orig.a, m[i].orig.b - m[i].orig.a);
      } else {
        ArcGeom g = ArcOf(m[i].s);
        double sw = std::fabs(g.sweep);
        double along = Along(g, s, e);
        dead = along <= 1e-12 || along > sw + (2 * kPi - sw) / 2;
      }
      if (dead && alive.size() > 2) {
        m[i].alive = false;
        collapsed = true;
      }
    }
    if (!collapsed) {
      for (size_t k = 0; k < alive.size(); ++k) {
        size_t i = alive[k], h = alive[(k + alive.size() - 1) % alive.size()];
        Pt s = joint[h].connector ? m[i].s.a : joint[h].x;
        Pt e = joint[i].connector ? m[i].s.b : joint[i].x;
        double bulge = 0;
        if (m[i].s.IsArc()) {
          ArcGeom g = ArcOf(m[i].s);
          double along = Along(g, s, e);
          bulge = std::tan((g.sweep >= 0 ? along : -along) / 4);
        }
        out.push_back(Vtx{s.x, s.y, bulge, m[i].orig.src});
        if (joint[i].connector) out.push_back(Vtx{e.x, e.y, 0, kNoSrc});
      }
      // Drop edges that came out of zero length.
      Loop clean;
      for (size_t i = 0; i < out.size(); ++i)
        if (Dist(out[i].P(), out[(i + 1) % out.size()].P()) > 1e-9) clean.push_back(out[i]);
      out.swap(clean);
      return out.size() >= 2;
    }
  }
  return false;
}

bool OffsetRegion(const Loop& in, const std::vector<double>& outward, Loop& out, const OffsetOptions& opt) {
  out.clear();
  double sa = SignedArea(in);
  if (sa == 0 || outward.size() != in.size()) return false;
  // Outward is to the right of a counter-clockwise loop.
  std::vector<double> left(outward.size());
  for (size_t i = 0; i < outward.size(); ++i) left[i] = sa > 0 ? -outward[i] : outward[i];
  Loop moved;
  if (!OffsetLoop(in, left, moved, opt)) return false;
  std::vector<Shape> parts;
  // Keep what is wound as the source was: an offset that turned the loop inside out leaves nothing.
  if (!Repair(moved, parts, {}, sa > 0 ? 1 : -1).ok || parts.empty()) return false;
  size_t best = 0;
  for (size_t i = 1; i < parts.size(); ++i)
    if (Area(parts[i]) > Area(parts[best])) best = i;
  out = parts[best].outer;
  return out.size() >= 2;
}

}  // namespace qzgeo
