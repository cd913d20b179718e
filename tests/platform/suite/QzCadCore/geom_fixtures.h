// Shapes shared by the kernel tests, named after what they exercise, with their exact areas.
#pragma once

#include <cmath>

#include "suite/QzCadCore/geom_engine.h"

namespace fx {

inline constexpr double kPi = 3.14159265358979323846;

inline qzgeo::Loop Rect(double x0, double y0, double x1, double y1, qzgeo::SrcKey src = 0) {
  return {{x0, y0, 0, src}, {x1, y0, 0, src + 1}, {x1, y1, 0, src + 2}, {x0, y1, 0, src + 3}};
}
inline qzgeo::Loop Circle(double cx, double cy, double r, qzgeo::SrcKey src = 0) {
  return {{cx + r, cy, 1, src}, {cx - r, cy, 1, src + 1}};
}
inline qzgeo::Shape S(qzgeo::Loop outer) { return qzgeo::Shape{std::move(outer), {}}; }

// A 4000 x 2000 slab whose right end is a semicircle of radius 1000 (centre (4000, 1000)).
inline qzgeo::Loop SlabWithSemicircleEnd(qzgeo::SrcKey src = 0) {
  return {{0, 0, 0, src}, {4000, 0, 1, src + 1}, {4000, 2000, 0, src + 2}, {0, 2000, 0, src + 3}};
}
inline double SlabWithSemicircleEndArea() { return 4000.0 * 2000 + kPi * 1000 * 1000 / 2; }

// A ring: circle of radius 1000 with a hole of radius 500.
inline qzgeo::Shape Ring(qzgeo::SrcKey src = 0) {
  return qzgeo::Shape{Circle(0, 0, 1000, src), {qzgeo::ReversedLoop(Circle(0, 0, 500, src + 2))}};
}

inline int ArcEdges(const std::vector<qzgeo::Shape>& shapes) {
  int n = 0;
  for (const auto& s : shapes) {
    for (const auto& v : s.outer) n += std::fabs(v.bulge) > 1e-9;
    for (const auto& h : s.holes)
      for (const auto& v : h) n += std::fabs(v.bulge) > 1e-9;
  }
  return n;
}

}  // namespace fx
