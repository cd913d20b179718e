// Booleans and splits of regions with arcs: exact areas after the chord round trip, arcs kept as
// arcs, symmetric operations in both orders, and a cell-count reference for line-only regions.
#include <gtest/gtest.h>

#include <random>

#include "platform/suite/QzCadCore/geom_fixtures.h"

using namespace qzgeo;
using fx::kPi;

namespace {

enum class Op { Union, Difference, Intersection };

// Union takes one list, so both operands are joined for it; the other two operations keep a and b
// apart, because for a difference the order matters.
OpStatus Apply(Op op, const std::vector<Shape>& a, const std::vector<Shape>& b, std::vector<Shape>& out) {
  switch (op) {
    case Op::Union: {
      std::vector<Shape> all = a;
      all.insert(all.end(), b.begin(), b.end());
      return Union(all, out);
    }
    case Op::Difference: return Difference(a, b, out);
    case Op::Intersection: return Intersection(a, b, out);
  }
  // Reached only with a value outside the enum, since each named operation returns from the
  // switch.
  return OpStatus::Fail("op");
}

struct BoolCase {
  const char* name;
  Op op;
  std::vector<Shape> a, b;
  double area;
  int pieces;
  // A full circle is kept as two arcs, so an annulus with an outer and an inner circle counts 4.
  int arcs;  // arc edges expected in the result
};

const double kQuarterDisc = kPi * 1e6 / 4;
// Two circular segments, from 2 * r * r * acos(d / 2r) - d / 2 * sqrt(4 * r * r - d * d) with r =
// d = 1000, about 1,228,370.
const double kLens = 2 * 1e6 * std::acos(0.5) - 500 * std::sqrt(3e6);  // two r=1000 circles, centres 1000 apart

std::vector<BoolCase> Cases() {
  Shape slab = fx::S(fx::SlabWithSemicircleEnd());
  // The square has an area of 4e6 and shares a quarter disc with the slab, which is why the union
  // adds 4e6 and takes kQuarterDisc off once. The last argument sets the tags of its edges apart
  // from those of the slab.
  Shape quarterCover = fx::S(fx::Rect(4000, 1000, 6000, 3000, 10));
  Shape c700 = fx::S(fx::Circle(0, 0, 700, 20));
  return {
      {"slab with semicircular end, union with a square over its upper quarter", Op::Union, {slab}, {quarterCover},
       fx::SlabWithSemicircleEndArea() + 4e6 - kQuarterDisc, 1, 1},
      {"slab with semicircular end, minus that square", Op::Difference, {slab}, {quarterCover},
       fx::SlabWithSemicircleEndArea() - kQuarterDisc, 1, 1},
      {"slab with semicircular end, meet with that square", Op::Intersection, {slab}, {quarterCover}, kQuarterDisc, 1, 1},
      {"ring united with a disc filling its hole", Op::Union, {fx::Ring()}, {c700}, kPi * 1e6, 1, 2},
      {"ring meets a disc: an annulus", Op::Intersection, {fx::Ring()}, {c700}, kPi * (0.49e6 - 0.25e6), 1, 4},
      {"ring minus a disc: the outer annulus", Op::Difference, {fx::Ring()}, {c700}, kPi * (1e6 - 0.49e6), 1, 4},
      {"circle as two bulges united with itself", Op::Union, {fx::S(fx::Circle(0, 0, 1000))}, {fx::S(fx::Circle(0, 0, 1000, 5))},
       kPi * 1e6, 1, 2},
      {"two overlapping circles", Op::Union, {fx::S(fx::Circle(0, 0, 1000))}, {fx::S(fx::Circle(1000, 0, 1000, 5))},
       2 * kPi * 1e6 - kLens, 1, 4},
      {"lens of two circles", Op::Intersection, {fx::S(fx::Circle(0, 0, 1000))}, {fx::S(fx::Circle(1000, 0, 1000, 5))},
       kLens, 1, 4},
      {"disjoint squares stay two", Op::Union, {fx::S(fx::Rect(0, 0, 10, 10))}, {fx::S(fx::Rect(20, 0, 30, 10, 4))}, 200, 2, 0},
      {"squares sharing an edge merge", Op::Union, {fx::S(fx::Rect(0, 0, 10, 10))}, {fx::S(fx::Rect(10, 0, 20, 10, 4))}, 200, 1, 0},
  };
}

class BooleanCase : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BooleanCase, ExactAreaWithArcsKept) {
  const BoolCase& c = GetParam();
  std::vector<Shape> out;
  OpStatus st = Apply(c.op, c.a, c.b, out);
  ASSERT_TRUE(st.ok) << st.error;
  EXPECT_NEAR(Area(out), c.area, 1e-3);
  EXPECT_EQ(static_cast<int>(out.size()), c.pieces);
  // The area alone would not show an arc broken into many short ones or replaced by fine chords;
  // the count of arc edges does.
  EXPECT_EQ(fx::ArcEdges(out), c.arcs);
  for (const Shape& s : out) {
    EXPECT_GT(SignedArea(s.outer), 0) << "outer loops run counter-clockwise";
    for (const Loop& h : s.holes) EXPECT_LT(SignedArea(h), 0) << "holes run clockwise";
  }
  // A difference is not symmetric, so only union and intersection are run again with the operands
  // swapped.
  if (c.op != Op::Difference) {
    std::vector<Shape> swapped;
    ASSERT_TRUE(Apply(c.op, c.b, c.a, swapped).ok);
    EXPECT_NEAR(Area(swapped), c.area, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Arcs, BooleanCase, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string n = info.param.name;
  // Test names may hold only letters, digits and underscores, so spaces, commas and colons are
  // replaced. The cast matters because isalnum is undefined for negative char values.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(Boolean, ManyTouchingSquaresMergeWhetherOrNotTheirEdgesMatch) {
  // Ten by ten squares of 10, with the top row changed: whole (edges match edge for edge), moved
  // by half a square (edges meet in part), as five squares of 20 (a square's edge over two), or
  // with one square of the middle left out (a courtyard).
  auto grid = [](int topRow) {
    std::vector<Shape> s;
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 10; ++i) {
        // Case 3 leaves the top row alone and drops the square from (50, 50) to (60, 60), which
        // turns 10000 into 9900 with one hole.
        if (topRow == 3 && j == 5 && i == 5) continue;
        if (j == 9 && topRow == 1) {
          // The tag base grows by four with each square added, one tag for each edge, so tags stay
          // distinct also when squares are skipped. The moved row runs from x = 5 to x = 105 and
          // keeps its area.
          s.push_back(fx::S(fx::Rect(i * 10 + 5, 90, i * 10 + 15, 100, s.size() * 4)));
        } else if (j == 9 && topRow == 2) {
          // Only even columns add a square, each 20 wide, so the last one, i = 8, ends at x = 100
          // level with the rows below.
          if (i % 2 == 0) s.push_back(fx::S(fx::Rect(i * 10, 90, i * 10 + 20, 100, s.size() * 4)));
        } else {
          s.push_back(fx::S(fx::Rect(i * 10, j * 10, i * 10 + 10, j * 10 + 10, s.size() * 4)));
        }
      }
    return s;
  };
  struct Case {
    const char* name;
    int topRow;
    double area;
    size_t holes;
  } cases[] = {
      {"edge for edge", 0, 10000, 0},
      {"top row moved by half", 1, 10000, 0},
      {"top row of double squares", 2, 10000, 0},
      {"a square left out", 3, 9900, 1},
  };
  for (const Case& c : cases) {
    std::vector<Shape> out;
    ASSERT_TRUE(Union(grid(c.topRow), out).ok) << c.name;
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_NEAR(Area(out), c.area, 1e-6) << c.name;
    EXPECT_EQ(out[0].holes.size(), c.holes) << c.name;
    EXPECT_GT(SignedArea(out[0].outer), 0) << c.name;
  }
}

TEST(Boolean, TheWallsOfALargeFloorUniteIntoOneOutlineWithARoomInEachHole) {
  // 46 x 46 rooms of 4000 between walls 200 thick that overlap at every joint (4,324 walls), and
  // apart from them a square ring, whose hole no wall covers, and a slab standing in the ring's
  // hole without touching it.
  constexpr int n = 46;
  constexpr double bay = 4000, half = 100;
  std::vector<Shape> walls;
  for (int line = 0; line <= n; ++line)
    for (int b = 0; b < n; ++b) {
      // One span serves a horizontal and a vertical wall. It reaches half a thickness past both
      // joints, so the first horizontal wall runs from -100 to 4100 and overlaps its neighbours in
      // squares of 200.
      const double at = line * bay, from = b * bay - half, to = (b + 1) * bay + half;
      walls.push_back(fx::S(fx::Rect(from, at - half, to, at + half, walls.size() * 4)));
      walls.push_back(fx::S(fx::Rect(at - half, from, at + half, to, walls.size() * 4)));
    }
  const double side = n * bay + 2 * half, room = bay - 2 * half;
  // The outer square less the clear rooms: 184200 squared minus 2116 times 3800 squared gives
  // 3,374,600,000.
  const double floor = side * side - n * n * room * room;
  // The ring starts at x = 300000, well past the floor's edge at 184100, and its tags start above
  // the 17,296 used by the walls.
  Shape ring = fx::S(fx::Rect(300000, 0, 310000, 10000, 900000));
  // Rect runs counter-clockwise and a hole must run clockwise, hence the reversal.
  ring.holes.push_back(ReversedLoop(fx::Rect(302000, 2000, 308000, 8000, 900004)));
  const Shape inner = fx::S(fx::Rect(303000, 3000, 307000, 7000, 900008));
  // The outer corner of the floor is at (184100, 184100), and the extra square begins exactly
  // there, sharing that point and no edge.
  const double far = n * bay + half;
  const Shape corner = fx::S(fx::Rect(far, far, far + 1000, far + 1000, 900012));
  // The corners sit on the middles of the four inner wall faces, at 100 and 3900. The diagonals
  // are 3800 each, so the area is 3800 * 3800 / 2, or 2 * 1900 * 1900. The room stays one hole of
  // the floor, because the diamond counts as a piece of its own.
  const Shape diamond = fx::S(Loop{{2000, half, 0, 900016}, {bay - half, 2000, 0, 900017}, {2000, bay - half, 0, 900018},
                                   {half, 2000, 0, 900019}});
  struct Case {
    const char* name;
    std::vector<Shape> extra;
    double area;
    size_t pieces, holes;
  } cases[] = {
      {"the walls alone", {}, floor, 1, n * n},
      {"with the ring and the slab in its hole", {ring, inner}, floor + 1e8 - 36e6 + 16e6, 3, n * n + 1},
      // Outlines that meet the walls at points only stay apart from them: a square at the floor's
      // corner, a diamond in the first room touching its four walls.
      {"with a square at a corner", {corner}, floor + 1e6, 2, n * n},
      {"with a diamond in a room", {diamond}, floor + 2 * 1900.0 * 1900.0, 2, n * n},
  };
  for (const Case& c : cases) {
    std::vector<Shape> all = walls;
    all.insert(all.end(), c.extra.begin(), c.extra.end());
    std::vector<Shape> out;
    ASSERT_TRUE(Union(all, out).ok) << c.name;
    EXPECT_EQ(out.size(), c.pieces) << c.name;
    size_t holes = 0;
    // Holes are summed over all pieces, since the ring brings one of its own beside the rooms of
    // the floor.
    for (const Shape& sh : out) holes += sh.holes.size();
    EXPECT_EQ(holes, c.holes) << c.name;
    EXPECT_NEAR(Area(out), c.area, 1e-3) << c.name;
  }
}

TEST(Boolean, AskedForTheFirstHoleOnlyAUnionKeepsItsOutlinesAndOneHole) {
  // Floors of rooms between overlapping walls, small (the general union) and large (by faces).
  for (int n : {3, 46}) {
    constexpr double bay = 4000, half = 100;
    std::vector<Shape> walls;
    for (int line = 0; line <= n; ++line)
      for (int b = 0; b < n; ++b) {
        const double at = line * bay, from = b * bay - half, to = (b + 1) * bay + half;
        walls.push_back(fx::S(fx::Rect(from, at - half, to, at + half, walls.size() * 4)));
        walls.push_back(fx::S(fx::Rect(at - half, from, at + half, to, walls.size() * 4)));
      }
    // This square stands 900 clear of the walls and has no hole, so the comparison also covers an
    // outline for which the option has nothing to drop.
    walls.push_back(fx::S(fx::Rect(n * bay + 1000, 0, n * bay + 2000, 1000, walls.size() * 4)));
    std::vector<Shape> all, first;
    ASSERT_TRUE(Union(walls, all).ok) << n;
    EngineOptions opt;
    opt.firstHoleOnly = true;
    ASSERT_TRUE(Union(walls, first, opt).ok) << n;
    ASSERT_EQ(first.size(), all.size()) << n;
    for (size_t i = 0; i < all.size(); ++i) {
      ASSERT_EQ(first[i].outer.size(), all[i].outer.size()) << n;
      for (size_t k = 0; k < all[i].outer.size(); ++k) {
        // Compared exactly, not within a tolerance: the option may drop holes but must not change
        // the order of the pieces, where an outline starts, or its coordinates and tags.
        EXPECT_EQ(first[i].outer[k].x, all[i].outer[k].x) << n;
        EXPECT_EQ(first[i].outer[k].y, all[i].outer[k].y) << n;
        EXPECT_EQ(first[i].outer[k].src, all[i].outer[k].src) << n;
      }
      // With 3 bays the floor has 9 holes and must keep 1; the detached square has 0 and keeps 0.
      EXPECT_EQ(first[i].holes.size(), std::min<size_t>(all[i].holes.size(), 1)) << n;
    }
  }
}

TEST(Boolean, EdgesKeepTheirSource) {
  // Every edge of the union lies on the input edge whose tag it carries.
  Loop slab = fx::SlabWithSemicircleEnd(0);
  Loop sq = fx::Rect(4000, 1000, 6000, 3000, 10);
  std::vector<Shape> out;
  ASSERT_TRUE(Union({fx::S(slab), fx::S(sq)}, out).ok);
  std::vector<Seg> inputs = SegsOf(slab);
  for (const Seg& s : SegsOf(sq)) inputs.push_back(s);
  ASSERT_EQ(out.size(), 1u);
  for (const Seg& e : SegsOf(out[0].outer)) {
    const Seg* src = nullptr;
    // Looking up by tag works because the two outlines use separate ranges, from 0 and from 10.
    for (const Seg& in : inputs)
      if (in.src == e.src) src = &in;
    ASSERT_NE(src, nullptr) << "edge without a source";
    // The middle of the edge is measured against its source, as the ends may be shared with a
    // neighbouring edge and would fit that one too.
    EXPECT_LT(DistanceTo(*src, MidPoint(e)), 1e-6);
    EXPECT_EQ(src->IsArc(), e.IsArc());
  }
}

struct SplitCase {
  const char* name;
  std::vector<Seg> cuts;
  // In ascending order, to match the sorted results. Left empty, the case checks for two pieces
  // and the total area only.
  std::vector<double> areas;  // sorted
};

TEST(Split, SlabWithSemicircleEnd) {
  const double whole = fx::SlabWithSemicircleEndArea();
  // A cut holds its two ends, a bulge and a tag. It divides the slab only if it runs right across,
  // so the working ones overshoot the outline, while the one from y = 500 to 1500 stops inside.
  // The arc with bulge 0.2 on a chord of 3000 swings out by 300, to x = 4800.
  std::vector<SplitCase> cases = {
      {"straight cut across the rectangle", {{{2000, -100}, {2000, 2100}, 0, 50}}, {4e6, whole - 4e6}},
      {"cut along the diameter of the arc", {{{-100, 1000}, {5100, 1000}, 0, 50}}, {whole / 2, whole / 2}},
      {"curve that stops short cuts nothing", {{{2000, 500}, {2000, 1500}, 0, 50}}, {whole}},
      {"cut that misses the slab", {{{-100, 3000}, {5100, 3000}, 0, 50}}, {whole}},
      {"arc cut through the semicircle",
       {{{4500, -500}, {4500, 2500}, 0.2, 50}},
       {}},  // area checked by the sum only
  };
  for (const SplitCase& c : cases) {
    std::vector<Shape> pieces;
    OpStatus st = Split({fx::S(fx::SlabWithSemicircleEnd())}, c.cuts, pieces);
    ASSERT_TRUE(st.ok) << c.name << ": " << st.error;
    // Whatever the cut does, the pieces must add up to the slab, so nothing is lost or counted
    // twice.
    EXPECT_NEAR(Area(pieces), whole, 1e-3) << c.name;
    if (c.areas.empty()) {
      EXPECT_EQ(pieces.size(), 2u) << c.name;
      continue;
    }
    std::vector<double> got;
    for (const Shape& p : pieces) got.push_back(Area(p));
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.areas.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-3) << c.name;
  }
}

TEST(Split, CuttingEdgesCarryTheirOwnTag) {
  std::vector<Shape> pieces;
  ASSERT_TRUE(Split({fx::S(fx::Rect(0, 0, 100, 100))}, {{{50, -10}, {50, 110}, 0, 77}}, pieces).ok);
  ASSERT_EQ(pieces.size(), 2u);
  for (const Shape& p : pieces) {
    int cutEdges = 0;
    // The comparison adds 0 or 1. The cut at x = 50 becomes one edge in the outline of each half,
    // so both carry the tag 77 once.
    for (const Vtx& v : p.outer) cutEdges += v.src == 77;
    EXPECT_EQ(cutEdges, 1);
  }
}

TEST(Boolean, BadInputFailsWithAMessage) {
  Loop bad = fx::Rect(0, 0, 10, 10);
  bad[2].x = std::nan("");
  // Filled beforehand, so that the check for an empty result shows the failing call clears what
  // was there.
  std::vector<Shape> out{fx::S(fx::Rect(0, 0, 1, 1))};
  OpStatus st = Union({fx::S(bad)}, out);
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.error.empty());
  EXPECT_TRUE(out.empty()) << "a failed operation returns no region";
  // Finite this time, but 2e9 lies beyond the coordinates the engine accepts, so it is refused
  // like the NaN.
  Loop far = fx::Rect(0, 0, 2e9, 10);
  EXPECT_FALSE(Difference({fx::S(far)}, {fx::S(fx::Rect(0, 0, 1, 1))}, out).ok);
}

TEST(Boolean, OutlineTouchingItselfGivesItsRegion) {
  // A loop that passes through one point twice (two squares meeting at a corner).
  Loop bow = {{0, 0, 0, 0}, {10, 0, 0, 1}, {10, 10, 0, 2}, {20, 10, 0, 3}, {20, 20, 0, 4}, {10, 20, 0, 5}, {10, 10, 0, 6}, {0, 10, 0, 7}};
  std::vector<Shape> out;
  ASSERT_TRUE(Union({fx::S(bow)}, out).ok);
  // Two squares of 100 each. The shared corner (10, 10) is both the third and the seventh vertex,
  // and only the area is fixed here, not the number of pieces.
  EXPECT_NEAR(Area(out), 200, 1e-9);
  std::vector<Shape> parts;
  ASSERT_TRUE(Repair(bow, parts).ok);
  EXPECT_NEAR(Area(parts), 200, 1e-9);
}

TEST(Repair, SelfCrossingLoopKeepsTheSideItWindsOn) {
  // A square whose top edge dips through its bottom edge: the dent is cut off.
  Loop folded = {{0, 0, 0, 0}, {100, 0, 0, 1}, {100, 100, 0, 2}, {60, 100, 0, 3}, {60, -20, 0, 4}, {40, -20, 0, 5}, {40, 100, 0, 6}, {0, 100, 0, 7}};
  std::vector<Shape> parts;
  ASSERT_TRUE(Repair(folded, parts).ok);
  // The slot between x = 40 and x = 60 goes down to y = -20 and parts the square into two strips
  // of 40 by 100. The bit below y = 0 is wound clockwise, against the rest, and has to disappear.
  EXPECT_EQ(parts.size(), 2u);
  EXPECT_NEAR(Area(parts), 2 * 40 * 100, 1e-9);
}

// Line-only reference: rectilinear regions on a 10 mm lattice, counted cell by cell.
TEST(Boolean, MatchesCellCountOnRectilinearRegions) {
  // The fixed seed repeats the same rounds on each run, so a failing round number can be
  // reproduced.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> coord(0, 12);
  auto randomRects = [&](int n, SrcKey base) {
    std::vector<Shape> v;
    for (int i = 0; i < n; ++i) {
      int x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
      // Rectangles without width or height are dropped, so an operand may have fewer than four, or
      // none, and the operations must still succeed. Overlaps within one operand are wanted.
      if (x0 == x1 || y0 == y1) continue;
      v.push_back(fx::S(fx::Rect(10.0 * std::min(x0, x1), 10.0 * std::min(y0, y1), 10.0 * std::max(x0, x1),
                                 10.0 * std::max(y0, y1), base + 4 * i)));
    }
    return v;
  };
  // A cell counts once however many rectangles cover it, which matches the union the engine makes
  // of each operand.
  auto inAny = [](const std::vector<Shape>& v, Pt p) {
    for (const Shape& s : v)
      if (Locate(s.outer, p, 0) == 1) return true;
    return false;
  };
  for (int round = 0; round < 40; ++round) {
    std::vector<Shape> a = randomRects(4, 0), b = randomRects(4, 100);
    for (Op op : {Op::Union, Op::Difference, Op::Intersection}) {
      double cells = 0;
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
          // Cell centres lie 5 off the lattice lines, so none falls on an edge and Locate can
          // decide with a tolerance of 0.
          Pt c{10.0 * i + 5, 10.0 * j + 5};
          bool ia = inAny(a, c), ib = inAny(b, c);
          bool in = op == Op::Union ? (ia || ib) : op == Op::Difference ? (ia && !ib) : (ia && ib);
          cells += in;
        }
      std::vector<Shape> out;
      ASSERT_TRUE(Apply(op, a, b, out).ok);
      // Each cell is 10 by 10, hence the factor 100; coordinates run from 0 to 120, so the 12 by
      // 12 cells cover whatever the operands can reach.
      EXPECT_NEAR(Area(out), cells * 100, 1e-6) << "round " << round << " op " << static_cast<int>(op);
    }
  }
}

}  // namespace
