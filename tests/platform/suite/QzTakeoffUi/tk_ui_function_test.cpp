// The takeoff UI's component chooser, answered as a user would answer it.
#include "suite/QzTakeoffUi/tk_ui_function.h"

#include <gtest/gtest.h>

#include "mfc/mfc.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

using Texts = std::vector<CString>;
constexpr UINT D = IDD_TKUI_SELECT_COM;

// Haunch components on two floors and a slab beside them.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
    L"INSERT INTO components VALUES (1, 410, '加腋', 1, NULL), (31, 410, '底腋A', 1, NULL),"
    L" (33, 410, '面腋', 1, NULL), (34, 410, '二层腋', 2, NULL), (40, 401, '现浇板', 1, NULL);"
    L"INSERT INTO component_graphs VALUES (31, 41001), (33, 41002);";

class ComChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << error.ToUtf8();
    // The message box log outlives a single test. Clearing it here lets a test count just the
    // boxes it raised itself.
    AfxClearMessageBoxLog();
  }
  void TearDown() override { CTKComponentManager::Instance()->CloseProject(); }
  // Reads the list as it stands at the moment of the call, so it has to run inside an Inspect
  // step, while the chooser is open. It uses EXPECT because the fatal ASSERT macros need a
  // function returning void.
  static DialogProbe::ControlState List() {
    DialogProbe::ControlState s;
    EXPECT_TRUE(DialogProbe::Control(D, IDC_TKUI_COM_LIST, s));
    return s;
  }
};

TEST_F(ComChooserTest, OffersTheCurrentComponentsKindOnItsFloorAndHandsBackTheOneTaken) {
  struct Case {
    const char* name;
    int current;
    int preset;
    int row;  // taken; -1: the user closes the chooser
    Texts items;
    std::vector<int> selected;
    int result;
    int chosen;
  };
  // Component 1 is of kind 410 on floor 1, so 1, 31 and 33 are offered; 34 is on floor 2 and 40 is
  // of kind 401. Rows count from 0 here, so taking row 2 gives 33.
  const Case cases[] = {
      {"another one taken", 1, 0, 2, {L"加腋", L"底腋A", L"面腋"}, {0}, 1, 33},
      {"the preset is selected", 1, 31, -2, {L"加腋", L"底腋A", L"面腋"}, {1}, 1, 31},
      {"the other floor's", 34, 0, -2, {L"二层腋"}, {0}, 1, 34},
      {"closed", 1, 0, -1, {L"加腋", L"底腋A", L"面腋"}, {0}, 0, 0},
  };
  for (const Case& c : cases) {
    CDialogScript script;
    // Steps are queued before the chooser opens and run while the call below is blocked in it. The
    // captured case is still alive then.
    script.Inspect(D, [&] {
      EXPECT_EQ(DialogProbe::Caption(D), L"选择构件") << c.name;
      EXPECT_EQ(List().items, c.items) << c.name;
      EXPECT_EQ(List().selected, c.selected) << c.name;
    });
    if (c.row == -1) {
      script.Escape(D);
    } else {
      if (c.row >= 0) script.ListClick(D, IDC_TKUI_COM_LIST, c.row);
      script.Click(D, IDOK);  // -2: OK on what the chooser opened with
    }
    // The argument works both ways: it carries the preset in and the taken id out. Closing the
    // chooser leaves it as it went in.
    int chosen = c.preset;
    EXPECT_EQ(TK_UIFunction::ShowCurComIDVector(c.current, chosen), c.result) << c.name;
    EXPECT_EQ(chosen, c.chosen) << c.name;
    EXPECT_TRUE(script.Errors().empty() && script.Done()) << c.name;
  }
}

TEST_F(ComChooserTest, ShowsEachComponentsDrawingAndWantsARowForOk) {
  CDialogScript script;
  script.Inspect(D, [] {
    EXPECT_EQ(List().columns, (Texts{L"构件名称", L"图形编号"}));
    EXPECT_EQ(List().rows, (std::vector<Texts>{{L"加腋", L""}, {L"底腋A", L"41001"}, {L"面腋", L"41002"}}));
  });
  // The click on row -1 leaves no row taken, so OK raises a message box and the chooser stays
  // open. The script answers the box and then needs Escape to get out.
  script.ListClick(D, IDC_TKUI_COM_LIST, -1).Click(D, IDOK).Box(IDOK).Escape(D);
  // No component has id 5, so an unchanged 5 shows that the refused OK and the Escape wrote
  // nothing back.
  int chosen = 5;
  EXPECT_EQ(TK_UIFunction::ShowCurComIDVector(1, chosen), 0);
  EXPECT_EQ(chosen, 5);
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  EXPECT_EQ(AfxMessageBoxLog()[0].text, L"请选择构件");
  EXPECT_TRUE(script.Errors().empty() && script.Done());
}

}  // namespace
