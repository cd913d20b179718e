// CGeBorder: side codes (extension sides, closest side, the end Extend moves), arcs kept on their
// circle through extension, cutting and splitting, and which side is left.
#include <gtest/gtest.h>

#include <cmath>

#include "suite/QzCadCore/border.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

TEST(Border, IntersectSidesExtendsOnlyTheNamedEnds) {
  // Two beams at a right angle, each stopping 100 short of the corner (200, 0).
  CGeBorder a(P(0, 0), P(100, 0));
  CGeBorder b(P(200, 100), P(200, 500));
  struct Case {
    const char* name;
    // An intersection needs both borders to reach the corner: a has to grow past (100, 0) and b
    // back from (200, 100). Growing one of them, or the wrong end, leaves no point.
    int sideA, sideB;
    int points;
  } cases[] = {
      {"neither extended", CGeBorder::EXTEND_NONE, CGeBorder::EXTEND_NONE, 0},
      {"a past its end only", CGeBorder::EXTEND_END, CGeBorder::EXTEND_NONE, 0},
      {"a past its end, b before its begin", CGeBorder::EXTEND_END, CGeBorder::EXTEND_BEGIN, 1},
      {"a before its begin, b before its begin", CGeBorder::EXTEND_BEGIN, CGeBorder::EXTEND_BEGIN, 0},
      {"both ways", CGeBorder::EXTEND_BOTH, CGeBorder::EXTEND_BOTH, 1},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    EXPECT_EQ(a.IntersectSides(b, c.sideA, c.sideB, pts), c.points) << c.name;
    if (c.points) {
      EXPECT_TRUE(pts[0].isEqualTo(P(200, 0))) << c.name;
    }
  }
}

TEST(Border, ExtendSideOneIsTheBeginZeroTheEnd) {
  CGeBorder line(P(0, 0), P(100, 0));
  CGeBorder l1 = line, l0 = line;
  // The given point need not lie on the border. It is brought onto the line first, so (-50, 7)
  // moves the begin to (-50, 0) and the other end stays where it was.
  l1.Extend(1, P(-50, 7));
  l0.Extend(0, P(180, -3));
  EXPECT_TRUE(l1.GetPointBegin().isEqualTo(P(-50, 0)));
  EXPECT_TRUE(l1.GetPointEnd().isEqualTo(P(100, 0)));
  EXPECT_TRUE(l0.GetPointEnd().isEqualTo(P(180, 0)));
  EXPECT_EQ(line.GetClosestSide(P(-5, 0)), 1);
  // The end is 2 here but 0 for Extend, so a result of GetClosestSide cannot be handed to Extend
  // as it stands; only the code 1 for the begin agrees.
  EXPECT_EQ(line.GetClosestSide(P(99, 3)), 2);
  // An arc extended to a point stays on its circle.
  CGeBorder arc = CGeBorder::FromArc(P(0, 0), 1000, 0, kPi / 2);
  // The target lies 2000 from the centre and is taken to the circle along its radius, at (-1000,
  // 0). The quarter arc grows to a half circle, which is the length of 1000 * pi below.
  arc.Extend(0, P(-2000, 0));
  EXPECT_TRUE(arc.GetPointEnd().isEqualTo(P(-1000, 0), AcGeTol(1e-9, 1e-12)));
  EXPECT_NEAR(arc.GetRadius(), 1000, 1e-9);
  EXPECT_NEAR(arc.GetLength(), 1000 * kPi, 1e-9);
  AcGePoint3d newEnd;
  CGeBorder l = line;
  // This overload takes a distance before the side and reports where the moved end came to rest:
  // the begin goes back from 0 to -1000000.
  l.Extend(1000000, 1, newEnd);
  EXPECT_TRUE(newEnd.isEqualTo(P(-1000000, 0)));
}

TEST(Border, ClosestDistanceWithExtension) {
  CGeBorder line(P(0, 0), P(100, 0));
  // The nearest point is the end (100, 0), 50 along and 10 across. Extending the end brings the
  // foot (150, 0) onto the border and leaves only the 10; extending the begin does not help.
  EXPECT_NEAR(line.GetClosestDist(P(150, 10)), std::hypot(50, 10), 1e-12);
  EXPECT_NEAR(line.GetClosestDist(P(150, 10), CGeBorder::EXTEND_END), 10, 1e-12);
  EXPECT_NEAR(line.GetClosestDist(P(150, 10), CGeBorder::EXTEND_BEGIN), std::hypot(50, 10), 1e-12);
}

TEST(Border, ResignInTrackKeepsTheArcsCircle) {
  CGeBorder arc = CGeBorder::FromArc(P(0, 0), 1000, 0, kPi);  // upper half, counter-clockwise
  CGeBorder part = arc;
  // Both new ends lie on the circle, so the arc is shortened to its second quarter and keeps
  // centre and radius; a border rebuilt as the plain chord would fail all three checks.
  part.ResignInTrack(P(0, 1000), P(-1000, 0));
  EXPECT_NEAR(part.GetRadius(), 1000, 1e-9);
  EXPECT_NEAR(part.GetLength(), 1000 * kPi / 2, 1e-9);
  EXPECT_TRUE(part.GetCenter().isEqualTo(P(0, 0), AcGeTol(1e-9, 1e-12)));
}

TEST(Border, LeftSide) {
  CGeBorder east(P(0, 0), P(100, 0));
  EXPECT_TRUE(east.IsLeft(P(50, 1)));
  EXPECT_FALSE(east.IsLeft(P(50, -1)));
  EXPECT_TRUE(east.GetLeftVector().isEqualTo(AcGeVector3d(0, 1, 0)));
  CGeBorder ccw = CGeBorder::FromArc(P(0, 0), 10, 0, kPi / 2);
  CGeBorder cw = ccw;
  // Reversing leaves the same points on the arc but swaps its sides: (1, 1), within the radius of
  // 10, is no longer left, and (20, 20), about 28 from the centre, now is.
  cw.Reverse();
  EXPECT_TRUE(ccw.IsLeft(P(1, 1))) << "inside a counter-clockwise arc is its left";
  EXPECT_FALSE(cw.IsLeft(P(1, 1)));
  EXPECT_TRUE(cw.IsLeft(P(20, 20)));
  // Left vector of the counter-clockwise arc at its middle points to the centre.
  AcGeVector3d v = ccw.GetLeftVector();
  EXPECT_NEAR(v.x, -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(v.y, -std::sqrt(0.5), 1e-12);
}

TEST(Border, SplitKeepsTagsAndCoversTheBorder) {
  CGeBorder arc = CGeBorder::FromArc(P(0, 0), 100, 0, kPi);
  arc.SetTag1(42);
  AcGePoint3dArray cuts;
  cuts.append(P(0, 100));                     // the middle
  cuts.append(P(100, 0));                     // an end: ignored
  cuts.append(P(500, 500));                   // off the border: ignored
  cuts.append(P(100 * std::cos(kPi / 4), 100 * std::sin(kPi / 4)));
  CGeBorderArray pieces;
  // The cuts are given out of order, 90 degrees before 45, and two of the four count. The pieces
  // must still come back from begin to end: 0 to 45, 45 to 90 and 90 to 180 degrees.
  ASSERT_EQ(arc.Split(cuts, pieces), 3);
  double len = 0;
  for (const CGeBorder& p : pieces) {
    // The pieces measure 25, 25 and 50 times pi, together the whole half circle, so none may
    // overlap or be left out.
    len += p.GetLength();
    EXPECT_EQ(p.GetTag1(), 42);
    EXPECT_NEAR(p.GetRadius(), 100, 1e-9);
  }
  EXPECT_NEAR(len, arc.GetLength(), 1e-9);
  EXPECT_TRUE(pieces[0].GetPointBegin().isEqualTo(arc.GetPointBegin()));
  EXPECT_TRUE(pieces[2].GetPointEnd().isEqualTo(arc.GetPointEnd()));
}

TEST(Border, ParallelAndJoined) {
  CGeBorder a(P(0, 0), P(100, 0)), b(P(0, 10), P(100, 14)), c(P(100, 0), P(100, 100));
  // b rises 4 over 100, about 0.04 radians, which lies between the two angle tolerances 0.087 and
  // 0.001 used below.
  EXPECT_TRUE(a.IsParallelTo(b, 0.087, 1.0));
  EXPECT_FALSE(a.IsParallelTo(b, 0.001, 1.0));
  EXPECT_FALSE(a.IsParallelTo(c, 0.087, 1.0));
  EXPECT_EQ(a.IsJoinWith(c, 1e-6), 1);
  EXPECT_EQ(a.IsJoinWith(b, 1e-6), 0);
  CGeBorder back = a;
  back.Reverse();
  EXPECT_FALSE(a.IsSameDirc(back));
  EXPECT_TRUE(a.IsSameDirc(b));
  // IsSame compares the course of the border whichever way it runs, while IsSameDirc looks at the
  // direction only and accepts b, which is another border at a small angle.
  EXPECT_TRUE(a.IsSame(back));
  EXPECT_TRUE(CGeBorder().IsNull());
  AcGePoint3dArray pts;
  EXPECT_EQ(CGeBorder().IntersectWith(a, pts), 0) << "a null border meets nothing";
}

TEST(Border, StraightBordersMeetWithinTheToleranceOnlyWhereTheirBoxesComeThatNear) {
  // The haunch chains pass over pairs of straight edges whose boxes stay more than twice the
  // tolerance apart; within the tolerance the same pairs meet.
  const CGeBorder a(P(0, 0), P(1000, 0));
  struct Case {
    const char* name;
    CGeBorder b;
    // Distances are 0.9 or at least 2.01 against a tolerance of 1.0, so the table fixes nothing
    // for gaps between one and two tolerances.
    bool meet;
  } cases[] = {
      {"parallel, a little within", CGeBorder(P(0, 0.9), P(1000, 0.9)), true},
      {"parallel, beyond twice", CGeBorder(P(0, 2.01), P(1000, 2.01)), false},
      {"on, past the end, a little within", CGeBorder(P(1000.9, 0), P(2000, 0)), true},
      {"on, past the end, beyond twice", CGeBorder(P(1002.01, 0), P(2000, 0)), false},
      {"a tee short of it, a little within", CGeBorder(P(500, 0.9), P(500, 800)), true},
      {"a tee short of it, beyond twice", CGeBorder(P(500, 2.01), P(500, 800)), false},
      {"slanting off its end, beyond twice", CGeBorder(P(1002.01, 2.01), P(1800, 900)), false},
  };
  for (const Case& c : cases) {
    int count = 0;
    AcGePoint3dArray pts;
    // This overload reports the number of points through count as well as through the array, and
    // the two must agree also when nothing meets.
    a.IntersectWith(c.b, count, pts, 1.0);
    EXPECT_EQ(count > 0, c.meet) << c.name;
    EXPECT_EQ(pts.length(), count) << c.name;
  }
}

TEST(Border, MoveByZoomShiftsALineAndOffsetsAnArc) {
  // The upper half of the circle of radius 100 about the origin, counter-clockwise: its left
  // vector points to the centre.
  const CGeBorder arc = CGeBorder::FromArc(P(0, 0), 100.0, 0.0, kPi);
  struct Case {
    const char* name;
    CGeBorder border;
    // Only the direction counts, not the length: (0, 2, 0) with a distance of 30 shifts the line
    // by 30, not 60.
    AcGeVector3d along;
    double dist;
    AcGePoint3d begin, end, middle;
  } cases[] = {
      {"a line across itself", CGeBorder(P(0, 0), P(100, 0)), AcGeVector3d(0, 2, 0), 30, P(0, 30), P(100, 30), P(50, 30)},
      {"a line along itself", CGeBorder(P(0, 0), P(100, 0)), AcGeVector3d(1, 0, 0), 30, P(30, 0), P(130, 0), P(80, 0)},
      {"an arc to its left: a smaller arc", arc, arc.GetLeftVector(), 25, P(75, 0), P(-75, 0), P(0, 75)},
      {"an arc to its right: a larger arc", arc, -arc.GetLeftVector(), 25, P(125, 0), P(-125, 0), P(0, 125)},
      {"an arc shrunk to nothing is left", arc, arc.GetLeftVector(), 100, P(100, 0), P(-100, 0), P(0, 100)},
  };
  for (const Case& c : cases) {
    CGeBorder b = c.border;
    // An arc keeps its centre and changes its radius: 25 to the left makes 100 into 75, 25 to the
    // right into 125. A distance of 100 would leave radius 0, and then the arc has to stay as it
    // was.
    b.MoveByZoom(c.along, c.dist);
    EXPECT_TRUE(b.GetPointBegin().isEqualTo(c.begin)) << c.name;
    EXPECT_TRUE(b.GetPointEnd().isEqualTo(c.end)) << c.name;
    // The ends alone would not tell the upper half circle from the lower one or from its chord;
    // the middle point does.
    EXPECT_TRUE(b.GetPointLCent().isEqualTo(c.middle)) << c.name;
    EXPECT_EQ(b.IsArc(), c.border.IsArc()) << c.name;
  }
}

}  // namespace
