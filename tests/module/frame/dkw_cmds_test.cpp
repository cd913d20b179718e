// The excavation and basement commands go on only with a component of their own kind current:
// the current one, or the first of its floor that the suite makes current; otherwise the user is
// told and nothing is drawn.
#include <string>
#include <vector>

#include "frame/CmdsBanCommands.h"
#include "frame_fixture.h"
#include "module/logic/dkw_fixture.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace dkw_test {
namespace {

// The script lines answer the prompts for the span of the scope.
class Answers : public interact_test::LineAnswers {
 public:
  explicit Answers(std::vector<std::wstring> lines) : LineAnswers(std::move(lines)) {
    AcEdSession::instance().setInputSource(this);
  }
  ~Answers() override { AcEdSession::instance().setInputSource(nullptr); }
};

class DkwCmdsTest : public DkwTest {
 protected:
  void TearDown() override {
    CCmdsBanCommands::ReleaseInstance();
    DkwTest::TearDown();
  }
  CCmdsBanCommands& cmds = *CCmdsBanCommands::Instance();
  frame_test::BoxRecorder boxes;
};

TEST_F(DkwCmdsTest, AComponentOfTheKindIsCurrentOrMadeCurrentOrTheUserIsTold) {
  struct Case {
    const char* name;
    int kind;
    int current;
    bool suiteSelects;
    int result;
    int currentAfter;
  };
  const Case cases[] = {
      {"an excavation component current", 1301, kDkw, true, 1, kDkw},
      {"a slab current, an excavation component on its floor", 1301, kBan, true, 1, kDkw},
      {"a slab current on a floor without one", 1301, kUpperBan, true, 0, kUpperBan},
      {"the suite makes none current", 1301, kBan, false, 0, kBan},
      {"a basement-range component current", 1302, kBaseRoom, true, 1, kBaseRoom},
      {"a slab current, a basement-range component on its floor", 1302, kBan, true, 1, kBaseRoom},
      {"a slab current on a floor without one", 1302, kUpperBan, true, 0, kUpperBan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.kind == 1301 ? " (excavation)" : " (basement)"));
    boxes.boxes.clear();
    CTKComponentManager::Instance()->SetCurComID(c.current);
    SubCallBack::SubUIControl::SetReSetUI_SelComponent(
        c.suiteSelects ? &SubCallBack::SubUIControl::SelComponentInProject : nullptr);
    EXPECT_EQ(c.kind == 1301 ? cmds.CheckCurComDkw() : cmds.CheckCurComBaseRoom(), c.result);
    EXPECT_EQ(CTKComponentManager::Instance()->GetCurComID(), c.currentAfter);
    ASSERT_EQ(boxes.boxes.size(), c.result ? 0u : 1u);
    if (!c.result) {
      EXPECT_EQ(boxes.boxes[0].text, CString(L" 请先添加构件！"));
      EXPECT_EQ(boxes.boxes[0].caption, CString(L""));
      EXPECT_EQ(boxes.boxes[0].type, 0u);
    }
  }
}

// Nothing is drawn on a component of another kind: the commands end before their first prompt.
TEST_F(DkwCmdsTest, WithoutAComponentOfTheKindOnTheFloorTheCommandsDrawNothing) {
  CTKComponentManager::Instance()->SetCurComID(kUpperBan);
  const AcDbObjectId foundation = Foundation(0, 0, 2000);
  OuterWallOutline(Rect(0, 10000, 6000, 16000));
  struct Case {
    const char* name;
    void (CCmdsBanCommands::*command)();
  };
  const Case cases[] = {
      {"QZ_DKW_DRAW_RECT", &CCmdsBanCommands::DkwDrawRect},
      {"QZ_DKW_DRAW_FREE", &CCmdsBanCommands::DkwDrawFree},
      {"QZ_DKW_GEN_DLJC", &CCmdsBanCommands::DkwGenDljc},
      {"QZ_BASEROOM_DRAW_FREE", &CCmdsBanCommands::BaseRoomDrawFree},
      {"QZ_BASEROOM_GEN_AUTO", &CCmdsBanCommands::BaseRoomGenAuto},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers answers({L"0,0", L"3000,0", L"3000,2000", L"C", (L"@" + QzFun::cad::Id2Handle(foundation)).GetString(), L""});
    (cmds.*c.command)();
    EXPECT_EQ(answers.used(), 0u);
    EXPECT_FALSE(answers.ranOut);
    EXPECT_TRUE(OfKey(CRegistOpSingle::OP_DKW).isEmpty());
    EXPECT_TRUE(OfKey(CRegistOpSingle::OP_BASEROOM).isEmpty());
  }
  EXPECT_EQ(boxes.boxes.size(), 5u);
}

TEST_F(DkwCmdsTest, GenerationRunsTheDuplicateCheckOverTheNewExcavations) {
  CTKComponentManager::Instance()->SetCurComID(kBan);
  const AcDbObjectId foundation = Foundation(0, 0, 2000);
  // An excavation already drawn where the new one comes: the new one goes again.
  CTKComponentManager::Instance()->SetCurComID(kDkw);
  AcArray<AcDbObjectId> existing;
  logic.GenDkwFromJc({foundation}, existing);
  ASSERT_EQ(existing.length(), 1);
  const std::wstring pick = (L"@" + QzFun::cad::Id2Handle(foundation)).GetString();
  {
    Answers answers({pick, L""});
    cmds.DkwGenDljc();
  }
  EXPECT_TRUE(Printed(L"成功1个,失败0个"));
  EXPECT_EQ(OfKey(CRegistOpSingle::OP_DKW), AcDbObjectIdArray(existing));
  // Esc at the pick ends the command with nothing made or printed.
  transcript.clear();
  {
    Answers answers({L"*cancel*"});
    cmds.DkwGenDljc();
  }
  EXPECT_EQ(OfKey(CRegistOpSingle::OP_DKW).length(), 1);
  EXPECT_FALSE(Printed(L"成功"));
}

}  // namespace
}  // namespace dkw_test
