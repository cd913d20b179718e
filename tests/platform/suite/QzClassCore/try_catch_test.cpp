// The crash handler and the reports around a module's life: a fault is shown, the drawing is
// saved through the routine handed in, and the user's answer says whether the fault goes on.
#include "suite/QzClassCore/try_catch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "arx/ap/documents.h"
#include "arx/ed/editor_session.h"
#include "mfc/dlg_script.h"
#include "suite/QzArxCore/arx_info.h"
#include "suite/QzClassCore/module_tracker.h"

namespace {

// Feeds hand-built exception records and small save routines to ExceptFun, then reads the outcome
// from its return value, its call records, the editor transcript and the message box log. The save
// routines capture nothing, so they report through the file-level counters. SetUp resets the call
// records and the save count, while the box log is cleared by the test that counts boxes. The last
// test does without the fixture and checks the module tracker and the unload report.
int g_saves = 0;
void CountingSave() { ++g_saves; }
size_t g_boxesAtSave = 0;
// Notes how many boxes had been shown when the save ran; 0 proves that the save came before the
// question.
void SaveBeforeAsking() { g_boxesAtSave = AfxMessageBoxLog().size(); }
void FailingSave() { throw std::runtime_error("disk full"); }

class CrashHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds this fixture's address, so TearDown has to remove it; otherwise later editor
    // output would be appended to a destroyed string.
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    // The handler is a singleton that keeps its calls from one test to the next, and the check for
    // exactly one call relies on an empty list.
    CQZTryCatch::Instance()->ClearCalls();
    g_saves = 0;
  }
  void TearDown() override { AcEdSession::instance().setTranscriptSink(nullptr); }
  std::string transcript;
};

TEST_F(CrashHandlerTest, ReportsTheFaultSavesAndHandlesIt) {
  EXCEPTION_RECORD record{EXCEPTION_CPP_THROW, "vector index out of range"};
  EXCEPTION_POINTERS info{&record, nullptr};
  EXPECT_EQ(CQZTryCatch::Instance()->ExceptFun(&info, CountingSave), EXCEPTION_EXECUTE_HANDLER);
  EXPECT_EQ(g_saves, 1);
  EXPECT_NE(transcript.find("vector index out of range"), std::string::npos) << transcript;
  ASSERT_EQ(CQZTryCatch::Instance()->Calls().size(), 1u);
  EXPECT_TRUE(CQZTryCatch::Instance()->Calls()[0].saveCalled);
  EXPECT_EQ(CQZTryCatch::Instance()->Calls()[0].code, EXCEPTION_CPP_THROW);
}

// With no scripted answer or with No, the fault counts as handled; Yes returns
// EXCEPTION_CONTINUE_SEARCH, which lets it travel on to the next handler.
TEST_F(CrashHandlerTest, OnlyAYesPassesTheFaultOnAndTheDrawingIsSavedFirst) {
  struct Case {
    const char* name;
    int answer;  // 0: the script gives none
    int result;
  } cases[] = {{"unattended", 0, EXCEPTION_EXECUTE_HANDLER},
               {"no", IDNO, EXCEPTION_EXECUTE_HANDLER},
               {"yes", IDYES, EXCEPTION_CONTINUE_SEARCH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AfxClearMessageBoxLog();
    CDialogScript script;
    // The unattended row leaves the script empty, so the question gets no scripted answer.
    if (c.answer) script.Box(c.answer);
    EXCEPTION_RECORD record{EXCEPTION_CPP_THROW, "vector index out of range"};
    EXCEPTION_POINTERS info{&record, nullptr};
    // A value no real count would reach: if the save were skipped, 99 would remain and the check
    // for 0 would fail.
    g_boxesAtSave = 99;
    EXPECT_EQ(CQZTryCatch::Instance()->ExceptFun(&info, SaveBeforeAsking), c.result);
    EXPECT_EQ(g_boxesAtSave, 0u);
    const auto boxes = AfxMessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    // The mask strips icon and default-button bits, leaving the set of buttons to compare.
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(boxes[0].caption, CString(CQZTryCatch::kQuestionCaption));
    EXPECT_GE(boxes[0].text.Find(L"vector index out of range"), 0);
    EXPECT_EQ(CQZTryCatch::Instance()->Calls().back().result, c.result);
  }
}

// Also covers a call without exception information: the null pointer must be accepted, and the
// exception thrown by the save must end inside ExceptFun as a saveFailed record.
TEST_F(CrashHandlerTest, AFailingSaveIsReportedNotPassedOn) {
  EXPECT_EQ(CQZTryCatch::Instance()->ExceptFun(nullptr, FailingSave), EXCEPTION_EXECUTE_HANDLER);
  EXPECT_TRUE(CQZTryCatch::Instance()->Calls().back().saveFailed);
  EXPECT_NE(transcript.find("could not be written"), std::string::npos) << transcript;
}

TEST_F(CrashHandlerTest, SaveCurDbWritesTheRecoveryCopyThroughTheDocument) {
  int written = 0;
  // The saver refers to a local of this test, so it has to be replaced or removed before the test
  // returns.
  acDocManager->setRecoverySaver([&written](AcApDocument&) { ++written; return true; });
  // The counters run on across tests, so the checks compare with the value taken beforehand.
  int before = CGUtilDb::SavesDone();
  // The 1 is EXCEPTION_EXECUTE_HANDLER.
  EXPECT_EQ(CQZTryCatch::Instance()->ExceptFun(nullptr, CGUtilDb::SaveCurDb), 1);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(CGUtilDb::SavesDone(), before + 1);

  acDocManager->setRecoverySaver([](AcApDocument&) { return false; });
  int failed = CGUtilDb::SavesFailed();
  // Called directly, without the handler around it: a saver that returns false must raise the
  // failure count and leave a message in the transcript.
  CGUtilDb::SaveCurDb();
  EXPECT_EQ(CGUtilDb::SavesFailed(), failed + 1);
  EXPECT_NE(transcript.find("could not be written"), std::string::npos);
  acDocManager->setRecoverySaver(nullptr);
}

TEST(ModuleReports, TrackerAndVersionReportsAreRecorded) {
  qzcommon::CModuleTracker::ClearEvents();
  QzFun::oth::ClearArxReports();
  HINSTANCE module = reinterpret_cast<HINSTANCE>(0x1234);
  {
    // The tracker reports the begin when constructed and the end when destroyed. The inner block
    // forces the end event before the list is read, giving two events with the unload report made
    // between them.
    qzcommon::CModuleTracker tracker(module, 2002);
    QzFun::oth::QzArxUnloadInfo(module, L"Jan  5 2025", L"09:08:07");
  }
  const auto& events = qzcommon::CModuleTracker::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].begin);
  EXPECT_FALSE(events[1].begin);
  EXPECT_EQ(events[1].code, 2002);
  ASSERT_EQ(QzFun::oth::ArxReports().size(), 1u);
  EXPECT_FALSE(QzFun::oth::ArxReports()[0].load);
  EXPECT_EQ(QzFun::oth::ArxReports()[0].buildDate, CString(L"Jan  5 2025"));
}

}  // namespace
