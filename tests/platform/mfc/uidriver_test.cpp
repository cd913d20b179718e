// Message boxes: the installed driver answers them; with none, the unattended answers.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/module_state.h"
#include "mfc/uidriver.h"

namespace {

// Checks who answers a message box and with what. The recording driver keeps what it is shown and
// answers IDYES, which no unattended case yields, so that result proves the driver was asked. The
// installed driver is shared state held by pointer: the test that sets it must take it out before
// its local object ends, and the first test needs none installed.
struct Shown {
  CString text, caption;
  UINT type;
};

class RecordingDriver : public CUiDriver {
 public:
  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    shown.push_back({text, caption, type});
    return IDYES;
  }
  std::vector<Shown> shown;
};

}  // namespace

TEST(UiDriver, WithoutADriverBoxesGetTheUnattendedAnswer) {
  ASSERT_EQ(AfxGetUiDriver(), nullptr);
  struct Case {
    UINT type;
    int answer;
  };
  // Boxes with a way to decline get it: No, Cancel or Abort, with Cancel going before No where
  // both exist. An icon bit added to the type leaves the answer unchanged.
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OK | MB_ICONINFORMATION, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDNO},
      {MB_OKCANCEL, IDCANCEL},
      {MB_YESNOCANCEL, IDCANCEL},
      {MB_RETRYCANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, IDABORT},
  };
  for (const Case& c : cases) EXPECT_EQ(AfxMessageBox(L"面积过小,请重绘!", c.type), c.answer) << c.type;
}

TEST(UiDriver, AnInstalledDriverSeesEveryBox) {
  RecordingDriver driver;
  AfxSetAppName(L"cadhost");
  EXPECT_EQ(AfxSetUiDriver(&driver), nullptr);
  EXPECT_EQ(AfxMessageBox(L"请先添加构件!", MB_YESNO), IDYES);
  // The driver's answer comes back as it is, even for a box without a Yes button, and an empty
  // caption is not replaced by the application name.
  EXPECT_EQ(MessageBoxW(nullptr, L"存在多种实体集水井,合并失败!", L"", MB_ICONINFORMATION), IDYES);
  EXPECT_EQ(AfxSetUiDriver(nullptr), &driver);
  AfxSetAppName(nullptr);

  ASSERT_EQ(driver.shown.size(), 2u);
  EXPECT_EQ(driver.shown[0].text, L"请先添加构件!");
  EXPECT_EQ(driver.shown[0].caption, L"cadhost");
  EXPECT_EQ(driver.shown[0].type, MB_YESNO);
  EXPECT_EQ(driver.shown[1].caption, L"");
  EXPECT_EQ(driver.shown[1].type, MB_ICONINFORMATION);
}
