// A slab by a picked point: the region round the point among walls, beams and columns, held to
// the wall faces across the columns or moved out to the wall centre lines.
#include "module/logic/slab_fixture.h"

namespace slab_test {
namespace {

// A 5 m room between 200 walls, with 500 columns in its four corners.
class RoomWithCornerColumns : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    WallLoop({P(0, 0), P(5000, 0), P(5000, 5000), P(0, 5000)}, kInnerWall);
    for (double x : {0.0, 5000.0})
      for (double y : {0.0, 5000.0}) Column(P(x, y));
  }
};

TEST_F(RoomWithCornerColumns, SlabFollowsTheWallFacesStraightAcrossTheColumns) {
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawBanByPt(members, P(2500, 2500), 0, made), 1);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), 4800.0 * 4800.0, 1.0);
}

TEST_F(RoomWithCornerColumns, CentreLineFlagMovesTheEdgesToTheWallCentreLines) {
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawBanByPt(members, P(2500, 2500), 1, made), 1);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), 5000.0 * 5000.0, 1.0);
}

TEST_F(RoomWithCornerColumns, SecondPickInTheSameRoomIsTakenOutByTheDuplicateCheck) {
  AcArray<AcDbObjectId> first, second;
  ASSERT_EQ(logic.DrawBanByPt(members, P(2500, 2500), 0, first), 1);
  EXPECT_EQ(logic.DrawBanByPt(members, P(1000, 1000), 0, second), 1);
  EXPECT_EQ(second.length(), 0);
  EXPECT_EQ(LiveSlabs(), 1);
}

TEST_F(RoomWithCornerColumns, OpenBoundaryMakesNothingAndSaysNothing) {
  AcArray<AcDbObjectId> candidates = members;
  candidates.removeAt(1);  // the east wall is not a candidate
  AcArray<AcDbObjectId> made;
  EXPECT_EQ(logic.DrawBanByPt(candidates, P(2500, 2500), 0, made), 0);
  EXPECT_EQ(made.length(), 0);
  EXPECT_EQ(LiveSlabs(), 0);
  EXPECT_EQ(transcript, "");
}

TEST_F(RoomWithCornerColumns, WithoutAComponentTheSlabIsRefusedWithItsMessage) {
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(-1));
  AcArray<AcDbObjectId> made;
  EXPECT_EQ(logic.DrawBanByPt(members, P(2500, 2500), 0, made), 0);
  EXPECT_TRUE(Printed(L"\n 板生成失败,comid不对！"));
  EXPECT_EQ(LiveSlabs(), 0);
}

// An 8 m hall with a lift shaft (a small room of its own) inside it.
class HallWithShaft : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    WallLoop({P(0, 0), P(8000, 0), P(8000, 8000), P(0, 8000)}, kInnerWall);
    WallLoop({P(1000, 1000), P(2500, 1000), P(2500, 2500), P(1000, 2500)}, kInnerWall);
  }
};

TEST_F(HallWithShaft, TheShaftsSlabDoesNotStopTheHallsAndARepeatIsStillTakenOut) {
  struct Pick {
    const char* name;
    double x, y;
    int made;
  } picks[] = {
      {"the shaft", 1750, 1750, 1},
      {"the hall round it", 5000, 5000, 1},
      {"the hall again", 6000, 3000, 0},
      {"the shaft again, on the hall", 1500, 2000, 0},
  };
  int live = 0;
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.name);
    AcArray<AcDbObjectId> made;
    EXPECT_EQ(logic.DrawBanByPt(members, P(p.x, p.y), 0, made), 1);
    EXPECT_EQ(made.length(), p.made);
    live += p.made;
    EXPECT_EQ(LiveSlabs(), live);
  }
}

}  // namespace
}  // namespace slab_test
