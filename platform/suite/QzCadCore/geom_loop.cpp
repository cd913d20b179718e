// Loops of bulge edges: measures and tests that are exact on arcs (no chords involved).
#include "suite/QzCadCore/geom_loop.h"

#include <algorithm>
#include <cmath>

namespace qzgeo {

Seg EdgeOf(const Loop& l, size_t i) {
  const Vtx& a = l[i];
  const Vtx& b = l[(i + 1) % l.size()];
  return Seg{a.P(), b.P(), a.bulge, a.src};
}

Loop LoopFromSegs(const std::vector<Seg>& segs) {
  Loop l;
  l.reserve(segs.size());
  for (const Seg& s : segs) l.push_back(Vtx{s.a.x, s.a.y, s.bulge, s.src});
  return l;
}

std::vector<Seg> SegsOf(const Loop& l) {
  std::vector<Seg> out;
  out.reserve(l.size());
  for (size_t i = 0; i < l.size(); ++i) out.push_back(EdgeOf(l, i));
  return out;
}

double SignedArea(const Loop& l) {
  size_t n = l.size();
  if (n < 2) return 0;
  // Shoelace about the first vertex keeps the sums small far from the origin.
  Pt o = l[0].P();
  double a = 0;
  for (size_t i = 0; i < n; ++i) {
    Seg s = EdgeOf(l, i);
    a += 0.5 * Cross(s.a - o, s.b - o);
    a += ArcSegmentArea(s);
  }
  return a;
}

double Perimeter(const Loop& l) {
  double p = 0;
  for (size_t i = 0; i < l.size(); ++i) p += Length(EdgeOf(l, i));
  return p;
}

Box BoxOf(const Loop& l) {
  Box b;
  for (size_t i = 0; i < l.size(); ++i) b.Add(BoxOf(EdgeOf(l, i)));
  return b;
}

Loop ReversedLoop(const Loop& l) {
  size_t n = l.size();
  Loop r(n);
  for (size_t j = 0; j < n; ++j) {
    const Vtx& v = l[(n - j) % n];
    const Vtx& e = l[(2 * n - j - 1) % n];  // the edge that ends at v, run backwards
    r[j] = Vtx{v.x, v.y, e.bulge == 0 ? 0.0 : -e.bulge, e.src};
  }
  return r;
}

void MakeCCW(Loop& l) {
  if (SignedArea(l) < 0) l = ReversedLoop(l);
}

bool FiniteLoop(const Loop& l) {
  for (const Vtx& v : l)
    if (!InRange(v.P()) || !std::isfinite(v.bulge)) return false;
  return true;
}

namespace {
// Crossings of the ray from p towards +x with the chord a-b (half-open rule).
bool RayCrossesChord(Pt p, Pt a, Pt b) {
  if ((a.y > p.y) == (b.y > p.y)) return false;
  double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
  return x > p.x;
}

// p lies in the circular segment between the chord and the arc of s.
bool InArcSegment(const Seg& s, Pt p) {
  if (!s.IsArc()) return false;
  ArcGeom g = ArcOf(s);
  if (Dist(p, g.c) >= g.r) return false;
  // The arc bulges to the right of the chord for a positive bulge.
  double side = Cross(s.b - s.a, p - s.a);
  return s.bulge > 0 ? side < 0 : side > 0;
}
}  // namespace

int Winding(const Loop& l, Pt p) {
  // Winding of the chord polygon, corrected by each arc segment that holds p.
  int w = 0;
  size_t n = l.size();
  for (size_t i = 0; i < n; ++i) {
    Seg s = EdgeOf(l, i);
    if (s.a.y <= p.y) {
      if (s.b.y > p.y && Cross(s.b - s.a, p - s.a) > 0) ++w;
    } else {
      if (s.b.y <= p.y && Cross(s.b - s.a, p - s.a) < 0) --w;
    }
    // The arc and its chord run back enclose the segment once, in the arc's own sense.
    if (InArcSegment(s, p)) w += s.bulge > 0 ? 1 : -1;
  }
  return w;
}

int Locate(const Loop& l, Pt p, double tol) {
  size_t n = l.size();
  if (n < 2) return 0;
  // A straight edge whose box, grown by tol, leaves p out is farther than tol: no distance needed.
  const double reach = tol + 1e-9 * (1.0 + std::fabs(tol));
  for (size_t i = 0; i < n; ++i) {
    const Seg e = EdgeOf(l, i);
    if (!e.IsArc() && (p.x < std::min(e.a.x, e.b.x) - reach || p.x > std::max(e.a.x, e.b.x) + reach ||
                       p.y < std::min(e.a.y, e.b.y) - reach || p.y > std::max(e.a.y, e.b.y) + reach))
      continue;
    if (DistanceTo(e, p) <= tol) return -1;
  }
  bool in = false;
  for (size_t i = 0; i < n; ++i) {
    Seg s = EdgeOf(l, i);
    if (RayCrossesChord(p, s.a, s.b)) in = !in;
    if (InArcSegment(s, p)) in = !in;
  }
  return in ? 1 : 0;
}

int Locate(const Shape& s, Pt p, double tol) {
  int r = Locate(s.outer, p, tol);
  if (r != 1) return r;
  for (const Loop& h : s.holes) {
    int q = Locate(h, p, tol);
    if (q == -1) return -1;
    if (q == 1) return 0;
  }
  return 1;
}

int NearestEdge(const Loop& l, Pt p, Pt* nearest, double* dist) {
  int best = -1;
  double bd = 1e300;
  Pt bp;
  for (size_t i = 0; i < l.size(); ++i) {
    Pt q = ClosestPoint(EdgeOf(l, i), p);
    double d = Dist(p, q);
    if (d < bd) {
      bd = d;
      best = static_cast<int>(i);
      bp = q;
    }
  }
  if (nearest && best >= 0) *nearest = bp;
  if (dist) *dist = bd;
  return best;
}

bool SelfIntersects(const Loop& l, double tol) {
  size_t n = l.size();
  if (n < 3) {
    // Two edges: a lens (two arcs) is fine; a line and its way back is not.
    if (n == 2) {
      Seg s0 = EdgeOf(l, 0), s1 = EdgeOf(l, 1);
      if (!s0.IsArc() && !s1.IsArc()) return true;
      return s0.IsArc() && s1.IsArc() && std::fabs(s0.bulge + s1.bulge) < 1e-9;
    }
    return false;
  }
  return SelfIntersects(SegsOf(l), true, tol);
}

bool SelfIntersects(const std::vector<Seg>& segs, bool closed, double tol) {
  const size_t n = segs.size();
  if (n < 2) return false;
  // An open chain that ends on its start joins there as a loop does.
  const bool joined = closed || Dist(segs.front().a, segs.back().b) <= tol;
  std::vector<Box> boxes;
  boxes.reserve(n);
  for (const Seg& s : segs) {
    Box b = BoxOf(s);
    b.Grow(tol);
    boxes.push_back(b);
  }
  std::vector<Pt> pts;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (!boxes[i].Overlaps(boxes[j])) continue;
      bool next = j == i + 1, prev = joined && n > 2 && i == 0 && j == n - 1;
      pts.clear();
      Intersect(segs[i], segs[j], tol, pts);
      if (!next && !prev) {
        if (!pts.empty()) return true;
        continue;
      }
      // Neighbours share one vertex; anything else is a crossing or an overlap.
      Pt shared = next ? segs[i].b : segs[i].a;
      for (const Pt& x : pts)
        if (Dist(x, shared) > tol) return true;
      // Folding back on itself along one line or circle.
      if (SameCarrier(segs[i], segs[j], tol)) {
        Pt ti = next ? TangentAt(segs[i], 1) : TangentAt(segs[i], 0);
        Pt tj = next ? TangentAt(segs[j], 0) : TangentAt(segs[j], 1);
        if (Dot(ti, tj) < 0) return true;
      }
    }
  }
  return false;
}

int CleanLoop(Loop& l, double tol, int mode, std::vector<int>* removedIndices) {
  // Track original indices so callers can map removed vertices back.
  std::vector<int> idx(l.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  int removed = 0;
  auto drop = [&](size_t i) {
    if (removedIndices) removedIndices->push_back(idx[i]);
    l.erase(l.begin() + static_cast<long>(i));
    idx.erase(idx.begin() + static_cast<long>(i));
    ++removed;
  };
  bool changed = true;
  while (changed && l.size() > 2) {
    changed = false;
    if (mode & 1) {
      for (size_t i = 0; i < l.size() && l.size() > 2;) {
        size_t j = (i + 1) % l.size();
        if (Dist(l[i].P(), l[j].P()) < tol) {
          // The edge from i to j vanishes; j keeps its own outgoing edge.
          drop(i);
          changed = true;
        } else {
          ++i;
        }
      }
    }
    if (mode & 2) {
      for (size_t i = 0; i < l.size() && l.size() > 2;) {
        size_t n = l.size();
        size_t h = (i + n - 1) % n, j = (i + 1) % n;
        Seg in = EdgeOf(l, h), out = EdgeOf(l, i);
        bool joinable = false;
        Vtx merged = l[h];
        if (!in.IsArc() && !out.IsArc()) {
          Pt a = l[h].P(), c = l[j].P();
          Seg chord{a, c};
          double d = Dist(a, c) > 0 ? DistanceTo(chord, l[i].P()) : Dist(a, l[i].P());
          // A straight joint or a spike folding back lies within tol of its neighbours' line.
          Pt u = Unit(c - a);
          double off = Dist(a, c) > 0 ? std::fabs(Cross(u, l[i].P() - a)) : d;
          joinable = off < tol;
          merged.bulge = 0;
          merged.src = in.src;
        } else if (in.IsArc() && out.IsArc() && SameCarrier(in, out, tol) && (in.bulge > 0) == (out.bulge > 0)) {
          ArcGeom g1 = ArcOf(in), g2 = ArcOf(out);
          double sw = g1.sweep + g2.sweep;
          if (std::fabs(sw) < 2 * 3.14159265358979323846 - 1e-6 && Dist(l[h].P(), l[j].P()) > tol) {
            joinable = true;
            merged.bulge = std::tan(sw / 4);
            merged.src = in.src;
          }
        }
        if (joinable) {
          l[h] = merged;
          drop(i);
          changed = true;
        } else {
          ++i;
        }
      }
    }
  }
  return removed;
}

bool IsPointLoop(const Loop& l, double tol) {
  if (l.empty()) return true;
  Pt o = l[0].P();
  for (size_t i = 0; i < l.size(); ++i) {
    Seg s = EdgeOf(l, i);
    if (Dist(s.a, o) >= tol || Dist(MidPoint(s), o) >= tol) return false;
  }
  return true;
}

Pt FarPoint(const Loop& l, Pt d) {
  Pt best{0, 0};
  double bv = -1e300;
  Pt u = Unit(d);
  for (size_t i = 0; i < l.size(); ++i) {
    Seg s = EdgeOf(l, i);
    auto consider = [&](Pt p) {
      double v = Dot(p, u);
      if (v > bv + 1e-12) {
        bv = v;
        best = p;
      }
    };
    consider(s.a);
    if (s.IsArc()) {
      ArcGeom g = ArcOf(s);
      Pt far = g.c + u * g.r;
      if (DistanceTo(s, far) <= 1e-9 * std::max(1.0, g.r)) consider(far);
    }
  }
  return best;
}

bool InteriorPoint(const Loop& l, Pt& out) {
  if (l.size() < 2) return false;
  Box b = BoxOf(l);
  if (b.Empty()) return false;
  // Scan a few horizontal lines; take the middle of the widest inside stretch.
  double bestW = 0;
  for (int k = 1; k <= 7; ++k) {
    double y = b.y0 + (b.y1 - b.y0) * k / 8.0;
    std::vector<double> xs;
    for (size_t i = 0; i < l.size(); ++i) {
      Seg s = EdgeOf(l, i);
      Seg ray{{b.x0 - 1, y}, {b.x1 + 1, y}};
      std::vector<Pt> pts;
      Intersect(s, ray, 0, pts);
      for (const Pt& p : pts) xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      double w = xs[i + 1] - xs[i];
      if (w <= bestW) continue;
      Pt m{(xs[i] + xs[i + 1]) / 2, y};
      if (Locate(l, m, 0) == 1) {
        bestW = w;
        out = m;
      }
    }
  }
  return bestW > 0;
}

}  // namespace qzgeo
