// The excavation slope dialog and its support-type picker run as a user would run them: the tier
// tabs and their drawings, the fields filled from the record, the excavation's depth and its
// component's coefficient, the checks at OK and the support fields' picker.
#include "dialogs/Dlg_DkwTfsz.h"
#include "dialogs/Dlg_Dkw_Sel_ZHLX.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"
#include "module/logic/dkw_fixture.h"
#include "suite/QzVectorView/vector_graphs.h"

namespace dialogs_test {
namespace {

using namespace dkw_test;

// Two tiers: 1500 and 1200 deep (the excavation's 2700), slopes 0.3 and 0.4, a walkway of 800,
// support 2 on stage 1.
CDkwEdgeInfo TwoTiers() {
  CDkwEdgeInfo info;
  info.SetType(1);
  info.SetWtsd1(1500);
  info.SetWtsd2(1200);
  info.SetK1(0.3);
  info.SetK2(0.4);
  info.SetZd1(800);
  info.SetZh1(2);
  return info;
}

class DkwTfszTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(ProjectSql(), 1);
    auto* ent = new CQzAcDkw();
    ent->SetBound(Rect(0, 0, 6000, 4000));
    ent->SetComId(kDkw);
    db->appendToModelSpace(dkw, ent);
    ent->close();
  }
  void TearDown() override {
    CAccessSysData_CsfvectordiagramTable::ResetVectorGraphs();
    DialogTest::TearDown();
  }
  INT_PTR Run(CDlg_DkwTfsz& dlg, const CDkwEdgeInfo& info) {
    dlg.SetDkwEdgeInfo(info);
    dlg.InitDepthAndFpxs(dkw);
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
  static CString Field(const CString& name) {
    for (const auto& row : Probe(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW).rows)
      if (row.size() == 2 && row[0] == name) return row[1];
    return L"(none)";
  }
  AcDbObjectId dkw;
};

TEST_F(DkwTfszTest, OpensOnTheTabOfItsTiersWithTheRecordsValuesAndTheCoefficientWhereItHasNone) {
  struct Case {
    int type;
    int graph;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> fields;
  };
  CDkwEdgeInfo three = TwoTiers();
  three.SetType(2);
  three.SetWtsd3(300);
  three.SetK3(0.6);
  const Case cases[] = {
      {0, 120669, {{L"wtsd", L"2700"}, {L"K1", L"0.3"}, {L"zh1", L"支护2"}, {L"zh2", L"无支护"}, {L"wtsd1", L"(none)"}}},
      {1, 120670, {{L"wtsd", L"2700"}, {L"wtsd1", L"1500"}, {L"wtsd2", L"1200"}, {L"K2", L"0.4"}, {L"zd1", L"800"}}},
      {2, 120671, {{L"wtsd3", L"300"}, {L"K3", L"0.6"}, {L"zd2", L"0"}, {L"zh6", L"无支护"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CDkwEdgeInfo info = c.type == 2 ? three : TwoTiers();
    info.SetType(c.type);
    script->Inspect(IDD_DLG_DKW_TFSZ, [&c] {
      EXPECT_EQ(DialogProbe::Caption(IDD_DLG_DKW_TFSZ), L"土方放坡设置");
      const auto tab = Probe(IDD_DLG_DKW_TFSZ, IDC_TAB_DKW_TIERS);
      EXPECT_EQ(tab.items, (std::vector<CString>{L"一阶", L"二阶", L"三阶"}));
      EXPECT_EQ(tab.curSel, c.type);
      for (const auto& [name, value] : c.fields) EXPECT_EQ(Field(name), value) << WideToUtf8(name);
    });
    script->Escape(IDD_DLG_DKW_TFSZ);
    CDlg_DkwTfsz dlg(nullptr);
    EXPECT_EQ(Run(dlg, info), IDCANCEL);
    EXPECT_EQ(dlg.GetGraphId(), c.graph);
    EXPECT_EQ(dlg.GetDkwEdgeInfo(), info) << "Cancel hands the record back as it came";
  }
  ExpectCleanRun();
}

TEST_F(DkwTfszTest, TiersTheRecordLacksShowTheComponentsCoefficientAndTheDrawingsDepths) {
  script->Tab(IDD_DLG_DKW_TFSZ, IDC_TAB_DKW_TIERS, 2).Inspect(IDD_DLG_DKW_TFSZ, [] {
    EXPECT_EQ(Field(L"K1"), L"0.3");
    EXPECT_EQ(Field(L"K2"), L"0.4");
    EXPECT_EQ(Field(L"K3"), L"0.5") << "FPXS of the excavation's component";
    EXPECT_EQ(Field(L"wtsd3"), L"1000") << "the drawing's own value";
  });
  script->Escape(IDD_DLG_DKW_TFSZ);
  CDlg_DkwTfsz dlg(nullptr);
  EXPECT_EQ(Run(dlg, TwoTiers()), IDCANCEL);
  ExpectCleanRun();
}

TEST_F(DkwTfszTest, TheOneTierTabTakesTheWholeDepthAsItsStage) {
  script->Tab(IDD_DLG_DKW_TFSZ, IDC_TAB_DKW_TIERS, 0).Inspect(IDD_DLG_DKW_TFSZ, [] {
    EXPECT_EQ(Field(L"wtsd"), L"2700");
  });
  script->Click(IDD_DLG_DKW_TFSZ, IDOK);
  CDlg_DkwTfsz dlg(nullptr);
  ASSERT_EQ(Run(dlg, TwoTiers()), IDOK);
  const CDkwEdgeInfo got = dlg.GetDkwEdgeInfo();
  EXPECT_EQ(got.GetType(), 0);
  EXPECT_DOUBLE_EQ(got.GetWtsd1(), 2700.0);
  EXPECT_DOUBLE_EQ(got.GetWtsd2(), 0.0) << "the record is rebuilt from the tab's fields";
  EXPECT_DOUBLE_EQ(got.GetK1(), 0.3);
  EXPECT_EQ(got.GetZh1(), 2);
  EXPECT_EQ(dlg.GetGraphId(), 120669);
  ExpectCleanRun();
}

// Each row types one value over the two-tier record and presses OK. A refusal keeps the dialog
// open and the record as it was; the test then cancels.
TEST_F(DkwTfszTest, OkChecksWhatWasTypedBeforeTheRecordTakesIt) {
  struct Case {
    const char* name;
    const wchar_t* field;
    const wchar_t* text;
    const wchar_t* message;  // null: OK closes
    UINT type;
  };
  const Case cases[] = {
      {"a negative slope", L"K1", L"-1", L"存在负数，请纠正!", 0},
      {"a depth of 0", L"wtsd1", L"0", L"挖土深度不能输入0", 0},
      {"a walkway of 0", L"zd1", L"0", L"走道不能输入0", 0},
      {"a slope of 0 is a vertical cut", L"K2", L"0", nullptr, 0},
      {"a slope that is no number", L"K1", L"abc", L"一阶放坡系数必须输入数字!", 0},
      {"a walkway that is no number", L"zd1", L"8x", L"一二阶走道宽度必须输入数字!", 0},
      {"an empty depth", L"wtsd2", L"", L"二阶挖土深度必须输入数字!", 0},
      {"depths that miss the total", L"wtsd2", L"1000", L"总挖土深度不等于各个挖土深度之和!", MB_ICONINFORMATION},
      {"a support extension", L"zhys", L"150", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AfxClearMessageBoxLog();
    script->ViewSet(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW, c.field, c.text).Click(IDD_DLG_DKW_TFSZ, IDOK);
    if (c.message) script->Box(IDOK).Escape(IDD_DLG_DKW_TFSZ);
    CDlg_DkwTfsz dlg(nullptr);
    const INT_PTR result = Run(dlg, TwoTiers());
    if (c.message) {
      EXPECT_EQ(result, IDCANCEL);
      ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
      EXPECT_EQ(AfxMessageBoxLog()[0].text, CString(c.message));
      EXPECT_EQ(AfxMessageBoxLog()[0].type, c.type);
      EXPECT_EQ(dlg.GetDkwEdgeInfo(), TwoTiers());
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(AfxMessageBoxLog().empty());
    }
  }
  ExpectCleanRun();
}

TEST_F(DkwTfszTest, ASupportFieldOpensThePickerAndTakesTheSupportChosen) {
  script->ViewClick(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW, L"zh1");
  script->Inspect(IDD_DLG_DKW_SEL_ZHLX, [] {
    EXPECT_EQ(DialogProbe::Caption(IDD_DLG_DKW_SEL_ZHLX), L"支护类型设置");
    EXPECT_EQ(Probe(IDD_DLG_DKW_SEL_ZHLX, IDC_LIST_DKW_ZHLX).curSel, 2) << "the field's support";
  });
  script->Select(IDD_DLG_DKW_SEL_ZHLX, IDC_LIST_DKW_ZHLX, 4).Click(IDD_DLG_DKW_SEL_ZHLX, IDOK);
  script->Inspect(IDD_DLG_DKW_TFSZ, [] { EXPECT_EQ(Field(L"zh1"), L"支护4"); });
  // Cancel in the picker leaves the field as it was; a field typed into opens nothing.
  script->ViewClick(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW, L"zh3").Escape(IDD_DLG_DKW_SEL_ZHLX);
  script->ViewClick(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW, L"K1");
  script->Click(IDD_DLG_DKW_TFSZ, IDOK);
  CDlg_DkwTfsz dlg(nullptr);
  ASSERT_EQ(Run(dlg, TwoTiers()), IDOK);
  EXPECT_EQ(dlg.GetDkwEdgeInfo().GetZh1(), 4);
  EXPECT_EQ(dlg.GetDkwEdgeInfo().GetZh3(), 0);
  EXPECT_EQ(script->Results(IDD_DLG_DKW_SEL_ZHLX), (std::vector<int>{IDOK, IDCANCEL}));
  ExpectCleanRun();
}

TEST_F(DkwTfszTest, ASupportFieldWhoseMessageHasFourPartsOpensNoPicker) {
  CAccessSysData_CsfvectordiagramTable::SetVectorGraph(
      120669, "QZVECTORGRAPH 1\nparm|wtsd|2550|1|总挖土深度\nparm|zh1|无支护|0|支护类型,无支护,支护1,支护2\n");
  script->ViewClick(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW, L"zh1");
  script->Inspect(IDD_DLG_DKW_TFSZ, [] { EXPECT_EQ(Field(L"zh1"), L"无支护"); });
  script->Escape(IDD_DLG_DKW_TFSZ);
  CDlg_DkwTfsz dlg(nullptr);
  EXPECT_EQ(Run(dlg, CDkwEdgeInfo()), IDCANCEL);
  EXPECT_TRUE(script->Results(IDD_DLG_DKW_SEL_ZHLX).empty());
  ExpectCleanRun();
}

TEST_F(DkwTfszTest, ThePickerOpensOnItsPresetAndOkGivesTheSelection) {
  struct Case {
    int preset;
    int pick;  // -1: Cancel
    int want;
  };
  for (const Case& c : {Case{3, -1, 3}, Case{0, 1, 1}, Case{4, 0, 0}}) {
    SCOPED_TRACE(c.preset);
    script->Inspect(IDD_DLG_DKW_SEL_ZHLX, [&c] {
      const auto list = Probe(IDD_DLG_DKW_SEL_ZHLX, IDC_LIST_DKW_ZHLX);
      EXPECT_EQ(list.items, (std::vector<CString>{L"无支护", L"支护1", L"支护2", L"支护3", L"支护4"}));
      EXPECT_EQ(list.curSel, c.preset);
    });
    if (c.pick < 0)
      script->Escape(IDD_DLG_DKW_SEL_ZHLX);
    else
      script->Select(IDD_DLG_DKW_SEL_ZHLX, IDC_LIST_DKW_ZHLX, c.pick).Click(IDD_DLG_DKW_SEL_ZHLX, IDOK);
    CDlg_Dkw_Sel_ZHLX picker(nullptr);
    picker.SetZhlx(c.preset);
    CModuleResourceScope resources;
    EXPECT_EQ(picker.DoModal(), c.pick < 0 ? IDCANCEL : IDOK);
    EXPECT_EQ(picker.GetZhlx(), c.want);
  }
  ExpectCleanRun();
}

TEST(DkwTfsz, SupportTextsAndTierTabs) {
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxIndexToText(0), L"无支护");
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxIndexToText(4), L"支护4");
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxIndexToText(5), L"");
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxIndexToText(-1), L"");
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxTextToIndex(L"支护3"), 3);
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxTextToIndex(L"无支护"), 0);
  EXPECT_EQ(CDlg_DkwTfsz::ZhlxTextToIndex(L"支护5"), 0);
  // A type the three tabs lack (from another program's drawing) opens on the nearest tab.
  const std::pair<int, int> tabs[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}};
  for (const auto& [type, tab] : tabs) EXPECT_EQ(CDlg_DkwTfsz::TierTabOfType(type), tab) << type;
}

}  // namespace
}  // namespace dialogs_test
