// Parametric drawings: the stored drawings load, their fields go to a data set and back, and the
// user's typing and clicks reach the dialog.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/mfc.h"
#include "suite/QzCommonUi/vector_view_parms.h"
#include "suite/QzRecordSet/vector_parms.h"
#include "suite/QzVectorView/vector_graphs.h"

namespace {

using Rows = std::vector<std::vector<CString>>;

// The lookup's own result is not needed: for an unknown id it leaves size at 0, which LoadFile
// refuses, so FALSE covers both a missing and an unreadable drawing.
BOOL Load(CVectorView& view, int graphId) {
  const BYTE* data = nullptr;
  long size = 0;
  CAccessSysData_CsfvectordiagramTable::GetVectorGraph(graphId, data, size, -1, 0);
  return view.LoadFile(data, size);
}

// The first cell of each described row is the field's name; the names keep the order in which the
// view describes them.
std::vector<CString> Names(const CVectorView& view) {
  Rows rows;
  view.DescribeContent(rows);
  std::vector<CString> names;
  for (const auto& r : rows) names.push_back(r[0]);
  return names;
}

TEST(VectorView, TheTierDrawingsAddTheirStagesFields) {
  CVectorViewParm_TKParms view;
  ASSERT_TRUE(Load(view, 120669));
  EXPECT_EQ(Names(view), (std::vector<CString>{L"wtsd", L"zh1", L"zh2", L"K1", L"zhys"}));
  // Loading into the same view replaces the former fields: 16 is the count for this drawing alone,
  // and the next load brings it down to three.
  ASSERT_TRUE(Load(view, 120671));
  EXPECT_EQ(Names(view).size(), 16u);
  CTextParm* support = view.FindParm(L"zh5");
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->GetItemType(), VV_ITEM_TEXTPARM);
  // No edit box is wanted because the value is one of the choices listed in the message text. The
  // dialog test below relies on this when typing into such a field is refused.
  EXPECT_FALSE(support->GetNeedEditBox());
  EXPECT_EQ(support->GetMsgInfo(), L"支护类型,无支护,支护1,支护2,支护3");
  ASSERT_TRUE(Load(view, 50703));
  EXPECT_EQ(Names(view), (std::vector<CString>{L"gwkcd", L"dwkcd", L"pd"}));
}

TEST(VectorView, AnUnknownOrMalformedDrawingLeavesTheViewAsItWas) {
  CVectorViewParm view;
  ASSERT_TRUE(Load(view, 50701));
  const BYTE* data = nullptr;
  // Starts away from 0 so that the check below proves the failed lookup set it.
  long size = 7;
  EXPECT_FALSE(CAccessSysData_CsfvectordiagramTable::GetVectorGraph(1, data, size, -1, 0));
  EXPECT_EQ(size, 0);
  EXPECT_FALSE(view.LoadFile(data, size));
  // Each text breaks at another place: the number in the header, the fourth part of a parm entry,
  // and a line entry with only two numbers.
  for (const char* bad : {"QZVECTORGRAPH 2\n", "QZVECTORGRAPH 1\nparm|pd|45|maybe|x\n", "QZVECTORGRAPH 1\nline|0|0\n"})
    EXPECT_FALSE(view.LoadFile(bad, static_cast<long>(std::string(bad).size()))) << bad;
  EXPECT_EQ(Names(view).size(), 3u);
}

TEST(VectorView, FieldsGoToADataSetAndBackByName) {
  CVectorViewParm view;
  ASSERT_TRUE(Load(view, 50701));
  CProject_VectorParmsTable data;
  data.InitFieldStr();
  view.GetVectorDataSet_GraphTK(&data);
  ASSERT_EQ(data.GetRowCount(), 3);
  EXPECT_EQ(data.GetAsString(CFieldInfo::parmname, 3), L"pd");
  data.SetAsString(CFieldInfo::parmvalue, 3, L"60");
  // Row 1 now names no field of the drawing, so its value goes nowhere. Rows are matched by name
  // and not by position, which is why pd takes 60 and gwkcd still reads 500.
  data.SetAsString(CFieldInfo::parmname, 1, L"nosuch");
  view.SetParmValue_DataSet_GraphTK(&data);
  EXPECT_EQ(view.FindParm(L"pd")->GetText(), L"60");
  EXPECT_EQ(view.FindParm(L"gwkcd")->GetText(), L"500");
  view.ResetVectorView();
  EXPECT_EQ(view.GetItemCount(), 0);
}

constexpr UINT kDlg = 410;
constexpr UINT kView = 41;

// The address of a static object serves as the handle. It stays the same for the whole run, so
// registering and unregistering name the same module.
HINSTANCE Module() {
  static HINSTANCE__ module;
  return &module;
}

class CViewDlg : public CDialog {
 public:
  CViewDlg() : CDialog(kDlg) {}
  CVectorViewParm_TKParms view;
  std::vector<CString> clicked;

  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that attaches the view to its
    // control; the drawing is loaded into an attached view.
    CDialog::OnInitDialog();
    Load(view, 120670);
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kView, view); }
  void OnItemClick(NMHDR* nm, LRESULT* result) {
    // The header is the first part of a larger notification structure. The cast holds because the
    // message map routes just VVN_ITEMCLICK from this control here.
    CVectorItem* item = reinterpret_cast<NMVECTORVIEW*>(nm)->pItem;
    // A drawing can hold items other than text fields, so the type is checked before the downcast.
    if (item->GetItemType() != VV_ITEM_TEXTPARM) return;
    auto* parm = static_cast<CTextParm*>(item);
    clicked.push_back(parm->GetParmName());
    parm->SetText(L"支护2");
    *result = 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CViewDlg, CDialog)
ON_NOTIFY(VVN_ITEMCLICK, kView, &CViewDlg::OnItemClick)
END_MESSAGE_MAP()

TEST(VectorView, TypingAndClicksInADialog) {
  ModuleResources r;
  DialogTemplate t;
  t.id = kDlg;
  DialogControl view;
  view.id = kView;
  view.kind = DialogControlKind::kCustom;
  view.class_name = L"CVectorView";
  t.controls = {view};
  r.dialogs[kDlg] = t;
  RegisterModuleResources(Module(), r);
  // A custom control is created by its class name, so the class has to be registered before the
  // dialog opens. The default procedure is enough, as DDX_Control puts the view object in charge
  // of the window.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = Module();
  wc.lpszClassName = L"CVectorView";
  AfxRegisterClass(&wc);
  // The resource handle is shared by the whole process. It is kept here and put back at the end,
  // so later tests find their own dialogs.
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(Module());

  CDialogScript script;
  CViewDlg dlg;
  script.ViewSet(kDlg, kView, L"wtsd1", L"1200").ViewClick(kDlg, kView, L"zh3").Enter(kDlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(script.Errors().empty());
  EXPECT_EQ(dlg.clicked, std::vector<CString>{L"zh3"});
  EXPECT_EQ(dlg.view.FindParm(L"wtsd1")->GetText(), L"1200");
  EXPECT_EQ(dlg.view.FindParm(L"zh3")->GetText(), L"支护2");

  // A support field takes no typing, and a field the drawing lacks cannot be clicked.
  for (bool typing : {true, false}) {
    // A step that cannot be carried out is recorded as an error and the dialog ends with IDCANCEL,
    // so the modal call returns and no click reaches the handler.
    CDialogScript refused;
    if (typing) {
      refused.ViewSet(kDlg, kView, L"zh1", L"支护1");
    } else {
      refused.ViewClick(kDlg, kView, L"zh9");
    }
    CViewDlg other;
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_FALSE(refused.Errors().empty());
    EXPECT_TRUE(other.clicked.empty());
  }
  AfxSetResourceHandle(previous);
  UnregisterModuleResources(Module());
}

}  // namespace
