// The sump-pit dialogs run as a user would run them: the drawing mode, and the per-edge slopes
// with the pit's bottom elevation; also the expression evaluation their grid relies on.
#include <cmath>

#include "arx/db/curves.h"
#include "arx/db/entity.h"
#include "arx/db/polyline.h"
#include "dialogs/DlgJSJ.h"
#include "dialogs/DlgJSJPD.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"
#include "suite/QzClassCore/calc.h"
#include "suite/QzCommonUi/bg_limit.h"
#include "suite/QzEntBase/stjsj.h"

namespace dialogs_test {
namespace {

using Rows = std::vector<std::vector<CString>>;
constexpr double kPi = 3.14159265358979323846;
const double kTan30 = std::tan(kPi / 6);

// The two-argument form reports whether the text was accepted. The one-argument form returns 0 for
// refused text, so its caller cannot tell a refusal from a typed 0.
TEST(Calc, EvaluatesWhatAUserTypesAndRefusesTheRest) {
  struct Case {
    const wchar_t* text;
    bool ok;
    double value;
  };
  // Spaces around an expression are accepted, but 12 3 is refused because text is left over after
  // the first number. 0x10 and inf are refused although strtod would take them, and 1/0 is refused
  // instead of giving infinity.
  const Case cases[] = {
      {L"45", true, 45},       {L" 30+15 ", true, 45},   {L"-2100", true, -2100}, {L"(600-100)/2", true, 250},
      {L"2*-3", true, -6},     {L"1.5e2", true, 150},    {L".5", true, 0.5},      {L"", false, 0},
      {L"abc", false, 0},      {L"30+", false, 0},       {L"1/0", false, 0},      {L"(1+2", false, 0},
      {L"0x10", false, 0},     {L"inf", false, 0},       {L"12 3", false, 0},
  };
  for (const Case& c : cases) {
    // The starting value of -1 matches no accepted result here, so a call that returns true
    // without writing the value is caught. After a refusal the content is not checked.
    double value = -1;
    EXPECT_EQ(qzcommon::Calc(c.text, value), c.ok) << WideToUtf8(c.text);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << WideToUtf8(c.text);
    }
    EXPECT_DOUBLE_EQ(qzcommon::Calc(CString(c.text)), c.value) << WideToUtf8(c.text);
  }
}

class JSJTest : public DialogTest {
 protected:
  // The scope lives exactly as long as the modal run, so each dialog is opened under its own.
  INT_PTR Run(CDlgJSJ& dlg) {
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
};

TEST_F(JSJTest, OkGivesTheLastShapeChosenAndCancelNone) {
  struct Case {
    std::vector<UINT> clicks;
    UINT end;
    int rect, circle, yx;
  };
  // The flags are set to 0 before each run. OK without a click still gives the rectangle, so OK
  // writes the flags from the radio buttons, while Cancel leaves the three zeros even though the
  // circle was clicked.
  const Case cases[] = {
      {{}, IDOK, 1, 0, 0},
      {{IDC_RADIO_JSJ_CIRCLE}, IDOK, 0, 1, 0},
      {{IDC_RADIO_JSJ_YX}, IDOK, 0, 0, 1},
      {{IDC_RADIO_JSJ_YX, IDC_RADIO_JSJ_RECT}, IDOK, 1, 0, 0},
      {{IDC_RADIO_JSJ_CIRCLE}, IDCANCEL, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CDialogScript run;
    // Queued before the clicks, so it sees the opening state: the rectangle is checked even though
    // the caller has zeroed the flags.
    run.Inspect(IDD_DLG_JSJ, [] {
      EXPECT_EQ(DialogProbe::Caption(IDD_DLG_JSJ), L"绘制集水井");
      EXPECT_EQ(Probe(IDD_DLG_JSJ, IDC_RADIO_JSJ_RECT).check, 1);
      EXPECT_EQ(Probe(IDD_DLG_JSJ, IDC_RADIO_JSJ_CIRCLE).check, 0);
    });
    for (UINT id : c.clicks) run.Click(IDD_DLG_JSJ, id);
    run.Click(IDD_DLG_JSJ, c.end);
    CDlgJSJ dlg;
    // A cancelled run hands back what the caller had.
    dlg.m_nRect = dlg.m_nCircle = dlg.m_nYx = 0;
    EXPECT_EQ(Run(dlg), static_cast<INT_PTR>(c.end));
    EXPECT_EQ(dlg.m_nRect, c.rect);
    EXPECT_EQ(dlg.m_nCircle, c.circle);
    EXPECT_EQ(dlg.m_nYx, c.yx);
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

constexpr UINT D = IDD_DLG_JSJPD;
constexpr UINT kGrid = IDC_GRID_JSJPD;
constexpr UINT kList = IDC_LIST_JSJPD_EDGES;
constexpr UINT kBottom = IDC_EDIT_JSJPD_DIBG;

// Pairs each dialog with a fresh outline and a project that has elevation limits. Highlights are
// judged through edges_, so Edges() must have been called before Highlighted() means anything.
class JSJPDTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The project keeps its elevations between -5 m and 5 m.
    UseProject(L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
               L"INSERT INTO settings VALUES ('elevation_lowest', '-5'), ('elevation_highest', '5');",
               1);
    // Records from an earlier test would otherwise be replayed by Highlighted().
    acdbClearHighlightLog();
  }

  // The temporary edges of a 4000 x 3000 outline, in edge order.
  AcDbObjectIdArray Edges() {
    const AcGePoint3d p[] = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    AcDbObjectIdArray ids;
    for (int i = 0; i < 4; ++i) {
      AcDbObjectId id;
      // The modulo joins the last corner to the first, so edge 3 runs from (0, 3000) to (0, 0).
      auto* line = new AcDbLine(p[i], p[(i + 1) % 4]);
      EXPECT_EQ(db->appendToModelSpace(id, line), Acad::eOk);
      line->close();
      ids.append(id);
    }
    // Each call adds new lines and replaces the remembered ids, so highlights are matched against
    // the latest run.
    edges_ = ids;
    return ids;
  }
  // Does not create edges itself. The caller passes Edges() to SetEdgeIds first, along with
  // anything else the dialog should start from, such as the bottom elevation.
  INT_PTR Run(CDlgJSJPD& dlg) {
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
  // The highlight the edges were left with, by the log.
  std::vector<bool> Highlighted() const {
    // Starts with every edge off. The log is then applied in order, so a later record overrides an
    // earlier one for the same edge.
    std::vector<bool> on(static_cast<size_t>(edges_.length()), false);
    for (const AcDbHighlightRecord& r : acdbHighlightLog())
      for (int i = 0; i < edges_.length(); ++i)
        if (edges_[i].handle() == r.handle) on[static_cast<size_t>(i)] = r.on;
    return on;
  }
  // Copies into a std::vector so that a whole list can be compared with one EXPECT_EQ.
  static std::vector<double> Values(const AcArray<double>& a) { return {a.begin(), a.end()}; }

  AcDbObjectIdArray edges_;
};

TEST_F(JSJPDTest, ANewPitOpensWithTheDefaultSlopeOnEveryEdge) {
  struct Case {
    int mode;
    const wchar_t* label;
    const wchar_t* column;
    Rows rows;
    std::vector<double> offsets;
  };
  // Mode 1 adds the offset row and gives each edge 600. Mode 0 has two rows and leaves the offset
  // array empty, so offsets may not be indexed in that mode.
  const Case cases[] = {
      {0, L"实体集水井边线列表", L"集水井边线", {{L"坡度系数", L"0.58"}, {L"坡度角", L"30.00"}}, {}},
      {1, L"井坑边线列表", L"井坑边线", {{L"坡度系数", L"0.58"}, {L"坡度角", L"30.00"}, {L"外偏距离", L"600"}},
       {600, 600, 600, 600}},
  };
  for (const Case& c : cases) {
    CDialogScript run;
    run.Inspect(D, [&] {
      EXPECT_EQ(DialogProbe::Caption(D), L"设置集水井参数");
      EXPECT_EQ(Probe(D, IDC_STATIC_JSJPD_LIST).text, c.label);
      const auto list = Probe(D, kList);
      EXPECT_EQ(list.columns, std::vector<CString>{c.column});
      EXPECT_EQ(list.items, (std::vector<CString>{L"边线1", L"边线2", L"边线3", L"边线4"}));
      EXPECT_EQ(list.itemData, (std::vector<DWORD_PTR>{0, 1, 2, 3}));
      EXPECT_EQ(list.selected, std::vector<int>{0});
      EXPECT_EQ(Probe(D, kGrid).rows, c.rows);
      EXPECT_EQ(Probe(D, kBottom).text, L"-2100");
    });
    run.Click(D, IDOK);
    CDlgJSJPD dlg(0, 0, nullptr);
    // The mode is changed after construction and still decides the labels and the number of rows,
    // so the dialog has to read it when it opens.
    dlg.m_nPitMode = c.mode;
    dlg.SetEdgeIds(Edges());
    EXPECT_EQ(Run(dlg), IDOK);
    for (int i = 0; i < 4; ++i) {
      // The grid shows 0.58, yet the edges hold the unrounded tan 30: pressing OK without an edit
      // does not read the rounded text back.
      EXPECT_NEAR(dlg.m_arrPdxs[i], kTan30, 1e-12);
      EXPECT_DOUBLE_EQ(dlg.m_arrAngles[i], 30);
    }
    EXPECT_EQ(Values(dlg.m_arrOffsets), c.offsets);
    EXPECT_DOUBLE_EQ(dlg.m_dProjectDiBG, -2100);
    EXPECT_TRUE(AfxMessageBoxLog().empty());
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

TEST_F(JSJPDTest, AnEditIsCheckedThenShownInThePartnerRowAndGivenToTheSelectedEdge) {
  struct Case {
    int row;
    const wchar_t* text;
    const wchar_t* message;  // null: accepted
    // Compared with the logged box type. The refused offset uses another type than the other
    // refusals.
    UINT boxType;
    // One inner row per grid row, holding just the value cell: coefficient, angle, offset.
    Rows cells;              // value column after the edit
    double pdxs, angle, offset;  // edge 1 (selected)
  };
  const double t30 = kTan30;
  // An accepted edit gives the selected edge all the grid's values, not just the edited one:
  // typing 800 as the offset also turns the slope from 0.57735 into the displayed 0.58. Retyping
  // 0.58 counts as unchanged, so the angle stays 30 and is not recomputed to about 30.11. An angle
  // of 90 is accepted, and its tangent is finite because pi / 2 has no exact double. Refused edits
  // leave the exact tan 30.
  const Case cases[] = {
      {1, L"45", nullptr, 0, {{L"1.00"}, {L"45"}, {L"600.00"}}, 1.0, 45, 600},
      {1, L"90", nullptr, 0, {{L"16331239353195370.00"}, {L"90"}, {L"600.00"}}, 16331239353195370.0, 90, 600},
      {1, L"30+15", nullptr, 0, {{L"1.00"}, {L"45"}, {L"600.00"}}, 1.0, 45, 600},
      {0, L"1", nullptr, 0, {{L"1"}, {L"45.00"}, {L"600.00"}}, 1.0, 45, 600},
      {0, L"0.58", nullptr, 0, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, 0.58, 30, 600},  // unchanged: no partner
      {2, L"800", nullptr, 0, {{L"0.58"}, {L"30.00"}, {L"800"}}, 0.58, 30, 800},
      {1, L"0", L"请输入合法坡度角(大于0，小<=90)", 64, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
      {1, L"95", L"请输入合法坡度角(大于0，小<=90)", 64, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
      {0, L"0", L"坡度不能为零", 64, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
      {0, L"-1", L"坡度不能为负值", 64, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
      {2, L"-5", L"外偏值不能为负值", 0, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
      {2, L"abc", L"请输入合法的数值", 64, {{L"0.58"}, {L"30.00"}, {L"600.00"}}, t30, 30, 600},
  };
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    CDialogScript run;
    // The click refills the grid from edge 1 with two decimals, which is why an untouched offset
    // reads 600.00 and not 600.
    run.ListClick(D, kList, 1).GridEdit(D, kGrid, c.row, c.text);
    // The refusal opens a box in the middle of the edit, so the answer must stand before the next
    // inspection.
    if (c.message) run.Box(IDOK);
    run.Inspect(D, [&] {
      const Rows rows = Probe(D, kGrid).rows;
      // Stops the lambda before the loop would index a row that is not there.
      ASSERT_EQ(rows.size(), 3u);
      for (size_t r = 0; r < 3; ++r) EXPECT_EQ(rows[r][1], c.cells[r][0]) << WideToUtf8(c.text) << " row " << r;
    });
    run.Click(D, IDOK);
    CDlgJSJPD dlg(1, 0, nullptr);
    dlg.SetEdgeIds(Edges());
    EXPECT_EQ(Run(dlg), IDOK) << WideToUtf8(c.text);
    // For the 90 degree case this tolerance demands an exact match, since neighbouring doubles
    // near 1.6e16 are 2 apart.
    EXPECT_NEAR(dlg.m_arrPdxs[1], c.pdxs, 1e-9) << WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(dlg.m_arrAngles[1], c.angle) << WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(dlg.m_arrOffsets[1], c.offset) << WideToUtf8(c.text);
    // The other edges were not selected.
    EXPECT_DOUBLE_EQ(dlg.m_arrAngles[0], 30);
    EXPECT_DOUBLE_EQ(dlg.m_arrOffsets[2], 600);
    const auto boxes = AfxMessageBoxLog();
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u) << WideToUtf8(c.text);
      EXPECT_EQ(boxes[0].text, c.message);
      EXPECT_EQ(boxes[0].type, c.boxType);
    } else {
      EXPECT_TRUE(boxes.empty()) << WideToUtf8(c.text);
    }
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << WideToUtf8(c.text);
  }
}

// Follows one dialog through three edits: 45 with nothing selected reaches the grid alone, 60
// reaches edges 1 and 2, and 75 reaches all four through the button.
TEST_F(JSJPDTest, EditsReachOnlyTheSelectedEdgesAndAllSameReachesEvery) {
  script->ListSelect(D, kList, {}).GridEdit(D, kGrid, 1, L"45").Inspect(D, [] {
    EXPECT_EQ(Probe(D, kGrid).rows[0][1], L"1.00");
  });
  script->ListSelect(D, kList, {1, 2}).GridEdit(D, kGrid, 1, L"60");
  // Declared before the next inspection is queued, because that lambda holds a reference to it and
  // reads its arrays while the dialog is open.
  CDlgJSJPD dlg(0, 0, nullptr);
  script->Inspect(D, [&] {
    // The edges are updated during the run and not just at OK. The earlier 45 appears nowhere
    // because no edge was selected when it was typed.
    EXPECT_EQ(Values(dlg.m_arrAngles), (std::vector<double>{30, 60, 60, 30}));
  });
  script->ListSelect(D, kList, {}).GridEdit(D, kGrid, 1, L"75").Click(D, IDC_BUTTON_JSJPD_ALL);
  // The lambda reads edges_ when it runs, so it does not matter that Edges() is called further
  // down.
  script->Inspect(D, [this] {
    EXPECT_TRUE(DialogProbe::IsVisible(D));
    EXPECT_EQ(Probe(D, kList).selected, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Highlighted(), (std::vector<bool>{true, true, true, true}));
  });
  script->Click(D, IDOK);
  dlg.SetEdgeIds(Edges());
  EXPECT_EQ(Run(dlg), IDOK);
  EXPECT_EQ(Values(dlg.m_arrAngles), (std::vector<double>{75, 75, 75, 75}));
  // What the grid held at OK becomes the defaults.
  EXPECT_DOUBLE_EQ(dlg.m_dDefAngle, 75);
  // The default is taken from the grid text: tan 75 is 3.73205..., shown and kept as 3.73.
  EXPECT_DOUBLE_EQ(dlg.m_dDefPdxs, 3.73);
  ExpectCleanRun();
}

TEST_F(JSJPDTest, AClickedEdgeIsHighlightedAndShowsItsOwnSlope) {
  // Both edits go to edge 2. Clicking edge 0 afterwards must show that edge's own values and move
  // the highlight, which proves that the grid is reloaded per edge.
  script->ListClick(D, kList, 2).GridEdit(D, kGrid, 1, L"45").GridEdit(D, kGrid, 2, L"700");
  script->ListClick(D, kList, 0).Inspect(D, [this] {
    EXPECT_EQ(Probe(D, kGrid).rows, (Rows{{L"坡度系数", L"0.58"}, {L"坡度角", L"30.00"}, {L"外偏距离", L"600.00"}}));
    EXPECT_EQ(Highlighted(), (std::vector<bool>{true, false, false, false}));
  });
  script->ListClick(D, kList, 2).Inspect(D, [this] {
    EXPECT_EQ(Probe(D, kGrid).rows, (Rows{{L"坡度系数", L"1.00"}, {L"坡度角", L"45.00"}, {L"外偏距离", L"700.00"}}));
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, true, false}));
  });
  // A click on empty space changes nothing.
  script->ListClick(D, kList, -1).Inspect(D, [this] {
    EXPECT_EQ(Probe(D, kGrid).rows[1][1], L"45.00");
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, true, false}));
  });
  script->Click(D, IDOK);
  CDlgJSJPD dlg(1, 0, nullptr);
  dlg.SetEdgeIds(Edges());
  EXPECT_EQ(Run(dlg), IDOK);
  // The offset typed for edge 2 reached that edge alone, although edge 0 was shown in between.
  EXPECT_EQ(Values(dlg.m_arrOffsets), (std::vector<double>{600, 600, 700, 600}));
  ExpectCleanRun();
}

// The two ways in differ: a bad value from the caller falls back to the default -2100, while a bad
// typed value falls back to the last good one.
TEST_F(JSJPDTest, ABottomOutsideTheLimitsIsNeverKept) {
  // Set by the caller: replaced by the default.
  CDlgJSJPD preset(0, 0, nullptr);
  // Within the limits, so it is taken without a message. The -8000 below then yields -2100 and not
  // this earlier -3000.
  preset.SetProjectDiBG(-3000);
  EXPECT_DOUBLE_EQ(preset.m_dProjectDiBG, -3000);
  EXPECT_TRUE(AfxMessageBoxLog().empty());
  preset.SetProjectDiBG(-8000);
  EXPECT_DOUBLE_EQ(preset.m_dProjectDiBG, -2100);
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  // The project's limits, in millimetres.
  const CString hint = L"标高超出范围,应在-5000mm至5000mm之间!";
  EXPECT_EQ(AfxMessageBoxLog()[0].text, hint);

  // Typed: the previous value comes back, when the edit is left and when Enter closes at once.
  struct Case {
    const wchar_t* text;
    bool enter;
    // Null here does not mean accepted, as it does in the edit test: each of these cases is
    // refused, and null stands for the limits hint.
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"-8000", false, nullptr},
      {L"abc", false, L"Please enter a number."},
      {L"-8000", true, nullptr},
  };
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    CDialogScript run;
    run.SetText(D, kBottom, c.text);
    // Enter leaves the cursor in the edit, so the value is checked by the attempt to close.
    // Otherwise the loss of focus triggers the check.
    if (c.enter) {
      run.Enter(D);
    } else {
      run.KillFocus(D, kBottom);
    }
    // The refusal keeps the dialog open with the previous value back in the edit, so a separate OK
    // is still needed to end the run.
    run.Box(IDOK).Inspect(D, [] { EXPECT_EQ(Probe(D, kBottom).text, L"-3000"); });
    run.Click(D, IDOK);
    CDlgJSJPD dlg(0, 0, nullptr);
    dlg.SetProjectDiBG(-3000);
    dlg.SetEdgeIds(Edges());
    EXPECT_EQ(Run(dlg), IDOK) << WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(dlg.m_dProjectDiBG, -3000) << WideToUtf8(c.text);
    const auto boxes = AfxMessageBoxLog();
    // One box for each bad entry: the later OK finds the restored -3000 and stays silent.
    ASSERT_EQ(boxes.size(), 1u) << WideToUtf8(c.text);
    EXPECT_EQ(boxes[0].text, c.message ? CString(c.message) : hint);
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << WideToUtf8(c.text);
  }
}

// The bottom of -500 lies above the raft's -1000. The first OK takes the focus from the edit,
// which asks once and ignores the yes, then asks for itself and gets no. The second OK asks once
// more and closes on yes, which makes three boxes.
TEST_F(JSJPDTest, ABottomAboveTheRaftsAsksAndNoKeepsTheDialogOpen) {
  // Leaving the edit asks too, but only OK's answer counts.
  script->SetText(D, kBottom, L"-500").Click(D, IDOK).Box(IDYES).Box(IDNO);
  // Runs after the no, so finding the dialog shows that the answer stopped it from closing.
  script->Inspect(D, [] { EXPECT_NE(DialogProbe::FindDialog(D), nullptr); });
  script->Click(D, IDOK).Box(IDYES);
  CDlgJSJPD dlg(0, 0, nullptr);
  dlg.m_dMtjcDiBG = -1000;
  dlg.SetEdgeIds(Edges());
  EXPECT_EQ(Run(dlg), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_dProjectDiBG, -500);
  // Zero because -500 is above -1000. Answering yes accepts the value but does not change what
  // this check reports.
  EXPECT_EQ(dlg.IsDiBGNotAboveMtjc(), 0);
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.text, L"输入的底标高高于满堂基础底标高,是否继续?");
    EXPECT_EQ(b.type, 68u);
  }
  ExpectCleanRun();
}

// Changes an edge, copies it to all the others and alters the bottom before cancelling, so each
// kind of edit has something to undo.
TEST_F(JSJPDTest, CancelLeavesWhatTheCallerHad) {
  script->ListClick(D, kList, 1).GridEdit(D, kGrid, 1, L"45").Click(D, IDC_BUTTON_JSJPD_ALL);
  // -2500 is within the limits and passes without a message, so it is the cancel that brings back
  // the caller's -1800.
  script->SetText(D, kBottom, L"-2500").KillFocus(D, kBottom).Click(D, IDCANCEL);
  CDlgJSJPD dlg(1, 0, nullptr);
  dlg.SetProjectDiBG(-1800);
  dlg.SetEdgeIds(Edges());
  EXPECT_EQ(Run(dlg), IDCANCEL);
  // The arrays were empty before the run and are empty again, so a caller must check for OK before
  // indexing them.
  EXPECT_TRUE(dlg.m_arrAngles.isEmpty());
  EXPECT_TRUE(dlg.m_arrOffsets.isEmpty());
  EXPECT_DOUBLE_EQ(dlg.m_dProjectDiBG, -1800);
  EXPECT_DOUBLE_EQ(dlg.m_dDefAngle, 30);
  ExpectCleanRun();
}

// A closed 4000 x 3000 outline for a pit entity.
AcDbPolyline Outline() {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(4000, 0));
  pl.addVertexAt(2, AcGePoint2d(4000, 3000));
  pl.addVertexAt(3, AcGePoint2d(0, 3000));
  // Closing supplies the fourth side, so four vertices give four edges without repeating the first
  // point.
  pl.setClosed(true);
  return pl;
}

TEST_F(JSJPDTest, AnExistingPitGivesOneSlopePerEdgeAndItsProjectBottom) {
  // Replaces the project made in SetUp with one whose floor lies at 3.0 m, which is what shifts
  // the pit's stored bottom.
  UseProject(L"INSERT INTO floors VALUES (1, 'F2', 3.0);"
             L"INSERT INTO components VALUES (20, 511, '集水井', 1, NULL);",
             1);
  struct Case {
    const char* name;
    std::vector<double> pitches;  // radians, as the pit stores them
    Rows rows;
    std::vector<double> angles;   // degrees after OK, one per edge
  };
  // Pitches are matched to edges by index. With one pitch for four edges the other three get the
  // default 30, a fifth pitch is dropped, and no pitches give 30 throughout. The grid shows edge
  // 0, so pi / 3 reads 1.73 and 60.00.
  const Case cases[] = {
      {"one per edge", {kPi / 4, kPi / 6, kPi / 3, kPi / 4}, {{L"坡度系数", L"1.00"}, {L"坡度角", L"45.00"}},
       {45, 30, 60, 45}},
      {"fewer than the edges", {kPi / 3}, {{L"坡度系数", L"1.73"}, {L"坡度角", L"60.00"}}, {60, 30, 30, 30}},
      {"more than the edges", {kPi / 4, kPi / 4, kPi / 4, kPi / 4, kPi / 3}, {{L"坡度系数", L"1.00"}, {L"坡度角", L"45.00"}},
       {45, 45, 45, 45}},
      {"none", {}, {{L"坡度系数", L"0.58"}, {L"坡度角", L"30.00"}}, {30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    AcArray<double> pitches;
    for (double p : c.pitches) pitches.append(p);
    CQzAcSTJSJ pit(Outline(), pitches, -2000);
    // Ties the pit to component 20 on that floor. This has to happen before the dialog is built,
    // because the constructor already works out the project elevation: 3000 - 2000 = 1000.
    ASSERT_TRUE(pit.SetComId(20));
    CDialogScript run;
    run.Inspect(D, [&] { EXPECT_EQ(Probe(D, kGrid).rows, c.rows) << c.name; });
    run.Click(D, IDOK);
    CDlgJSJPD dlg(0, 1, &pit);
    // The stored bottom is floor-relative: 3000 above the project's zero.
    EXPECT_DOUBLE_EQ(dlg.m_dProjectDiBG, 1000) << c.name;
    // Set above the pit's 1000 so that OK does not ask about the raft; no box is scripted here.
    dlg.m_dMtjcDiBG = 1500;
    dlg.SetEdgeIds(Edges());
    EXPECT_EQ(Run(dlg), IDOK) << c.name;
    // The length follows the edges and not the pitches. It is asserted before the loop so that a
    // short array cannot be indexed.
    ASSERT_EQ(dlg.m_arrAngles.length(), 4) << c.name;
    ASSERT_EQ(dlg.m_arrPdxs.length(), 4) << c.name;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(dlg.m_arrAngles[i], c.angles[static_cast<size_t>(i)], 1e-9) << c.name << " edge " << i;
      // The slope is the full tangent, 1.7320508... for 60 degrees, and not the 1.73 shown in the
      // grid.
      EXPECT_NEAR(dlg.m_arrPdxs[i], std::tan(c.angles[static_cast<size_t>(i)] * kPi / 180), 1e-9) << c.name;
    }
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << c.name;
  }
}

TEST_F(JSJPDTest, OutsideTheModulesResourcesTheDialogCannotOpen) {
  CDlgJSJPD dlg(0, 0, nullptr);
  dlg.SetEdgeIds(Edges());
  // Calls DoModal directly because Run would open the resource scope. The arrays stay empty
  // although edges were set, so the per-edge values are filled in only once the dialog opens.
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(dlg.m_arrAngles.isEmpty());
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
