// The haunch generation dialog as the automatic haunch command runs it: the one object the
// modeless-dialog manager keeps, its component list, and the slabs picked from it.
#include <algorithm>

#include "arx/db/curves.h"
#include "arx/db/polyline.h"
#include "dialogs/DlgAutoJY_LB.h"
#include "dialogs/ManageDlgBan.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzCommonUi/ui_context.h"
#include "suite/QzTakeoffUi/tk_ui_function.h"

namespace dialogs_test {
namespace {

constexpr UINT D = IDD_DLG_AUTOJY_LB;
constexpr UINT kList = IDC_LIST_JY_COMS;
constexpr UINT kRange = IDC_COMBO_JY_RANGE;
constexpr UINT kChooser = IDD_TKUI_SELECT_COM;
using Rows = std::vector<std::vector<CString>>;
using Texts = std::vector<CString>;

// Haunch components 31 and 32 draw a bottom haunch, 33 a top haunch, 34 and 35 neither.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 410, '加腋', 1, NULL), (31, 410, '底腋A', 1, NULL),"
    L" (32, 410, '底腋B', 1, NULL), (33, 410, '面腋', 1, NULL), (34, 410, '腋X', 1, NULL),"
    L" (35, 410, '腋Y', 1, NULL), (40, 401, '现浇板', 1, NULL);"
    L"INSERT INTO component_graphs VALUES (31, 41001), (32, 41001), (33, 41002), (34, 50701);"
    L"INSERT INTO settings VALUES ('current_component', '1');";

// The flat-slab operation claims every entity for the span of a test, so what the pick takes is
// decided by what the dialog asks of the selector (the operation and the component type).
class FlatSlabOp : public CGjOp {
 public:
  FlatSlabOp() : module_(CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN)) {
    CRegistOpSingle::UnRegistMe(CRegistOpSingle::OP_PTBAN, module_);
    CRegistOpSingle::RegistMe(CRegistOpSingle::OP_PTBAN, this);
  }
  ~FlatSlabOp() override {
    CRegistOpSingle::UnRegistMe(CRegistOpSingle::OP_PTBAN, this);
    if (module_) CRegistOpSingle::RegistMe(CRegistOpSingle::OP_PTBAN, module_);
  }
  int IsMyEntity(AcDbObjectId) override { return 1; }

 private:
  CGjOp* module_;
};

class HaunchTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    CTKComponentManager::Instance()->SetCurComID(1);
    slabOp = std::make_unique<FlatSlabOp>();
  }
  void TearDown() override {
    slabOp.reset();  // before the module withdraws its own
    DialogTest::TearDown();
  }

  // "添加" and, in the suite's component chooser, the row of component `id` (0: the user closes it).
  // The chooser lists the haunch components of the floor in id order.
  static void Add(CDialogScript& s, int id) {
    s.Click(D, IDC_BUTTON_JY_ADD);
    Choose(s, id);
  }
  static void Choose(CDialogScript& s, int id) {
    const std::vector<int> listed = {1, 31, 32, 33, 34, 35};
    const auto row = std::find(listed.begin(), listed.end(), id);
    if (row == listed.end()) {
      s.Escape(kChooser);
      return;
    }
    s.ListClick(kChooser, IDC_TKUI_COM_LIST, static_cast<int>(row - listed.begin())).Click(kChooser, IDOK);
  }
  INT_PTR Run(CDlgAutoJY_LB* dlg) {
    CModuleResourceScope resources;
    return dlg->DoModal();
  }
  AcDbObjectId Slab(double x) {
    auto* ban = new CQzAcBan();
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(x, 0));
    pl.addVertexAt(1, AcGePoint2d(x + 4000, 0));
    pl.addVertexAt(2, AcGePoint2d(x + 4000, 3000));
    pl.addVertexAt(3, AcGePoint2d(x, 3000));
    pl.setClosed(true);
    EXPECT_TRUE(ban->SetBound(pl));
    EXPECT_TRUE(ban->SetComId(40));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ban), Acad::eOk);
    ban->close();
    return id;
  }
  static std::wstring Pick(const AcDbObjectId& id) { return L"@" + id.handle().text().str(); }
  static std::vector<int> Ids(const CDlgAutoJY_LB* dlg) {
    AcArray<int> ids;
    dlg->GetJiaYeComIds(ids);
    return {ids.begin(), ids.end()};
  }

  std::unique_ptr<FlatSlabOp> slabOp;
};

TEST_F(HaunchTest, TheManagerKeepsOneDialogAndEveryRunStartsAfresh) {
  CManageDlgBan* manager = CManageDlgBan::Instance();
  CDlgAutoJY_LB* dlg = manager->GetAutoJYDlg();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(manager->GetAutoJYDlg(), dlg);
  EXPECT_EQ(manager->m_pDlgAutoJY, dlg);
  EXPECT_EQ(dlg->m_hWnd, nullptr);
  EXPECT_TRUE(dlg->IsKindOf(RUNTIME_CLASS(CAcUiDialog)));

  const AcDbObjectId slab = Slab(0);
  auto fresh = [] {
    EXPECT_EQ(DialogProbe::Caption(D), L"自动生成梁板加腋");
    const auto range = Probe(D, kRange);
    EXPECT_EQ(range.items, Texts{L"整个图形"});
    EXPECT_EQ(range.curSel, 0);
    const auto list = Probe(D, kList);
    EXPECT_EQ(list.columns, (Texts{L"构件名称", L"类型描述"}));
    EXPECT_TRUE(list.rows.empty());
  };
  script->Inspect(D, fresh);
  Add(*script, 31);
  script->Click(D, IDC_BUTTON_JY_PICK).Click(D, IDOK);
  commandLine->Answer(Pick(slab));
  commandLine->Answer(L"");
  EXPECT_EQ(Run(dlg), IDOK);
  EXPECT_EQ(Ids(dlg), std::vector<int>{31});
  EXPECT_EQ(dlg->GetRangeMode(), 1);
  EXPECT_EQ(dlg->m_hWnd, nullptr);

  // The next run: the list, the range and the combo are back to the start; the slabs picked
  // before stay in the object, unread in range mode 0.
  script->Inspect(D, fresh).Escape(D);
  EXPECT_EQ(Run(dlg), IDCANCEL);
  script->Inspect(D, fresh).Click(D, IDOK);
  EXPECT_EQ(Run(dlg), IDOK);
  AcArray<int> ids;
  EXPECT_EQ(dlg->GetJiaYeComIds(ids), 0);
  EXPECT_EQ(dlg->GetRangeMode(), 0);
  EXPECT_EQ(dlg->m_arrSelBanIds.length(), 1);
  EXPECT_EQ(manager->GetAutoJYDlg(), dlg);
  ExpectCleanRun();

  // Unload deletes it; it has no window to destroy between runs.
  slabOp.reset();
  module.reset();
  EXPECT_EQ(g_pManageDlgBan, nullptr);
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
}

TEST_F(HaunchTest, EachHaunchTypeIsListedOnce) {
  struct Case {
    const char* name;
    std::vector<int> chosen;
    Rows rows;
    const wchar_t* message;
  };
  const Case cases[] = {
      {"bottom and top", {31, 33}, {{L"底腋A", L"梁板底加腋"}, {L"面腋", L"梁板面加腋"}}, nullptr},
      {"two bottoms", {31, 32}, {{L"底腋A", L"梁板底加腋"}}, L"梁板底加腋已存在,同形式加腋不能重复选"},
      {"two of no type", {34, 35}, {{L"腋X", L""}}, L"已存在,同形式加腋不能重复选"},
      {"chooser closed", {}, {}, nullptr},
  };
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    CDialogScript run;
    // The chooser opens on the current component, with nothing else chosen before.
    run.Click(D, IDC_BUTTON_JY_ADD).Inspect(kChooser, [&] {
      const auto list = Probe(kChooser, IDC_TKUI_COM_LIST);
      EXPECT_EQ(list.items, (Texts{L"加腋", L"底腋A", L"底腋B", L"面腋", L"腋X", L"腋Y"})) << c.name;
      EXPECT_EQ(list.rows[1], (Texts{L"底腋A", L"41001"})) << c.name;
      EXPECT_EQ(list.selected, std::vector<int>{0}) << c.name;
    });
    Choose(run, c.chosen.empty() ? 0 : c.chosen[0]);
    Add(run, c.chosen.size() < 2 ? 0 : c.chosen[1]);
    if (c.message) run.Box(IDOK);
    run.Inspect(D, [&] { EXPECT_EQ(Probe(D, kList).rows, c.rows) << c.name; });
    run.Click(D, IDOK);
    CDlgAutoJY_LB dlg;
    EXPECT_EQ(Run(&dlg), IDOK) << c.name;
    EXPECT_EQ(Ids(&dlg).size(), c.rows.size()) << c.name;
    const auto boxes = AfxMessageBoxLog();
    ASSERT_EQ(boxes.size(), c.message ? 1u : 0u) << c.name;
    if (c.message) {
      EXPECT_EQ(boxes[0].text, c.message) << c.name;
    }
    EXPECT_EQ(run.Results(kChooser).size(), 2u) << c.name;
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << c.name;
  }
}

TEST_F(HaunchTest, OnlyASuccessfulPickSetsTheRange) {
  const AcDbObjectId first = Slab(0);
  const AcDbObjectId second = Slab(5000);
  const AcDbObjectId line = [this] {
    AcDbObjectId id;
    auto* l = new AcDbLine(AcGePoint3d(0, 5000, 0), AcGePoint3d(3000, 5000, 0));
    EXPECT_EQ(db->appendToModelSpace(id, l), Acad::eOk);
    l->close();
    return id;
  }();
  CDlgAutoJY_LB dlg;
  script->Click(D, IDC_BUTTON_JY_PICK).Inspect(D, [&] {
    EXPECT_TRUE(DialogProbe::IsVisible(D));
    EXPECT_EQ(Probe(D, kRange).items, (Texts{L"整个图形", L"当前选择"}));
    EXPECT_EQ(Probe(D, kRange).curSel, 1);
    EXPECT_EQ(dlg.GetRangeMode(), 1);
  });
  script->Click(D, IDC_BUTTON_JY_PICK).Inspect(D, [&] {
    EXPECT_EQ(Probe(D, kRange).items.size(), 2u);
    EXPECT_EQ(dlg.m_arrSelBanIds, AcDbObjectIdArray{second});
  });
  // Esc keeps the last pick; the combo chosen by hand does not change the range.
  script->Click(D, IDC_BUTTON_JY_PICK).Select(D, kRange, 0).Click(D, IDOK);
  commandLine->Answer(Pick(first));
  commandLine->Answer(Pick(line));  // no slab: not taken
  commandLine->Answer(L"");
  commandLine->Answer(Pick(second));
  commandLine->Answer(L"");
  commandLine->Answer(L"*cancel*");
  EXPECT_EQ(Run(&dlg), IDOK);
  EXPECT_EQ(dlg.GetRangeMode(), 1);
  EXPECT_EQ(dlg.m_arrSelBanIds, AcDbObjectIdArray{second});
  EXPECT_NE(transcript.find("请选择区域:"), std::string::npos);
  ExpectCleanRun();
}

TEST_F(HaunchTest, RowButtonsWorkOnTheSelectedRowOnly) {
  constexpr UINT kGraphs = IDD_QZUI_SELECT_VECTOR;
  constexpr UINT kInfo = IDD_QZUI_GJXX;
  Add(*script, 31);
  Add(*script, 33);
  // With no row selected none of them opens anything: a dialog would find no block of its own.
  script->ListSelect(D, kList, {});
  script->Click(D, IDC_BUTTON_JY_DELETE).Click(D, IDC_BUTTON_JY_MODIFY).Click(D, IDC_BUTTON_JY_PROPERTIES);
  script->Inspect(D, [] { EXPECT_EQ(Probe(D, kList).rows.size(), 2u); });
  // The drawing chooser starts from the component's drawing and gives it one of no haunch type.
  script->ListClick(D, kList, 0).Click(D, IDC_BUTTON_JY_MODIFY).Inspect(kGraphs, [] {
    EXPECT_EQ(Probe(kGraphs, IDC_QZUI_VECTOR_COM).text, L"底腋A");
    EXPECT_EQ(Probe(kGraphs, IDC_QZUI_VECTOR_LIST).items, (Texts{L"41001", L"41002", L"50701"}));
    EXPECT_EQ(Probe(kGraphs, IDC_QZUI_VECTOR_LIST).selected, std::vector<int>{0});
  });
  script->ListClick(kGraphs, IDC_QZUI_VECTOR_LIST, 2).Click(kGraphs, IDOK).Inspect(D, [] {
    EXPECT_EQ(Probe(D, kList).rows, (Rows{{L"底腋A", L""}, {L"面腋", L"梁板面加腋"}}));
    EXPECT_EQ(Probe(D, kList).selected, std::vector<int>{0});
  });
  // The information dialog shows the row's component among the haunch components.
  script->ListClick(D, kList, 1).Click(D, IDC_BUTTON_JY_PROPERTIES).Inspect(kInfo, [] {
    EXPECT_EQ(Probe(kInfo, IDC_QZUI_GJXX_LIST).items.size(), 6u);
    EXPECT_EQ(Probe(kInfo, IDC_QZUI_GJXX_LIST).selected, std::vector<int>{3});
    EXPECT_EQ(Probe(kInfo, IDC_QZUI_GJXX_NAME).text, L"面腋");
  });
  script->Escape(kInfo);
  script->ListClick(D, kList, 0).Click(D, IDC_BUTTON_JY_DELETE).Inspect(D, [] {
    EXPECT_EQ(Probe(D, kList).rows, (Rows{{L"面腋", L"梁板面加腋"}}));
  });
  script->Click(D, IDOK);
  CDlgAutoJY_LB dlg;
  EXPECT_EQ(Run(&dlg), IDOK);
  EXPECT_EQ(Ids(&dlg), std::vector<int>{33});
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(31), 50701);
  ExpectCleanRun();
}

TEST_F(HaunchTest, ADrawingChangedToATypeListedAlreadyTakesTheRowOut) {
  constexpr UINT kGraphs = IDD_QZUI_SELECT_VECTOR;
  Add(*script, 31);
  Add(*script, 33);
  // The bottom haunch becomes a top haunch beside the top haunch listed: both would be made with
  // one width, so it leaves the list as a second top haunch would not have been added.
  script->ListClick(D, kList, 0).Click(D, IDC_BUTTON_JY_MODIFY);
  script->ListClick(kGraphs, IDC_QZUI_VECTOR_LIST, 1).Click(kGraphs, IDOK).Box(IDOK).Inspect(D, [] {
    EXPECT_EQ(Probe(D, kList).rows, (Rows{{L"面腋", L"梁板面加腋"}}));
  });
  script->Click(D, IDOK);
  CDlgAutoJY_LB dlg;
  EXPECT_EQ(Run(&dlg), IDOK);
  EXPECT_EQ(Ids(&dlg), std::vector<int>{33});
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"梁板面加腋已存在,同形式加腋不能重复选");
  ExpectCleanRun();
}

TEST_F(HaunchTest, ARunThatCannotOpenHandsBackNoEarlierChoice) {
  const AcDbObjectId slab = Slab(0);
  CDlgAutoJY_LB* dlg = CManageDlgBan::Instance()->GetAutoJYDlg();
  Add(*script, 31);
  script->Click(D, IDC_BUTTON_JY_PICK).Click(D, IDOK);
  commandLine->Answer(Pick(slab));
  commandLine->Answer(L"");
  ASSERT_EQ(Run(dlg), IDOK);
  ASSERT_EQ(dlg->GetRangeMode(), 1);

  // Outside the module's resources the template is not found.
  EXPECT_EQ(dlg->DoModal(), -1);
  EXPECT_TRUE(Ids(dlg).empty());
  EXPECT_EQ(dlg->GetRangeMode(), 0);
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
