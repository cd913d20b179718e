// The free-drawing jigs of the input object: a new component entity on its layer when the outline
// is drawn, and nothing in the drawing (nor left open or leaked) on any other ending.
#include <functional>

#include "input/CADInterCmnBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzEntBase/mtjc.h"

namespace {

using interact_test::InteractTest;

using Jig = int (CCADInterCmnBan::*)(AcArray<AcDbObjectId>&);

// Runs the four jigs through one member pointer type, so that the same cases can be applied to
// each of them. The input object is released after each test, before the base class takes the
// drawing down, so the next test starts with a fresh one.
class FreeJigTest : public InteractTest {
 protected:
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  int Run(Jig jig, AcArray<AcDbObjectId>& ids) { return (CCADInterCmnBan::Instance()->*jig)(ids); }
};

TEST_F(FreeJigTest, DrawnOutlineBecomesAComponentOnItsLayer) {
  struct Case {
    const char* name;
    Jig jig;
    int comId;
    const wchar_t* layer;
    AcRxClass* (*cls)();
    bool labelPlaced;
  };
  // Component 2 shows that a slab takes the layer of its component where there is one, and 16 that
  // the basement range does not. The class is given as a function and asked for only when a case
  // runs.
  const Case cases[] = {
      {"slab, default layer", &CCADInterCmnBan::JigBanFree, 1, L"QZ_板", &CQzAcBan::desc, false},
      {"slab, the component's layer", &CCADInterCmnBan::JigBanFree, 2, L"QZ_板二", &CQzAcBan::desc, false},
      {"raft", &CCADInterCmnBan::JigMtjcFree, 12, L"QZ_满堂基础", &CQzAcMtjc::desc, false},
      {"excavation", &CCADInterCmnBan::JigDkwFree, 15, L"QZ_大开挖", &CQzAcDkw::desc, true},
      {"basement range ignores the component's layer", &CCADInterCmnBan::JigBaseRoomFree, 16, L"QZ_地下室范围",
       &CQzAcBaseRoom::desc, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTKComponentManager::Instance()->SetCurComID(c.comId);
    // Four corners of a 2000 by 1000 rectangle, closed by Enter; hence the area of 2e6 below.
    Answers({L"0,0", L"2000,0", L"2000,1000", L"0,1000", L""});
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(Run(c.jig, ids), 1);
    ASSERT_EQ(ids.length(), 1);
    // The area base class is enough to read each of the kinds; the exact kind is checked
    // separately just below.
    CQzAcAreaEnt* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, ids[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(e->isA()->isDerivedFrom(c.cls()));
    EXPECT_EQ(e->GetComId(), c.comId);
    EXPECT_EQ(e->layerName(), CString(c.layer));
    EXPECT_TRUE(e->color().isByLayer());
    EXPECT_NEAR(e->GetAreaValue(), 2e6, 1e-6);
    // The text height is checked only where the jig places a label; for slabs and rafts the case
    // makes no statement about it.
    if (c.labelPlaced) {
      EXPECT_DOUBLE_EQ(e->GetTextHeight(), 100.0);
    }
    e->close();
    QzFun::ent::Erase(ids[0]);
  }
}

TEST_F(FreeJigTest, EveryOtherEndingLeavesTheDrawingUnchanged) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    int comId;
  };
  // Three points are a full outline, but it counts only once Enter confirms it: "answers run out"
  // has the points without the Enter and must leave nothing. The last case has both and fails for
  // want of a component.
  const Case cases[] = {
      {"Esc at the first point", {L"*cancel*"}, 1},
      {"Enter at the first point", {L""}, 1},
      {"Esc after two points", {L"0,0", L"1000,0", L"*cancel*"}, 1},
      {"answers run out", {L"0,0", L"1000,0", L"1000,1000"}, 1},
      {"no current component", {L"0,0", L"1000,0", L"1000,1000", L""}, -1},
  };
  // Four jigs by five endings make 20 runs in one drawing, which works without cleanup because
  // each run must leave it empty.
  for (Jig jig : {&CCADInterCmnBan::JigBanFree, &CCADInterCmnBan::JigMtjcFree, &CCADInterCmnBan::JigDkwFree,
                  &CCADInterCmnBan::JigBaseRoomFree}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      CTKComponentManager::Instance()->SetCurComID(c.comId);
      Answers(c.answers);
      AcArray<AcDbObjectId> ids;
      EXPECT_EQ(Run(jig, ids), 0);
      EXPECT_TRUE(ids.isEmpty());
      // Checked besides the returned ids, since an entity could be added to the drawing without
      // being reported.
      EXPECT_TRUE(Live().isEmpty());
    }
  }
}

TEST_F(FreeJigTest, WithoutAComponentNothingIsAsked) {
  CTKComponentManager::Instance()->SetCurComID(-1);
  Answers({L"0,0"});
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(CCADInterCmnBan::Instance()->JigBanFree(ids), 0);
  // The one queued point must remain unused, which shows that the component is checked before the
  // first prompt and not after the outline is drawn.
  EXPECT_EQ(answers->used(), 0u);
}

}  // namespace
