// Rafts from closed polylines offset outward whichever way they run, from rectangle corners in
// their order, and by a point in a room, reaching under the walls to their centre lines.
#include <cmath>

#include "arx/db/curves.h"
#include "module/logic/mtjc_fixture.h"

namespace mtjc_test {
namespace {

// An offset of 120 adds 120 on both sides, so 6000 becomes 6240. If the sign followed the
// direction of the outline, a clockwise one would shrink to 5760 instead.
TEST_F(MtjcTest, PolylinesAreOffsetOutwardWhicheverWayTheyRun) {
  struct Case {
    const char* name;
    AcDbPolyline outline;
    double offset;
    double side;
  };
  const Case cases[] = {
      {"counter-clockwise, 120", Outline({P(0, 0), P(6000, 0), P(6000, 6000), P(0, 6000)}), 120, 6240},
      {"clockwise, 120", Outline({P(0, 0), P(0, 6000), P(6000, 6000), P(6000, 0)}), 120, 6240},
      {"counter-clockwise, 0", Outline({P(0, 0), P(6000, 0), P(6000, 6000), P(0, 6000)}), 0, 6000},
      {"clockwise, 0", Outline({P(0, 0), P(0, 6000), P(6000, 6000), P(6000, 0)}), 0, 6000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcDbObjectId> made;
    logic.GenMtjcAuto(AcArray<AcDbObjectId>{Polyline(c.outline)}, c.offset, made);
    ASSERT_EQ(made.length(), 1);
    EXPECT_NEAR(AreaOf(made[0]), c.side * c.side, 1e-3);
    // For 6240 this is 120, so each vertex must lie 3120 from the centre (3000, 3000) in x and y.
    // That catches a shifted outline, which the area alone would not.
    const double d = (c.side - 6000) / 2;
    for (const AcGePoint3d& v : VerticesOf(made[0])) {
      EXPECT_NEAR(std::fabs(v.x - 3000), 3000 + d, 1e-6);
      EXPECT_NEAR(std::fabs(v.y - 3000), 3000 + d, 1e-6);
    }
  }
}

TEST_F(MtjcTest, PolylineBuildersSkipWhatIsNoPolylineAndUseTheComponentsLayer) {
  // The builder takes no component argument and uses the current one, so it must be chosen before
  // the call.
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kRaftOwnLayer));
  const AcDbObjectId line = Add(new AcDbLine(P(0, 0), P(1000, 0)));
  AcArray<AcDbObjectId> made;
  logic.GenMtjcAuto(AcArray<AcDbObjectId>{line, Polyline(Rect(0, 0, 2000, 2000))}, 100, made);
  ASSERT_EQ(made.length(), 1);
  EXPECT_EQ(LayerOf(made[0]), L"QZ_筏板二");
  int com = -1;
  TKPubFun::GetComIdFromObjId(made[0], com);
  EXPECT_EQ(com, kRaftOwnLayer);
}

TEST_F(MtjcTest, RectangleKeepsTheCornersInTheirOrder) {
  AcGePoint3dArray corners;
  for (AcGePoint3d p : {P(0, 0), P(3000, 0), P(3000, 2000), P(0, 2000)}) corners.append(p);
  AcArray<AcDbObjectId> made;
  logic.DrawMtjcRect(corners, made);
  ASSERT_EQ(made.length(), 1);
  const std::vector<AcGePoint3d> v = VerticesOf(made[0]);
  ASSERT_EQ(v.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(v[static_cast<size_t>(i)].isEqualTo(corners[i])) << i;
  EXPECT_EQ(LayerOf(made[0]), L"QZ_满堂基础");

  // A rectangle of no width makes nothing.
  AcGePoint3dArray flat;
  for (AcGePoint3d p : {P(0, 0), P(3000, 0), P(3000, 0), P(0, 0)}) flat.append(p);
  // Emptied first so that the count below covers only the flat rectangle, whose corners enclose no
  // area.
  made.setLogicalLength(0);
  logic.DrawMtjcRect(flat, made);
  EXPECT_EQ(made.length(), 0);
}

// A 6000 x 4000 room (wall centre lines) between 240 walls.
class RoomOf240Walls : public MtjcTest {
 protected:
  // The walls run corner to corner, and the modulo joins the last one back to (0, 0) to close the
  // room.
  void SetUp() override {
    MtjcTest::SetUp();
    const AcGePoint3d c[] = {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)};
    for (int i = 0; i < 4; ++i) Wall(c[i], c[(i + 1) % 4]);
  }
};

TEST_F(RoomOf240Walls, ThePickedRaftReachesTheWallCentreLines) {
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(logic.DrawMtjcByPt(members, P(3000, 2000), made), 1);
  ASSERT_EQ(made.length(), 1);
  // The faces lie 120 inside the centre lines; the raft is moved out by that half width.
  EXPECT_NEAR(AreaOf(made[0]), 6000.0 * 4000.0, 1.0);
  EXPECT_TRUE(transcript.empty());
}

TEST_F(RoomOf240Walls, ASecondRaftInTheRoomIsTakenOutAndAnOpenRoomMakesNone) {
  AcArray<AcDbObjectId> first, second;
  ASSERT_EQ(logic.DrawMtjcByPt(members, P(3000, 2000), first), 1);
  // The return value is still 1 because the room was found, although the new raft was removed
  // again. An open room returns 0, so callers can tell the two apart.
  EXPECT_EQ(logic.DrawMtjcByPt(members, P(1000, 1000), second), 1);
  EXPECT_EQ(second.length(), 0);

  // The wall is removed from a copy, which leaves the fixture's list whole.
  AcArray<AcDbObjectId> open = members, none;
  open.removeAt(1);
  EXPECT_EQ(logic.DrawMtjcByPt(open, P(3000, 2000), none), 0);
  EXPECT_TRUE(transcript.empty());
}

TEST_F(RoomOf240Walls, WithoutAComponentTheRaftIsRefusedWithItsMessage) {
  // With -1 as the current component the room is still closed, so the refusal can only come from
  // the component.
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(-1));
  AcArray<AcDbObjectId> made;
  EXPECT_EQ(logic.DrawMtjcByPt(members, P(3000, 2000), made), 0);
  EXPECT_TRUE(Printed(L"\n 满基生成失败,comid不对！"));
}

}  // namespace
}  // namespace mtjc_test
