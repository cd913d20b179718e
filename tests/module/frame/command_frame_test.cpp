// The command callbacks' frame: the current-component guard and its message,
// and the crash filter as an exception boundary that closes what the body held.
#include <gtest/gtest.h>

#include <stdexcept>

#include "arx/ap/documents.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "frame/CmdsBanCommands.h"
#include "frame/CommandTable.h"
#include "frame/TypedOpenGuard.h"
#include "frame_fixture.h"
#include "mfc/dlg_script.h"
#include "mfc/exceptions.h"
#include "suite/QzArxCore/arx_info.h"
#include "suite/QzClassCore/try_catch.h"

using namespace frame_test;

namespace {

const BanCommands::Row& RowNamed(const wchar_t* name) {
  for (std::size_t i = 0; i < BanCommands::TableSize(); ++i)
    if (std::wstring(BanCommands::Table()[i].name) == name) return BanCommands::Table()[i];
  throw std::logic_error("no such command");
}

class CommandFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CCmdsBanCommands::ReleaseInstance();
    CQZTryCatch::Instance()->ClearCalls();
  }
  void TearDown() override { CCmdsBanCommands::ReleaseInstance(); }
  BoxRecorder boxes;
};

// Every callback, with and without a current component: whether it reaches its
// command method (the command-methods object comes into being there) and
// whether it tells the user that a component is missing.
TEST_F(CommandFrameTest, EveryCommandHonoursItsComponentGuard) {
  const auto& expected = ExpectedCommands();
  ASSERT_EQ(BanCommands::TableSize(), expected.size());
  for (bool withComponent : {true, false}) {
    UseProject(withComponent);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const ExpectedCommand& row = expected[i];
      SCOPED_TRACE(WideToUtf8(row.name) + (withComponent ? " with component" : " without component"));
      ASSERT_STREQ(BanCommands::Table()[i].name, row.name);
      CCmdsBanCommands::ReleaseInstance();
      boxes.boxes.clear();
      // The excavation and basement commands make a component of their own kind current.
      UseProject(withComponent);

      BanCommands::CallbackOf(i)();

      const bool reached = row.hasBody && (withComponent || !row.needsComponent);
      EXPECT_EQ(g_pCmdsBanCommands != nullptr, reached);
      const bool told = !withComponent && row.tells;
      // A body that runs may show boxes of its own ("请先形成外墙外边线!" in an empty drawing);
      // the guard's is the one that says a component is missing.
      std::vector<BoxRecorder::Box> guard;
      for (const auto& b : boxes.boxes)
        if (b.text.Find(L"请先添加构件") >= 0) guard.push_back(b);
      ASSERT_EQ(guard.size(), told ? 1u : 0u);
      if (told) {
        EXPECT_EQ(guard[0].text, CString(L"请先添加构件!"));
        EXPECT_EQ(guard[0].caption, CString(L""));
        EXPECT_EQ(guard[0].type, 64u);
      }
    }
  }
  EXPECT_TRUE(CQZTryCatch::Instance()->Calls().empty());
}

// Every row of the table, with a body that faults: under the crash filter the handler takes the
// fault and the command ends; without it the fault goes on to the host.
TEST_F(CommandFrameTest, EveryCommandRunsUnderTheCrashFilterOrNotAsListed) {
  UseProject(true);
  const auto& expected = ExpectedCommands();
  ASSERT_EQ(BanCommands::TableSize(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ExpectedCommand& row = expected[i];
    SCOPED_TRACE(WideToUtf8(row.name));
    ASSERT_STREQ(BanCommands::Table()[i].name, row.name);
    CQZTryCatch::Instance()->ClearCalls();
    bool escaped = false;
    try {
      BanCommands::RunFrame(BanCommands::Table()[i], [](CCmdsBanCommands&) { throw std::runtime_error("fault"); });
    } catch (const std::runtime_error&) {
      escaped = true;
    }
    EXPECT_EQ(escaped, !row.filtered);
    EXPECT_EQ(CQZTryCatch::Instance()->Calls().size(), row.filtered ? 1u : 0u);
  }
}

// The handler asks the user whether the fault goes on: Yes passes it to the host unchanged (the
// drawing was saved first), No ends the command quietly.
TEST_F(CommandFrameTest, TheCrashHandlersAnswerDecidesWhetherTheFaultGoesOn) {
  UseProject(true);
  struct Case {
    int answer;
    bool escapes;
  } cases[] = {{IDYES, true}, {IDNO, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    CQZTryCatch::Instance()->ClearCalls();
    CDialogScript script;
    script.Box(c.answer);
    std::string escaped;
    try {
      BanCommands::RunFrame(RowNamed(L"DRAW_BAN_AUTO"),
                            [](CCmdsBanCommands&) { throw std::runtime_error("vertex index out of range"); });
    } catch (const std::runtime_error& e) {
      escaped = e.what();
    }
    EXPECT_EQ(escaped, c.escapes ? "vertex index out of range" : "");
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(CQZTryCatch::Instance()->Calls().size(), 1u);
    EXPECT_TRUE(CQZTryCatch::Instance()->Calls()[0].saveCalled);
  }
}

TEST_F(CommandFrameTest, FaultInABodyClosesItsGuardsReachesTheCrashHandlerAndTheNextCommandRuns) {
  UseProject(true);
  AcDbDatabase db;
  AcDbObjectId id;
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(1000, 0));
  ASSERT_EQ(db.appendToModelSpace(id, outline), Acad::eOk);
  outline->close();
  int recoveryCopies = 0;
  acDocManager->setRecoverySaver([&](AcApDocument&) { return ++recoveryCopies > 0; });

  BanCommands::RunFrame(RowNamed(L"DRAW_BAN_FREE"), [&](CCmdsBanCommands&) {
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* opened = nullptr;
    ASSERT_EQ(guard.OpenObject(opened, id, AcDb::kForWrite, false, L"test", __LINE__), Acad::eOk);
    throw std::runtime_error("vertex index out of range");
  });

  EXPECT_EQ(db.countOpenObjects(), 0);
  ASSERT_EQ(CQZTryCatch::Instance()->Calls().size(), 1u);
  const auto& call = CQZTryCatch::Instance()->Calls()[0];
  EXPECT_EQ(call.message, CString(L"vertex index out of range"));
  EXPECT_TRUE(call.saveCalled);
  EXPECT_EQ(recoveryCopies, 1);  // the handler was given the drawing's save routine
  acDocManager->setRecoverySaver(nullptr);

  bool ran = false;
  BanCommands::RunFrame(RowNamed(L"DRAW_BAN_FREE"), [&](CCmdsBanCommands&) { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(CommandFrameTest, FrameworkExceptionIsNamedToTheCrashHandler) {
  BanCommands::RunFrame(RowNamed(L"JOIN_BAN"), [](CCmdsBanCommands&) { AfxThrowResourceException(); });
  ASSERT_EQ(CQZTryCatch::Instance()->Calls().size(), 1u);
  EXPECT_EQ(CQZTryCatch::Instance()->Calls()[0].message, CString(L"A required resource was not available."));
}

TEST_F(CommandFrameTest, CommandsWithoutTheFilterLeaveFaultsToTheHost) {
  for (const wchar_t* name : {L"TESTBAN", L"CORRECT_MTJCBJM"}) {
    EXPECT_THROW(BanCommands::RunFrame(RowNamed(name), [](CCmdsBanCommands&) { throw std::runtime_error("x"); }),
                 std::runtime_error);
  }
  EXPECT_TRUE(CQZTryCatch::Instance()->Calls().empty());
}

}  // namespace
