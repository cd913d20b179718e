// Headless dialogs driven as a user would: templates from the current resources, data exchange,
// auto radio groups, focus order, modal runs that end or run out, and modeless bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/mfc.h"

namespace {

constexpr UINT kForm = 300;
constexpr UINT kBar = 301;
constexpr UINT kGridForm = 302;
constexpr UINT kName = 303;

HINSTANCE TestModule() {
  static HINSTANCE__ module;
  return &module;
}

DialogControl Ctl(UINT id, DialogControlKind kind, const wchar_t* text = L"") {
  DialogControl c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  return c;
}

void Publish() {
  ModuleResources r;
  DialogTemplate form;
  form.id = kForm;
  form.caption = L"表单";
  DialogControl a = Ctl(10, DialogControlKind::kRadio, L"甲");
  a.group = true;
  form.controls = {Ctl(20, DialogControlKind::kEdit), a, Ctl(11, DialogControlKind::kRadio, L"乙"),
                   Ctl(30, DialogControlKind::kCheckBox, L"选项"), Ctl(31, DialogControlKind::kPushButton, L"应用")};
  DialogControl c = Ctl(12, DialogControlKind::kRadio, L"丙");
  c.group = true;  // a group of its own
  form.controls.push_back(c);
  DialogControl combo = Ctl(40, DialogControlKind::kComboBox);
  combo.combo = ComboStyle::kDropDown;
  combo.sorted = true;
  combo.init_items = {L"整个图形"};
  form.controls.push_back(combo);
  DialogControl list = Ctl(50, DialogControlKind::kListView);
  list.report = true;
  list.single_selection = true;
  form.controls.push_back(list);
  DialogControl ok = Ctl(IDOK, DialogControlKind::kDefPushButton, L"确定");
  ok.group = true;
  form.controls.push_back(ok);
  form.controls.push_back(Ctl(IDCANCEL, DialogControlKind::kPushButton, L"取消"));
  r.dialogs[kForm] = form;

  DialogTemplate bar;
  bar.id = kBar;
  bar.caption = L"工具条";
  DialogControl r1 = Ctl(200, DialogControlKind::kRadio, L"矩形");
  r1.group = true;
  bar.controls = {r1, Ctl(201, DialogControlKind::kRadio, L"圆形")};
  r.dialogs[kBar] = bar;

  DialogTemplate grid;
  grid.id = kGridForm;
  DialogControl custom = Ctl(60, DialogControlKind::kCustom);
  custom.class_name = L"TestGridClass";
  grid.controls = {custom, Ctl(IDOK, DialogControlKind::kDefPushButton, L"确定")};
  r.dialogs[kGridForm] = grid;

  DialogTemplate name;
  name.id = kName;
  name.controls = {Ctl(5, DialogControlKind::kEdit), Ctl(IDOK, DialogControlKind::kDefPushButton, L"确定")};
  r.dialogs[kName] = name;
  RegisterModuleResources(TestModule(), r);
}

// Makes the test module's resources current for a test's span.
class ResourceScope {
 public:
  ResourceScope() : previous_(AfxGetResourceHandle()) {
    Publish();
    AfxSetResourceHandle(TestModule());
  }
  ~ResourceScope() { AfxSetResourceHandle(previous_); }

 private:
  HINSTANCE previous_;
};

class CNameDlg : public CDialog {
 public:
  CNameDlg() : CDialog(kName) {}
  CString m_name = L"放坡";

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 5, m_name); }
};

class CFormDlg : public CDialog {
 public:
  bool nest = false;
  std::vector<std::pair<INT_PTR, CString>> nested;
  CFormDlg() : CDialog(kForm) {}
  double m_value = 2.5;
  int m_first = 1, m_second = 0, m_third = 0, m_option = 0;
  CString m_range;
  CComboBox m_combo;
  CListCtrl m_list;
  std::vector<std::wstring> log;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, L"边线", LVCFMT_LEFT, 120);
    for (int i = 0; i < 3; ++i) m_list.InsertItem(i, L"边线");
    return TRUE;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 40, m_combo);
    DDX_Control(dx, 50, m_list);
    DDX_Text(dx, 20, m_value);
    DDX_Check(dx, 10, m_first);
    DDX_Check(dx, 11, m_second);
    DDX_Check(dx, 12, m_third);
    DDX_Check(dx, 30, m_option);
    DDX_CBString(dx, 40, m_range);
  }
  void OnKillValue() { log.push_back(L"killfocus 20"); }
  void OnOption() {
    log.push_back(L"clicked 30");
    if (!nest) return;
    CNameDlg name;
    const INT_PTR result = name.DoModal();
    nested.push_back({result, name.m_name});
  }
  void OnListClick(NMHDR* nm, LRESULT*) {
    log.push_back(L"click " + std::to_wstring(reinterpret_cast<NMITEMACTIVATE*>(nm)->iItem));
  }
  void OnListChanged(NMHDR*, LRESULT*) { log.push_back(L"changed"); }
  void OnApply() { log.push_back(L"clicked 31"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormDlg, CDialog)
ON_EN_KILLFOCUS(20, &CFormDlg::OnKillValue)
ON_BN_CLICKED(30, &CFormDlg::OnOption)
ON_BN_CLICKED(31, &CFormDlg::OnApply)
ON_NOTIFY(NM_CLICK, 50, &CFormDlg::OnListClick)
ON_NOTIFY(LVN_ITEMCHANGED, 50, &CFormDlg::OnListChanged)
END_MESSAGE_MAP()

DialogProbe::ControlState Probe(UINT dialog, UINT control) {
  DialogProbe::ControlState s;
  EXPECT_TRUE(DialogProbe::Control(dialog, control, s)) << control;
  return s;
}

TEST(Dialog, WithoutTheTemplateInTheCurrentResourcesTheRunFails) {
  Publish();
  CDialogScript script;
  CFormDlg dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_TRUE(script.Events().empty());
}

TEST(Dialog, OkReadsTheControlsBackAndTheWindowIsGone) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  script.Inspect(kForm, [] {
    EXPECT_EQ(DialogProbe::Caption(kForm), L"表单");
    EXPECT_EQ(Probe(kForm, 20).text, L"2.5");
    EXPECT_EQ(Probe(kForm, 10).check, 1);
    EXPECT_EQ(Probe(kForm, 40).items, std::vector<CString>{L"整个图形"});
  });
  script.SetText(kForm, 20, L" 1e3 ").Click(kForm, 11).Click(kForm, 30).SetText(kForm, 40, L"当前").Click(kForm, IDOK);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(script.Errors().empty()) << script.Errors()[0].ToUtf8();
  EXPECT_DOUBLE_EQ(dlg.m_value, 1000.0);
  // The auto radio cleared its group's other radio; the radio of the next group kept its state.
  EXPECT_EQ(dlg.m_first, 0);
  EXPECT_EQ(dlg.m_second, 1);
  EXPECT_EQ(dlg.m_third, 0);
  EXPECT_EQ(dlg.m_option, 1);
  EXPECT_EQ(dlg.m_range, L"当前");
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_combo.m_hWnd, nullptr);
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
}

TEST(Dialog, CancelLeavesTheMembersAsTheyWere) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  script.SetText(kForm, 20, L"7").Click(kForm, 11).Click(kForm, IDCANCEL);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(dlg.m_value, 2.5);
  EXPECT_EQ(dlg.m_first, 1);
  EXPECT_EQ(dlg.m_second, 0);
}

TEST(Dialog, ANumberThatDoesNotReadIsRefusedAndTheDialogStaysOpen) {
  ResourceScope res;
  AfxClearMessageBoxLog();
  for (const wchar_t* bad : {L"abc", L"", L"12x", L"-0", L"."}) {
    CDialogScript script;
    CFormDlg dlg;
    script.SetText(kForm, 20, bad).Click(kForm, IDOK).Box(IDOK);
    script.Inspect(kForm, [] { EXPECT_TRUE(Probe(kForm, 20).focused); });
    script.SetText(kForm, 20, L"-4.25").Click(kForm, IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK) << bad;
    EXPECT_TRUE(script.Errors().empty()) << bad;
    EXPECT_DOUBLE_EQ(dlg.m_value, -4.25);
  }
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].text, L"Please enter a number.");
}

TEST(Dialog, AClickMovesTheFocusBeforeItActsButEnterDoesNot) {
  ResourceScope res;
  {
    CDialogScript script;
    CFormDlg dlg;
    script.SetText(kForm, 20, L"3").Click(kForm, 30).Escape(kForm);
    dlg.DoModal();
    EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"killfocus 20", L"clicked 30"}));
  }
  {
    CDialogScript script;
    CFormDlg dlg;
    script.SetText(kForm, 20, L"3").Enter(kForm);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.log.empty());
    EXPECT_DOUBLE_EQ(dlg.m_value, 3.0);
  }
}

TEST(Dialog, EnterPressesThePushButtonThatHasTheFocusElseTheDefault) {
  ResourceScope res;
  struct Case {
    const char* name;
    std::vector<DialogAction> before;
    INT_PTR result;
    std::vector<std::wstring> log;
  };
  auto click = [](UINT id) {
    DialogAction a;
    a.control = id;
    return a;
  };
  DialogAction text = click(20);
  text.kind = DialogAction::kSetText;
  text.text = L"3";
  const Case cases[] = {
      // The edit 20 has the focus when the form opens.
      {"a push button clicked keeps the focus", {click(31)}, IDCANCEL, {L"killfocus 20", L"clicked 31", L"clicked 31"}},
      {"a check box leaves it to the default", {click(30)}, IDOK, {L"killfocus 20", L"clicked 30"}},
      {"the focus moved on from the button", {click(31), text}, IDOK, {L"killfocus 20", L"clicked 31"}},
  };
  for (const Case& c : cases) {
    CDialogScript script;
    CFormDlg dlg;
    for (const DialogAction& a : c.before) script.Add(kForm, a);
    script.Enter(kForm);
    if (c.result == IDCANCEL) script.Escape(kForm);
    EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
    EXPECT_EQ(dlg.log, c.log) << c.name;
    EXPECT_TRUE(script.Errors().empty() && script.Done()) << c.name;
  }
}

TEST(Dialog, ADialogOpenedFromAHandlerTakesTheActionsThatFollow) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  dlg.nest = true;
  script.Click(kForm, 30).Inspect(kName, [] { EXPECT_EQ(Probe(kName, 5).text, L"放坡"); });
  script.SetText(kName, 5, L"放坡2").Click(kName, IDOK);
  // The second nested run finds the outer dialog's action next: it is cancelled, the outer one goes on.
  script.Click(kForm, 30).Click(kForm, IDOK);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(dlg.nested.size(), 2u);
  EXPECT_EQ(dlg.nested[0], std::make_pair(INT_PTR{IDOK}, CString(L"放坡2")));
  EXPECT_EQ(dlg.nested[1], std::make_pair(INT_PTR{IDCANCEL}, CString(L"放坡")));
  EXPECT_EQ(dlg.m_option, 0);  // clicked twice
  ASSERT_EQ(script.Errors().size(), 2u);
  EXPECT_NE(script.Errors()[0].Find(L"the next one is for dialog 300"), -1);
  EXPECT_TRUE(script.Done());
}

TEST(Dialog, ARunWithoutAnswersOrWithAnImpossibleOneIsCancelledAndReported) {
  ResourceScope res;
  struct Case {
    const char* name;
    std::function<void(CDialogScript&)> script;
    const wchar_t* error;
  };
  const Case cases[] = {
      {"ran out", [](CDialogScript& s) { s.SetText(kForm, 20, L"9"); }, L"ran out of actions"},
      {"no such control", [](CDialogScript& s) { s.Click(kForm, 99); }, L"has no control 99"},
      {"another dialog's turn", [](CDialogScript& s) { s.Click(kBar, 200); }, L"the next one is for dialog 301"},
      {"text into a button", [](CDialogScript& s) { s.SetText(kForm, 30, L"x"); }, L"takes no text"},
  };
  for (const Case& c : cases) {
    CDialogScript script;
    c.script(script);
    CFormDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.name;
    EXPECT_DOUBLE_EQ(dlg.m_value, 2.5) << c.name;
    bool said = false;
    for (const CString& e : script.Errors()) said = said || e.Find(c.error) >= 0;
    EXPECT_TRUE(said) << c.name;
  }
}

TEST(Dialog, ADisabledControlCannotBeClicked) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  script.Inspect(kForm, [&] { dlg.GetDlgItem(11)->EnableWindow(FALSE); }).Click(kForm, 11);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_second, 0);
  ASSERT_EQ(script.Errors().size(), 1u);
  EXPECT_NE(script.Errors()[0].Find(L"disabled"), -1);
}

TEST(Dialog, ListViewClicksSelectAndNotify) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  script.ListClick(kForm, 50, 1).ListClick(kForm, 50, 2, true).Inspect(kForm, [] {
    EXPECT_EQ(Probe(kForm, 50).selected, std::vector<int>{2});  // single selection
  });
  script.ListClick(kForm, 50, -1).Inspect(kForm, [] { EXPECT_TRUE(Probe(kForm, 50).selected.empty()); });
  script.Escape(kForm);
  dlg.DoModal();
  // The edit had the focus from the start, so the first click takes it away.
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"killfocus 20", L"changed", L"click 1", L"changed", L"changed", L"click 2", L"changed",
                                                L"click -1"}));
}

TEST(Dialog, EveryWindowGetsTheTemplateComboItemsAgain) {
  ResourceScope res;
  CDialogScript script;
  CFormDlg dlg;
  script.Inspect(kForm, [&] {
    dlg.m_combo.AddString(L"当前选择");
    dlg.m_combo.InsertString(0, L"甲");
    EXPECT_EQ(Probe(kForm, 40).items, (std::vector<CString>{L"甲", L"当前选择", L"整个图形"}));
  });
  script.Escape(kForm);
  script.Inspect(kForm, [] { EXPECT_EQ(Probe(kForm, 40).items, std::vector<CString>{L"整个图形"}); }).Escape(kForm);
  dlg.DoModal();
  dlg.DoModal();
  EXPECT_EQ(script.Results(kForm), (std::vector<int>{IDCANCEL, IDCANCEL}));
  EXPECT_TRUE(script.Errors().empty());
}

TEST(Dialog, ACustomControlNeedsItsWindowClass) {
  ResourceScope res;
  CDialogScript script;
  CDialog dlg(kGridForm);
  EXPECT_EQ(dlg.DoModal(), -1);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = TestModule();
  wc.lpszClassName = L"TestGridClass";
  ASSERT_TRUE(AfxRegisterClass(&wc));
  script.Enter(kGridForm);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  UnregisterClassW(L"TestGridClass", TestModule());
}

class CBarDlg : public CDialog {
 public:
  int m_rect = 1, m_circle = 0;
  int clicks = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, 200, m_rect);
    DDX_Check(dx, 201, m_circle);
  }
  void OnShape() {
    ++clicks;
    UpdateData(TRUE);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarDlg, CDialog)
ON_BN_CLICKED(200, &CBarDlg::OnShape)
ON_BN_CLICKED(201, &CBarDlg::OnShape)
END_MESSAGE_MAP()

DialogAction ClickOn(UINT id) {
  DialogAction a;
  a.control = id;
  return a;
}

TEST(Dialog, AModelessBarIsHiddenUntilShownAndTakesActionsWhileVisible) {
  ResourceScope res;
  CBarDlg bar;
  ASSERT_TRUE(bar.Create(kBar, nullptr));
  EXPECT_FALSE(bar.IsWindowVisible());
  CString error;
  EXPECT_FALSE(AfxDeliverDialogAction(kBar, ClickOn(201), &error));
  EXPECT_NE(error.Find(L"hidden"), -1);

  bar.ShowWindow(SW_SHOW);
  EXPECT_TRUE(AfxDeliverDialogAction(kBar, ClickOn(201), &error)) << error.ToUtf8();
  EXPECT_EQ(bar.m_circle, 1);
  EXPECT_EQ(bar.m_rect, 0);

  bar.GetDlgItem(200)->EnableWindow(FALSE);
  EXPECT_FALSE(AfxDeliverDialogAction(kBar, ClickOn(200), &error));
  EXPECT_EQ(bar.m_rect, 0);

  const HWND wnd = bar.m_hWnd;
  EXPECT_TRUE(bar.DestroyWindow());
  EXPECT_FALSE(IsWindow(wnd));
  EXPECT_EQ(bar.m_hWnd, nullptr);
  EXPECT_FALSE(AfxDeliverDialogAction(kBar, ClickOn(201), &error));
  EXPECT_EQ(bar.clicks, 1);
}

TEST(Dialog, ARefusedWindowLeavesNoHandle) {
  ResourceScope res;
  AfxRefuseNextDialogCreate(kBar);
  CBarDlg bar;
  EXPECT_FALSE(bar.Create(kBar, nullptr));
  EXPECT_EQ(bar.m_hWnd, nullptr);
  EXPECT_TRUE(bar.Create(kBar, nullptr));
  bar.DestroyWindow();
}

}  // namespace
