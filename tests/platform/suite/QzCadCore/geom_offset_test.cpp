// Per-edge offsets: exact areas with arcs, either winding, connectors where neighbours cannot
// meet, collapsed edges dropped, a neck that splits.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/geom_fixtures.h"
#include "suite/QzCadCore/geom_offset.h"

using namespace qzgeo;
using fx::kPi;

namespace {

struct OffsetCase {
  const char* name;
  Loop in;
  // One distance per edge, in vertex order. Positive moves the edge away from the region whichever
  // way the loop winds, and negative moves it in.
  std::vector<double> outward;
  double area;
};

// The expected areas are positive even for the clockwise circle, so OffsetRegion must return a
// counterclockwise outline. In the L shape the reflex corner moves along with the outer edges, so
// the missing square stays 1000 x 1000 whether the shape grows or shrinks.
TEST(OffsetRegion, ExactAreas) {
  Loop L = {{0, 0, 0, 0}, {2000, 0, 0, 1}, {2000, 1000, 0, 2}, {1000, 1000, 0, 3}, {1000, 2000, 0, 4}, {0, 2000, 0, 5}};
  std::vector<OffsetCase> cases = {
      {"rectangle grown", fx::Rect(0, 0, 1000, 500), {100, 100, 100, 100}, 1200.0 * 700},
      {"one edge out, one in", fx::Rect(0, 0, 1000, 500), {100, 0, -50, 0}, 1000.0 * 550},
      {"circle grown", fx::Circle(0, 0, 1000), {100, 100}, kPi * 1100 * 1100},
      {"circle shrunk, clockwise", ReversedLoop(fx::Circle(0, 0, 1000)), {-100, -100}, kPi * 900 * 900},
      {"slab with semicircular end grown", fx::SlabWithSemicircleEnd(), {100, 100, 100, 100},
       4100.0 * 2200 + kPi * 1100 * 1100 / 2},
      {"only the arc moves: steps join it to its neighbours", fx::SlabWithSemicircleEnd(), {0, 200, 0, 0},
       4000.0 * 2000 + kPi * 1200 * 1200 / 2},
      {"L shape with a reflex corner", L, std::vector<double>(6, 100), 2200.0 * 2200 - 1000.0 * 1000},
      {"L shape shrunk", L, std::vector<double>(6, -100), 1800.0 * 1800 - 1000.0 * 1000},
  };
  for (const OffsetCase& c : cases) {
    Loop out;
    ASSERT_TRUE(OffsetRegion(c.in, c.outward, out)) << c.name;
    EXPECT_NEAR(SignedArea(out), c.area, 1e-3) << c.name;
  }
}

TEST(OffsetLoop, KeepsEdgeOrderAndInsertsConnectors) {
  // Moving only the arc out leaves its straight neighbours behind: a step is inserted at each end.
  Loop out;
  // OffsetLoop's sign is opposite to OffsetRegion's on a counterclockwise loop: -200 moves the arc
  // outwards, to radius 1200. Its ends move to y = -200 and y = 2200, away from the straight
  // edges; the connectors bridging those gaps carry kNoSrc instead of an edge's key.
  ASSERT_TRUE(OffsetLoop(fx::SlabWithSemicircleEnd(10), {0, -200, 0, 0}, out));
  std::vector<SrcKey> order;
  for (const Vtx& v : out) order.push_back(v.src);
  EXPECT_EQ(order, (std::vector<SrcKey>{10, kNoSrc, 11, kNoSrc, 12, 13}));
}

TEST(OffsetLoop, CollapsedEdgeIsDroppedAndTheNotchCloses) {
  // A notch 100 wide and 50 deep in the top edge; growing by 80 closes it.
  Loop notch = {{0, 0, 0, 0}, {1000, 0, 0, 1}, {1000, 1000, 0, 2}, {550, 1000, 0, 3}, {550, 950, 0, 4},
                {450, 950, 0, 5}, {450, 1000, 0, 6}, {0, 1000, 0, 7}};
  Loop out;
  ASSERT_TRUE(OffsetLoop(notch, std::vector<double>(notch.size(), -80), out));
  // The notch's sides each move 80 into a gap of 100, so its bottom edge would have length 100 -
  // 160 = -60.
  for (const Vtx& v : out) EXPECT_NE(v.src, 4) << "the notch's bottom edge runs backwards and goes";
  std::vector<Shape> parts;
  ASSERT_TRUE(Repair(out, parts).ok);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NEAR(Area(parts), 1160.0 * 1160, 1e-3);
  // Shrinking widens the notch instead.
  Loop in;
  // Here -80 shrinks. The notch becomes 100 + 160 = 260 wide but stays 50 deep, because its bottom
  // and the top edge both move down by 80.
  ASSERT_TRUE(OffsetRegion(notch, std::vector<double>(notch.size(), -80), in));
  EXPECT_NEAR(SignedArea(in), 840.0 * 840 - 260.0 * 50, 1e-3);
}

TEST(OffsetLoop, NeckSplitsIntoTwo) {
  Loop neck = {{0, 0, 0, 0}, {1000, 0, 0, 1}, {1000, 425, 0, 2}, {1500, 425, 0, 3}, {1500, 0, 0, 4}, {2500, 0, 0, 5},
               {2500, 1000, 0, 6}, {1500, 1000, 0, 7}, {1500, 575, 0, 8}, {1000, 575, 0, 9}, {1000, 1000, 0, 10}, {0, 1000, 0, 11}};
  Loop out;
  // The neck is 150 high and loses 100 from each side, so its edges pass each other and the raw
  // outline crosses itself. OffsetLoop still succeeds; Repair then separates the two 800 x 800
  // rooms and leaves out the inverted strip between them.
  ASSERT_TRUE(OffsetLoop(neck, std::vector<double>(neck.size(), 100), out));
  std::vector<Shape> parts;
  ASSERT_TRUE(Repair(out, parts).ok);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NEAR(Area(parts), 2 * 800.0 * 800, 1e-3);
}

TEST(OffsetLoop, RefusesWhatCannotMove) {
  Loop out;
  EXPECT_FALSE(OffsetLoop(fx::Rect(0, 0, 10, 10), {1, 2}, out)) << "one distance per edge";
  EXPECT_FALSE(OffsetLoop({{0, 0, 0, 0}}, {1}, out));
  EXPECT_FALSE(OffsetLoop(fx::Circle(0, 0, 10), {20, 20}, out)) << "arcs shrunk past their centre";
  Loop r;
  // The height of 10 would become 10 - 12 = -2, so no region is left and the call has to fail.
  EXPECT_FALSE(OffsetRegion(fx::Rect(0, 0, 100, 10), {-6, -6, -6, -6}, r)) << "shrunk to nothing";
}

}  // namespace
