// Walls joined as the wall module joins them: at each joint a face runs on or stops where it meets
// the face of the next wall round the joint, a joined end loses its cap, and the face ends stay
// with the wall through transforms and drawing files.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arx/dxf/dxf_file.h"
#include "ent_fixture.h"
#include "suite/QzEntBase/foreign.h"

namespace {

AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

struct WallLine {
  double x1, y1, x2, y2, width;
  double bulge = 0.0;
};

std::vector<std::unique_ptr<CQzAcWall>> Joined(const std::vector<WallLine>& lines) {
  std::vector<std::unique_ptr<CQzAcWall>> walls;
  std::vector<CQzAcWall*> raw;
  for (const WallLine& l : lines) {
    walls.push_back(std::make_unique<CQzAcWall>(Pt(l.x1, l.y1), Pt(l.x2, l.y2), l.width, -1.0, l.bulge));
    raw.push_back(walls.back().get());
  }
  EXPECT_EQ(CQzAcWall::JoinWalls(raw), 1);
  return walls;
}

::testing::AssertionResult Near(const AcGePoint3d& got, const AcGePoint3d& want) {
  if (std::hypot(got.x - want.x, got.y - want.y) < 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") instead of (" << want.x << ", "
                                       << want.y << ")";
}

// The first wall of each case is the one looked at; left and right are of its direction.
TEST(WallJointTest, FacesEndWhereTheyMeetTheNextWallsFace) {
  // Where the inner face of the quarter-circle wall (radius 3000 - 125 about (0, 3000)) meets
  // the straight wall's face 125 below its centre line.
  const double s = std::sqrt(2875.0 * 2875.0 - 125.0 * 125.0);
  // The same for the outer faces, radius 3125 and 125 above.
  const double o = std::sqrt(3125.0 * 3125.0 - 125.0 * 125.0);
  const double quarter = std::tan(std::atan(1.0) / 2.0);
  const double sharp = 5.0 * std::atan(1.0) / 45.0;
  struct Case {
    const char* name;
    std::vector<WallLine> walls;
    AcGePoint3d leftBegin, leftEnd, rightBegin, rightEnd;
    bool beginCap, endCap;
  } cases[] = {
      {"a free-standing wall", {{0, 0, 4000, 0, 250}}, Pt(0, 125), Pt(4000, 125), Pt(0, -125), Pt(4000, -125), true,
       true},
      {"L joint", {{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}}, Pt(125, 125), Pt(4000, 125), Pt(-125, -125),
       Pt(4000, -125), false, true},
      {"L joint of walls of two widths", {{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}}, Pt(100, 125), Pt(4000, 125),
       Pt(-100, -125), Pt(4000, -125), false, true},
      {"T joint of three ends, the stem", {{0, 0, 0, 4000, 200}, {-4000, 0, 0, 0, 250}, {0, 0, 4000, 0, 250}},
       Pt(-100, 125), Pt(-100, 4000), Pt(100, 125), Pt(100, 4000), false, true},
      {"T joint of three ends, a wall in line", {{0, 0, 4000, 0, 250}, {-4000, 0, 0, 0, 250}, {0, 0, 0, 4000, 200}},
       Pt(100, 125), Pt(4000, 125), Pt(0, -125), Pt(4000, -125), false, true},
      {"T joint on a wall running through, the stem", {{0, 0, 0, 4000, 200}, {-4000, 0, 4000, 0, 250}},
       Pt(-100, 125), Pt(-100, 4000), Pt(100, 125), Pt(100, 4000), false, true},
      {"T joint on a wall running through, that wall", {{-4000, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}},
       Pt(-4000, 125), Pt(4000, 125), Pt(-4000, -125), Pt(4000, -125), true, true},
      {"X joint of four ends",
       {{0, 0, 4000, 0, 200}, {0, 0, 0, 4000, 200}, {0, 0, -4000, 0, 200}, {0, 0, 0, -4000, 200}}, Pt(100, 100),
       Pt(4000, 100), Pt(100, -100), Pt(4000, -100), false, true},
      {"walls crossing each other", {{-4000, 0, 4000, 0, 200}, {0, -4000, 0, 4000, 200}}, Pt(-4000, 100),
       Pt(4000, 100), Pt(-4000, -100), Pt(4000, -100), true, true},
      {"a straight wall meeting an arc wall at a reflex corner",
       {{6000, 3000, 3000, 3000, 250}, {3000, 3000, 0, 6000, 250, quarter}}, Pt(6000, 2875), Pt(s, 2875),
       Pt(6000, 3125), Pt(o, 3125), true, false},
      {"the arc wall of that corner", {{3000, 3000, 0, 6000, 250, quarter}, {6000, 3000, 3000, 3000, 250}},
       Pt(s, 2875), Pt(0, 5875), Pt(o, 3125), Pt(0, 6125), false, true},
      {"walls of two widths in line", {{0, 0, 4000, 0, 250}, {4000, 0, 8000, 0, 200}}, Pt(0, 125), Pt(4000, 125),
       Pt(0, -125), Pt(4000, -125), true, false},
      {"an angle too sharp for the faces to meet near the joint",
       {{0, 0, 4000, 0, 250}, {0, 0, 4000 * std::cos(sharp), 4000 * std::sin(sharp), 250}}, Pt(0, 125),
       Pt(4000, 125), Pt(0, -125), Pt(4000, -125), false, true},
      {"an end within 1.0 of the joint joins it", {{0, 0, 4000, 0, 250}, {0.5, 0, 0.5, 4000, 250}},
       Pt(125.5, 125), Pt(4000, 125), Pt(-124.5, -125), Pt(4000, -125), false, true},
      {"ends 2.0 apart stay free", {{0, 0, 4000, 0, 250}, {-2, 0, -2, 4000, 250}}, Pt(0, 125), Pt(4000, 125),
       Pt(0, -125), Pt(4000, -125), true, true},
  };
  for (const Case& c : cases) {
    const auto walls = Joined(c.walls);
    const CQzAcWall& w = *walls.front();
    const CGeBorder left = w.GetLeftBorder(), right = w.GetRightBorder();
    EXPECT_TRUE(Near(left.GetPointBegin(), c.leftBegin)) << c.name << ": left face, begin";
    EXPECT_TRUE(Near(left.GetPointEnd(), c.leftEnd)) << c.name << ": left face, end";
    EXPECT_TRUE(Near(right.GetPointBegin(), c.rightBegin)) << c.name << ": right face, begin";
    EXPECT_TRUE(Near(right.GetPointEnd(), c.rightEnd)) << c.name << ": right face, end";
    EXPECT_EQ(w.HasBeginCap(), c.beginCap) << c.name;
    EXPECT_EQ(w.HasEndCap(), c.endCap) << c.name;
    if (c.walls.front().bulge != 0.0) {
      // Still on the circles of the faces, about the arc's centre.
      EXPECT_NEAR(left.GetRadius(), 2875.0, 1e-6) << c.name;
      EXPECT_NEAR(right.GetRadius(), 3125.0, 1e-6) << c.name;
    }
  }
}

// A joint made again after a wall is taken away gives the free end its cap and square faces back.
TEST(WallJointTest, AJointMadeAgainFreesAnEndLeftAlone) {
  auto walls = Joined({{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}});
  ASSERT_FALSE(walls[0]->HasBeginCap());
  CQzAcWall* alone = walls[0].get();
  ASSERT_EQ(CQzAcWall::JoinWalls({alone}), 1);
  EXPECT_TRUE(alone->HasBeginCap());
  EXPECT_TRUE(Near(alone->GetLeftBorder().GetPointBegin(), Pt(0, 125)));
  EXPECT_TRUE(Near(alone->GetBeginBorder().GetPointBegin(), Pt(0, 125)));
  EXPECT_TRUE(Near(alone->GetBeginBorder().GetPointEnd(), Pt(0, -125)));
}

// Moved, scaled or mirrored, a joined wall's faces still end at the moved corner.
TEST(WallJointTest, FaceEndsFollowTransforms) {
  struct Case {
    const char* name;
    AcGeMatrix3d xform;
    AcGePoint3d leftBegin, rightBegin;
  } cases[] = {
      {"moved", AcGeMatrix3d::translation(AcGeVector3d(1000, 500, 0)), Pt(1125, 625), Pt(875, 375)},
      {"scaled twice", AcGeMatrix3d::scaling(2.0, Pt(0, 0)), Pt(250, 250), Pt(-250, -250)},
      // The wall now runs west; the face that was on its left is on its right.
      {"mirrored", AcGeMatrix3d::mirroring(AcGeLine3d(Pt(0, 0), AcGeVector3d(0, 1, 0))), Pt(125, -125),
       Pt(-125, 125)},
  };
  for (const Case& c : cases) {
    auto walls = Joined({{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}});
    ASSERT_EQ(walls[0]->transformBy(c.xform), Acad::eOk) << c.name;
    EXPECT_TRUE(Near(walls[0]->GetLeftBorder().GetPointBegin(), c.leftBegin)) << c.name;
    EXPECT_TRUE(Near(walls[0]->GetRightBorder().GetPointBegin(), c.rightBegin)) << c.name;
  }
}

using WallDrawingTest = EntTest;

// A wall that cannot be written stops the joint before any wall changes.
TEST_F(WallDrawingTest, AWallOpenForReadIsRefusedAndNothingChanges) {
  auto* a = new CQzAcWall(Pt(0, 0), Pt(4000, 0), 250);
  const AcDbObjectId id = Append(a);
  CQzAcWall other(Pt(0, 0), Pt(0, 4000), 250);
  CQzAcWall* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(CQzAcWall::JoinWalls({&other, read}), 0);
  EXPECT_TRUE(other.HasBeginCap());
  EXPECT_TRUE(Near(other.GetLeftBorder().GetPointBegin(), Pt(-125, 0)));
  read->close();
}

// Drawings filed before walls kept their face ends still read, their faces square.
TEST_F(WallDrawingTest, AnOlderWallRecordReadsWithSquareFaces) {
  auto walls = Joined({{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}});
  Append(walls[0].release());
  std::string text;
  ASSERT_TRUE(dxf::WriteDrawing(&db, text).ok);
  // Back to the first version's record: the version and the caps, lean and side only.
  const size_t record = text.find("100\nCQzAcWall\n 70\n2\n");
  ASSERT_NE(record, std::string::npos);
  text.replace(record, std::string("100\nCQzAcWall\n 70\n2\n").size(), "100\nCQzAcWall\n 70\n1\n");
  const size_t runs = text.find("\n 40\n", record), steps = text.find("\n295\n", record);
  ASSERT_TRUE(runs != std::string::npos && steps != std::string::npos);
  text.erase(runs, text.find('\n', steps + 5) - runs);

  std::unique_ptr<AcDbDatabase> back;
  const dxf::Status st = dxf::ReadDrawing(text, back);
  ASSERT_TRUE(st.ok) << st.error;
  AcDbObjectIdArray all;
  back->modelSpaceIds(all);
  ASSERT_EQ(all.length(), 1);
  CQzAcWall* wall = nullptr;
  ASSERT_EQ(acdbOpenObject(wall, all[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(Near(wall->GetLeftBorder().GetPointBegin(), Pt(0, 125)));
  EXPECT_FALSE(wall->HasBeginCap()) << "the caps were filed before";
  wall->close();
}

}  // namespace
