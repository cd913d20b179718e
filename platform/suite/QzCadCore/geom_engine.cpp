// Engine pipelines: borders and loops go as chords on a snap-rounding grid to GEOS (booleans,
// splits, repairs) or to our own planar arrangement (faces); results come back through the refit
// (edges matched to their source, arcs merged back, joints moved to the exact meeting point of the
// source curves).
#include "suite/QzCadCore/geom_engine.h"

#include <algorithm>
#include <numeric>

#include "suite/QzCadCore/geom_geos.h"
#include "suite/QzCadCore/geom_index.h"
#include "suite/QzCadCore/geom_planar.h"

namespace qzgeo {

namespace {

// ---------------------------------------------------------------- sources and refit

struct Chord {
  Pt a, b;
  int seg;
};

// Input edges as the engine saw them (their chords), so output segments find their way back.
class Sources {
 public:
  std::vector<Seg> segs;
  std::vector<Chord> chords;

  // Appends the edge's chain (begin point and inner chord points, not the end point) to pts.
  int Add(const Seg& s, double sagitta, std::vector<Pt>& pts) {
    int id = static_cast<int>(segs.size());
    segs.push_back(s);
    size_t from = pts.size();
    Tessellate(s, sagitta, pts);
    for (size_t i = from; i < pts.size(); ++i) {
      Pt b = i + 1 < pts.size() ? pts[i + 1] : s.b;
      chords.push_back(Chord{pts[i], b, id});
    }
    return id;
  }

  void Build() {
    std::vector<Box> boxes;
    boxes.reserve(chords.size());
    for (const Chord& c : chords) {
      Box b;
      b.Add(c.a);
      b.Add(c.b);
      boxes.push_back(b);
    }
    index_.Build(boxes);
  }

  // The lowest-numbered source edge that carries the segment p-q, or -1.
  int Match(Pt p, Pt q) const {
    Box b;
    b.Add(p);
    b.Add(q);
    b.Grow(tol::kMatch);
    int best = -1;
    index_.Query(b, [&](int ci) {
      const Chord& c = chords[static_cast<size_t>(ci)];
      if (best != -1 && c.seg >= best) return true;
      if (OnChord(c, p) && OnChord(c, q)) best = c.seg;
      return true;
    });
    return best;
  }

 private:
  static bool OnChord(const Chord& c, Pt x) {
    Pt v = c.b - c.a;
    double l = Len(v);
    if (l <= 0) return Dist(x, c.a) <= tol::kMatch;
    double along = Dot(x - c.a, v) / l;
    if (along < -tol::kMatch || along > l + tol::kMatch) return false;
    return std::fabs(Cross(v, x - c.a)) / l <= tol::kMatch;
  }

  BoxIndex index_;
};

// Where the curves of two consecutive output edges really meet, near the engine's point p.
Pt ExactJoint(const std::vector<Seg>& segs, int ia, int ib, Pt p) {
  const Seg* A = ia >= 0 ? &segs[static_cast<size_t>(ia)] : nullptr;
  const Seg* B = ib >= 0 ? &segs[static_cast<size_t>(ib)] : nullptr;
  // An input end point is exact; the engine only moved it onto its grid.
  Pt best = p;
  double bd = tol::kMatch;
  for (const Seg* s : {A, B}) {
    if (!s) continue;
    for (Pt e : {s->a, s->b}) {
      double d = Dist(e, p);
      if (d <= bd) {
        bd = d;
        best = e;
      }
    }
  }
  bool end = bd < tol::kMatch;
  // An end that stops a hair short of the other curve (or runs a hair past it) is not where the
  // two meet: their carriers' crossing is.
  bool onBoth = end && (!A || DistanceTo(*A, best) <= tol::kEqualPoint) && (!B || DistanceTo(*B, best) <= tol::kEqualPoint);
  if (end && (onBoth || !A || !B || SameCarrier(*A, *B, 1e-9))) return best;
  if (A && B && !SameCarrier(*A, *B, 1e-9)) {
    std::vector<Pt> pts;
    IntersectCarriers(*A, *B, pts);
    double nd = tol::kBorder;
    bool got = false;
    for (const Pt& x : pts) {
      double d = Dist(x, p);
      if (d <= nd) {
        nd = d;
        best = x;
        got = true;
      }
    }
    if (got) return best;
  }
  if (end) return best;
  // One curve only (or the two run on): an arc's chords lie inside it, so put p back on the arc.
  if (A && A->IsArc()) return ClosestOnCarrier(*A, p);
  if (B && B->IsArc()) return ClosestOnCarrier(*B, p);
  if (A) return ClosestOnCarrier(*A, p);
  if (B) return ClosestOnCarrier(*B, p);
  return p;
}

double AngleBetween(Pt c, Pt p, Pt q) {
  Pt u = p - c, v = q - c;
  return std::atan2(Cross(u, v), Dot(u, v));
}

// One ring from the engine back to a bulge loop with source tags: src[i] is the source edge that
// carries the ring's segment from r[i] to the next point (-1 for none); r has no repeated points.
Loop RefitRuns(const std::vector<Pt>& r, const std::vector<int>& src, const std::vector<Seg>& segs) {
  size_t n = r.size();
  Loop out;
  if (n < 2) return out;
  // Run boundaries: where the source changes.
  std::vector<size_t> starts;
  for (size_t i = 0; i < n; ++i)
    if (src[i] != src[(i + n - 1) % n]) starts.push_back(i);
  if (starts.empty()) {
    // The whole ring on one source (cannot close on one edge): cut it in two.
    starts = {0, n / 2};
  }
  size_t m = starts.size();
  std::vector<Pt> joint(m);
  for (size_t k = 0; k < m; ++k) {
    size_t s = starts[k];
    joint[k] = ExactJoint(segs, src[(s + n - 1) % n], src[s], r[s]);
  }
  for (size_t k = 0; k < m; ++k) {
    size_t s = starts[k], e = starts[(k + 1) % m];
    int id = src[s];
    Pt a = joint[k], b = joint[(k + 1) % m];
    double bulge = 0;
    SrcKey key = kNoSrc;
    if (id >= 0) {
      const Seg& g = segs[static_cast<size_t>(id)];
      key = g.src;
      if (g.IsArc()) {
        ArcGeom ag = ArcOf(g);
        // Travel about the centre through the engine's points, with the exact ends.
        double travel = 0;
        Pt prev = a;
        for (size_t i = (s + 1) % n; i != e; i = (i + 1) % n) {
          travel += AngleBetween(ag.c, prev, r[i]);
          prev = r[i];
        }
        travel += AngleBetween(ag.c, prev, b);
        bulge = std::tan(travel / 4);
      }
    }
    if (Dist(a, b) <= 1e-9) continue;
    out.push_back(Vtx{a.x, a.y, bulge, key});
  }
  return out;
}

// A ring from an engine result, its edges matched to their sources by position.
Loop Refit(const std::vector<Pt>& ring, const Sources& S) {
  std::vector<Pt> r;
  r.reserve(ring.size());
  for (const Pt& p : ring)
    if (r.empty() || Dist(r.back(), p) > 0) r.push_back(p);
  while (r.size() > 1 && Dist(r.front(), r.back()) == 0) r.pop_back();
  std::vector<int> src(r.size());
  for (size_t i = 0; i < r.size(); ++i) src[i] = S.Match(r[i], r[(i + 1) % r.size()]);
  return RefitRuns(r, src, S.segs);
}

// ---------------------------------------------------------------- GEOS plumbing

using gx::Ctx;
using gx::Geom;

OpStatus CheckInput(const std::vector<Seg>& segs) {
  for (const Seg& s : segs)
    if (!InRange(s.a) || !InRange(s.b) || !std::isfinite(s.bulge))
      return OpStatus::Fail("coordinates out of range");
  return {};
}

OpStatus CheckInput(const std::vector<Shape>& shapes) {
  for (const Shape& s : shapes) {
    if (!FiniteLoop(s.outer)) return OpStatus::Fail("coordinates out of range");
    for (const Loop& h : s.holes)
      if (!FiniteLoop(h)) return OpStatus::Fail("coordinates out of range");
  }
  return {};
}

std::vector<Pt> LoopChain(const Loop& l, Sources& S, double sagitta) {
  std::vector<Pt> pts;
  for (size_t i = 0; i < l.size(); ++i) {
    Seg s = EdgeOf(l, i);
    if (Dist(s.a, s.b) <= 0) continue;
    S.Add(s, sagitta, pts);
  }
  return pts;
}

// Polygon of a shape (chords registered as sources); invalid input is repaired by GEOS.
Geom ShapeGeom(const Shape& sh, Sources& S, double sagitta) {
  std::vector<std::vector<Pt>> rings;
  rings.push_back(LoopChain(sh.outer, S, sagitta));
  if (rings[0].size() < 3) return nullptr;
  for (const Loop& h : sh.holes) {
    std::vector<Pt> c = LoopChain(h, S, sagitta);
    if (c.size() >= 3) rings.push_back(std::move(c));
  }
  Geom g = gx::Polygon(rings);
  if (!gx::IsValid(g.get())) g = gx::Check(GEOSMakeValid_r(Ctx(), g.get()), "repair of an input outline");
  return g;
}

// The rings of each shape as ShapeGeom chains them (none for a shape it leaves out), and their
// polygons later: a union that finishes by faces never needs the polygons.
std::vector<std::vector<std::vector<Pt>>> ShapesRings(const std::vector<Shape>& shapes, Sources& S, double sagitta) {
  std::vector<std::vector<std::vector<Pt>>> all;
  all.reserve(shapes.size());
  for (const Shape& sh : shapes) {
    std::vector<std::vector<Pt>>& rings = all.emplace_back();
    rings.push_back(LoopChain(sh.outer, S, sagitta));
    if (rings[0].size() < 3) {
      rings.clear();
      continue;
    }
    for (const Loop& h : sh.holes) {
      std::vector<Pt> c = LoopChain(h, S, sagitta);
      if (c.size() >= 3) rings.push_back(std::move(c));
    }
  }
  return all;
}

Geom RingsGeom(const std::vector<std::vector<std::vector<Pt>>>& all) {
  std::vector<Geom> parts;
  for (const std::vector<std::vector<Pt>>& rings : all) {
    if (rings.empty()) continue;
    Geom g = gx::Polygon(rings);
    if (!gx::IsValid(g.get())) g = gx::Check(GEOSMakeValid_r(Ctx(), g.get()), "repair of an input outline");
    parts.push_back(std::move(g));
  }
  return gx::Collection(GEOS_GEOMETRYCOLLECTION, std::move(parts));
}

Geom ShapesGeom(const std::vector<Shape>& shapes, Sources& S, double sagitta) {
  std::vector<Geom> parts;
  for (const Shape& sh : shapes) {
    Geom g = ShapeGeom(sh, S, sagitta);
    if (g) parts.push_back(std::move(g));
  }
  return gx::Collection(GEOS_GEOMETRYCOLLECTION, std::move(parts));
}

double RingArea(const std::vector<Pt>& r) {
  double a = 0;
  for (size_t i = 0; i < r.size(); ++i) a += Cross(r[i], r[(i + 1) % r.size()]);
  return a / 2;
}

constexpr double kSliver = 1e-6;  // mm2

// A refitted outline and its holes as a shape: outline counter-clockwise, holes clockwise.
// hole(i) refits the i-th of holes rings, asked only once the outline has passed.
template <class HoleFit>
void AddShape(Loop outer, size_t holes, HoleFit hole, std::vector<Shape>& out, bool firstHoleOnly = false) {
  if (outer.size() < 2) return;
  Shape sh;
  sh.outer = std::move(outer);
  MakeCCW(sh.outer);
  // Slivers left by noding nearly coincident borders are no region.
  if (SignedArea(sh.outer) <= kSliver) return;
  for (size_t i = 0; i < holes; ++i) {
    Loop h = hole(i);
    if (h.size() < 2) continue;
    if (SignedArea(h) > 0) h = ReversedLoop(h);
    if (SignedArea(h) < -kSliver) sh.holes.push_back(std::move(h));
    if (firstHoleOnly && !sh.holes.empty()) break;
  }
  out.push_back(std::move(sh));
}

// Polygons of an engine result as shapes, refitted.
void ShapesOf(const GEOSGeometry* g, const Sources& S, std::vector<Shape>& out, bool firstHoleOnly = false) {
  gx::ForEachPolygon(g, [&](const GEOSGeometry* poly) {
    std::vector<std::vector<Pt>> rings;
    gx::PolygonRings(poly, rings);
    if (rings.empty() || rings[0].size() < 3) return;
    AddShape(Refit(rings[0], S), rings.size() - 1, [&](size_t i) { return Refit(rings[i + 1], S); }, out,
             firstHoleOnly);
  });
}

// Floating-point first (fast, and our refit puts every point back on its source curve, so
// nothing drifts from one operation to the next); snap rounding on the grid when GEOS cannot
// finish that way or gives an invalid region.
Geom Robust(const char* what, double grid, GEOSGeometry* (*fast)(GEOSContextHandle_t, const GEOSGeometry*),
            GEOSGeometry* (*snapped)(GEOSContextHandle_t, const GEOSGeometry*, double), const GEOSGeometry* g,
            bool areal) {
  GEOSContextHandle_t h = Ctx();
  gx::ClearError();
  if (GEOSGeometry* r = fast(h, g)) {
    Geom out(r);
    if (!areal || gx::IsValid(out.get())) return out;
  }
  Geom out = gx::Check(snapped(h, g, grid), what);
  if (areal && !gx::IsValid(out.get())) throw gx::EngineError(std::string(what) + " gave an invalid region");
  return out;
}

Geom Robust2(const char* what, double grid,
             GEOSGeometry* (*fast)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*),
             GEOSGeometry* (*snapped)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*, double),
             const GEOSGeometry* a, const GEOSGeometry* b) {
  GEOSContextHandle_t h = Ctx();
  gx::ClearError();
  if (GEOSGeometry* r = fast(h, a, b)) {
    Geom out(r);
    if (gx::IsValid(out.get())) return out;
  }
  Geom out = gx::Check(snapped(h, a, b, grid), what);
  if (!gx::IsValid(out.get())) throw gx::EngineError(std::string(what) + " gave an invalid region");
  return out;
}

GEOSGeometry* NodeFast(GEOSContextHandle_t h, const GEOSGeometry* g) { return GEOSNode_r(h, g); }

Geom UnionOf(const GEOSGeometry* g, double grid) {
  return Robust("union", grid, &GEOSUnaryUnion_r, &GEOSUnaryUnionPrec_r, g, true);
}

Geom Noded(const std::vector<std::vector<Pt>>& chains, double grid) {
  std::vector<Geom> lines;
  lines.reserve(chains.size());
  for (const auto& c : chains) {
    if (c.size() < 2) continue;
    // Input on the grid: near-coincident points become one, which keeps float noding converging.
    std::vector<Pt> snapped(c.size());
    for (size_t i = 0; i < c.size(); ++i) snapped[i] = Pt{std::round(c[i].x / grid) * grid, std::round(c[i].y / grid) * grid};
    lines.push_back(gx::LineString(snapped));
  }
  Geom mls = gx::Collection(GEOS_MULTILINESTRING, std::move(lines));
  return Robust("noding", grid, &NodeFast, &GEOSUnaryUnionPrec_r, mls.get(), false);
}

Geom Polygonized(const GEOSGeometry* noded) {
  const GEOSGeometry* arr[] = {noded};
  return gx::Check(GEOSPolygonize_r(Ctx(), arr, 1), "polygonize");
}

// ---------------------------------------------------------------- gap closing

// Ends of borders that stop short of another border by less than gap are carried onto it.
void CloseGaps(std::vector<Seg>& segs, double gap) {
  if (gap <= 0 || segs.empty()) return;
  size_t n0 = segs.size();
  // An end that is also another border's end touches it, so it is never free and never moves
  // (only free ends move): most joints are settled here without a lookup.
  std::vector<char> shared(n0 * 2, 0);
  {
    std::vector<std::pair<Pt, size_t>> ends(n0 * 2);
    for (size_t i = 0; i < n0; ++i) {
      ends[2 * i] = {segs[i].a, 2 * i};
      ends[2 * i + 1] = {segs[i].b, 2 * i + 1};
    }
    std::sort(ends.begin(), ends.end(), [](const auto& p, const auto& q) {
      return p.first.x != q.first.x ? p.first.x < q.first.x : p.first.y < q.first.y;
    });
    // Usable borders have two distinct ends, so equal ends belong to different borders.
    for (size_t k = 0; k + 1 < ends.size(); ++k)
      if (ends[k].first.x == ends[k + 1].first.x && ends[k].first.y == ends[k + 1].first.y)
        shared[ends[k].second] = shared[ends[k + 1].second] = 1;
  }
  BoxIndex index;
  auto ensureIndex = [&] {
    if (!index.Empty()) return;
    std::vector<Box> boxes(n0);
    for (size_t i = 0; i < n0; ++i) {
      boxes[i] = BoxOf(segs[i]);
      boxes[i].Grow(3 * gap);
    }
    index.Build(boxes);
  };
  std::vector<Seg> connectors;
  std::vector<char> done(n0 * 2, 0);
  auto near = [&](Pt e, double r, size_t self, auto&& f) {
    Box q;
    q.Add(e);
    q.Grow(r);
    index.Query(q, [&](int j) {
      if (static_cast<size_t>(j) != self) f(static_cast<size_t>(j));
      return true;
    });
  };
  auto isFree = [&](size_t i, bool atB) {
    Pt e = atB ? segs[i].b : segs[i].a;
    bool touch = false;
    near(e, tol::kMatch, i, [&](size_t j) {
      if (!touch && DistanceTo(segs[j], e) <= tol::kMatch) touch = true;
    });
    for (const Seg& c : connectors)
      if (!touch && DistanceTo(c, e) <= tol::kMatch) touch = true;
    return !touch;
  };
  for (size_t i = 0; i < n0; ++i) {
    for (int end = 0; end < 2; ++end) {
      if (done[2 * i + static_cast<size_t>(end)] || shared[2 * i + static_cast<size_t>(end)]) continue;
      bool atB = end == 1;
      ensureIndex();  // built from the borders as they came: nothing has moved before the first free end
      if (!isFree(i, atB)) continue;
      Pt e = atB ? segs[i].b : segs[i].a;
      size_t best = n0;
      double bd = gap;
      near(e, gap, i, [&](size_t j) {
        double d = DistanceTo(segs[j], e);
        if (d > 0 && d <= bd) {
          bd = d;
          best = j;
        }
      });
      if (best == n0) continue;
      Seg& s = segs[i];
      // Run on along the border's own line or circle when that meets the other border soon.
      Seg longer = ExtendBy(s, !atB, 2 * gap);
      double L = Length(s), LL = Length(longer);
      double t = LL > 0 ? L / LL : 1;
      Seg ext = atB ? SubSeg(longer, t, 1) : SubSeg(longer, 0, 1 - t);
      std::vector<Pt> hits;
      Intersect(ext, segs[best], 0, hits);
      Pt hit;
      double hd = 1e300;
      for (const Pt& h : hits) {
        double d = Dist(h, e);
        if (d > 0 && d < hd) {
          hd = d;
          hit = h;
        }
      }
      if (hd <= 2 * gap) {
        s = ExtendTo(s, !atB, hit);
        done[2 * i + static_cast<size_t>(end)] = 1;
        continue;
      }
      // Two ends short of a corner: carry both to where their curves meet.
      Seg& o = segs[best];
      Pt f;
      bool oB = Dist(o.b, e) <= Dist(o.a, e);
      f = oB ? o.b : o.a;
      if (Dist(f, e) <= gap + 1e-12 && isFree(best, oB)) {
        std::vector<Pt> xs;
        IntersectCarriers(s, o, xs);
        bool joined = false;
        for (const Pt& x : xs) {
          if (Dist(x, e) <= 2 * gap && Dist(x, f) <= 2 * gap) {
            s = ExtendTo(s, !atB, x);
            o = ExtendTo(o, !oB, x);
            done[2 * i + static_cast<size_t>(end)] = 1;
            done[2 * best + (oB ? 1u : 0u)] = 1;
            joined = true;
            break;
          }
        }
        if (joined) continue;
      }
      connectors.push_back(Seg{e, ClosestPoint(segs[best], e), 0, s.src});
      done[2 * i + static_cast<size_t>(end)] = 1;
    }
  }
  segs.insert(segs.end(), connectors.begin(), connectors.end());
}

std::vector<Seg> UsableSegs(const std::vector<Seg>& in) {
  std::vector<Seg> out;
  out.reserve(in.size());
  for (const Seg& s : in)
    if (Length(s) > 1e-9) out.push_back(s);
  return out;
}

// Where a border's end touches another border short of that border's own ends (a T joint, the
// end of an overlap, a joint left by gap closing), that border's chain is made to pass through the
// end point itself. Rounded to the grid, the two then share a point, where a chain that merely
// passed near the end (an oblique line, an arc's chords) might miss it.
std::vector<std::vector<std::pair<double, Pt>>> Contacts(const std::vector<Seg>& segs) {
  std::vector<std::vector<std::pair<double, Pt>>> at(segs.size());
  std::vector<Box> boxes(segs.size());
  for (size_t i = 0; i < segs.size(); ++i) {
    boxes[i] = BoxOf(segs[i]);
    boxes[i].Grow(tol::kMatch);
  }
  CellIndex index;
  index.Build(boxes);
  auto same = [](Pt p, Pt q) { return p.x == q.x && p.y == q.y; };
  for (size_t i = 0; i < segs.size(); ++i)
    for (Pt e : {segs[i].a, segs[i].b}) {
      Box q;
      q.Add(e);
      index.Query(q, [&](int j) {
        const Seg& o = segs[static_cast<size_t>(j)];
        if (static_cast<size_t>(j) == i || same(e, o.a) || same(e, o.b)) return;
        double t = 0;
        if (Dist(ClosestPoint(o, e, &t), e) <= tol::kMatch) at[static_cast<size_t>(j)].emplace_back(t, e);
      });
    }
  for (auto& v : at) std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  return at;
}

// Faces come from our own arrangement, which knows for every face edge the border it lies on: no
// overlay is needed, and no lookup to find the sources again.
// The borders as polylines for the planar faces: arcs as chords, cut where another's end touches.
std::vector<std::vector<Pt>> ChainsOf(const std::vector<Seg>& segs, const EngineOptions& opt) {
  std::vector<std::vector<std::pair<double, Pt>>> touch = Contacts(segs);
  std::vector<std::vector<Pt>> chains(segs.size());
  std::vector<Pt> pts;
  for (size_t i = 0; i < segs.size(); ++i) {
    pts.clear();
    Tessellate(segs[i], opt.sagitta, pts);
    pts.push_back(segs[i].b);
    std::vector<Pt>& c = chains[i];
    if (touch[i].empty()) {
      c.swap(pts);
      continue;
    }
    // Chord points sit at even steps of the parameter; the touching ends go in between by theirs.
    size_t n = pts.size() - 1, k = 0;
    c.reserve(pts.size() + touch[i].size());
    c.push_back(pts[0]);
    for (size_t p = 1; p <= n; ++p) {
      double tp = static_cast<double>(p) / static_cast<double>(n);
      for (; k < touch[i].size() && (touch[i][k].first < tp || p == n); ++k) c.push_back(touch[i][k].second);
      c.push_back(pts[p]);
    }
  }
  return chains;
}

void FacesOfSegs(std::vector<Seg> segs, const EngineOptions& opt, std::vector<Shape>& faces) {
  CloseGaps(segs, opt.gapClose);
  const std::vector<std::vector<Pt>> chains = ChainsOf(segs, opt);
  std::vector<planar::Face> got;
  std::string why;
  if (!planar::FacesOf(chains, opt.grid, got, why)) throw gx::EngineError("faces: " + why);
  for (const planar::Face& f : got)
    AddShape(RefitRuns(f.outer.pts, f.outer.src, segs), f.holes.size(),
             [&](size_t i) { return RefitRuns(f.holes[i].pts, f.holes[i].src, segs); }, faces);
}

template <class F>
OpStatus Guard(F&& f) {
  try {
    f();
    return {};
  } catch (const gx::EngineError& e) {
    return OpStatus::Fail(e.what());
  } catch (const std::bad_alloc&) {
    return OpStatus::Fail("out of memory");
  }
}

}  // namespace

// ---------------------------------------------------------------- public operations

OpStatus Faces(const std::vector<Seg>& borders, std::vector<Shape>& faces, const EngineOptions& opt) {
  faces.clear();
  OpStatus st = CheckInput(borders);
  if (!st.ok) return st;
  std::vector<Shape> got;
  st = Guard([&] { FacesOfSegs(UsableSegs(borders), opt, got); });
  if (st.ok) faces = std::move(got);
  return st;
}

OpStatus FaceAt(const std::vector<Seg>& borders, Pt p, Shape& face, bool& found, const EngineOptions& opt) {
  found = false;
  face = Shape{};
  OpStatus st = CheckInput(borders);
  if (!st.ok) return st;
  if (!InRange(p)) return OpStatus::Fail("coordinates out of range");
  std::vector<Seg> segs = UsableSegs(borders);
  if (segs.empty()) return {};
  std::vector<Box> boxes;
  boxes.reserve(segs.size());
  Box all;
  for (const Seg& s : segs) {
    boxes.push_back(BoxOf(s));
    all.Add(boxes.back());
  }
  BoxIndex index;
  index.Build(boxes);
  // Start with a window a few borders wide round the point and grow it until the face found lies
  // well inside it: borders wholly outside cannot touch such a face.
  double w = 0;
  {
    double nd = 1e300;
    double r = std::max({all.x1 - all.x0, all.y1 - all.y0, 1.0}) / std::sqrt(static_cast<double>(segs.size()) + 1);
    for (int tries = 0; tries < 60 && nd == 1e300; ++tries, r *= 2) {
      Box q;
      q.Add(p);
      q.Grow(r);
      index.Query(q, [&](int i) {
        nd = std::min(nd, DistanceTo(segs[static_cast<size_t>(i)], p));
        return true;
      });
    }
    if (nd == 1e300) return {};
    w = std::max(4 * nd, 10 * opt.gapClose + 1.0);
  }
  return Guard([&] {
    while (true) {
      Box win;
      win.Add(p);
      win.Grow(w);
      std::vector<Seg> sub;
      index.Query(win, [&](int i) {
        sub.push_back(segs[static_cast<size_t>(i)]);
        return true;
      });
      bool everything = sub.size() == segs.size();
      std::vector<Shape> faces;
      FacesOfSegs(std::move(sub), opt, faces);
      const Shape* hit = nullptr;
      for (const Shape& f : faces)
        if (Locate(f, p, 0) == 1) {
          hit = &f;
          break;
        }
      if (hit) {
        Box fb = BoxOf(hit->outer);
        Box inner = win;
        inner.Grow(-(3 * opt.gapClose + tol::kMatch));
        if (everything || inner.Contains(fb)) {
          face = *hit;
          found = true;
          return;
        }
      } else if (everything) {
        return;
      }
      w *= 3;
    }
  });
}

namespace {
// Below this many shapes the general union is quick enough, and its outlines start where they
// always have.
constexpr size_t kCoverageFrom = 64;

// Shapes whose boxes share no inside at all can only meet along their borders: their union may
// be a coverage union, which GEOS refuses (null) when they do not match edge for edge.
bool BoxesApart(const std::vector<Shape>& shapes) {
  if (shapes.size() < kCoverageFrom) return false;
  std::vector<Box> boxes;
  boxes.reserve(shapes.size());
  for (const Shape& s : shapes) {
    if (s.outer.size() < 3) return false;
    for (const Vtx& v : s.outer)
      if (v.bulge != 0) return false;
    boxes.push_back(BoxOf(s.outer));
  }
  BoxIndex index;
  index.Build(boxes);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    bool apart = true;
    index.Query(b, [&](int j) {
      const Box& o = boxes[static_cast<size_t>(j)];
      if (static_cast<size_t>(j) != i && b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) apart = false;
      return apart;
    });
    if (!apart) return false;
  }
  return true;
}

// A loop turned to start at its lowest vertex, the leftmost of those.
void StartLowLeft(Loop& l) {
  if (l.empty()) return;
  size_t best = 0;
  for (size_t i = 1; i < l.size(); ++i)
    if (l[i].y < l[best].y || (l[i].y == l[best].y && l[i].x < l[best].x)) best = i;
  std::rotate(l.begin(), l.begin() + static_cast<long>(best), l.end());
}

Geom CoverageUnionOf(const GEOSGeometry* g, bool check = true) {
  gx::ClearError();
  GEOSGeometry* r = GEOSCoverageUnion_r(Ctx(), g);
  if (!r) return nullptr;
  Geom out(r);
  return !check || gx::IsValid(out.get()) ? std::move(out) : nullptr;
}
// Many overlapping outlines (the walls of a floor): the faces of all their edges, those inside
// an outline kept and united by coverage, as they meet edge for edge. The general union nodes the
// same edges again at every level of its cascade. Null when this way does not finish.
constexpr size_t kFacesFrom = 4096;

Geom UnionByFaces(const std::vector<Shape>& shapes, const EngineOptions& opt) {
  // Straight edges only: arcs keep the general way, which chords them as their refit expects.
  for (const Shape& sh : shapes) {
    for (const Vtx& v : sh.outer)
      if (v.bulge != 0) return nullptr;
    for (const Loop& hl : sh.holes)
      for (const Vtx& v : hl)
        if (v.bulge != 0) return nullptr;
  }
  std::vector<Seg> segs;
  std::vector<Box> boxes;
  boxes.reserve(shapes.size());
  for (const Shape& sh : shapes) {
    boxes.push_back(BoxOf(sh.outer));
    auto add = [&](const Loop& l) {
      for (size_t i = 0; i < l.size(); ++i) {
        Seg e = EdgeOf(l, i);
        if (Dist(e.a, e.b) > 0) segs.push_back(e);
      }
    };
    add(sh.outer);
    for (const Loop& hl : sh.holes) add(hl);
  }
  std::vector<planar::Face> faces;
  std::string why;
  if (!planar::FacesOf(ChainsOf(segs, opt), opt.grid, faces, why)) return nullptr;
  BoxIndex index;
  index.Build(boxes);
  GEOSContextHandle_t h = Ctx();
  std::vector<Geom> keep;
  for (const planar::Face& f : faces) {
    if (f.outer.pts.size() < 3) continue;
    std::vector<std::vector<Pt>> rings{f.outer.pts};
    for (const planar::Ring& r : f.holes)
      if (r.pts.size() >= 3) rings.push_back(r.pts);
    Geom poly = gx::Polygon(rings);
    Geom ip(GEOSPointOnSurface_r(h, poly.get()));
    double x = 0, y = 0;
    if (!ip || !GEOSGeomGetX_r(h, ip.get(), &x) || !GEOSGeomGetY_r(h, ip.get(), &y)) return nullptr;
    const Pt p{x, y};
    bool inside = false;
    index.Query(Box{x, y, x, y}, [&](int i) {
      inside = Locate(shapes[static_cast<size_t>(i)], p, 0) == 1;
      return !inside;
    });
    if (inside) keep.push_back(std::move(poly));
  }
  if (keep.empty()) return nullptr;
  Geom kept = gx::Collection(GEOS_GEOMETRYCOLLECTION, std::move(keep));
  // The faces of one noded arrangement meet edge for edge: their coverage union needs no check.
  return CoverageUnionOf(kept.get(), false);
}
}  // namespace

OpStatus Union(const std::vector<Shape>& a, std::vector<Shape>& out, const EngineOptions& opt) {
  out.clear();
  OpStatus st = CheckInput(a);
  if (!st.ok) return st;
  std::vector<Shape> got;
  st = Guard([&] {
    Sources S;
    const std::vector<std::vector<std::vector<Pt>>> rings = ShapesRings(a, S, opt.sagitta);
    S.Build();
    Geom g;
    auto input = [&] {
      if (!g) g = RingsGeom(rings);
      return g.get();
    };
    // Many touching outlines side by side (slabs to merge, the rooms of a floor) need no noding:
    // the coverage union is much the faster; anything else, or what it refuses, goes the general
    // way. Its loops start at their lowest-left vertex.
    Geom u = BoxesApart(a) ? CoverageUnionOf(input()) : nullptr;
    if (!u && a.size() >= kFacesFrom) {
      try {
        u = UnionByFaces(a, opt);
      } catch (const gx::EngineError&) {
        u = nullptr;
      }
    }
    const bool coverage = u != nullptr;
    if (!u) u = UnionOf(input(), opt.grid);
    ShapesOf(u.get(), S, got, opt.firstHoleOnly);
    if (coverage)
      for (Shape& sh : got) {
        StartLowLeft(sh.outer);
        for (Loop& h : sh.holes) StartLowLeft(h);
      }
  });
  if (st.ok) out = std::move(got);
  return st;
}

namespace {
enum class Bool { Difference, Intersection };
OpStatus Binary(Bool op, const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out,
                const EngineOptions& opt) {
  out.clear();
  OpStatus st = CheckInput(a);
  if (st.ok) st = CheckInput(b);
  if (!st.ok) return st;
  std::vector<Shape> got;
  st = Guard([&] {
    Sources S;
    Geom ga = ShapesGeom(a, S, opt.sagitta);
    Geom gb = ShapesGeom(b, S, opt.sagitta);
    S.Build();
    Geom ua = UnionOf(ga.get(), opt.grid);
    Geom ub = UnionOf(gb.get(), opt.grid);
    Geom r = op == Bool::Difference
                 ? Robust2("difference", opt.grid, &GEOSDifference_r, &GEOSDifferencePrec_r, ua.get(), ub.get())
                 : Robust2("intersection", opt.grid, &GEOSIntersection_r, &GEOSIntersectionPrec_r, ua.get(), ub.get());
    ShapesOf(r.get(), S, got);
  });
  if (st.ok) out = std::move(got);
  return st;
}
}  // namespace

OpStatus Difference(const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out,
                    const EngineOptions& opt) {
  return Binary(Bool::Difference, a, b, out, opt);
}

OpStatus Intersection(const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out,
                      const EngineOptions& opt) {
  return Binary(Bool::Intersection, a, b, out, opt);
}

OpStatus Split(const std::vector<Shape>& region, const std::vector<Seg>& cuts, std::vector<Shape>& pieces,
               const EngineOptions& opt) {
  pieces.clear();
  OpStatus st = CheckInput(region);
  if (st.ok) st = CheckInput(cuts);
  if (!st.ok) return st;
  std::vector<Shape> got;
  st = Guard([&] {
    Sources S;
    Geom area = ShapesGeom(region, S, opt.sagitta);
    Geom solid = UnionOf(area.get(), opt.grid);
    // Boundary of the region plus the cutting curves, noded together (as a polygon split by a blade).
    std::vector<std::vector<Pt>> chains;
    gx::ForEachPolygon(solid.get(), [&](const GEOSGeometry* poly) {
      std::vector<std::vector<Pt>> rings;
      gx::PolygonRings(poly, rings);
      for (auto& r : rings) {
        if (!r.empty()) r.push_back(r.front());
        chains.push_back(std::move(r));
      }
    });
    for (const Seg& c : UsableSegs(cuts)) {
      std::vector<Pt> pts;
      S.Add(c, opt.sagitta, pts);
      pts.push_back(c.b);
      chains.push_back(std::move(pts));
    }
    S.Build();
    if (chains.empty()) return;
    Geom noded = Noded(chains, opt.grid);
    Geom faces = Polygonized(noded.get());
    GEOSContextHandle_t h = Ctx();
    gx::Prepared prep(GEOSPrepare_r(h, solid.get()));
    if (!prep) throw gx::EngineError("prepare: " + gx::LastError());
    std::vector<Geom> keep;
    gx::ForEachPolygon(faces.get(), [&](const GEOSGeometry* f) {
      Geom ip = gx::Check(GEOSPointOnSurface_r(h, f), "interior point");
      char in = GEOSPreparedContains_r(h, prep.get(), ip.get());
      if (in == 2) throw gx::EngineError("point test: " + gx::LastError());
      if (in == 1) keep.push_back(gx::Check(GEOSGeom_clone_r(h, f), "clone"));
    });
    for (const Geom& k : keep) ShapesOf(k.get(), S, got);
  });
  if (st.ok) pieces = std::move(got);
  return st;
}

OpStatus Repair(const Loop& loop, std::vector<Shape>& out, const EngineOptions& opt, int sense) {
  out.clear();
  if (!FiniteLoop(loop)) return OpStatus::Fail("coordinates out of range");
  std::vector<Shape> got;
  OpStatus st = Guard([&] {
    Sources S;
    std::vector<Pt> ring = LoopChain(loop, S, opt.sagitta);
    S.Build();
    if (ring.size() < 3) return;
    double total = sense != 0 ? sense : RingArea(ring);
    std::vector<Pt> closed = ring;
    closed.push_back(ring.front());
    Geom noded = Noded({closed}, opt.grid);
    Geom faces = Polygonized(noded.get());
    GEOSContextHandle_t h = Ctx();
    std::vector<Geom> keep;
    Loop chords;
    for (const Pt& p : ring) chords.push_back(Vtx{p.x, p.y, 0, kNoSrc});
    gx::ForEachPolygon(faces.get(), [&](const GEOSGeometry* f) {
      Geom ip = gx::Check(GEOSPointOnSurface_r(h, f), "interior point");
      double x = 0, y = 0;
      if (!GEOSGeomGetX_r(h, ip.get(), &x) || !GEOSGeomGetY_r(h, ip.get(), &y)) throw gx::EngineError("interior point");
      int wn = Winding(chords, Pt{x, y});
      bool take = total > 0 ? wn > 0 : total < 0 ? wn < 0 : wn != 0;
      if (take) keep.push_back(gx::Check(GEOSGeom_clone_r(h, f), "clone"));
    });
    if (keep.empty()) return;
    Geom coll = gx::Collection(GEOS_GEOMETRYCOLLECTION, std::move(keep));
    Geom u = UnionOf(coll.get(), opt.grid);
    ShapesOf(u.get(), S, got);
  });
  if (st.ok) out = std::move(got);
  return st;
}

void MeetPairs(const std::vector<Shape>& shapes, const std::vector<std::pair<int, int>>& pairs, double tol,
               std::vector<char>& meet, const EngineOptions& opt) {
  meet.assign(pairs.size(), 0);
  // Built on first use; a shape the engine refuses stays out of every pair.
  std::vector<Geom> geoms(shapes.size());
  std::vector<char> state(shapes.size(), 0);  // 0 not yet, 1 built, 2 refused
  Sources S;
  auto geom = [&](int i) -> const GEOSGeometry* {
    const size_t k = static_cast<size_t>(i);
    if (state[k] == 0) {
      state[k] = 2;
      if (CheckInput(std::vector<Shape>{shapes[k]}).ok &&
          Guard([&] { geoms[k] = ShapeGeom(shapes[k], S, opt.sagitta); }).ok && geoms[k])
        state[k] = 1;
    }
    return state[k] == 1 ? geoms[k].get() : nullptr;
  };
  GEOSContextHandle_t h = Ctx();
  for (size_t p = 0; p < pairs.size(); ++p) {
    const GEOSGeometry* a = geom(pairs[p].first);
    const GEOSGeometry* b = a ? geom(pairs[p].second) : nullptr;
    if (!b) continue;
    // Two boxes grown by tol that do not meet leave the two in groups of their own.
    Box ba = BoxOf(shapes[static_cast<size_t>(pairs[p].first)].outer), bb = BoxOf(shapes[static_cast<size_t>(pairs[p].second)].outer);
    ba.Grow(tol);
    bb.Grow(tol);
    if (!ba.Overlaps(bb)) continue;
    meet[p] = GEOSDistanceWithin_r(h, a, b, tol) == 1 ? 1 : 0;
  }
}

OpStatus TouchGroups(const std::vector<Shape>& shapes, double tol, std::vector<std::vector<int>>& groups,
                     const EngineOptions& opt) {
  groups.clear();
  OpStatus st = CheckInput(shapes);
  if (!st.ok) return st;
  size_t n = shapes.size();
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
  };
  st = Guard([&] {
    Sources S;
    std::vector<Geom> geoms(n);
    std::vector<Box> boxes(n);
    for (size_t i = 0; i < n; ++i) {
      geoms[i] = ShapeGeom(shapes[i], S, opt.sagitta);
      boxes[i] = BoxOf(shapes[i].outer);
      boxes[i].Grow(tol);
    }
    BoxIndex index;
    index.Build(boxes);
    GEOSContextHandle_t h = Ctx();
    for (size_t i = 0; i < n; ++i) {
      if (!geoms[i]) continue;
      index.Query(boxes[i], [&](int j) {
        if (static_cast<size_t>(j) <= i || !geoms[static_cast<size_t>(j)]) return true;
        if (find(static_cast<int>(i)) == find(j)) return true;
        char r = GEOSDistanceWithin_r(h, geoms[i].get(), geoms[static_cast<size_t>(j)].get(), tol);
        if (r == 2) throw gx::EngineError("distance: " + gx::LastError());
        if (r == 1) parent[static_cast<size_t>(find(j))] = find(static_cast<int>(i));
        return true;
      });
    }
  });
  if (!st.ok) return st;
  std::vector<int> slot(n, -1);
  for (size_t i = 0; i < n; ++i) {
    int r = find(static_cast<int>(i));
    if (slot[static_cast<size_t>(r)] < 0) {
      slot[static_cast<size_t>(r)] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[static_cast<size_t>(slot[static_cast<size_t>(r)])].push_back(static_cast<int>(i));
  }
  return st;
}

OpStatus Relation(const Shape& a, const Shape& b, double tol, int& code, const EngineOptions& opt) {
  code = -1;
  OpStatus st = CheckInput(std::vector<Shape>{a, b});
  if (!st.ok) return st;
  return Guard([&] {
    Sources S;
    Geom ga = ShapeGeom(a, S, opt.sagitta);
    Geom gb = ShapeGeom(b, S, opt.sagitta);
    if (!ga || !gb) throw gx::EngineError("degenerate outline");
    GEOSContextHandle_t h = Ctx();
    double areaA = 0, areaB = 0, areaI = 0;
    GEOSArea_r(h, ga.get(), &areaA);
    GEOSArea_r(h, gb.get(), &areaB);
    Geom inter = Robust2("intersection", opt.grid, &GEOSIntersection_r, &GEOSIntersectionPrec_r, ga.get(), gb.get());
    GEOSArea_r(h, inter.get(), &areaI);
    double lenA = 0, lenB = 0;
    GEOSLength_r(h, ga.get(), &lenA);
    GEOSLength_r(h, gb.get(), &lenB);
    double eps = std::max(tol, opt.grid);
    if (areaI > eps * std::max(lenA, lenB)) {
      if (areaB - areaI <= eps * lenB) code = 4;
      else if (areaA - areaI <= eps * lenA) code = 5;
      else code = 1;
      return;
    }
    char close = GEOSDistanceWithin_r(h, ga.get(), gb.get(), eps);
    if (close == 2) throw gx::EngineError("distance: " + gx::LastError());
    if (!close) {
      code = 0;
      return;
    }
    // Touching: along an edge when a stretch of one outline runs within tol of the other.
    Geom ba = gx::Check(GEOSBoundary_r(h, ga.get()), "boundary");
    Geom bb = gx::Check(GEOSBoundary_r(h, gb.get()), "boundary");
    Geom band = gx::Check(GEOSBuffer_r(h, bb.get(), eps * 1.01 + opt.grid, 2), "buffer");
    Geom common = gx::Check(GEOSIntersection_r(h, ba.get(), band.get()), "intersection");
    double lc = 0;
    GEOSLength_r(h, common.get(), &lc);
    code = lc > std::max(10 * eps, tol::kMatch) ? 2 : 3;
  });
}

std::vector<Shape> ShapesFromLoops(const std::vector<Loop>& loops) {
  struct Item {
    Loop l;
    double area;
    Pt inside;
    bool ok;
  };
  std::vector<Item> items;
  for (const Loop& l0 : loops) {
    if (l0.size() < 2) continue;
    Item it{l0, 0, {}, false};
    MakeCCW(it.l);
    it.area = SignedArea(it.l);
    if (it.area <= 0) continue;
    it.ok = InteriorPoint(it.l, it.inside);
    items.push_back(std::move(it));
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.area > y.area; });
  std::vector<Shape> out;
  std::vector<int> depthOwner(items.size(), -1);  // shape index for outer loops
  for (size_t i = 0; i < items.size(); ++i) {
    // Depth: how many larger loops hold this one.
    int depth = 0;
    int innermost = -1;
    for (size_t j = 0; j < i; ++j)
      if (items[i].ok && Locate(items[j].l, items[i].inside, 0) == 1) {
        ++depth;
        innermost = static_cast<int>(j);
      }
    if (depth % 2 == 0) {
      depthOwner[i] = static_cast<int>(out.size());
      out.push_back(Shape{items[i].l, {}});
    } else {
      int owner = innermost >= 0 ? depthOwner[static_cast<size_t>(innermost)] : -1;
      if (owner >= 0) out[static_cast<size_t>(owner)].holes.push_back(ReversedLoop(items[i].l));
    }
  }
  return out;
}

double Area(const Shape& s) {
  double a = std::fabs(SignedArea(s.outer));
  for (const Loop& h : s.holes) a -= std::fabs(SignedArea(h));
  return a;
}

double Area(const std::vector<Shape>& s) {
  double a = 0;
  for (const Shape& x : s) a += Area(x);
  return a;
}

}  // namespace qzgeo
