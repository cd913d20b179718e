// Whole host sessions in process: exit statuses, the exception boundary with its recovery copy,
// message boxes and the prompt budget, using commands this test registers beside the module's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "arx/ed/command_stack.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/input.h"
#include "cadhost.h"
#include "mfc/uidriver.h"
#include "test_dialogs.h"

namespace fs = std::filesystem;

namespace {

// The commands are plain functions without arguments, so they leave their results in globals.
// SetUp resets them before each test.
int g_afterThrow = 0;
int g_lastBox = 0;

void ThrowingCommand() { throw std::runtime_error("boom"); }
void CountingCommand() { ++g_afterThrow; }
void AskingCommand() { g_lastBox = AfxMessageBox(L"继续?", MB_YESNO); }
int g_formResult = 0;
void FormCommand() { g_formResult = static_cast<int>(testdlg::RunForm().result); }
void BarCommand() { testdlg::ShowBar(); }
// Starts at -1 so that a shape of 0 proves T_SHAPE ran, while -1 means it never did.
int g_shape = -1;
void ShapeCommand() { g_shape = testdlg::BarShape(); }
// The return code is ignored, so Esc cannot end this loop. It has no exit of its own: only an
// exception thrown out of acedGetReal, as the prompt budget does, gets the command to stop.
void LoopingCommand() {
  double v = 0.0;
  for (;;) acedGetReal(L"\nV:", &v);  // re-asks on every answer, Esc included
}

class HostRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running at the same time out of each other's
    // folders. A folder left by an earlier run under the same name is removed first.
    dir = fs::temp_directory_path() / ("cadhost_test_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(L"HOSTTEST", L"T_THROW", L"T_THROW", 0, &ThrowingCommand);
    stack->addCommand(L"HOSTTEST", L"T_COUNT", L"T_COUNT", 0, &CountingCommand);
    stack->addCommand(L"HOSTTEST", L"T_ASK", L"T_ASK", 0, &AskingCommand);
    stack->addCommand(L"HOSTTEST", L"T_LOOP", L"T_LOOP", 0, &LoopingCommand);
    stack->addCommand(L"HOSTTEST", L"T_FORM", L"T_FORM", 0, &FormCommand);
    stack->addCommand(L"HOSTTEST", L"T_BAR", L"T_BAR", 0, &BarCommand);
    stack->addCommand(L"HOSTTEST", L"T_SHAPE", L"T_SHAPE", 0, &ShapeCommand);
    g_formResult = 0;
    g_shape = -1;
    g_afterThrow = 0;
    g_lastBox = 0;
    options.module = std::string(VORNIK_BIN_DIR) + "/Vornik18_x64.arx";
    // Recovery copies of new drawings go beside the --save file, so keep that in the test folder.
    options.save = (dir / "out.dxf").string();
    // The sink captures the fixture, so TearDown must take it off the session, which outlives the
    // fixture.
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    AcEdSession::instance().setTranscriptSink(nullptr);
    acedRegCmds->removeGroup(L"HOSTTEST");
    // A bar stays open after the command that showed it returns, so it is destroyed here and does
    // not reach the next test.
    testdlg::DestroyBar();
    // The budget belongs to the shared session, not to the fixture. A test that lowers it, to 20
    // for example, would otherwise pass its limit on to the tests after it.
    AcEdSession::instance().setPromptBudget(10000);
    fs::remove_all(dir);
  }

  // The stream is a temporary, so it is flushed and closed at the end of its statement, before the
  // path is handed to a reader.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Only the script is replaced. Other options keep their values from one call to the next, so a
  // test that runs the host several times must set or clear them itself in between.
  int Run(const std::string& script) {
    options.script = Write("script.scr", script);
    return cadhost::RunHost(options, std::string(VORNIK_BIN_DIR) + "/cadhost");
  }

  fs::path dir;
  cadhost::Options options;
  std::string transcript;
};

// One failed command is enough for the script error status, even though T_COUNT still runs and the
// drawing is still saved.
TEST_F(HostRunTest, AnEscapedExceptionIsReportedSavedAndTheScriptGoesOn) {
  EXPECT_EQ(Run("T_THROW\nT_COUNT\n"), cadhost::kExitScriptError);
  EXPECT_EQ(g_afterThrow, 1);
  EXPECT_NE(transcript.find("The command T_THROW failed: boom"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(dir / "out.recover.dxf")) << "the recovery copy goes beside the --save file";
  EXPECT_TRUE(fs::exists(dir / "out.dxf"));
}

TEST_F(HostRunTest, AnOpenedDrawingIsOnlyOverwrittenByItsSave) {
  options.save = (dir / "plan.dxf").string();
  // An empty script with a --save path is the quickest way to get a real drawing on disk for the
  // next run to open.
  ASSERT_EQ(Run(""), cadhost::kExitOk);
  const std::string plan = (dir / "plan.dxf").string();
  const std::string before = Read(plan);

  options.save.clear();
  options.open = plan;
  // The plan is open but is not named by --save, so .save onto it is refused. This is a file
  // error, which ends the script, unlike a failed command, after which the next line runs.
  EXPECT_EQ(Run(".save " + plan + "\nT_COUNT\n"), cadhost::kExitFileError);
  EXPECT_EQ(Read(plan), before);
  EXPECT_EQ(g_afterThrow, 0) << "the script stops at the refused save";

  // With --save naming the same file, the very same .save line is accepted.
  options.save = plan;
  EXPECT_EQ(Run(".save " + plan + "\n"), cadhost::kExitOk);
}

// A .box line follows the command that shows the box. Without one, a Yes/No question answers
// itself with No, and T_COUNT is left in place as the next command. A .box line that no box takes
// is an error as well.
TEST_F(HostRunTest, QuestionsTakeBoxLinesAndUnansweredOnesAreErrors) {
  EXPECT_EQ(Run("T_ASK\n.box yes\n"), cadhost::kExitOk);
  EXPECT_EQ(g_lastBox, IDYES);
  EXPECT_EQ(Run("T_ASK\nT_COUNT\n"), cadhost::kExitScriptError);
  EXPECT_EQ(g_lastBox, IDNO);
  EXPECT_EQ(g_afterThrow, 1) << "an unanswered question does not stop the script";
  EXPECT_EQ(Run(".box yes\n"), cadhost::kExitScriptError) << "no box was shown";
}

TEST_F(HostRunTest, ACommandThatNeverStopsAskingIsEnded) {
  // Must come before Run, since the limit applies while the command is asking.
  AcEdSession::instance().setPromptBudget(20);
  EXPECT_EQ(Run("T_LOOP\n1\nT_COUNT\n"), cadhost::kExitScriptError);
  EXPECT_EQ(g_afterThrow, 0) << "the budget stopped the script";
}

TEST_F(HostRunTest, ABarTakesItsBlockAtTheCommandPromptBetweenCommands) {
  // T_BAR has returned by the time the block is read, so the click goes to a bar open at the
  // command prompt. Click 31 sets the shape to 1, which T_SHAPE then reads as a separate command.
  EXPECT_EQ(Run("T_BAR\n.dialog 902\nclick 31\n.end\nT_SHAPE\n"), cadhost::kExitOk) << transcript;
  EXPECT_EQ(g_shape, 1);
}

TEST_F(HostRunTest, AnExceptionInADialogEndsItsCommandAndTheScriptGoesOnAfterTheBlock) {
  // The click that throws leaves the form's window gone without its close; its block is over.
  EXPECT_EQ(Run("T_FORM\n.dialog 900\nclick 15\nclick 1\n.end\nT_COUNT\n"), cadhost::kExitScriptError);
  EXPECT_EQ(g_afterThrow, 1);
  EXPECT_NE(transcript.find("The command T_FORM failed: form failed"), std::string::npos) << transcript;
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());

  // The same at the command prompt, for a bar's action.
  g_afterThrow = 0;
  transcript.clear();
  // Click 33 throws, so click 31 in the same block is skipped and the shape stays 0 instead of
  // becoming 1. T_COUNT and T_SHAPE after .end still run.
  EXPECT_EQ(Run("T_BAR\n.dialog 902\nclick 33\nclick 31\n.end\nT_COUNT\nT_SHAPE\n"), cadhost::kExitScriptError);
  EXPECT_EQ(g_afterThrow, 1);
  EXPECT_EQ(g_shape, 0) << "the action after the failed one was not taken";
  EXPECT_NE(transcript.find("The action on dialog 902 failed: bar failed"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(dir / "out.recover.dxf"));
}

// Each bad path is cleared before the next is set, so that each run can fail for one reason only.
// The module path is left bad because no run follows it.
TEST_F(HostRunTest, BadUsageAndMissingFiles) {
  options.project = (dir / "none.sql").string();
  EXPECT_EQ(Run(""), cadhost::kExitFileError);
  options.project.clear();
  options.open = (dir / "none.dxf").string();
  EXPECT_EQ(Run(""), cadhost::kExitFileError);
  options.open.clear();
  options.module = (dir / "none.arx").string();
  EXPECT_EQ(Run(""), cadhost::kExitFileError);

  cadhost::Options parsed;
  std::string error;
  // Three refusals: an option given twice, an option without its value, and an unknown option. The
  // casts are there because the parser takes char** as main does; the first argument is the
  // program name and is counted.
  const char* twice[] = {"cadhost", "--save", "a.dxf", "--save", "b.dxf"};
  EXPECT_FALSE(cadhost::ParseCommandLine(5, const_cast<char**>(twice), parsed, error));
  const char* missing[] = {"cadhost", "--open"};
  EXPECT_FALSE(cadhost::ParseCommandLine(2, const_cast<char**>(missing), parsed, error));
  const char* unknown[] = {"cadhost", "--zoom", "1"};
  EXPECT_FALSE(cadhost::ParseCommandLine(3, const_cast<char**>(unknown), parsed, error));
}

}  // namespace
