// The suite's component-information dialog and drawing chooser, answered as a user would answer
// them: what they list, what OK writes to the project and what Cancel leaves alone.
#include "suite/QzCommonUi/ui_context.h"

#include <gtest/gtest.h>

#include "mfc/mfc.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

using Texts = std::vector<CString>;

// Haunch components on two floors; 31 and 32 draw a bottom haunch, 33 a top one.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
    L"INSERT INTO components VALUES (31, 410, '底腋A', 1, NULL), (32, 410, '底腋B', 1, NULL),"
    L" (33, 410, '面腋', 2, NULL), (40, 401, '现浇板', 1, NULL);"
    L"INSERT INTO component_graphs VALUES (31, 41001), (32, 41001), (33, 41002), (40, 40101);"
    L"INSERT INTO settings VALUES ('current_floor', '1');";

// A test queues its steps in a CDialogScript first and then opens the dialog; the steps run during
// that modal call, so the checks inside Inspect see live controls. Afterwards, Errors() being
// empty and Done() being true show that every queued step found its target. Without that check, an
// Inspect that was never reached would pass unnoticed.
class SuiteDialogsTest : public ::testing::Test {
 protected:
  // Project and box log are both shared by the whole process, so each test starts from a freshly
  // loaded project and an empty log.
  void SetUp() override {
    CString error;
    ASSERT_TRUE(pm->LoadProjectSql(kProject, error)) << error.ToUtf8();
    AfxClearMessageBoxLog();
  }
  void TearDown() override { pm->CloseProject(); }

  // A missing control is recorded as a failure and a default state is returned, so the caller's
  // comparisons still run.
  static DialogProbe::ControlState Probe(UINT dialog, UINT control) {
    DialogProbe::ControlState s;
    EXPECT_TRUE(DialogProbe::Control(dialog, control, s)) << "dialog " << dialog << " control " << control;
    return s;
  }
  static Texts Boxes() {
    Texts texts;
    for (const auto& b : AfxMessageBoxLog()) texts.push_back(b.text);
    return texts;
  }
  // Reads the names from the project, not from the dialog, to show what was really written.
  std::vector<CString> Names(int floor) const {
    std::vector<CString> names;
    for (int id : pm->GetComponentIds(floor, 410)) names.push_back(pm->GetComName(id));
    return names;
  }

  CTKComponentManager* pm = CTKComponentManager::Instance();
};

constexpr UINT G = IDD_QZUI_GJXX;
constexpr UINT V = IDD_QZUI_SELECT_VECTOR;

// Without a component (-1) the current floor 1 decides the list. Component 33 lies on floor 2, so
// its list holds that one row even though floor 1 is current.
TEST_F(SuiteDialogsTest, TheInformationDialogListsTheTypeOnTheComponentsFloor) {
  struct Case {
    const char* name;
    int comId;
    Texts items;
    std::vector<int> selected;
    const wchar_t* typed;
  };
  const Case cases[] = {
      {"the type's list on the current floor", -1, {L"底腋A", L"底腋B"}, {}, L""},
      {"a component's floor, its row selected", 33, {L"面腋"}, {0}, L"面腋"},
      {"a component of the current floor", 32, {L"底腋A", L"底腋B"}, {1}, L"底腋B"},
  };
  for (const Case& c : cases) {
    CDialogScript script;
    // Capturing by reference works because the step runs inside Open_GJXX below, while the row is
    // still in scope.
    script.Inspect(G, [&] {
      EXPECT_EQ(DialogProbe::Caption(G), L"构件信息") << c.name;
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_LIST).items, c.items) << c.name;
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_LIST).selected, c.selected) << c.name;
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_NAME).text, c.typed) << c.name;
    });
    script.Click(G, IDOK);
    EXPECT_EQ(CQZUI_Context::Instance()->Open_GJXX(c.comId, 410), IDOK) << c.name;
    EXPECT_TRUE(script.Errors().empty() && script.Done()) << c.name;
  }
}

// Both passes use the same project, with Cancel first. The OK pass finds the original first name
// in row 0 again, which holds only if the cancelled edits left no trace.
TEST_F(SuiteDialogsTest, NewAndRenamedComponentsAreWrittenOnOkOnly) {
  const HINSTANCE before = AfxGetResourceHandle();
  for (int answer : {IDCANCEL, IDOK}) {
    CDialogScript script;
    script.SetText(G, IDC_QZUI_GJXX_NAME, L"底腋C").Click(G, IDC_QZUI_GJXX_NEW);
    // A click on a row takes its name into the edit, to be changed there.
    script.ListClick(G, IDC_QZUI_GJXX_LIST, 0).Inspect(G, [] {
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_NAME).text, L"底腋A");
    });
    // Rename acts on the row selected by the click before it, and that row keeps its place and its
    // selection.
    script.SetText(G, IDC_QZUI_GJXX_NAME, L"底腋甲").Click(G, IDC_QZUI_GJXX_RENAME).Inspect(G, [] {
      // The dialog already shows the new and renamed rows here, before the answer decides whether
      // they reach the project.
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_LIST).items, (Texts{L"底腋甲", L"底腋B", L"底腋C"}));
      EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_LIST).selected, std::vector<int>{0});
    });
    script.Click(G, static_cast<UINT>(answer));
    EXPECT_EQ(CQZUI_Context::Instance()->Open_GJXX(-1, 410), answer);
    EXPECT_TRUE(script.Errors().empty() && script.Done());
    EXPECT_EQ(Names(1), answer == IDOK ? (Texts{L"底腋甲", L"底腋B", L"底腋C"}) : (Texts{L"底腋A", L"底腋B"}));
  }
  // The highest id in the loaded project is 40, so the component added on OK gets 41; the
  // cancelled pass used up no id.
  EXPECT_EQ(pm->GetComType(41), 410);
  EXPECT_EQ(pm->GetFloorId(41), 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(AfxGetResourceHandle(), before) << "the caller's resources are current again";
}

// Each row tries one bad name, expects exactly one message, and then confirms the dialog with its
// list unchanged.
TEST_F(SuiteDialogsTest, ANameTheProjectCannotTakeIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    int row;  // clicked first; -1: none
    UINT button;
    const wchar_t* typed;
    const wchar_t* message;
  };
  const Case cases[] = {
      {"empty", -1, IDC_QZUI_GJXX_NEW, L"  ", L"请输入构件名称"},
      {"a list separator", -1, IDC_QZUI_GJXX_NEW, L"腋;2", L"构件名称不能含有\"\\\"或\";\""},
      {"an id separator", -1, IDC_QZUI_GJXX_NEW, L"腋\\7", L"构件名称不能含有\"\\\"或\";\""},
      {"taken", -1, IDC_QZUI_GJXX_NEW, L"底腋B", L"构件名称已存在"},
      {"taken by another row", 0, IDC_QZUI_GJXX_RENAME, L"底腋B", L"构件名称已存在"},
      {"no row to rename", -1, IDC_QZUI_GJXX_RENAME, L"底腋D", L"请先选择构件"},
  };
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    CDialogScript script;
    if (c.row >= 0) script.ListClick(G, IDC_QZUI_GJXX_LIST, c.row);
    // The Box step must follow the click, because the refusal appears while the click is being
    // handled and has to be answered before the script can go on.
    script.SetText(G, IDC_QZUI_GJXX_NAME, c.typed).Click(G, c.button).Box(IDOK);
    script.Inspect(G, [&] { EXPECT_EQ(Probe(G, IDC_QZUI_GJXX_LIST).items, (Texts{L"底腋A", L"底腋B"})) << c.name; });
    // Ends with OK and not Cancel, so a name accepted by mistake would be written and show up in
    // the project.
    script.Click(G, IDOK);
    EXPECT_EQ(CQZUI_Context::Instance()->Open_GJXX(-1, 410), IDOK) << c.name;
    EXPECT_EQ(Boxes(), Texts{c.message}) << c.name;
    EXPECT_EQ(Names(1), (Texts{L"底腋A", L"底腋B"})) << c.name;
    EXPECT_TRUE(script.Errors().empty() && script.Done()) << c.name;
  }
  // A row keeping its own name is no clash.
  AfxClearMessageBoxLog();
  CDialogScript script;
  // The click puts the row's own name into the edit, so Rename submits that same name.
  script.ListClick(G, IDC_QZUI_GJXX_LIST, 1).Click(G, IDC_QZUI_GJXX_RENAME).Click(G, IDOK);
  EXPECT_EQ(CQZUI_Context::Instance()->Open_GJXX(-1, 410), IDOK);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(script.Errors().empty() && script.Done());
}

TEST_F(SuiteDialogsTest, WithoutAFloorNothingCanBeDefined) {
  // With no component given and no current floor, a new component would have no floor to belong
  // to.
  pm->SetCurFloorID(-1);
  CDialogScript script;
  script.SetText(G, IDC_QZUI_GJXX_NAME, L"底腋C").Click(G, IDC_QZUI_GJXX_NEW).Box(IDOK).Click(G, IDOK);
  EXPECT_EQ(CQZUI_Context::Instance()->Open_GJXX(-1, 410), IDOK);
  EXPECT_EQ(Boxes(), Texts{L"没有当前楼层,不能新建构件"});
  // Counts the type on both floors: components 31, 32 and 33 from the loaded project and nothing
  // more.
  EXPECT_EQ(pm->GetComponentIdsOfType(410).size(), 3u);
}

// The drawing handed in is preselected. With save set to 1 the choice is also stored in component
// 31; with 0 it is only returned through the output argument.
TEST_F(SuiteDialogsTest, TheDrawingChooserOffersTheTypesDrawingsAndGivesTheOneTaken) {
  struct Case {
    const char* name;
    int graphId;      // what the caller hands in
    int row;          // taken; -1: the user closes the chooser
    int save;
    int result;
    int chosen;       // what the caller gets back (preset -1)
    int stored;       // component 31's drawing afterwards
    Texts items;
    std::vector<int> selected;
  };
  // The list offers the drawings held by components of type 410, here 41001 and 41002, with the
  // shared 41001 listed once. 41003 belongs to no component and appears as a third row because the
  // caller names it.
  const Case cases[] = {
      {"another drawing, given to the component", 41001, 1, 1, 1, 41002, 41002, {L"41001", L"41002"}, {0}},
      {"another drawing, only handed back", 41001, 1, 0, 1, 41002, 41001, {L"41001", L"41002"}, {0}},
      {"a drawing the caller names", 41003, 2, 1, 1, 41003, 41003, {L"41001", L"41002", L"41003"}, {2}},
      {"closed", 41001, -1, 1, 0, -1, 41001, {L"41001", L"41002"}, {0}},
  };
  for (const Case& c : cases) {
    CString error;
    // Loaded again for each row, since a saved choice changes component 31 and the next row
    // expects it to start at 41001.
    ASSERT_TRUE(pm->LoadProjectSql(kProject, error));
    CDialogScript script;
    script.Inspect(V, [&] {
      EXPECT_EQ(Probe(V, IDC_QZUI_VECTOR_COM).text, L"底腋A") << c.name;
      EXPECT_EQ(Probe(V, IDC_QZUI_VECTOR_LIST).items, c.items) << c.name;
      EXPECT_EQ(Probe(V, IDC_QZUI_VECTOR_LIST).selected, c.selected) << c.name;
    });
    if (c.row < 0) {
      script.Escape(V);
    } else {
      script.ListClick(V, IDC_QZUI_VECTOR_LIST, c.row).Click(V, IDOK);
    }
    int chosen = -1;
    EXPECT_EQ(CQZUI_Context::Instance()->GetSelectVectorDlg(31, c.graphId, chosen, c.save), c.result) << c.name;
    EXPECT_EQ(chosen, c.chosen) << c.name;
    EXPECT_EQ(pm->GetComVectorId(31), c.stored) << c.name;
    // Component 32 starts with the same drawing as 31, so this shows that the save touches the one
    // component and not the drawing's other user.
    EXPECT_EQ(pm->GetComVectorId(32), 41001) << c.name;
    EXPECT_TRUE(script.Errors().empty() && script.Done()) << c.name;
  }
}

// Row -1 clears the preselection. OK then brings up a message and leaves the chooser open, which
// is why the script still needs Escape to close it.
TEST_F(SuiteDialogsTest, TheDrawingChooserWantsARowForOk) {
  CDialogScript script;
  script.ListClick(V, IDC_QZUI_VECTOR_LIST, -1).Click(V, IDOK).Box(IDOK).Escape(V);
  // An arbitrary preset: finding 7 afterwards shows that a closed chooser leaves the output
  // argument alone.
  int chosen = 7;
  EXPECT_EQ(CQZUI_Context::Instance()->GetSelectVectorDlg(31, 41001, chosen, 1), 0);
  EXPECT_EQ(chosen, 7);
  EXPECT_EQ(Boxes(), Texts{L"请选择图形"});
  EXPECT_TRUE(script.Errors().empty() && script.Done());
}

}  // namespace
