// The host's "-boundary" command called as the slab-by-window input calls it: a new boundary
// set, an internal point, the outline appended as the newest entity, or an error and nothing.
#include "arx/db/database.h"
#include "arx/ed/boundary_cmd.h"
#include "arx/ed/host_commands.h"
#include "arx/ed/selection.h"
#include "debound_fixture.h"
#include "suite/QzLogicKernel/region_boundary_cmd.h"

namespace {

using debound_test::BoundTest;
using debound_test::Pt;

class BoundaryCommandTest : public BoundTest {
 protected:
  // The tracer is the one the suite installed when it loaded.
  BoundaryCommandTest() { acdbHostApplicationServices()->setWorkingDatabase(db); }
  ~BoundaryCommandTest() override {
    acedSetBoundaryTracer(qzcad::TraceBoundary);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // The call exactly as the module makes it, over `set`.
  int Boundary(const AcDbObjectIdArray& set, AcGePoint3d pt) {
    ads_name ss = {0, 0};
    for (int i = 0; i < set.length(); ++i) {
      ads_name ent;
      acdbGetAdsName(ent, set[i]);
      ads_name grown;
      acedSSAdd(ent, i == 0 ? nullptr : ss, grown);
      ss[0] = grown[0];
      ss[1] = grown[1];
    }
    const ads_real p[3] = {pt.x, pt.y, 0.0};
    const int rc = acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"B", RTSTR, L"N", RTPICKS, ss, RTSTR, L"",
                               RTSTR, L"", RTPOINT, p, RTSTR, L"", RTNONE);
    acedSSFree(ss);
    return rc;
  }
  int EntityCount() {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    return all.length();
  }
};

TEST_F(BoundaryCommandTest, OutlineRoundThePointIsTheNewestEntity) {
  Room(0, 0, 6000, 4000, 200);
  const AcDbObjectIdArray set = ids;
  const int before = EntityCount();
  ASSERT_EQ(Boundary(set, Pt(3000, 2000)), RTNORM);
  ASSERT_EQ(EntityCount(), before + 1);
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(pl->isClosed());
  EXPECT_EQ(pl->layerId(), db->clayer());
  CGeArea area;
  area.ResignFrom(*pl);
  pl->close();
  EXPECT_NEAR(area.GetArea(), 5800.0 * 3800.0, 1e-3);
}

// Only the set counts: without the east wall the room is open, though the wall is in the drawing.
TEST_F(BoundaryCommandTest, EntitiesOutsideTheSetBoundNothing) {
  Room(0, 0, 6000, 4000, 200);
  AcDbObjectIdArray set = ids;
  set.removeAt(1);
  const int before = EntityCount();
  EXPECT_EQ(Boundary(set, Pt(3000, 2000)), RTERROR);
  EXPECT_EQ(EntityCount(), before);
}

TEST_F(BoundaryCommandTest, PointOutsideEveryLoopGivesAnErrorAndNothing) {
  Room(0, 0, 6000, 4000, 200);
  const int before = EntityCount();
  EXPECT_EQ(Boundary(ids, Pt(9000, 2000)), RTERROR);
  EXPECT_EQ(EntityCount(), before);
}

TEST_F(BoundaryCommandTest, EverythingIsTheSetWithoutOptionsAndUnknownOptionsAreRefused) {
  Line(Pt(0, 0), Pt(1000, 0));
  Line(Pt(1000, 0), Pt(1000, 1000));
  Line(Pt(1000, 1000), Pt(0, 1000));
  Line(Pt(0, 1000), Pt(0, 0));
  const ads_real p[3] = {500, 500, 0};
  EXPECT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", RTNONE), RTNORM);
  EXPECT_EQ(EntityCount(), 5);
  EXPECT_EQ(acedCommand(RTSTR, L"-boundary", RTSTR, L"Z", RTPOINT, p, RTSTR, L"", RTNONE), RTERROR);
  EXPECT_EQ(EntityCount(), 5);
  acedSetBoundaryTracer(nullptr);
  EXPECT_EQ(acedCommand(RTSTR, L"-boundary", RTPOINT, p, RTSTR, L"", RTNONE), RTERROR);
  EXPECT_EQ(EntityCount(), 5);
}

}  // namespace
