// Sloping slabs and rafts on given geometry: the three-point, base-line and facet forms, with
// the forms that fix no plane; arched slabs drawn new and made from a flat slab; stairs and
// stair slabs made at a point.
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "arx/dxf/dxf_file.h"
#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/logic/hole_fixture.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/bg_opr.h"

namespace {

using namespace logic_test;

// Applies the slope forms, the arched slab makers and the stair makers of the slab logic to known
// geometry, then reads the entities back. Most results are checked twice, on the entity itself and
// through a CQZBanEnt record, since the record must report the stored plane or arch and not the
// component's elevation. The makers of arched slabs take the current component, so the tests set
// it before the call, and -1 stands for none. Refused calls are checked for what they leave
// behind: the entity count, the output ids and the message printed.
CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

// The three-point forms get their elevations in a separate list, so z is left at 0 there; the
// facet form reads its heights from z.
AcGePoint3d P(double x, double y, double z = 0) { return AcGePoint3d(x, y, z); }

AcGePoint3dArray Pts(std::initializer_list<AcGePoint3d> pts) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : pts) out.append(p);
  return out;
}

CArray<double> Heights(std::initializer_list<double> hs) {
  CArray<double> out;
  for (double h : hs) out.Add(h);
  return out;
}

// One call of a slope form on a fresh slab or raft, with the state it must leave.
struct PlaneCase {
  const char* name;
  bool raft;
  std::function<void(AcDbObjectId)> apply;
  // The plane points stored; none when the entity is to stay as it was.
  std::optional<std::array<AcGePoint3d, 3>> plane;
  // True where the form also recolours the entity to 160. The slab's three-point and base-line
  // forms do so when they store a plane; the facet and raft forms store theirs and leave the
  // colour alone.
  bool colour160;
};

class SlopeTest : public LogicTest {};

// A base-line form puts its third point at the base elevation plus the side point's distance from
// the line times the tangent of the angle. For (1500, 1000) at 45 degrees that is 0 + 1000 × 1 =
// 1000, and -1000 at -45. The distance has no sign, so the mirrored point (1500, -1000) gives
// +1000 as well: the angle alone decides between up and down.
TEST_F(SlopeTest, EachFormStoresItsPlaneOrLeavesTheEntityAsItWas) {
  const PlaneCase cases[] = {
      {"supports at 0, 0 and 300", false,
       [](AcDbObjectId id) {
         Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000)}), Heights({0, 0, 300}));
       },
       std::array{P(0, 0, 0), P(4000, 0, 0), P(0, 3000, 300)}, true},
      {"four points with three elevations", false,
       [](AcDbObjectId id) {
         // Points and heights must match in number. With three heights for four points the call is
         // refused, although the first three pairs would fix a plane.
         Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000), P(4000, 3000)}), Heights({0, 0, 300}));
       },
       std::nullopt, false},
      {"later points of the slab form ignored", false,
       [](AcDbObjectId id) {
         // With equal counts the slab form uses the first three pairs and drops the rest. The raft
         // form below refuses the same input.
         Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000), P(9, 9)}), Heights({10, 20, 30, 40}));
       },
       std::array{P(0, 0, 10), P(4000, 0, 20), P(0, 3000, 30)}, true},
      {"equal heights give a level plane", false,
       [](AcDbObjectId id) {
         // A level plane still counts as sloped: the lean flag is set and the three points are
         // stored.
         Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000)}), Heights({500, 500, 500}));
       },
       std::array{P(0, 0, 500), P(4000, 0, 500), P(0, 3000, 500)}, true},
      {"collinear points fix no plane", false,
       [](AcDbObjectId id) {
         // The third point is 0.0005 off the line through the other two and still counts as on it,
         // so the collinear test works with a tolerance.
         Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(2000, 0.0005)}), Heights({0, 100, 300}));
       },
       std::nullopt, false},
      {"base line at +45 with the side point 1000 away", false,
       [](AcDbObjectId id) { Logic()->SetXBanByBaseLine(id, P(0, 0), P(4000, 0), 0, 45, P(1500, 1000)); },
       std::array{P(0, 0, 0), P(4000, 0, 0), P(1500, 1000, 1000)}, true},
      {"base line at -45", false,
       [](AcDbObjectId id) { Logic()->SetXBanByBaseLine(id, P(0, 0), P(4000, 0), 0, -45, P(1500, 1000)); },
       std::array{P(0, 0, 0), P(4000, 0, 0), P(1500, 1000, -1000)}, true},
      {"the mirror image of the side point", false,
       [](AcDbObjectId id) { Logic()->SetXBanByBaseLine(id, P(0, 0), P(4000, 0), 0, 45, P(1500, -1000)); },
       std::array{P(0, 0, 0), P(4000, 0, 0), P(1500, -1000, 1000)}, true},
      {"base points within 1.0 of each other", false,
       [](AcDbObjectId id) { Logic()->SetXBanByBaseLine(id, P(0, 0), P(0.9, 0), 0, 45, P(1500, 1000)); },
       std::nullopt, false},
      {"an upright plane at 90 degrees", false,
       [](AcDbObjectId id) { Logic()->SetXBanByBaseLine(id, P(0, 0), P(4000, 0), 0, -90, P(1500, 1000)); },
       std::nullopt, false},
      {"facet whose first three points are collinear", false,
       [](AcDbObjectId id) {
         // The first three points lie on y = 0, so the third is skipped and the fourth completes
         // the plane. The stored points are therefore the first, second and fourth.
         Logic()->SetXBanByPoints(id, Pts({P(0, 0, 3000), P(2000, 0, 3000), P(4000, 0, 3000), P(4000, 3000, 4000)}));
       },
       std::array{P(0, 0, 3000), P(2000, 0, 3000), P(4000, 3000, 4000)}, false},
      {"facet on one line in plan", false,
       [](AcDbObjectId id) {
         // The heights differ, but the points share y = 0, so in plan they span no area and fix no
         // plane.
         Logic()->SetXBanByPoints(id, Pts({P(0, 0, 3000), P(2000, 0, 3500), P(4000, 0, 4000)}));
       },
       std::nullopt, false},
      {"raft at angle 0", true,
       [](AcDbObjectId id) { Logic()->SetXMtjcByBaseLine(id, P(0, 0), P(4000, 0), -1200, 0, P(0, 3000)); },
       std::array{P(0, 0, -1200), P(4000, 0, -1200), P(0, 3000, -1200)}, false},
      {"raft with four points", true,
       [](AcDbObjectId id) {
         Logic()->SetXMtjcBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000), P(9, 9)}), Heights({10, 20, 30, 40}));
       },
       std::nullopt, false},
  };
  for (const PlaneCase& c : cases) {
    const AcDbObjectId id = c.raft ? AddArea<CQzAcMtjc>(kMtjc) : AddArea<CQzAcBan>(kBan);
    // Colour 3 is set first so that both results can be told apart: 160 where the form recolours,
    // 3 where it does not.
    Write<CQzAcEntity>(id, [](CQzAcEntity* e) { e->setColorIndex(3); });
    c.apply(id);
    Read<CQzAcAreaEnt>(id, [&](CQzAcAreaEnt* e) {
      EXPECT_EQ(e->IsLean(), c.plane.has_value()) << c.name;
      EXPECT_EQ(e->colorIndex(), c.colour160 ? 160 : 3) << c.name;
      // Leaves only this lambda. Without a plane there are no points to compare, and the record is
      // still checked below.
      if (!c.plane) return;
      const AcGePoint3d got[3] = {e->GetPtOn1(), e->GetPtOn2(), e->GetPtOn3()};
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(got[i].isEqualTo((*c.plane)[i], AcGeTol())) << c.name << " point " << i;
    });
    // The elevation record reads the plane back, not the component's elevation.
    CQZBanEnt record;
    record.ReadFromEnt(id);
    if (!c.plane) {
      // A refused form leaves slab and raft alike as a plain record that follows its component.
      EXPECT_EQ(record.kind, CQZBanEnt::kPlain) << c.name;
      EXPECT_EQ(record.useDefault, 1) << c.name;
      continue;
    }
    EXPECT_EQ(record.kind, c.raft ? CQZBanEnt::kXMtjc : CQZBanEnt::kXBan) << c.name;
    EXPECT_EQ(record.useDefault, 0) << c.name;
    EXPECT_NEAR(record.planeZ1, (*c.plane)[0].z, 1e-9) << c.name;
    EXPECT_NEAR(record.planeZ2, (*c.plane)[1].z, 1e-9) << c.name;
    EXPECT_NEAR(record.planeZ3, (*c.plane)[2].z, 1e-9) << c.name;
  }
}

TEST_F(SlopeTest, ASlopedSlabIsLevelledAgainOnlyByAnotherForm) {
  const AcDbObjectId id = AddArea<CQzAcBan>(kBan);
  Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000)}), Heights({0, 0, 300}));
  double low = 0, high = 0;
  Logic()->GetBanBG(id, low, high);
  EXPECT_NEAR(low, 0, 1e-9);
  EXPECT_NEAR(high, 300, 1e-9);
  // Its top at a point lies on the plane.
  double top = 0;
  // The plane rises 300 over 3000 in Y, so at y = 1500 the top is 300 × 1500 / 3000 = 150.
  ASSERT_EQ(BGOpr::GetDingBGAtPoint(id, P(0, 1500), top, 0), 1);
  EXPECT_NEAR(top, 150, 1e-9);
  // Applying a form to a slab that is already sloped replaces its plane. Equal heights make low
  // and high meet at 700.
  Logic()->SetXBanBy3Pt(id, Pts({P(0, 0), P(4000, 0), P(0, 3000)}), Heights({700, 700, 700}));
  Logic()->GetBanBG(id, low, high);
  EXPECT_NEAR(low, 700, 1e-9);
  EXPECT_NEAR(high, 700, 1e-9);
}

TEST_F(SlopeTest, NewArchedSlabFollowsItsComponentOnItsLayer) {
  // DrawGBan has no component argument, so the current one must be set before the call.
  CTKComponentManager::Instance()->SetCurComID(kGBan);
  AcArray<AcDbObjectId> made;
  Logic()->DrawGBan(P(0, 0), P(6000, 0), made);
  ASSERT_EQ(made.length(), 1);
  Read<CQzAcGBan>(made[0], [](CQzAcGBan* g) {
    EXPECT_EQ(g->IsRegular(), 1);
    EXPECT_EQ(g->GetComId(), kGBan);
    EXPECT_EQ(g->layerName(), CString(L"QZ_拱板"));
    EXPECT_TRUE(g->GetBGData()->IsDefault());
  });
  EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"0")) << "the layer is current only while the slab is made";
  // No current component: nothing made, nothing added.
  CTKComponentManager::Instance()->SetCurComID(-1);
  // The list still holds the first slab, so a length of 1 shows that the refused call neither adds
  // to it nor empties it.
  Logic()->DrawGBan(P(0, 5000), P(6000, 5000), made);
  EXPECT_EQ(made.length(), 1);
  EXPECT_EQ(Entities(), 1);
}

// Starts each test with a flat slab of 6000 by 3000 on its own component and the arched component
// current, which is what PBan2GBan needs. A test of the refusal has to unset the component itself.
class PBan2GBanTest : public SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    CTKComponentManager::Instance()->SetCurComID(kGBan);
    flat = AddArea<CQzAcBan>(kBan, Rect(0, 0, 6000, 3000));
  }
  AcDbObjectId flat;
};

TEST_F(PBan2GBanTest, TheArchedSlabTakesTheOutlineAndItsOwnEndsAndTheFlatSlabGoes) {
  AcDbObjectId id;
  // The ends are the midpoints of the two short sides, each followed by its elevation, and 400 is
  // the rise. The record below must give back 2900, 3100 and 400 unchanged.
  Logic()->PBan2GBan(flat, P(0, 1500), 2900, P(6000, 1500), 3100, 400, id);
  ASSERT_FALSE(id.isNull());
  EXPECT_FALSE(QzFun::ent::IsObjectValid(flat));
  EXPECT_EQ(Entities(), 1);
  Read<CQzAcGBan>(id, [](CQzAcGBan* g) {
    // Not regular, unlike a slab from DrawGBan, because this one keeps the outline of the flat
    // slab: 6000 × 3000 is the area checked below.
    EXPECT_EQ(g->IsRegular(), 0);
    EXPECT_EQ(g->GetComId(), kGBan);
    EXPECT_DOUBLE_EQ(g->GetAreaValue(), 6000.0 * 3000.0);
    EXPECT_TRUE(g->GetPtOnBegin().isEqualTo(P(0, 1500)));
    EXPECT_TRUE(g->GetPtOnEnd().isEqualTo(P(6000, 1500)));
    EXPECT_EQ(g->layerName(), CString(L"QZ_拱板"));
  });
  CQZBanEnt record;
  record.ReadFromEnt(id);
  EXPECT_EQ(record.kind, CQZBanEnt::kGBan);
  EXPECT_EQ(record.useDefault, 0);
  EXPECT_EQ(record.gbanStartBG, 2900);
  EXPECT_EQ(record.gbanEndBG, 3100);
  EXPECT_EQ(record.gbanRise, 400);
  EXPECT_EQ(transcript, "");
}

TEST_F(PBan2GBanTest, AFailedAppendKeepsTheFlatSlabAndLeavesNothingBehind) {
  // Without a working database the new slab cannot be added to the drawing. The flat slab may
  // therefore go only after the arched one is in, or a failure here would lose both.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbObjectId id;
  Logic()->PBan2GBan(flat, P(0, 1500), 2900, P(6000, 1500), 3100, 400, id);
  // Put back before the checks, which count the entities and look up the flat slab in this
  // drawing.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(QzFun::ent::IsObjectValid(flat));
  EXPECT_EQ(Entities(), 1);
  EXPECT_TRUE(Printed(L"创建拱板失败！")) << transcript;
}

TEST_F(PBan2GBanTest, NoCurrentComponentKeepsTheFlatSlab) {
  // Overrides the component that the fixture made current.
  CTKComponentManager::Instance()->SetCurComID(-1);
  AcDbObjectId id;
  Logic()->PBan2GBan(flat, P(0, 1500), 2900, P(6000, 1500), 3100, 400, id);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(QzFun::ent::IsObjectValid(flat));
  EXPECT_TRUE(Printed(L"创建拱板失败！")) << transcript;
}

// The hole lookups ask the operations the module registers.
class PBan2GBanHoleTest : public hole_test::HoleTest {
 protected:
  void SetUp() override {
    HoleTest::SetUp();
    // The calls are made for their effect alone: each creates the instance that the hole lookups
    // go through. TearDown releases the same three before the base fixture is taken down.
    CPTBanOpBase::Instance();
    CGBanOpBase::Instance();
    CBanHoleOpBase::Instance();
  }
  void TearDown() override {
    CPTBanOpBase::ReleaseInstance();
    CGBanOpBase::ReleaseInstance();
    CBanHoleOpBase::ReleaseInstance();
    HoleTest::TearDown();
  }
};

TEST_F(PBan2GBanHoleTest, TheArchedSlabTakesOverTheFlatSlabsHoles) {
  // Qualified because the unqualified name is the one the other tests here take from logic_test,
  // while this test runs on the hole fixture's components.
  CTKComponentManager::Instance()->SetCurComID(hole_test::kGBan);
  const AcDbObjectId flat = Slab(Rect(0, 0, 6000, 3000));
  // The hole is both listed on the flat slab and linked to it, so the conversion has two
  // references to move. The checks below read each of them.
  const AcDbObjectId hole = Hole(Rect(1000, 1000, 2000, 2000), flat, flat);
  AcDbObjectId arched;
  Logic()->PBan2GBan(flat, P(0, 1500), 2900, P(6000, 1500), 3100, 400, arched);
  ASSERT_FALSE(arched.isNull());
  EXPECT_EQ(ListOf(arched), AcDbObjectIdArray{hole});
  EXPECT_EQ(LinkOf(hole), arched);
  // The same hole is the only live one: it was handed over, not copied.
  EXPECT_EQ(LiveHoles(), AcDbObjectIdArray{hole});
  AcArray<AcDbObjectId> holes;
  Logic()->GetHolesOfBan(arched, holes);
  EXPECT_EQ(holes, AcArray<AcDbObjectId>{hole});
}

TEST_F(SlopeTest, ADrawingSavedAndReadAgainKeepsThePlanesAndTheRecords) {
  const AcDbObjectId slab = AddArea<CQzAcBan>(kBan), raft = AddArea<CQzAcMtjc>(kMtjc);
  // Drawn from x = 10000 so that the conversion below has a flat slab of its own, apart from the
  // sloped slab and the raft.
  const AcDbObjectId flat = AddArea<CQzAcBan>(kBan, Rect(10000, 0, 16000, 3000));
  Logic()->SetXBanBy3Pt(slab, Pts({P(0, 0), P(4000, 0), P(0, 3000)}), Heights({0, 0, 300}));
  Logic()->SetXMtjcByBaseLine(raft, P(0, 0), P(4000, 0), -1200, 10, P(0, 3000));
  CTKComponentManager::Instance()->SetCurComID(kGBan);
  AcDbObjectId arched;
  Logic()->PBan2GBan(flat, P(10000, 1500), 2900, P(16000, 1500), 3100, 400, arched);
  AcArray<AcDbObjectId> drawn;
  Logic()->DrawGBan(P(0, 10000), P(6000, 10000), drawn);
  ASSERT_FALSE(arched.isNull());
  ASSERT_EQ(drawn.length(), 1);

  std::string text;
  ASSERT_TRUE(dxf::WriteDrawing(&db, text).ok);
  std::unique_ptr<AcDbDatabase> back;
  ASSERT_TRUE(dxf::ReadDrawing(text, back).ok);
  for (const AcDbObjectId& id : {slab, raft, arched, drawn[0]}) {
    AcDbObjectId again;
    // Ids belong to one database, but handles are kept through the file, so the handle finds the
    // counterpart. The false argument asks for an existing object and creates none.
    ASSERT_EQ(back->getAcDbObjectId(again, false, id.handle()), Acad::eOk);
    const auto plane = [](AcDbObjectId e, bool& lean) {
      std::array<AcGePoint3d, 3> p;
      CQzAcAreaEnt* area = nullptr;
      EXPECT_EQ(acdbOpenObject(area, e, AcDb::kForRead), Acad::eOk);
      lean = area->IsLean();
      p = {area->GetPtOn1(), area->GetPtOn2(), area->GetPtOn3()};
      area->close();
      return p;
    };
    bool leanBefore = false, leanAfter = false;
    // Compared exactly, without a tolerance, so the file must write coordinates with enough digits
    // to restore the same doubles. Both calls also fill in the lean flags compared next.
    EXPECT_EQ(plane(id, leanBefore), plane(again, leanAfter));
    EXPECT_EQ(leanBefore, leanAfter);
    CQZBanEnt before, after;
    before.ReadFromEnt(id);
    after.ReadFromEnt(again);
    EXPECT_EQ(after.kind, before.kind);
    EXPECT_EQ(after.useDefault, before.useDefault);
    // Pointers to members let one loop compare the six elevation fields, for sloped and arched
    // records alike.
    for (auto field : {&CQZBanEnt::planeZ1, &CQZBanEnt::planeZ2, &CQZBanEnt::planeZ3, &CQZBanEnt::gbanStartBG,
                       &CQZBanEnt::gbanEndBG, &CQZBanEnt::gbanRise})
      EXPECT_EQ(after.*field, before.*field);
  }
  CQZBanEnt raftRecord;
  raftRecord.ReadFromEnt(raft);
  EXPECT_EQ(raftRecord.kind, CQZBanEnt::kXMtjc);
  // The side point is 3000 from the base line, so its height is -1200 + 3000 × tan 10° = -1200 +
  // 528.98, about -671.02.
  EXPECT_NEAR(raftRecord.planeZ3, -1200 + 3000 * std::tan(10.0 / 180.0 * 3.141592653589793), 1e-9);
}

TEST_F(SlopeTest, StairsAndStairSlabsAreMadeAtThePointOnTheirComponent) {
  AcDbObjectId stair, slab;
  // The component is given by id here, so no current component has to be set.
  ASSERT_EQ(Logic()->CreateLouTi(kLouTi, P(1000, 2000), stair), 1);
  ASSERT_EQ(Logic()->CreateTiBan(kTiBan, P(5000, 2000), slab), 1);
  Read<CQzAcDotEnt>(stair, [](CQzAcDotEnt* e) {
    EXPECT_TRUE(e->GetInsertPt().isEqualTo(P(1000, 2000)));
    EXPECT_TRUE(e->GetVctX().isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_EQ(e->GetName(), CString(L"LT-1"));
  });
  Read<CQzAcDotEnt>(slab, [](CQzAcDotEnt* e) {
    EXPECT_EQ(e->layerName(), CString(L"QZ_梯板"));
    EXPECT_EQ(e->GetName(), CString(L"TB-1"));
  });
  // Neither is made on a component the project lacks or on one of the other's kind, and the
  // user is told.
  AcDbObjectId none;
  // One output id serves the three refused calls, so it being null at the end shows that none of
  // them wrote to it.
  EXPECT_EQ(Logic()->CreateTiBan(999, P(0, 0), none), 0);
  EXPECT_EQ(Logic()->CreateTiBan(kLouTi, P(0, 0), none), 0);
  EXPECT_EQ(Logic()->CreateLouTi(kTiBan, P(0, 0), none), 0);
  EXPECT_TRUE(none.isNull());
  // Only the stair and the slab made above are in the drawing.
  EXPECT_EQ(Entities(), 2);
  // The message names the component that was asked for: LT-1 comes from making a stair slab on the
  // stair's component, TB-1 from the reverse.
  EXPECT_TRUE(Printed(L"构件 LT-1 不是此类构件,不能创建！"));
  EXPECT_TRUE(Printed(L"构件 TB-1 不是此类构件,不能创建！"));
}

}  // namespace
