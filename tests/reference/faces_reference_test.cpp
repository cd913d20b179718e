// Faces of line-only borders from the suite's area analysis checked against an exact arrangement
// of the same segments: the same bounded faces, compared by their outer-loop areas.
#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "arx/ge/point3d.h"
#include "reference_common.h"
#include "suite/QzLogicKernel/region_area_opr.h"

using namespace ref;

namespace {

using Traits = CGAL::Arr_segment_traits_2<K>;
using Arrangement = CGAL::Arrangement_2<Traits>;

struct Wall {
  double x0, y0, x1, y1;
};

Arrangement Arrange(const std::vector<Wall>& walls) {
  std::vector<Traits::Curve_2> curves;
  for (const Wall& w : walls) curves.emplace_back(EPoint(w.x0, w.y0), EPoint(w.x1, w.y1));
  Arrangement arr;
  CGAL::insert(arr, curves.begin(), curves.end());
  return arr;
}

// The outer loop's area of every bounded face (an island's own face is a face of its own, and
// the face round it is measured without it, as the area analysis gives it).
std::vector<double> ExactFaces(const Arrangement& arr) {
  std::vector<double> v;
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    if (f->is_unbounded()) continue;
    K::FT a = 0;
    auto e = f->outer_ccb(), first = e;
    do {
      const EPoint &p = e->source()->point(), &q = e->target()->point();
      a += p.x() * q.y() - q.x() * p.y();
    } while (++e != first);
    v.push_back(CGAL::to_double(a / 2));
  }
  std::sort(v.begin(), v.end());
  return v;
}

// Random walls can make corners a hair apart, which the analysis rightly closes as drawing gaps;
// such cases say nothing about the faces, so only inputs whose arrangement keeps every vertex
// clear of every edge it is not on are compared.
bool WellSeparated(const Arrangement& arr, double clear) {
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v) {
    double px = CGAL::to_double(v->point().x()), py = CGAL::to_double(v->point().y());
    for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e) {
      if (e->source() == v || e->target() == v) continue;
      double ax = CGAL::to_double(e->source()->point().x()), ay = CGAL::to_double(e->source()->point().y());
      double bx = CGAL::to_double(e->target()->point().x()), by = CGAL::to_double(e->target()->point().y());
      double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
      double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0);
      if (std::hypot(ax + t * dx - px, ay + t * dy - py) < clear) return false;
    }
  }
  return true;
}

struct Case {
  std::string name;
  std::vector<Wall> walls;
};

std::vector<Case> Cases() {
  std::vector<Case> v;
  // Rooms on a grid, one holding a free-standing column (an island) and one a dangling wall;
  // two walls overlap along part of their length.
  v.push_back({"rooms_island_dangling_overlap",
               {{0, 0, 9000, 0}, {0, 3000, 9000, 3000}, {0, 6000, 6000, 6000}, {4000, 6000, 9000, 6000},
                {0, 0, 0, 6000}, {3000, 0, 3000, 6000}, {6000, 0, 6000, 6000}, {9000, 0, 9000, 6000},
                {1000, 1000, 2000, 1000}, {2000, 1000, 2000, 2000}, {2000, 2000, 1000, 2000}, {1000, 2000, 1000, 1000},
                {4000, 4000, 5000, 5000}}});
  // Walls running past each other's ends, crossing at odd angles.
  v.push_back({"crossing_overhangs",
               {{-500, 0, 5500, 0}, {-500, 4000, 5500, 4000}, {0, -500, 0, 4500}, {5000, -500, 5000, 4500},
                {-300, -200, 5300, 4300}, {-300, 4300, 5300, -200}}});
  // Oblique walls with walls ending on them at points of their own (exact in both engines), and a
  // second oblique wall crossing the first between such points.
  v.push_back({"oblique_walls_with_t_joints",
               {{0, 0, 7000, 3000}, {7000, 3000, 7000, 8000}, {7000, 8000, 0, 8000}, {0, 8000, 0, 0},
                {3500, 1500, 3500, 8000}, {1400, 600, 1400, 4000}, {0, 4000, 3500, 4000}, {5600, 2400, 5600, 8000},
                {0, 6000, 7000, 3500}}});
  Gen g(987654u);
  for (int i = 0; v.size() < 40 && i < 2000; ++i) {
    Case c{"random_" + std::to_string(i), {}};
    auto span = [&](double& lo, double& hi) {
      lo = g.Int(0, 30) * 100.0;
      hi = lo + g.Int(20, 60) * 100.0;
    };
    int walls = g.Int(6, 20);
    for (int k = 0; k < walls; ++k) {
      Wall w{};
      if (k % 4 == 3) {  // an oblique wall
        w = {g.Int(0, 90) * 100.0, g.Int(0, 90) * 100.0, g.Int(0, 90) * 100.0, g.Int(0, 90) * 100.0};
      } else if (k % 2) {
        w.x0 = w.x1 = g.Int(0, 90) * 100.0;
        span(w.y0, w.y1);
      } else {
        w.y0 = w.y1 = g.Int(0, 90) * 100.0;
        span(w.x0, w.x1);
      }
      if (w.x0 != w.x1 || w.y0 != w.y1) c.walls.push_back(w);
    }
    if (i % 3 == 0) {  // a free-standing column, which may land inside a room or across walls
      double x = g.Int(5, 80) * 100.0, y = g.Int(5, 80) * 100.0;
      c.walls.insert(c.walls.end(), {{x, y, x + 400, y}, {x + 400, y, x + 400, y + 400}, {x + 400, y + 400, x, y + 400}, {x, y + 400, x, y}});
    }
    if (!WellSeparated(Arrange(c.walls), 5.0)) continue;
    v.push_back(c);
  }
  return v;
}

class FacesReference : public ::testing::TestWithParam<Case> {};

TEST_P(FacesReference, AnalyseAreasFindsTheArrangementsFaces) {
  const Case& c = GetParam();
  std::vector<double> want = ExactFaces(Arrange(c.walls));

  CGeBorderArray borders;
  for (const Wall& w : c.walls) {
    CGeBorder b(AcGePoint3d(w.x0, w.y0, 0), AcGePoint3d(w.x1, w.y1, 0));
    borders.Add(b);
  }
  CAreaOprFast op;
  CGeAreaArray areas;
  int r = op.AnalyseAreas(borders, areas, 1);
  EXPECT_EQ(r, want.empty() ? 0 : 1) << op.LastError().ToUtf8();
  std::vector<double> got;
  for (int i = 0; i < areas.GetSize(); ++i) got.push_back(areas[i].GetArea());
  std::sort(got.begin(), got.end());

  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6 * want[i]) << "face " << i;
}

INSTANTIATE_TEST_SUITE_P(Generated, FacesReference, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

}  // namespace
