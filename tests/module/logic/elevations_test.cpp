// Elevations of every kind: following the component, with own values stored by
// SetBG, sloped and level planes, the raft above its floor, the excavation's
// default mode, and the kinds without a getter.
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;

// Checks how CCompLogicBan reads and stores elevations, on entities that the fixture places in a
// test drawing. Most tests add an entity, read its pair of values while it follows its component,
// then store or switch to own values and read again. What the pair means depends on the kind:
// equal values for a flat slab, two different ones for an LX slab, low and high for a sloped one.
// GetBG and SetBG choose the behaviour by entity kind, while the narrower getters are called
// directly where a kind has rules of its own.
CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

struct KindCase {
  const char* name;
  // Receives the base fixture; the lambdas cast it down to ElevationTest to reach its builders,
  // which is valid because the loop passes the running ElevationTest.
  std::function<AcDbObjectId(LogicTest&)> make;
  int comType;
  double followFirst, followSecond;  // following the component
  double ownFirst, ownSecond;        // after SetBG(ownFirst, ownSecond)
};

// The builders are re-exported as public so that the case lambdas can call them through an
// ElevationTest reference.
class ElevationTest : public LogicTest {
 public:
  using LogicTest::Add;
  using LogicTest::AddArea;
  using LogicTest::AddDot;
  // Made regular, so its rise comes from the component's drawing rather than from the entity's own
  // value.
  AcDbObjectId Arched() {
    auto* ban = new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    ban->SetRegular(1);
    return Add(ban, kGBan);
  }
  AcDbObjectId Lx() {
    auto* ban = new CQzAcBan();
    ban->SetBound(Rect(0, 0, 4000, 3000));
    ban->SetLx(1);
    return Add(ban, kLxBan);
  }
  // Presets both outputs to a value no case expects, so an output that the getter leaves untouched
  // shows up.
  void Get(AcDbObjectId id, double& a, double& b) {
    a = b = -12345;
    Logic()->GetBG(id, a, b);
  }
};

// First and second outputs of the dispatcher, following the component and with own values.
TEST_F(ElevationTest, EveryKindFollowsItsComponentAndThenKeepsItsOwnValues) {
  // The spherical slab's second value is 500 before and after SetBG, so that row shows a change in
  // its first value alone, from 2800 to 2700.
  const KindCase cases[] = {
      {"slab", [](LogicTest& t) { return static_cast<ElevationTest&>(t).AddArea<CQzAcBan>(kBan); }, 401, 6000, 6000,
       4200, 4200},
      {"precast", [](LogicTest& t) { return static_cast<ElevationTest&>(t).Add(
                      new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan); },
       402, 3500, 3500, 3300, 3300},
      {"arched", [](LogicTest& t) { return static_cast<ElevationTest&>(t).Arched(); }, 404, 3000, 3000, 2500, 2500},
      {"spherical", [](LogicTest& t) { return static_cast<ElevationTest&>(t).AddArea<CQzAcQBan>(kQBan); }, 405, 2800,
       500, 2700, 500},
      {"LX", [](LogicTest& t) { return static_cast<ElevationTest&>(t).Lx(); }, 406, 3600, 3000, 3900, 3100},
      {"raft", [](LogicTest& t) { return static_cast<ElevationTest&>(t).AddArea<CQzAcMtjc>(kMtjc); }, 507, -1500,
       -1500, -1800, -1800},
      {"stair", [](LogicTest& t) { return static_cast<ElevationTest&>(t).AddDot<CQzAcLouTi>(kLouTi); }, 403, 100,
       100, 150, 150},
      {"stair slab", [](LogicTest& t) { return static_cast<ElevationTest&>(t).AddDot<CQzAcTiBan>(kTiBan); }, 408,
       200, 200, 250, 250},
  };
  for (const KindCase& c : cases) {
    const AcDbObjectId id = c.make(*this);
    double a, b;
    Get(id, a, b);
    EXPECT_DOUBLE_EQ(a, c.followFirst) << c.name;
    EXPECT_DOUBLE_EQ(b, c.followSecond) << c.name;
    EXPECT_EQ(Logic()->SetBG(id, c.ownFirst, c.ownSecond), 1) << c.name;
    Get(id, a, b);
    EXPECT_DOUBLE_EQ(a, c.ownFirst) << c.name;
    EXPECT_DOUBLE_EQ(b, c.ownSecond) << c.name;
    // Reads the stored record separately, since matching elevations alone would not show that the
    // entity has stopped following its component.
    CQZBanEnt record;
    record.ReadFromEnt(id);
    EXPECT_EQ(record.useDefault, 0) << c.name;
  }
}

// The two values differ on purpose: if GetBG and SetBG disagreed about which comes first, feeding
// one into the other would swap 4000 and 3200.
TEST_F(ElevationTest, LxSlabKeepsItsElevationsThroughAGetAndSetRoundTrip) {
  const AcDbObjectId id = Lx();
  ASSERT_EQ(Logic()->SetBG(id, 4000, 3200), 1);
  double top, bottom;
  Get(id, top, bottom);
  ASSERT_EQ(Logic()->SetBG(id, top, bottom), 1);
  Get(id, top, bottom);
  EXPECT_EQ(top, 4000);
  EXPECT_EQ(bottom, 3200);
  double a = 0, b = 0;
  Logic()->GetLxBanBG(id, a, b);
  EXPECT_EQ(a, 4000);
  EXPECT_EQ(b, 3200);
}

// A null id is handled like an unknown kind: a message is printed and the outputs keep their
// preset values.
TEST_F(ElevationTest, KindsWithoutAGetterSaySoAndLeaveTheOutputs) {
  struct Silent {
    AcDbObjectId id;
    const wchar_t* text;
  } cases[] = {
      {AddDot<CQzAcSTJSJ>(kSTJSJ), L"暂未实现集水井的标高函数"},
      {AddArea<CQzAcDkw>(kDkw), L"未知类型，无标高函数"},
      {AddArea<CQzAcBaseRoom>(kBaseRoom), L"未知类型，无标高函数"},
      {AddDot<CQzAcWjx>(kWjx), L"未知类型，无标高函数"},
      {AcDbObjectId(), L"未知类型，无标高函数"},
  };
  for (const Silent& c : cases) {
    // Cleared for each case, because several share the same text and an earlier message would
    // otherwise satisfy the check.
    transcript.clear();
    double a, b;
    Get(c.id, a, b);
    EXPECT_EQ(a, -12345);
    EXPECT_EQ(b, -12345);
    EXPECT_TRUE(Printed(c.text)) << transcript;
  }
}

TEST_F(ElevationTest, SlopedSlabGivesItsWestHeightFirstWhateverItsFollowFlag) {
  const AcDbObjectId id = AddArea<CQzAcBan>(kBan);
  // Rising to the east: 1000 at x = 0, 1000 + 0.1 x.
  Write<CQzAcBan>(id, [](CQzAcBan* b) {
    b->SetPtOn(AcGePoint3d(0, 0, 1000), AcGePoint3d(4000, 0, 1400), AcGePoint3d(0, 3000, 1000));
    b->SetXBan(1);
  });
  // Tries both modes, since the heights come from the slab's plane: 1000 at x = 0 and 1000 + 0.1 *
  // 4000 = 1400 at the east edge.
  for (int own : {0, 1}) {
    Write<CQzAcBan>(id, [&](CQzAcBan* b) { b->SetBGMode(own ? OdBGData::kBGDing : OdBGData::kBGDefault); });
    double low, high;
    Get(id, low, high);
    EXPECT_NEAR(low, 1000, 1e-9) << own;
    EXPECT_NEAR(high, 1400, 1e-9) << own;
  }
  // A sloped slab keeps its heights in its plane: a flat value is refused and changes nothing.
  EXPECT_EQ(Logic()->SetBG(id, 5000, 5000), 0);
  double low, high;
  Get(id, low, high);
  EXPECT_NEAR(low, 1000, 1e-9);
}

// On a level plane no vertex is higher than another, so both outputs are the first vertex, (10,
// 20), lifted to 2500.
TEST_F(ElevationTest, LevelPlaneGivesItsHeightAtTheFirstVertex) {
  AcDbPolyline outline = Rect(10, 20, 4000, 3000);
  AcGePlane plane(AcGePoint3d(0, 0, 2500), AcGeVector3d(0, 0, 1));
  AcGePoint3d high, low;
  Logic()->GetPolyHighLowOnPlane(outline, plane, high, low);
  EXPECT_TRUE(high.isEqualTo(AcGePoint3d(10, 20, 2500)));
  EXPECT_TRUE(low.isEqualTo(high));
}

// The relative getter subtracts the floor level, 2500 - 3000 = -500, while the absolute one
// returns 2500. A null id makes the relative getter return 0.
TEST_F(ElevationTest, RaftFollowingItsComponentIsMeasuredFromItsFloor) {
  const AcDbObjectId upper = AddArea<CQzAcMtjc>(kMtjcUpper);  // "jdbg" 2500 on a floor at 3.0 m
  double a = 0, b = 0;
  ASSERT_EQ(Logic()->GetMtjcBG(upper, a, b), 1);
  EXPECT_DOUBLE_EQ(a, -500);
  EXPECT_DOUBLE_EQ(b, -500);
  ASSERT_EQ(Logic()->GetMtjcAbsBG(upper, a, b), 1);
  EXPECT_DOUBLE_EQ(a, 2500);
  EXPECT_EQ(Logic()->GetMtjcBG(AcDbObjectId(), a, b), 0);
}

TEST_F(ElevationTest, IrregularArchedSlabTakesEverythingFromItsOwnValues) {
  auto* flat = new CQzAcBan();
  flat->SetBound(Rect(0, 0, 6000, 3000));
  // Copying from a plain slab gives an arched slab with an arbitrary outline. The source never
  // enters the drawing, so it is deleted directly, while the copy is handed to Add.
  auto* arched = new CQzAcGBan(*flat);
  delete flat;
  arched->SetStartBGSelf(2900);
  arched->SetEndBGSelf(3100);
  arched->SetGGSelf(350);
  const AcDbObjectId id = Add(arched, kGBan);
  double start = 0, end = 0, rise = 0;
  Logic()->GetGBanBG(id, start, end, rise);
  EXPECT_EQ(start, 0);  // a record that follows the component holds zeros here
  // The own values were set before the slab was added, but they are returned once the mode is no
  // longer the default.
  Write<CQzAcGBan>(id, [](CQzAcGBan* g) { g->SetBGMode(OdBGData::kBGDi); });
  Logic()->GetGBanBG(id, start, end, rise);
  EXPECT_EQ(start, 2900);
  EXPECT_EQ(end, 3100);
  EXPECT_EQ(rise, 350);
  // A regular one takes its rise from the component's drawing.
  Logic()->GetGBanBG(Arched(), start, end, rise);
  EXPECT_EQ(rise, 400);
}

TEST_F(ElevationTest, ExcavationKeepsTheDefaultTopWhenItsTypeGivesOnlyTheBottom) {
  const AcDbObjectId id = AddArea<CQzAcDkw>(kDkw);
  Write<CQzAcDkw>(id, [](CQzAcDkw* d) {
    d->SetBGMode(OdBGData::kBGBoth);
    d->SetDiBG(-2600);
    d->SetDingBG(-100);
  });
  double top = 0, bottom = 0;
  ASSERT_EQ(Logic()->GetDkwBG(id, top, bottom), 1);
  EXPECT_EQ(top, -100);
  EXPECT_EQ(bottom, -2600);
  CString error;
  std::wstring sql = ProjectSql();
  // With this row loaded, the excavation's type supplies own values for the bottom alone: the top
  // changes from the entity's -100 to the component's -300, and the bottom stays at -2600.
  sql += L"INSERT INTO type_settings VALUES (1301, 1, 0);";
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << error.ToUtf8();
  ASSERT_EQ(Logic()->GetDkwBG(id, top, bottom), 1);
  EXPECT_EQ(top, -300);  // the component's "jcdbg"
  EXPECT_EQ(bottom, -2600);
}

// The raft shows the unit conversion: its floor at 3.0 m is returned as 3000.
TEST_F(ElevationTest, FloorLevelOfAnEntityWithoutAComponentIsZero) {
  EXPECT_EQ(Logic()->GetFloorLdmBG(AddArea<CQzAcDkw>(kDkw)), 0.0);  // excavations give no component
  EXPECT_EQ(Logic()->GetFloorLdmBG(AcDbObjectId()), 0.0);
  EXPECT_EQ(Logic()->GetFloorLdmBG(AddArea<CQzAcMtjc>(kMtjcUpper)), 3000.0);
}

// A refused SetBG must return 0 and also leave the entity following its component, hence the check
// on the stored data.
TEST_F(ElevationTest, SetBGOfATypeThatStoresNothingChangesNothing) {
  const AcDbObjectId id = AddArea<CQzAcBaseRoom>(kBaseRoom);
  EXPECT_EQ(Logic()->SetBG(id, 1, 2), 0);
  Read<CQzAcEntity>(id, [](CQzAcEntity* e) { EXPECT_TRUE(e->GetBGData()->IsDefault()); });
}

// Two separate flags are checked: the raft is marked as sloped explicitly and the plain slab is
// not, while the LX flag is set by the builder and is 0 for a stair.
TEST_F(ElevationTest, SlopeFlagsOfSlabsAndRaftsOnly) {
  const AcDbObjectId slab = AddArea<CQzAcBan>(kBan), raft = AddArea<CQzAcMtjc>(kMtjc), lx = Lx();
  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) { m->SetXMTJC(1); });
  EXPECT_EQ(Logic()->IsXEnt(slab), 0);
  EXPECT_EQ(Logic()->IsXEnt(raft), 1);
  EXPECT_EQ(Logic()->IsLxEnt(lx), 1);
  EXPECT_EQ(Logic()->IsLxEnt(AddDot<CQzAcLouTi>(kLouTi)), 0);
}

}  // namespace
