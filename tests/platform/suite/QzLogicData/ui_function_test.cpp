// The suite's message box goes through the host's UI driver with its text, caption and type.
#include "suite/QzLogicData/ui_function.h"

#include <gtest/gtest.h>

#include "mfc/uidriver.h"

namespace {

class Answering : public CUiDriver {
 public:
  int MessageBox(const CString& t, const CString& c, UINT ty) override {
    text = t;
    caption = c;
    type = ty;
    return answer;
  }
  CString text, caption;
  UINT type = 0;
  int answer = 7;
};

TEST(QZMessageBox, AskedThroughTheDriver) {
  Answering driver;
  CUiDriver* previous = AfxSetUiDriver(&driver);
  EXPECT_EQ(UIFunction::QZMessageBox(L"将删除现有屋脊线，是否继续!", L"", 68), 7);
  EXPECT_EQ(driver.text, CString(L"将删除现有屋脊线，是否继续!"));
  EXPECT_EQ(driver.caption, CString(L""));
  EXPECT_EQ(driver.type, 68u);
  AfxSetUiDriver(previous);
}

}  // namespace
