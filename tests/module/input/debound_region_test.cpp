// CDeBound's region round a picked point: rooms of walls in L and T joints, columns in the
// corners straightened away and the walls' half widths added, merging of split borders, gaps
// under the tolerance, and degenerate drawings that must give a sound region or a clean 0.
#include <array>
#include <cmath>
#include <vector>

#include "debound_fixture.h"

namespace {

using debound_test::BoundTest;
using debound_test::ExpectClosedLoop;
using debound_test::Pt;

constexpr double kPi = 3.14159265358979323846;

class RegionTest : public BoundTest {
 protected:
  // The border of the area that passes through p, or nullptr.
  static const CGeBorder* BorderThrough(const CGeArea& area, AcGePoint3d p) {
    // Gives the first match. The pointer goes into the area passed in, so it holds only while that
    // area lives unchanged.
    for (int i = 0; i < area.GetBorderCount(); ++i)
      if (area.GetBorder(i).IsPtOn(p, 1e-6)) return &area.GetBorder(i);
    return nullptr;
  }
};

// The slab-by-point road with centre lines: find, straighten, offset.
TEST_F(RegionTest, RoomWithCornerColumnsIsStraightenedAndBroughtToTheCentreLines) {
  Room(0, 0, 6000, 4000, 200);
  // Each column reaches 200 from its corner and the wall faces lie at 100, so it stands 100 proud
  // of both faces.
  for (AcGePoint3d c : {Pt(0, 0), Pt(6000, 0), Pt(6000, 4000), Pt(0, 4000)}) Column(c, 400, 400);

  CDeBound bound;
  bound.SetIncludeColumns(1);
  bound.SetIds(ids);
  CGeArea outer;
  CGeAreaArray inner;
  ASSERT_NE(bound.FindBoundArea(Pt(3000, 2000), outer, inner), 0);
  // The inner faces, 5800 x 3800, less a 100 x 100 notch at each column.
  EXPECT_NEAR(outer.GetArea(), 5800.0 * 3800.0 - 4 * 100.0 * 100.0, 1e-3);
  // Four faces, and two notch sides at each of the four columns: 4 + 4 * 2 = 12.
  EXPECT_EQ(outer.GetBorderCount(), 12);

  // Straightening changes the area it is given, so it works on a copy of the region found.
  CGeArea straight = outer;
  ASSERT_EQ(bound.StraightenColumnNotches(straight), 1);
  EXPECT_NEAR(straight.GetArea(), 5800.0 * 3800.0, 1e-3);
  EXPECT_EQ(straight.GetBorderCount(), 4);
  ExpectClosedLoop(straight);

  CGeArea result;
  CGeAreaArray pieces;
  // The 1 moves the borders outward, and the 0 used further down moves them inward. Each side goes
  // out by 100, from 5800 x 3800 to 6000 x 4000.
  ASSERT_NE(bound.OffsetByWallHalfWidth(straight, 1, result, pieces), 0);
  EXPECT_NEAR(result.GetArea(), 6000.0 * 4000.0, 1e-3);
  EXPECT_EQ(pieces.GetSize(), 0);
}

TEST_F(RegionTest, ArcWallFaceMovesToItsCentreLineToo) {
  Wall(Pt(0, 0), Pt(4000, 0));
  Wall(Pt(4000, 0), Pt(4000, 2000));
  Wall(Pt(4000, 2000), Pt(0, 2000), 200, true, true, 1.0);  // a half circle about (2000, 2000)
  Wall(Pt(0, 2000), Pt(0, 0));
  CGeArea outer;
  ASSERT_NE(Find(Pt(2000, 1000), outer), 0);
  // The straight part runs from x = 100 to 3900 and from y = 100 up to the arc's centre at y =
  // 2000, so it is 3800 x 1900. The arc's inner face has the radius 2000 - 100 = 1900.
  EXPECT_NEAR(outer.GetArea(), 3800.0 * 1900.0 + kPi * 1900.0 * 1900.0 / 2, 1e-3);

  // This object is given no ids and makes no search, so the half widths have to be found from the
  // borders of the area passed in.
  CDeBound bound;
  CGeArea result;
  CGeAreaArray pieces;
  ASSERT_NE(bound.OffsetByWallHalfWidth(outer, 1, result, pieces), 0);
  // The bottom moves down to y = 0, the sides to x = 0 and 4000, and the arc grows from radius
  // 1900 to 2000 about the same centre.
  EXPECT_NEAR(result.GetArea(), 4000.0 * 2000.0 + kPi * 2000.0 * 2000.0 / 2, 1e-3);
}

TEST_F(RegionTest, InwardOffsetTakesHalfTheWallOffEachFace) {
  Room(0, 0, 6000, 4000, 200);
  CGeArea outer, result;
  ASSERT_NE(Find(Pt(3000, 2000), outer), 0);
  CDeBound bound;
  CGeAreaArray pieces;
  ASSERT_NE(bound.OffsetByWallHalfWidth(outer, 0, result, pieces), 0);
  // Another 100 comes off each side: 5800 - 200 = 5600 and 3800 - 200 = 3600.
  EXPECT_NEAR(result.GetArea(), 5600.0 * 3600.0, 1e-3);
}

// Walls joined in L corners (no caps) and a partition meeting them in T joints: each room is
// the inner faces, every border from the wall it lies on.
TEST_F(RegionTest, RoomsBetweenLAndTJointsKeepTheirWalls) {
  const AcDbObjectId bottom = Wall(Pt(0, 0), Pt(6000, 0), 200, false, false);
  const AcDbObjectId right = Wall(Pt(6000, 0), Pt(6000, 4000), 200, false, false);
  const AcDbObjectId top = Wall(Pt(6000, 4000), Pt(0, 4000), 200, false, false);
  const AcDbObjectId left = Wall(Pt(0, 4000), Pt(0, 0), 200, false, false);
  const AcDbObjectId partition = Wall(Pt(3000, 0), Pt(3000, 4000), 200, false, false);
  struct Case {
    const char* name;
    AcGePoint3d pick;
    AcGePoint3d westFace, eastFace;
    AcDbObjectId west, east;
  };
  // Both rooms are 2800 wide, from 100 to 2900 and from 3100 to 5900. The partition is the east
  // wall of one and the west wall of the other, so its two faces must both carry its id.
  const Case cases[] = {
      {"west room", Pt(1500, 2000), Pt(100, 2000), Pt(2900, 2000), left, partition},
      {"east room", Pt(4500, 2000), Pt(3100, 2000), Pt(5900, 2000), partition, right},
  };
  for (const Case& c : cases) {
    CGeArea outer;
    ASSERT_NE(Find(c.pick, outer), 0) << c.name;
    EXPECT_NEAR(outer.GetArea(), 2800.0 * 3800.0, 1e-3) << c.name;
    EXPECT_EQ(outer.GetBorderCount(), 4) << c.name;
    ExpectClosedLoop(outer);
    const CGeBorder* w = BorderThrough(outer, c.westFace);
    const CGeBorder* e = BorderThrough(outer, c.eastFace);
    const CGeBorder* s = BorderThrough(outer, Pt(c.pick.x, 100));
    const CGeBorder* n = BorderThrough(outer, Pt(c.pick.x, 3900));
    // The pointers are used just below, so a missing border has to end the test here.
    ASSERT_TRUE(w && e && s && n) << c.name;
    EXPECT_EQ(w->GetAttachObj(), c.west) << c.name;
    EXPECT_EQ(e->GetAttachObj(), c.east) << c.name;
    // The bottom and top walls serve both rooms, and each room's piece must still name the whole
    // wall.
    EXPECT_EQ(s->GetAttachObj(), bottom) << c.name;
    EXPECT_EQ(n->GetAttachObj(), top) << c.name;
  }
}

// Beams that stop short of each other at the corners are carried on to meet, so the room
// closes whether the beams count by their outlines or by their centre lines.
TEST_F(RegionTest, RoomOfBeamsStoppingShortClosesByOutlinesAndByCentreLines) {
  // Each beam ends 100 short of the corner: the bottom one stops at x = 5900 and the right one
  // starts at y = 100, and both have to be carried on to (6000, 0).
  Beam(Pt(100, 0), Pt(5900, 0));
  Beam(Pt(6000, 100), Pt(6000, 3900));
  Beam(Pt(5900, 4000), Pt(100, 4000));
  Beam(Pt(0, 3900), Pt(0, 100));
  for (int centreLines : {0, 1}) {
    CDeBound bound;
    bound.m_beamsAsCentreLines = centreLines;
    bound.SetIds(ids);
    CGeArea outer;
    CGeAreaArray inner;
    ASSERT_NE(bound.FindBoundArea(Pt(3000, 2000), outer, inner), 0) << centreLines;
    // By centre lines the room is the full 6000 x 4000. By outlines half of the 200 width comes
    // off each side, which gives 5800 x 3800.
    EXPECT_NEAR(outer.GetArea(), centreLines ? 6000.0 * 4000.0 : 5800.0 * 3800.0, 1e-3) << centreLines;
    EXPECT_EQ(outer.GetBorderCount(), 4) << centreLines;
  }
}

TEST_F(RegionTest, PieceOfOneCurveSplitByAJointMergesButNeighboursOfTwoCurvesDoNot) {
  const AcDbObjectId room = Polyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  Line(Pt(500, -500), Pt(500, 0));  // touches the bottom from outside: a joint in it
  // These three lines close a second room against the square's right side, x = 1000.
  Line(Pt(1000, 1000), Pt(2000, 1000));
  Line(Pt(2000, 1000), Pt(2000, 0));
  Line(Pt(2000, 0), Pt(1000, 0));
  CGeArea west, east;
  ASSERT_NE(Find(Pt(300, 300), west), 0);
  EXPECT_EQ(west.GetBorderCount(), 4);
  const CGeBorder* bottom = BorderThrough(west, Pt(250, 0));
  ASSERT_NE(bottom, nullptr);
  // The border found through x = 250 also holds x = 750, so it reaches across the joint at x = 500
  // as one piece.
  EXPECT_TRUE(bottom->IsPtOn(Pt(750, 0), 1e-6));
  EXPECT_EQ(bottom->GetAttachObj(), room);
  ASSERT_NE(Find(Pt(1500, 500), east), 0);
  EXPECT_EQ(east.GetBorderCount(), 4);
  EXPECT_NEAR(east.GetArea(), 1000.0 * 1000.0, 1e-3);
}

TEST_F(RegionTest, MergeCollinearJoinsOnlyRunsOfOneEntity) {
  // The two lines only supply ids to attach; where they lie plays no part.
  const AcDbObjectId a = Line(Pt(0, 0), Pt(1, 0));
  const AcDbObjectId b = Line(Pt(0, 1), Pt(1, 1));
  struct Edge {
    double x0, y0, x1, y1;
    AcDbObjectId id;
  };
  struct Case {
    const char* name;
    std::vector<Edge> edges;
    int borders;
  };
  const AcDbObjectId none;
  // The first four cases are a square of side 100 whose bottom is split at x = 50, so five edges
  // become four when the halves merge. In the fourth the halves stand at opposite ends of the
  // list, so the merge has to wrap round. The triangle bends by only about 2.3 degrees at (500,
  // 0), but merging there would leave two borders and no area.
  const std::vector<Case> cases = {
      {"one entity's pieces", {{0, 0, 50, 0, a}, {50, 0, 100, 0, a}, {100, 0, 100, 100, b}, {100, 100, 0, 100, a},
                               {0, 100, 0, 0, b}}, 4},
      {"two entities", {{0, 0, 50, 0, a}, {50, 0, 100, 0, b}, {100, 0, 100, 100, a}, {100, 100, 0, 100, b},
                        {0, 100, 0, 0, a}}, 5},
      {"unattached pieces count as one", {{0, 0, 50, 0, none}, {50, 0, 100, 0, none}, {100, 0, 100, 100, a},
                                          {100, 100, 0, 100, b}, {0, 100, 0, 0, a}}, 4},
      {"last with first", {{50, 0, 100, 0, a}, {100, 0, 100, 100, b}, {100, 100, 0, 100, a}, {0, 100, 0, 0, b},
                           {0, 0, 50, 0, a}}, 4},
      {"thin triangle keeps three", {{0, 0, 500, 0, a}, {500, 0, 1000, 20, a}, {1000, 20, 0, 0, a}}, 3},
  };
  for (const Case& c : cases) {
    CGeBorderArray list;
    for (const Edge& e : c.edges) {
      CGeBorder border(Pt(e.x0, e.y0), Pt(e.x1, e.y1));
      border.SetAttachObj(e.id);
      list.Add(border);
    }
    CGeArea area(list);
    // Taken first because MergeCollinear changes the area in place.
    const double before = area.GetArea();
    CDeBound::MergeCollinear(area);
    EXPECT_EQ(area.GetBorderCount(), c.borders) << c.name;
    EXPECT_NEAR(area.GetArea(), before, 1e-9) << c.name;
    // ExpectClosedLoop reports only the number of the joint, so the trace adds which case it was.
    SCOPED_TRACE(c.name);
    ExpectClosedLoop(area);
  }
}

// Two pieces of one face that bend by a few degrees become one straight border to the far end,
// so the loop stays closed.
TEST_F(RegionTest, SlightlyBentPiecesMergeIntoOneClosedBorder) {
  const AcDbObjectId a = Line(Pt(0, 0), Pt(1, 0));
  CGeBorderArray list;
  // The second piece rises 26 over 500, a bend of about 3 degrees. The third carries the same id
  // but turns back sharply, so it must stay a border of its own.
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{0, 0, 500, 0}, {500, 0, 1000, 26}, {1000, 26, 0, 1000}}) {
    CGeBorder border(Pt(x0, y0), Pt(x1, y1));
    border.SetAttachObj(a);
    list.Add(border);
  }
  CGeBorder up(Pt(0, 1000), Pt(0, 0));
  list.Add(up);
  CGeArea area(list);
  CDeBound::MergeCollinear(area);
  // Four borders become three. The merged one has to end at (1000, 26), where the next begins;
  // carried on along the first piece it would end at (1000, 0) and leave the loop open by 26.
  ASSERT_EQ(area.GetBorderCount(), 3);
  ExpectClosedLoop(area);
}

TEST_F(RegionTest, GapUnderTheToleranceStillCloses) {
  struct Case {
    const char* name;
    double gap;
    bool found;
  };
  for (const Case& c : {Case{"gap of 0.5", 0.5, true}, Case{"gap of 5", 5.0, false}}) {
    // The lines of the case before are still in the drawing, and emptying the list keeps them out
    // of this search.
    ids.setLogicalLength(0);
    Line(Pt(0, 0), Pt(1000, 0));
    Line(Pt(1000, 0), Pt(1000, 1000));
    Line(Pt(1000, 1000), Pt(0, 1000));
    // The last side stops short of the corner (0, 0) by the gap.
    Line(Pt(0, 1000), Pt(0, c.gap));
    CGeArea outer;
    EXPECT_EQ(Find(Pt(500, 500), outer) != 0, c.found) << c.name;
    if (c.found) {
      // Closing the loop by moving the corner up to (0, 0.5) would cost a triangle of 1000 * 0.5 /
      // 2 = 250, so this margin holds the corner at (0, 0).
      EXPECT_NEAR(outer.GetArea(), 1000.0 * 1000.0, 1.0) << c.name;
    }
  }
}

TEST_F(RegionTest, NoLoopRoundThePointFindsNothing) {
  Room(0, 0, 6000, 4000, 200);
  CGeArea outer;
  EXPECT_EQ(Find(Pt(9000, 2000), outer), 0);
  // The walls stay in the drawing, but with no candidates the search must give 0.
  ids.setLogicalLength(0);
  EXPECT_EQ(Find(Pt(3000, 2000), outer), 0);
}

TEST_F(RegionTest, SecondSearchOnOneObjectSeesTheSameBorders) {
  Room(0, 0, 6000, 4000, 200);
  CDeBound bound;
  bound.SetIds(ids);
  CGeArea first, second;
  CGeAreaArray inner;
  ASSERT_NE(bound.FindBoundArea(Pt(3000, 2000), first, inner), 0);
  const INT_PTR collected = bound.GetBorders().GetSize();
  ASSERT_NE(bound.FindBoundArea(Pt(3000, 2000), second, inner), 0);
  // The count must not grow: borders added a second time would lie on top of the first ones.
  EXPECT_EQ(bound.GetBorders().GetSize(), collected);
  EXPECT_NEAR(second.GetArea(), first.GetArea(), 1e-6);
}

TEST_F(RegionTest, IslandInsideTheRoomIsAnInnerArea) {
  Room(0, 0, 6000, 4000, 200);
  Polyline({{2000, 1000}, {3000, 1000}, {3000, 2000}, {2000, 2000}});
  CDeBound bound;
  bound.SetIds(ids);
  CGeArea outer;
  CGeAreaArray inner;
  // The point lies in the room but outside the island, so the island is a hole in the region and
  // not the region itself.
  ASSERT_NE(bound.FindBoundArea(Pt(1000, 3000), outer, inner), 0);
  ASSERT_EQ(inner.GetSize(), 1);
  EXPECT_NEAR(inner[0].GetArea(), 1000.0 * 1000.0, 1e-3);
}

// Drawings named after what is wrong with them: each gives its room, or 0, and never a fault.
TEST_F(RegionTest, DegenerateDrawingsGiveTheRoomOrNothing) {
  struct Case {
    const char* file;
    AcGePoint3d pick;
    double area;  // 0: no region expected
  };
  const Case cases[] = {
      {"doubled-wall.dxf", Pt(3000, 2000), 5800.0 * 3800.0},
      {"gap-below-tolerance.dxf", Pt(500, 500), 1000.0 * 1000.0},
      {"zero-length-border.dxf", Pt(500, 500), 1000.0 * 1000.0},
      {"outline-touching-itself.dxf", Pt(50, 50), 100.0 * 100.0},
      {"gap-above-tolerance.dxf", Pt(500, 500), 0.0},
  };
  for (const Case& c : cases) {
    // Replaces both the drawing and the candidates, so nothing carries over from the file before.
    Open(c.file);
    CGeArea outer;
    const int r = Find(c.pick, outer);
    if (c.area == 0.0) {
      EXPECT_EQ(r, 0) << c.file;
      continue;
    }
    ASSERT_NE(r, 0) << c.file;
    EXPECT_NEAR(outer.GetArea(), c.area, 1.0) << c.file;
    // The area alone could come out right for an outline that is not sound, so the region is also
    // put through its own check.
    EXPECT_EQ(outer.CheckLegal(1.0), 1) << c.file;
  }
}

}  // namespace
