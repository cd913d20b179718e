// Walls joined as the wall module joins them: at each joint a face runs on or stops where it meets
// the face of the next wall round the joint, a joined end loses its cap, and the face ends stay
// with the wall through transforms and drawing files.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arx/db/polyline.h"
#include "arx/dxf/dxf_file.h"
#include "ent_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/region_area_opr.h"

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

// The corners of a wall's outline.
std::vector<AcGePoint3d> OutlineCorners(const CQzAcWall& w) {
  AcDbPolyline outline;
  EXPECT_TRUE(w.GetBound(outline));
  std::vector<AcGePoint3d> corners(outline.numVerts());
  for (unsigned k = 0; k < outline.numVerts(); ++k) outline.getPointAt(k, corners[k]);
  return corners;
}

// A joint made again after a wall is taken away gives the free end its cap and square faces back,
// and its outline the square end.
TEST(WallJointTest, AJointMadeAgainFreesAnEndLeftAlone) {
  auto walls = Joined({{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}});
  ASSERT_FALSE(walls[0]->HasBeginCap());
  CQzAcWall* alone = walls[0].get();
  const std::vector<AcGePoint3d> joined = OutlineCorners(*alone);
  EXPECT_TRUE(std::any_of(joined.begin(), joined.end(), [](const AcGePoint3d& p) { return Near(p, Pt(-125, -125)); }))
      << "the outline reaches the outer corner";
  ASSERT_EQ(CQzAcWall::JoinWalls({alone}), 1);
  EXPECT_TRUE(alone->HasBeginCap());
  EXPECT_TRUE(Near(alone->GetLeftBorder().GetPointBegin(), Pt(0, 125)));
  EXPECT_TRUE(Near(alone->GetBeginBorder().GetPointBegin(), Pt(0, 125)));
  EXPECT_TRUE(Near(alone->GetBeginBorder().GetPointEnd(), Pt(0, -125)));
  const std::vector<AcGePoint3d> square = OutlineCorners(*alone);
  ASSERT_EQ(square.size(), 4u);
  for (const AcGePoint3d& p : {Pt(0, 125), Pt(4000, 125), Pt(4000, -125), Pt(0, -125)})
    EXPECT_TRUE(std::any_of(square.begin(), square.end(), [&](const AcGePoint3d& q) { return Near(q, p); }))
        << "no corner at (" << p.x << ", " << p.y << ")";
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

// The plan area of a wall's outline as the region kernel takes it.
double OutlineArea(const AcDbObjectId& id) {
  CGeArea area;
  return QzFun::GetArea(id, area) ? area.GetArea() : 0.0;
}

// Of a circle of radius r, the area between the chord at height 0 and the one at height h (h <= r):
// the integral of sqrt(r^2 - u^2) from 0 to h.
double CircleStrip(double r, double h) { return h / 2.0 * std::sqrt(r * r - h * h) + r * r / 2.0 * std::asin(h / r); }

// The outlines of joined walls share each joint out between them: one region as large as the
// walls' plan worked out by hand (no corner left out) and as large as their outlines together
// (none overlapping another). Each wall's box still holds the centre line it draws.
TEST_F(WallDrawingTest, JoinedOutlinesShareTheirJointsWithoutGapOrOverlap) {
  const double pi = 4.0 * std::atan(1.0);
  const double quarter = std::tan(pi / 8.0);
  // The straight wall against the quarter-circle wall at its reflex corner: the straight strip,
  // the quarter annulus 2875 .. 3125 about (0, 3000), the corner below the straight wall's centre
  // line out to the inner circle, less where the strip and the annulus overlap above it.
  const double reflex = 3000.0 * 250.0 + pi / 4.0 * (3125.0 * 3125.0 - 2875.0 * 2875.0) +
                        (3000.0 * 125.0 - CircleStrip(2875.0, 125.0)) - (CircleStrip(3125.0, 125.0) - 3000.0 * 125.0);
  // A stem 200 wide out to x = 7000 from the middle of an arc wall 250 wide round (0, 0), radius
  // 3000, from -45 to 45 degrees: the quarter annulus and the stem beyond its outer face.
  const double arcT =
      pi / 4.0 * (3125.0 * 3125.0 - 2875.0 * 2875.0) + 2.0 * (7000.0 * 100.0 - CircleStrip(3125.0, 100.0));
  const double h = 3000.0 * std::sqrt(0.5);
  struct Case {
    const char* name;
    std::vector<WallLine> walls;
    double area;
  } cases[] = {
      {"L joint", {{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 250}}, 4125.0 * 250.0 + 250.0 * 3875.0},
      {"L joint of walls of two widths", {{0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}},
       4100.0 * 250.0 + 200.0 * 3875.0},
      {"T joint of three ends", {{-4000, 0, 0, 0, 250}, {0, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}},
       8000.0 * 250.0 + 200.0 * 3875.0},
      {"T joint of three ends whose run narrows",
       {{-4000, 0, 0, 0, 250}, {0, 0, 4000, 0, 200}, {0, 0, 0, 4000, 200}},
       4000.0 * 250.0 + 4000.0 * 200.0 + 100.0 * 3875.0 + 100.0 * 3900.0},
      {"T joint on a wall running through", {{-4000, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}},
       8000.0 * 250.0 + 200.0 * 3875.0},
      {"T joint on an arc wall running through", {{h, -h, h, h, 250, quarter}, {3000, 0, 7000, 0, 200}}, arcT},
      {"X joint of four ends",
       {{0, 0, 4000, 0, 200}, {0, 0, 0, 4000, 200}, {0, 0, -4000, 0, 200}, {0, 0, 0, -4000, 200}},
       2.0 * 8000.0 * 200.0 - 200.0 * 200.0},
      {"X joint of a wall running through and two ends",
       {{-4000, 0, 4000, 0, 250}, {0, 0, 0, 4000, 200}, {0, 0, 0, -4000, 200}}, 8000.0 * 250.0 + 2.0 * 200.0 * 3875.0},
      {"a straight wall meeting an arc wall at a reflex corner",
       {{6000, 3000, 3000, 3000, 250}, {3000, 3000, 0, 6000, 250, quarter}}, reflex},
      {"walls of two widths in line", {{0, 0, 4000, 0, 250}, {4000, 0, 8000, 0, 200}}, 4000.0 * 250.0 + 4000.0 * 200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto walls = Joined(c.walls);
    AcDbObjectIdArray ids;
    double sum = 0.0;
    for (auto& w : walls) {
      const AcDbObjectId id = Append(w.release());
      ids.append(id);
      sum += OutlineArea(id);
      CQzAcWall* wall = nullptr;
      ASSERT_EQ(acdbOpenObject(wall, id, AcDb::kForRead), Acad::eOk);
      AcDbExtents box;
      ASSERT_EQ(wall->getGeomExtents(box), Acad::eOk);
      AcDbPolyline outline;
      ASSERT_TRUE(wall->GetBound(outline));
      const CGeBorder centre = wall->GetLCent();
      wall->close();
      std::vector<AcGePoint3d> held = {centre.GetPointBegin(), centre.GetPointEnd()};
      for (unsigned k = 0; k < outline.numVerts(); ++k) {
        AcGePoint3d v;
        outline.getPointAt(k, v);
        held.push_back(v);
      }
      for (const AcGePoint3d& p : held)
        EXPECT_TRUE(p.x >= box.minPoint().x - 1e-9 && p.x <= box.maxPoint().x + 1e-9 && p.y >= box.minPoint().y - 1e-9 &&
                    p.y <= box.maxPoint().y + 1e-9)
            << "(" << p.x << ", " << p.y << ") outside the box";
    }
    CGeAreaArray united;
    CAreaOprFast opr;
    ASSERT_EQ(opr.AnalyseAreas(ids, united, 0), 1);
    ASSERT_EQ(united.GetSize(), 1);
    EXPECT_NEAR(united[0].GetArea(), c.area, 1e-3) << "the joint is covered";
    EXPECT_NEAR(sum, c.area, 1e-3) << "no outline overlaps another";
    QzFun::ent::Erase(ids);
  }
}

// Moved, scaled or mirrored, a joined wall's outline is the outline it had, moved, scaled or
// mirrored: here a stem whose outline closes along the arc face of the wall it stops against.
TEST_F(WallDrawingTest, OutlinesFollowTransforms) {
  const double h = 3000.0 * std::sqrt(0.5), quarter = std::tan(std::atan(1.0) / 2.0);
  struct Case {
    const char* name;
    AcGeMatrix3d xform;
    double scale;
  } cases[] = {
      {"moved", AcGeMatrix3d::translation(AcGeVector3d(1000, 500, 0)), 1.0},
      {"scaled twice", AcGeMatrix3d::scaling(2.0, Pt(0, 0)), 2.0},
      {"mirrored", AcGeMatrix3d::mirroring(AcGeLine3d(Pt(0, 0), AcGeVector3d(0, 1, 0))), 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto walls = Joined({{3000, 0, 7000, 0, 200}, {h, -h, h, h, 250, quarter}});
    const AcDbObjectId stem = Append(walls[0].release());
    const double before = OutlineArea(stem);
    CQzAcWall* wall = nullptr;
    ASSERT_EQ(acdbOpenObject(wall, stem, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(wall->transformBy(c.xform), Acad::eOk);
    wall->close();
    EXPECT_NEAR(OutlineArea(stem), before * c.scale * c.scale, 1e-3);
    QzFun::ent::Erase(stem);
  }
}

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

// Drawings filed before walls kept their face ends still read, their faces square; those filed
// before the closures of the joined ends, each joined end closing through its centre-line end.
TEST_F(WallDrawingTest, OlderWallRecordsRead) {
  // A stem 200 wide that stops against a wall running through, 250 wide.
  auto walls = Joined({{0, 0, 0, 4000, 200}, {-4000, 0, 4000, 0, 250}});
  Append(walls[0].release());
  std::string written;
  ASSERT_TRUE(dxf::WriteDrawing(&db, written).ok);
  struct Case {
    const char* name;
    const char* version;
    const char* cutFrom;  // the record's groups from here to the last closure bulge go
    double faceBegin, area;
  } cases[] = {
      // Closing along the face of the wall it stops against.
      {"the current record", "3", nullptr, 125.0, 200.0 * 3875.0},
      // Closing through the centre-line end: the triangle down to it as well.
      {"a record without closures", "2", "\n296\n", 125.0, 200.0 * 3875.0 + 200.0 * 125.0 / 2.0},
      // Square to the centre-line end.
      {"a record without face ends", "1", "\n 40\n", 0.0, 200.0 * 4000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = written;
    const std::string marker = "100\nCQzAcWall\n 70\n3\n";
    const size_t record = text.find(marker);
    ASSERT_NE(record, std::string::npos);
    text.replace(record, marker.size(), "100\nCQzAcWall\n 70\n" + std::string(c.version) + "\n");
    if (c.cutFrom != nullptr) {
      const size_t from = text.find(c.cutFrom, record), last = text.find("\n143\n", record);
      ASSERT_TRUE(from != std::string::npos && last != std::string::npos);
      text.erase(from, text.find('\n', last + 5) - from);
    }
    std::unique_ptr<AcDbDatabase> back;
    const dxf::Status st = dxf::ReadDrawing(text, back);
    ASSERT_TRUE(st.ok) << st.error;
    AcDbObjectIdArray all;
    back->modelSpaceIds(all);
    ASSERT_EQ(all.length(), 1);
    CQzAcWall* wall = nullptr;
    ASSERT_EQ(acdbOpenObject(wall, all[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(Near(wall->GetLeftBorder().GetPointBegin(), Pt(-100, c.faceBegin)));
    EXPECT_FALSE(wall->HasBeginCap()) << "the caps were filed before";
    AcDbPolyline outline;
    EXPECT_TRUE(wall->GetBound(outline));
    wall->close();
    CGeArea area;
    area.ResignFrom(outline);
    EXPECT_NEAR(area.GetArea(), c.area, 1e-3);
  }
}

}  // namespace
