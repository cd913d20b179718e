// Shared by the second-engine checks: the exact kernel's types, seeded case generators for
// line-only regions, and conversions between the region kernel's shapes and exact polygons.
#pragma once

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_with_holes_2.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "suite/QzCadCore/geom_engine.h"

namespace ref {

using K = CGAL::Exact_predicates_exact_constructions_kernel;
using EPoint = K::Point_2;
using EPolygon = CGAL::Polygon_2<K>;
using EPwh = CGAL::Polygon_with_holes_2<K>;

inline EPolygon ToExact(const qzgeo::Loop& l) {
  EPolygon p;
  for (const qzgeo::Vtx& v : l) p.push_back(EPoint(v.x, v.y));
  return p;
}

inline EPwh ToExact(const qzgeo::Shape& s) {
  EPolygon outer = ToExact(s.outer);
  if (outer.is_clockwise_oriented()) outer.reverse_orientation();
  std::vector<EPolygon> holes;
  for (const qzgeo::Loop& h : s.holes) {
    holes.push_back(ToExact(h));
    if (holes.back().is_counterclockwise_oriented()) holes.back().reverse_orientation();
  }
  return EPwh(outer, holes.begin(), holes.end());
}

// Where a boundary passes a point twice (a pinch), the kernel's output keeps two loops touching
// there; the exact engine keeps one boundary through it. Counting repeats makes the two comparable.
template <class PointRange>
int Pinches(const PointRange& pts) {
  std::vector<EPoint> v(pts.begin(), pts.end());
  std::sort(v.begin(), v.end());
  int n = 0;
  for (size_t i = 1; i < v.size(); ++i) n += v[i] == v[i - 1];
  return n;
}

// Random line-only regions; coordinates are whole millimetres so every input is exact in both engines.
class Gen {
 public:
  explicit Gen(unsigned seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  static qzgeo::Loop Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0, 0}, {x1, y0, 0, 0}, {x1, y1, 0, 0}, {x0, y1, 0, 0}};
  }

  // Rectangles with corners on a coarse grid, so neighbours share edges and overlap along them;
  // with holes, every large enough one gets a rectangular hole.
  std::vector<qzgeo::Shape> Rects(int n, bool holes) {
    std::vector<qzgeo::Shape> v;
    for (int i = 0; i < n; ++i) {
      int x0 = Int(0, 8), y0 = Int(0, 8), w = Int(1, 5), h = Int(1, 5);
      const double g = 500;
      qzgeo::Shape s{Rect(x0 * g, y0 * g, (x0 + w) * g, (y0 + h) * g), {}};
      if (holes && w >= 3 && h >= 3) {
        int hx = x0 + Int(1, w - 2), hy = y0 + Int(1, h - 2);
        s.holes.push_back(qzgeo::ReversedLoop(Rect(hx * g, hy * g, (hx + 1) * g, (hy + 1) * g)));
      }
      v.push_back(s);
    }
    return v;
  }

  // Star-shaped simple polygons (any angle); with holes, a smaller star about the same centre.
  std::vector<qzgeo::Shape> Stars(int n, bool holes) {
    std::vector<qzgeo::Shape> v;
    for (int i = 0; i < n; ++i) {
      double cx = Int(2, 8) * 1000.0, cy = Int(2, 8) * 1000.0, r = Int(1500, 3000);
      qzgeo::Shape s{Star(cx, cy, 0.5 * r, r), {}};
      if (holes) s.holes.push_back(qzgeo::ReversedLoop(Star(cx, cy, 0.15 * r, 0.35 * r)));
      v.push_back(s);
    }
    return v;
  }

 private:
  qzgeo::Loop Star(double cx, double cy, double rmin, double rmax) {
    int k = Int(5, 14);
    qzgeo::Loop l;
    for (int j = 0; j < k; ++j) {
      double a = (j + Real(0.1, 0.9)) * 2 * 3.14159265358979323846 / k, r = Real(rmin, rmax);
      l.push_back({std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a)), 0, 0});
    }
    return l;
  }

  std::mt19937 rng_;
};

}  // namespace ref
