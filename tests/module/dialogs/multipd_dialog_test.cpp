// The roof-edge slope dialog run as a user would run it: one record per edge, the coefficient
// and the angle kept in step, slopes that cannot make a roof face refused, and the one eave height
// handed out with every record.
#include <cmath>

#include "arx/db/curves.h"
#include "arx/db/entity.h"
#include "arx/db/polyline.h"
#include "dialogs/DlgMultiPD.h"
#include "dialogs_fixture.h"
#include "arx/ed/view.h"
#include "frame/BanComn.h"
#include "input/CADInterCmnBan.h"
#include "suite/QzArxCore/layer.h"

namespace dialogs_test {
namespace {

using Rows = std::vector<std::vector<CString>>;
constexpr double kPi = 3.14159265358979323846;
// Not constexpr because std::tan is not a constant expression. The value is about 0.57735, which
// the grid shows as 0.577 or 0.58 depending on how the cell was filled.
const double kTan30 = std::tan(kPi / 6);
constexpr UINT D = IDD_DLG_MULTIPD;
constexpr UINT kGrid = IDC_GRID_MULTIPD;
constexpr UINT kList = IDC_LIST_MULTIPD_EDGES;
constexpr UINT kHeight = IDC_EDIT_MULTIPD_HEIGHT;

// Keeps the ids of the latest edges in edges_, so that the handles in the highlight log can be
// turned back into edge indexes.
class MultiPDTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The log is shared by the whole process, so records left by an earlier test would otherwise
    // be counted by Highlighted().
    acdbClearHighlightLog();
  }
  // The temporary edges of a five-sided outline, in edge order.
  AcArray<AcDbObjectId> Edges() {
    const AcGePoint3d p[] = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {2000, 4000, 0}, {0, 3000, 0}};
    AcArray<AcDbObjectId> ids;
    for (int i = 0; i < 5; ++i) {
      AcDbObjectId id;
      // The modulo closes the outline: edge 4 runs from (0, 3000) back to (0, 0).
      auto* line = new AcDbLine(p[i], p[(i + 1) % 5]);
      EXPECT_EQ(db->appendToModelSpace(id, line), Acad::eOk);
      // The database owns the line once it is appended. Closing the pointer lets other code open
      // the entity by its id.
      line->close();
      ids.append(id);
    }
    edges_ = ids;
    return ids;
  }
  // Appends five new lines on each call, so a second run in one test has its own edges and edges_
  // follows the newest set. The records are fetched only after OK; on any other result out keeps
  // what it held.
  INT_PTR Run(CDlgMultiPD& dlg, CArray<PDInfo, PDInfo&>& out) {
    dlg.SetEdgeIds(Edges());
    INT_PTR rc;
    {
      // The dialog template is found only while this scope is alive, so it has to enclose DoModal.
      CModuleResourceScope resources;
      rc = dlg.DoModal();
    }
    if (rc == IDOK) dlg.GetPDInfos(out);
    return rc;
  }
  // Replays the log in order, so the last record for an edge decides its flag. An edge with no
  // record counts as not highlighted, and handles that are not in edges_ are ignored.
  std::vector<bool> Highlighted() const {
    std::vector<bool> on(static_cast<size_t>(edges_.length()), false);
    for (const AcDbHighlightRecord& r : acdbHighlightLog())
      for (int i = 0; i < edges_.length(); ++i)
        if (edges_[i].handle() == r.handle) on[static_cast<size_t>(i)] = r.on;
    return on;
  }
  AcArray<AcDbObjectId> edges_;
};

TEST_F(MultiPDTest, EveryEdgeStartsAtThirtyDegreesAndTheDefaultHeight) {
  // Script steps are queued here and carried out once DoModal runs, so the lambda sees the open
  // dialog and not the state at this line.
  script->Inspect(D, [] {
    EXPECT_EQ(DialogProbe::Caption(D), L"坡屋面板边设置");
    const auto list = Probe(D, kList);
    EXPECT_EQ(list.columns, std::vector<CString>{L"屋面边"});
    EXPECT_EQ(list.items, (std::vector<CString>{L"边线1", L"边线2", L"边线3", L"边线4", L"边线5"}));
    EXPECT_EQ(list.itemData, (std::vector<DWORD_PTR>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.selected, std::vector<int>{0});
    // On opening, the coefficient has three decimals. After a click in the list the same value is
    // written with two, as 0.58.
    EXPECT_EQ(Probe(D, kGrid).rows, (Rows{{L"坡度系数", L"0.577"}, {L"坡 度 角", L"30.00"}}));
    EXPECT_EQ(Probe(D, kHeight).text, L"3000");
  });
  script->Click(D, IDOK);
  CDlgMultiPD dlg;
  CArray<PDInfo, PDInfo&> records;
  ASSERT_EQ(Run(dlg, records), IDOK);
  ASSERT_EQ(records.GetSize(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(records[i].slope, kTan30, 1e-15);
    EXPECT_NEAR(records[i].angle, kPi / 6, 1e-15) << "handed out in radians";
    EXPECT_DOUBLE_EQ(records[i].height, 3000);
  }
  // A grown array gives the same defaults.
  CArray<PDInfo, PDInfo&> grown;
  // SetSize default-constructs the records. Their default angle is 30 in degrees, while the
  // records handed out after OK carry radians, so the two must not be mixed.
  grown.SetSize(2);
  EXPECT_DOUBLE_EQ(grown[1].slope, kTan30);
  EXPECT_DOUBLE_EQ(grown[1].angle, 30);
  EXPECT_DOUBLE_EQ(grown[1].height, 3000);
  ExpectCleanRun();
}

TEST_F(MultiPDTest, AnEditIsShownInThePartnerRowOrRefusedWhenItMakesNoRoofFace) {
  struct Case {
    int row;
    const wchar_t* text;
    const wchar_t* message;  // null: accepted
    const wchar_t* slopeCell;
    const wchar_t* angleCell;
    double slope, degrees;   // edge 2 (the one clicked)
  };
  // The typed cell keeps its text, or the result of an expression: 30+15 becomes 45. The partner
  // is rounded, and the rounded number is what is stored: 0.5 gives atan = 26.565..., shown and
  // handed out as 26.57, and 89.9 gives 572.957. After a refusal the cell shows 0.58 again, but
  // the edge still holds the exact tan 30.
  const Case cases[] = {
      {1, L"45", nullptr, L"1.000", L"45", 1.0, 45},
      {0, L"1", nullptr, L"1", L"45.00", 1.0, 45},
      {1, L"30+15", nullptr, L"1.000", L"45", 1.0, 45},
      {0, L"0.5", nullptr, L"0.5", L"26.57", 0.5, 26.57},
      {1, L"89.9", nullptr, L"572.957", L"89.9", 572.957, 89.9},
      {0, L"0", L"坡度系数必须大于0", L"0.58", L"30.00", kTan30, 30},
      {0, L"-1", L"坡度系数必须大于0", L"0.58", L"30.00", kTan30, 30},
      {1, L"0", L"请输入合法坡度角(大于0，小于90)", L"0.58", L"30.00", kTan30, 30},
      {1, L"-30", L"请输入合法坡度角(大于0，小于90)", L"0.58", L"30.00", kTan30, 30},
      {1, L"90", L"请输入合法坡度角(大于0，小于90)", L"0.58", L"30.00", kTan30, 30},
      {1, L"abc", L"请输入合法的数值", L"0.58", L"30.00", kTan30, 30},
  };
  for (const Case& c : cases) {
    // The log outlives a run, and each refused case expects exactly one box.
    AfxClearMessageBoxLog();
    CDialogScript run;
    // The click selects the second edge and refills the grid from its record, so the edit goes to
    // index 1 and index 0 can serve as the untouched edge.
    run.ListClick(D, kList, 1).GridEdit(D, kGrid, c.row, c.text);
    // The box opens during the edit, so its answer has to be queued before the inspection that
    // follows.
    if (c.message) run.Box(IDOK);
    run.Inspect(D, [&] {
      const Rows rows = Probe(D, kGrid).rows;
      // A failed ASSERT leaves just this lambda, which is enough to protect the row indexes below.
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_EQ(rows[0][1], c.slopeCell) << WideToUtf8(c.text);
      EXPECT_EQ(rows[1][1], c.angleCell) << WideToUtf8(c.text);
    });
    run.Click(D, IDOK);
    CDlgMultiPD dlg;
    CArray<PDInfo, PDInfo&> records;
    ASSERT_EQ(Run(dlg, records), IDOK) << WideToUtf8(c.text);
    EXPECT_NEAR(records[1].slope, c.slope, 1e-12) << WideToUtf8(c.text);
    EXPECT_NEAR(records[1].angle, c.degrees * kPi / 180, 1e-12) << WideToUtf8(c.text);
    EXPECT_NEAR(records[0].angle, kPi / 6, 1e-15) << "an edge not selected keeps its slope";
    const auto boxes = AfxMessageBoxLog();
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u) << WideToUtf8(c.text);
      EXPECT_EQ(boxes[0].text, c.message);
    } else {
      EXPECT_TRUE(boxes.empty()) << WideToUtf8(c.text);
    }
    EXPECT_TRUE(run.Errors().empty() && run.Done()) << WideToUtf8(c.text);
  }
}

TEST_F(MultiPDTest, OneHeightForTheWholeRoofAndAllSameForEveryEdge) {
  // Edges edited before the height changed hand out the height at OK too.
  script->ListSelect(D, kList, {1, 3}).GridEdit(D, kGrid, 1, L"45");
  script->SetText(D, kHeight, L"4200");
  // Clicking edge 3 replaces the selection of 1 and 3, so one highlight remains. The grid is
  // refilled from the record, which is why the typed 45 now reads 45.00.
  script->ListClick(D, kList, 3).Inspect(D, [this] {
    EXPECT_EQ(Probe(D, kGrid).rows, (Rows{{L"坡度系数", L"1.00"}, {L"坡 度 角", L"45.00"}}));
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, false, true, false}));
  });
  script->Click(D, IDOK);
  CDlgMultiPD dlg;
  CArray<PDInfo, PDInfo&> records;
  ASSERT_EQ(Run(dlg, records), IDOK);
  const double degrees[] = {30, 45, 30, 45, 30};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(records[i].angle, degrees[i] * kPi / 180, 1e-12) << i;
    EXPECT_DOUBLE_EQ(records[i].height, 4200) << i;
  }
  ExpectCleanRun();

  CDialogScript all;
  // With nothing selected the edit stays in the grid. The button then copies the grid to the five
  // edges, selects and highlights them, and leaves the dialog open.
  all.ListSelect(D, kList, {}).GridEdit(D, kGrid, 0, L"0.5").Click(D, IDC_BUTTON_MULTIPD_ALL);
  all.Inspect(D, [this] {
    EXPECT_TRUE(DialogProbe::IsVisible(D));
    EXPECT_EQ(Probe(D, kList).selected, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Highlighted(), (std::vector<bool>{true, true, true, true, true}));
  });
  all.Click(D, IDOK);
  CDlgMultiPD again;
  ASSERT_EQ(Run(again, records), IDOK);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(records[i].slope, 0.5) << i;
  EXPECT_TRUE(all.Errors().empty() && all.Done());
}

// The multi-slope input around the dialog: the picked roof edge's edges listed for it, brought
// into view while it is open and gone afterwards, with the view given back; OK hands out one
// record per edge, Cancel nothing.
TEST_F(MultiPDTest, TheRoofInputRunsTheDialogOverTheOutlinesEdges) {
  UseProject(L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
             L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL);",
             1);
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(8000, 0));
  pl.addVertexAt(2, AcGePoint2d(8000, 6000));
  pl.addVertexAt(3, AcGePoint2d(0, 6000));
  pl.setClosed(true);
  // The layer has to exist before setLayer names it, since ObjectARX does not create a layer on
  // assignment.
  QzLayer::CreateNewLayer(L"QZ_屋面板边线", QzCls::cad::LayerParam_T());
  AcDbObjectId outline;
  // The database takes ownership of what is appended, so it gets a heap copy and never the
  // polyline on the stack.
  auto* copy = new AcDbPolyline(pl);
  copy->setLayer(L"QZ_屋面板边线");
  ASSERT_EQ(db->appendToModelSpace(outline, copy), Acad::eOk);
  copy->close();
  // The answer names the outline by its handle and adds a pick point, (4000, 0), the middle of its
  // bottom edge.
  const std::wstring pick = std::wstring(L"@") + outline.handle().text().GetString() + L" 4000,0";
  struct Case {
    const char* name;
    UINT end;
    int status;
    int records;
  } cases[] = {{"OK", IDOK, RTNORM, 4}, {"Cancel", IDCANCEL, RTCAN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcEdView::reset();
    // The starting window begins at x = 3000 and so cuts off the left part of the outline. The
    // check for (0, 0) inside the dialog can therefore pass only if the input has moved the view.
    AcEdView::set(3000, -1000, 30000, 30000);
    AcDbObjectIdArray before;
    // Taken after the outline was added, so an equal list afterwards proves that the temporary
    // edges were erased and the outline was kept.
    db->modelSpaceIds(before);
    CDialogScript run;
    commandLine->Answer(pick);
    run.Inspect(D, [] {
      EXPECT_EQ(Probe(D, kList).items.size(), 4u);
      const AcEdView::Window& w = AcEdView::current();
      EXPECT_TRUE(w.contains(0, 0) && w.contains(8000, 6000)) << "the edges are in view";
    });
    // No edge is clicked first: edge 0 is selected on opening and takes the 45 degrees, while edge
    // 1 keeps 30.
    if (c.end == IDOK) run.GridEdit(D, kGrid, 1, L"45");
    run.Click(D, c.end);
    CArray<PDInfo, PDInfo&> records;
    AcDbObjectId picked;
    EXPECT_EQ(CCADInterCmnBan::Instance()->InputWmMultiSlope(picked, records), c.status);
    EXPECT_EQ(records.GetSize(), c.records);
    if (c.records) {
      EXPECT_NEAR(records[0].angle, kPi / 4, 1e-12);
      EXPECT_NEAR(records[1].angle, kPi / 6, 1e-12);
      EXPECT_EQ(picked, outline);
    }
    AcDbObjectIdArray after;
    db->modelSpaceIds(after);
    EXPECT_EQ(after, before) << "the edges are gone";
    EXPECT_DOUBLE_EQ(AcEdView::current().minX, 3000) << "the view is the user's again";
    EXPECT_EQ(AcEdView::historyDepth(), 1u);
    EXPECT_TRUE(run.Errors().empty() && run.Done());
  }
  // The instance is shared by the process, so it is released here to keep its state out of later
  // tests.
  CCADInterCmnBan::ReleaseInstance();
}

}  // namespace
}  // namespace dialogs_test
