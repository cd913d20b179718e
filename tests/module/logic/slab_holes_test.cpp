// Slab holes: drawn on a picked slab (refused where they do not overlap it), added with the old
// holes they overlap (answered Yes and No), pieces of 99.99 and 100, pruning, and the re-attach
// that lists a hole on the slab its link names and takes it off the slabs it has left.
#include <functional>

#include "integration/BanOpBase.h"
#include "module/logic/hole_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"

namespace {

using namespace hole_test;

CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

class SlabHoleTest : public HoleTest {
 public:
  int ComOf(AcDbObjectId id) {
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return -1;
    const int comId = ent->GetComId();
    ent->close();
    return comId;
  }
};

TEST_F(SlabHoleTest, HoleDrawnOnAPickedSlabIsListedAndLinked) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  const AcDbObjectId outline = Outline(Rect(1000, 1000, 2000, 1500));
  ASSERT_FALSE(QzLayer::HasLayer(L"QZ_洞口"));
  Logic()->DrawBanHole(slab, AcDbObjectIdArray{outline});
  EXPECT_TRUE(QzLayer::HasLayer(L"QZ_洞口")) << "the current component's layer is made";
  const AcDbObjectIdArray holes = LiveHoles();
  ASSERT_EQ(holes.length(), 1);
  EXPECT_EQ(ListOf(slab), holes);
  EXPECT_EQ(LinkOf(holes[0]), slab);
  EXPECT_EQ(ComOf(holes[0]), kHole) << "the current component";
  EXPECT_NEAR(AreaOf(holes[0]), 500000.0, 1e-6);
  EXPECT_TRUE(QzFun::ent::IsObjectValid(outline)) << "the outline is the caller's to erase";
}

// On the picked 6000 x 4000 slab: an outline that does not overlap it is refused with a word and
// makes nothing; one that overlaps it, however far it reaches beyond, is its hole.
TEST_F(SlabHoleTest, AHoleOnAPickedSlabIsMadeOnlyWhereItOverlapsIt) {
  const struct Case {
    const char* name;
    AcDbPolyline outline;
    bool made;
  } cases[] = {
      {"twenty metres away", Rect(20000, 20000, 21000, 21000), false},
      {"touching the edge only", Rect(6000, 1000, 7000, 2000), false},
      {"across the edge", Rect(5000, 1000, 7000, 2000), true},
      {"larger than the slab", Rect(-1000, -1000, 7000, 5000), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
    transcript.clear();
    Logic()->DrawBanHole(slab, AcDbObjectIdArray{Outline(c.outline)});
    const AcDbObjectIdArray holes = LiveHoles();
    EXPECT_EQ(Printed(L"洞口不在所选的板上,未生成板洞!"), !c.made);
    if (c.made) {
      ASSERT_EQ(holes.length(), 1);
      EXPECT_EQ(ListOf(slab), holes);
      EXPECT_EQ(LinkOf(holes[0]), slab);
    } else {
      EXPECT_TRUE(holes.isEmpty());
      EXPECT_TRUE(ListOf(slab).isEmpty());
      // The refused cases come first: no hole has made the hole layer yet.
      EXPECT_FALSE(QzLayer::HasLayer(L"QZ_洞口"));
    }
    QzFun::ent::Erase(holes);
    QzFun::ent::Erase(slab);
  }
}

TEST_F(SlabHoleTest, HoleOnWhatTakesNoHoleCarriesNoLink) {
  const AcDbObjectId raft = Slab<CQzAcMtjc>(Rect(0, 0, 6000, 4000), kMtjc);
  Logic()->DrawBanHole(raft, AcDbObjectIdArray{Outline(Rect(1000, 1000, 2000, 1500))});
  const AcDbObjectIdArray holes = LiveHoles();
  ASSERT_EQ(holes.length(), 1) << "the hole is made all the same";
  EXPECT_TRUE(LinkOf(holes[0]).isNull());
}

TEST_F(SlabHoleTest, OverlappedOldHolesMergeOnlyWhenTheUserAgrees) {
  struct Case {
    const char* name;
    AcDbPolyline old, added;
    int answer;
    bool asked;
    int holes;          // live holes afterwards
    double listedArea;  // the slab's listed holes together
  } cases[] = {
      {"crossing, Yes", Rect(1000, 1000, 2000, 2000), Rect(1500, 1500, 2500, 2500), IDYES, true, 1, 1.75e6},
      {"crossing, No", Rect(1000, 1000, 2000, 2000), Rect(1500, 1500, 2500, 2500), IDNO, true, 1, 1e6},
      {"inside the old hole, Yes", Rect(1000, 1000, 3000, 3000), Rect(1500, 1500, 2000, 2000), IDYES, true, 1, 4e6},
      {"round the old hole, Yes", Rect(1500, 1500, 2000, 2000), Rect(1000, 1000, 3000, 3000), IDYES, true, 1, 4e6},
      {"apart: nothing asked", Rect(1000, 1000, 2000, 2000), Rect(5000, 5000, 6000, 6000), IDNO, false, 2, 2e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000));
    const AcDbObjectId old = Hole(c.old, slab, slab);
    boxes.shown.clear();
    boxes.answer = c.answer;
    Logic()->AddHolesToBan(slab, AcDbObjectIdArray{Outline(c.added)}, kHole2);

    EXPECT_EQ(boxes.shown.size(), c.asked ? 1u : 0u);
    if (c.asked) EXPECT_EQ(boxes.shown[0], CString(L"与原先板洞重复,继续的话将会融合,是否继续!"));
    const AcDbObjectIdArray live = LiveHoles();
    EXPECT_EQ(live.length(), c.holes);
    EXPECT_EQ(ListOf(slab), live) << "the slab lists exactly the live holes";
    double area = 0;
    for (const AcDbObjectId& h : live) {
      area += AreaOf(h);
      EXPECT_EQ(LinkOf(h), slab);
    }
    EXPECT_NEAR(area, c.listedArea, 1e-3);
    const bool merged = c.asked && c.answer == IDYES;
    EXPECT_EQ(QzFun::ent::IsObjectValid(old), !merged);
    for (const AcDbObjectId& h : live)
      if (h != old) EXPECT_EQ(ComOf(h), kHole2);
    QzFun::ent::Erase(slab);
    QzFun::ent::Erase(live);
  }
}

TEST_F(SlabHoleTest, PiecesUnder100AreDropped) {
  struct Case {
    double height;
    int holes;
  } cases[] = {{9.999, 0}, {10.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000));
    AcDbPolyline piece = Rect(1000, 1000, 1010, 1000 + c.height);
    Logic()->AddHolesToBan(slab, AcDbObjectIdArray{Outline(piece)}, kHole);
    const AcDbObjectIdArray live = LiveHoles();
    EXPECT_EQ(live.length(), c.holes);
    EXPECT_EQ(ListOf(slab), live);
    QzFun::ent::Erase(live);
    QzFun::ent::Erase(slab);
  }
}

TEST_F(SlabHoleTest, MergedHoleThatCannotBeMadeKeepsTheOldOne) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000));
  const AcDbObjectId old = Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
  boxes.answer = IDYES;
  // A component the project does not hold makes no hole.
  Logic()->AddHolesToBan(slab, AcDbObjectIdArray{Outline(Rect(1500, 1500, 2500, 2500))}, 999);
  EXPECT_EQ(LiveHoles(), AcDbObjectIdArray{old});
  EXPECT_EQ(ListOf(slab), AcDbObjectIdArray{old});
  EXPECT_EQ(LinkOf(old), slab);
}

TEST_F(SlabHoleTest, PruneKeepsOnlyHolesOnTheSlab) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000));
  const AcDbObjectId far = Hole(Rect(20000, 0, 21000, 1000), slab);
  const AcDbObjectId on = Hole(Rect(1000, 1000, 2000, 2000), slab);
  const AcDbObjectId erased = Hole(Rect(3000, 3000, 4000, 4000), slab);
  const AcDbObjectId raft = Slab<CQzAcMtjc>(Rect(0, 0, 100, 100), kMtjc);
  List(slab, raft);
  QzFun::ent::Erase(erased);
  Logic()->PruneBanHoles(slab);
  EXPECT_EQ(ListOf(slab), AcDbObjectIdArray{on});
  EXPECT_TRUE(QzFun::ent::IsObjectValid(far)) << "pruning only unlists";
}

TEST_F(SlabHoleTest, ReattachKeepsAValidLinkRelinksADeadOneAndUnlistsWhereItHasLeft) {
  const AcDbObjectId a = Slab(Rect(0, 0, 10000, 10000)), b = Slab(Rect(5000, 0, 15000, 10000));
  const AcDbObjectId c = Slab(Rect(20000, 0, 30000, 10000)), dead = Slab(Rect(5000, 0, 10000, 10000));
  QzFun::ent::Erase(dead);
  // In A and B, linked to B, which comes second.
  const AcDbObjectId keeps = Hole(Rect(6000, 1000, 7000, 2000), AcDbObjectId(), b);
  // In A and B, linked to an erased slab.
  const AcDbObjectId relinked = Hole(Rect(6000, 3000, 7000, 4000), AcDbObjectId(), dead);
  // Moved from A into C: still listed by A and linked to it.
  const AcDbObjectId moved = Hole(Rect(21000, 1000, 22000, 2000), a, a);
  // Moved out of every slab; another application's data stays on it.
  const AcDbObjectId outside = Hole(Rect(40000, 0, 41000, 1000), a, a);
  ASSERT_EQ(CQZGeoOpr::Instance()->AppendAppName(outside, L"WELL", 1, 1, L"7"), 1);

  Logic()->AttachHolesToBan(AcDbObjectIdArray{keeps, relinked, moved, outside}, AcDbObjectIdArray{a, b, c});

  EXPECT_EQ(LinkOf(keeps), b);
  EXPECT_EQ(LinkOf(relinked), a);
  EXPECT_EQ(LinkOf(moved), c);
  EXPECT_TRUE(LinkOf(outside).isNull());
  int first = 0, second = 0;
  CString text;
  EXPECT_EQ(CQZGeoOpr::Instance()->GetSimpleInfo(outside, L"WELL", first, second, text), 1);
  // The two in A and B are openings in both, whichever slab the link names.
  EXPECT_EQ(ListOf(a), (AcDbObjectIdArray{keeps, relinked})) << "the moved holes are deducted from A no more";
  EXPECT_EQ(ListOf(b), (AcDbObjectIdArray{keeps, relinked}));
  EXPECT_EQ(ListOf(c), AcDbObjectIdArray{moved});
}

// The slab and hole operations the module registers, which the hole lookups ask.
class RegisteredOpsTest : public SlabHoleTest {
 public:
  void SetUp() override {
    SlabHoleTest::SetUp();
    CPTBanOpBase::Instance();
    CGBanOpBase::Instance();
    CQBanOpBase::Instance();
    CLXBanOpBase::Instance();
    CBanHoleOpBase::Instance();
  }
  void TearDown() override {
    CPTBanOpBase::ReleaseInstance();
    CGBanOpBase::ReleaseInstance();
    CQBanOpBase::ReleaseInstance();
    CLXBanOpBase::ReleaseInstance();
    CBanHoleOpBase::ReleaseInstance();
    SlabHoleTest::TearDown();
  }
};

TEST_F(RegisteredOpsTest, HoleDrawnWithoutAPickGoesToTheSlabThatContainsIt) {
  const AcDbObjectId precast = Add(new CQzAcYzBan(AcGePoint3d(1500, -10000, 0), AcGeVector3d(0, 600, 0)), kYzBan);
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000)), other = Slab(Rect(10000, 0, 16000, 4000));
  struct Case {
    const char* name;
    AcDbPolyline outline;
    AcDbObjectId host;  // null: none
  } cases[] = {
      {"inside a slab", Rect(1000, 1000, 2000, 1500), slab},
      {"inside the other", Rect(11000, 1000, 12000, 1500), other},
      {"outside every slab", Rect(30000, 1000, 31000, 1500), AcDbObjectId()},
      {"on a precast plank, which takes no hole", Rect(1600, -9900, 1700, -9800), AcDbObjectId()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Logic()->DrawBanHole(AcDbObjectId(), AcDbObjectIdArray{Outline(c.outline)});
    const AcDbObjectId hole = LiveHoles().last();
    EXPECT_EQ(LinkOf(hole), c.host);
    for (const AcDbObjectId& s : {slab, other, precast}) EXPECT_EQ(ListOf(s).contains(hole), s == c.host);
  }
}

TEST_F(RegisteredOpsTest, HolesOfASlabAreTheLinkedOnesLyingOnIt) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000)), other = Slab(Rect(10000, 0, 16000, 4000));
  const AcDbObjectId mine = Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
  Hole(Rect(3000, 1000, 4000, 2000), slab, other);          // lies on it, linked elsewhere
  Hole(Rect(4500, 1000, 5000, 2000), slab);                 // lies on it, no link
  Hole(Rect(11000, 1000, 12000, 2000), other, slab);        // linked to it, lies elsewhere
  const AcDbObjectId mineUnlisted = Hole(Rect(500, 2500, 1500, 3500), AcDbObjectId(), slab);
  AcDbObjectIdArray holes{other};
  Logic()->GetHolesOfBan(slab, holes);
  EXPECT_EQ(holes, (AcDbObjectIdArray{mine, mineUnlisted}));
}

}  // namespace
