// Roof faces from eave planes: the hipped rectangle exactly, convex outlines against the lower
// envelope, L, T and U outlines against their known faces, seeded outlines against the roof
// rules, and the inputs that make no roof.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/suite/QzCadCore/roof_fixtures.h"

using namespace roof;

namespace {

// Builds roof eaves from plan outlines, has qzgeo::RoofFaces split the plan into faces, and
// measures the result. Faces come back in eave order, so faces[i] belongs to eaves[i] and the
// tests compare by that index. Solve reports the reason for a failure and returns the flag, which
// callers wrap in ASSERT_TRUE so that nothing indexes faces after a failed run. Outlines whose
// eaves start level go through ExpectRoof; where heights differ the tests add up areas instead,
// since ExpectRoof insists on one loop per face starting along its eave.
bool Solve(const std::vector<RoofEave>& eaves, std::vector<std::vector<PtLoop>>& faces) {
  std::string why;
  bool ok = qzgeo::RoofFaces(eaves, faces, why);
  EXPECT_TRUE(ok) << why;
  return ok;
}

// The corners of a loop, sorted, for comparing faces whatever vertex they begin at.
std::vector<std::pair<double, double>> Corners(const PtLoop& l) {
  // Rounding to a thousandth comes before the sort, so 2000.0000001 and 2000 compare equal and
  // cannot change places in the order. Sorting drops the order of the corners, so a match says
  // nothing about winding; callers check Area beside it for that.
  std::vector<std::pair<double, double>> out;
  for (Pt p : l) out.push_back({std::round(p.x * 1e3) / 1e3, std::round(p.y * 1e3) / 1e3});
  std::sort(out.begin(), out.end());
  return out;
}

TEST(RoofFaces, HippedRectangle) {
  // 6000 x 4000 at eave height 3000, every side at slope 0.5: hips at 45 degrees meet a ridge 2000
  // in from the long sides, at 3000 + 0.5 * 2000.
  PtLoop rect{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  auto eaves = Eaves(rect, 0.5, 3000);
  std::vector<std::vector<PtLoop>> faces;
  ASSERT_TRUE(Solve(eaves, faces));
  ExpectRoof(eaves, faces, "rectangle");
  // The ridge is 6000 - 2 * 2000 = 2000 long, so a long side's face is 8e6 and an end's is 4e6;
  // two of each make 24e6, the whole rectangle.
  const double trapezium = (6000.0 + 2000.0) / 2 * 2000, triangle = 4000.0 * 2000 / 2;
  const double areas[] = {trapezium, triangle, trapezium, triangle};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Area(faces[i][0]), areas[i], 1e-6) << "face " << i;
  EXPECT_EQ(Corners(faces[0][0]), Corners({{0, 0}, {6000, 0}, {4000, 2000}, {2000, 2000}}));
  EXPECT_EQ(Corners(faces[1][0]), Corners({{6000, 0}, {6000, 4000}, {4000, 2000}}));
  // The test on y passes over the two eave corners at y = 0 and leaves the two ridge ends, which
  // stand at 3000 + 0.5 * 2000 = 4000.
  for (Pt p : faces[0][0])
    if (p.y > 1) EXPECT_NEAR(eaves[0].Height(p), 4000.0, 1e-6) << "the ridge";
}

// On a convex outline the roof at a point is the lowest eave plane there, which gives an answer to
// check against that needs no face construction. ExpectRoof is not used: in the chamfer case the
// face never reaches its eave. That eave stands at 3600, while a point on it is at most 500 from
// the nearer neighbouring side, whose plane is then at 3500 or less.
TEST(RoofFaces, ConvexOutlinesGiveTheLowerEnvelope) {
  // Wherever a face lies, its plane is the lowest of all: checked at seeded points away from the
  // faces' edges, where the lowest plane stands clear of the next by 0.5.
  struct Case {
    const char* name;
    PtLoop outline;
    std::vector<double> slopes, heights;
  };
  std::vector<Case> cases = {
      {"rectangle, four slopes", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {0.5, 0.8, 0.3, 1.2}, {3000, 3000, 3000, 3000}},
      {"rectangle, one eave higher", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {0.5, 0.5, 0.5, 0.5}, {3000, 3000, 3600, 3000}},
      {"hexagon, slopes and heights", {{0, 0}, {5000, -500}, {8000, 2000}, {7000, 6000}, {2000, 7000}, {-1500, 3000}},
       {0.4, 0.9, 0.6, 1.5, 0.3, 0.7}, {3000, 3200, 2900, 3100, 3000, 3300}},
      {"triangle", {{0, 0}, {9000, 0}, {3000, 5000}}, {0.5, 1.0, 0.25}, {3000, 2800, 3100}},
      {"pentagon, one steep eave", {{0, 0}, {4000, 0}, {5000, 3000}, {2000, 5000}, {-1000, 3000}},
       {0.5, 0.5, 3.0, 0.5, 0.5}, {3000, 3000, 3000, 3000, 3000}},
      // The corner cut off high and shallow: its plane is lowest only in the middle, far from its eave.
      {"high shallow chamfer", {{0, 0}, {6000, 0}, {6000, 3000}, {5000, 4000}, {0, 4000}}, {1.0, 1.0, 0.2, 1.0, 1.0},
       {3000, 3000, 3600, 3000, 3000}},
  };
  for (const Case& c : cases) {
    auto eaves = Eaves(c.outline, c.slopes, c.heights);
    std::vector<std::vector<PtLoop>> faces;
    ASSERT_TRUE(Solve(eaves, faces)) << c.name;
    // Summed over all the loops of each face, because nothing here requires a face to be a single
    // loop or to have one at all.
    double total = 0;
    for (const auto& f : faces)
      for (const PtLoop& l : f) total += Area(l);
    PtLoop outline = c.outline;
    EXPECT_NEAR(total, Area(outline), 1e-3) << c.name;
    qzgeo::Box box;
    for (Pt p : outline) box.Add(p);
    // Seeded afresh for each case, so adding or reordering cases leaves the points tried in the
    // others as they were.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ux(box.x0, box.x1), uy(box.y0, box.y1);
    int checked = 0;
    for (int k = 0; k < 2000; ++k) {
      Pt p{ux(rng), uy(rng)};
      if (!Inside(outline, p)) continue;
      std::vector<double> h;
      for (const RoofEave& e : eaves) h.push_back(e.Height(p));
      // The index of the lowest plane is also the index of the face expected to hold the point.
      size_t low = std::min_element(h.begin(), h.end()) - h.begin();
      std::vector<double> sorted = h;
      std::sort(sorted.begin(), sorted.end());
      // Near a hip, valley or ridge two planes are almost level and rounding could favour either,
      // so only points with a clear lowest plane are judged.
      if (sorted[1] - sorted[0] < 0.5) continue;
      ++checked;
      // Only faces that contain the point are judged, so a point lying in no face passes this
      // loop. The area total above is what shows that ground is missing.
      for (size_t i = 0; i < faces.size(); ++i)
        for (const PtLoop& l : faces[i])
          if (Inside(l, p)) EXPECT_EQ(i, low) << c.name << ": (" << p.x << ", " << p.y << ")";
    }
    // Keeps the test from passing on nothing: more than 500 of the 2000 points must have survived
    // both filters.
    EXPECT_GT(checked, 500) << c.name;
  }
}

TEST(RoofFaces, WingsKeepTheirOwnFaces) {
  // Every wing 1000 wide at one slope: the faces are those of a hipped roof per wing, with valleys
  // from the reflex corners; no face takes ground across a valley.
  struct Face {
    std::vector<std::pair<double, double>> corners;
  };
  struct Case {
    const char* name;
    PtLoop outline;
    std::vector<PtLoop> faces;
  };
  std::vector<Case> cases = {
      {"L",
       {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}},
       {{{0, 0}, {2000, 0}, {1500, 500}, {500, 500}},
        {{2000, 0}, {2000, 1000}, {1500, 500}},
        {{2000, 1000}, {1000, 1000}, {500, 500}, {1500, 500}},
        {{1000, 1000}, {1000, 2000}, {500, 1500}, {500, 500}},
        {{1000, 2000}, {0, 2000}, {500, 1500}},
        {{0, 2000}, {0, 0}, {500, 500}, {500, 1500}}}},
      {"T",
       {{0, 2000}, {1000, 2000}, {1000, 0}, {2000, 0}, {2000, 2000}, {3000, 2000}, {3000, 3000}, {0, 3000}},
       {{{0, 2000}, {1000, 2000}, {1500, 2500}, {500, 2500}},
        {{1000, 2000}, {1000, 0}, {1500, 500}, {1500, 2500}},
        {{1000, 0}, {2000, 0}, {1500, 500}},
        {{2000, 0}, {2000, 2000}, {1500, 2500}, {1500, 500}},
        {{2000, 2000}, {3000, 2000}, {2500, 2500}, {1500, 2500}},
        {{3000, 2000}, {3000, 3000}, {2500, 2500}},
        {{3000, 3000}, {0, 3000}, {500, 2500}, {2500, 2500}},
        {{0, 3000}, {0, 2000}, {500, 2500}}}},
      {"U",
       {{0, 0}, {3000, 0}, {3000, 3000}, {2000, 3000}, {2000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}},
       {{{0, 0}, {3000, 0}, {2500, 500}, {500, 500}},
        {{3000, 0}, {3000, 3000}, {2500, 2500}, {2500, 500}},
        {{3000, 3000}, {2000, 3000}, {2500, 2500}},
        {{2000, 3000}, {2000, 1000}, {2500, 500}, {2500, 2500}},
        {{2000, 1000}, {1000, 1000}, {500, 500}, {2500, 500}},
        {{1000, 1000}, {1000, 3000}, {500, 2500}, {500, 500}},
        {{1000, 3000}, {0, 3000}, {500, 2500}},
        {{0, 3000}, {0, 0}, {500, 500}, {500, 2500}}}},
  };
  for (const Case& c : cases) {
    // With one slope and one height the hips and valleys halve the corner angles in plan, so the
    // expected faces hold for any positive slope. Ridges lie 500 in from the sides of a wing.
    auto eaves = Eaves(c.outline, 0.6, 3000);
    std::vector<std::vector<PtLoop>> faces;
    ASSERT_TRUE(Solve(eaves, faces)) << c.name;
    ExpectRoof(eaves, faces, c.name);
    for (size_t i = 0; i < c.faces.size(); ++i) {
      // Asserted rather than expected, because the next lines read the face's first loop.
      ASSERT_EQ(faces[i].size(), 1u) << c.name << ": face " << i;
      EXPECT_EQ(Corners(faces[i][0]), Corners(c.faces[i])) << c.name << ": face " << i;
      // Corners has lost the order of the points, so the signed area is what shows that they are
      // joined the right way round.
      EXPECT_NEAR(Area(faces[i][0]), Area(c.faces[i]), 1e-6) << c.name << ": face " << i;
    }
  }
}

TEST(RoofFaces, UnevenEavesOnAConcaveOutline) {
  // The upper wing of an L stands 300 higher, every eave has a height of its own, or one side's
  // eave steps up halfway: the fronts of the higher eaves set off later, and the faces still lie
  // inside the outline and cover it.
  const PtLoop l{{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}};
  // The L with an extra corner at (2000, 0), which makes seven eaves; the first two lie on one
  // line, so their planes can differ in height alone.
  const PtLoop stepped{{0, 0}, {2000, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}};
  struct Case {
    const char* name;
    PtLoop outline;
    std::vector<double> slopes, heights;
  };
  const Case cases[] = {
      {"upper wing higher", l, {0.5, 0.8, 0.6, 0.5, 0.9, 0.7}, {3000, 3000, 3000, 3300, 3300, 3000}},
      {"every eave its own height", l, {0.5, 0.8, 0.6, 0.5, 0.9, 0.7}, {3000, 3100, 2950, 3200, 3050, 3150}},
      {"one side in two eaves, the eave stepping up", stepped, std::vector<double>(7, 0.5),
       {3000, 3300, 3000, 3000, 3000, 3000, 3000}},
  };
  for (const Case& c : cases) {
    // This name hides the L outline declared above: in the last case it stands for the stepped
    // outline, and the checks below must use the case's own.
    const PtLoop& l = c.outline;
    auto eaves = Eaves(l, c.slopes, c.heights);
    std::vector<std::vector<PtLoop>> faces;
    ASSERT_TRUE(Solve(eaves, faces)) << c.name;
    double total = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
      ASSERT_FALSE(faces[i].empty()) << c.name << ": face " << i;
      for (const PtLoop& f : faces[i]) {
        EXPECT_GT(Area(f), 0) << c.name;
        total += Area(f);
        // Inside counts crossings and may answer either way for a point on the outline, where many
        // face corners lie, so OnBoundary accepts those.
        for (Pt p : f) EXPECT_TRUE(Inside(l, p) || OnBoundary(l, p, 1e-6)) << c.name << ": face " << i;
      }
    }
    // The allowance grows with the plan: the L covers 12e6, so the sum may be out by 12.
    EXPECT_NEAR(total, Area(l), 1e-6 * Area(l)) << c.name;
  }
}

// Odd k gives a star of 8 + k corners, even k a skyline of 3 + k / 4 columns. The first two of
// every four take slope 0.5 throughout, the other two a random slope per eave, so both shapes meet
// both kinds. All cases draw from one generator, so a change to one case's draws changes the
// outlines after it.
TEST(RoofFaces, SeededOutlinesMakeRoofs) {
  std::mt19937 rng(20240613);
  std::uniform_real_distribution<double> slope(0.3, 1.6);
  for (int k = 0; k < 40; ++k) {
    PtLoop outline = k % 2 ? Star(rng, 8 + k, 3000, 9000) : Skyline(rng, 3 + k / 4, 1000);
    std::vector<double> s;
    // Counted from the finished outline, since Skyline drops the corners between columns of equal
    // height and the number of eaves is not known from the column count.
    for (size_t i = 0; i < outline.size(); ++i) s.push_back(k % 4 < 2 ? 0.5 : slope(rng));
    auto eaves = Eaves(outline, s, std::vector<double>(outline.size(), 3000));
    std::vector<std::vector<PtLoop>> faces;
    std::string name = (k % 2 ? "star " : "skyline ") + std::to_string(k);
    ASSERT_TRUE(Solve(eaves, faces)) << name;
    ExpectRoof(eaves, faces, name);
  }
}

TEST(RoofFaces, EitherWindingGivesTheSameFaces) {
  PtLoop l{{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}};
  std::vector<double> s{0.5, 0.7, 0.9, 0.6, 1.1, 0.4};
  auto ccw = Eaves(l, s, std::vector<double>(6, 3000));
  // The same eaves listed clockwise: eave i of the reversed list is eave 4 - i, run backwards.
  std::vector<RoofEave> cw;
  for (int i = 0; i < 6; ++i) {
    // The plane is copied unchanged, as it does not depend on which way the eave is listed. By the
    // index, i = 0 takes eave 5, i = 1 takes eave 4, and i = 5 takes eave 0.
    RoofEave e = ccw[(11 - i) % 6];
    // Run backwards, an eave starts where it used to end: the copy of eave 5, which ran from l[5]
    // to l[0], now starts at l[0], and the next entry starts at l[5].
    e.at = l[(12 - i) % 6];
    cw.push_back(e);
  }
  std::vector<std::vector<PtLoop>> a, b;
  ASSERT_TRUE(Solve(ccw, a));
  ASSERT_TRUE(Solve(cw, b));
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(b[i].size(), 1u);
    EXPECT_EQ(Corners(b[i][0]), Corners(a[(11 - i) % 6][0])) << "face " << i;
    // Faces come out counter-clockwise even when the eaves are listed clockwise.
    EXPECT_GT(Area(b[i][0]), 0);
  }
}

TEST(RoofFaces, DegenerateEaves) {
  struct Case {
    const char* name;
    PtLoop outline;
    std::vector<double> slopes;
    bool solves;
    std::vector<double> areas;  // when it solves
  };
  // In the two straight-corner cases the long side's face is (2000 + 1000) / 2 * 500 = 750000.
  // Equal slopes share it evenly at x = 1000, 375000 each; with slopes 0.5 and 1.0 the shallower
  // plane takes it all and the other eave is left with an area of 0.
  std::vector<Case> cases = {
      {"square: every front meets in the middle at once", {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, {0.5, 0.5, 0.5, 0.5}, true,
       {1e6, 1e6, 1e6, 1e6}},
      {"a straight corner between two eaves of one slope", {{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {0, 1000}},
       {0.5, 0.5, 0.5, 0.5, 0.5}, true, {375000, 375000, 250000, 750000, 250000}},
      {"a straight corner between two slopes: the shallower, lower plane takes the line",
       {{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, {0.5, 1.0, 0.5, 0.5, 0.5}, true,
       {750000, 0, 250000, 750000, 250000}},
      {"a point repeated: its eave has no face", {{0, 0}, {2000, 0}, {2000, 0}, {2000, 2000}, {0, 2000}},
       {0.5, 0.5, 0.5, 0.5, 0.5}, true, {1e6, 0, 1e6, 1e6, 1e6}},
      {"long thin: opposite eaves meet along the ridge", {{0, 0}, {100000, 0}, {100000, 10}, {0, 10}}, {0.5, 0.5, 0.5, 0.5}, true,
       {(100000.0 + 99990.0) / 2 * 5, 25, (100000.0 + 99990.0) / 2 * 5, 25}},
      {"a flat eave", {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, {0.5, 0, 0.5, 0.5}, false, {}},
      {"an eave falling inward", {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, {0.5, -0.5, 0.5, 0.5}, false, {}},
      {"all on one line", {{0, 0}, {1000, 0}, {2000, 0}}, {0.5, 0.5, 0.5}, false, {}},
      {"crossing itself", {{0, 0}, {2000, 2000}, {2000, 0}, {0, 2000}}, {0.5, 0.5, 0.5, 0.5}, false, {}},
      {"two eaves", {{0, 0}, {2000, 0}}, {0.5, 0.5}, false, {}},
  };
  for (const Case& c : cases) {
    auto eaves = Eaves(c.outline, c.slopes, std::vector<double>(c.outline.size(), 3000));
    std::vector<std::vector<PtLoop>> faces;
    std::string why;
    // Called directly, since Solve would report the refusals expected here as failures.
    bool ok = qzgeo::RoofFaces(eaves, faces, why);
    ASSERT_EQ(ok, c.solves) << c.name << ": " << why;
    // There is one entry per eave whether or not a roof was made, so callers may index faces by
    // eave after a refusal too.
    ASSERT_EQ(faces.size(), eaves.size()) << c.name;
    if (!ok) {
      EXPECT_FALSE(why.empty()) << c.name;
      for (const auto& f : faces) EXPECT_TRUE(f.empty()) << c.name;
      continue;
    }
    double total = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
      // An eave without a face adds nothing and so compares as 0, as the repeated point's eave
      // does.
      double a = 0;
      for (const PtLoop& l : faces[i]) a += Area(l);
      total += a;
      if (!c.areas.empty()) EXPECT_NEAR(a, c.areas[i], 1e-3) << c.name << ": face " << i;
    }
    PtLoop outline = c.outline;
    EXPECT_NEAR(total, Area(outline), 1e-6 * Area(outline)) << c.name;
  }
}

}  // namespace
