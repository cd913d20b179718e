// The hole commands' frame: while they ask, the hole layer is current and the suite's snaps are
// hidden (the running snaps are left alone), as they are for the precast rows; afterwards both are
// back, no temporary outline stays and nothing is aligned; without a current component nothing
// is asked.
#include <string>
#include <vector>

#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "frame/CmdsBanCommands.h"
#include "module/logic/hole_fixture.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/interact_axis.h"

namespace hole_test {
namespace {

// Each case feeds scripted answers to a command through the session's input source and records the
// editor's state at every prompt, so conditions that hold only while the command asks can be
// checked after it has returned. Answers collects the records, HoleCommands resets the session and
// counts entities, and a table pairs the commands with their component, input and expected holes.
int OsMode() {
  resbuf rb{};
  EXPECT_EQ(acedGetVar(L"OSMODE", &rb), RTNORM);
  return rb.resval.rint;
}

// The script's answers; at every prompt it notes what the editor is like.
class Answers : public interact_test::LineAnswers {
 public:
  struct Seen {
    bool suiteSnaps;
    int osmode;
    CString layer;
  };
  explicit Answers(std::vector<std::wstring> lines) : LineAnswers(std::move(lines)) {
    // The object plugs itself into the session, and its destructor sets null rather than an
    // earlier source. Two of them must therefore not overlap: the end of one would unplug the
    // other.
    AcEdSession::instance().setInputSource(this);
  }
  ~Answers() override { AcEdSession::instance().setInputSource(nullptr); }
  // The state is recorded before the answer is handed out, so it is what the command had set up
  // when it asked.
  bool next(AcEdAnswer& answer) override {
    seen.push_back({CHideQZOsnap::IsQZOsnapOn(), OsMode(), QzLayer::GetCurLayer()});
    return LineAnswers::next(answer);
  }
  std::vector<Seen> seen;
};

class HoleCommands : public HoleTest {
 public:
  void SetUp() override {
    AcEdSession::instance().reset();
    HoleTest::SetUp();
    CCorrectByAxis::ClearCalls();
  }
  int Live() {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    return ids.length();
  }
  CCmdsBanCommands& cmds = *CCmdsBanCommands::Instance();
};

struct CommandCase {
  const char* name;
  void (CCmdsBanCommands::*command)();
  int component;
  std::vector<std::wstring> answers;
  // 0 skips the count, outline and alignment checks altogether; it does not demand that no hole
  // was made. The precast row uses this.
  int holes;
  const wchar_t* layer;  // current while the command asks (null: not the command's concern)
};

TEST_F(HoleCommands, WhileTheyAskTheLayerAndSnapsAreTheCommandsAndAfterwardsTheUsers) {
  const CommandCase cases[] = {
      {"rectangle", &CCmdsBanCommands::DrawBanHoleDirectRect, kHole, {L"0,0", L"1000,500", L"*cancel*"}, 1, L"QZ_洞口"},
      {"turned rectangle", &CCmdsBanCommands::DrawBanHoleRotateRect, kHole, {L"0,0", L"1000,500", L"45", L"*cancel*"}, 1,
       L"QZ_洞口"},
      {"circle", &CCmdsBanCommands::DrawBanHoleCircle, kHole, {L"0,0", L"300", L"*cancel*"}, 1, L"QZ_洞口"},
      {"free outline", &CCmdsBanCommands::DrawBanHoleYx, kHole, {L"0,0", L"800,0", L"400,600", L"", L"*cancel*"}, 1,
       L"QZ_洞口"},
      {"precast row", &CCmdsBanCommands::DrawYzBan2Pt, kYzBan, {L"0,0", L"3600,0", L"2", L"1000,1000"}, 0, nullptr},
  };
  const int osmode = OsMode();
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The drawing is not cleared between cases, so only differences count: the circle starts with
    // the two holes of the cases before it and must add one.
    const int before = Live(), holesBefore = LiveHoles().length();
    CCorrectByAxis::ClearCalls();
    ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(c.component));
    {
      Answers answers(c.answers);
      (cmds.*c.command)();
      // Together with ranOut this says the command took exactly the script: it neither stopped
      // early nor asked for more.
      EXPECT_EQ(answers.used(), c.answers.size());
      EXPECT_FALSE(answers.ranOut);
      // Without a single prompt the loop below would pass without checking anything.
      ASSERT_FALSE(answers.seen.empty());
      for (const Answers::Seen& s : answers.seen) {
        EXPECT_FALSE(s.suiteSnaps);
        EXPECT_EQ(s.osmode, osmode);
        if (c.layer) EXPECT_EQ(s.layer.ToUtf8(), CString(c.layer).ToUtf8());
      }
    }
    EXPECT_TRUE(CHideQZOsnap::IsQZOsnapOn());
    EXPECT_EQ(QzLayer::GetCurLayer().ToUtf8(), "0");
    if (c.holes) {
      EXPECT_EQ(LiveHoles().length() - holesBefore, c.holes);
      // A leftover outline would make this growth 2 where the holes grew by 1.
      EXPECT_EQ(Live() - before, c.holes) << "the outline of the pass is gone";
      EXPECT_TRUE(CCorrectByAxis::Calls().empty()) << "holes are not aligned";
    }
  }
}

TEST_F(HoleCommands, WithoutACurrentComponentNothingIsAsked) {
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(-1));
  for (auto command : {&CCmdsBanCommands::DrawBanHole, &CCmdsBanCommands::DrawBanHoleDirectRect,
                       &CCmdsBanCommands::DrawBanHoleRotateRect, &CCmdsBanCommands::DrawBanHoleCircle,
                       &CCmdsBanCommands::DrawBanHoleYx}) {
    // One answer is on offer, so a command that does ask gets its point and leaves a record in
    // seen.
    Answers answers({L"0,0"});
    (cmds.*command)();
    EXPECT_TRUE(answers.seen.empty());
  }
  EXPECT_EQ(Live(), 0);
}

}  // namespace
}  // namespace hole_test
