// A slab by a picked point: the region round the point among walls, beams and columns, held to
// the wall faces across the columns or moved out to the wall centre lines.
#include <algorithm>
#include <string>
#include <vector>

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

// The candidates asked for window by window round the point give the slab that a trace of every
// candidate gives: a room of a grid, a large hall with small rooms standing in it (the windows
// must grow past the rooms to the hall's walls), a room inside the hall, and a point outside
// everything (no slab either way).
struct LocalCase {
  const char* name;
  int plan;  // 0: a grid of rooms; 1: a hall with rooms inside it; 2: a triangle with a corner cut off
  double x, y;
  int centreLine;
  bool local;  // the region is found before the window holds every candidate
};

class LocalSearch : public SlabTest, public ::testing::WithParamInterface<LocalCase> {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    if (GetParam().plan == 0) {
      // 8 x 8 rooms of 4 m, a column at every node.
      for (int i = 0; i <= 8; ++i)
        for (int k = 0; k < 8; ++k) {
          Wall(P(k * 4000.0, i * 4000.0), P((k + 1) * 4000.0, i * 4000.0));
          Wall(P(i * 4000.0, k * 4000.0), P(i * 4000.0, (k + 1) * 4000.0));
        }
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) Column(P(i * 4000.0, j * 4000.0));
    } else if (GetParam().plan == 2) {
      // A long triangle whose slanted side reaches every window round its west corner, its far
      // corner cut off by a short wall that only the widest window reaches.
      WallLoop({P(0, 0), P(100000, 0), P(0, 40000)});
      Wall(P(80000, 0), P(80000, 8000), kInnerWall);
    } else {
      // A hall of 60 m by 40 m, each side one wall, six rooms of 4 m standing in it, and three
      // rooms 60 m east of it.
      WallLoop({P(0, 0), P(60000, 0), P(60000, 40000), P(0, 40000)});
      auto room = [&](double x, double y) {
        WallLoop({P(x, y), P(x + 4000, y), P(x + 4000, y + 4000), P(x, y + 4000)}, kInnerWall);
      };
      for (double x : {20000.0, 30000.0, 40000.0})
        for (double y : {10000.0, 26000.0}) room(x, y);
      for (double y : {0.0, 10000.0, 20000.0}) room(120000.0, y);
    }
  }

  // What a command asks: the members whose plan box meets the window; the whole list once the
  // window meets every entity of the drawing.
  CCompLogicBan::CandidatesNear Windowed() {
    return [this](const AcDbPlanBox& window, AcArray<AcDbObjectId>& near, bool& whole) {
      AcDbObjectIdArray meeting, all;
      db.modelSpaceIdsMeeting(window, meeting);
      db.modelSpaceIds(all);
      for (const AcDbObjectId& id : meeting)
        if (members.contains(id)) near.append(id);
      whole = meeting.length() == all.length();
      widest = std::max(widest, near.length());
    };
  }
  // Every candidate at once: the trace of everything.
  CCompLogicBan::CandidatesNear Everything() {
    return [this](const AcDbPlanBox&, AcArray<AcDbObjectId>& near, bool& whole) {
      near = members;
      whole = true;
    };
  }

  // The outline of the slab made, and the slab erased again; empty when none was made.
  std::vector<AcGePoint2d> Pick(const CCompLogicBan::CandidatesNear& candidates, int& result) {
    AcArray<AcDbObjectId> made;
    result = logic.DrawBanByPtNear(candidates, P(GetParam().x, GetParam().y), GetParam().centreLine, made);
    std::vector<AcGePoint2d> outline;
    for (const AcDbObjectId& id : made) {
      CQzAcBan* ban = nullptr;
      if (acdbOpenObject(ban, id, AcDb::kForWrite) != Acad::eOk) continue;
      AcDbPolyline pl;
      ban->GetBound(pl);
      for (unsigned i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d v;
        pl.getPointAt(i, v);
        outline.push_back(v);
      }
      ban->erase();
      ban->close();
    }
    return outline;
  }

  // The outline from its lowest, leftmost corner, anticlockwise: one polygon, however traced.
  static std::vector<AcGePoint2d> Normal(std::vector<AcGePoint2d> v) {
    if (v.size() < 3) return v;
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const AcGePoint2d& p = v[i];
      const AcGePoint2d& q = v[(i + 1) % v.size()];
      twice += p.x * q.y - q.x * p.y;
    }
    if (twice < 0) std::reverse(v.begin(), v.end());
    const auto low = std::min_element(v.begin(), v.end(), [](const AcGePoint2d& p, const AcGePoint2d& q) {
      return p.y < q.y || (p.y == q.y && p.x < q.x);
    });
    std::rotate(v.begin(), low, v.end());
    return v;
  }

  int widest = 0;  // the most candidates a window handed over
};

TEST_P(LocalSearch, GivesTheSlabTheTraceOfEverythingGives) {
  int full = 0, local = 0;
  const std::vector<AcGePoint2d> expected = Pick(Everything(), full);
  const std::vector<AcGePoint2d> got = Pick(Windowed(), local);
  EXPECT_EQ(local, full);
  ASSERT_EQ(got.size(), expected.size());
  const std::vector<AcGePoint2d> a = Normal(got), b = Normal(expected);
  for (size_t i = 0; i < a.size(); ++i)
    EXPECT_TRUE(a[i].isEqualTo(b[i])) << "vertex " << i << ": " << a[i].x << "," << a[i].y << " against " << b[i].x
                                      << "," << b[i].y;
  if (GetParam().local) EXPECT_LT(widest, members.length());
  else EXPECT_EQ(widest, members.length());
}

INSTANTIATE_TEST_SUITE_P(Plans, LocalSearch,
                         ::testing::Values(LocalCase{"GridRoom", 0, 18000, 14000, 0, true},
                                           LocalCase{"GridRoomCentreLines", 0, 10000, 22000, 1, true},
                                           LocalCase{"GridOutside", 0, -30000, -30000, 0, false},
                                           LocalCase{"HallAmongItsRooms", 1, 12000, 20000, 0, true},
                                           LocalCase{"RoomInTheHall", 1, 32000, 12000, 1, true},
                                           LocalCase{"HallOutside", 1, 90000, 20000, 0, false},
                                           LocalCase{"TriangleCutBeyondTheFirstWindows", 2, 3000, 5000, 0, false}),
                         [](const ::testing::TestParamInfo<LocalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slab_test
