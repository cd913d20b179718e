// The stair and stair-slab operations as the suite's generic editing calls them: elevations read,
// set and shown, the tooltip, copy format onto stairs that take the component and one that
// refuses it, the refresh, the upgrade of older records and the return to the component's
// elevation; and the size texts of the point and outline kinds as the suite reaches them.
#include <vector>

#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "module/integration/editing_fixture.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

namespace {

using namespace editing_test;

// A stair that takes no stair component (403).
class CNo403Stair : public CQzAcLouTi {
 public:
  // Runtime class macros let the suite recognise this type as a kind of CQzAcLouTi, so the stair
  // operation still accepts it and only the component type is refused.
  RX_DECLARE_RUNTIME(CNo403Stair);
  bool AcceptsComType(int comType) const override { return comType != 403; }
};
RX_DEFINE_RUNTIME(CNo403Stair, CQzAcLouTi, 0, 0, 0, L"TESTNO403STAIR", L"test")

class StairOpsTest : public EditingTest {
 protected:
  // Both accessors hand out the shared singleton operations, so the tests call the same objects as
  // the rest of the suite.
  CLTOpBase& Lt() { return *CLTOpBase::Instance(); }
  CTBOpBase& Tb() { return *CTBOpBase::Instance(); }
  AcDbObjectId Stair(int comId = kLouTi) { return AddDot<CQzAcLouTi>(comId); }
  AcDbObjectId StairSlab(int comId = kTiBan) { return AddDot<CQzAcTiBan>(comId); }
  // Reads the elevation record stored with the entity. In these tests useDefault is 1 while the
  // component's elevation applies and 0 once SetBG has given the entity its own.
  CQZBanEnt RecordOf(AcDbObjectId id) {
    CQZBanEnt r;
    r.ReadFromEnt(id);
    return r;
  }
  CString NameOf(AcDbObjectId id) {
    CString name;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { name = e->GetName(); });
    return name;
  }
};

// GetBG must tell three situations apart: the component's elevation, the entity's own, and an id
// that is not of the operation's kind, which returns 0 and leaves the output alone.
TEST_F(StairOpsTest, ElevationsReadAndSetAndWhatIsNoneOfTheKindsIsRefused) {
  struct Case {
    const char* name;
    CDotTypeOpBase* op;
    AcDbObjectId id;
    int result;
    double value;  // afterwards; -7 untouched
  };
  const AcDbObjectId ownStair = Stair();
  const AcDbObjectId ownSlab = StairSlab();
  // The own elevations are set before the table is built, so its rows for ownStair and ownSlab
  // expect 350 and 450 instead of the components' 100 and 200.
  ASSERT_EQ(Lt().SetBG(ownStair, 350), 1);
  ASSERT_EQ(Tb().SetBG(ownSlab, 450), 1);
  // The last row passes a default-constructed id, which refers to no entity at all.
  const std::vector<Case> cases = {
      {"stair of its component", &Lt(), Stair(), 1, 100},
      {"stair of its own", &Lt(), ownStair, 1, 350},
      {"stair slab of its component", &Tb(), StairSlab(), 1, 200},
      {"stair slab of its own", &Tb(), ownSlab, 1, 450},
      {"slab asked as a stair", &Lt(), Slab(Rect(0, 0, 4000, 3000)), 0, -7},
      {"stair asked as a stair slab", &Tb(), Stair(), 0, -7},
      {"erased stair", &Lt(), AcDbObjectId(), 0, -7},
  };
  for (const Case& c : cases) {
    // Reset for each case: a refused call that wrote anything, even 0, would show up against -7.
    double value = -7;
    EXPECT_EQ(c.op->GetBG(c.id, value), c.result) << c.name;
    EXPECT_DOUBLE_EQ(value, c.value) << c.name;
  }
  EXPECT_EQ(RecordOf(ownStair).useDefault, 0);
}

// The same slab is read before and after the project is reloaded with 408, so the change in its
// text comes from the display setting and not from the entity.
TEST_F(StairOpsTest, ElevationTextOfAStairSlabWithItsDisplayOffset) {
  const AcDbObjectId upper = StairSlab(kTiBanUpper);
  CString text = L"before";
  EXPECT_EQ(Tb().GetBGText(upper, text), 1);
  EXPECT_EQ(text, CString(L"300")) << "shown absolute: no offset";
  ReloadProject({408});
  EXPECT_EQ(Tb().GetBGText(upper, text), 1);
  EXPECT_EQ(text, CString(L"310")) << "shown above its floor, 10 up";
  // The offset is added to an own elevation too, and the sum is rounded to three decimals:
  // 312.3456 + 10 = 322.3456, shown as 322.346.
  ASSERT_EQ(Tb().SetBG(upper, 312.3456), 1);
  EXPECT_EQ(Tb().GetBGText(upper, text), 1);
  EXPECT_EQ(text, CString(L"322.346"));
  auto* noCom = new CQzAcTiBan();
  // Set once for both refusals below; the final check proves that neither call touched the text.
  text = L"before";
  EXPECT_EQ(Tb().GetBGText(Foreign(noCom), text), 0);
  EXPECT_EQ(Tb().GetBGText(Stair(), text), 0) << "a stair is no stair slab";
  EXPECT_EQ(text, CString(L"before"));
}

// An own elevation or a display offset changes only the first value of the tip: 150 becomes 175 or
// 160, while the second stays at 150.
TEST_F(StairOpsTest, TipTextShowsTheStairsElevationInItsParameter) {
  ReloadProject({403});
  const AcDbObjectId own = Stair(kLouTiShown);
  ASSERT_EQ(Lt().SetBG(own, 175), 1);
  auto* noCom = new CQzAcLouTi();
  ExpectTips(Lt(), {
      {"stair", Stair(kLouTiShown), 1, L"顶标高=150;底标高=150;"},
      {"stair, current floor shown 10 above its level", Stair(kLouTiShown), 2, L"顶标高=160;底标高=150;"},
      {"own elevation", own, 1, L"顶标高=175;底标高=150;"},
      {"component without the parameter", Stair(), 2, L"底标高=100;"},
      {"stair of no component", Foreign(noCom), 1, nullptr},
      {"stair slab", StairSlab(), 1, nullptr},
  });
}

// Copying carries two things, the component and the elevation record, and a target that refuses
// the component must receive neither.
TEST_F(StairOpsTest, CopyFormatCarriesTheComponentAndRecordToStairsThatTakeIt) {
  const AcDbObjectId source = Stair(kLouTiShown);
  ASSERT_EQ(Lt().SetBG(source, 175), 1);
  const AcDbObjectId taking = Stair();
  auto* refusingStair = new CNo403Stair();
  const AcDbObjectId refusing = Foreign(refusingStair);
  // The refusing stair comes first in the list, so the copy to the second one also proves that a
  // refusal does not end the loop. The result is still 1.
  EXPECT_EQ(Lt().CopyFormat(AcArray<AcDbObjectId>{refusing, taking}, source), 1);
  Read<CQzAcLouTi>(taking, [](CQzAcLouTi* s) {
    EXPECT_EQ(s->GetComId(), kLouTiShown);
    EXPECT_EQ(s->GetName(), CString(L"LT-2"));
  });
  double value = 0;
  // 175 is the source's own elevation; the component alone would give 150, so this shows that the
  // record was copied as well.
  EXPECT_EQ(Lt().GetBG(taking, value), 1);
  EXPECT_DOUBLE_EQ(value, 175);
  // The stair was added without a component, and -1 shows that it still has none.
  Read<CQzAcLouTi>(refusing, [](CQzAcLouTi* s) { EXPECT_EQ(s->GetComId(), -1); });
  EXPECT_EQ(RecordOf(refusing).useDefault, 1) << "the elevation record goes only where the copy went";
  EXPECT_EQ(Lt().CopyFormat(AcArray<AcDbObjectId>{taking}, StairSlab()), 0) << "a stair slab as source";
}

// With flags 0 the refresh still takes the name from the component, unlike the sump-pit operation,
// which does nothing for 0.
TEST_F(StairOpsTest, RefreshIgnoresTheFlagsAndRefusesOtherKinds) {
  const AcDbObjectId stair = Stair();
  const AcDbObjectId slab = StairSlab();
  // A stale name is written first, because otherwise a refresh that did nothing would pass the
  // checks below.
  for (const AcDbObjectId& id : {stair, slab}) Write<CQzAcEntity>(id, [](CQzAcEntity* e) { e->SetName(L"old"); });
  EXPECT_EQ(Lt().UpDateFromDbImp(stair, 0), 1);
  EXPECT_EQ(Tb().UpDateFromDbImp(slab, 0), 1);
  EXPECT_EQ(NameOf(stair), CString(L"LT-1"));
  EXPECT_EQ(NameOf(slab), CString(L"TB-1"));
  EXPECT_EQ(Lt().UpDateFromDbImp(slab, 1), 0);
  EXPECT_EQ(Tb().UpDateFromDbImp(stair, 1), 0);
}

// UpdateXDataToEnt returns 0 when there is nothing to upgrade and must not reset the elevation the
// user set; only SetUseDefaultBG does that.
TEST_F(StairOpsTest, OlderRecordsAndTheReturnToTheComponentsElevation) {
  const AcDbObjectId own = Stair();
  ASSERT_EQ(Lt().SetBG(own, 350), 1);
  EXPECT_EQ(Lt().UpdateXDataToEnt(own), 0);
  EXPECT_EQ(RecordOf(own).useDefault, 0) << "no older data: the own elevation stays";
  const AcDbObjectId slab = StairSlab();
  ASSERT_EQ(Tb().SetBG(slab, 450), 1);
  // The refusal must also leave the slab's record as it was, hence the check that useDefault is
  // still 0.
  EXPECT_EQ(Lt().SetUseDefaultBG(slab), 0) << "a stair slab is not the stair operation's";
  EXPECT_EQ(RecordOf(slab).useDefault, 0);
  EXPECT_EQ(Lt().SetUseDefaultBG(own), 1);
  double value = 0;
  // Back on the component, the stair reads 100 again and no longer 350.
  ASSERT_EQ(Lt().GetBG(own, value), 1);
  EXPECT_DOUBLE_EQ(value, 100);
}

// The operation is looked up from the entity and called through the base class, so the test covers
// both the lookup and each kind's own override.
TEST_F(StairOpsTest, SizeTextsOfEachKindAsTheSuiteReachesThem) {
  ReloadProject({403, 408, 507, 1301});
  struct Case {
    const char* name;
    AcDbObjectId id;
    const wchar_t* text;
  };
  const std::vector<Case> cases = {
      {"stair", Stair(kLouTiUpper), L"260"},
      {"stair slab", StairSlab(kTiBanUpper), L"310"},
      {"raft: its bottom text as the component gives it", AddArea<CQzAcMtjc>(kMtjcUpper), L"-2000;0"},
      {"excavation: bottom first", AddArea<CQzAcDkw>(kDkwUpper), L"-1990;-290"},
  };
  for (const Case& c : cases) {
    CGjOp* op = TKPubFun::GetGJOpSuitable(c.id);
    // Stops the test here, since the next statement calls through the pointer.
    ASSERT_NE(op, nullptr) << c.name;
    CString text;
    EXPECT_EQ(op->GetSizeInfo(c.id, text), 1) << c.name;
    EXPECT_EQ(text, CString(c.text)) << c.name << ": " << text.ToUtf8();
  }
}

}  // namespace
