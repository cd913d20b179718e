// Lines, rays and segments: intersections in both argument orders (crossing, touching, just
// missing, parallel, collinear), common stretches, and closest points.
#include <gtest/gtest.h>

#include <memory>

#include "test_util.h"

namespace {

// 'L' line through a and b, 'R' ray from a through b, 'S' segment from a to b.
struct Lin2 {
  // Any letter other than 'L' and 'R' builds a segment, because make() handles 'S' in its default
  // branch.
  char kind;
  AcGePoint2d a, b;
};

// The caller owns the result. The two points are passed on in order, and for a ray that matters:
// {0,0},{1,0} covers x >= 0, while {0,0},{-1,0} covers x <= 0 from the same start.
std::unique_ptr<AcGeLinearEnt2d> make(const Lin2& l) {
  switch (l.kind) {
    case 'L': return std::make_unique<AcGeLine2d>(l.a, l.b);
    case 'R': return std::make_unique<AcGeRay2d>(l.a, l.b);
    default: return std::make_unique<AcGeLineSeg2d>(l.a, l.b);
  }
}

}  // namespace

// An intersection here means exactly one common point. Collinear entities therefore meet when they
// share just an end, as 0..10 and 10..20 do at (10, 0), but not when they share a stretch, as
// 0..10 and 5..15 do. The same line given twice is also a miss.
TEST(GeLine2d, IntersectionTable) {
  struct Case {
    const char* name;
    Lin2 first, second;
    bool meets;
    // Left as {} in rows that do not meet, where it is not compared. In the row with the 5e-11
    // gap, which lies under the default point tolerance of 1e-10, an answer at y = 0 or at y =
    // 5e-11 would pass, since kNear is wider than the gap.
    AcGePoint2d at;
  } cases[] = {
      {"X crossing", {'S', {0, 0}, {10, 10}}, {'S', {0, 10}, {10, 0}}, true, {5, 5}},
      {"T joint at an end", {'S', {0, 0}, {10, 0}}, {'S', {5, 0}, {5, 8}}, true, {5, 0}},
      {"end short of the other", {'S', {0, 0}, {10, 0}}, {'S', {5, 1}, {5, 8}}, false, {}},
      {"gap below tolerance", {'S', {0, 0}, {10, 0}}, {'S', {5, 5e-11}, {5, 8}}, true, {5, 0}},
      {"line reaches past a segment", {'L', {0, 0}, {1, 0}}, {'S', {20, -1}, {20, 1}}, true, {20, 0}},
      {"segment does not", {'S', {0, 0}, {10, 0}}, {'S', {20, -1}, {20, 1}}, false, {}},
      {"behind a ray", {'R', {0, 0}, {1, 0}}, {'S', {-5, -1}, {-5, 1}}, false, {}},
      {"at a ray's start", {'R', {0, 0}, {1, 0}}, {'L', {0, -1}, {0, 1}}, true, {0, 0}},
      {"parallel", {'S', {0, 0}, {10, 0}}, {'S', {0, 1}, {10, 1}}, false, {}},
      {"collinear overlap", {'S', {0, 0}, {10, 0}}, {'S', {5, 0}, {15, 0}}, false, {}},
      {"collinear end to end", {'S', {0, 0}, {10, 0}}, {'S', {10, 0}, {20, 0}}, true, {10, 0}},
      {"collinear, reversed, touching", {'S', {0, 0}, {10, 0}}, {'S', {15, 0}, {10, 0}}, true, {10, 0}},
      {"collinear apart", {'S', {0, 0}, {10, 0}}, {'S', {11, 0}, {20, 0}}, false, {}},
      {"same line twice", {'L', {0, 0}, {1, 1}}, {'L', {5, 5}, {7, 7}}, false, {}},
      {"rays meeting head on", {'R', {0, 0}, {1, 0}}, {'R', {0, 0}, {-1, 0}}, true, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = make(c.first);
    const auto b = make(c.second);
    // The second pass swaps receiver and argument. The pair may mix lines, rays and segments, so
    // this catches a range check applied to one side only.
    for (int order = 0; order < 2; ++order) {
      const AcGeLinearEnt2d& p = order ? *b : *a;
      const AcGeLinearEnt2d& q = order ? *a : *b;
      AcGePoint2d at;
      // A wrong verdict ends the whole test, so later rows do not run; the trace and the order
      // number tell which call it was.
      ASSERT_EQ(p.intersectWith(q, at), c.meets) << "order " << order;
      if (c.meets) {
        EXPECT_PT2_NEAR(at, c.at);
      }
    }
  }
}

// overlap() is the counterpart of the intersection table: it reports a shared stretch and refuses
// a single shared point. The kind of the result depends on the bounds. Rays from 0 and 10 facing
// each other leave the segment 0..10, while rays from 0 and 5 facing the same way leave the ray
// from 5.
TEST(GeLine2d, CommonStretchOfCollinearEntities) {
  struct Case {
    const char* name;
    Lin2 first, second;
    AcGe::EntityId kind;  // kLine2d when there is no common stretch
    // Both the start and the sense of the stretch are fixed. The first row's second segment runs
    // from 15 to 5, yet the result runs 5 to 10, the way the first one does.
    AcGePoint2d from, to;
  } cases[] = {
      {"overlapping segments", {'S', {0, 0}, {10, 0}}, {'S', {15, 0}, {5, 0}}, AcGe::kLineSeg2d, {5, 0}, {10, 0}},
      {"segment on a line", {'L', {0, 0}, {1, 0}}, {'S', {3, 0}, {4, 0}}, AcGe::kLineSeg2d, {3, 0}, {4, 0}},
      {"opposed rays", {'R', {0, 0}, {1, 0}}, {'R', {10, 0}, {9, 0}}, AcGe::kLineSeg2d, {0, 0}, {10, 0}},
      {"rays one way", {'R', {0, 0}, {1, 0}}, {'R', {5, 0}, {6, 0}}, AcGe::kRay2d, {5, 0}, {6, 0}},
      {"touching only", {'S', {0, 0}, {10, 0}}, {'S', {10, 0}, {20, 0}}, AcGe::kLine2d, {}, {}},
      {"parallel", {'S', {0, 0}, {10, 0}}, {'S', {0, 1}, {10, 1}}, AcGe::kLine2d, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = make(c.first);
    const auto b = make(c.second);
    // Starts as null so that the check after a miss can tell that overlap() left it alone.
    AcGeLinearEnt2d* common = nullptr;
    const bool found = a->overlap(*b, common);
    // The caller owns the entity overlap() hands back. Wrapping it before the first ASSERT
    // matters, because a failed ASSERT returns from the test at once and would leak a bare
    // pointer.
    std::unique_ptr<AcGeLinearEnt2d> owned(common);
    ASSERT_EQ(found, c.kind != AcGe::kLine2d);
    if (!found) {
      EXPECT_EQ(common, nullptr);
      continue;
    }
    ASSERT_EQ(common->type(), c.kind);
    EXPECT_PT2_NEAR(common->pointOnLine(), c.from);
    // Parameter 1 is the end of a segment. On a ray it is one direction vector past the start, so
    // the ray from (5, 0) through (6, 0) gives (6, 0).
    EXPECT_PT2_NEAR(common->evalPoint(1.0), c.to);
  }
}

TEST(GeLine2d, ClosestPointAndOn) {
  const AcGeLine2d line(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  EXPECT_PT2_NEAR(line.closestPointTo(AcGePoint2d(15, 4)), AcGePoint2d(15, 0));
  // The foot of the perpendicular, x = 15, lies past the end, so the segment answers with its end
  // point where the line above returns the foot itself.
  EXPECT_PT2_NEAR(seg.closestPointTo(AcGePoint2d(15, 4)), AcGePoint2d(10, 0));
  EXPECT_NEAR(line.getClosestPointTo(AcGePoint2d(3, -4)).point().distanceTo(AcGePoint2d(3, -4)), 4.0, kNear);
  // Measured to the end (10, 0), not to the carrier line: offsets 3 and 4 give 5, whereas the line
  // would give 4.
  EXPECT_NEAR(seg.distanceTo(AcGePoint2d(13, 4)), 5.0, kNear);
  AcGeTol one;
  one.setEqualPoint(1.0);
  // The point tolerance also reaches past the ends: 10.9 is 0.9 beyond and accepted, 11.1 is 1.1
  // beyond and refused. With the default tolerance, 10.9 is off the segment too.
  EXPECT_TRUE(seg.isOn(AcGePoint2d(10.9, 0), one));
  EXPECT_FALSE(seg.isOn(AcGePoint2d(11.1, 0), one));
  EXPECT_FALSE(seg.isOn(AcGePoint2d(10.9, 0)));
  EXPECT_PT2_NEAR(seg.midPoint(), AcGePoint2d(5, 0));
  EXPECT_NEAR(seg.length(), 10.0, kNear);
}

TEST(GeLine3d, IntersectionInSpace) {
  const AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 10));
  const AcGeLineSeg3d b(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 10));
  // Seen from above it crosses the first segment at (5, 5), but there it is at z = 1 and the other
  // at z = 5. A test that ignored z would report a hit.
  const AcGeLineSeg3d skew(AcGePoint3d(10, 0, 1), AcGePoint3d(0, 10, 1));
  // Runs along x = y = z, the carrier of the first segment, but starts outside it and points the
  // other way.
  const AcGeLine3d along(AcGePoint3d(20, 20, 20), AcGeVector3d(-1, -1, -1));
  AcGePoint3d p;
  ASSERT_TRUE(a.intersectWith(b, p));
  EXPECT_PT3_NEAR(p, AcGePoint3d(5, 5, 5));
  ASSERT_TRUE(b.intersectWith(a, p));
  EXPECT_PT3_NEAR(p, AcGePoint3d(5, 5, 5));
  EXPECT_FALSE(a.intersectWith(skew, p));
  EXPECT_FALSE(skew.intersectWith(a, p));
  EXPECT_FALSE(a.intersectWith(along, p));  // collinear
  EXPECT_TRUE(a.isColinearTo(along));
  // The foot parameter along (1, 1, 1) is (0 + 0 + 30) / 3 = 10, which gives (10, 10, 10).
  EXPECT_PT3_NEAR(AcGeLine3d(a.startPoint(), a.endPoint()).closestPointTo(AcGePoint3d(0, 0, 30)),
                  AcGePoint3d(10, 10, 10));
  // Here the foot would be at 80 / 3, about 26.7 on each axis, so the result is held at the
  // segment's end.
  EXPECT_PT3_NEAR(a.closestPointTo(AcGePoint3d(40, 40, 0)), AcGePoint3d(10, 10, 10));
}
