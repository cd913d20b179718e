// The multi-slope roof over an outline of sampled arcs, every eave at one slope: the kernel's
// service on the planes the roof build sets up, beside the exact engine's interior straight
// skeleton of the same eave points (where it is installed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "arx/ge/vector3d.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzLogicKernel/roof_planes.h"

#ifdef VORNIK_BENCH_EXACT_ENGINE
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rectangular outline whose every side is a few straight edges of 1000, then scallops of 2000
// bulging out and in by turns (or all out, only their joints reflex); its eave points as the
// build takes them: each edge's start and, after an arc's start, 10 points sampled inside the
// arc. Each side gives points / 4 of them.
std::vector<AcGePoint3d> ScallopedEaves(int64_t points, bool allOut) {
  struct Edge {
    AcGePoint3d a;
    double bulge;
  };
  const int perSide = static_cast<int>(points / 4), arcs = (perSide - 1) / 11, straights = perSide - 11 * arcs;
  std::vector<Edge> edges;
  const AcGeVector3d dirs[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  AcGePoint3d at(0, 0, 3000);
  for (const AcGeVector3d& d : dirs) {
    for (int i = 0; i < straights; ++i) {
      edges.push_back({at, 0});
      at += d * 1000;
    }
    for (int i = 0; i < arcs; ++i) {
      edges.push_back({at, i % 2 && !allOut ? -0.35 : 0.35});
      at += d * 2000;
    }
  }
  std::vector<AcGePoint3d> eaves;
  for (size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    eaves.push_back(e.a);
    if (e.bulge == 0) continue;
    CGeBorder arc(e.a, edges[(i + 1) % edges.size()].a, e.bulge);
    AcGePoint3dArray samples;
    arc.GetSamplePoints(10, samples);
    for (AcGePoint3d s : samples) {
      s.z = 3000;
      eaves.push_back(s);
    }
  }
  return eaves;
}

// The roof build's planes: through each eave at its height and a point 100 inward raised by
// slope x 100, each with its lines to its neighbours.
struct Planes {
  explicit Planes(const std::vector<AcGePoint3d>& eaves, double slope) {
    const size_t n = eaves.size();
    for (size_t k = 0; k < n; ++k) {
      AcGePoint3d a = eaves[k], b = eaves[(k + 1) % n];
      AcGeVector3d v = (b - a).rotateBy(kPi / 2, AcGeVector3d::kZAxis).normalize();
      AcGePoint3d p = a + (b - a) / 2 + v * 100;
      p.z += slope * 100;
      planes.Add(new CPlaneWM(a, b, p));
    }
    for (INT_PTR i = 0; i < planes.GetSize(); ++i) {
      AcGeLine3d prev, next;
      planes[i]->Intersect(*planes[(i + n - 1) % n], prev);
      planes[i]->Intersect(*planes[(i + 1) % n], next);
      planes[i]->AppendIntersectLine(prev);
      planes[i]->AppendIntersectLine(next);
    }
  }
  ~Planes() {
    for (CPlaneWM* p : planes) delete p;
  }
  CArray<CPlaneWM*> planes;
};

void BM_MultiSlopeRoof(benchmark::State& state) {
  std::vector<AcGePoint3d> eaves = ScallopedEaves(state.range(0), state.range(1) != 0);
  Planes planes(eaves, std::tan(30 * kPi / 180));
  size_t faces = 0;
  for (auto _ : state) {
    CArray<AcGePoint3dArray> out;
    if (MultiPD::GetSpaceWM(planes.planes, out) != 1) state.SkipWithError("no roof");
    faces = static_cast<size_t>(out.GetSize());
    benchmark::DoNotOptimize(out.GetData());
  }
  state.counters["eaves"] = static_cast<double>(eaves.size());
  state.counters["faces"] = static_cast<double>(faces);
}
// Second argument: 0 scallops out and in, 1 all out.
BENCHMARK(BM_MultiSlopeRoof)->ArgsProduct({{400, 1600}, {0, 1}})->Unit(benchmark::kMillisecond);

#ifdef VORNIK_BENCH_EXACT_ENGINE
void BM_MultiSlopeRoofExactEngine(benchmark::State& state) {
  using K = CGAL::Exact_predicates_inexact_constructions_kernel;
  std::vector<AcGePoint3d> eaves = ScallopedEaves(state.range(0), state.range(1) != 0);
  CGAL::Polygon_2<K> poly;
  for (const AcGePoint3d& p : eaves) poly.push_back(K::Point_2(p.x, p.y));
  size_t faces = 0;
  for (auto _ : state) {
    auto ss = CGAL::create_interior_straight_skeleton_2(poly.vertices_begin(), poly.vertices_end(), K());
    if (!ss) state.SkipWithError("no skeleton");
    faces = ss ? ss->size_of_faces() : 0;
    benchmark::DoNotOptimize(ss.get());
  }
  state.counters["eaves"] = static_cast<double>(eaves.size());
  state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_MultiSlopeRoofExactEngine)->ArgsProduct({{400, 1600}, {0, 1}})->Unit(benchmark::kMillisecond);
#endif

}  // namespace
