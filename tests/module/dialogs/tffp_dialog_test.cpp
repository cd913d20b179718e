// The parameter-grid fill and the earthwork-slope dialog run as a user would run them.
#include "dialogs/DlgTFFP.h"
#include "dialogs/ParmGrid.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"

namespace dialogs_test {
namespace {

using Rows = std::vector<std::vector<CString>>;

TEST(ParmGrid, FillsOneNumberedRowPerParameterInOrder) {
  CGridCtrlForDataSet grid;
  auto data = FillParmGrid(grid, CGridFaceManager::ParmValue70_50, ParmGridWidths::kSection1Width70, true,
                           {{L"坡度系数", L"0.58", L"1", L""}, {L"坡度角", L"30", L"3", kParmGridAngleList}});
  ASSERT_EQ(data->GetRowCount(), 2);
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(data->GetAsInteger(L"parmid", row), row);
    EXPECT_EQ(data->GetAsString(L"parmname", row), data->GetAsString(L"parmdisplayname", row));
  }
  EXPECT_EQ(data->GetAsString(L"parmdisplayname", 2), L"坡度角");
  EXPECT_EQ(data->GetAsString(L"inputmode", 1), L"1");
  EXPECT_EQ(data->GetAsString(L"listdata", 1), L"");
  EXPECT_EQ(data->GetAsString(L"listdata", 2), kParmGridAngleList);
  EXPECT_EQ(grid.GetDataSet(), data.get());
  EXPECT_EQ(grid.GetCell(1, 1), L"30");
  EXPECT_EQ(grid.GetHeader()->GetSections()->GetSection(1)->GetWidth(), 70);
  EXPECT_EQ(grid.GetCellChoices(1, 1).size(), 6u);
}

class TffpTest : public DialogTest {
 protected:
  // Runs the dialog preset with (width, coefficient, flag) under the module's resources.
  INT_PTR Run(CDlgTFFP& dlg, const wchar_t* width, const wchar_t* fpxs, int flag) {
    dlg.SetWorkWidth(width);
    dlg.SetFpxs(fpxs);
    dlg.SetFpWithAttr(flag);
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
};

TEST_F(TffpTest, OpensWithTheTidiedPresetsAndTheGridFollowsTheBox) {
  script->Inspect(IDD_DLG_TFFP, [] {
    EXPECT_EQ(DialogProbe::Caption(IDD_DLG_TFFP), L"土方放坡");
    EXPECT_EQ(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).rows,
              (Rows{{L"土方工作宽度(mm)", L"300"}, {L"放坡系数(0~1)", L"0.25"}}));
    EXPECT_EQ(Probe(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR).check, 1);
    EXPECT_FALSE(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).enabled);
  });
  script->Click(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR).Inspect(IDD_DLG_TFFP, [] {
    EXPECT_TRUE(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).enabled);
  });
  script->Click(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR).Inspect(IDD_DLG_TFFP, [] {
    EXPECT_FALSE(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).enabled);
  });
  script->Escape(IDD_DLG_TFFP);
  CDlgTFFP dlg;
  EXPECT_EQ(Run(dlg, L"300.000", L"0.250", 1), IDCANCEL);
  ExpectCleanRun();
}

TEST_F(TffpTest, OkHandsBackWhatTheGridHoldsOrZerosWhenTheSlopeFollowsTheAttributes) {
  struct Case {
    int flag;
    bool toggle;
    const wchar_t* width;
    const wchar_t* fpxs;
    const wchar_t* wantWidth;
    const wchar_t* wantFpxs;
    int wantFlag;
  };
  const Case cases[] = {
      {0, false, L"350", L"0.5", L"350", L"0.5", 0},
      {0, false, L"350", L"1.5", L"350", L"1.5", 0},  // the label's range is not enforced
      {0, false, L"400", L"0", L"400", L"0", 0},      // a vertical cut
      {0, false, L"300+50", L"(1-0.5)/2", L"350", L"0.25", 0},  // expressions go on as their values
      {0, true, L"350", L"0.5", L"0", L"0", 1},
      {1, false, nullptr, nullptr, L"0", L"0", 1},
  };
  for (const Case& c : cases) {
    CDialogScript run;
    if (c.width) run.GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, 0, c.width).GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, 1, c.fpxs);
    if (c.toggle) run.Click(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR);
    run.Click(IDD_DLG_TFFP, IDOK);
    CDlgTFFP dlg;
    EXPECT_EQ(Run(dlg, L"300", L"0.2", c.flag), IDOK);
    EXPECT_EQ(dlg.GetWorkWidth(), c.wantWidth) << WideToUtf8(c.width ? c.width : L"");
    EXPECT_EQ(dlg.GetFpxs(), c.wantFpxs) << WideToUtf8(c.fpxs ? c.fpxs : L"");
    EXPECT_EQ(dlg.GetFpWithAttr(), c.wantFlag);
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
}

TEST_F(TffpTest, CancelLeavesThePresets) {
  script->GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, 0, L"999").Click(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR);
  script->Click(IDD_DLG_TFFP, IDCANCEL);
  CDlgTFFP dlg;
  EXPECT_EQ(Run(dlg, L"450", L"0.3", 0), IDCANCEL);
  EXPECT_EQ(dlg.GetWorkWidth(), L"450");
  EXPECT_EQ(dlg.GetFpxs(), L"0.3");
  EXPECT_EQ(dlg.GetFpWithAttr(), 0);
  ExpectCleanRun();
}

TEST_F(TffpTest, AValueTheSlopeCannotUseIsRefusedAndTheDialogStaysOpen) {
  struct Case {
    int row;
    const wchar_t* text;
    const wchar_t* message;
  };
  const Case cases[] = {
      {0, L"abc", L"土方工作宽度必须是大于0的数值!"},
      {0, L"0", L"土方工作宽度必须是大于0的数值!"},
      {0, L"-300", L"土方工作宽度必须是大于0的数值!"},
      {1, L"0.5x", L"放坡系数必须是不小于0的数值!"},
      {1, L"-0.1", L"放坡系数必须是不小于0的数值!"},
      {0, L"300-300", L"土方工作宽度必须是大于0的数值!"},
      {1, L"0.5/0", L"放坡系数必须是不小于0的数值!"},
  };
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    CDialogScript run;
    run.GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, c.row, c.text).Click(IDD_DLG_TFFP, IDOK).Box(IDOK);
    run.Inspect(IDD_DLG_TFFP, [&] { EXPECT_EQ(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).rows[c.row][1], c.text); });
    run.Click(IDD_DLG_TFFP, IDCANCEL);
    CDlgTFFP dlg;
    EXPECT_EQ(Run(dlg, L"300", L"0.2", 0), IDCANCEL) << c.text;
    EXPECT_EQ(dlg.GetWorkWidth(), L"300");  // nothing half-set
    EXPECT_EQ(dlg.GetFpxs(), L"0.2");
    const auto boxes = AfxMessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << c.text;
  }
  // Once fixed, the same run is accepted.
  script->GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, 0, L"-1").Click(IDD_DLG_TFFP, IDOK).Box(IDOK);
  script->GridEdit(IDD_DLG_TFFP, IDC_GRID_TFFP, 0, L"500").Click(IDD_DLG_TFFP, IDOK);
  CDlgTFFP dlg;
  EXPECT_EQ(Run(dlg, L"300", L"0.2", 0), IDOK);
  EXPECT_EQ(dlg.GetWorkWidth(), L"500");
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
