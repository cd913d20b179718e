// The precast-slab inputs: the row's corners, side and count from a wall the suite's member
// selection gives, from the two points given to it instead, or from two points; every ending
// before the side is chosen (Esc included) builds nothing and leaves no temporary line; a count
// below 1 and an edge without length are refused.
#include "input/CADInterCmnBan.h"
#include "input/QzDbYZBanPreview.h"
#include "input/YZBanJig.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/interact_foreign_commands.h"

namespace {

using interact_test::InteractTest;

// The start values are ones that none of these tests expects as a result: a side comes back as 1
// or -1, so 99 still in `side` or `count` after a call means the output was not written.
struct Row {
  AcGePoint3d a{-1, -1, -1}, b{-1, -1, -1};
  int side = 99, count = 99;
};

void ExpectPoint(const AcGePoint3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 1e-9);
  EXPECT_NEAR(got.y, y, 1e-9);
}

// Each test scripts the user's replies with Answers, calls one of the two wrappers and then reads
// the Row, the prompt transcript and the entities still in the drawing.
class YzBanInputTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    CTKComponentManager::Instance()->SetCurComID(3);  // planks 600 wide, 3900 long
    QzForeignCommands::Register();
  }
  // Undoes SetUp in reverse, the base class last. ReleaseInstance drops the shared
  // CCADInterCmnBan, so the next test's Instance() does not carry on with this one's.
  void TearDown() override {
    QzForeignCommands::Unregister();
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  // Both wrappers return the command status; the corners, side and count come back through the
  // Row's members, passed by reference.
  int TwoPoints(Row& r) { return CCADInterCmnBan::Instance()->InputYzBanBy2Pt(r.a, r.b, r.side, r.count); }
  int RefEdge(Row& r) { return CCADInterCmnBan::Instance()->InputYzBanByRefEdge(r.a, r.b, r.side, r.count); }
};

TEST_F(YzBanInputTest, TwoPointsGiveTheRowAndLeaveNoLine) {
  // In order: the edge's two points, the count, and a point that picks the side.
  Answers({L"0,0", L"6000,0", L"3", L"3000,-500"});
  Row r;
  EXPECT_EQ(TwoPoints(r), RTNORM);
  // (3000, -500) lies to the right of the edge as it runs from (0, 0) to (6000, 0), which is -1;
  // the left is 1.
  EXPECT_EQ(r.side, -1);
  EXPECT_EQ(r.count, 3);
  // The 3900 plank is centred on the 6000 edge: (6000 - 3900) / 2 = 1050, and 1050 + 3900 = 4950.
  // Two points carry no wall width, so y stays 0.
  ExpectPoint(r.a, 1050, 0);
  ExpectPoint(r.b, 4950, 0);
  EXPECT_TRUE(Live().isEmpty());
  EXPECT_NE(transcript.find("选择方向: "), std::string::npos);
}

TEST_F(YzBanInputTest, EveryEndingBeforeTheSideLeavesTheOutputsAndNoLine) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    int status;
  };
  const Case cases[] = {
      {"Esc at the first point", {L"*cancel*"}, RTCAN},
      {"Enter at the second point", {L"0,0", L""}, RTNONE},
      {"Esc at the count", {L"0,0", L"6000,0", L"*cancel*"}, RTCAN},
      {"Esc at the side", {L"0,0", L"6000,0", L"2", L"*cancel*"}, RTCAN},
      {"answers run out at the side", {L"0,0", L"6000,0", L"2"}, RTCAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers(c.answers);
    Row r;
    EXPECT_EQ(TwoPoints(r), c.status);
    // The count is still 99 even where "2" was already accepted, so the outputs are written only
    // once the side is known.
    EXPECT_EQ(r.side, 99);
    EXPECT_EQ(r.count, 99);
    EXPECT_EQ(r.a, AcGePoint3d(-1, -1, -1));
    EXPECT_TRUE(Live().isEmpty());
  }
}

TEST_F(YzBanInputTest, CountBelowOneAndACoincidentSecondPointAreAskedAgain) {
  // (0.4, 0) is too near the first point and (0, 6000) replaces it; 0 and -2 are refused before 5
  // is taken. The last point picks the side.
  Answers({L"0,0", L"0.4,0", L"0,6000", L"0", L"-2", L"5", L"-100,3000"});
  Row r;
  EXPECT_EQ(TwoPoints(r), RTNORM);
  EXPECT_EQ(r.count, 5);
  // The edge runs up the y axis, so its left is towards negative x, where (-100, 3000) lies.
  EXPECT_EQ(r.side, 1);
  // The corners do not depend on the count.
  ExpectPoint(r.a, 0, 1050);
  ExpectPoint(r.b, 0, 4950);
  EXPECT_NE(transcript.find("两点距离过近"), std::string::npos);
  EXPECT_NE(transcript.find("Value must be positive and nonzero."), std::string::npos);
}

TEST_F(YzBanInputTest, WallGivesTheEdgeAndHalfItsWidthOffAndStaysHighlightedMeanwhile) {
  const AcDbObjectId wall = Component(new CQzAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 250), 31);
  // The empty answer ends the selection after the wall is picked; the count and the side point
  // follow.
  Answers({Handle(wall), L"", L"2", L"3000,1000"});
  // Emptied here so that the first and last entries read below come from this call alone.
  acdbClearHighlightLog();
  Row r;
  EXPECT_EQ(RefEdge(r), RTNORM);
  EXPECT_EQ(r.side, 1);
  EXPECT_EQ(r.count, 2);
  // Half the wall's 250 width, 125, towards the chosen side; along the wall the row is centred as
  // before, from 1050 to 4950.
  ExpectPoint(r.a, 1050, 125);
  ExpectPoint(r.b, 4950, 125);
  ASSERT_FALSE(acdbHighlightLog().empty());
  EXPECT_TRUE(acdbHighlightLog().front().on);
  EXPECT_FALSE(acdbHighlightLog().back().on);
  EXPECT_EQ(Live(), AcDbObjectIdArray{wall});
}

TEST_F(YzBanInputTest, WithoutAMemberTheTwoPointsGivenInsteadAreTheEdge) {
  const AcDbObjectId line = Line(0, 0, 6000, 0);
  // The line is picked but filtered out, so the empty answer ends a selection of nothing and the
  // next two answers are taken as the edge.
  Answers({Handle(line), L"", L"0,0", L"6000,0", L"2", L"3000,-1000"});
  Row r;
  EXPECT_EQ(RefEdge(r), RTNORM);
  EXPECT_EQ(r.side, -1);
  EXPECT_EQ(r.count, 2);
  ExpectPoint(r.a, 1050, 0);  // no member, no width to step off
  ExpectPoint(r.b, 4950, 0);
  EXPECT_NE(transcript.find("0 found, 1 filtered out"), std::string::npos);
}

TEST_F(YzBanInputTest, NoEdgeIsRefused) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
  };
  const Case cases[] = {
      {"Esc at the selection", {L"*cancel*"}},
      {"Esc at the edge's first point", {L"", L"*cancel*"}},
      {"Esc at the edge's second point", {L"", L"0,0", L"*cancel*"}},
      {"an edge without length", {L"", L"0,0", L"0.5,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers(c.answers);
    Row r;
    // Unlike the two-point input, which passes RTCAN or RTNONE on, a cancel at any of these
    // prompts comes back as RTERROR.
    EXPECT_EQ(RefEdge(r), RTERROR);
    EXPECT_EQ(r.count, 99);
    // All answers used means the input got as far as the prompt the case is named after and did
    // not give up earlier.
    EXPECT_EQ(answers->used(), c.answers.size());
  }
  EXPECT_NE(transcript.find("参考边界过短"), std::string::npos);
}

TEST_F(YzBanInputTest, SideFlipsOnlyWhenTheCursorCrossesTheEdge) {
  // Start and the three sampler calls below account for the four points. Only the third, at y =
  // -10, is on the other side of the edge from the one before it.
  Answers({L"100,100", L"200,300", L"300,-10", L"400,-400"});
  CQzYZBanJig jig;
  EXPECT_EQ(jig.Start(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0, 1800, 3900), AcEdJig::kNormal);
  EXPECT_EQ(jig.GetSide(), 1);
  EXPECT_EQ(jig.sampler(), AcEdJig::kNoChange);
  EXPECT_EQ(jig.sampler(), AcEdJig::kNormal);
  EXPECT_EQ(jig.GetSide(), -1);
  // The jig's own side and that of the entity it draws must change together, or the preview would
  // show the row on the wrong side.
  EXPECT_EQ(static_cast<CQzDbYZBanPreview*>(jig.entity())->GetSide(), -1);
  EXPECT_EQ(jig.sampler(), AcEdJig::kNoChange);
}

}  // namespace
