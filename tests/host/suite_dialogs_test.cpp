// The suite's choosers and the project's settings in a whole host session: the choosers take their
// answers from `.dialog` blocks of the script, the settings come from the demo project, through
// commands this test registers that call the suite as the module's dialogs do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "arx/ed/command_stack.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/print.h"
#include "cadhost.h"
#include "suite/QzCommonUi/bg_limit.h"
#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzTakeoffUi/tk_ui_function.h"

namespace fs = std::filesystem;

namespace {

void PickComponent() {
  int chosen = 0;
  const int taken = TK_UIFunction::ShowCurComIDVector(CTKComponentManager::Instance()->GetCurComID(), chosen);
  acutPrintf(L"\ntaken %d: %d", taken, chosen);
}

void HoleComponents() {
  const int result = CQZUI_Context::Instance()->Open_GJXX(-1, 407);
  CString list;
  CAccessProject_ComponentsTable::GetComsListData(list, CTKComponentManager::Instance()->GetCurFloorID(), 407);
  acutPrintf(L"\nresult %d: %s", result, list.GetString());
}

void HaunchDrawing() {
  int chosen = -1;
  const int taken = CQZUI_Context::Instance()->GetSelectVectorDlg(11, 41001, chosen, 1);
  acutPrintf(L"\ntaken %d: %d, stored %d", taken, chosen, CComponentsContainer::GetComParms_VectorID(11));
}

void ProjectValues() {
  acutPrintf(L"\n%s outdoor %s", CBgLimitOpr::GetInstance().GetHintMsg().GetString(),
             CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG().GetString());
}

class SuiteDialogsHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cadhost_suite_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(L"SUITETEST", L"T_PICKCOM", L"T_PICKCOM", 0, &PickComponent);
    stack->addCommand(L"SUITETEST", L"T_HOLES", L"T_HOLES", 0, &HoleComponents);
    stack->addCommand(L"SUITETEST", L"T_DRAWING", L"T_DRAWING", 0, &HaunchDrawing);
    stack->addCommand(L"SUITETEST", L"T_PROJECT", L"T_PROJECT", 0, &ProjectValues);
    options.module = std::string(VORNIK_BIN_DIR) + "/Vornik18_x64.arx";
    options.project = std::string(VORNIK_TEST_DATA) + "/../examples/demo.sql";
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    AcEdSession::instance().setTranscriptSink(nullptr);
    acedRegCmds->removeGroup(L"SUITETEST");
    fs::remove_all(dir);
  }
  int Run(const std::string& script) {
    options.script = (dir / "script.scr").string();
    std::ofstream(options.script, std::ios::binary) << script;
    return cadhost::RunHost(options, std::string(VORNIK_BIN_DIR) + "/cadhost");
  }

  fs::path dir;
  cadhost::Options options;
  std::string transcript;
};

TEST_F(SuiteDialogsHostTest, ChoosersTakeTheirScriptedAnswersAndTheProjectGivesItsValues) {
  const int status = Run(
      ".component 11\n"
      "T_PICKCOM\n"
      ".dialog 3201\n"
      ".show 3210\n"
      "listclick 3210 1\n"
      "key enter\n"
      ".end\n"
      "T_DRAWING\n"
      ".dialog 3102\n"
      "listclick 3120 1\n"
      "click 1\n"
      ".end\n"
      "T_HOLES\n"
      ".dialog 3101\n"
      "text 3111 \"BD-2\"\n"
      "click 3112\n"
      "click 1\n"
      ".end\n"
      "T_PROJECT\n");
  EXPECT_EQ(status, cadhost::kExitOk) << transcript;
  EXPECT_EQ(transcript,
            "Command: T_PICKCOM\n"
            "[dialog 3201 选择构件]\n"
            "  = 3210 listview \"\" focused columns=[\"构件名称\", \"图形编号\"] selected=[0]\n"
            "    | JY-1 | 41001 |\n"
            "    | JY-2 | 41002 |\n"
            "  listclick 3210 1\n"
            "  key enter\n"
            "[dialog 3201 closed: OK]\n"
            "taken 1: 18\n"
            "Command: T_DRAWING\n"
            "[dialog 3102 选择图形]\n"
            "  listclick 3120 1\n"
            "  click 1\n"
            "[dialog 3102 closed: OK]\n"
            "taken 1: 41002, stored 41002\n"
            "Command: T_HOLES\n"
            "[dialog 3101 构件信息]\n"
            "  text 3111 \"BD-2\"\n"
            "  click 3112\n"
            "  click 1\n"
            "[dialog 3101 closed: OK]\n"
            "result 1: BD-1\\7;BD-2\\36;\n"
            "Command: T_PROJECT\n"
            "标高超出范围,应在-30000mm至100000mm之间! outdoor -0.45");
}

}  // namespace
