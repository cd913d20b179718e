// The excavation and basement-range operations as the suite's generic editing calls them: the
// bottom and top over the component's default mode and what the entity holds itself, setting
// them, the excavation's tooltip and its refresh.
#include <map>
#include <string>
#include <vector>

#include "integration/BanOpBase.h"
#include "module/integration/editing_fixture.h"

namespace {

using namespace editing_test;

// An excavation on a basement component, as a drawing made before excavations refused other kinds
// may hold it.
class CStoredDkw : public CQzAcDkw {
 public:
  RX_DECLARE_RUNTIME(CStoredDkw);
  bool AcceptsComType(int comType) const override { return comType == 1301 || comType == 1302; }
};
RX_DEFINE_RUNTIME(CStoredDkw, CQzAcDkw, 0, 0, 0, L"TESTSTOREDDKW", L"test")

class DkwOpsTest : public EditingTest {
 protected:
  // Both kinds' components given by `defMode` (bit 1 the bottom, bit 2 the top).
  void DefaultMode(int defMode) { ReloadProject({}, {{1301, defMode}, {1302, defMode}}); }
  // An entity of the kind holding its own bottom -3000 and top -200 under `ownMode`.
  template <class T>
  AcDbObjectId Holding(int comId, int ownMode) {
    const AcDbObjectId id = AddArea<T>(comId);
    Write<CQzAcAreaEnt>(id, [&](CQzAcAreaEnt* e) {
      e->SetBGMode(ownMode);
      e->SetDiBG(-3000);
      e->SetDingBG(-200);
    });
    return id;
  }
  struct Own {
    int mode;
    double bottom, top;
  };
  Own OwnOf(AcDbObjectId id) {
    Own own{};
    Read<CQzAcAreaEnt>(id, [&](CQzAcAreaEnt* e) {
      own = {e->GetBGData()->GetBGMode(), e->GetDiBG(), e->GetDingBG()};
    });
    return own;
  }
};

TEST_F(DkwOpsTest, BottomAndTopByTheDefaultModeAndWhatTheEntityHolds) {
  // The components: bottom -2500 and top -500 (the basement's -4000 and -100), height 1800
  // (3900); the entities' own: bottom -3000, top -200. 0 for a value means no answer.
  struct Case {
    int defMode, ownMode;
    double dkwBottom, dkwTop, roomBottom, roomTop;
  };
  constexpr double kNone = 0;
  const std::vector<Case> cases = {
      {0, 0, kNone, kNone, kNone, kNone},     {0, 1, kNone, kNone, kNone, kNone},
      {0, 3, kNone, kNone, kNone, kNone},
      // Given by the bottom: the top stands the height above the bottom in use.
      {1, 0, -2500, -700, -4000, -100},       {1, 1, -3000, -1200, -3000, 900},
      {1, 2, -2500, -700, -4000, -100},       {1, 3, -3000, -1200, -3000, 900},
      // Given by the top: the bottom stays the component's.
      {2, 0, -2500, -500, -4000, -100},       {2, 1, -2500, -500, -4000, -100},
      {2, 2, -2500, -200, -4000, -200},       {2, 3, -2500, -200, -4000, -200},
      {3, 0, -2500, -500, -4000, -100},       {3, 1, -3000, -500, -3000, -100},
      {3, 2, -2500, -200, -4000, -200},       {3, 3, -3000, -200, -3000, -200},
  };
  for (const Case& c : cases) {
    DefaultMode(c.defMode);
    const struct {
      CDotTypeOpBase* op;
      AcDbObjectId id;
      double bottom, top;
    } kinds[] = {{CDKWOpBase::Instance(), Holding<CQzAcDkw>(kDkwDeep, c.ownMode), c.dkwBottom, c.dkwTop},
                 {CBaseRoomOpBase::Instance(), Holding<CQzAcBaseRoom>(kBaseRoom, c.ownMode), c.roomBottom, c.roomTop}};
    for (const auto& k : kinds) {
      const std::string name = "default " + std::to_string(c.defMode) + ", own " + std::to_string(c.ownMode) +
                               (k.op == CDKWOpBase::Instance() ? ", excavation" : ", basement");
      double bottom = 7, top = 7;
      EXPECT_EQ(k.op->GetBG(k.id, bottom), k.bottom != kNone ? 1 : 0) << name;
      EXPECT_DOUBLE_EQ(bottom, k.bottom != kNone ? k.bottom : 7) << name;
      EXPECT_EQ(k.op->GetBGOther(k.id, top), k.top != kNone ? 1 : 0) << name;
      EXPECT_DOUBLE_EQ(top, k.top != kNone ? k.top : 7) << name;
    }
  }
}

TEST_F(DkwOpsTest, SettingAnElevationTheComponentDoesNotLetTheEntityHoldIsRefused) {
  struct Case {
    int defMode;
    int bottomSet, topSet;  // results
    int ownMode;            // afterwards
  };
  const std::vector<Case> cases = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 0, 1, 2}, {3, 1, 1, 3}};
  for (const Case& c : cases) {
    DefaultMode(c.defMode);
    for (CDotTypeOpBase* op : std::vector<CDotTypeOpBase*>{CDKWOpBase::Instance(), CBaseRoomOpBase::Instance()}) {
      const AcDbObjectId id = op == CDKWOpBase::Instance() ? AddArea<CQzAcDkw>(kDkwDeep) : AddArea<CQzAcBaseRoom>(kBaseRoom);
      EXPECT_EQ(op->SetBG(id, -3300), c.bottomSet) << c.defMode;
      EXPECT_EQ(op->SetBGOther(id, -150), c.topSet) << c.defMode;
      const Own own = OwnOf(id);
      EXPECT_EQ(own.mode, c.ownMode) << c.defMode;
      EXPECT_DOUBLE_EQ(own.bottom, c.bottomSet ? -3300 : 0) << c.defMode;
      EXPECT_DOUBLE_EQ(own.top, c.topSet ? -150 : 0) << c.defMode;
    }
  }
  // What no component stands behind has no defaults to be held against.
  auto* noCom = new CQzAcDkw();
  noCom->SetBound(Rect(0, 0, 4000, 3000));
  EXPECT_EQ(CDKWOpBase::Instance()->SetBG(Foreign(noCom), -3300), 0);
}

TEST_F(DkwOpsTest, TipTextOfALargeExcavationShowsItsTopAndBottom) {
  ReloadProject({1301});
  const AcDbObjectId own = Holding<CQzAcDkw>(kDkw, 3);
  auto* noCom = new CQzAcDkw();
  noCom->SetBound(Rect(0, 0, 4000, 3000));
  ExpectTips(*CDKWOpBase::Instance(), {
      {"excavation", AddArea<CQzAcDkw>(kDkw), 1, L"基础顶标高=-300;基底标高=-2000;"},
      {"current floor shown 10 above its level", AddArea<CQzAcDkw>(kDkw), 2, L"基础顶标高=-290;基底标高=-1990;"},
      {"own elevations", own, 1, L"基础顶标高=-200;基底标高=-3000;"},
      {"on a basement component: shown as the component has them", AddArea<CStoredDkw>(kBaseRoom), 2,
       L"顶标高=-100;厚度=3900;基底标高=-4000;"},
      {"of no component", Foreign(noCom), 1, nullptr},
  });
}

TEST_F(DkwOpsTest, RefreshIgnoresTheFlags) {
  const AcDbObjectId id = AddArea<CQzAcDkw>(kDkw);
  Write<CQzAcDkw>(id, [](CQzAcDkw* d) { d->SetName(L"old"); });
  EXPECT_EQ(CDKWOpBase::Instance()->UpDateFromDbImp(id, 0), 1);
  Read<CQzAcDkw>(id, [](CQzAcDkw* d) { EXPECT_EQ(d->GetName(), CString(L"DKW-1")); });
  EXPECT_EQ(CDKWOpBase::Instance()->UpDateFromDbImp(AddArea<CQzAcBaseRoom>(kBaseRoom), 0), 0);
}

}  // namespace
