// The tests' dialogs: templates, data exchange and the handlers the host's answers drive.
#include "test_dialogs.h"

#include <stdexcept>

#include "arx/ap/main_frame.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"

namespace testdlg {
namespace {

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
  form.caption = L"宽度";
  DialogControl shape = Ctl(kShape, DialogControlKind::kComboBox);
  shape.init_items = {L"矩形", L"圆形"};
  DialogControl locked = Ctl(kLocked, DialogControlKind::kPushButton, L"锁定");
  locked.enabled = false;
  form.controls = {Ctl(static_cast<UINT>(-1), DialogControlKind::kStatic, L"宽度:"),
                   Ctl(kWidth, DialogControlKind::kEdit),
                   shape,
                   Ctl(kOption, DialogControlKind::kCheckBox, L"加腋"),
                   Ctl(kPick, DialogControlKind::kPushButton, L"拾取"),
                   Ctl(kMore, DialogControlKind::kPushButton, L"名称"),
                   Ctl(kBreak, DialogControlKind::kPushButton, L"坏"),
                   locked,
                   Ctl(IDOK, DialogControlKind::kDefPushButton, L"确定"),
                   Ctl(IDCANCEL, DialogControlKind::kPushButton, L"取消")};
  r.dialogs[kForm] = form;

  DialogTemplate name;
  name.id = kName;
  name.caption = L"名称";
  name.controls = {Ctl(kNameEdit, DialogControlKind::kEdit), Ctl(IDOK, DialogControlKind::kDefPushButton, L"确定")};
  r.dialogs[kName] = name;

  DialogTemplate bar;
  bar.id = kBar;
  bar.caption = L"形状";
  DialogControl rect = Ctl(kRect, DialogControlKind::kRadio, L"矩形");
  rect.group = true;
  DialogControl barLocked = Ctl(kBarLocked, DialogControlKind::kPushButton, L"删除");
  barLocked.enabled = false;
  bar.controls = {rect, Ctl(kCircle, DialogControlKind::kRadio, L"圆形"), barLocked,
                  Ctl(kBarBreak, DialogControlKind::kPushButton, L"坏")};
  r.dialogs[kBar] = bar;
  RegisterModuleResources(TestModule(), r);
}

class CNameDlg : public CDialog {
 public:
  CNameDlg() : CDialog(kName) {}
  CString m_name = L"板";

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kNameEdit, m_name); }
};

class CFormDlg : public CAcUiDialog {
 public:
  CFormDlg() : CAcUiDialog(kForm) {}
  FormResult out;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kWidth, out.width);
    DDX_CBIndex(dx, kShape, out.shape);
    DDX_Check(dx, kOption, out.option);
  }
  void OnOK() override {
    if (!UpdateData(TRUE)) return;
    if (out.width <= 0) {
      AfxMessageBox(L"宽度必须大于0!");
      return;
    }
    EndDialog(IDOK);
  }
  // The width is checked as soon as the user leaves it.
  void OnKillWidth() {
    CString text;
    GetDlgItemText(kWidth, text);
    const double v = wcstod(text.GetString(), nullptr);
    if (v > 0) return;
    AfxMessageBox(L"宽度必须大于0!");
    GotoDlgCtrl(GetDlgItem(kWidth));
  }
  void OnPick() {
    BeginEditorCommand();
    ads_point p;
    if (acedGetPoint(nullptr, L"\n点:", p) == RTNORM) {
      out.picked = true;
      out.point[0] = p[0];
      out.point[1] = p[1];
    }
    CompleteEditorCommand();
    // Typed ahead while the form was away: the form gives way to it.
    if (acedIsInputPending()) OnCancel();
  }
  void OnMore() {
    CNameDlg name;
    if (name.DoModal() == IDOK) out.name = name.m_name;
  }
  void OnBreak() { throw std::runtime_error("form failed"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormDlg, CAcUiDialog)
ON_EN_KILLFOCUS(kWidth, &CFormDlg::OnKillWidth)
ON_BN_CLICKED(kPick, &CFormDlg::OnPick)
ON_BN_CLICKED(kMore, &CFormDlg::OnMore)
ON_BN_CLICKED(kBreak, &CFormDlg::OnBreak)
END_MESSAGE_MAP()

class CShapeBar : public CQzDialogBase {
 public:
  CShapeBar() : CQzDialogBase(kBar) {}
  int Shape() const { return IsDlgButtonChecked(kCircle) == BST_CHECKED ? 1 : 0; }

 protected:
  BOOL OnInitDialog() override {
    CQzDialogBase::OnInitDialog();
    CheckRadioButton(kRect, kCircle, kRect);
    return TRUE;
  }
  void OnBreak() { throw std::runtime_error("bar failed"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CShapeBar, CQzDialogBase)
ON_BN_CLICKED(kBarBreak, &CShapeBar::OnBreak)
END_MESSAGE_MAP()

CShapeBar* g_bar = nullptr;

}  // namespace

ResourceScope::ResourceScope() : previous_(AfxGetResourceHandle()) {
  Publish();
  AfxSetResourceHandle(TestModule());
}

ResourceScope::~ResourceScope() { AfxSetResourceHandle(previous_); }

FormResult RunForm(bool inScope) {
  CFormDlg dlg;
  if (inScope) {
    ResourceScope scope;
    dlg.out.result = dlg.DoModal();
  } else {
    Publish();
    dlg.out.result = dlg.DoModal();
  }
  return dlg.out;
}

bool ShowBar() {
  if (!g_bar) {
    ResourceScope scope;
    auto* bar = new CShapeBar;
    if (!bar->Create(kBar, acedGetAcadFrame())) {
      delete bar;
      return false;
    }
    g_bar = bar;
  }
  g_bar->ShowWindow(SW_SHOW);
  return true;
}

void HideBar() {
  if (g_bar) g_bar->ShowWindow(SW_HIDE);
}

int BarShape() { return g_bar ? g_bar->Shape() : -1; }

void DestroyBar() {
  if (!g_bar) return;
  g_bar->DestroyWindow();
  delete g_bar;
  g_bar = nullptr;
}

}  // namespace testdlg
