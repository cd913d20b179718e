// The region kernel on floor-plan-sized inputs: faces of a grid of rooms, and of a floor drawn
// wall by wall beside an exact arrangement of the same borders; the face round one point among many
// borders; unions of slab outlines with true arcs against the same as chords.
#include <benchmark/benchmark.h>

#include <cmath>

#include "suite/QzCadCore/geom_engine.h"

#ifdef VORNIK_BENCH_EXACT_ENGINE
#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_set_2.h>
#endif

using namespace qzgeo;

namespace {

constexpr double kRoom = 3000;

// n x n rooms on wall centre lines. Every wall is two borders; on every other wall they leave a
// 0.5 mm opening between them (below the gap tolerance, so the rooms still close).
std::vector<Seg> RoomGrid(int n) {
  std::vector<Seg> b;
  auto wall = [&](Pt a, Pt c, bool opening) {
    Pt m = (a + c) * 0.5;
    Pt u = Unit(c - a);
    Pt m1 = opening ? m - u * 0.25 : m, m2 = opening ? m + u * 0.25 : m;
    b.push_back(Seg{a, m1, 0, static_cast<SrcKey>(b.size())});
    b.push_back(Seg{m2, c, 0, static_cast<SrcKey>(b.size())});
  };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) {
      wall({i * kRoom, j * kRoom}, {(i + 1) * kRoom, j * kRoom}, (i + j) % 2 == 1);
      wall({j * kRoom, i * kRoom}, {j * kRoom, (i + 1) * kRoom}, (i + j) % 2 == 0);
    }
  return b;
}

int GridFor(int64_t borders) { return std::max(1, static_cast<int>(std::floor((-2 + std::sqrt(4 + 4.0 * borders)) / 4))); }

// Times the kernel's faces of the borders.
void TimeFaces(benchmark::State& state, const std::vector<Seg>& b) {
  size_t faces = 0;
  for (auto _ : state) {
    std::vector<Shape> out;
    OpStatus st = Faces(b, out);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    faces = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["borders"] = static_cast<double>(b.size());
  state.counters["faces"] = static_cast<double>(faces);
}

void BM_FacesOfRoomGrid(benchmark::State& state) {
  std::vector<Seg> b = RoomGrid(GridFor(state.range(0)));
  TimeFaces(state, b);
  state.SetComplexityN(static_cast<int64_t>(b.size()));
}
BENCHMARK(BM_FacesOfRoomGrid)->Arg(1000)->Arg(3000)->Arg(10200)->Arg(30000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// A floor of n x n rooms, every wall one border on its centre line: the input both engines below
// get, so their figures stand side by side.
std::vector<Seg> Floor(int n) {
  std::vector<Seg> b;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) {
      b.push_back(Seg{{i * kRoom, j * kRoom}, {(i + 1) * kRoom, j * kRoom}, 0, static_cast<SrcKey>(b.size())});
      b.push_back(Seg{{j * kRoom, i * kRoom}, {j * kRoom, (i + 1) * kRoom}, 0, static_cast<SrcKey>(b.size())});
    }
  return b;
}

void BM_FacesOfFloor(benchmark::State& state) { TimeFaces(state, Floor(static_cast<int>(state.range(0)))); }

#ifdef VORNIK_BENCH_EXACT_ENGINE
// The same floor through an exact arrangement: every face with its outer boundary as points.
void BM_FacesOfFloorExactEngine(benchmark::State& state) {
  using K = CGAL::Exact_predicates_exact_constructions_kernel;
  using Traits = CGAL::Arr_segment_traits_2<K>;
  using Arrangement = CGAL::Arrangement_2<Traits>;
  std::vector<Seg> b = Floor(static_cast<int>(state.range(0)));
  size_t faces = 0;
  for (auto _ : state) {
    std::vector<Traits::Curve_2> curves;
    curves.reserve(b.size());
    for (const Seg& s : b) curves.emplace_back(K::Point_2(s.a.x, s.a.y), K::Point_2(s.b.x, s.b.y));
    Arrangement arr;
    CGAL::insert(arr, curves.begin(), curves.end());
    std::vector<std::vector<Pt>> outlines;
    for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f) {
      if (f->is_unbounded()) continue;
      std::vector<Pt> pts;
      auto e = f->outer_ccb(), first = e;
      do {
        pts.push_back(Pt{CGAL::to_double(e->source()->point().x()), CGAL::to_double(e->source()->point().y())});
      } while (++e != first);
      outlines.push_back(std::move(pts));
    }
    faces = outlines.size();
    benchmark::DoNotOptimize(outlines.data());
  }
  state.counters["borders"] = static_cast<double>(b.size());
  state.counters["faces"] = static_cast<double>(faces);
}
#endif

// Rooms per side: the room grid's border counts above, and the 160 x 160 floor (51,520 borders).
// Ours and the exact arrangement's figure at each size, one row after the other.
const bool kFloorsRegistered = [] {
  for (int n : {22, 38, 71, 122, 160, 223}) {
    benchmark::RegisterBenchmark("BM_FacesOfFloor", BM_FacesOfFloor)->Arg(n)->Unit(benchmark::kMillisecond);
#ifdef VORNIK_BENCH_EXACT_ENGINE
    benchmark::RegisterBenchmark("BM_FacesOfFloorExactEngine", BM_FacesOfFloorExactEngine)->Arg(n)->Unit(benchmark::kMillisecond);
#endif
  }
  return true;
}();

void BM_FaceAroundOnePoint(benchmark::State& state) {
  int n = GridFor(state.range(0));
  std::vector<Seg> b = RoomGrid(n);
  Pt p{(n / 2 + 0.4) * kRoom, (n / 2 + 0.3) * kRoom};
  for (auto _ : state) {
    Shape f;
    bool found = false;
    OpStatus st = FaceAt(b, p, f, found);
    if (!st.ok || !found) state.SkipWithError("no face");
    benchmark::DoNotOptimize(f.outer.data());
  }
  state.counters["borders"] = static_cast<double>(b.size());
}
BENCHMARK(BM_FaceAroundOnePoint)->Arg(100000)->Unit(benchmark::kMillisecond);

// Slabs 4000 x 2000 with a semicircular end, in overlapping rows; or the same drawn as chords.
std::vector<Shape> Slabs(int count, bool chords) {
  std::vector<Shape> v;
  int perRow = 25;
  for (int k = 0; k < count; ++k) {
    double x = (k % perRow) * 4500.0, y = (k / perRow) * 1800.0;
    Loop l = {{x, y, 0, 4 * k}, {x + 4000, y, 1, 4 * k + 1}, {x + 4000, y + 2000, 0, 4 * k + 2}, {x, y + 2000, 0, 4 * k + 3}};
    if (chords) {
      Loop c;
      for (size_t i = 0; i < l.size(); ++i) {
        Seg s = EdgeOf(l, i);
        std::vector<Pt> pts;
        Tessellate(s, tol::kSagitta, pts);
        for (const Pt& p : pts) c.push_back(Vtx{p.x, p.y, 0, s.src});
      }
      l = c;
    }
    v.push_back(Shape{l, {}});
  }
  return v;
}

void BM_UnionOfSlabs(benchmark::State& state) {
  bool chords = state.range(0) != 0;
  std::vector<Shape> slabs = Slabs(1000, chords);
  size_t vertices = 0;
  for (auto _ : state) {
    std::vector<Shape> out;
    OpStatus st = Union(slabs, out);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    vertices = 0;
    for (const Shape& s : out) vertices += s.outer.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(chords ? "outlines as chords" : "outlines with arcs");
  state.counters["out_vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_UnionOfSlabs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef VORNIK_BENCH_EXACT_ENGINE
// The same line-only union (the outlines as chords) through an exact polygon-set engine, so the
// kernel's figure above has something to be measured against.
void BM_UnionOfSlabsExactEngine(benchmark::State& state) {
  using K = CGAL::Exact_predicates_exact_constructions_kernel;
  std::vector<Shape> slabs = Slabs(1000, true);
  std::vector<CGAL::Polygon_with_holes_2<K>> out;
  for (auto _ : state) {
    std::vector<CGAL::Polygon_2<K>> polys;
    for (const Shape& s : slabs) {
      CGAL::Polygon_2<K> p;
      for (const Vtx& v : s.outer) p.push_back(K::Point_2(v.x, v.y));
      polys.push_back(std::move(p));
    }
    CGAL::Polygon_set_2<K> set;
    set.join(polys.begin(), polys.end());
    out.clear();  // the united outlines, as the kernel gives them
    set.polygons_with_holes(std::back_inserter(out));
    benchmark::DoNotOptimize(out.data());
  }
  size_t vertices = 0;  // outer loops only, as the kernel's figure counts them
  for (const auto& p : out) vertices += p.outer_boundary().size();
  state.SetLabel("outlines as chords");
  state.counters["out_vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_UnionOfSlabsExactEngine)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
