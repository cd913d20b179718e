// The main window's component selection: asked for only when registered, and making the given
// component current only when the project holds it as one of that type.
#include <gtest/gtest.h>

#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

using SubCallBack::SubUIControl;

// The registration is static and outlives the test, so it is set to null at both ends to keep the
// tests independent.
TEST(UiCallbacks, TheComponentSelectionIsGivenOnlyWhileRegistered) {
  SubUIControl::SetReSetUI_SelComponent(nullptr);
  SubUIControl::ReSetUI_SelComponent got = nullptr;
  // The return value tells whether a callback was handed out: 0 with a null pointer, 1 with the
  // registered function.
  EXPECT_EQ(SubUIControl::GetReSetUI_SelComponent(got), 0);
  EXPECT_EQ(got, nullptr);
  SubUIControl::SetReSetUI_SelComponent(&SubUIControl::SelComponentInProject);
  EXPECT_EQ(SubUIControl::GetReSetUI_SelComponent(got), 1);
  EXPECT_EQ(got, &SubUIControl::SelComponentInProject);
  SubUIControl::SetReSetUI_SelComponent(nullptr);
}

// Component 1 is made current before each row, so a wanted 1 means that the request was ignored.
// Component 1 has type 401, so asking for it as 1301 changes nothing.
TEST(UiCallbacks, TheSuitesSelectionMakesAComponentOfTheTypeCurrent) {
  CString error;
  CTKComponentManager* project = CTKComponentManager::Instance();
  ASSERT_TRUE(project->LoadProjectSql(L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
                                      L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL), (2, 1301, 'DKW', 1, NULL);",
                                      error))
      << error.ToUtf8();
  struct Case {
    const char* name;
    int comId, comType, want;
  };
  // In the last row the id -1 is no failed lookup: it leaves the project with no current component
  // instead of keeping 1.
  const Case cases[] = {
      {"a component of the type", 2, 1301, 2},
      {"a component of another type", 1, 1301, 1},
      {"a component the project lacks", 9, 1301, 1},
      {"none of the type", -1, 1302, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project->SetCurComID(1);
    SubUIControl::SelComponentInProject(c.comId, c.comType);
    EXPECT_EQ(project->GetCurComID(), c.want);
  }
  // The project manager is a singleton, so the rows loaded here would otherwise still be there for
  // the next test.
  project->CloseProject();
}

}  // namespace
