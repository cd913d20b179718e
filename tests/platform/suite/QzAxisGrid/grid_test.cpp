// The parameter grid inside a dialog: cells read live from the data set, the end-edit protocol
// (refuse, rewrite, keep), preset choices, rows that take no typing, and the row-change notice.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/mfc.h"
#include "suite/QzAxisGrid/grid.h"
#include "suite/QzLogicData/dlg_params_table.h"

namespace {

constexpr UINT kDlg = 400;
constexpr UINT kGrid = 40;

HINSTANCE Module() {
  static HINSTANCE__ module;
  return &module;
}

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleResources r;
    DialogTemplate t;
    t.id = kDlg;
    DialogControl grid;
    grid.id = kGrid;
    grid.kind = DialogControlKind::kCustom;
    grid.class_name = L"CGridCtrl";
    DialogControl ok;
    ok.id = IDOK;
    ok.kind = DialogControlKind::kDefPushButton;
    t.controls = {grid, ok};
    r.dialogs[kDlg] = t;
    RegisterModuleResources(Module(), r);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = Module();
    wc.lpszClassName = L"CGridCtrl";
    AfxRegisterClass(&wc);
    previous_ = AfxGetResourceHandle();
    AfxSetResourceHandle(Module());
  }
  void TearDown() override {
    AfxSetResourceHandle(previous_);
    UnregisterModuleResources(Module());
  }
  HINSTANCE previous_ = nullptr;
};

// Three rows: a free number, an angle with choices, and a row that takes no typing.
class CGridDlg : public CDialog {
 public:
  explicit CGridDlg(bool handle) : CDialog(kDlg), handle_(handle) {}
  CGridCtrlForDataSet grid;
  CSysComParamsSetTable data;
  std::vector<CString> log;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ParmValue70_50));
    grid.SetAllowEdit(TRUE);
    data.InitFieldStr();
    const wchar_t* rows[3][3] = {{L"宽度", L"300", L"1"}, {L"坡度角", L"30", L"3"}, {L"名称", L"放坡", L"0"}};
    for (auto& r : rows) {
      const int row = data.InsertRow(0);
      data.SetAsString(L"parmdisplayname", row, r[0]);
      data.SetAsString(L"parmvalue", row, r[1]);
      data.SetAsString(L"inputmode", row, r[2]);
    }
    data.SetAsString(L"listdata", 2, L"15\\15;30\\30;45\\45;");
    grid.SetDataSet(&data);
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kGrid, grid); }
  void OnEndEdit(NMHDR* nm, LRESULT* result) {
    if (!handle_) return;
    auto* edit = reinterpret_cast<GRIDNOTIFY*>(nm);
    CString entry;
    entry.Format(L"edit %d,%d %s", edit->nColumn, edit->nRow, edit->strText.GetString());
    log.push_back(entry);
    if (edit->strText == L"bad") {
      *result = GN_REFUSE;
    } else if (edit->strText == L"20+25") {
      edit->strText = L"45";
    }
  }
  void OnRowChanged(NMHDR* nm, LRESULT*) {
    CString entry;
    entry.Format(L"row %d", reinterpret_cast<GRIDNOTIFY*>(nm)->nRow);
    log.push_back(entry);
  }
  DECLARE_MESSAGE_MAP()

 private:
  bool handle_;
};

BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
ON_NOTIFY(GN_ENDEDIT, kGrid, &CGridDlg::OnEndEdit)
ON_NOTIFY(GN_ROWCHANGED, kGrid, &CGridDlg::OnRowChanged)
END_MESSAGE_MAP()

TEST_F(GridTest, EditsAreRefusedRewrittenOrKeptByTheDialog) {
  CDialogScript script;
  CGridDlg dlg(true);
  script.GridEdit(kDlg, kGrid, 0, L"bad").GridEdit(kDlg, kGrid, 0, L"350").GridEdit(kDlg, kGrid, 1, L"20+25");
  script.GridChoose(kDlg, kGrid, 1, 0).GridRow(kDlg, kGrid, 2).GridRow(kDlg, kGrid, 2);
  script.Inspect(kDlg, [&] {
    EXPECT_EQ(dlg.grid.GetRow(), 2);
    EXPECT_EQ(dlg.grid.GetCell(0, 2), L"名称");
  });
  script.Enter(kDlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(script.Errors().empty());
  EXPECT_EQ(dlg.data.GetAsString(L"parmvalue", 1), L"350");
  EXPECT_EQ(dlg.data.GetAsString(L"parmvalue", 2), L"15");
  EXPECT_EQ(dlg.log, (std::vector<CString>{L"edit 1,0 bad", L"edit 1,0 350", L"row 1", L"edit 1,1 20+25", L"edit 1,1 15",
                                          L"row 2"}));
}

TEST_F(GridTest, WithoutAHandlerTheTypedTextIsKept) {
  CDialogScript script;
  CGridDlg dlg(false);
  script.GridEdit(kDlg, kGrid, 1, L"abc").Enter(kDlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.data.GetAsString(L"parmvalue", 2), L"abc");
}

TEST_F(GridTest, CellsThatTakeNoTypingOrChoicesRefuseTheAction) {
  struct Case {
    const char* name;
    DialogAction::Kind kind;
    int row;
    int choice;
    bool disable;
  };
  const Case cases[] = {
      {"a row of input mode 0", DialogAction::kGridEdit, 2, -1, false},
      {"a row outside the grid", DialogAction::kGridEdit, 3, -1, false},
      {"a choice the row does not offer", DialogAction::kGridChoose, 1, 3, false},
      {"a row without choices", DialogAction::kGridChoose, 0, 0, false},
      {"a disabled grid", DialogAction::kGridEdit, 0, -1, true},
  };
  for (const Case& c : cases) {
    CDialogScript script;
    CGridDlg dlg(true);
    if (c.disable) script.Inspect(kDlg, [&] { dlg.grid.EnableWindow(FALSE); });
    DialogAction a;
    a.kind = c.kind;
    a.control = kGrid;
    a.index = c.row;
    a.choice = c.choice;
    a.text = L"1";
    script.Add(kDlg, a);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.name;
    EXPECT_FALSE(script.Errors().empty()) << c.name;
    EXPECT_TRUE(dlg.log.empty()) << c.name;
    EXPECT_EQ(dlg.data.GetAsString(L"parmvalue", 1), L"300") << c.name;
  }
}

TEST_F(GridTest, RebindingShowsTheChangedRowsAndKeepsTheCurrentRowWhenItStillExists) {
  CGridCtrlForDataSet grid;
  ASSERT_TRUE(grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(L"MJBJSZ")));
  EXPECT_FALSE(grid.LoadGridSet(L"parmname:70"));  // no mode: refused, columns kept
  EXPECT_EQ(grid.GetColumnCount(), 1);
  CSysComParamsSetTable data;
  data.InitFieldStr();
  for (const wchar_t* name : {L"无放坡", L"放坡", L"放坡2"}) data.SetAsString(L"parmname", data.InsertRow(0), name);
  grid.SetDataSet(&data);
  grid.SetRow(2);
  data.DeleteRow(1);
  grid.SetDataSet(&data);
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetRow(), 1);
  EXPECT_EQ(grid.GetCell(0, 1), L"放坡2");
  EXPECT_EQ(grid.GetCell(1, 0), L"");  // outside the face
  grid.SetDataSet(nullptr);
  EXPECT_EQ(grid.GetRow(), -1);
}

}  // namespace
