// The region kernel sees the library's entities without any caller registering them: outlines of
// slabs, holes, rafts, excavations, basement ranges and columns, the strips, faces and centre
// lines of walls, beams and other line entities.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ent_fixture.h"
#include "suite/QzLogicKernel/region_boundary_cmd.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzLogicKernel/region_area_opr.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

using KernelGeometryTest = EntTest;

// Every outline class gives its own outline as one loop, each border attached to the entity.
TEST_F(KernelGeometryTest, OutlineEntitiesGiveTheirOutline) {
  const AcDbPolyline rect = Outline({{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
  // A half-circle bulge below the bottom edge: 4000 x 3000 and the half disc of radius 2000.
  const AcDbPolyline arched = Outline({{0, 0, 1}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
  const double archedArea = 4000.0 * 3000.0 + kPi * 2000.0 * 2000.0 / 2.0;
  struct Case {
    const char* name;
    CQzAcAreaEnt* entity;
    const AcDbPolyline& outline;
    double area;
  } cases[] = {
      {"slab", new CQzAcBan(), arched, archedArea},
      {"hole", new CQzAcBanHole(), rect, 12e6},
      {"raft", new CQzAcMtjc(), rect, 12e6},
      {"excavation", new CQzAcDkw(), rect, 12e6},
      {"basement range", new CQzAcBaseRoom(), arched, archedArea},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.entity->SetBound(c.outline), 1) << c.name;
    const AcDbObjectId id = Append(c.entity);
    CGeArea area;
    ASSERT_EQ(QzFun::GetArea(id, area), 1) << c.name;
    EXPECT_NEAR(area.GetArea(), std::fabs(c.area), 1e-3) << c.name;
    for (int i = 0; i < area.GetBorderCount(); ++i) EXPECT_EQ(area.GetBorder(i).GetAttachObj(), id) << c.name;
  }
}

// The kernel takes the class's outline, so an excavation reaches as far as its working face.
TEST_F(KernelGeometryTest, ExcavationOutlineIncludesItsWorkingFace) {
  auto* dkw = new CQzAcDkw();
  ASSERT_EQ(dkw->SetBound(Outline({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}})), 1);
  ASSERT_EQ(dkw->SetWskd(100, 1), 1);
  const AcDbObjectId id = Append(dkw);
  CGeArea area;
  ASSERT_EQ(QzFun::GetArea(id, area), 1);
  EXPECT_NEAR(area.GetArea(), 2200.0 * 1200.0, 1e-3);
  EXPECT_EQ(TKPubFun::IsPtInBound(Pt(-50, 500), AcDbObjectIdArray{id}), 1);
}

// A shape that encloses nothing is no region for the kernel, and leaves nothing behind.
TEST_F(KernelGeometryTest, FlatOrMissingShapesGiveNothing) {
  CQzAcPole flat;
  ASSERT_EQ(flat.SetLocalShape(Outline({{0, 0, 0}, {400, 0, 0}, {800, 0, 0}})), 1);
  CQzAcWall unset;
  CGeBorderArray borders;
  CGeBorder line;
  EXPECT_EQ(qzcad::EntityOutline(&flat, borders), 0);
  EXPECT_EQ(qzcad::EntityBorders(&unset, borders), 0);
  EXPECT_EQ(qzcad::EntityLineBorder(&unset, line), 0);
  EXPECT_EQ(borders.GetSize(), 0);
}

TEST_F(KernelGeometryTest, ColumnOutlineIsItsPlacedShape) {
  auto* column = new CQzAcPole(Pt(1000, 1000), 400, 600);
  ASSERT_EQ(column->SetVctX(AcGeVector3d(0, 1, 0)), 1);  // turned a quarter: 600 along x
  const AcDbObjectId id = Append(column);
  CGeArea area;
  ASSERT_EQ(QzFun::GetArea(id, area), 1);
  EXPECT_NEAR(area.GetArea(), 400.0 * 600.0, 1e-6);
  EXPECT_EQ(TKPubFun::IsPtInBound(Pt(1250, 1000), AcDbObjectIdArray{id}), 1);
  EXPECT_EQ(TKPubFun::IsPtInBound(Pt(1000, 1250), AcDbObjectIdArray{id}), 0);
}

// A wall bounds with its faces and only the caps of its free ends; beams of every kind give their
// centre line and strip.
TEST_F(KernelGeometryTest, WallsAndBeamsGiveFacesStripsAndCentreLines) {
  CQzAcWall capped(Pt(0, 0), Pt(3000, 0), 200);
  CQzAcWall joined(Pt(0, 0), Pt(3000, 0), 200);
  ASSERT_EQ(joined.SetCaps(false, true), 1);
  CGeBorderArray faces;
  EXPECT_EQ(qzcad::EntityBorders(&capped, faces), 4);
  faces.RemoveAll();
  ASSERT_EQ(qzcad::EntityBorders(&joined, faces), 3);
  double capLength = 0.0;
  for (const CGeBorder& b : faces)
    if (b.GetLength() < 1000.0) capLength += b.GetLength();
  EXPECT_NEAR(capLength, 200.0, 1e-9) << "one cap, at the free end";

  CQzAcAnLiang hidden(Pt(0, 0), Pt(0, 5000), 300, 600, -1.0, 0.5);
  CGeBorder centre;
  ASSERT_EQ(qzcad::EntityLineBorder(&hidden, centre), 1);
  EXPECT_TRUE(centre.IsArc());
  EXPECT_NEAR(centre.GetPointEnd().distanceTo(Pt(0, 5000)), 0.0, 1e-9);

  CQzAcLiang beam(Pt(0, 0), Pt(5000, 0), 300, 600);
  CGeBorderArray strip;
  ASSERT_EQ(qzcad::EntityOutline(&beam, strip), 1);
  EXPECT_NEAR(CGeArea(strip).GetArea(), 5000.0 * 300.0, 1e-6);
}

// A line of no width is no region unless its line closes, but always bounds with its segments.
TEST_F(KernelGeometryTest, LinesWithoutWidthBoundWithTheirCentreLine) {
  CQzAcBanJin open(Outline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false));
  CQzAcBanJin single(Outline({{0, 0, 0}, {1000, 0, 0}}, false));
  CQzAcWQWBX closed(Outline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}));
  CGeBorderArray list;
  CGeBorder line;
  EXPECT_EQ(qzcad::EntityOutline(&open, list), 0);
  EXPECT_EQ(qzcad::EntityBorders(&open, list), 2);
  EXPECT_EQ(qzcad::EntityLineBorder(&open, line), 0) << "two segments are no single line";
  EXPECT_EQ(qzcad::EntityLineBorder(&single, line), 1);
  list.RemoveAll();
  ASSERT_EQ(qzcad::EntityOutline(&closed, list), 1);
  EXPECT_NEAR(CGeArea(list).GetArea(), 1e6, 1e-6);
}

// The tracer the suite installs for "-boundary" finds rooms between the library's walls.
TEST_F(KernelGeometryTest, BoundaryTracerFindsTheRoomBetweenWalls) {
  AcDbObjectIdArray walls;
  const AcGePoint3d c[] = {Pt(0, 0), Pt(6000, 0), Pt(6000, 4000), Pt(0, 4000)};
  for (int i = 0; i < 4; ++i) walls.append(Append(new CQzAcWall(c[i], c[(i + 1) % 4], 200)));
  AcDbPolyline outline;
  ASSERT_TRUE(qzcad::TraceBoundary(walls, Pt(3000, 2000), outline));
  EXPECT_TRUE(outline.isClosed());
  CGeArea room;
  room.ResignFrom(outline);
  EXPECT_NEAR(room.GetSignedArea(), 5800.0 * 3800.0, 1e-3) << "counter-clockwise";
  walls.removeAt(0);
  EXPECT_FALSE(qzcad::TraceBoundary(walls, Pt(3000, 2000), outline));
}

// Joined walls bound rooms with reflex corners, arcs and sides that change width with their
// inner faces alone. Hand areas: the L room is the 5750 square of its inner faces less the
// 3000 square beyond its reflex corner; the room with two widths to the south is 2875 wide on
// each half, 3875 - 125 and 3875 - 100 deep; the room behind the quarter-circle wall is the
// inner rectangle 5750 x 2750, the right triangle with legs s - 125 and s + 125 up to where the
// inner arc (radius 2875 about (0, 3000)) meets the faces, s = sqrt(2875^2 - 125^2), and the
// circular segment of that arc over its 90-degree chord, 2875^2 / 2 (pi / 2 - 1).
TEST_F(KernelGeometryTest, BoundaryTracerFindsRoomsOfJoinedWalls) {
  const double s = std::sqrt(2875.0 * 2875.0 - 125.0 * 125.0);
  struct Line {
    double x1, y1, x2, y2, width, bulge;
  };
  struct Case {
    const char* name;
    std::vector<Line> walls;
    AcGePoint3d inside;
    double area;
  } cases[] = {
      {"L room",
       {{0, 0, 6000, 0, 250, 0},
        {6000, 0, 6000, 3000, 250, 0},
        {6000, 3000, 3000, 3000, 250, 0},
        {3000, 3000, 3000, 6000, 250, 0},
        {3000, 6000, 0, 6000, 250, 0},
        {0, 6000, 0, 0, 250, 0}},
       Pt(1500, 1500),
       5750.0 * 5750.0 - 3000.0 * 3000.0},
      {"room whose south side changes width",
       {{0, 0, 3000, 0, 250, 0},
        {3000, 0, 6000, 0, 200, 0},
        {6000, 0, 6000, 4000, 250, 0},
        {6000, 4000, 0, 4000, 250, 0},
        {0, 4000, 0, 0, 250, 0}},
       Pt(3000, 2000),
       2875.0 * 3750.0 + 2875.0 * 3775.0},
      {"room behind a quarter-circle wall",
       {{0, 6000, 0, 0, 250, 0},
        {0, 0, 6000, 0, 250, 0},
        {6000, 0, 6000, 3000, 250, 0},
        {6000, 3000, 3000, 3000, 250, 0},
        {3000, 3000, 0, 6000, 250, std::tan(kPi / 8.0)}},
       Pt(1500, 1500),
       5750.0 * 2750.0 + (s - 125.0) * (s + 125.0) / 2.0 + 2875.0 * 2875.0 / 2.0 * (kPi / 2.0 - 1.0)},
  };
  for (const Case& c : cases) {
    std::vector<CQzAcWall*> made;
    for (const Line& l : c.walls) made.push_back(new CQzAcWall(Pt(l.x1, l.y1), Pt(l.x2, l.y2), l.width, -1.0, l.bulge));
    ASSERT_EQ(CQzAcWall::JoinWalls(made), 1) << c.name;
    AcDbObjectIdArray ids;
    for (CQzAcWall* w : made) ids.append(Append(w));
    AcDbPolyline outline;
    ASSERT_TRUE(qzcad::TraceBoundary(ids, c.inside, outline)) << c.name;
    CGeArea room;
    room.ResignFrom(outline);
    EXPECT_NEAR(room.GetArea(), c.area, 1e-3) << c.name;
  }
}

}  // namespace

namespace {

// A wall's strip and extents are kept between reads; they must still follow every change to
// the centre line and the widths.
TEST(LineStripTest, OutlineAndExtentsFollowChangesAfterARead) {
  CQzAcWall wall(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), 200);
  auto extents = [&]() {
    AcDbExtents e;
    EXPECT_EQ(wall.getGeomExtents(e), Acad::eOk);
    return e;
  };
  AcDbExtents e = extents();
  EXPECT_NEAR(e.maxPoint().y - e.minPoint().y, 200.0, 1e-6);
  ASSERT_TRUE(wall.setWidth(400));
  e = extents();
  EXPECT_NEAR(e.maxPoint().y - e.minPoint().y, 400.0, 1e-6);
  ASSERT_TRUE(wall.SetLeftWidth(400));
  e = extents();
  EXPECT_NEAR(e.minPoint().y, 0.0, 1e-6);
  EXPECT_NEAR(e.maxPoint().y, 400.0, 1e-6);
  ASSERT_TRUE(wall.SetLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3000, 0)));
  e = extents();
  EXPECT_NEAR(e.maxPoint().y - e.minPoint().y, 3000.0, 1e-6);
  AcDbPolyline bound;
  ASSERT_TRUE(wall.GetBound(bound));
  AcDbExtents fromBound;
  ASSERT_EQ(bound.getGeomExtents(fromBound), Acad::eOk);
  EXPECT_TRUE(fromBound.minPoint().isEqualTo(e.minPoint()) && fromBound.maxPoint().isEqualTo(e.maxPoint()));
  // A transform moves the stored line; the next read sees it.
  ASSERT_EQ(wall.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1000, 0, 0))), Acad::eOk);
  EXPECT_NEAR(extents().minPoint().x, e.minPoint().x + 1000.0, 1e-6);
}

// The tracer looks at what lies near the point first; the region it gives is the one the whole
// set gives: a room of a grid of lines, a large hall among the squares standing in it (the
// windows grow past them to the hall's sides), a square inside the hall, a point outside
// everything.
TEST_F(KernelGeometryTest, BoundaryTracerNearThePointGivesWhatTheWholeSetGives) {
  AcDbObjectIdArray set;
  auto line = [&](double x1, double y1, double x2, double y2) {
    set.append(Append(new AcDbLine(Pt(x1, y1), Pt(x2, y2))));
  };
  auto square = [&](double x, double y, double side) {
    line(x, y, x + side, y);
    line(x + side, y, x + side, y + side);
    line(x + side, y + side, x, y + side);
    line(x, y + side, x, y);
  };
  // A grid of 10 x 10 rooms of 4 m.
  for (int i = 0; i <= 10; ++i) {
    line(0, i * 4000.0, 40000, i * 4000.0);
    line(i * 4000.0, 0, i * 4000.0, 40000);
  }
  // A hall of 60 m by 40 m east of it, six squares of 3 m in it.
  square(100000, 0, 60000);
  for (double x : {120000.0, 130000.0, 140000.0})
    for (double y : {10000.0, 40000.0}) square(x, y, 3000);
  // A triangle south of the hall whose long side reaches the point's first window, its far
  // corner cut off by a short line that does not.
  line(100000, -100000, 200000, -100000);
  line(200000, -100000, 100000, -60000);
  line(100000, -60000, 100000, -100000);
  line(180000, -100000, 180000, -92000);
  AcDbPlanBox box;
  ASSERT_TRUE(acdbEntityPlanBox(set[0], box)) << "the plan index holds the lines";
  struct Case {
    const char* name;
    AcGePoint3d pt;
    bool found;
  } cases[] = {
      {"grid room", Pt(18000, 22000), true},
      {"hall among its squares", Pt(110000, 30000), true},
      {"square in the hall", Pt(131500, 41500), true},
      {"triangle cut beyond the first window", Pt(102000, -95000), true},
      {"outside everything", Pt(80000, 100000), false},
  };
  // The whole set traced at once.
  CGeBorderArray borders;
  for (const AcDbObjectId& id : set) qzcad::EntityBorders(id, borders);
  // An outline from its lowest, leftmost corner, anticlockwise.
  auto normal = [](const AcDbPolyline& pl) {
    std::vector<AcGePoint2d> v;
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
      AcGePoint2d p;
      pl.getPointAt(i, p);
      v.push_back(p);
    }
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) twice += v[i].x * v[(i + 1) % v.size()].y - v[(i + 1) % v.size()].x * v[i].y;
    if (twice < 0) std::reverse(v.begin(), v.end());
    std::rotate(v.begin(), std::min_element(v.begin(), v.end(), [](const AcGePoint2d& a, const AcGePoint2d& b) {
                  return a.y < b.y || (a.y == b.y && a.x < b.x);
                }), v.end());
    return v;
  };
  for (const Case& c : cases) {
    CAreaOprFast analysis;
    CGeArea outer;
    CGeAreaArray inner;
    const bool whole = analysis.GetBoundArea(c.pt, borders, outer, inner) != 0;
    EXPECT_EQ(whole, c.found) << c.name;
    AcDbPolyline got;
    EXPECT_EQ(qzcad::TraceBoundary(set, c.pt, got), whole) << c.name;
    if (!whole) continue;
    outer.Adjust(1);
    AcDbPolyline expected;
    ASSERT_EQ(outer.GetPoly(expected), 1) << c.name;
    const std::vector<AcGePoint2d> a = normal(got), b = normal(expected);
    ASSERT_EQ(a.size(), b.size()) << c.name;
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].isEqualTo(b[i])) << c.name << ", vertex " << i;
  }
}

}  // namespace
