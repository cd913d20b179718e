// Shared by the dialog tests: the module loaded with its dialog resources, a drawing, a project,
// a script of dialog actions and a command line whose prompts take their answers after the
// actions addressed to modeless bars were delivered, as the host does.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "arx/ap/documents.h"
#include "arx/db/database.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "mfc/mfc.h"
#include "module/frame/frame_fixture.h"
#include "resources/DlgResources.h"
#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzProjectDb/component_manager.h"

namespace dialogs_test {

class CommandLine : public AcEdInputSource {
 public:
  explicit CommandLine(CDialogScript& script) : script_(script) {}
  void Answer(const std::wstring& line) {
    AcEdAnswer answer;
    std::wstring error;
    ASSERT_TRUE(AcEdParseAnswer(line, answer, error)) << WideToUtf8(error);
    answers_.push_back(answer);
  }
  bool next(AcEdAnswer& answer) override {
    script_.DeliverModeless();
    if (answers_.empty()) return false;
    answer = answers_.front();
    answers_.pop_front();
    return true;
  }
  void fail(int, const std::wstring& message) override { failures.push_back(message); }
  std::vector<std::wstring> failures;

 private:
  CDialogScript& script_;
  std::deque<AcEdAnswer> answers_;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    AfxClearMessageBoxLog();
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    acDocManager->curDocument()->setDatabase(db);
    module = std::make_unique<frame_test::LoadedModule>();
    PublishDlgResources(frame_test::ModuleInstance());
    script = std::make_unique<CDialogScript>();
    commandLine = std::make_unique<CommandLine>(*script);
    AcEdSession::instance().setInputSource(commandLine.get());
  }

  void TearDown() override {
    module.reset();
    EXPECT_TRUE(DialogProbe::LiveDialogs().empty()) << "a dialog outlived the module";
    AcEdSession::instance().reset();
    commandLine.reset();
    script.reset();
    acDocManager->curDocument()->setDatabase(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
  }

  // Every scripted entry used and nothing went wrong.
  void ExpectCleanRun() {
    EXPECT_TRUE(script->Done()) << script->Remaining() << " scripted entries left";
    for (const CString& e : script->Errors()) ADD_FAILURE() << e.ToUtf8();
  }

  static DialogProbe::ControlState Probe(UINT dialog, UINT control) {
    DialogProbe::ControlState s;
    EXPECT_TRUE(DialogProbe::Control(dialog, control, s)) << "dialog " << dialog << " control " << control;
    return s;
  }

  static void UseProject(const wchar_t* sql, int floor) {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql, error)) << error.ToUtf8();
    CTKComponentManager::Instance()->SetCurFloorID(floor);
  }

  AcDbDatabase* db = nullptr;
  std::unique_ptr<frame_test::LoadedModule> module;
  std::unique_ptr<CDialogScript> script;
  std::unique_ptr<CommandLine> commandLine;
  std::string transcript;
};

}  // namespace dialogs_test
