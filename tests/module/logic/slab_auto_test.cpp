// Automatic slab forming from walls and beams: what each wall and beam mode makes of one plan,
// and the stages that clean, filter, move and slice the areas.
#include <algorithm>
#include <cmath>
#include <vector>

#include "module/logic/slab_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"

namespace slab_test {
namespace {

// Rooms A | B | C (4 m squares, concrete outer walls, a concrete wall between A and B and a brick
// wall between B and C) and a bay D east of them closed by three beams.
class ThreeRooms : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    for (double x : {0.0, 4000.0, 8000.0}) {
      walls.append(Wall(P(x, 0), P(x + 4000, 0), kOuterWall));
      walls.append(Wall(P(x + 4000, 4000), P(x, 4000), kOuterWall));
    }
    walls.append(Wall(P(0, 4000), P(0, 0), kOuterWall));
    walls.append(Wall(P(4000, 0), P(4000, 4000), kInnerWall));
    walls.append(Wall(P(8000, 0), P(8000, 4000), kBrickWall));
    walls.append(Wall(P(12000, 0), P(12000, 4000), kInnerWall));
    beams.append(Beam(P(12000, 0), P(16000, 0)));
    beams.append(Beam(P(16000, 0), P(16000, 4000)));
    beams.append(Beam(P(16000, 4000), P(12000, 4000)));
    for (double x : {0.0, 4000.0, 8000.0, 12000.0, 16000.0})
      for (double y : {0.0, 4000.0}) Column(P(x, y));
  }

  std::vector<double> Areas(const AcArray<AcDbObjectId>& ids) {
    std::vector<double> a;
    for (int i = 0; i < ids.length(); ++i) a.push_back(std::round(AreaOf(ids[i])));
    std::sort(a.begin(), a.end());
    return a;
  }

  AcArray<AcDbObjectId> walls, beams;
};

struct ModeCase {
  const char* name;
  int mode;
  bool withBeams;
  std::vector<double> areas;  // sorted
};

TEST_F(ThreeRooms, EachModeBoundsTheSlabsByItsLines) {
  const std::vector<ModeCase> cases = {
      // Centre lines of every wall: three 4 m squares.
      {"wall centre lines", 1, false, {16e6, 16e6, 16e6}},
      // Inner faces: half of 250, 200 and 120 in from each centre line.
      {"wall inner faces", 2, false, {3775.0 * 3750.0, 3840.0 * 3750.0, 3840.0 * 3750.0}},
      // Outer walls' outer faces, inner walls' centre lines; the wall east of C bounds nothing
      // else, so it counts as outer.
      {"outer faces, inner centre lines", 7, false, {4000.0 * 4250.0, 4100.0 * 4250.0, 4125.0 * 4250.0}},
      // Beams by their centre lines close bay D against the wall.
      {"beam centre lines", 0x11, true, {16e6, 16e6, 16e6, 16e6}},
      // The outer beams' outer edges (150 out); the walls stay on their centre lines.
      {"beam outer edges", 0x21, true, {16e6, 16e6, 16e6, 4150.0 * 4300.0}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcDbObjectId> ids = walls;
    if (c.withBeams) ids.append(beams);
    AcArray<AcDbObjectId> made;
    ASSERT_EQ(logic.DrawBanAuto(c.mode, ids, made), 1);
    EXPECT_EQ(Areas(made), c.areas);
    for (int i = 0; i < made.length(); ++i) {
      CQzAcBan* ban = nullptr;
      ASSERT_EQ(acdbOpenObject(ban, made[i], AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(ban->GetComId(), kBan);
      EXPECT_EQ(ban->layerName(), CString(L"QZ_现浇板"));
      ban->close();
    }
    // The next mode starts from a drawing without slabs.
    QzFun::ent::Erase(made);
  }
}

TEST_F(ThreeRooms, FormingAgainOverTheSameSlabsAddsNone) {
  AcArray<AcDbObjectId> first, second;
  ASSERT_EQ(logic.DrawBanAuto(1, walls, first), 1);
  ASSERT_EQ(first.length(), 3);
  ASSERT_EQ(logic.DrawBanAuto(1, walls, second), 1);
  EXPECT_EQ(second.length(), 0);
  EXPECT_EQ(LiveSlabs(), 3);
}

TEST_F(ThreeRooms, ASlabAlreadyDrawnStopsOnlyTheRoomsMostlyOnIt) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    int made;
  } cases[] = {
      {"a 1 m² slab inside room A", 1000, 1000, 2000, 2000, 3},
      {"a slab over a fifth of room A", 0, 0, 800, 4000, 3},
      {"room A's own slab", 0, 0, 4000, 4000, 2},
      {"a slab over all three rooms", -500, -500, 12500, 4500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* drawn = new CQzAcBan();
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(c.x1, c.y1));
    outline.addVertexAt(1, AcGePoint2d(c.x2, c.y1));
    outline.addVertexAt(2, AcGePoint2d(c.x2, c.y2));
    outline.addVertexAt(3, AcGePoint2d(c.x1, c.y2));
    outline.setClosed(true);
    ASSERT_TRUE(drawn->SetBound(outline));
    const AcDbObjectId existing = Add(drawn, kBan);
    AcArray<AcDbObjectId> made;
    ASSERT_EQ(logic.DrawBanAuto(1, walls, made), 1);
    EXPECT_EQ(made.length(), c.made);
    EXPECT_EQ(LiveSlabs(), c.made + 1);
    QzFun::ent::Erase(made);
    QzFun::ent::Erase(existing);
  }
}

TEST_F(ThreeRooms, MembersThatEncloseNothingMakeNoSlab) {
  AcArray<AcDbObjectId> made;
  EXPECT_EQ(logic.DrawBanAuto(0x10, beams, made), 0);
  EXPECT_EQ(made.length(), 0);
  EXPECT_EQ(LiveSlabs(), 0);
}

TEST_F(SlabTest, LargeRoundRoomOfManyShortWallsIsKept) {
  // A room of radius 5 m walled by 36 straight segments: its surface is more than a hundred
  // times its longest wall squared, which is round, not thin.
  std::vector<AcGePoint3d> ring;
  for (int i = 0; i < 36; ++i) {
    const double a = 2.0 * M_PI * i / 36.0;
    ring.push_back(P(5000.0 * std::cos(a), 5000.0 * std::sin(a)));
  }
  AcArray<AcDbObjectId> ids;
  for (size_t i = 0; i < ring.size(); ++i) ids.append(Wall(ring[i], ring[(i + 1) % ring.size()]));
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawBanAuto(1, ids, made), 1);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), 0.5 * 36 * 5000.0 * 5000.0 * std::sin(2.0 * M_PI / 36.0), 1.0);
}

TEST_F(SlabTest, AnAreaInsideAnotherIsDroppedOneBesideItStays) {
  // A hall with a shaft inside it and two rooms beside it, the far one with a shaft of its own.
  WallLoop({P(0, 0), P(8000, 0), P(8000, 8000), P(0, 8000)}, kInnerWall);
  WallLoop({P(1000, 1000), P(2500, 1000), P(2500, 2500), P(1000, 2500)}, kInnerWall);
  WallLoop({P(8000, 0), P(12000, 0), P(12000, 4000), P(8000, 4000)}, kInnerWall);
  WallLoop({P(12000, 0), P(16000, 0), P(16000, 4000), P(12000, 4000)}, kInnerWall);
  WallLoop({P(14000, 1000), P(15000, 1000), P(15000, 2000), P(14000, 2000)}, kInnerWall);
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawBanAuto(1, members, made), 1);
  std::vector<double> areas;
  for (int i = 0; i < made.length(); ++i) areas.push_back(std::round(AreaOf(made[i])));
  std::sort(areas.begin(), areas.end());
  EXPECT_EQ(areas, (std::vector<double>{16e6, 16e6, 64e6}));
}

TEST_F(SlabTest, ThinTinyAndEmptyAreasAreDropped) {
  auto rect = [](double w, double h) {
    CGeBorderArray b;
    CGeBorder e1(P(0, 0), P(w, 0)), e2(P(w, 0), P(w, h)), e3(P(w, h), P(0, h)), e4(P(0, h), P(0, 0));
    b.Add(e1);
    b.Add(e2);
    b.Add(e3);
    b.Add(e4);
    return CGeArea(b);
  };
  struct Case {
    const char* name;
    CGeArea area;
    bool kept;
  };
  CGeBorderArray flat;
  CGeBorder f1(P(0, 0), P(1000, 0)), f2(P(1000, 0), P(2000, 0)), f3(P(2000, 0), P(0, 0));
  flat.Add(f1);
  flat.Add(f2);
  flat.Add(f3);
  const std::vector<Case> cases = {
      {"room", rect(4000, 3000), true},
      {"strip longer than a hundred widths", rect(20000, 150), false},
      {"longest border under 100", rect(90, 90), false},
      {"narrower than 100", rect(3000, 80), false},
      {"no surface", CGeArea(flat), false},
      {"no border", CGeArea(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeAreaArray areas;
    CGeArea a = c.area;
    areas.Add(a);
    logic.RemoveThinAreas(areas);
    EXPECT_EQ(areas.GetSize(), c.kept ? 1 : 0);
  }
}

TEST_F(SlabTest, ShortBorderGoesAndItsSuccessorStartsWhereItStarted) {
  CGeBorderArray b;
  CGeBorder e1(P(0, 0), P(4000, 0)), e2(P(4000, 0), P(4000, 3000)), e3(P(4000, 3000), P(0, 3000)),
      e4(P(0, 3000), P(0, 0.5)), e5(P(0, 0.5), P(0, 0));
  for (CGeBorder* e : {&e1, &e2, &e3, &e4, &e5}) b.Add(*e);
  CGeArea area(b);
  logic.CleanArea(&area);
  ASSERT_EQ(area.GetBorderCount(), 4);
  // The loop still closes: the border after the removed one now starts 0.5 up the west side.
  bool found = false;
  for (int k = 0; k < 4; ++k)
    if (area.GetBorder(k).GetPointBegin().isEqualTo(P(0, 0.5)) && area.GetBorder(k).GetPointEnd().isEqualTo(P(4000, 0)))
      found = true;
  EXPECT_TRUE(found);
  EXPECT_NEAR(area.GetArea(), 12e6 - 0.5 * 4000 * 0.5, 1e-3);
}

TEST_F(SlabTest, OverlappingCornersAreSharedAlongOneCut) {
  auto rect = [](double x0, double y0, double x1, double y1) {
    CGeBorderArray b;
    CGeBorder e1(P(x0, y0), P(x1, y0)), e2(P(x1, y0), P(x1, y1)), e3(P(x1, y1), P(x0, y1)), e4(P(x0, y1), P(x0, y0));
    b.Add(e1);
    b.Add(e2);
    b.Add(e3);
    b.Add(e4);
    return CGeArea(b);
  };
  CGeArea a = rect(0, 0, 4000, 4000), b = rect(3000, 3000, 7000, 7000);
  logic.SliceAreaPair(&a, &b);
  // Each lost the triangle of the 1 m overlap beyond the diagonal through the crossings.
  EXPECT_NEAR(a.GetArea(), 16e6 - 0.5e6, 1.0);
  EXPECT_NEAR(b.GetArea(), 16e6 - 0.5e6, 1.0);
  CAreaOprFast opr;
  CGeAreaArray common;
  EXPECT_EQ(opr.IntersectArea(a, b, common), 0) << "the two slabs still overlap";
}

TEST_F(SlabTest, SlicingAFieldOfAreasCutsAsEveryPairInTurnWould) {
  // Rooms of 4 m on a 5 x 5 grid, each grown out by 100 to 280 as outer faces are, so that
  // neighbours overlap along their sides and at their corners; one room has a border shorter than
  // the cleaning keeps, and three areas stand far off.
  auto loop = [](std::initializer_list<AcGePoint3d> pts) {
    std::vector<AcGePoint3d> v(pts);
    CGeBorderArray b;
    for (size_t k = 0; k < v.size(); ++k) {
      CGeBorder e(v[k], v[(k + 1) % v.size()]);
      b.Add(e);
    }
    return CGeArea(b);
  };
  CGeAreaArray field;
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) {
      const double g = 100.0 + (i * 37 + j * 53) % 181;
      const double x0 = i * 4000.0 - g, y0 = j * 4000.0 - g, x1 = (i + 1) * 4000.0 + g, y1 = (j + 1) * 4000.0 + g;
      CGeArea room = i == 2 && j == 2 ? loop({P(x0, y0), P(x1, y0), P(x1, y1), P(x1 - 0.5, y1), P(x0, y1)})
                                      : loop({P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)});
      field.Add(room);
    }
  CGeArea far1 = loop({P(90000, 0), P(94000, 0), P(94000, 4000), P(90000, 4000)});
  CGeArea far2 = loop({P(93000, 3000), P(97000, 3000), P(97000, 7000), P(93000, 7000)});
  // Alone, with a border shorter than the cleaning keeps: only the pairs far apart clean it.
  CGeArea alone = loop({P(200000, 0), P(204000, 0), P(204000, 4000), P(203999.5, 4000), P(200000, 4000)});
  field.Add(far1);
  field.Add(alone);
  field.Add(far2);

  CGeAreaArray everyPair = field;
  for (int i = 0; i < everyPair.GetSize(); ++i)
    for (int j = i + 1; j < everyPair.GetSize(); ++j) logic.SliceAreaPair(&everyPair[i], &everyPair[j]);
  logic.SliceOverlapAreas(field);

  ASSERT_EQ(field.GetSize(), everyPair.GetSize());
  int cut = 0;
  for (int i = 0; i < field.GetSize(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(field[i].GetBorderCount(), everyPair[i].GetBorderCount());
    cut += field[i].GetBorderCount() > 4 ? 1 : 0;
    for (int k = 0; k < field[i].GetBorderCount(); ++k) {
      EXPECT_EQ(field[i].GetBorder(k).GetPointBegin(), everyPair[i].GetBorder(k).GetPointBegin());
      EXPECT_EQ(field[i].GetBorder(k).GetPointEnd(), everyPair[i].GetBorder(k).GetPointEnd());
      EXPECT_EQ(field[i].GetBorder(k).GetBulge(), everyPair[i].GetBorder(k).GetBulge());
    }
  }
  EXPECT_GT(cut, 10) << "the field should have been cut at its corners";
  EXPECT_EQ(field[26].GetBorderCount(), 4) << "the short border should have been cleaned away";
}

TEST_F(SlabTest, LeaningWallMovesItsBorderByElevationTimesTangent) {
  // A room of 4 m; its east wall leans towards the room by atan(0.1). The slab stands at the
  // component's 3600, the wall's base at 0: at the slab the wall face is 360 further in.
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  CQzAcWall* wall = nullptr;
  ASSERT_EQ(acdbOpenObject(wall, members[1], AcDb::kForWrite), Acad::eOk);
  // The wall runs north; its left is the room.
  ASSERT_TRUE(wall->SetLeanAng(std::atan(0.1), 1));
  wall->close();
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawBanAuto(1, members, made), 1);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), 3640.0 * 4000.0, 1.0);
}

TEST_F(SlabTest, VerticalWallsMoveNothing) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  CGeBorderArray b;
  for (int i = 0; i < members.length(); ++i) {
    CGeBorder* line = CGeLineOpr::CreateBorder(members[i]);
    ASSERT_NE(line, nullptr);
    b.Add(*line);
    delete line;
  }
  CGeArea area(b), moved;
  ASSERT_TRUE(logic.OffsetAreaByLeanWall(&area, 3600, &moved));
  EXPECT_NEAR(moved.GetArea(), 16e6, 1.0);
}

}  // namespace
}  // namespace slab_test
