// The input object's shared selections: one slab of the slab operations (the first picked), a
// cancelled pick that leaves the caller's id alone, two slabs with the first highlighted, and
// whether a sump pit lies in an entity.
#include "input/CADInterCmnBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace {

using interact_test::InteractTest;

// Slab and raft operations as the module registers them, as far as selections need.
template <class T>
class ClassOp : public CGjOp {
 public:
  // An id with no class gives 0, so a null id is turned down without a dereference. Classes
  // derived from T count as well as T itself.
  int IsMyEntity(AcDbObjectId id) override { return id.objectClass() && id.objectClass()->isDerivedFrom(T::desc()); }
};

class SelectTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    // Only a registration that returns 1 is noted as this fixture's own, and TearDown takes out
    // just those.
    slabsOwned = CRegistOpSingle::RegistMe(20, &slabs) == 1;
    raftsOwned = CRegistOpSingle::RegistMe(4, &rafts) == 1;
    // Slabs a and b share the edge x = 1000. The raft stands clear of both from x = 3000, and the
    // line serves as an entity that is neither slab nor raft.
    a = Area(new CQzAcBan(), 1, 0, 0, 1000, 1000);
    b = Area(new CQzAcBan(), 1, 1000, 0, 2000, 1000);
    raft = Area(new CQzAcMtjc(), 12, 3000, 0, 6000, 3000);
    line = Line(0, 2000, 1000, 2000);
  }
  void TearDown() override {
    if (slabsOwned) CRegistOpSingle::UnRegistMe(20, &slabs);
    if (raftsOwned) CRegistOpSingle::UnRegistMe(4, &rafts);
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  AcDbObjectId Area(CQzAcAreaEnt* e, int comId, double x1, double y1, double x2, double y2) {
    EXPECT_TRUE(e->SetBound(Rect(x1, y1, x2, y2)));
    return Component(e, comId);
  }
  CCADInterCmnBan& In() { return *CCADInterCmnBan::Instance(); }

  ClassOp<CQzAcBan> slabs;
  ClassOp<CQzAcMtjc> rafts;
  bool slabsOwned = false, raftsOwned = false;
  AcDbObjectId a, b, raft, line;
};

TEST_F(SelectTest, OneSlabIsTheFirstSlabPicked) {
  // b is named before a although a was made first, so the result has to come from the order of the
  // pick. The line and the raft ahead of b must be passed over.
  Answers({Handle(line) + L" " + Handle(raft) + L" " + Handle(b) + L" " + Handle(a)});
  AcDbObjectId id;
  EXPECT_EQ(In().SelectOneBan(id, L"\n选择板:"), RTNORM);
  EXPECT_EQ(id, b);
  EXPECT_NE(transcript.find("选择板:"), std::string::npos);
}

TEST_F(SelectTest, AFailedPickIsRefusedAndLeavesTheIdAlone) {
  // Three endings: a cancel, a line that is no slab followed by Enter, and no answer at all. The
  // id starts as the line, so a write to it on failure would show.
  for (auto answers : {std::initializer_list<std::wstring>{L"*cancel*"}, {Handle(line), L""}, {}}) {
    Answers(answers);
    AcDbObjectId id = line;
    EXPECT_EQ(In().SelectOneBan(id, L"\n选择板:"), RTERROR);
    EXPECT_EQ(id, line);
  }
  // A slab is no raft, so the raft selection refuses it in the same way.
  Answers({Handle(a), L""});
  AcDbObjectId id = line;
  EXPECT_EQ(In().SelectOneMtjc(id, L"\n 请选择满堂基础:"), RTERROR);
  EXPECT_EQ(id, line);
}

TEST_F(SelectTest, TheFirstOfTwoSlabsStaysHighlightedWhileTheSecondIsPicked) {
  Answers({Handle(a), Handle(b)});
  acdbClearHighlightLog();
  AcDbObjectId first, second;
  EXPECT_EQ(In().SelectTwoBans(first, second), RTNORM);
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  const auto& log = acdbHighlightLog();
  // One switch on and one off: a highlight left on after the second pick would fail the count.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(log[0].on);
  EXPECT_FALSE(log[1].on);
  EXPECT_EQ(log[1].handle, a.handle());
  EXPECT_LT(transcript.find("选择板1:"), transcript.find("选择板2:"));
}

TEST_F(SelectTest, SumpPitInsideOnlyCounts) {
  EXPECT_EQ(In().HasSTJSJIn(raft), 0);
  // This pit starts at x = 6000, the raft's right edge, so it touches the raft only from outside.
  AcDbPolyline beside = Rect(6000, 0, 7000, 1000);
  Append(new CQzAcSTJSJ(&beside));
  EXPECT_EQ(In().HasSTJSJIn(raft), 0);
  AcDbPolyline inside = Rect(4000, 1000, 5000, 2000);
  Append(new CQzAcSTJSJ(&inside));
  EXPECT_EQ(In().HasSTJSJIn(raft), 1);
  // Slab a ends at x = 1000, well short of the pit, so the pit counts for the entity round it and
  // not for the whole drawing.
  EXPECT_EQ(In().HasSTJSJIn(a), 0);
}

}  // namespace
