// Slabs from traced outlines, rectangles and circles, rows of precast planks, the boundary
// command behind the traced outlines, and the wall-side offset of the roof-edge input.
#include <cmath>

#include "arx/db/curves.h"
#include "module/logic/slab_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzLogicKernel/region_line_opr.h"

namespace slab_test {
namespace {

// Corners run counter-clockwise when x0 < x1 and y0 < y1. The closed flag supplies the fourth
// side, so the first corner is not repeated.
AcDbPolyline RectOutline(double x0, double y0, double x1, double y1) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(x0, y0));
  pl.addVertexAt(1, AcGePoint2d(x1, y0));
  pl.addVertexAt(2, AcGePoint2d(x1, y1));
  pl.addVertexAt(3, AcGePoint2d(x0, y1));
  pl.setClosed(true);
  return pl;
}

// Both helpers close what they open before returning, because SlabTest::TearDown expects the
// database to have no open objects.
class Builders : public SlabTest {
 protected:
  AcDbObjectId Outline(const AcDbPolyline& shape) {
    // The database takes ownership of an appended entity, so the shape, often a temporary, is
    // copied into one made on the heap.
    auto* pl = new AcDbPolyline();
    *pl = shape;
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, pl), Acad::eOk);
    pl->close();
    return id;
  }
  AcGePoint3d PlankPosition(AcDbObjectId id) {
    CQzAcYzBan* plank = nullptr;
    EXPECT_EQ(acdbOpenObject(plank, id, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d p = plank->GetPosition();
    plank->close();
    return p;
  }
};

TEST_F(Builders, OutlineOfAnExistingSlabIsRefusedAndTheOthersAreMade) {
  AcArray<AcDbObjectId> first;
  logic.DrawBanArea(AcArray<AcDbObjectId>{Outline(RectOutline(0, 0, 4000, 3000))}, first);
  ASSERT_EQ(first.length(), 1);
  // Emptied so that the message checked below can only come from the second call.
  transcript.clear();
  AcArray<AcDbObjectId> outlines, made;
  outlines.append(Outline(RectOutline(0, 0, 4000, 3000)));      // the same as the slab
  outlines.append(Outline(RectOutline(2000, 0, 6000, 3000)));   // overlapping it
  outlines.append(Outline(RectOutline(10000, 0, 12000, 2000)));
  outlines.append(Outline(RectOutline(10000, 0, 12000, 2000)));  // traced twice in one pass
  logic.DrawBanArea(outlines, made);
  EXPECT_EQ(made.length(), 2);
  EXPECT_TRUE(Printed(L"\n 存在板间的覆盖，不能自动生成板"));
  // The slab of the first call plus the two made from the four outlines.
  EXPECT_EQ(LiveSlabs(), 3);
}

TEST_F(Builders, RectangleAndCircleBecomeSlabs) {
  AcGePoint3dArray corners;
  for (AcGePoint3d p : {P(0, 0), P(3000, 0), P(3000, 2000), P(0, 2000)}) corners.append(p);
  AcArray<AcDbObjectId> made;
  logic.DrawBanRect(corners, made);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), 6e6, 1e-6);

  AcDbPolyline circle;
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. Two of them
  // between points 2000 apart close a circle of radius 1000.
  circle.addVertexAt(0, AcGePoint2d(6000, 1000), 1.0);
  circle.addVertexAt(1, AcGePoint2d(8000, 1000), 1.0);
  circle.setClosed(true);
  // Emptied so that the length of 1 below counts the circle's slab and not the rectangle's.
  made.setLogicalLength(0);
  logic.DrawBanCircle(Outline(circle), made);
  ASSERT_EQ(made.length(), 1);
  EXPECT_NEAR(AreaOf(made[0]), M_PI * 1000.0 * 1000.0, 1e-3);
}

TEST_F(Builders, PlanksStepOneWidthEachToTheChosenSide) {
  // DrawYzBan is given no component, so the current one must be set first. The fixture gives
  // kYzBan a kd of 600 and a cd of 3900.
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kYzBan));
  AcArray<AcDbObjectId> left, right;
  logic.DrawYzBan(P(0, 0), P(3900, 0), 1, 3, left);
  ASSERT_EQ(left.length(), 3);
  for (int i = 0; i < 3; ++i) {
    // x is the middle of the 3900 base edge, and y grows by one plank width: 0, 600, 1200.
    EXPECT_TRUE(PlankPosition(left[i]).isEqualTo(P(1950, 600.0 * i))) << "plank " << i;
    EXPECT_NEAR(AreaOf(left[i]), 600.0 * 3900.0, 1e-6);
  }
  logic.DrawYzBan(P(0, -1000), P(3900, -1000), -1, 2, right);
  ASSERT_EQ(right.length(), 2);
  // Side -1 steps the other way: -1000 - 600 = -1600.
  EXPECT_TRUE(PlankPosition(right[1]).isEqualTo(P(1950, -1600)));
}

TEST_F(Builders, RowThatCannotBeLaidIsRefusedWithItsMessage) {
  struct Case {
    const char* name;
    int com;
    AcGePoint3d b;
    int count;
  };
  const Case cases[] = {
      {"no planks asked", kYzBan, P(3900, 0), 0},
      {"a negative count", kYzBan, P(3900, 0), -2},
      {"component without a plank width", kYzBanNoWidth, P(3900, 0), 3},
      {"base edge shorter than the tolerance", kYzBan, P(0.5, 0), 3},
      {"no base edge", kYzBan, P(0, 0), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, since kYzBanNoWidth has no kd row in the fixture while the other cases
    // use kYzBan.
    ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(c.com));
    transcript.clear();
    AcArray<AcDbObjectId> made;
    logic.DrawYzBan(P(0, 0), c.b, 1, c.count, made);
    EXPECT_EQ(made.length(), 0);
    // The whole transcript is compared, so the message must appear once and alone; that is why it
    // is cleared for each case.
    EXPECT_EQ(transcript, WideToUtf8(L"预置板生成失败！"));
    EXPECT_EQ(LiveSlabs(), 0);
  }
}

TEST_F(Builders, WallSideOffsetMovesOuterWallBordersOutAndStopsAtAnUnknownMode) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  CGeBorderArray b;
  for (int i = 0; i < members.length(); ++i) {
    CGeBorder* line = CGeLineOpr::CreateBorder(members[i]);
    // Stops before the null would be dereferenced. The border is this loop's to delete, and only
    // after Add has read it.
    ASSERT_NE(line, nullptr);
    b.Add(*line);
    delete line;
  }
  CGeAreaArray areas;
  CGeArea room(b);
  areas.Add(room);
  logic.OffsetAreasByWallBase(1, areas);
  EXPECT_NEAR(areas[0].GetArea(), 16e6, 1.0);
  // Works on the same array that mode 1 left at 4000 x 4000. Each side goes out by 100, half the
  // 200 wall, which gives 4200 x 4200.
  logic.OffsetAreasByWallBase(7, areas);
  EXPECT_NEAR(areas[0].GetArea(), 4200.0 * 4200.0, 1.0);
}

TEST_F(Builders, BoundaryCommandReplacesTheListedOutlinesOnlyWhenItTraces) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  // Lies far from the room, so its later erasure comes from being listed and not from touching the
  // traced area.
  const AcDbObjectId old = Outline(RectOutline(20000, 0, 21000, 1000));
  AcArray<AcDbObjectId> outlines;
  outlines.append(old);
  // Round a point outside every room nothing is traced, and the listed outline stays.
  EXPECT_NE(logic.DoBoundaryCmd(members, P(9000, 9000), outlines), RTNORM);
  ASSERT_EQ(outlines.length(), 1);
  EXPECT_EQ(outlines[0], old);
  EXPECT_FALSE(old.isErased());

  EXPECT_EQ(logic.DoBoundaryCmd(members, P(2000, 2000), outlines), RTNORM);
  ASSERT_EQ(outlines.length(), 1);
  EXPECT_TRUE(old.isErased());
  CGeArea traced;
  ASSERT_TRUE(QzFun::GetArea(outlines[0], traced));
  // The trace follows the inner wall faces: 4000 less 100 at each end is 3800.
  EXPECT_NEAR(traced.GetArea(), 3800.0 * 3800.0, 1.0);
}

}  // namespace
}  // namespace slab_test
