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
