// The component selector takes only what its operations claim, of the allowed types and, when
// asked, of one component; Esc drops the picks.
#include "suite/QzLogicKernel/interact_gjsel.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

using interact_test::InteractTest;

// Plays the part of a user at the prompt: queued answers are fed to a component selection over two
// walls, a beam and a plain line, and the tests compare the status returned, the ids taken and the
// text printed. The drawing is built anew before each test, and the answers are queued before the
// selection starts because it reads them as it asks. Operations are fetched by key, and an entity
// is kept when one of them claims it: key 0 takes the walls and key 27 the beam. An empty answer
// is Enter.
class GjSelTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    // The last argument is the component id, which the type filter goes by: in the cases below 32
    // counts as type 303 and 34 as 101, while 31 is neither 303 nor 304.
    wall = Component(new CQzAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 250), 31);
    otherWall = Component(new CQzAcWall(AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0), 200), 32);
    beam = Component(new CQzAcLiang(AcGePoint3d(0, 1000, 0), AcGePoint3d(3000, 1000, 0), 300, 600), 34);
    line = Line(0, 3000, 3000, 3000);
  }
  static AcArray<CGjOp*> Ops(std::initializer_list<int> keys) {
    AcArray<CGjOp*> ops;
    for (int key : keys) ops.append(CRegistOpSingle::GetMe(key));
    return ops;
  }
  AcDbObjectIdArray Picked(const CGjSelBase& sel) {
    AcDbObjectIdArray ids;
    sel.GetSelIdArr(ids);
    return ids;
  }
  AcDbObjectId wall, otherWall, beam, line;
};

TEST_F(GjSelTest, OnlyWhatTheOperationsClaimIsTaken) {
  // The lone line is refused first. Of the pair in the second answer key 0 claims just the wall,
  // which gives "1 found, 1 filtered out".
  Answers({Handle(line), Handle(beam) + L" " + Handle(wall), L""});
  CGjSelBase sel;
  sel.SetSelPromp(L"\n请选择墙:");
  sel.SetGjOp(Ops({0}));
  EXPECT_EQ(sel.DoUserMultiSel(), RTNORM);
  EXPECT_EQ(Picked(sel), AcDbObjectIdArray{wall});
  EXPECT_NE(transcript.find("请选择墙:"), std::string::npos);
  EXPECT_NE(transcript.find("1 found, 1 filtered out"), std::string::npos);
}

TEST_F(GjSelTest, WhatIsPickedAgainIsTakenOnceInTheOrderFirstPicked) {
  // The window reaches up to y 2500, so it holds both walls and the beam but not the line at 3000.
  // It reports 3 found although the beam was already picked, and the third answer reports 2 found
  // while adding nothing.
  Answers({Handle(beam), L"W -500,-500 3500,2500", Handle(wall) + L" " + Handle(beam), L""});
  CGjSelBase sel;
  sel.SetGjOp(Ops({0, 27}));
  EXPECT_EQ(sel.DoUserMultiSel(), RTNORM);
  EXPECT_EQ(Picked(sel), (AcDbObjectIdArray{beam, wall, otherWall}));
  EXPECT_NE(transcript.find("3 found"), std::string::npos);
  EXPECT_NE(transcript.find("2 found"), std::string::npos);
}

TEST_F(GjSelTest, TypeFilterAndOneComponentNarrowAWindow) {
  struct Case {
    const char* name;
    AcArray<int> types;
    bool oneComponent;
    AcDbObjectIdArray expected;
  };
  // With one component asked for, the first entity taken settles which: the wall comes first out
  // of the window, so the other wall and the beam, of other components, are dropped.
  const Case cases[] = {
      {"any type", {}, false, {wall, otherWall, beam}},
      {"beams only", {101}, false, {beam}},
      {"walls of type 303", {303, 304}, false, {otherWall}},
      {"one component", {}, true, {wall}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers({L"W -500,-500 3500,2500", L""});
    CGjSelBase sel;
    sel.SetGjOp(Ops({0, 27}));
    sel.SetFilterComTypeArr(c.types);
    sel.SetOnlyForOneGj(c.oneComponent);
    EXPECT_EQ(sel.DoUserMultiSel(), RTNORM);
    EXPECT_EQ(Picked(sel), c.expected);
  }
}

TEST_F(GjSelTest, EndingsOfASelection) {
  struct Case {
    const char* name;
    // Initialising the member in the array below extends the life of the list's backing array to
    // that of the array, so the loop can still read it.
    std::initializer_list<std::wstring> answers;
    bool single;
    int status;
    size_t picked;
  };
  // Running out of answers ends like Esc, with the pick dropped, while Enter with nothing taken is
  // RTNONE. The single form passes over the line, takes the second wall and never gets to the
  // third handle.
  const Case cases[] = {
      {"Esc drops the picks", {Handle(wall), L"*cancel*"}, false, RTCAN, 0},
      {"Enter with nothing", {Handle(line), L""}, false, RTNONE, 0},
      {"answers run out", {Handle(wall)}, false, RTCAN, 0},
      {"single ends at the first taken", {Handle(line) + L" " + Handle(otherWall) + L" " + Handle(wall)}, true, RTNORM, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers(c.answers);
    CGjSelBase sel;
    sel.SetGjOp(Ops({0}));
    EXPECT_EQ(c.single ? sel.DoUserSingleSel(0) : sel.DoUserMultiSel(), c.status);
    EXPECT_EQ(static_cast<size_t>(Picked(sel).length()), c.picked);
  }
}

TEST_F(GjSelTest, WhatTheUserCannotSeeCannotBePicked) {
  // Both entities would be claimed by the operations, so visibility alone decides: the beam is on
  // a hidden layer, and the other wall at y 2000 is above the view, which ends at 1500.
  QzLayer::SetLayer(beam, L"QZ_框架梁");
  QzLayer::HideLayer(L"QZ_框架梁", true);
  AcEdView::set(-500, -500, 3500, 1500);
  Answers({Handle(beam) + L" " + Handle(otherWall), L""});
  CGjSelBase sel;
  sel.SetGjOp(Ops({0, 27}));
  EXPECT_EQ(sel.DoUserMultiSel(), RTNONE);
  EXPECT_NE(transcript.find("0 found"), std::string::npos);
}

TEST_F(GjSelTest, SingleSelectionByKeyGivesThePickPoint) {
  // A point after the handle becomes the pick point. It comes back as typed, 10 off the wall's
  // axis, and not moved onto it.
  Answers({Handle(wall) + L" 1500,10"});
  AcDbObjectId id;
  AcGePoint3d pt;
  EXPECT_EQ(TKPubFun::SelectGJSingle(L"\n 请选择墙:", 0, id, pt), RTNORM);
  EXPECT_EQ(id, wall);
  EXPECT_EQ(pt, AcGePoint3d(1500, 10, 0));
}

}  // namespace
