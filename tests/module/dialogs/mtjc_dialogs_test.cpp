// The raft dialogs run as a user would run them: the boundary forms with their name entry, and
// the variable section over its drawings.
#include "dialogs/DlgADDFP.h"
#include "dialogs/DlgSetMJBJ.h"
#include "dialogs/Dlg_Fbbjmdy.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"
#include "suite/QzVectorView/vector_graphs.h"

namespace dialogs_test {
namespace {

using Rows = std::vector<std::vector<CString>>;
constexpr UINT kDlg = IDD_DLG_SETMJBJ;

using FormList = std::vector<CBjsz>;

// Copies each form before adding it: the array's argument type is a non-const reference, which
// cannot bind to an element of the const vector.
void Fill(CArray<CBjsz, CBjsz&>& list, const FormList& forms) {
  for (CBjsz f : forms) list.Add(f);
}

class BoundaryFormTest : public DialogTest {
 protected:
  // Hands over the forms and then the name of the current one, both before DoModal, since the
  // dialog fills its grids from them when it opens. A null name leaves the current form unset. The
  // resource scope has to last until DoModal returns, because the name dialog is opened from
  // within it.
  INT_PTR Run(CDlgSetMJBJ& dlg, const FormList& forms, const wchar_t* current) {
    CArray<CBjsz, CBjsz&> list;
    Fill(list, forms);
    dlg.SetBjszArray(list);
    if (current) dlg.SetCurBjszName(current);
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
  static Rows FormRows(std::initializer_list<const wchar_t*> names) {
    Rows rows;
    for (const wchar_t* n : names) rows.push_back({n});
    return rows;
  }
  static Rows Sizes(const wchar_t* a, const wchar_t* b) { return Rows{{L"a", a}, {L"b", b}}; }
  // Checks the whole visible state at once, since the form list, the sizes, the three type buttons
  // and the picture must all follow the selected row.
  static void ExpectShown(const Rows& forms, const Rows& sizes, bool typesEnabled, UINT picture) {
    EXPECT_EQ(Probe(kDlg, IDC_GRID_MJBJ_FORMS).rows, forms);
    EXPECT_EQ(Probe(kDlg, IDC_GRID_MJBJ_PARMS).rows, sizes);
    for (UINT button : {IDC_BUTTON_MJBJ_TYPE0, IDC_BUTTON_MJBJ_TYPE1, IDC_BUTTON_MJBJ_TYPE2})
      EXPECT_EQ(Probe(kDlg, button).enabled, typesEnabled) << button;
    EXPECT_EQ(Probe(kDlg, IDC_STATIC_MJBJ_PICTURE).bitmapId, picture);
  }
  static void ExpectForm(const CDlgSetMJBJ& dlg, const wchar_t* name, int type, double a, double b) {
    // Starts with values that no caller expects, so a field that GetCurBjsz failed to write would
    // show. The edge must come back as 0 even for a form that was handed over with edge 1.
    CBjsz form(7, L"", 9, 9, 9);
    dlg.GetCurBjsz(form);
    EXPECT_EQ(form.GetEdge(), 0);
    EXPECT_EQ(form.GetBjsz(), name);
    EXPECT_EQ(form.GetFpType(), type);
    EXPECT_DOUBLE_EQ(form.GetA(), a);
    EXPECT_DOUBLE_EQ(form.GetB(), b);
  }
};

TEST_F(BoundaryFormTest, OpensOnTheFormsOfTheRaftAndThePickedEdgesForm) {
  struct Case {
    const char* name;
    FormList forms;
    const wchar_t* current;
    Rows rows;
    Rows sizes;
    bool enabled;
    UINT picture;
    const wchar_t* chosen;
    int type;
  };
  // An empty raft is offered the row without slope-out and a default "放坡"; a raft with forms gets
  // only the first of these ahead of its own. In the second case the later "甲" with sizes 1 and 1
  // is dropped, which leaves three rows.
  const Case cases[] = {
      {"a raft without forms", {}, nullptr, FormRows({L"无放坡", L"放坡"}), Sizes(L"0", L"0"), false,
       IDB_FP_SECTION0, L"无放坡", 0},
      {"a name twice keeps the first", {{1, L"甲", 1, 250, 200}, {2, L"乙", 2, 300, 150}, {3, L"甲", 2, 1, 1}},
       L"乙", FormRows({L"无放坡", L"甲", L"乙"}), Sizes(L"300", L"150"), true, IDB_FP_SECTION2, L"乙", 2},
      {"an unknown name opens on the first row", {{1, L"甲", 1, 250, 200}}, L"丙",
       FormRows({L"无放坡", L"甲"}), Sizes(L"0", L"0"), false, IDB_FP_SECTION0, L"无放坡", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDialogScript run;
    run.Inspect(kDlg, [&] { ExpectShown(c.rows, c.sizes, c.enabled, c.picture); }).Click(kDlg, IDOK);
    CDlgSetMJBJ dlg;
    EXPECT_EQ(Run(dlg, c.forms, c.current), IDOK);
    // Of the three cases only the one opening on "乙" has a slope-out, so a type other than 0
    // stands for its sizes 300 and 150.
    ExpectForm(dlg, c.chosen, c.type, c.type ? 300 : 0, c.type ? 150 : 0);
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

TEST_F(BoundaryFormTest, TheFormWithoutSlopeOutCannotBeChanged) {
  // The first row is selected on opening. No step answers a name dialog or a message box, as
  // neither button may open one for this row.
  script->Click(kDlg, IDC_BUTTON_MJBJ_DELETE).Click(kDlg, IDC_BUTTON_MJBJ_MODIFY);
  // The typed 500 must not stick: the sizes are still 0 in the grid and in the form returned by
  // OK.
  script->GridEdit(kDlg, IDC_GRID_MJBJ_PARMS, 0, L"500");
  script->Inspect(kDlg, [] { ExpectShown(FormRows({L"无放坡", L"放坡"}), Sizes(L"0", L"0"), false, IDB_FP_SECTION0); });
  script->Click(kDlg, IDOK);
  CDlgSetMJBJ dlg;
  EXPECT_EQ(Run(dlg, FormList{}, nullptr), IDOK);
  ExpectForm(dlg, L"无放坡", 0, 0, 0);
  EXPECT_TRUE(AfxMessageBoxLog().empty());
  ExpectCleanRun();
}

TEST_F(BoundaryFormTest, AddedFormsTakeTheDefaultChamferAndNamesAreNotRepeated) {
  // "放坡" exists already: refused. A new name becomes the current form.
  script->Click(kDlg, IDC_BUTTON_MJBJ_ADD).Click(IDD_DLG_ADDFP, IDOK).Box(IDOK);
  script->Inspect(kDlg, [] { EXPECT_EQ(Probe(kDlg, IDC_GRID_MJBJ_FORMS).rows, FormRows({L"无放坡", L"放坡"})); });
  // The name entry again offers "放坡", so the refused attempt has not changed the suggestion. The
  // accepted form starts as type 1 with a = 250 and b = 200.
  script->Click(kDlg, IDC_BUTTON_MJBJ_ADD)
      .Inspect(IDD_DLG_ADDFP, [] { EXPECT_EQ(Probe(IDD_DLG_ADDFP, IDC_EDIT_ADDFP_NAME).text, L"放坡"); })
      .SetText(IDD_DLG_ADDFP, IDC_EDIT_ADDFP_NAME, L"下倒角")
      .Click(IDD_DLG_ADDFP, IDOK);
  script->Inspect(kDlg, [] {
    ExpectShown(FormRows({L"无放坡", L"放坡", L"下倒角"}), Sizes(L"250", L"200"), true, IDB_FP_SECTION1);
  });
  // Changing the type swaps the picture but keeps the sizes, so after b is edited the form is type
  // 2 with 250 and 180.
  script->Click(kDlg, IDC_BUTTON_MJBJ_TYPE2).GridEdit(kDlg, IDC_GRID_MJBJ_PARMS, 1, L"180");
  script->Inspect(kDlg, [] { EXPECT_EQ(Probe(kDlg, IDC_STATIC_MJBJ_PICTURE).bitmapId, IDB_FP_SECTION2); });
  script->Click(kDlg, IDOK);
  CDlgSetMJBJ dlg;
  EXPECT_EQ(Run(dlg, FormList{}, nullptr), IDOK);
  ExpectForm(dlg, L"下倒角", 2, 250, 180);
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"边界形式已存在，请重新添加！");
  CArray<CBjsz, CBjsz&> kept;
  dlg.GetBjszArray(kept);
  // The two default rows and the one accepted form: the refused name added nothing, and the new
  // form is last, at index 2.
  ASSERT_EQ(kept.GetSize(), 3);
  EXPECT_EQ(kept[2], CBjsz(0, L"下倒角", 2, 250, 180));
}

TEST_F(BoundaryFormTest, RenamingToANameAnyRowHasIsRefusedAndDeleteGoesBackToTheFirstRow) {
  const FormList forms = {{1, L"甲", 1, 250, 200}, {2, L"乙", 2, 300, 150}};
  // Row 0 is the form without slope-out, so row 2 is "乙".
  script->GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 2);
  // "乙" is the name the selected row already has. It is refused just like the name of another row,
  // so confirming the name entry unchanged is refused too.
  for (const wchar_t* taken : {L"乙", L"甲"})
    script->Click(kDlg, IDC_BUTTON_MJBJ_MODIFY)
        .SetText(IDD_DLG_ADDFP, IDC_EDIT_ADDFP_NAME, taken)
        .Click(IDD_DLG_ADDFP, IDOK)
        .Box(IDOK);
  // An empty name matches no row and is accepted without a message, which leaves a blank entry in
  // the list.
  script->Click(kDlg, IDC_BUTTON_MJBJ_MODIFY).SetText(IDD_DLG_ADDFP, IDC_EDIT_ADDFP_NAME, L"").Click(IDD_DLG_ADDFP, IDOK);
  script->Inspect(kDlg, [] { EXPECT_EQ(Probe(kDlg, IDC_GRID_MJBJ_FORMS).rows, FormRows({L"无放坡", L"甲", L""})); });
  script->Click(kDlg, IDC_BUTTON_MJBJ_DELETE).Inspect(kDlg, [] {
    ExpectShown(FormRows({L"无放坡", L"甲"}), Sizes(L"0", L"0"), false, IDB_FP_SECTION0);
  });
  script->Click(kDlg, IDOK);
  CDlgSetMJBJ dlg;
  EXPECT_EQ(Run(dlg, forms, nullptr), IDOK);
  ExpectForm(dlg, L"无放坡", 0, 0, 0);
  // One message for each of the two taken names; neither the empty name nor the deletion raises
  // one.
  EXPECT_EQ(AfxMessageBoxLog().size(), 2u);
  ExpectCleanRun();
}

TEST_F(BoundaryFormTest, AChamferNeedsSizesAboveZero) {
  struct Case {
    int row;
    const wchar_t* text;
  };
  // Row 0 is a and row 1 is b. Between them the cases cover zero, a negative number, a text and an
  // empty cell.
  const Case cases[] = {{0, L"0"}, {1, L"-20"}, {0, L"abc"}, {1, L""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    AfxClearMessageBoxLog();
    CDialogScript run;
    run.GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 1).GridEdit(kDlg, IDC_GRID_MJBJ_PARMS, c.row, c.text);
    // After the message the dialog is still open, so the script has to cancel it to end the run.
    run.Click(kDlg, IDOK).Box(IDOK).Click(kDlg, IDCANCEL);
    CDlgSetMJBJ dlg;
    EXPECT_EQ(Run(dlg, FormList{{1, L"甲", 1, 250, 200}}, nullptr), IDCANCEL);
    const auto boxes = AfxMessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"放坡尺寸a、b必须是大于0的数值!");
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
  // The same sizes on a form of no slope-out are no chamfer and go through.
  script->GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 1).GridEdit(kDlg, IDC_GRID_MJBJ_PARMS, 0, L"0");
  script->Click(kDlg, IDC_BUTTON_MJBJ_TYPE0).Click(kDlg, IDOK);
  CDlgSetMJBJ dlg;
  EXPECT_EQ(Run(dlg, FormList{{1, L"甲", 1, 250, 200}}, nullptr), IDOK);
  // The zero typed for a is kept and b stays 200: changing to type 0 lifts the check but does not
  // clear the sizes.
  ExpectForm(dlg, L"甲", 0, 0, 200);
  ExpectCleanRun();
}

TEST_F(BoundaryFormTest, ATypedSizeIsEvaluatedAlikeWhenTypedAndAtOk) {
  // "2*60" is 120 whether OK reads it from the grid or the form keeps it while other rows are shown.
  for (bool away : {false, true}) {
    SCOPED_TRACE(away ? "shown again" : "at OK");
    CDialogScript run;
    run.GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 1).GridEdit(kDlg, IDC_GRID_MJBJ_PARMS, 0, L"2*60");
    if (away) {
      // Leaving the row makes the form store the typed text, and coming back fills the grid from
      // the form. The grid then shows the result 120 and no longer the expression.
      run.GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 0).GridRow(kDlg, IDC_GRID_MJBJ_FORMS, 1).Inspect(kDlg, [] {
        EXPECT_EQ(Probe(kDlg, IDC_GRID_MJBJ_PARMS).rows, Sizes(L"120", L"200"));
      });
    }
    run.Click(kDlg, IDOK);
    CDlgSetMJBJ dlg;
    EXPECT_EQ(Run(dlg, FormList{{1, L"甲", 1, 250, 200}}, nullptr), IDOK);
    ExpectForm(dlg, L"甲", 1, 120, 200);
    CArray<CBjsz, CBjsz&> kept;
    dlg.GetBjszArray(kept);
    ASSERT_EQ(kept.GetSize(), 2);
    // The list must hold the same evaluated size as the current form, since callers can read
    // either.
    EXPECT_EQ(kept[1], CBjsz(1, L"甲", 1, 120, 200));
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

// ---- The variable section ----

constexpr UINT kSection = IDD_DLG_FBBJMDY;

class SectionTest : public DialogTest {
 protected:
  // The drawings are kept in static state, and one test below replaces one of them. Resetting them
  // here keeps that change from reaching the tests that follow.
  void TearDown() override {
    CAccessSysData_CsfvectordiagramTable::ResetVectorGraphs();
    DialogTest::TearDown();
  }
  // The drawing and the three texts must be set before DoModal, which is where the dialog loads
  // the one and decides whether to put the others into it.
  INT_PTR Run(CDlg_Fbbjmdy& dlg, int graph, const wchar_t* gwkcd, const wchar_t* dwkcd, const wchar_t* pd) {
    dlg.SetGraphId(graph);
    dlg.SetGwkcd(gwkcd);
    dlg.SetDwkcd(dwkcd);
    dlg.SetPd(pd);
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
  static void ExpectTexts(const CDlg_Fbbjmdy& dlg, const wchar_t* gwkcd, const wchar_t* dwkcd, const wchar_t* pd) {
    EXPECT_EQ(dlg.GetGwkcd(), gwkcd);
    EXPECT_EQ(dlg.GetDwkcd(), dwkcd);
    EXPECT_EQ(dlg.GetPd(), pd);
  }
};

TEST_F(SectionTest, ThePresetTextsGoIntoTheDrawingAndOkTakesWhatItHolds) {
  script->Inspect(kSection, [] {
    EXPECT_EQ(Probe(kSection, IDC_VECTOR_FBBJM).rows, (Rows{{L"gwkcd", L"600"}, {L"dwkcd", L"0"}, {L"pd", L"60"}}));
  });
  // The edit is made in the drawing and not in the dialog's members, so the 650 returned below
  // proves that OK reads the values back.
  script->ViewSet(kSection, IDC_VECTOR_FBBJM, L"gwkcd", L"650").Click(kSection, IDOK);
  CDlg_Fbbjmdy dlg;
  EXPECT_EQ(Run(dlg, 50704, L"600", L"0", L"60"), IDOK);
  ExpectTexts(dlg, L"650", L"0", L"60");
  EXPECT_EQ(dlg.GetGraphId(), 50704);
  ExpectCleanRun();
}

TEST_F(SectionTest, WithoutPresetTextsTheDrawingKeepsItsOwnValues) {
  script->Inspect(kSection, [] {
    EXPECT_EQ(Probe(kSection, IDC_VECTOR_FBBJM).rows, (Rows{{L"gwkcd", L"500"}, {L"dwkcd", L"500"}, {L"pd", L"45"}}));
  });
  script->Click(kSection, IDOK);
  CDlg_Fbbjmdy dlg;
  // The text for dwkcd is empty here, and none of the three goes into the drawing: gwkcd shows 500
  // and not 300, pd shows 45 and not 30. OK then returns the drawing's values in place of the
  // caller's.
  EXPECT_EQ(Run(dlg, 50701, L"300", L"", L"30"), IDOK);
  ExpectTexts(dlg, L"500", L"500", L"45");
  ExpectCleanRun();
}

TEST_F(SectionTest, CancelKeepsTheCallersTextsAndAMissingFieldKeepsItsText) {
  script->ViewSet(kSection, IDC_VECTOR_FBBJM, L"gwkcd", L"900").Click(kSection, IDCANCEL);
  CDlg_Fbbjmdy cancelled;
  EXPECT_EQ(Run(cancelled, 50702, L"100", L"200", L"30"), IDCANCEL);
  ExpectTexts(cancelled, L"100", L"200", L"30");

  // This replacement drawing has no pd field. OK has nothing to read for the angle and must leave
  // the caller's 45, while dwkcd still takes the edited 700.
  CAccessSysData_CsfvectordiagramTable::SetVectorGraph(
      50703, "QZVECTORGRAPH 1\ntext|t\nparm|gwkcd|0|1|g\nparm|dwkcd|0|1|d\n");
  script->ViewSet(kSection, IDC_VECTOR_FBBJM, L"dwkcd", L"700").Click(kSection, IDOK);
  CDlg_Fbbjmdy noAngle;
  EXPECT_EQ(Run(noAngle, 50703, L"0", L"500", L"45"), IDOK);
  ExpectTexts(noAngle, L"0", L"700", L"45");
  ExpectCleanRun();
}

TEST_F(SectionTest, ValuesThatAreNegativeOrNoNumberAreRefusedAndDecimalsTakenAsTyped) {
  struct Case {
    const wchar_t* field;
    const wchar_t* text;
    const wchar_t* message;  // null: taken
  };
  const wchar_t* reach = L"扩出长度必须是不小于0的数值!";
  const wchar_t* angle = L"坡度角必须是不小于0的数值!";
  // Zero is accepted for all three kinds of value, and the angle has no upper limit at 90, as 91
  // shows. "1e3" is refused although common number parsers read it as 1000.
  const Case cases[] = {
      {L"gwkcd", L"-1", reach},    {L"gwkcd", L"abc", reach},  {L"dwkcd", L"", reach},     {L"dwkcd", L"1e3", reach},
      {L"pd", L"-45", angle},      {L"pd", L"x", angle},       {L"dwkcd", L"12.5", nullptr}, {L"pd", L"45.5", nullptr},
      {L"pd", L"0", nullptr},      {L"pd", L"91", nullptr},    {L"gwkcd", L"0", nullptr},  {L"dwkcd", L"1200", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.field) + " " + WideToUtf8(c.text));
    AfxClearMessageBoxLog();
    CDialogScript run;
    run.ViewSet(kSection, IDC_VECTOR_FBBJM, c.field, c.text).Click(kSection, IDOK);
    // A refusal leaves the dialog open after its message, so the run ends by Cancel and the
    // caller's texts must come back unchanged.
    if (c.message) run.Box(IDOK).Click(kSection, IDCANCEL);
    CDlg_Fbbjmdy dlg;
    EXPECT_EQ(Run(dlg, 50701, L"500", L"500", L"45"), c.message ? IDCANCEL : IDOK);
    const auto boxes = AfxMessageBoxLog();
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.message);
      ExpectTexts(dlg, L"500", L"500", L"45");
    } else {
      EXPECT_TRUE(boxes.empty());
      // Held as a string so that the comparisons below compare the text and not the pointers.
      const std::wstring field = c.field;
      const CString got = field == L"gwkcd" ? dlg.GetGwkcd() : field == L"dwkcd" ? dlg.GetDwkcd() : dlg.GetPd();
      // The accepted value is compared as text: "12.5" must come back exactly as typed, without
      // being reformatted.
      EXPECT_EQ(got, c.text);
    }
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

}  // namespace
}  // namespace dialogs_test
