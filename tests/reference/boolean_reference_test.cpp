// Line-only unions, differences and intersections of the region kernel checked against an exact
// polygon-set engine over seeded random cases: the same area and the same number of loops.
#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Polygon_set_2.h>
#include <gtest/gtest.h>


#include "arx/ge/point3d.h"
#include "reference_common.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzLogicKernel/region_area_opr.h"

using namespace ref;
using qzgeo::Shape;

namespace {

using EPSet = CGAL::Polygon_set_2<K>;

struct Measure {
  double area = 0;
  int loops = 0;
};

Measure OfKernel(const std::vector<Shape>& out) {
  Measure m;
  m.area = qzgeo::Area(out);
  for (const Shape& s : out) m.loops += 1 + static_cast<int>(s.holes.size());
  return m;
}

// Counted the way the kernel's shapes are: every interior component is a loop of its own (two
// pieces touching at a corner are two), and a boundary that passes a point twice is two loops
// touching there.
Measure OfExact(const EPSet& set) {
  K::FT area = 0;
  Measure m;
  auto ccb = [&](auto first) {
    std::vector<EPoint> pts;
    auto e = first;
    do {
      const EPoint &p = e->source()->point(), &q = e->target()->point();
      area += (p.x() * q.y() - q.x() * p.y()) / 2;
      pts.push_back(q);
    } while (++e != first);
    m.loops += 1 + Pinches(pts);
  };
  const auto& arr = set.arrangement();
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    if (!f->contained()) continue;
    ccb(f->outer_ccb());
    for (auto h = f->inner_ccbs_begin(); h != f->inner_ccbs_end(); ++h) ccb(*h);
  }
  m.area = CGAL::to_double(area);
  return m;
}

EPSet SetOf(const std::vector<Shape>& shapes) {
  EPSet s;
  for (const Shape& sh : shapes) s.join(ToExact(sh));
  return s;
}

enum class Op { Union, Difference, Intersection };

struct Case {
  std::string name;
  std::vector<Shape> a, b;
};

std::vector<Case> Cases() {
  std::vector<Case> v;
  Gen g(20240611u);
  for (int i = 0; i < 12; ++i) {
    bool holes = i % 2 == 1;
    std::string h = holes ? "_holes_" : "_";
    v.push_back({"rects" + h + std::to_string(i), g.Rects(g.Int(2, 6), holes), g.Rects(g.Int(1, 5), holes)});
    v.push_back({"stars" + h + std::to_string(i), g.Stars(g.Int(1, 3), holes), g.Stars(g.Int(1, 3), holes)});
    v.push_back({"mixed" + h + std::to_string(i), g.Rects(g.Int(1, 4), holes), g.Stars(g.Int(1, 3), holes)});
  }
  // A checkerboard split between the operands: every edge is shared, every corner a pinch.
  Case board{"checkerboard", {}, {}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      ((i + j) % 2 ? board.a : board.b).push_back({Gen::Rect(i * 1000, j * 1000, (i + 1) * 1000, (j + 1) * 1000), {}});
  board.b.push_back({Gen::Rect(500, 500, 2500, 1500), {}});
  v.push_back(board);
  // Rows of slabs with a many-sided round end, each row overlapping the next: the union leaves
  // courtyards between the ends; alternate slabs go to either operand.
  Case slabs{"slab_rows", {}, {}};
  for (int k = 0; k < 120; ++k) {
    double x = (k % 12) * 4500.0, y = (k / 12) * 1800.0;
    qzgeo::Loop l = {{x, y, 0, 0}, {x + 4000, y, 0, 0}};
    for (int j = 1; j < 48; ++j) {
      double a = -1.5707963267948966 + j * 3.14159265358979323846 / 48;
      l.push_back({x + 4000 + 1000 * std::cos(a), y + 1000 + 1000 * std::sin(a), 0, 0});
    }
    l.push_back({x + 4000, y + 2000, 0, 0});
    l.push_back({x, y + 2000, 0, 0});
    (k % 2 ? slabs.a : slabs.b).push_back({l, {}});
  }
  v.push_back(slabs);
  return v;
}

void ExpectSame(const Measure& got, const Measure& want, double scale, const std::string& what) {
  EXPECT_NEAR(got.area, want.area, 1e-6 * std::max(std::fabs(want.area), scale)) << what;
  EXPECT_EQ(got.loops, want.loops) << what;
}

class BooleanReference : public ::testing::TestWithParam<Case> {};

TEST_P(BooleanReference, AgreesWithExactEngine) {
  const Case& c = GetParam();
  EPSet ea = SetOf(c.a), eb = SetOf(c.b);
  double scale = 1e-3 * (qzgeo::Area(c.a) + qzgeo::Area(c.b));  // floor for empty results
  for (Op op : {Op::Union, Op::Difference, Op::Intersection}) {
    std::vector<Shape> out;
    qzgeo::OpStatus st;
    EPSet want = ea;
    std::string what;
    switch (op) {
      case Op::Union: {
        std::vector<Shape> all = c.a;
        all.insert(all.end(), c.b.begin(), c.b.end());
        st = qzgeo::Union(all, out);
        want.join(eb);
        what = "union";
        break;
      }
      case Op::Difference:
        st = qzgeo::Difference(c.a, c.b, out);
        want.difference(eb);
        what = "difference";
        break;
      case Op::Intersection:
        st = qzgeo::Intersection(c.a, c.b, out);
        want.intersection(eb);
        what = "intersection";
        break;
    }
    ASSERT_TRUE(st.ok) << what << ": " << st.error;
    ExpectSame(OfKernel(out), OfExact(want), scale, what);
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, BooleanReference, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

// The same through the suite's face: two single outlines as CGeArea, their common pieces.
CGeArea AreaOf(const qzgeo::Loop& l) {
  CGeBorderArray b;
  for (size_t i = 0; i < l.size(); ++i) {
    const qzgeo::Vtx &p = l[i], &q = l[(i + 1) % l.size()];
    CGeBorder e(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0));
    b.Add(e);
  }
  return CGeArea(b);
}

TEST(BooleanReference, IntersectAreaOfOutlinesAgrees) {
  Gen g(7u);
  for (int i = 0; i < 30; ++i) {
    Shape a = (i % 3 == 0 ? g.Rects(1, false) : g.Stars(1, false))[0];
    Shape b = g.Stars(1, false)[0];
    EPSet want = SetOf({a});
    want.intersection(ToExact(b));
    Measure w = OfExact(want);
    CAreaOprFast op;
    CGeAreaArray pieces;
    int n = op.IntersectArea(AreaOf(a.outer), AreaOf(b.outer), pieces);
    double got = 0;
    for (int k = 0; k < pieces.GetSize(); ++k) got += pieces[k].GetArea();
    EXPECT_NEAR(got, w.area, 1e-6 * std::max(w.area, 1.0)) << "case " << i;
    EXPECT_EQ(n, w.loops) << "case " << i;
  }
}

}  // namespace
