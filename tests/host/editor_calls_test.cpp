// The host's own commands reached through acedCommand, and drags answered from the script.
#include "arx/ed/host_commands.h"
#include "arx/ed/jig.h"
#include "editor_fixture.h"

namespace {

using EditorCallsTest = EditorTest;

// The host command is typed in lower case but named in upper case in the message. An unknown name
// makes the whole call return RTERROR.
TEST_F(EditorCallsTest, UnknownHostCommandIsReportedWithRTERROR) {
  EXPECT_EQ(acedCommand(RTSTR, L"-nosuch", RTSTR, L"A", RTNONE), RTERROR);
  EXPECT_NE(transcript.find("Unknown command \"-NOSUCH\"."), std::string::npos) << transcript;
}

TEST_F(EditorCallsTest, HostCommandGetsTheItemsAfterItsName) {
  std::vector<short> types;
  double x = 0.0;
  // The handler is registered as -probe and reached below as _-PROBE, so neither case nor a
  // leading underscore matters. It walks the result buffer chain, which starts after the name; the
  // empty string counts as an item too, giving four types.
  acedRegisterHostCommand(L"-probe", [&](const resbuf* rb) {
    for (; rb; rb = rb->rbnext) {
      types.push_back(rb->restype);
      if (rb->restype == RTPOINT) x = rb->resval.rpoint[0];
    }
    return RTNORM;
  });
  ads_point p = {12.0, 3.0, 0.0};
  ads_name ss = {1, 2};
  EXPECT_EQ(acedCommand(RTSTR, L"_-PROBE", RTSTR, L"B", RTPICKS, ss, RTPOINT, p, RTSTR, L"", RTNONE), RTNORM);
  EXPECT_EQ(types, (std::vector<short>{RTSTR, RTPICKS, RTPOINT, RTSTR}));
  EXPECT_DOUBLE_EQ(x, 12.0);
  // An item type the call cannot carry refuses the whole call.
  EXPECT_EQ(acedCommand(RTSTR, L"-probe", 4711, 1, RTNONE), RTERROR);
  // Registering nullptr takes the handler away. This has to happen before the test returns,
  // because the lambda holds references to the locals types and x.
  acedRegisterHostCommand(L"-probe", nullptr);
  EXPECT_EQ(acedCommand(RTSTR, L"-probe", RTNONE), RTERROR);
}

class PointJig : public AcEdJig {
 public:
  DragStatus sampler() override { return acquirePoint(point); }
  // Counts its calls, so the test can tell a drag that moved the point from one answered
  // otherwise.
  Adesk::Boolean update() override {
    ++updates;
    return true;
  }
  AcDbEntity* entity() const override { return nullptr; }
  AcGePoint3d point;
  int updates = 0;
};

TEST_F(EditorCallsTest, DragTakesOneAnswer) {
  // One line answers one drag: a point, S for the capital of Side, an empty line for Enter, then
  // Esc.
  Answers("100,50\nS\n\n*cancel*\n");
  PointJig jig;
  jig.setDispPrompt(L"\n选择方向: ");
  jig.setKeywordList(L"Side");
  jig.setUserInputControls(AcEdJig::kNullResponseAccepted);
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.point.x, 100.0);
  EXPECT_EQ(jig.updates, 1);
  EXPECT_EQ(jig.drag(), AcEdJig::kKW1);
  EXPECT_EQ(jig.acquiredText(), L"Side");
  EXPECT_EQ(jig.drag(), AcEdJig::kNull);
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
  // Still 1 after four drags: the keyword, Enter and Esc end a drag without a call to update().
  EXPECT_EQ(jig.updates, 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_NE(transcript.find("选择方向: 100,50"), std::string::npos);
}

}  // namespace
