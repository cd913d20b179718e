// Shared by the tests of the suite's generic editing over the module's entities: the slab-hole
// tests' drawing and builders, a project whose components carry widths, elevations and a display
// offset, the module's operations registered as the module registers them, and operations of
// other modules under keys 18 (outlines, taken in by sloped slabs), 61 and 71 (insertion-point
// entities that go with slabs and rafts) that a test can give entities to.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "module/logic/hole_fixture.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace editing_test {

using logic_test::Rect;

enum Com {
  kBan = 1, kYzBan = 2, kGBan = 3, kQBan = 4, kLxBan = 5, kHole = 6, kMtjc = 7, kLouTi = 8, kTiBan = 9,
  kDkw = 10, kSTJSJ = 14, kBanUpper = 16, kBanUpperOther = 17, kMtjcNoBottom = 18, kBanNoTop = 19,
  kDkwDeep = 20, kBaseRoom = 21, kMtjcNoTop = 22, kLouTiShown = 23, kTiBanUpper = 24, kLouTiUpper = 25,
  kDkwUpper = 26, kMtjcUpper = 27, kBanThick = 28,
  // Haunches: under a slab (41001), above one (41002, "H" 200), of no drawing, and of each drawing
  // with a "dbg" that is a number and one that is not.
  kJyBelow = 29, kJyAbove = 30, kJyPlain = 31, kJyBelowDbg = 32, kJyAboveDbg = 33, kJyAboveText = 34,
};

// Floor 2 stands 10 mm up and shows the elevations of slabs (type 401) above its level.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '第2层', 0.01);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 404, 'GB-1', 1, NULL),"
         L" (4, 405, 'QB-1', 1, NULL), (5, 406, 'LXB-1', 1, NULL), (6, 407, 'BD-1', 1, NULL),"
         L" (7, 507, 'MJ-1', 1, NULL), (8, 403, 'LT-1', 1, NULL), (9, 408, 'TB-1', 1, NULL),"
         L" (10, 1301, 'DKW-1', 1, NULL), (14, 511, 'JSJ-1', 1, NULL), (16, 401, 'B-120', 2, NULL),"
         L" (17, 401, 'B-200', 2, NULL), (18, 507, 'MJ-2', 1, NULL), (19, 401, 'B-0', 1, NULL),"
         L" (20, 1301, 'DKW-2', 1, NULL), (21, 1302, 'DXS-1', 1, NULL), (22, 507, 'MJ-3', 1, NULL),"
         L" (23, 403, 'LT-2', 1, NULL), (24, 408, 'TB-2', 2, NULL), (25, 403, 'LT-3', 2, NULL),"
         L" (26, 1301, 'DKW-3', 2, NULL), (27, 507, 'MJ-4', 2, NULL), (28, 401, 'B-150', 1, NULL),"
         L" (29, 410, 'JY-1', 1, NULL), (30, 410, 'JY-2', 1, NULL), (31, 410, 'JY-3', 1, NULL),"
         L" (32, 410, 'JY-4', 1, NULL), (33, 410, 'JY-5', 1, NULL), (34, 410, 'JY-6', 1, NULL);"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '3600'), (1, 'Width', '120.0'), (2, 'dbg', '3500'), (2, 'kd', '600'), (2, 'cd', '3900'),"
         L" (2, 'Width', '60'), (3, 'dibg', '3000'), (3, 'gc', '6000'), (3, 'Width', '200'),"
         L" (4, 'dibg', '2800'), (4, 'zj', '8000'), (4, 'gg', '2000'), (4, 'Width', '150'),"
         L" (5, 'dbg', '3600'), (5, 'dibg', '3000'), (7, 'jdbg', '-1500'), (7, 'jdibg', '-2000'),"
         L" (8, 'dibg', '100'), (9, 'dibg', '200'), (10, 'jdbg', '-2000'), (10, 'jcdbg', '-300'),"
         L" (16, 'dbg', '3600'), (16, 'Width', '120'), (17, 'dbg', '2900'), (17, 'Width', '200'),"
         L" (18, 'jdbg', '-1200'), (19, 'Width', '90'), (20, 'jdbg', '-2500'), (20, 'jcdbg', '-500'),"
         L" (20, 'hd', '1800'), (21, 'jdbg', '-4000'), (21, 'dbg', '-100'), (21, 'hd', '3900'),"
         L" (22, 'jdibg', '-1800'), (23, 'dibg', '150'), (23, 'dbg', '0'), (24, 'dibg', '300'),"
         L" (25, 'dibg', '250'), (26, 'jdbg', '-2000'), (26, 'jcdbg', '-300'), (27, 'jdbg', '-1500'),"
         L" (27, 'jdibg', '-2000'), (28, 'dbg', '3000'), (28, 'hd', '150'), (32, 'dbg', '2700'),"
         L" (33, 'dbg', '3333'), (34, 'dbg', 'H+50');"
         L"INSERT INTO component_graph_params VALUES (3, 'gc', '6000'), (3, 'gg', '1100'), (4, 'zj', '8000'),"
         L" (30, 'H', '200'), (33, 'H', '200'), (34, 'H', '200');"
         L"INSERT INTO component_graphs VALUES (29, 41001), (30, 41002), (32, 41001), (33, 41002), (34, 41002);"
         L"INSERT INTO type_settings VALUES (401, NULL, 1);"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";
}

// An operation of another module: it claims the entities of one class.
class CClassOp : public CGjOp {
 public:
  explicit CClassOp(AcRxClass* cls) : cls_(cls) {}
  int IsMyEntity(AcDbObjectId id) override { return QzFun::ent::IsKindOf(id, cls_) ? 1 : 0; }

 private:
  AcRxClass* cls_;
};

class EditingTest : public hole_test::HoleTest {
 public:
  void SetUp() override {
    HoleTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    // As the module registers them at initialisation.
    CPTBanOpBase::Instance();
    CYZBanOpBase::Instance();
    CGBanOpBase::Instance();
    CQBanOpBase::Instance();
    CLXBanOpBase::Instance();
    CBanHoleOpBase::Instance();
    CMTJCOpBase::Instance();
    CDKWOpBase::Instance();
    CBaseRoomOpBase::Instance();
    CWjxOpBase::Instance();
    CJiaYe_LB_OpBase::Instance();
    CLTOpBase::Instance();
    CTBOpBase::Instance();
    CSTJSJOpBase::Instance();
    ASSERT_EQ(CRegistOpSingle::RegistMe(18, &inSloped), 1);
    ASSERT_EQ(CRegistOpSingle::RegistMe(61, &standing), 1);
    ASSERT_EQ(CRegistOpSingle::RegistMe(71, &standingOnRaft), 1);
    QzFun::ent::ClearEraseCalls();
  }
  void TearDown() override {
    CRegistOpSingle::UnRegistMe(18, &inSloped);
    CRegistOpSingle::UnRegistMe(61, &standing);
    CRegistOpSingle::UnRegistMe(71, &standingOnRaft);
    CPTBanOpBase::ReleaseInstance();
    CYZBanOpBase::ReleaseInstance();
    CGBanOpBase::ReleaseInstance();
    CQBanOpBase::ReleaseInstance();
    CLXBanOpBase::ReleaseInstance();
    CBanHoleOpBase::ReleaseInstance();
    CMTJCOpBase::ReleaseInstance();
    CDKWOpBase::ReleaseInstance();
    CBaseRoomOpBase::ReleaseInstance();
    CWjxOpBase::ReleaseInstance();
    CJiaYe_LB_OpBase::ReleaseInstance();
    CLTOpBase::ReleaseInstance();
    CTBOpBase::ReleaseInstance();
    CSTJSJOpBase::ReleaseInstance();
    HoleTest::TearDown();
  }

  // Loads the project again (the drawing stays) with the elevations of `shownAbove` types shown
  // above the floor's level, as slabs' are, and the types' default elevation modes of `bgModes`.
  void ReloadProject(const std::vector<int>& shownAbove, const std::map<int, int>& bgModes = {}) {
    std::map<int, std::pair<CString, int>> rows = {{401, {L"NULL", 1}}};
    for (int type : shownAbove) rows[type] = {L"NULL", 1};
    for (const auto& [type, mode] : bgModes) {
      rows.emplace(type, std::pair<CString, int>{L"NULL", 0});
      rows[type].first.Format(L"%d", mode);
    }
    CString settings = L"INSERT INTO type_settings VALUES ";
    for (const auto& [type, row] : rows) {
      CString one;
      one.Format(L"(%d, %s, %d),", type, row.first.GetString(), row.second);
      settings += one;
    }
    settings.TrimRight(L',');
    CString sql(ProjectSql());
    sql.Replace(L"INSERT INTO type_settings VALUES (401, NULL, 1)", settings);
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql, error)) << error.ToUtf8();
  }

  // Elevation planes set through an area operation: each case on a fresh entity, then the
  // entity's sloped and "LX" flags and the heights the operation gives back.
  struct PlaneCase {
    const char* name;
    int sloped;
    std::vector<AcGePoint3d> points;
    int result;
    int lean;  // afterwards
    int lx;
    std::vector<double> z;  // GetBG afterwards
  };
  template <class Make>
  void ExpectPlanesSet(CAreaTypeOpBase& op, Make make, const std::vector<PlaneCase>& cases) {
    for (const PlaneCase& k : cases) {
      const AcDbObjectId id = make();
      AcGePoint3dArray points;
      for (const AcGePoint3d& p : k.points) points.append(p);
      EXPECT_EQ(op.SetBG(id, k.sloped, points), k.result) << k.name;
      Read<CQzAcAreaEnt>(id, [&](CQzAcAreaEnt* e) {
        EXPECT_EQ(e->IsLean() ? 1 : 0, k.lean) << k.name;
        EXPECT_EQ(e->IsLx() ? 1 : 0, k.lx) << k.name;
      });
      AcGePoint3dArray got;
      int sloped = -1;
      ASSERT_EQ(op.GetBG(id, sloped, got), 1) << k.name;
      EXPECT_EQ(sloped, k.lean) << k.name;
      ASSERT_EQ(got.length(), static_cast<int>(k.z.size())) << k.name;
      for (int i = 0; i < got.length(); ++i) EXPECT_DOUBLE_EQ(got[i].z, k.z[static_cast<size_t>(i)]) << k.name << " " << i;
    }
  }

  // Tooltips through an operation, each case on its current floor: the text (written to text2
  // alone), or none (0, nothing written).
  struct TipCase {
    const char* name;
    AcDbObjectId id;
    int floor;
    const wchar_t* text;  // null: none
  };
  void ExpectTips(CGjOp& op, const std::vector<TipCase>& cases) {
    for (const TipCase& c : cases) {
      CTKComponentManager::Instance()->SetCurFloorID(c.floor);
      CString t1 = L"1", t2 = L"2", t3 = L"3", t4 = L"4";
      EXPECT_EQ(op.GetTipInfo(c.id, t1, t2, t3, t4), c.text ? 1 : 0) << c.name;
      EXPECT_EQ(t2, CString(c.text ? c.text : L"2")) << c.name << ": " << t2.ToUtf8();
      EXPECT_EQ(t1 + t3 + t4, CString(L"134")) << c.name;
    }
  }

  // An entity of another module, with no component.
  AcDbObjectId Foreign(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId Pit(const AcDbPolyline& outline) {
    auto* pit = new CQzAcPitOfWell();
    EXPECT_TRUE(pit->SetBound(outline));
    return Foreign(pit);
  }
  AcDbObjectId Column(double x, double y) { return Foreign(new CQzAcPole(AcGePoint3d(x, y, 0), 400, 400)); }
  AcDbObjectId Sloped(const AcDbPolyline& outline, double z1, double z2, double z3) {
    const AcDbObjectId id = Slab(outline);
    Write<CQzAcBan>(id, [&](CQzAcBan* b) {
      AcGePoint3d p0, p1, p3;
      b->getPointAt(0, p0);
      b->getPointAt(1, p1);
      b->getPointAt(3, p3);
      b->SetXBan(1);
      b->SetPtOn(AcGePoint3d(p0.x, p0.y, z1), AcGePoint3d(p1.x, p1.y, z2), AcGePoint3d(p3.x, p3.y, z3));
    });
    return id;
  }
  // The entity keeps an elevation of its own.
  void OwnElevation(AcDbObjectId id, double bg) {
    CQZBanEnt r;
    r.ReadFromEnt(id);
    r.useDefault = 0;
    r.bg = bg;
    r.WriteToEnt(id);
  }
  // How often each id was erased (and changed by it) since the test began.
  int TimesErased(AcDbObjectId id) const {
    int n = 0;
    for (const auto& call : QzFun::ent::EraseCalls())
      if (call.id == id && call.erase && call.changed) ++n;
    return n;
  }
  int TimesAsked(AcDbObjectId id) const {
    int n = 0;
    for (const auto& call : QzFun::ent::EraseCalls())
      if (call.id == id && call.erase) ++n;
    return n;
  }

  CClassOp inSloped{CQzAcPitOfWell::desc()};
  CClassOp standing{CQzAcPole::desc()};
  CClassOp standingOnRaft{CQzAcDljc::desc()};
};

}  // namespace editing_test
