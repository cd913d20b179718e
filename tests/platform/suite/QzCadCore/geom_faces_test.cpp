// Faces of a set of borders: a small floor plan (T and L joints, a wall stopping short, an arc
// wall) with every border's source checked, degenerate fixtures, the face round a point, and a
// cell-flood reference for line-only arrangements.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/suite/QzCadCore/geom_fixtures.h"

using namespace qzgeo;
using fx::kPi;

namespace {

// Rooms: A = x 0..3000 with a semicircular west wall (radius 2000); B = x 3000..6000, y 0..2000;
// C = x 3000..6000, y 2000..4000. The wall between B and C stops 0.6 short of the east wall.
std::vector<Seg> FloorPlan() {
  return {
      {{0, 0}, {6000, 0}, 0, 0},          // south wall
      {{6000, 0}, {6000, 4000}, 0, 1},    // east wall
      {{6000, 4000}, {0, 4000}, 0, 2},    // north wall
      {{0, 4000}, {0, 0}, 1, 3},          // west wall: an arc bulging west
      {{3000, 0}, {3000, 4000}, 0, 4},    // T joints on south and north walls
      {{3000, 2000}, {5999.4, 2000}, 0, 5},  // T joint, ends 0.6 short of the east wall
  };
}
const double kRoomA = 3000.0 * 4000 + kPi * 2000 * 2000 / 2;
const double kRoomB = 3000.0 * 2000, kRoomC = 3000.0 * 2000;

std::vector<double> SortedAreas(const std::vector<Shape>& faces) {
  std::vector<double> a;
  for (const Shape& f : faces) a.push_back(Area(f));
  std::sort(a.begin(), a.end());
  return a;
}

// Every output edge lies on the input border named by its tag.
void ExpectSourcesRight(const std::vector<Shape>& faces, const std::vector<Seg>& input, const char* name) {
  for (const Shape& f : faces)
    for (const Seg& e : SegsOf(f.outer)) {
      ASSERT_GE(e.src, 0) << name << ": an edge lost its source";
      const Seg& src = input[static_cast<size_t>(e.src)];
      EXPECT_LT(DistanceTo(src, MidPoint(e)), 1e-6) << name << ": edge tagged " << e.src << " is not on it";
      EXPECT_EQ(src.IsArc(), e.IsArc()) << name;
    }
}

struct PlanCase {
  const char* name;
  std::vector<Seg> borders;
  std::vector<double> areas;  // sorted
};

std::vector<PlanCase> PlanCases() {
  std::vector<Seg> plan = FloorPlan();
  std::vector<double> three = {kRoomB, kRoomC, kRoomA};
  std::sort(three.begin(), three.end());
  auto with = [&](std::vector<Seg> extra) {
    std::vector<Seg> v = plan;
    for (Seg& s : extra) {
      s.src = static_cast<SrcKey>(v.size());
      v.push_back(s);
    }
    return v;
  };
  std::vector<Seg> wideGap = plan;
  wideGap[5].b = {5995, 2000};
  std::vector<Seg> far = plan;
  for (Seg& s : far) {
    s.a = s.a + Pt{1e6, 2e6};
    s.b = s.b + Pt{1e6, 2e6};
  }
  std::vector<double> two = {kRoomB + kRoomC, kRoomA};
  std::sort(two.begin(), two.end());
  return {
      {"floor plan", plan, three},
      {"zero-length border", with({{{1000, 1000}, {1000, 1000}, 0, 0}}), three},
      {"doubled wall", with({{{3000, 0}, {3000, 4000}, 0, 0}}), three},
      {"wall doubled back on itself", with({{{3000, 1000}, {3000, 3000}, 0, 0}, {{3000, 3000}, {3000, 1000}, 0, 0}}), three},
      {"dangling wall inside a room", with({{{500, 500}, {1500, 500}, 0, 0}}), three},
      {"gap wider than the tolerance joins two rooms", wideGap, two},
      {"floor plan far from the origin", far, three},
  };
}

TEST(Faces, FloorPlanCases) {
  for (const PlanCase& c : PlanCases()) {
    std::vector<Shape> faces;
    OpStatus st = Faces(c.borders, faces);
    ASSERT_TRUE(st.ok) << c.name << ": " << st.error;
    std::vector<double> got = SortedAreas(faces);
    ASSERT_EQ(got.size(), c.areas.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-3) << c.name;
    ExpectSourcesRight(faces, c.borders, c.name);
  }
}

// A 4000 x 3000 room turned 30 degrees far from the origin, so its corners and every point on its
// walls fall between grid points; a partition a third of the way along; the two rooms' areas.
std::vector<Seg> TurnedRoom(double pullBack) {
  Pt c{1e5 + 0.3, 2e5 + 0.7};
  Pt u{std::cos(kPi / 6), std::sin(kPi / 6)}, v = Perp(u);
  std::vector<Pt> p = {c - u * 2000 - v * 1500, c + u * 2000 - v * 1500, c + u * 2000 + v * 1500, c - u * 2000 + v * 1500};
  std::vector<Seg> b;
  for (int i = 0; i < 4; ++i) b.push_back(Seg{p[static_cast<size_t>(i)], p[static_cast<size_t>((i + 1) % 4)], 0, i});
  Pt from = PointAt(b[0], 1.0 / 3), to = PointAt(b[2], 2.0 / 3);
  b.push_back(Seg{from + v * pullBack, to, 0, 4});
  return b;
}

// A round room of radius 2000 and, outside it, a wing: two radial walls from the round wall out to
// an arc of radius 3000, a twelfth of the way round.
std::vector<Seg> RoundRoomWithWing() {
  auto at = [](double r, double deg) { return Pt{r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)}; };
  double b30 = std::tan(kPi / 6 / 4);
  return {{at(2000, 0), at(2000, 180), 1, 0}, {at(2000, 180), at(2000, 0), 1, 1},
          {at(2000, 30), at(3000, 30), 0, 2}, {at(3000, 30), at(3000, 60), b30, 3}, {at(3000, 60), at(2000, 60), 0, 4}};
}

std::vector<Seg> Walls(std::vector<std::vector<Pt>> loops, std::vector<std::pair<Pt, Pt>> lines = {}) {
  std::vector<Seg> b;
  for (const auto& l : loops)
    for (size_t i = 0; i < l.size(); ++i) b.push_back(Seg{l[i], l[(i + 1) % l.size()], 0, static_cast<SrcKey>(b.size())});
  for (const auto& [a, c] : lines) b.push_back(Seg{a, c, 0, static_cast<SrcKey>(b.size())});
  return b;
}
std::vector<Pt> Square(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

struct JointCase {
  const char* name;
  std::vector<Seg> borders;
  std::vector<double> areas;  // sorted
  size_t holes;               // over all faces
  SrcKey unused = kNoSrc;     // a border no face edge may be credited to
};

TEST(Faces, JointsAndIslands) {
  std::vector<Seg> round = RoundRoomWithWing();
  std::vector<Seg> chordWall = {round[0], round[1], {PointAt(round[0], 1.0 / 3), PointAt(round[0], 5.0 / 6), 0, 2}};
  std::vector<Seg> overlap = TurnedRoom(0);
  overlap[4] = Seg{PointAt(overlap[0], 0.2), PointAt(overlap[0], 0.7), 0, 4};  // part of a wall drawn again
  double segment = 2000.0 * 2000 / 2 * (kPi / 2 - 1), disc = kPi * 2000 * 2000;
  std::vector<JointCase> cases = {
      {"partition ending on oblique walls", TurnedRoom(0), {4e6, 8e6}, 0},
      {"partition stopping 0.4 short of an oblique wall", TurnedRoom(0.4), {4e6, 8e6}, 0},
      {"partition stopping 0.0005 short of a wall", Walls({Square(0, 0, 4000, 3000)}, {{{1000, 0.0005}, {1000, 3000}}}),
       {3e6, 9e6}, 0},
      {"walls meeting a round wall from outside", round, {kPi / 12 * (3000.0 * 3000 - 2000.0 * 2000), disc}, 0},
      {"wall across a round room between points of its arc", chordWall, {segment, disc - segment}, 0},
      {"island touching its room at a point",
       Walls({Square(0, 0, 6000, 6000), {{3000, 0}, {4000, 1000}, {3000, 2000}, {2000, 1000}}}), {2e6, 34e6}, 1},
      {"column joined to the wall by a short wall",
       Walls({Square(0, 0, 6000, 6000), Square(2000, 2000, 3000, 3000)}, {{{3000, 2500}, {6000, 2500}}}), {1e6, 35e6}, 1},
      {"courtyard with a column in it",
       Walls({Square(0, 0, 10000, 10000), Square(2000, 2000, 8000, 8000), Square(4000, 4000, 6000, 6000)}),
       {4e6, 32e6, 64e6}, 2},
      {"rooms touching at a corner", Walls({Square(0, 0, 3000, 3000), Square(3000, 3000, 6000, 6000)}), {9e6, 9e6}, 0},
      {"oblique wall drawn again over part of its length", overlap, {12e6}, 0, 4},
  };
  for (const JointCase& c : cases) {
    std::vector<Shape> faces;
    OpStatus st = Faces(c.borders, faces);
    EXPECT_TRUE(st.ok) << c.name << ": " << st.error;
    std::vector<double> got = SortedAreas(faces);
    EXPECT_EQ(got.size(), c.areas.size()) << c.name;
    if (got.size() != c.areas.size()) continue;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-3) << c.name;
    size_t holes = 0;
    for (const Shape& f : faces) holes += f.holes.size();
    EXPECT_EQ(holes, c.holes) << c.name;
    ExpectSourcesRight(faces, c.borders, c.name);
    for (const Shape& f : faces)
      for (const Vtx& v : f.outer) EXPECT_NE(v.src, c.unused) << c.name << ": an edge credited to the later copy";
  }
}

TEST(Faces, GapBelowToleranceIsClosedOnTheWallLine) {
  std::vector<Shape> faces;
  ASSERT_TRUE(Faces(FloorPlan(), faces).ok);
  // Room C's south edge runs from the inner wall to the east wall exactly, on the short wall's line.
  bool found = false;
  for (const Shape& f : faces)
    for (const Seg& e : SegsOf(f.outer))
      if (e.src == 5 && Dist(e.a, Pt{6000, 2000}) < 1e-9) found = true;
      else if (e.src == 5 && Dist(e.b, Pt{6000, 2000}) < 1e-9) found = true;
  EXPECT_TRUE(found);
}

TEST(Faces, ArcWallStaysOneArcWithExactEnds) {
  std::vector<Shape> faces;
  ASSERT_TRUE(Faces(FloorPlan(), faces).ok);
  int arcs = 0;
  for (const Shape& f : faces)
    for (const Seg& e : SegsOf(f.outer))
      if (e.IsArc()) {
        ++arcs;
        EXPECT_NEAR(std::fabs(e.bulge), 1.0, 1e-12);
        EXPECT_LT(std::min(Dist(e.a, Pt{0, 4000}), Dist(e.a, Pt{0, 0})), 1e-9);
      }
  EXPECT_EQ(arcs, 1);
}

TEST(Faces, IslandIsItsOwnFaceAndAHoleOfTheRoom) {
  std::vector<Seg> b = FloorPlan();
  Loop column = fx::Rect(1000, 1000, 1400, 1400);
  for (const Seg& s : SegsOf(column)) b.push_back(Seg{s.a, s.b, 0, static_cast<SrcKey>(b.size())});
  std::vector<Shape> faces;
  ASSERT_TRUE(Faces(b, faces).ok);
  ASSERT_EQ(faces.size(), 4u);
  int withHole = 0;
  for (const Shape& f : faces)
    if (!f.holes.empty()) {
      ++withHole;
      EXPECT_NEAR(Area(f), kRoomA - 400 * 400, 1e-3);
    }
  EXPECT_EQ(withHole, 1);
}

TEST(Faces, BadAndEmptyInput) {
  std::vector<Shape> faces;
  EXPECT_TRUE(Faces({}, faces).ok);
  EXPECT_TRUE(faces.empty());
  EXPECT_TRUE(Faces({{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}}, faces).ok) << "parallel lines bound nothing";
  EXPECT_TRUE(faces.empty());
  std::vector<Seg> bad = FloorPlan();
  bad[2].a.y = std::numeric_limits<double>::infinity();
  OpStatus st = Faces(bad, faces);
  EXPECT_FALSE(st.ok);
  EXPECT_NE(st.error.find("out of range"), std::string::npos);
  EXPECT_TRUE(faces.empty());
  // Far from the origin on a grid too fine to count there: refused, not wrapped round.
  EngineOptions fine;
  fine.grid = 1e-7;
  std::vector<Seg> far = FloorPlan();
  for (Seg& s : far) {
    s.a = s.a + Pt{5e8, 0};
    s.b = s.b + Pt{5e8, 0};
  }
  st = Faces(far, faces, fine);
  EXPECT_FALSE(st.ok);
  EXPECT_NE(st.error.find("grid"), std::string::npos);
  EXPECT_TRUE(faces.empty());
}

struct PointCase {
  const char* name;
  Pt p;
  bool found;
  double area;
};

TEST(FaceAt, PointsOfTheFloorPlan) {
  std::vector<Seg> b = FloorPlan();
  Loop column = fx::Rect(1000, 1000, 1400, 1400);
  for (const Seg& s : SegsOf(column)) b.push_back(Seg{s.a, s.b, 0, static_cast<SrcKey>(b.size())});
  std::vector<PointCase> cases = {
      {"room C", {4500, 3000}, true, kRoomC},
      {"room A beside its island", {500, 3000}, true, kRoomA - 160000},
      {"inside the island", {1200, 1200}, true, 160000},
      {"inside the arc's bulge", {-1500, 2000}, true, kRoomA - 160000},
      {"on a wall", {3000, 1000}, false, 0},
      {"outside the building", {7000, 1000}, false, 0},
  };
  for (const PointCase& c : cases) {
    Shape f;
    bool found = true;
    OpStatus st = FaceAt(b, c.p, f, found);
    ASSERT_TRUE(st.ok) << c.name << ": " << st.error;
    EXPECT_EQ(found, c.found) << c.name;
    if (c.found) {
      EXPECT_NEAR(Area(f), c.area, 1e-3) << c.name;
    }
  }
}

TEST(FaceAt, SameFaceAsTheWholeArrangement) {
  // The search works in a growing window; the face must not depend on it.
  std::vector<Seg> b;
  for (int i = 0; i <= 30; ++i) {
    b.push_back(Seg{{0, 1000.0 * i}, {30000, 1000.0 * i}, 0, static_cast<SrcKey>(b.size())});
    b.push_back(Seg{{1000.0 * i, 0}, {1000.0 * i, 30000}, 0, static_cast<SrcKey>(b.size())});
  }
  // A long diagonal wall far from the point still cuts the rooms it crosses.
  b.push_back(Seg{{0, 0}, {30000, 30000}, 0, static_cast<SrcKey>(b.size())});
  for (Pt p : {Pt{500, 300}, Pt{15300, 15700}, Pt{29500, 100}}) {
    Shape f;
    bool found = false;
    ASSERT_TRUE(FaceAt(b, p, f, found).ok);
    ASSERT_TRUE(found);
    std::vector<Shape> all;
    ASSERT_TRUE(Faces(b, all).ok);
    const Shape* ref = nullptr;
    for (const Shape& s : all)
      if (Locate(s, p, 0) == 1) ref = &s;
    ASSERT_NE(ref, nullptr);
    EXPECT_NEAR(Area(f), Area(*ref), 1e-6);
  }
}

// Line-only reference: segments on a 10 mm lattice; faces are the cell regions that segments
// separate, found by flooding cells.
TEST(Faces, MatchesCellFloodOnLatticeSegments) {
  const int N = 10;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> c(0, N), len(1, N);
  for (int round = 0; round < 30; ++round) {
    std::set<std::pair<int, int>> hWall, vWall;  // unit edges: h at (i, j) from (i,j) to (i+1,j); v from (i,j) to (i,j+1)
    std::vector<Seg> segs;
    for (int k = 0; k < 14; ++k) {
      int x = c(rng), y = c(rng), l = len(rng);
      if (k % 2 == 0) {
        int x1 = std::min(N, x + l);
        if (x1 == x) continue;
        segs.push_back(Seg{{10.0 * x, 10.0 * y}, {10.0 * x1, 10.0 * y}, 0, static_cast<SrcKey>(segs.size())});
        for (int i = x; i < x1; ++i) hWall.insert({i, y});
      } else {
        int y1 = std::min(N, y + l);
        if (y1 == y) continue;
        segs.push_back(Seg{{10.0 * x, 10.0 * y}, {10.0 * x, 10.0 * y1}, 0, static_cast<SrcKey>(segs.size())});
        for (int j = y; j < y1; ++j) vWall.insert({x, j});
      }
    }
    // Flood cells (-1 .. N) so the outside is one region.
    std::map<std::pair<int, int>, int> comp;
    std::vector<int> size;
    std::vector<bool> outside;
    for (int i = -1; i <= N; ++i)
      for (int j = -1; j <= N; ++j) {
        if (comp.count({i, j})) continue;
        int id = static_cast<int>(size.size());
        size.push_back(0);
        outside.push_back(false);
        std::vector<std::pair<int, int>> st{{i, j}};
        comp[{i, j}] = id;
        while (!st.empty()) {
          auto [a, b] = st.back();
          st.pop_back();
          ++size[static_cast<size_t>(id)];
          if (a < 0 || b < 0 || a >= N || b >= N) outside[static_cast<size_t>(id)] = true;
          auto go = [&](int na, int nb, bool blocked) {
            if (blocked || na < -1 || nb < -1 || na > N || nb > N || comp.count({na, nb})) return;
            comp[{na, nb}] = id;
            st.push_back({na, nb});
          };
          go(a + 1, b, vWall.count({a + 1, b}) > 0);
          go(a - 1, b, vWall.count({a, b}) > 0);
          go(a, b + 1, hWall.count({a, b + 1}) > 0);
          go(a, b - 1, hWall.count({a, b}) > 0);
        }
      }
    std::vector<double> want;
    for (size_t k = 0; k < size.size(); ++k)
      if (!outside[k]) want.push_back(size[k] * 100.0);
    std::sort(want.begin(), want.end());
    std::vector<Shape> faces;
    EngineOptions opt;
    opt.gapClose = 0;  // lattice gaps are real openings here
    ASSERT_TRUE(Faces(segs, faces, opt).ok);
    std::vector<double> got = SortedAreas(faces);
    ASSERT_EQ(got.size(), want.size()) << "round " << round;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << "round " << round;
  }
}

}  // namespace
