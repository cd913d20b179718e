// The multi-slope roof build's eave planes as the kernel's roof service receives them, through a
// stand-in of the service that records them and hands back the faces a test gives it: one plane
// per eave point rising inward at its edge's slope, each with its lines to its neighbours; an
// outline turned counter-clockwise with each slope kept on its edge, an arc's eave points, an
// outline seen from below; and what becomes of the faces the service gives.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "logic/PDInfo.h"
#include "module/logic/roof_fixture.h"
#include "suite/QzArxCore/err_log.h"
#include "suite/QzLogicKernel/roof_planes.h"

namespace {

struct PlaneSeen {
  AcGePoint3d p[3];
  AcGePlane plane;
  std::vector<AcGeLine3d> lines;
};

struct Service {
  std::vector<PlaneSeen> planes;
  int calls = 0;
  std::vector<AcGePoint3dArray> faces;  // handed back
  bool fail = false;
} g_service;

}  // namespace

// Takes the place of the kernel's service for this program.
int MultiPD::GetSpaceWM(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces) {
  ++g_service.calls;
  if (g_service.fail) throw std::runtime_error("service failed");
  g_service.planes.clear();
  for (INT_PTR i = 0; i < planes.GetSize(); ++i) {
    PlaneSeen s;
    for (int k = 0; k < 3; ++k) s.p[k] = planes[i]->GetPoint(k);
    s.plane = planes[i]->GetPlane();
    for (const AcGeLine3d& l : planes[i]->GetIntersectLines()) s.lines.push_back(l);
    g_service.planes.push_back(s);
  }
  faces.RemoveAll();
  for (const AcGePoint3dArray& f : g_service.faces) {
    AcGePoint3dArray copy = f;
    faces.Add(copy);
  }
  return 1;
}

namespace {

using namespace roof_test;

CArray<PDInfo, PDInfo&> Records(std::initializer_list<double> slopes, double height = 3000) {
  CArray<PDInfo, PDInfo&> out;
  for (double s : slopes) {
    PDInfo r;
    r.slope = s;
    r.angle = std::atan(s);
    r.height = height;
    out.Add(r);
  }
  return out;
}

double ZAt(const AcGePlane& plane, double x, double y) {
  return AcGePoint3d(x, y, 0).project(plane, AcGeVector3d::kZAxis).z;
}

class MultiSlopeSetupTest : public RoofTest {
 protected:
  void SetUp() override {
    RoofTest::SetUp();
    g_service = Service();
    QzCls::oth::CErrLog::ClearLog();
  }
  // Every plane holds its eave at its height, rises inward at `slope` and has its lines with the
  // plane before and after it in the list, in that order after its eave's.
  void ExpectEavePlanes(const std::vector<double>& slopes, double height) {
    const auto& planes = g_service.planes;
    ASSERT_EQ(planes.size(), slopes.size());
    for (size_t i = 0; i < planes.size(); ++i) {
      SCOPED_TRACE(i);
      const PlaneSeen& s = planes[i];
      EXPECT_NEAR(s.p[0].z, height, 1e-9);
      EXPECT_NEAR(s.p[1].z, height, 1e-9);
      // 100 in from the eave's middle, 100 x slope higher.
      const AcGePoint3d mid = s.p[0] + (s.p[1] - s.p[0]) / 2.0;
      EXPECT_NEAR(AcGePoint2d(mid.x, mid.y).distanceTo(AcGePoint2d(s.p[2].x, s.p[2].y)), 100.0, 1e-9);
      EXPECT_NEAR(s.p[2].z - height, 100.0 * slopes[i], 1e-9);
      ASSERT_EQ(s.lines.size(), 3u);
      const PlaneSeen& prev = planes[(i + planes.size() - 1) % planes.size()];
      const PlaneSeen& next = planes[(i + 1) % planes.size()];
      for (const auto& [line, other] : {std::pair{s.lines[1], &prev}, std::pair{s.lines[2], &next}}) {
        const AcGePoint3d on = line.pointOnLine();
        EXPECT_TRUE(s.plane.isOn(on, AcGeTol(1e-6, 1e-9)));
        EXPECT_TRUE(other->plane.isOn(on, AcGeTol(1e-6, 1e-9)));
        EXPECT_TRUE(other->plane.isOn(on + line.direction() * 1000.0, AcGeTol(1e-6, 1e-9)));
      }
    }
  }
};

TEST_F(MultiSlopeSetupTest, ACounterClockwiseOutlineGivesOnePlanePerEdgeRisingInward) {
  const AcDbObjectId outline = Poly(Rect(0, 0, 8000, 6000));
  CArray<PDInfo, PDInfo&> records = Records({0.5, 0.6, 0.7, 0.8});
  EXPECT_EQ(Logic()->DrawWmMultiSlope(outline, records), -5001) << "no face, no slab";
  ASSERT_EQ(g_service.calls, 1);
  ExpectEavePlanes({0.5, 0.6, 0.7, 0.8}, 3000);
  EXPECT_TRUE(g_service.planes[0].p[0].isEqualTo(P(0, 0, 3000)));
  EXPECT_TRUE(g_service.planes[0].p[1].isEqualTo(P(8000, 0, 3000)));
  EXPECT_NEAR(ZAt(g_service.planes[0].plane, 4000, 1000), 3500, 1e-6) << "rises inward";
}

TEST_F(MultiSlopeSetupTest, AClockwiseOutlineIsTurnedAndEachSlopeStaysOnItsEdge) {
  // Drawn west, north, east, south; the records follow that order.
  const AcDbObjectId outline = Poly(Outline({{0, 0}, {0, 6000}, {8000, 6000}, {8000, 0}}));
  CArray<PDInfo, PDInfo&> records = Records({0.1, 0.2, 0.3, 0.4});
  Logic()->DrawWmMultiSlope(outline, records);
  // Turned with its start kept: south, east, north, west.
  ExpectEavePlanes({0.4, 0.3, 0.2, 0.1}, 3000);
  EXPECT_TRUE(g_service.planes[0].p[1].isEqualTo(P(8000, 0, 3000)));
  EXPECT_NEAR(ZAt(g_service.planes[3].plane, 1000, 3000), 3000 + 0.1 * 1000, 1e-6) << "the west edge's slope";
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, outline, AcDb::kForRead), Acad::eOk);
  AcGePoint2d second;
  pl->getPointAt(1, second);
  pl->close();
  EXPECT_TRUE(second.isEqualTo(AcGePoint2d(8000, 0))) << "the outline in the drawing runs the other way";
  EXPECT_DOUBLE_EQ(records[0].slope, 0.1) << "the caller's records stay as they were";
  EXPECT_DOUBLE_EQ(records[3].slope, 0.4);
}

TEST_F(MultiSlopeSetupTest, AnArcEdgeIsARunOfShortEavesThroughItsInnerPoints) {
  // The north edge an arc bulging out.
  AcDbPolyline pl = Rect(0, 0, 8000, 6000);
  pl.setBulgeAt(2, 0.25);
  const AcDbObjectId outline = Poly(pl);
  CArray<PDInfo, PDInfo&> records = Records({0.5, 0.5, 0.7, 0.5});
  Logic()->DrawWmMultiSlope(outline, records);
  ExpectEavePlanes({0.5, 0.5, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.5}, 3000);
  const auto& planes = g_service.planes;
  // Its start and ten points inside it, each on the arc.
  const CGeBorder arc(P(8000, 6000), P(0, 6000), 0.25);
  for (size_t i = 2; i < 13; ++i) {
    EXPECT_TRUE(arc.IsPtOn(AcGePoint3d(planes[i].p[0].x, planes[i].p[0].y, 0), 1e-6)) << i;
    EXPECT_GT(planes[i].p[0].distanceTo(planes[i].p[1]), 1.0) << i;
  }
}

TEST_F(MultiSlopeSetupTest, EavePointsWithin1OfTheOneBeforeAreDropped) {
  // A notch with an arc 6 long: its inner points lie about 0.6 apart.
  const AcDbObjectId outline = Poly(Outline({{0, 0}, {4000, 0}, {4006, 0}, {8000, 0}, {8000, 6000}, {0, 6000}}));
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, outline, AcDb::kForWrite), Acad::eOk);
  pl->setBulgeAt(1, 0.4);
  pl->close();
  CArray<PDInfo, PDInfo&> records = Records({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  Logic()->DrawWmMultiSlope(outline, records);
  const auto& planes = g_service.planes;
  ASSERT_GE(planes.size(), 6u);
  EXPECT_LT(planes.size(), 16u) << "some of the arc's points went";
  for (size_t i = 0; i < planes.size(); ++i) {
    const AcGePoint3d a = planes[i].p[0], b = planes[(i + 1) % planes.size()].p[0];
    EXPECT_GT(AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y)), 1.0) << i;
    EXPECT_TRUE(planes[i].p[1].isEqualTo(b)) << i;
  }
}

TEST_F(MultiSlopeSetupTest, AnOutlineSeenFromBelowSwapsItsEavesAndTurnsThePlaneList) {
  AcDbPolyline pl = Rect(0, 0, 8000, 6000);
  pl.setNormal(AcGeVector3d(0, 0, -1));
  const AcDbObjectId outline = Poly(pl);
  CArray<PDInfo, PDInfo&> records = Records({0.5, 0.6, 0.7, 0.8});
  Logic()->DrawWmMultiSlope(outline, records);
  // From above it runs clockwise (x mirrored); the list runs the other way, each eave from the
  // end of the edge to its start, so the eaves still follow on.
  ExpectEavePlanes({0.8, 0.7, 0.6, 0.5}, 3000);
  const auto& planes = g_service.planes;
  for (size_t i = 0; i < planes.size(); ++i)
    EXPECT_TRUE(planes[i].p[1].isEqualTo(planes[(i + 1) % planes.size()].p[0])) << i;
  EXPECT_TRUE(planes[3].p[0].isEqualTo(P(-8000, 0, 3000)) && planes[3].p[1].isEqualTo(P(0, 0, 3000)));
  EXPECT_NEAR(ZAt(planes[3].plane, -4000, 1000), 3500, 1e-6) << "the first edge's plane rises inward";
}

TEST_F(MultiSlopeSetupTest, EachFaceBecomesASlabInItsPlaneInTheServicesOrder) {
  const AcDbObjectId outline = Poly(Rect(0, 0, 8000, 4000));
  g_service.faces = {
      Pts({P(0, 0, 3000), P(8000, 0, 3000), P(6000, 2000, 4000), P(2000, 2000, 4000)}),
      Pts({P(8000, 0, 3000), P(8000, 4000, 3000), P(6000, 2000, 4000)}),
      Pts({P(1, 1, 3000), P(1.2, 1, 3000), P(1.1, 1.1, 3000)}),  // nothing the factory takes
  };
  CArray<PDInfo, PDInfo&> records = Records({0.5, 0.5, 0.5, 0.5});
  EXPECT_EQ(Logic()->DrawWmMultiSlope(outline, records), 5100);
  const AcDbObjectIdArray slabs = Slabs();
  ASSERT_EQ(slabs.length(), 2);
  const SlabState trapezium = ReadSlab(slabs[0]), triangle = ReadSlab(slabs[1]);
  EXPECT_NEAR(trapezium.area, (8000.0 + 4000.0) / 2 * 2000, 1e-3);
  EXPECT_NEAR(triangle.area, 4000.0 * 2000 / 2, 1e-3);
  ASSERT_TRUE(trapezium.sloped && triangle.sloped);
  EXPECT_NEAR(trapezium.ZAt(4000, 1000), 3500, 1e-6);
  EXPECT_NEAR(triangle.ZAt(7000, 2000), 3500, 1e-6);
  EXPECT_FALSE(outline.isErased()) << "the command erases it, not the build";
}

TEST_F(MultiSlopeSetupTest, WhatMakesNoRoofEndsTheBuildWithNothingMade) {
  struct Case {
    const char* name;
    CArray<PDInfo, PDInfo&> records;
    bool fail;
    int result;
    bool serviceCalled;
    bool told;
  };
  Case cases[3];
  cases[0] = {"a record short", Records({0.5, 0.5, 0.5}), false, -5001, false, false};
  // Level planes at one height meet nowhere.
  cases[1] = {"neighbouring planes that do not meet", Records({0, 0, 0, 0}), false, 0, false, false};
  cases[2] = {"a failure inside", Records({0.5, 0.5, 0.5, 0.5}), true, -5001, true, true};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript.clear();
    QzCls::oth::CErrLog::ClearLog();
    g_service = Service();
    g_service.fail = c.fail;
    const AcDbObjectId outline = Poly(Rect(0, 0, 8000, 6000));
    EXPECT_EQ(Logic()->DrawWmMultiSlope(outline, c.records), c.result);
    EXPECT_EQ(g_service.calls > 0, c.serviceCalled);
    EXPECT_TRUE(Slabs().isEmpty());
    EXPECT_EQ(Printed(L"多坡屋面生成失败!"), c.told);
    ASSERT_EQ(QzCls::oth::CErrLog::Log().size(), c.told ? 1u : 0u);
    if (c.told) EXPECT_EQ(QzCls::oth::CErrLog::Log()[0].code, 4001);
  }
}

}  // namespace
