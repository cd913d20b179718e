// Default elevations by component type, an entity's bottom and top, tying one
// entity's elevation to another's, and how elevations are shown on a floor.
#include <gtest/gtest.h>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// The tests refer to these components by id, so changing a row shifts the numbers they expect. dbg
// gives a top and jdbg a bottom; hd is the thickness between them, as for component 1 with 3000 -
// 120 = 2880. Component 3 gives its top directly in jcdbg. Floor heights are in metres, while the
// elevations are in millimetres: 3.6 becomes 3600.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
    L"INSERT INTO components VALUES (1, 401, 'B', 2, NULL), (2, 501, 'DJ', 1, NULL), (3, 1301, 'DKW', 1, 'QZ_基坑'),"
    L" (4, 407, 'BD', 1, NULL), (5, 1301, 'DKW-2', 1, NULL), (6, 507, 'MJ', 1, NULL), (7, 701, 'LDM', 1, NULL),"
    L" (8, 901, 'WM', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3000'), (1, 'hd', '120'), (2, 'jdbg', '-1800'),"
    L" (2, 'hd', '600'), (3, 'jdbg', '-2500'), (3, 'jcdbg', '-300'), (5, 'jdbg', '-3000'), (5, 'jcdbg', '-300'),"
    L" (6, 'jdbg', '-1500'), (6, 'hd', '500'), (7, 'dbg', '50'), (8, 'dbg', '9000');"
    L"INSERT INTO type_settings VALUES (401, NULL, 1), (1301, 1, 0);"
    L"INSERT INTO settings VALUES ('current_floor', '2');";

// The outline spans 0 to 1000 both ways, which the tests at a point rely on. Closing it supplies
// the fourth edge without repeating the first vertex.
AcDbPolyline Square() {
  AcDbPolyline pl;
  for (auto [x, y] : {std::pair{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}) pl.addVertexAt(pl.numVerts(), AcGePoint2d(x, y));
  pl.setClosed(true);
  return pl;
}

// Each test gets its own database, but the component manager and the host services are shared by
// the whole process. TearDown therefore closes the project and clears the working database before
// the db member is destroyed, so no pointer to it stays behind.
class BGOprTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CTKComponentManager::Instance()->CloseProject();
  }
  // Makes a square entity of type T for a component of the project and hands it to the database,
  // which then owns it. It is closed before returning, so tests can open it by id in whichever
  // mode they need.
  template <class T>
  AcDbObjectId Add(int comId) {
    auto* ent = new T();
    ent->SetBound(Square());
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbDatabase db;
};

TEST_F(BGOprTest, DefaultsFollowTheTypesKeysAndTheProjectsMode) {
  int mode = -1;
  double bottom = 1, top = 1;
  ASSERT_EQ(QzFun::GetBGDefault(3, mode, bottom, top), 1);
  EXPECT_EQ(mode, 1);  // the project gives excavations by their bottom only
  EXPECT_EQ(bottom, -2500);
  EXPECT_EQ(top, -300);
  // The settings row for type 401 has NULL where the one for 1301 has 1, and the mode comes out as
  // 2.
  ASSERT_EQ(QzFun::GetBGDefault(1, mode, bottom, top), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(top, 3000);
  // The short form returns the one elevation the component is given by: the top for the slab, the
  // bottom for component 2.
  EXPECT_EQ(QzFun::GetBGDefault(1), 3000);
  EXPECT_EQ(QzFun::GetBGDefault(2), -1800);
  // A mark no call here returns, to show that both refusals leave the mode untouched.
  mode = 9;
  EXPECT_EQ(QzFun::GetBGDefault(4, mode, bottom, top), 0);  // holes have no elevations
  EXPECT_EQ(QzFun::GetBGDefault(99, mode, bottom, top), 0);
  EXPECT_EQ(mode, 9);
}

TEST_F(BGOprTest, BottomAndTopOfAnEntityWithItsThickness) {
  const AcDbObjectId slab = Add<CQzAcBan>(1);
  double v = 0;
  ASSERT_EQ(BGOpr::GetDingBG(slab, v, 0), 1);
  EXPECT_EQ(v, 3000);
  ASSERT_EQ(BGOpr::GetDiBG(slab, v, 0), 1);
  EXPECT_EQ(v, 2880);
  ASSERT_EQ(BGOpr::GetDiBG(slab, v, 1), 1);
  EXPECT_EQ(v, 6480);  // with the floor's 3.6 m
  // A null id is refused and the value of the last good call stays.
  EXPECT_EQ(BGOpr::GetDiBG(AcDbObjectId(), v, 0), 0);
  EXPECT_EQ(v, 6480);

  CQzAcBan* ban = nullptr;
  ASSERT_EQ(acdbOpenObject(ban, slab, AcDb::kForWrite), Acad::eOk);
  // The three points fix a plane rising 500 over 1000 to the east and level to the north, so x =
  // 500 gives 1000 + 250 = 1250 in place of the component's flat 3000.
  ban->SetPtOn(AcGePoint3d(0, 0, 1000), AcGePoint3d(1000, 0, 1500), AcGePoint3d(0, 1000, 1000));
  ban->SetXBan(1);
  // The elevation calls open the slab by id, which fails while it is still open for write.
  ban->close();
  ASSERT_EQ(BGOpr::GetDingBGAtPoint(slab, AcGePoint3d(500, 500, 0), v, 0), 1);
  EXPECT_NEAR(v, 1250, 1e-9);
}

TEST_F(BGOprTest, ASlopedEntitysPlaneCarriesTheElevationItsModeGivesIt) {
  // The plane rises 1 in 2 to the east from 1000 at x = 0; (500, 500) lies at 1250.
  const auto slope = [](CQzAcAreaEnt* e, int mode) {
    e->SetLean(1);
    e->SetPtOn(AcGePoint3d(0, 0, 1000), AcGePoint3d(1000, 0, 1500), AcGePoint3d(0, 1000, 1000));
    e->SetBGMode(mode);
  };
  struct Case {
    const char* name;
    AcDbObjectId id;
    double top, bottom;
  };
  const AcDbObjectId raftOwn = Add<CQzAcMtjc>(6), raftFollowing = Add<CQzAcMtjc>(6), roof = Add<CQzAcWuMian>(8);
  // The rafts share component and plane and differ only in mode, 2 against 0, yet both must give
  // the same elevations.
  for (auto [id, mode] : {std::pair{raftOwn, 2}, {raftFollowing, 0}, {roof, 0}}) {
    CQzAcAreaEnt* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    slope(e, mode);
    e->close();
  }
  // The raft's bottom lies its thickness of 500 below the plane, 1250 - 500 = 750, not at the
  // component's own -1500. The roof and the floor finish have no hd, so top and bottom coincide.
  const Case cases[] = {
      {"raft holding its plane", raftOwn, 1250, 750},
      {"raft by the project's mode", raftFollowing, 1250, 750},
      {"roof", roof, 1250, 1250},
      {"flat floor finish", Add<CQzAcLouDiMian>(7), 50, 50},
  };
  for (const Case& c : cases) {
    double top = 0, bottom = 0;
    ASSERT_EQ(BGOpr::GetDingBGAtPoint(c.id, AcGePoint3d(500, 500, 0), top, 0), 1) << c.name;
    ASSERT_EQ(BGOpr::GetDiBGAtPoint(c.id, AcGePoint3d(500, 500, 0), bottom, 0), 1) << c.name;
    EXPECT_NEAR(top, c.top, 1e-9) << c.name;
    EXPECT_NEAR(bottom, c.bottom, 1e-9) << c.name;
  }
  // A region has elevations over itself and its outline, none beside it.
  double v = -7;
  // Half a unit beyond the edge at x = 1000 still counts as on the outline; two units beyond does
  // not.
  EXPECT_EQ(BGOpr::GetDingBGAtPoint(roof, AcGePoint3d(1000.5, 500, 0), v, 0), 1);
  // Set again because the successful call overwrote it; the two refusals that follow must leave it
  // at -7.
  v = -7;
  EXPECT_EQ(BGOpr::GetDingBGAtPoint(roof, AcGePoint3d(1002, 500, 0), v, 0), 0);
  EXPECT_EQ(BGOpr::GetDiBGAtPoint(roof, AcGePoint3d(-5, -5, 0), v, 0), 0);
  EXPECT_EQ(v, -7);
}

TEST_F(BGOprTest, FollowBGRefusesABottomAboveTheTop) {
  const AcDbObjectId foundation = Add<CQzAcBan>(1);
  const AcDbObjectId pit = Add<CQzAcDkw>(3);
  // 3000 - 120 = 2880 is above the excavation's top (-300): refused, nothing changes.
  EXPECT_EQ(BGOpr::FollowBG(pit, CEntBG::kBottom, foundation, CEntBG::kBottom, AcGePoint3d(), -100.0), 0);
  double v = 0;
  BGOpr::GetDiBG(pit, v, 0);
  EXPECT_EQ(v, -2500);
  const AcDbObjectId deep = Add<CQzAcDkw>(5);
  // The bottom of the other excavation is -3000, and the offset of -100 brings this one to -3100,
  // well under its top of -300.
  ASSERT_EQ(BGOpr::FollowBG(pit, CEntBG::kBottom, deep, CEntBG::kBottom, AcGePoint3d(), -100.0), 1);
  BGOpr::GetDiBG(pit, v, 0);
  EXPECT_EQ(v, -3100);
  // Drops the followed elevation and returns to the component's jdbg.
  ASSERT_EQ(BGOpr::SetBGToDefault(pit), 1);
  BGOpr::GetDiBG(pit, v, 0);
  EXPECT_EQ(v, -2500);
}

TEST_F(BGOprTest, DisplayModeAndOffsetOfATypeOnAFloor) {
  int mode = -1;
  double offset = -1, base = -1;
  // Type 401 is set to 1, so the offset is the height of the current floor, 3.6 m as 3600. Type
  // 1301 is set to 0 and gets no offset.
  ASSERT_EQ(TKPubFun::GetBGModeFromComId(1, mode, offset), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(offset, 3600);
  ASSERT_EQ(TKPubFun::GetBGModeFromComId(3, mode, offset), 1);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(offset, 0);
  // This call takes a type code, not a component id. 507 has no settings row and still gets the
  // floor's height as its base.
  ASSERT_EQ(TKPubFun::GetBGMode(507, mode, base), 1);
  EXPECT_EQ(base, 3600);
  EXPECT_EQ(TKPubFun::GetBGModeFromComId(99, mode, offset), 0);
}

TEST_F(BGOprTest, ComponentLayerIsItsOwnOrTheGivenDefaultAndExists) {
  // The layer in the component's row wins over the default passed in. A NULL layer and an unknown
  // component both fall back to that default.
  EXPECT_EQ(ComAct::GetComLayer(3, L"QZ_大开挖土方"), CString(L"QZ_基坑"));
  EXPECT_EQ(ComAct::GetComLayer(1, L"QZ_板"), CString(L"QZ_板"));
  EXPECT_EQ(ComAct::GetComLayer(99, L"QZ_屋脊线"), CString(L"QZ_屋脊线"));
  auto* ban = new CQzAcBan();
  // Setting a layer by name succeeds only if the working database has it, so the lookup above must
  // have created it there.
  EXPECT_EQ(ban->setLayer(L"QZ_基坑"), Acad::eOk);
  // Never appended to a database, so the test still owns it.
  delete ban;
}

// Walls and beams give their width and its left part; anything else gives 0 with both cleared.
TEST_F(BGOprTest, MemberWidthIsReadFromWallsAndBeamsOnly) {
  // Does the same as Add for entities built from their axis; the database owns the entity
  // afterwards.
  auto append = [this](AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  };
  const AcGePoint3d a(0, 0, 0), b(3000, 0, 0);
  struct Case {
    const char* what;
    AcDbObjectId id;
    int result;
    double width, left;
  };
  // The wall is given its left part, 60 of 240. The beam is given none and splits evenly, 300 / 2
  // = 150.
  const Case cases[] = {
      {"wall off centre", append(new CQzAcWall(a, b, 240.0, 60.0)), 1, 240.0, 60.0},
      {"beam on its centre", append(new CQzAcLiang(a, b, 300.0, 600.0)), 1, 300.0, 150.0},
      {"slab", Add<CQzAcBan>(1), 0, 0.0, 0.0},
      {"no object", AcDbObjectId(), 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    // Negative starting values tell an output cleared to 0 from one never written.
    double width = -1.0, left = -1.0;
    EXPECT_EQ(ComAct::GetWidth(c.id, width, left), c.result) << c.what;
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(left, c.left) << c.what;
  }
}

}  // namespace
