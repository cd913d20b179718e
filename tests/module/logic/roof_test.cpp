// Roof edges offset from wall outlines, and single- and two-slope roofs on a roof edge outline:
// which slab takes which eave's plane, what a refused roof leaves behind (nothing), and the
// flat piece a concave outline keeps.
#include <cmath>

#include "arx/db/curves.h"
#include "module/logic/roof_fixture.h"

namespace {

using namespace roof_test;

// The three points of an eave's plane as the eave step gives them: the edge at height h and the
// point 100 inside from its middle at h + 100 x slope.
AcGePoint3dArray Eave(AcGePoint3d s, AcGePoint3d e, AcGeVector3d inward, double h, double slope) {
  const AcGePoint3d m = s + (e - s) / 2.0 + inward * 100.0;
  return Pts({P(s.x, s.y, h), P(e.x, e.y, h), P(m.x, m.y, h + 100.0 * slope)});
}

class RoofBuildTest : public RoofTest {
 protected:
  AcDbObjectId outline;
  void SetUp() override {
    RoofTest::SetUp();
    outline = Poly(Rect(0, 0, 8000, 6000));
  }
};

TEST_F(RoofBuildTest, RoofEdgesAreTheWallOutlinesGrownOutward) {
  AcDbPolyline cw = Rect(10000, 0, 14000, 3000);
  cw.reverseCurve();
  const AcDbObjectId grows = Poly(Rect(0, 0, 4000, 3000));
  const AcDbObjectId grows2 = Poly(cw);
  const AcDbObjectId line = [&] {
    AcDbObjectId id;
    auto* l = new AcDbLine(P(0, 9000), P(5000, 9000));
    EXPECT_EQ(db.appendToModelSpace(id, l), Acad::eOk);
    l->close();
    return id;
  }();
  const int before = Entities();
  EXPECT_EQ(Logic()->DrawWmEdgeAuto(AcArray<AcDbObjectId>{grows, line, grows2}, 500), 1);
  EXPECT_EQ(Logic()->DrawWmEdgeAuto(AcArray<AcDbObjectId>{}, 500), 1);
  EXPECT_TRUE(grows.isErased() && line.isErased() && grows2.isErased()) << "every given outline goes";
  AcDbObjectIdArray ids;
  db.modelSpaceIds(ids);
  ASSERT_EQ(ids.length(), before - 3 + 2);
  for (int k : {ids.length() - 2, ids.length() - 1}) {
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, ids[k], AcDb::kForRead), Acad::eOk);
    double area = 0;
    pl->getArea(area);
    EXPECT_NEAR(area, 5000.0 * 4000.0, 1e-3);
    EXPECT_EQ(pl->layerName(), L"QZ_屋面板边线");
    EXPECT_TRUE(pl->isClosed());
    pl->close();
  }
}

TEST_F(RoofBuildTest, ARoofEdgeThatCannotBeOffsetLeavesNone) {
  const AcDbObjectId small = Poly(Rect(0, 0, 600, 600));
  const int before = Entities();
  EXPECT_EQ(Logic()->DrawWmEdgeAuto(AcArray<AcDbObjectId>{small}, -500), 1);
  EXPECT_TRUE(small.isErased());
  EXPECT_EQ(Entities(), before - 1);
  EXPECT_TRUE(transcript.empty());
}

TEST_F(RoofBuildTest, ASingleSlopeSlabLiesInItsEavesPlane) {
  AcGePoint3dArray eave = Eave(P(0, 0), P(8000, 0), AcGeVector3d(0, 1, 0), 3000, 0.5);
  EXPECT_EQ(Logic()->DrawWmSingleSlope(outline, eave), 5100);
  const AcDbObjectIdArray slabs = Slabs();
  ASSERT_EQ(slabs.length(), 1);
  const SlabState s = ReadSlab(slabs[0]);
  EXPECT_TRUE(s.sloped);
  EXPECT_NEAR(s.ZAt(0, 0), 3000, 1e-6);
  EXPECT_NEAR(s.ZAt(5000, 6000), 6000, 1e-6);
  EXPECT_NEAR(s.area, 8000.0 * 6000.0, 1e-3);

  const AcDbObjectId point = Poly(Rect(0, 0, 0.5, 0.5));
  EXPECT_EQ(Logic()->DrawWmSingleSlope(point, eave), -5001);
  EXPECT_EQ(Slabs().length(), 1);
}

// Two eaves at 3000 and 0.5 on the long sides: the ridge halfway, at 4500.
const AcGePoint3dArray kSouth = Eave(P(0, 0), P(8000, 0), AcGeVector3d(0, 1, 0), 3000, 0.5);
const AcGePoint3dArray kNorth = Eave(P(8000, 6000), P(0, 6000), AcGeVector3d(0, -1, 0), 3000, 0.5);

TEST_F(RoofBuildTest, TwoSlopesMeetOnTheRidgeWhicheverEaveComesFirst) {
  struct Case {
    const char* name;
    AcGePoint3dArray first, second;
  } cases[] = {{"south first", kSouth, kNorth}, {"north first", kNorth, kSouth}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    outline = Poly(Rect(0, 0, 8000, 6000));
    EXPECT_EQ(Logic()->DrawWmTwoSlope(outline, c.first, c.second),
              5100);
    const AcDbObjectIdArray slabs = Slabs();
    ASSERT_EQ(slabs.length(), 2) << "the whole slab is gone";
    EXPECT_EQ(Entities(), 3) << "the split line is gone, the outline stays";
    for (const AcDbObjectId& id : slabs) {
      const SlabState s = ReadSlab(id);
      ASSERT_TRUE(s.sloped);
      EXPECT_NEAR(s.area, 8000.0 * 3000.0, 1e-3);
      // Each slab takes the plane of the eave on its own outline.
      const bool south = s.HasVertex(0, 0);
      EXPECT_NEAR(s.ZAt(1000, south ? 0 : 6000), 3000, 1e-6);
      EXPECT_NEAR(s.ZAt(4000, 3000), 4500, 1e-6) << "on the ridge";
    }
  }
}

TEST_F(RoofBuildTest, ARefusedTwoSlopeRoofLeavesTheDrawingAsItWas) {
  struct Case {
    const char* name;
    AcGePoint3dArray first, second;
  } cases[] = {
      {"one plane twice", kSouth, kSouth},
      {"parallel planes", kSouth, Eave(P(0, 3000), P(8000, 3000), AcGeVector3d(0, 1, 0), 4000, 0.5)},
      {"a short point set", Pts({P(0, 0, 3000), P(8000, 0, 3000)}), kNorth},
      // The north eave far above: the ridge at y = 10000, outside the outline, cuts nothing.
      {"ridge outside the outline", kSouth, Eave(P(8000, 6000), P(0, 6000), AcGeVector3d(0, -1, 0), 10000, 0.5)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript.clear();
    const int before = Entities();
    EXPECT_EQ(Logic()->DrawWmTwoSlope(outline, c.first, c.second),
              -5001);
    EXPECT_TRUE(Printed(L"不能形成板"));
    EXPECT_EQ(Entities(), before);
    EXPECT_FALSE(outline.isErased());
  }
}

TEST_F(RoofBuildTest, AnLThatTheRidgeCutsInThreeKeepsOnePieceFlat) {
  // The ridge x + y = 6000 of the south eave at 3000 and the inner eave x = 2000 at 5000 crosses
  // both arms.
  const AcDbObjectId l = Poly(Outline({{0, 0}, {8000, 0}, {8000, 2000}, {2000, 2000}, {2000, 8000}, {0, 8000}}));
  AcGePoint3dArray south = Eave(P(0, 0), P(8000, 0), AcGeVector3d(0, 1, 0), 3000, 0.5);
  AcGePoint3dArray inner = Eave(P(2000, 2000), P(2000, 8000), AcGeVector3d(-1, 0, 0), 5000, 0.5);
  EXPECT_EQ(Logic()->DrawWmTwoSlope(l, south, inner), 5100);
  const AcDbObjectIdArray slabs = Slabs();
  ASSERT_EQ(slabs.length(), 3);
  int sloped = 0;
  double area = 0;
  for (const AcDbObjectId& id : slabs) {
    const SlabState s = ReadSlab(id);
    sloped += s.sloped ? 1 : 0;
    area += s.area;
  }
  EXPECT_EQ(sloped, 2);
  EXPECT_NEAR(area, 8000.0 * 2000 + 2000.0 * 6000, 1e-3);
}

}  // namespace
