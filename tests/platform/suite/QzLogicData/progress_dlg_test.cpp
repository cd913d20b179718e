// The progress bar writes its text and whole percent to the command line, a line only when either
// changes, so a long operation shows it goes on without flooding the transcript.
#include "suite/QzLogicData/progress_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "arx/ed/editor_session.h"

namespace {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    AcEdSession::instance().write(L"\n");
    transcript.clear();
  }
  void TearDown() override { AcEdSession::instance().setTranscriptSink(nullptr); }
  std::string transcript;
};

TEST_F(ProgressTest, ALinePerTextAndWholePercent) {
  CProgressDlg_Control bar;
  CProgressDlg_Control::CProgressInfo info;
  info.SetText(L"执行板的创建");
  bar.SetProgressInfo(info);
  // 1,000 steps: one line for each whole percent, none for the steps between.
  for (int i = 1; i <= 1000; ++i) {
    info.SetPos(i, 1000);
    bar.SetProgressInfo(info);
  }
  std::string expected = "[progress] 执行板的创建 0%\n";
  for (int p = 1; p <= 100; ++p) expected += "[progress] 执行板的创建 " + std::to_string(p) + "%\n";
  EXPECT_EQ(transcript, expected);

  transcript.clear();
  bar.SetProgressInfo(info);  // nothing new
  info.SetText(L"剔除重复的板");
  bar.SetProgressInfo(info);  // a new text at the same percent
  EXPECT_EQ(transcript, "[progress] 剔除重复的板 100%\n");
}

TEST_F(ProgressTest, PositionsOutsideTheRangeAreHeldToIt) {
  struct Case {
    int pos, range, percent;
  } cases[] = {{3, 4, 75}, {-5, 10, 0}, {12, 10, 100}, {50, 0, 50}, {2147483647, 2147483647, 100}};
  for (const Case& c : cases) {
    CProgressDlg_Control::CProgressInfo info;
    info.SetPos(c.pos, c.range);
    EXPECT_EQ(info.GetPercent(), c.percent) << c.pos << " of " << c.range;
  }
}

TEST_F(ProgressTest, ALineInMidLineStartsOnItsOwn) {
  AcEdSession::instance().write(L"请选择构件:");
  CProgressDlg_Control bar;
  CProgressDlg_Control::CProgressInfo info;
  info.SetText(L"正在分析面的结构");
  bar.SetProgressInfo(info);
  EXPECT_EQ(transcript, "请选择构件:\n[progress] 正在分析面的结构 0%\n");
}

}  // namespace
