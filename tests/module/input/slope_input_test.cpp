// The sloped slab and raft inputs (three support points, or a base line with its angle and
// side) and the flat-to-arched input, answered as the user would: what each gives back, what it
// refuses and asks again, and that no marker, highlight or temporary line outlives it.
#include <string>
#include <vector>

#include "input/CADInterCmnBan.h"
#include "integration/BanOpBase.h"
#include "integration/CommandSelectBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/gen_command.h"

namespace {

using interact_test::InteractTest;

// Component 1 is the slab and 12 the raft. The raft's -1500 and 500 add up to the -1000 that the
// base line test expects as its proposed elevation, and the slab's 3600 is the one its prompts
// offer. Changing these numbers changes the expected prompts and results below.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (12, 507, 'MJ-1', 1, NULL), (13, 511, 'JSJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120'), (12, 'jdbg', '-1500'),"
    L" (12, 'hd', '500');";

// Two slabs side by side and two rafts south of them, the second with a pit inside it. The tests
// pick by handle and type coordinates that fit these rectangles, so positions and scripts have to
// be changed together.
class SlopeInputTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    CString error;
    // Asserted rather than expected: without the project's components the entities below would
    // have no data to propose elevations from.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << WideToUtf8(error.GetString());
    CTKComponentManager::Instance()->SetCurFloorID(1);
    ASSERT_EQ(CGenCommandManager::Instance()->RegisterCommand(new CCommandSelectBan(), CMD_NAME::Ban::SelectBan), 1);
    CPTBanOpBase::Instance();
    CMTJCOpBase::Instance();
    slabA = Area(new CQzAcBan(), 1, Rect(0, 0, 4000, 3000));
    slabB = Area(new CQzAcBan(), 1, Rect(5000, 0, 9000, 3000));
    raft = Area(new CQzAcMtjc(), 12, Rect(0, -6000, 4000, -3000));
    pitted = Area(new CQzAcMtjc(), 12, Rect(5000, -6000, 9000, -3000));
    AcDbPolyline pit = Rect(6000, -5000, 7000, -4000);
    // The pit, 6000,-5000 to 7000,-4000, lies wholly inside the second raft. That is what makes
    // the raft refused in the base line test, while the first raft stays usable.
    Component(new CQzAcSTJSJ(pit, AcArray<double>{1.0, 1.0, 1.0, 1.0}, -3000), 13);
  }
  void TearDown() override {
    CGenCommandManager::Instance()->Clear();
    // The singletons touched in SetUp and the input object are released before the base fixture is
    // torn down, so that nothing they remember reaches the next test.
    CPTBanOpBase::ReleaseInstance();
    CMTJCOpBase::ReleaseInstance();
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  AcDbObjectId Area(CQzAcAreaEnt* e, int comId, const AcDbPolyline& outline) {
    EXPECT_TRUE(e->SetBound(outline));
    return Component(e, comId);
  }
  // Starts a fresh script and an empty transcript, so that Shown() sees the prompts of this run
  // alone. The session receives a raw pointer, so the answers member must go on owning the script
  // for as long as an input may read from it.
  void Run(const std::vector<std::wstring>& lines) {
    transcript.clear();
    answers = std::make_unique<interact_test::LineAnswers>(lines);
    AcEdSession::instance().setInputSource(answers.get());
  }
  // Nothing the input showed stays on screen, and it took all its answers and asked no more.
  void ExpectDone(const char* name) {
    EXPECT_TRUE(CVertexManager::Shown().empty()) << name << ": markers left";
    // Each of the fixture's four areas is examined, not just the one picked, because a refused or
    // cancelled pick may have highlighted something too. The entity is closed again so that it can
    // be opened for the next case.
    for (const AcDbObjectId& id : {slabA, slabB, raft, pitted}) {
      AcDbEntity* e = nullptr;
      ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
      EXPECT_FALSE(e->isHighlighted()) << name << ": a highlight left";
      e->close();
    }
    EXPECT_FALSE(answers->ranOut) << name << ": asked again after its last answer\n" << transcript;
    EXPECT_TRUE(answers->failures.empty()) << name;
  }
  bool Shown(const char* text) const { return transcript.find(text) != std::string::npos; }

  // A fresh input object: the last elevation keyword typed in an earlier test went with the old one.
  static CCADInterCmnBan& FreshInput() {
    CCADInterCmnBan::ReleaseInstance();
    return *CCADInterCmnBan::Instance();
  }
  // Bound while the fixture is being constructed, before SetUp runs, and valid until TearDown
  // releases the instance. A test that released the instance itself would leave this reference
  // dangling.
  CCADInterCmnBan& input = FreshInput();
  AcDbObjectId slabA, slabB, raft, pitted;
};

// After the pick and the Enter that ends it, the script gives point and elevation in turn, three
// times. Esc at a point comes back as RTCAN but Esc at an elevation as RTERROR, so the two cannot
// be told from errors by one code.
TEST_F(SlopeInputTest, SupportPointsGiveThreePointsAndElevationsOrARefusal) {
  // A null message means that the case looks for no refusal text.
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int status;
    const char* message;
  };
  // Both handles in one answer pick the two slabs at once, and the order here is the order
  // expected in the returned ids.
  const std::wstring both = Handle(slabA) + L" " + Handle(slabB);
  const Case cases[] = {
      {"rising", {both, L"", L"0,0", L"0", L"4000,0", L"0", L"0,3000", L"100"}, RTNORM, nullptr},
      {"three equal elevations", {both, L"", L"0,0", L"0", L"4000,0", L"0", L"0,3000", L"0"}, RTERROR, "三点等高，不能构成斜面！"},
      {"three points in one line", {both, L"", L"0,0", L"0", L"2000,0", L"100", L"4000,0.0005", L"300"}, RTERROR,
       "三点共线，不能构成斜面！"},
      {"Esc at the second point", {both, L"", L"0,0", L"0", L"*cancel*"}, RTCAN, nullptr},
      {"Esc at an elevation", {both, L"", L"0,0", L"*cancel*"}, RTERROR, nullptr},
      {"no slab picked", {L""}, RTERROR, nullptr},
  };
  for (const Case& c : cases) {
    Run(c.answers);
    // Fresh containers for each case, so that the emptiness checked after a refusal shows that
    // this very call filled nothing in.
    AcArray<AcDbObjectId> ids;
    AcGePoint3dArray points;
    CArray<double> elevations;
    EXPECT_EQ(input.InputXBanBy3Pt(ids, points, elevations), c.status) << c.name << "\n" << transcript;
    if (c.message) EXPECT_TRUE(Shown(c.message)) << c.name;
    ExpectDone(c.name);
    if (c.status != RTNORM) {
      // A refusal hands back nothing, even where all three points had been answered. In the
      // collinear case the third point is 0.0005 off the line and still counts as on it, and the
      // elevations 0, 100 and 300 differ, so the equal-elevation check cannot be what refused it.
      EXPECT_TRUE(ids.isEmpty() && points.isEmpty() && elevations.IsEmpty()) << c.name;
      continue;
    }
    EXPECT_EQ(ids, (AcArray<AcDbObjectId>{slabA, slabB}));
    ASSERT_EQ(points.length(), 3);
    // The point keeps z 0. Its height of 100 is returned apart, in the elevations array at the
    // same index.
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(0, 3000, 0)));
    ASSERT_EQ(elevations.GetSize(), 3);
    EXPECT_EQ(elevations[2], 100);
    // Every elevation is asked against the first slab, with the keyword last typed as default.
    EXPECT_TRUE(Shown("确定该点标高[楼层标高(F)<3600>,工程标高(G)<3600>,提取标高(P)]<F>:"));
  }
}

// Enter at the angle means 30 degrees for a slab but 0 for a raft, and 0 is refused for the slab
// while the raft takes it as level. Both refuse 90. A bad angle, side or end point repeats just
// that question, which is why the scripts go on from there without picking again.
TEST_F(SlopeInputTest, BaseLineRefusesWhatFixesNoSlopedPlaneAndAsksAgain) {
  // The angle is compared on success alone. The messages are those that must appear somewhere in
  // the run, in no fixed order.
  struct Case {
    const char* name;
    bool raft;
    std::vector<std::wstring> answers;
    int status;
    double angle;
    std::vector<const char*> messages;
  };
  const Case cases[] = {
      {"slab, Enter at the angle", false, {Handle(slabA), L"", L"0,0", L"4000,0", L"", L"", L"2000,1000"}, RTNORM, 30, {}},
      {"slab, 0 and 90 degrees asked again", false,
       {Handle(slabA), L"", L"0,0", L"4000,0", L"", L"0", L"90", L"-90.5", L"-45", L"2000,1000"}, RTNORM, -45,
       {"夹角不能为0度，不能构成斜面！", "夹角必须在-90度与90度之间，不能构成斜面！"}},
      {"slab, the side on the base line's extension asked again", false,
       {Handle(slabA), L"", L"0,0", L"4000,0", L"", L"20", L"9000,0", L"2000,-500"}, RTNORM, 20, {"不能选在基线上"}},
      {"slab, an end on the start asked again", false,
       {Handle(slabA), L"", L"0,0", L"0.5,0", L"4000,0", L"", L"", L"2000,1000"}, RTNORM, 30,
       {"基线起点与终点过于靠近,不能构成斜面！"}},
      {"slab, Esc at the angle", false, {Handle(slabA), L"", L"0,0", L"4000,0", L"", L"*cancel*"}, RTCAN, 0, {}},
      {"raft, Enter at the angle is level", true, {Handle(raft), L"0,-6000", L"4000,-6000", L"", L"", L"0,-3000"}, RTNORM,
       0, {}},
      {"raft, 90 degrees asked again", true,
       {Handle(raft), L"0,-6000", L"4000,-6000", L"", L"90", L"10", L"0,-3000"}, RTNORM, 10,
       {"夹角必须在-90度与90度之间，不能构成斜面！"}},
      {"raft with a sump pit", true, {Handle(pitted)}, RTERROR, 0, {"已经布置了实体集水井,不能变斜!"}},
  };
  for (const Case& c : cases) {
    Run(c.answers);
    AcGePoint3d start, end, side;
    // No case expects -1 for either value, so finding it afterwards shows that the input did not
    // write there.
    double elevation = -1, angle = -1;
    int status = 0;
    // The raft input takes a single raft and goes straight on to the start point. The slab input
    // collects a set, so its scripts need an extra Enter after the pick.
    if (c.raft) {
      AcDbObjectId picked;
      status = input.InputXMtjcByBaseLine(picked, start, end, elevation, angle, side);
      if (status == RTNORM) EXPECT_EQ(picked, raft) << c.name;
    } else {
      AcArray<AcDbObjectId> ids;
      status = input.InputXBanByBaseLine(ids, start, end, elevation, angle, side);
      if (status == RTNORM) EXPECT_EQ(ids, AcArray<AcDbObjectId>{slabA}) << c.name;
    }
    EXPECT_EQ(status, c.status) << c.name << "\n" << transcript;
    for (const char* m : c.messages) EXPECT_TRUE(Shown(m)) << c.name << ": " << m << "\n" << transcript;
    ExpectDone(c.name);
    if (status == RTNORM) {
      EXPECT_EQ(angle, c.angle) << c.name;
      EXPECT_EQ(elevation, c.raft ? -1000 : 3600) << c.name << ": the elevation of the end point";
    } else {
      // The caller's angle is left alone when the input fails, also when Esc comes at the angle
      // prompt itself.
      EXPECT_EQ(angle, -1) << c.name;
    }
  }
}

// The script runs slab, start, its elevation, end, its elevation, rise. Rises of 0 and -5 are
// asked again. Ending early gives RTNONE for Enter at the rise and for no slab, but RTERROR for
// Esc at the end's elevation.
TEST_F(SlopeInputTest, FlatToArchedAsksTheRiseUntilItIsAboveZeroAndLeavesNoLine) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int status;
  };
  const Case cases[] = {
      {"a rise of 0 asked again", {Handle(slabA), L"0,1500", L"", L"4000,1500", L"", L"0", L"-5", L"500"}, RTNORM},
      {"Enter at the rise", {Handle(slabA), L"0,1500", L"", L"4000,1500", L"", L""}, RTNONE},
      {"Esc at the end's elevation", {Handle(slabA), L"0,1500", L"", L"4000,1500", L"*cancel*"}, RTERROR},
      {"no slab picked", {L""}, RTNONE},
      {"a raft is no flat slab", {Handle(raft), L""}, RTNONE},
  };
  // The ids are kept, not just their number, so a temporary line left behind in exchange for
  // another entity would show as well.
  const AcDbObjectIdArray before = Live();
  for (const Case& c : cases) {
    Run(c.answers);
    AcDbObjectId slab;
    AcGePoint3d start, end;
    double startBG = -1, endBG = -1, rise = -1;
    EXPECT_EQ(input.InputPBan2GBan(slab, start, startBG, end, endBG, rise), c.status) << c.name << "\n" << transcript;
    ExpectDone(c.name);
    EXPECT_EQ(Live(), before) << c.name << ": the temporary line is left";
    // The current layer has to be 0 again after every way out, or whatever is drawn next would
    // land on the wrong layer.
    EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"0")) << c.name;
    if (c.status == RTNORM) {
      EXPECT_EQ(slab, slabA);
      EXPECT_EQ(rise, 500);
      EXPECT_EQ(startBG, 3600);
      // The end point keeps z 0, as its elevation comes back separately.
      EXPECT_TRUE(end.isEqualTo(AcGePoint3d(4000, 1500, 0)));
      EXPECT_TRUE(Shown("拱高必须大于0"));
    } else {
      // The rise is not written on a failed input, even if the points and elevations before it
      // were answered.
      EXPECT_EQ(rise, -1) << c.name;
    }
  }
}

TEST_F(SlopeInputTest, TheEndOfAnArchOffersTheKeywordTypedAtItsStart) {
  // G is a keyword and 3000 the value typed after it. At the end point 3100 is typed with no
  // keyword, so it has to be taken under the G remembered from the start.
  Run({Handle(slabA), L"0,1500", L"G", L"3000", L"4000,1500", L"3100", L"500"});
  AcDbObjectId slab;
  AcGePoint3d start, end;
  double startBG = 0, endBG = 0, rise = 0;
  ASSERT_EQ(input.InputPBan2GBan(slab, start, startBG, end, endBG, rise), RTNORM) << transcript;
  // The echoed answer directly follows its prompt in the transcript, so this one string proves
  // both the offered default <G> and that 3100 was typed at that prompt.
  EXPECT_TRUE(Shown("终止点标高[楼层标高(F),工程标高(G),提取标高(P)]<G>:3100")) << transcript;
  EXPECT_EQ(startBG, 3000);
  EXPECT_EQ(endBG, 3100);
}

}  // namespace
