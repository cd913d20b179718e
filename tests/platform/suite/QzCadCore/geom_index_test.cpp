// The kernel's spatial indexes against a scan of every box: a query reports exactly the items whose
// boxes overlap it, each once, for point-sized, wall-sized and long queries.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "suite/QzCadCore/geom_index.h"

using namespace qzgeo;

namespace {

// Walls of a plan: short boxes on a grid, some thin, a few spanning the plan, some duplicated.
std::vector<Box> PlanBoxes(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> at(0, 60000), len(0, 4000);
  std::vector<Box> v;
  for (int i = 0; i < 3000; ++i) {
    Box b;
    Pt p{at(rng), at(rng)};
    b.Add(p);
    if (i % 3 == 0) b.Add(Pt{p.x + len(rng), p.y});  // horizontal wall
    else if (i % 3 == 1) b.Add(Pt{p.x, p.y + len(rng)});
    else b.Add(Pt{p.x + len(rng), p.y + len(rng)});
    if (i % 500 == 0) b.Add(Pt{p.x + 50000, p.y + 20000});
    b.Grow(i % 7 == 0 ? 0 : 1.0);
    v.push_back(b);
    if (i % 97 == 0) v.push_back(b);
  }
  return v;
}

template <class Index>
std::multiset<int> Found(const Index& index, const Box& q) {
  std::multiset<int> got;
  index.Query(q, [&](int i) {
    got.insert(i);
    return true;
  });
  return got;
}

// BoxIndex's f returns whether to go on; CellIndex's returns nothing.
struct CellQuery {
  const CellIndex& index;
  template <class F>
  void Query(const Box& q, F&& f) const {
    index.Query(q, [&](int i) { f(i); });
  }
};

TEST(SpatialIndex, ReportsExactlyTheOverlappingBoxesOnce) {
  std::vector<Box> boxes = PlanBoxes(3);
  BoxIndex tree;
  tree.Build(boxes);
  CellIndex cells;
  cells.Build(boxes);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> at(-2000, 62000);
  struct Shape {
    const char* name;
    double w, h;
  };
  for (const Shape& s : {Shape{"point", 0, 0}, Shape{"match tolerance", 2e-3, 2e-3}, Shape{"wall", 3000, 6},
                         Shape{"window", 12000, 9000}, Shape{"beyond the plan", 90000, 90000}}) {
    for (int k = 0; k < 200; ++k) {
      Box q;
      // Queries start at box corners half the time: touching boxes count as overlapping.
      Pt p = k % 2 ? Pt{at(rng), at(rng)} : Pt{boxes[static_cast<size_t>(k) * 7].x1, boxes[static_cast<size_t>(k) * 7].y0};
      q.Add(p);
      q.Add(Pt{p.x + s.w, p.y + s.h});
      std::multiset<int> want;
      for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Overlaps(q)) want.insert(static_cast<int>(i));
      EXPECT_EQ(Found(tree, q), want) << s.name << " query " << k << " (box tree)";
      EXPECT_EQ(Found(CellQuery{cells}, q), want) << s.name << " query " << k << " (cells)";
    }
  }
}

TEST(SpatialIndex, EmptyAndDegenerateSets) {
  CellIndex none;
  none.Build({});
  Box q;
  q.Add(Pt{0, 0});
  EXPECT_TRUE(Found(CellQuery{none}, q).empty());
  // Every box the same point: one cell holds them all.
  std::vector<Box> same(5, q);
  CellIndex cells;
  cells.Build(same);
  BoxIndex tree;
  tree.Build(same);
  EXPECT_EQ(Found(CellQuery{cells}, q).size(), 5u);
  EXPECT_EQ(Found(tree, q).size(), 5u);
  Box off;
  off.Add(Pt{1, 1});
  EXPECT_TRUE(Found(CellQuery{cells}, off).empty());
  EXPECT_TRUE(Found(tree, off).empty());
}

}  // namespace
