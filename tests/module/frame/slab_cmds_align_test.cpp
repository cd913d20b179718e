// The slab commands' loops: each pass that ends its input hands its new slabs (also none) to the
// axis alignment, a cancelled pass builds and aligns nothing, and no temporary outline stays.
#include <deque>
#include <string>
#include <vector>

#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "frame/CmdsBanCommands.h"
#include "module/logic/slab_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/project_var.h"

namespace slab_test {
namespace {

// Installs itself as the session's input source for as long as it lives and hands out one script
// line per prompt. The destructor sets the source to null instead of restoring an earlier one, so
// two of these should not overlap; the tests keep each in its own scope or create it last.
class Answers : public AcEdInputSource {
 public:
  explicit Answers(const std::vector<std::wstring>& lines) : lines_(lines.begin(), lines.end()) {
    AcEdSession::instance().setInputSource(this);
  }
  ~Answers() override { AcEdSession::instance().setInputSource(nullptr); }
  bool next(AcEdAnswer& answer) override {
    // Noted before the check for an empty script, so the prompt that finds no line left is
    // recorded too.
    explodeAtPrompts.push_back(CProjectVar::Instance()->IsPermitExplode());
    if (lines_.empty()) return false;
    std::wstring error;
    bool ok = true;
    // An empty line means Enter and is set here directly; other text, "*cancel*" included, goes
    // through the parser, whose verdict becomes the return value.
    if (lines_.front().empty()) answer.kind = AcEdAnswer::kEnter;
    else ok = AcEdParseAnswer(lines_.front(), answer, error);
    // The line is dropped even when parsing failed, so a bad line is not offered again at the next
    // prompt.
    lines_.pop_front();
    return ok;
  }
  void fail(int, const std::wstring&) override {}
  // The project's explode permission at each prompt, in order.
  std::vector<int> explodeAtPrompts;

 private:
  std::deque<std::wstring> lines_;
};

// Gives each test a square room of inner walls, 4000 on a side, and an empty list of alignment
// calls. The picks of the tests lie inside this room, which the traced outlines need: they close
// round a picked point along the walls.
class CommandLoops : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    AcEdSession::instance().reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
    CCorrectByAxis::ClearCalls();
  }
  // The number of new ids of each alignment call, in order.
  std::vector<int> Aligned() const {
    // A call with no ids adds a 0, so {0} (aligned with nothing new) stays distinct from {} (not
    // aligned at all).
    std::vector<int> n;
    for (const CCorrectByAxis::Call& c : CCorrectByAxis::Calls()) n.push_back(c.ids.length());
    return n;
  }
  // Counts the model space entities of the class or of one derived from it. An entity that cannot
  // be opened for read is left out of the count, and each opened one is closed again so that later
  // erasing is not blocked.
  int LiveOf(const AcRxClass* cls) {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    int n = 0;
    for (int i = 0; i < ids.length(); ++i) {
      AcDbEntity* e = nullptr;
      if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
      if (e->isKindOf(cls)) ++n;
      e->close();
    }
    return n;
  }
  CCmdsBanCommands& cmds = *CCmdsBanCommands::Instance();
};

TEST_F(CommandLoops, EachPassAlignsWhatItBuiltAndNothingTemporaryStays) {
  struct Case {
    const char* name;
    void (CCmdsBanCommands::*command)();
    int component;
    std::vector<std::wstring> answers;
    std::vector<int> aligned;  // new slabs per alignment call
    int slabs;
  };
  // A pass is one round of a command's loop. In "free outline" three points and C close a
  // triangle, giving a call with 1 id; the next pass is cancelled at once and still gives a call
  // with 0, hence {1, 0}. The rectangle command differs: cancelling at a first corner adds no
  // call, so two pairs of corners give {1, 1}. The precast row hands its three slabs over in a
  // single call, {3}.
  const std::vector<Case> cases = {
      {"free outline cancelled at once", &CCmdsBanCommands::DrawBanFree, kBan, {L"*cancel*"}, {0}, 0},
      {"free outline", &CCmdsBanCommands::DrawBanFree, kBan,
       {L"100,100", L"3900,100", L"3900,3900", L"C", L"*cancel*"}, {1, 0}, 1},
      {"two rectangles", &CCmdsBanCommands::DrawBanRect, kBan,
       {L"100,100", L"1900,1900", L"2100,100", L"3900,1900", L"*cancel*"}, {1, 1}, 2},
      {"rectangle cancelled at its second corner", &CCmdsBanCommands::DrawBanRect, kBan, {L"100,100", L"*cancel*"},
       {}, 0},
      {"circle", &CCmdsBanCommands::DrawBanCircle, kBan, {L"2000,2000", L"1000", L"*cancel*"}, {1}, 1},
      {"circle cancelled at its radius", &CCmdsBanCommands::DrawBanCircle, kBan, {L"2000,2000", L"*cancel*"}, {}, 0},
      {"traced outline accepted", &CCmdsBanCommands::DrawBanArea, kBan, {L"2000,2000", L"2100,2100", L"", L""}, {1}, 1},
      {"traced outline cancelled", &CCmdsBanCommands::DrawBanArea, kBan, {L"2000,2000", L"2100,2100", L"*cancel*"},
       {}, 0},
      {"precast row", &CCmdsBanCommands::DrawYzBan2Pt, kYzBan, {L"100,100", L"3700,100", L"3", L"2000,2000"}, {3}, 3},
      {"precast row cancelled at its direction", &CCmdsBanCommands::DrawYzBan2Pt, kYzBan,
       {L"100,100", L"3700,100", L"3", L"*cancel*"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(c.component));
    CCorrectByAxis::ClearCalls();
    // The curves are compared with this count rather than with zero, so curves that were in the
    // drawing beforehand do not matter.
    const int linesBefore = LiveOf(AcDbCurve::desc());
    {
      // The inner scope removes the input source before the results are checked.
      Answers answers(c.answers);
      (cmds.*c.command)();
    }
    EXPECT_EQ(Aligned(), c.aligned);
    EXPECT_EQ(LiveOf(CQzAcBan::desc()), c.slabs);
    EXPECT_EQ(LiveOf(AcDbCurve::desc()), linesBefore) << "a temporary outline stayed";
    // All cases share one drawing while the slab count is absolute. Without this cleanup the two
    // slabs of "two rectangles" would still be counted in the next case, which expects 0.
    AcArray<AcDbObjectId> slabs;
    logic.GetAllBan(slabs);
    QzFun::ent::Erase(slabs);
  }
}

TEST_F(CommandLoops, AreaCommandPermitsExplodingForItsSpanOnly) {
  // The first script accepts the traced outline, the second cancels after the first point; the
  // permission has to be withdrawn on both ways out.
  for (const std::vector<std::wstring>& lines :
       {std::vector<std::wstring>{L"2000,2000", L"2100,2100", L"", L""}, {L"2000,2000", L"*cancel*"}}) {
    Answers answers(lines);
    cmds.DrawBanArea();
    // The expected list takes its length from the recorded one, so the number of prompts is left
    // open while each of them must have seen the permission as 1.
    EXPECT_EQ(answers.explodeAtPrompts, std::vector<int>(answers.explodeAtPrompts.size(), 1));
    // Without this the comparison above would also pass if the command never prompted, since two
    // empty lists are equal.
    EXPECT_FALSE(answers.explodeAtPrompts.empty());
    EXPECT_EQ(CProjectVar::Instance()->IsPermitExplode(), 0);
  }
  // The counterpart: the rectangle command needs no tracing, and the permission must read 0 at
  // each of its prompts.
  Answers rect({L"100,100", L"1900,1900", L"*cancel*"});
  cmds.DrawBanRect();
  EXPECT_EQ(rect.explodeAtPrompts, std::vector<int>(rect.explodeAtPrompts.size(), 0));
}

TEST_F(CommandLoops, TestCommandLeavesTheDrawingAsItWas) {
  AcDbObjectIdArray before, after;
  db.modelSpaceIds(before);
  EXPECT_EQ(cmds.TestBan(), Acad::eOk);
  db.modelSpaceIds(after);
  // Only the counts are compared, so the command may add entities as long as as many are gone
  // again when it returns.
  EXPECT_EQ(after.length(), before.length());
}

}  // namespace
}  // namespace slab_test
