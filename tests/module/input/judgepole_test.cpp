// CJudgePole: each notched pattern, convex and irregular outlines, orientation and match offsets,
// and the arm cuts of a notched column.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/JudgePole.h"

namespace {

struct Vertex {
  double x, y, bulge;
};

CGeArea Outline(const std::vector<Vertex>& v) {
  CGeBorderArray borders;
  for (size_t i = 0; i < v.size(); ++i) {
    const Vertex& a = v[i];
    const Vertex& b = v[(i + 1) % v.size()];
    CGeBorder border(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), a.bulge);
    borders.Add(border);
  }
  return CGeArea(borders);
}

std::vector<Vertex> Rotated(std::vector<Vertex> v, size_t start) {
  std::rotate(v.begin(), v.begin() + static_cast<long>(start), v.end());
  return v;
}

const std::vector<Vertex> kLShape = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {100, 100, 0}, {100, 200, 0}, {0, 200, 0}};

struct RatingCase {
  const char* name;
  std::vector<Vertex> outline;
  int rating;
};

TEST(JudgePole, RatesEachShape) {
  const std::vector<RatingCase> cases = {
      {"rectangle", {{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}}, 0},
      {"triangle", {{0, 0, 0}, {300, 0, 0}, {100, 250, 0}}, 0},
      {"octagon", {{100, 0, 0}, {200, 0, 0}, {300, 100, 0}, {300, 200, 0}, {200, 300, 0}, {100, 300, 0},
                   {0, 200, 0}, {0, 100, 0}}, 0},
      {"circle as two bulges", {{0, 0, 1}, {400, 0, 1}}, 0},
      {"rectangle with a straight joint", {{0, 0, 0}, {200, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}}, 0},
      {"T (pattern 1)", {{100, 0, 0}, {200, 0, 0}, {200, 200, 0}, {300, 200, 0}, {300, 300, 0}, {0, 300, 0},
                         {0, 200, 0}, {100, 200, 0}}, 1},
      {"L (pattern 2)", kLShape, 2},
      {"cross (pattern 3)", {{100, 0, 0}, {200, 0, 0}, {200, 100, 0}, {300, 100, 0}, {300, 200, 0},
                             {200, 200, 0}, {200, 300, 0}, {100, 300, 0}, {100, 200, 0}, {0, 200, 0},
                             {0, 100, 0}, {100, 100, 0}}, 3},
      {"stepped (pattern 4)", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {200, 100, 0}, {200, 200, 0},
                               {100, 200, 0}, {100, 300, 0}, {200, 300, 0}, {200, 400, 0}, {0, 400, 0}}, 4},
      {"U (pattern 5)", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {200, 50, 0}, {200, 0, 0}, {300, 0, 0},
                         {300, 100, 0}, {0, 100, 0}}, 5},
      {"Z (pattern 6)", {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {300, 100, 0}, {300, 200, 0}, {100, 200, 0},
                         {100, 100, 0}, {0, 100, 0}}, 6},
      {"chamfered L (135 degrees)", {{0, 0, 0}, {150, 0, 0}, {200, 50, 0}, {200, 100, 0}, {100, 100, 0},
                                     {100, 200, 0}, {0, 200, 0}}, 8},
      {"comb of two notches", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {200, 50, 0}, {200, 0, 0}, {300, 0, 0},
                               {300, 50, 0}, {400, 50, 0}, {400, 0, 0}, {500, 0, 0}, {500, 100, 0},
                               {0, 100, 0}}, 8},
      {"L run clockwise", {{0, 200, 0}, {100, 200, 0}, {100, 100, 0}, {200, 100, 0}, {200, 0, 0}, {0, 0, 0}}, 8},
  };
  for (const RatingCase& c : cases) {
    CGeArea area = Outline(c.outline);
    EXPECT_EQ(CJudgePole().Judge(area), c.rating) << c.name;
  }
}

TEST(JudgePole, ClockwiseOutlineRatesOnceReversed) {
  CGeArea area = Outline({{0, 200, 0}, {100, 200, 0}, {100, 100, 0}, {200, 100, 0}, {200, 0, 0}, {0, 0, 0}});
  area.Reverse(1);
  EXPECT_EQ(CJudgePole().Judge(area), 2);
}

// The L read from every start: the first match is the backward reading that ends three corners
// past the reflex one.
TEST(JudgePole, LShapeMatchesBackwardsFromAnyStart) {
  for (size_t start = 0; start < kLShape.size(); ++start) {
    CGeArea area = Outline(Rotated(kLShape, start));
    int offset = -1;
    char direction = -1;
    ASSERT_EQ(CJudgePole().JudgeEx(area, offset, direction), 2) << "start " << start;
    const int reflex = static_cast<int>((3 + kLShape.size() - start) % kLShape.size());
    EXPECT_EQ(offset, (reflex + 3) % 6) << "start " << start;
    EXPECT_EQ(direction, 0) << "start " << start;
  }
}

TEST(JudgePole, ForwardMatchWhenNoBackwardReadingFits) {
  const AcArray<int> pattern = {90, 270, 180};
  const AcArray<int> angles = {180, 90, 270};
  int offset = -1;
  char direction = -1;
  ASSERT_EQ(CJudgePole().MatchPattern(pattern, angles, offset, direction), 1);
  EXPECT_EQ(offset, 1);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(CJudgePole().MatchPattern(pattern, AcArray<int>{90, 270}, offset, direction), 0);
}

TEST(JudgePole, PatternsExistOnlyForOneToSix) {
  for (int number = -1; number <= 9; ++number) {
    AcArray<int> pattern;
    EXPECT_EQ(CJudgePole().GetPattern(number, pattern), number >= 1 && number <= 6 ? 1 : 0) << number;
  }
  AcArray<int> cross;
  CJudgePole().GetPattern(3, cross);
  EXPECT_EQ(cross.length(), 12);
}

TEST(JudgePole, LShapeIsCutAlongTheCentreLinesOfItsArms) {
  CGeArea area = Outline(kLShape);
  CGeBorderArray cuts;
  ASSERT_EQ(CJudgePole().CutByReflexCorners(area, cuts), 1);
  ASSERT_EQ(cuts.GetSize(), 2);
  auto joins = [](const CGeBorder& b, AcGePoint3d p, AcGePoint3d q) {
    return (b.GetPointBegin().distanceTo(p) < 1e-6 && b.GetPointEnd().distanceTo(q) < 1e-6) ||
           (b.GetPointBegin().distanceTo(q) < 1e-6 && b.GetPointEnd().distanceTo(p) < 1e-6);
  };
  EXPECT_TRUE(joins(cuts[0], AcGePoint3d(0, 50, 0), AcGePoint3d(200, 50, 0)));
  EXPECT_TRUE(joins(cuts[1], AcGePoint3d(50, 0, 0), AcGePoint3d(50, 200, 0)));

  CGeArea rectangle = Outline({{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}});
  EXPECT_EQ(CJudgePole().CutByReflexCorners(rectangle, cuts), 0);
}

}  // namespace
