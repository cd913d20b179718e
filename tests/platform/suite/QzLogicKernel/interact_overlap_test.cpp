// Which outlines lie in or meet which (TKPubFun::GetObjIn), and the duplicate check that erases a
// new slab laid over an existing one but keeps neighbours.
#include "suite/QzLogicKernel/interact_check_repeat.h"

#include <string>

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

using interact_test::InteractTest;

// The slab operation of the module, as far as these checks need it.
class SlabOp : public CGjOp {
 public:
  int IsMyEntity(AcDbObjectId id) override { return id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcBan::desc()); }
};

class OverlapTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    registered = CRegistOpSingle::RegistMe(20, &op) == 1;
    a = Slab(0, 0, 1000, 1000);
    b = Slab(1000, 0, 2000, 1000);     // beside a
    c = Slab(900, 0, 1100, 1000);      // over the joint of a and b
    d = Slab(200, 200, 400, 400);      // inside a
  }
  void TearDown() override {
    if (registered) CRegistOpSingle::UnRegistMe(20, &op);
    InteractTest::TearDown();
  }
  AcDbObjectId Slab(double x1, double y1, double x2, double y2, double top = 0.0, bool ownTop = false) {
    auto* s = new CQzAcBan();
    EXPECT_TRUE(s->SetBound(Rect(x1, y1, x2, y2)));
    if (ownTop) {
      s->SetDingBG(top);
      s->SetBGMode(OdBGData::kBGDing);
    }
    return Component(s, 1);
  }
  SlabOp op;
  bool registered = false;
  AcDbObjectId a, b, c, d;
};

TEST_F(OverlapTest, LyingInNeedsAnOverlapMeetingATouchIsEnough) {
  AcDbObjectIdArray in, meet;
  EXPECT_EQ(TKPubFun::GetObjIn(a, AcDbObjectIdArray{a, b, c, d}, in), 2);
  EXPECT_EQ(in, (AcDbObjectIdArray{c, d}));
  EXPECT_EQ(TKPubFun::GetObjIn(a, AcDbObjectIdArray{b, c, d}, meet, 0.0), 3);
  AcDbObjectIdArray fromOutline;
  EXPECT_EQ(TKPubFun::GetObjIn(Rect(1500, 500, 2500, 600), AcDbObjectIdArray{a, b, c, d}, fromOutline), 1);
  EXPECT_EQ(fromOutline, AcDbObjectIdArray{b});
}

TEST_F(OverlapTest, MapListsEachEntityWithWhatOverlapsIt) {
  CIdToIdsMap map;
  EXPECT_EQ(TKPubFun::GetObjIn(AcDbObjectIdArray{a, b, c, d}, map, -5.0), 4);
  const std::pair<AcDbObjectId, AcDbObjectIdArray> expected[] = {
      {a, {c, d}}, {b, {c}}, {c, {a, b}}, {d, {a}}};
  ASSERT_EQ(map.GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(map.GetKeyAt(i), expected[i].first);
    EXPECT_EQ(*map.GetValueAt(i), expected[i].second);
  }
}

TEST_F(OverlapTest, DuplicateOfAnExistingSlabIsErasedItsNeighboursStay) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool erased;
  } cases[] = {
      {"the same outline", 0, 0, 1000, 1000, true},
      {"beside the slabs", 2000, 0, 3000, 1000, false},
      {"a corner touch", -500, -500, 0, 0, false},
      {"overlap within the tolerance", 1995, 0, 2500, 10, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const AcDbObjectId fresh = Slab(k.x1, k.y1, k.x2, k.y2);
    CCheckRepeat check;
    EXPECT_EQ(check.CheckAreaRepeat(20, fresh, 1, 1), k.erased ? 1 : 0);
    EXPECT_EQ(fresh.isErased(), k.erased);
    EXPECT_FALSE(a.isErased());
    QzFun::ent::Erase(fresh);
  }
}

// The key form looks only near the new outlines; it finds what a check against every slab of the
// drawing finds, the first duplicate in drawing order included.
TEST_F(OverlapTest, CheckingAgainstTheKeyFindsWhatCheckingAgainstEverySlabFinds) {
  for (int i = 0; i < 30; ++i) Slab(10000 + 1000 * i, 0, 10900 + 1000 * i, 900);  // far from the new ones
  const struct {
    const char* name;
    double x1, y1, x2, y2;
  } cases[] = {
      {"the same outline as one", 0, 0, 1000, 1000},      {"across two, the first of them found", 0, 0, 2000, 1000},
      {"over the joint", 900, 0, 1100, 1000},             {"inside one", 250, 250, 350, 350},
      {"touching a corner", -500, -500, 0, 0},            {"far from every slab", 5000, 5000, 6000, 6000},
      {"the same as a far one", 12000, 0, 12900, 900},
  };
  int found = 0;
  for (const auto& k : cases) {
    for (int sameBg : {0, 1}) {
      SCOPED_TRACE(std::string(k.name) + (sameBg ? ", same elevation" : ""));
      const AcDbObjectId fresh = Slab(k.x1, k.y1, k.x2, k.y2);
      AcDbObjectIdArray every;
      TKPubFun::GetObjsOfKey(20, every);
      CCheckRepeat byKey, byAll;
      EXPECT_EQ(byKey.CheckAreaRepeat(20, fresh, sameBg, 0), byAll.CheckAreaRepeat(fresh, every, sameBg, 0));
      EXPECT_EQ(byKey.GetRepeated(), byAll.GetRepeated());
      found += static_cast<int>(byKey.GetRepeated().size());
      const AcDbObjectId second = Slab(k.x1 + 1, k.y1, k.x2 + 1, k.y2);
      CCheckRepeat twoByKey, twoByAll;
      every.setLogicalLength(0);
      TKPubFun::GetObjsOfKey(20, every);
      // Reporting only, each new one is checked on its own.
      EXPECT_EQ(twoByKey.CheckAreaRepeat(20, AcDbObjectIdArray{fresh, second}, sameBg, 0),
                twoByAll.CheckAreaRepeat(fresh, every, sameBg, 0) + twoByAll.CheckAreaRepeat(second, every, sameBg, 0));
      EXPECT_EQ(twoByKey.GetRepeated(), twoByAll.GetRepeated());
      QzFun::ent::Erase(AcDbObjectIdArray{fresh, second});
    }
  }
  EXPECT_GE(found, 6) << "the cases find duplicates";
}

TEST_F(OverlapTest, ShareToleranceAndElevationDecideADuplicate) {
  // Shifted copies of a: a tenth of it and half of it in common.
  const AcDbObjectId tenth = Slab(900, 2000, 1900, 3000), half = Slab(500, 2000, 1500, 3000);
  const AcDbObjectId high = Slab(0, 2000, 1000, 3000);
  CCheckRepeat share;
  share.SetAreaTolStyle(1);
  share.SetAreaTol(0.25);
  EXPECT_FALSE(share.CheckAreaRepeat(high, tenth, 0));
  EXPECT_TRUE(share.CheckAreaRepeat(high, half, 0));
  EXPECT_EQ(share.CheckAreaRepeat(high, AcDbObjectIdArray{tenth, half}, 0, 0), 1);
  EXPECT_FALSE(high.isErased());  // erase style 0 only reports

  // The share is of the slab checked: a room round a small slab is none of its duplicates, the
  // small slab on the room is one.
  const AcDbObjectId room = Slab(0, 4000, 4000, 8000), shaft = Slab(1000, 5000, 2500, 6500);
  EXPECT_FALSE(share.CheckAreaRepeat(room, shaft, 0));
  EXPECT_TRUE(share.CheckAreaRepeat(shaft, room, 0));
  EXPECT_EQ(share.CheckAreaRepeat(room, AcDbObjectIdArray{shaft}, 0, 1), 0);
  EXPECT_FALSE(room.isErased());

  const AcDbObjectId raised = Slab(0, 0, 1000, 1000, 3000.0, true);
  CCheckRepeat check;
  EXPECT_FALSE(check.CheckAreaRepeat(raised, a, 1));
  EXPECT_TRUE(check.CheckAreaRepeat(raised, a, 0));
}

}  // namespace
