// CDeBound's column-notch straightening (collinear and stepped walls, corners it may and may
// not close, the run that wraps past the walk's end), the offset of an outline without walls,
// and the cyclic range helpers and trims.
#include <array>
#include <cmath>
#include <vector>

#include "debound_fixture.h"

namespace {

using debound_test::BoundTest;
using debound_test::ExpectClosedLoop;
using debound_test::Pt;

constexpr double kPi = 3.14159265358979323846;

class StraightenTest : public BoundTest {
 protected:
  // The region round pt, then straightened; returns the straightening's result.
  int FindAndStraighten(AcGePoint3d pt, CGeArea& found, CGeArea& straight) {
    EXPECT_NE(Find(pt, found), 0);
    straight = found;
    return CDeBound().StraightenColumnNotches(straight);
  }
};

TEST_F(StraightenTest, ColumnBetweenCollinearWallsLeavesOneStraightFace) {
  Wall(Pt(0, 0), Pt(3000, 0), 200, true, false);
  Wall(Pt(3000, 0), Pt(6000, 0), 200, false, true);
  Wall(Pt(6000, 0), Pt(6000, 4000));
  Wall(Pt(6000, 4000), Pt(0, 4000));
  Wall(Pt(0, 4000), Pt(0, 0));
  Column(Pt(3000, 0), 600, 600);
  CGeArea found, straight;
  ASSERT_EQ(FindAndStraighten(Pt(3000, 2000), found, straight), 1);
  EXPECT_NEAR(found.GetArea(), 5800.0 * 3800.0 - 600.0 * 200.0, 1e-3);
  EXPECT_NEAR(straight.GetArea(), 5800.0 * 3800.0, 1e-3);
  EXPECT_EQ(straight.GetBorderCount(), 5);  // both wall faces meet on the line; no connector
  ExpectClosedLoop(straight);
}

// Walls of two widths meet under a column: the faces are joined by one connector inside it.
TEST_F(StraightenTest, ColumnAtAStepInTheFaceGetsOneConnectorInsideIt) {
  Wall(Pt(0, 0), Pt(3000, 0), 200, true, false);
  Wall(Pt(3000, 0), Pt(6000, 0), 400, false, true);
  Wall(Pt(6000, 0), Pt(6000, 4000));
  Wall(Pt(6000, 4000), Pt(0, 4000));
  Wall(Pt(0, 4000), Pt(0, 0));
  const AcDbObjectId column = Column(Pt(3000, 0), 600, 600);
  CGeArea found, straight;
  ASSERT_EQ(FindAndStraighten(Pt(3000, 2000), found, straight), 1);
  EXPECT_NEAR(straight.GetArea(), 2600.0 * 3800.0 + 3200.0 * 3700.0, 1e-3);
  ExpectClosedLoop(straight);
  CGeArea outline;
  ASSERT_EQ(QzFun::GetArea(column, outline), 1);
  int connectors = 0;
  for (int i = 0; i < straight.GetBorderCount(); ++i) {
    const CGeBorder& b = straight.GetBorder(i);
    if (!b.GetAttachObj().isNull()) continue;
    ++connectors;
    EXPECT_EQ(outline.IsBorderIn(b, 1e-6), 1);
  }
  EXPECT_EQ(connectors, 1);
}

// A join that fails half way (the connector would leave the column) must not spoil the loop
// for the joins that succeed.
TEST_F(StraightenTest, FailedJoinLeavesItsNeighboursAsTheyWere) {
  Wall(Pt(0, 0), Pt(3000, 0), 200, true, false);
  Wall(Pt(3000, 0), Pt(6000, 0), 400, false, true);
  Wall(Pt(6000, 0), Pt(6000, 4000));
  Wall(Pt(6000, 4000), Pt(0, 4000));
  Wall(Pt(0, 4000), Pt(0, 0));
  Column(Pt(3000, 0), {{-300, -300, 0}, {300, -300, 0}, {300, 300, 0}, {-100, 300, 0}});  // leans in on the west
  Column(Pt(6000, 4000), 400, 400);
  CGeArea found, straight;
  ASSERT_EQ(FindAndStraighten(Pt(3000, 2000), found, straight), 1);
  EXPECT_NEAR(straight.GetArea(), found.GetArea() + 100.0 * 100.0, 1e-3);
  ExpectClosedLoop(straight);
}

// A notch stays where joining would leave the column, the neighbour is no wall or beam, or the
// column's outline is not one the classifier can read.
TEST_F(StraightenTest, NotchStaysWhereTheCornerCannotBeClosed) {
  struct Case {
    const char* name;
    bool lineOnTheWest;
    int column;  // 0 round, 1 square, 2 irregular
  };
  const Case cases[] = {
      {"round column clear of the corner", false, 0},
      {"plain line beside the column", true, 1},
      {"column the classifier rates irregular", false, 2},
  };
  for (const Case& c : cases) {
    ids.setLogicalLength(0);
    Wall(Pt(0, 0), Pt(6000, 0));
    Wall(Pt(6000, 0), Pt(6000, 4000));
    Wall(Pt(6000, 4000), Pt(0, 4000));
    if (c.lineOnTheWest) Line(Pt(100, 3900), Pt(100, 100));
    else Wall(Pt(0, 4000), Pt(0, 0));
    if (c.column == 0) Column(Pt(450, 450), {{-350, 0, 1}, {350, 0, 1}});
    if (c.column == 1) Column(Pt(0, 0), 400, 400);
    // Square but for a chamfer and a notch: corners of 135 and 270 degrees.
    if (c.column == 2) Column(Pt(0, 0), {{-200, -200, 0}, {200, -200, 0}, {200, 150, 0}, {150, 200, 0}, {0, 200, 0},
                                         {0, 100, 0}, {-200, 100, 0}});
    CGeArea found, straight;
    FindAndStraighten(Pt(3000, 2000), found, straight);
    EXPECT_NEAR(straight.GetArea(), found.GetArea(), 1e-3) << c.name;
    EXPECT_LT(straight.GetArea(), 5800.0 * 3800.0 - 1.0) << c.name;
  }
}

TEST_F(StraightenTest, OutlineWithoutWallsOrBeamsIsOnlyTurnedCounterClockwise) {
  Line(Pt(0, 0), Pt(0, 1000));
  Line(Pt(0, 1000), Pt(1000, 1000));
  Line(Pt(1000, 1000), Pt(1000, 0));
  Line(Pt(1000, 0), Pt(0, 0));
  CGeArea found;
  ASSERT_NE(Find(Pt(500, 500), found), 0);
  found.Reverse(0);  // clockwise
  EXPECT_EQ(CDeBound().StraightenColumnNotches(found), 0);
  EXPECT_GT(found.GetSignedArea(), 0.0);
  EXPECT_NEAR(found.GetArea(), 1000.0 * 1000.0, 1e-6);
}

// The column's borders come last in the loop, so its run ends the walk and the start border
// itself is the one lengthened back to the corner.
TEST_F(StraightenTest, RunAtTheEndOfTheWalkChangesTheStartBorder) {
  const AcDbObjectId south = Wall(Pt(0, 0), Pt(6000, 0));
  const AcDbObjectId east = Wall(Pt(6000, 0), Pt(6000, 4000));
  const AcDbObjectId north = Wall(Pt(6000, 4000), Pt(0, 4000));
  const AcDbObjectId west = Wall(Pt(0, 4000), Pt(0, 0));
  const AcDbObjectId column = Column(Pt(0, 0), 400, 400);
  struct Edge {
    double x0, y0, x1, y1;
    AcDbObjectId id;
  };
  CGeBorderArray list;
  for (const Edge& e : {Edge{200, 100, 5900, 100, south}, Edge{5900, 100, 5900, 3900, east},
                        Edge{5900, 3900, 100, 3900, north}, Edge{100, 3900, 100, 200, west},
                        Edge{100, 200, 200, 200, column}, Edge{200, 200, 200, 100, column}}) {
    CGeBorder b(Pt(e.x0, e.y0), Pt(e.x1, e.y1));
    b.SetAttachObj(e.id);
    list.Add(b);
  }
  CGeArea area(list);
  ASSERT_EQ(CDeBound().StraightenColumnNotches(area), 1);
  ASSERT_EQ(area.GetBorderCount(), 4);
  EXPECT_LT(area.GetBorder(0).GetPointBegin().distanceTo(Pt(100, 100)), 1e-6);
  EXPECT_EQ(area.GetBorder(0).GetAttachObj(), south);
  EXPECT_NEAR(area.GetArea(), 5800.0 * 3800.0, 1e-3);
  ExpectClosedLoop(area);
}

TEST_F(StraightenTest, OffsetOfAnOutlineWithoutWallsIsTheOutline) {
  Polyline({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}});
  CGeArea found, result;
  ASSERT_NE(Find(Pt(500, 500), found), 0);
  CGeAreaArray pieces;
  EXPECT_EQ(CDeBound().OffsetByWallHalfWidth(found, 1, result, pieces), 1);
  EXPECT_NEAR(result.GetArea(), 3000000.0, 1e-3);
  EXPECT_EQ(pieces.GetSize(), 0);
}

TEST(DeBoundRanges, CyclicCopyRemoveAndInsert) {
  CGeBorderArray list;
  for (int i = 0; i < 5; ++i) {
    CGeBorder b(AcGePoint3d(i, 0, 0), AcGePoint3d(i + 1, 0, 0));
    b.SetTag1(i);
    list.Add(b);
  }
  auto tags = [](const CGeBorderArray& l) {
    std::vector<int> t;
    for (INT_PTR i = 0; i < l.GetSize(); ++i) t.push_back(l[i].GetTag1());
    return t;
  };
  CGeBorderArray copy;
  CDeBound::CopyBorderRange(list, 3, 4, copy);
  EXPECT_EQ(tags(copy), (std::vector<int>{3, 4, 0, 1}));
  CGeBorderArray removed = list;
  CDeBound::RemoveBorderRange(removed, 4, 2);
  EXPECT_EQ(tags(removed), (std::vector<int>{1, 2, 3}));
  CGeBorderArray target = list;
  EXPECT_EQ(CDeBound::InsertBorders(copy, 2, target), 1);
  EXPECT_EQ(tags(target), (std::vector<int>{0, 1, 3, 4, 0, 1, 2, 3, 4}));
  CGeBorderArray empty;
  CDeBound::InsertBorders(copy, 7, empty);
  EXPECT_EQ(tags(empty), (std::vector<int>{3, 4, 0, 1}));
}

TEST(DeBoundTrims, ParallelBorderRunsOnToTheFartherProjection) {
  const CGeBorder ahead(AcGePoint3d(1200, 50, 0), AcGePoint3d(1500, 50, 0));
  const CGeBorder behind(AcGePoint3d(-300, 50, 0), AcGePoint3d(-100, 50, 0));
  const CGeBorder across(AcGePoint3d(1200, -500, 0), AcGePoint3d(1200, 500, 0));
  CGeBorder b(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  EXPECT_EQ(CDeBound::ExtendParallelToProjection(b, behind), 0);
  EXPECT_EQ(CDeBound::ExtendParallelToProjection(b, across), 1);
  EXPECT_LT(b.GetPointEnd().distanceTo(AcGePoint3d(1000, 0, 0)), 1e-9);
  EXPECT_EQ(CDeBound::ExtendParallelToProjection(b, ahead), 1);
  EXPECT_LT(b.GetPointEnd().distanceTo(AcGePoint3d(1500, 0, 0)), 1e-9);
  CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), std::tan(kPi / 8));
  EXPECT_EQ(CDeBound::ExtendParallelToProjection(arc, CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0),
                                                                std::tan(kPi / 8))), 0);
}

// A chain trimmed by a border that crosses it: the border is carried to the chain and the
// crossed chain border keeps its part on the chosen side.
TEST(DeBoundTrims, ChainIsTrimmedWhereTheBorderMeetsIt) {
  CGeBorderArray outlineBorders;
  const double square[][2] = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
  for (int i = 0; i < 4; ++i) {
    CGeBorder b(AcGePoint3d(square[i][0], square[i][1], 0), AcGePoint3d(square[(i + 1) % 4][0], square[(i + 1) % 4][1], 0));
    outlineBorders.Add(b);
  }
  CGeArea outline(outlineBorders);
  CGeBorderArray chain;
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{100, 100, 100, 1000}, {100, 1000, 1500, 1000}}) {
    CGeBorder b(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    chain.Add(b);
  }
  CGeBorder border(AcGePoint3d(1000, 200, 0), AcGePoint3d(1000, 800, 0));
  CDeBound bound;
  ASSERT_EQ(bound.TrimChainByBorder(outline, border, chain, 1), 1);
  EXPECT_LT(border.GetPointEnd().distanceTo(AcGePoint3d(1000, 1000, 0)), 1e-6);
  ASSERT_EQ(chain.GetSize(), 1);
  EXPECT_LT(chain[0].GetPointBegin().distanceTo(AcGePoint3d(100, 1000, 0)), 1e-6);
  EXPECT_LT(chain[0].GetPointEnd().distanceTo(AcGePoint3d(1000, 1000, 0)), 1e-6);
}

}  // namespace
