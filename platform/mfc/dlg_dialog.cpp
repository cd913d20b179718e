// CDialog's windows and modal runs, and the user actions a dialog takes.
#include "mfc/dlg_dialog.h"

#include <optional>

#include "mfc/dlg_impl.h"
#include "mfc/dlg_script.h"
#include "mfc/module_state.h"
#include "mfc/uidriver.h"
#include "win/resources.h"
#include "win/window_class.h"

// Builds dialog windows from templates, runs modal dialogs on actions pulled from the UI driver,
// and turns each action into the state changes and messages a user would cause. Both DoModal and
// Create make the window, report it to the driver, call OnInitDialog and then settle the focus.
// DoModal then feeds actions to Perform until EndDialog marks the window as ended, while modeless
// dialogs get theirs through AfxDeliverDialogAction. Handlers may destroy windows at many points,
// so code keeps the HWND and looks the window up again with Find instead of holding on to a
// WndImpl pointer.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

using afxdlg::Find;
using afxdlg::WndImpl;
using afxdlg::WndRole;

namespace {

// A one-shot refusal, cleared when it takes effect. 0 matches whichever template comes next;
// another value waits for its own id: with 105 set, creating 100 succeeds and the next creation of
// 105 fails.
std::optional<UINT> g_refuseCreate;

CString Message(const wchar_t* format, UINT a, UINT b = 0) {
  CString text;
  text.Format(format, a, b);
  return text;
}

// The window of a dialog from template `id` of the current resources, attached to `dialog`.
WndImpl* MakeDialogWindow(CDialog* dialog, UINT id, bool modal) {
  if (g_refuseCreate && (*g_refuseCreate == 0 || *g_refuseCreate == id)) {
    g_refuseCreate.reset();
    return nullptr;
  }
  HINSTANCE resources = AfxGetResourceHandle();
  std::optional<DialogTemplate> found = FindDialogTemplate(resources, id);
  if (!found) return nullptr;
  // A custom control needs its window class, registered for the instance the dialog is made from.
  for (const DialogControl& c : found->controls) {
    // Checked before a window exists, so a missing class fails the creation with nothing to undo.
    WNDCLASSW wc;
    if (c.kind == DialogControlKind::kCustom && !GetClassInfoW(resources, c.class_name.c_str(), &wc)) return nullptr;
  }
  WndImpl* wnd = afxdlg::NewTopLevel(WndRole::kDialog);
  wnd->templateId = id;
  wnd->dialogTemplate = *found;
  wnd->text = found->caption;
  wnd->modal = modal;
  wnd->visible = modal;  // a modeless window shows when it is told to
  for (const DialogControl& c : found->controls) {
    WndImpl* control = afxdlg::AddControl(wnd, c);
    // A picture control shows its template's bitmap from the start.
    if (c.kind == DialogControlKind::kBitmap && c.bitmap_id)
      control->bitmap = control->ownBitmap = LoadBitmapW(resources, MAKEINTRESOURCEW(c.bitmap_id));
  }
  // Sets the dialog's m_hWnd, which DoModal and Create read right after this call.
  dialog->Attach(wnd->hwnd);
  return wnd;
}

// The first control that takes the focus, as the dialog manager gives it when initialisation
// leaves the choice to it.
void SetInitialFocus(WndImpl* wnd) {
  // A focus already set, for instance by OnInitDialog, is kept.
  if (wnd->focus) return;
  for (auto& c : wnd->children) {
    if (afxdlg::TakesFocus(c.get()) && c->enabled && c->visible) {
      afxdlg::MoveFocus(wnd, c.get());
      return;
    }
  }
}

// Falls back to IDOK when the template marks no default button, even if no control has that id;
// Enter then still sends the IDOK command.
UINT DefaultButton(const WndImpl* wnd) {
  for (const auto& c : wnd->children)
    if (c->control.kind == DialogControlKind::kDefPushButton) return c->id;
  return IDOK;
}

// The button Enter presses: a push button that has the focus is the default while it has it, as
// the dialog manager makes it; any other focus leaves the template's default button.
UINT EnterButton(const WndImpl* wnd) {
  const WndImpl* focus = wnd->focus;
  if (focus && (focus->control.kind == DialogControlKind::kPushButton ||
                focus->control.kind == DialogControlKind::kDefPushButton))
    return focus->id;
  return DefaultButton(wnd);
}

// The radios that an auto radio button excludes: those of its group, which runs from the control
// that starts it to the next one that starts another.
void CheckInGroup(WndImpl* dialog, WndImpl* radio) {
  auto& c = dialog->children;
  size_t at = 0;
  while (at < c.size() && c[at].get() != radio) ++at;
  size_t first = at;
  while (first > 0 && !(c[first]->style & WS_GROUP)) --first;
  size_t last = at + 1;
  while (last < c.size() && !(c[last]->style & WS_GROUP)) ++last;
  for (size_t i = first; i < last; ++i)
    if (c[i]->control.kind == DialogControlKind::kRadio) c[i]->check = c[i].get() == radio ? BST_CHECKED : BST_UNCHECKED;
}

void SendCommand(WndImpl* dialog, UINT id, HWND from) {
  if (CWnd* owner = dialog->attached) owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(from));
}

// The caller fills in the code; the sender fields are set here. The header may be the first member
// of a larger structure, which a handler can cast back to. Without an owner the answer is 0, which
// Tab takes as consent to the change.
LRESULT SendNotify(WndImpl* control, NMHDR& header) {
  header.hwndFrom = control->hwnd;
  header.idFrom = control->id;
  CWnd* owner = control->parent ? control->parent->attached : nullptr;
  return owner ? owner->SendMessage(WM_NOTIFY, control->id, reinterpret_cast<LPARAM>(&header)) : 0;
}

bool Fail(CString& error, const CString& why) {
  error = why;
  return false;
}

// An index of -1 is a click beside the rows: it clears the selection unless extending, and still
// sends NM_CLICK. A plain click leaves just the clicked row selected and focused. With add, on a
// list that allows several, the other rows stay and the clicked row toggles.
bool ListClick(WndImpl* list, const DialogAction& a, CString& error) {
  const HWND listWnd = list->hwnd;
  const int n = static_cast<int>(list->rows.size());
  if (a.index < -1 || a.index >= n) return Fail(error, Message(L"list %u has no item %u", list->id, static_cast<UINT>(a.index)));
  const bool extend = a.add && !list->control.single_selection;
  if (!extend) {
    // The handle is looked up before each row, so the loop stops once the list is gone.
    for (int i = 0; i < n && Find(listWnd); ++i)
      if (i != a.index) afxdlg::SetRowState(list, i, 0, LVIS_SELECTED | LVIS_FOCUSED, true);
  }
  // A list that disappeared on the way counts as a completed action, not as an error.
  if (!Find(listWnd)) return true;
  if (a.index >= 0) {
    const bool selected = list->rows[static_cast<size_t>(a.index)].state & LVIS_SELECTED;
    if (extend && selected) {
      afxdlg::SetRowState(list, a.index, 0, LVIS_SELECTED, true);
    } else {
      afxdlg::SetRowState(list, a.index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, true);
    }
  }
  if (!Find(listWnd)) return true;
  NMITEMACTIVATE nm = {};
  nm.hdr.code = NM_CLICK;
  nm.iItem = a.index;
  SendNotify(list, nm.hdr);
  return true;
}

// Makes the selection exactly the given items; an empty set deselects everything. All indices are
// checked before the first row changes. The single-selection test counts entries, so {1, 1} is
// refused there too. The mask covers LVIS_SELECTED alone, so the focused row does not move.
bool ListSelect(WndImpl* list, const DialogAction& a, CString& error) {
  const HWND listWnd = list->hwnd;
  const int n = static_cast<int>(list->rows.size());
  for (int item : a.items)
    if (item < 0 || item >= n) return Fail(error, Message(L"list %u has no item %u", list->id, static_cast<UINT>(item)));
  if (list->control.single_selection && a.items.size() > 1)
    return Fail(error, Message(L"list %u takes one selected item", list->id));
  for (int i = 0; i < n && Find(listWnd); ++i) {
    bool wanted = false;
    for (int item : a.items) wanted = wanted || item == i;
    afxdlg::SetRowState(list, i, wanted ? LVIS_SELECTED : 0, LVIS_SELECTED, true);
  }
  return true;
}

bool Select(WndImpl* box, const DialogAction& a, CString& error) {
  int index = a.index;
  // The text is used only when no index is given; an index of 0 or more wins over it. With
  // neither, the range check below refuses the action.
  if (index < 0 && !a.text.IsEmpty()) {
    index = afxdlg::FindItem(box, -1, a.text.str(), true);
    if (index < 0) return Fail(error, L"control " + Message(L"%u", box->id) + L" has no item \"" + a.text + L"\"");
  }
  if (index < 0 || index >= static_cast<int>(box->items.size()))
    return Fail(error, Message(L"control %u has no item %u", box->id, static_cast<UINT>(index)));
  // The new selection and text must be in place before NotifyParent, because a handler may read
  // them at once.
  box->curSel = index;
  const bool combo = box->control.kind == DialogControlKind::kComboBox;
  if (combo && box->control.combo != ComboStyle::kDropDownList) box->text = box->items[static_cast<size_t>(index)].text;
  afxdlg::NotifyParent(box, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  return true;
}

bool Tab(WndImpl* tab, const DialogAction& a, CString& error) {
  if (a.index < 0 || a.index >= static_cast<int>(tab->items.size()))
    return Fail(error, Message(L"tab %u has no item %u", tab->id, static_cast<UINT>(a.index)));
  // The owner is asked while curSel still names the old tab and told once it names the new one.
  // The first handler may destroy the tab, hence the lookup by handle in between.
  const HWND tabWnd = tab->hwnd;
  NMHDR changing = {};
  changing.code = TCN_SELCHANGING;
  if (SendNotify(tab, changing) != 0) return true;  // the owner kept the current tab
  if (!(tab = Find(tabWnd))) return true;
  tab->curSel = a.index;
  NMHDR changed = {};
  changed.code = TCN_SELCHANGE;
  SendNotify(tab, changed);
  return true;
}

bool IsKind(const WndImpl* c, DialogControlKind kind) { return c->control.kind == kind; }

}  // namespace

namespace afxdlg {

// One user action on a live dialog. False with `error` when the action cannot be done as asked;
// the dialog then stays as it was.
bool Perform(WndImpl* dialog, const DialogAction& a, CString& error) {
  const HWND dialogWnd = dialog->hwnd;
  if (!dialog->attached) return Fail(error, L"the dialog has no object");
  // Comes before the visibility check, so a hidden dialog can be inspected too.
  if (a.kind == DialogAction::kInspect) {
    if (a.inspect) a.inspect();
    return true;
  }
  if (!dialog->visible) return Fail(error, Message(L"dialog %u is hidden", dialog->templateId));
  if (a.kind == DialogAction::kEnter) {
    const UINT id = EnterButton(dialog);
    WndImpl* button = Child(dialog, id);
    // A disabled or hidden button blocks Enter, but a missing one does not: the command then goes
    // out with a null sender.
    if (button && (!button->enabled || !button->visible)) return Fail(error, Message(L"the default button %u is disabled", id));
    SendCommand(dialog, id, button ? button->hwnd : nullptr);
    return true;
  }
  if (a.kind == DialogAction::kEscape) {
    // Sent whether or not the dialog has a cancel button; CDialog's message map takes it to
    // OnCancel.
    SendCommand(dialog, IDCANCEL, nullptr);
    return true;
  }

  WndImpl* control = Child(dialog, a.control);
  if (!control) return Fail(error, Message(L"dialog %u has no control %u", dialog->templateId, a.control));
  if (!control->visible) return Fail(error, Message(L"control %u is hidden", a.control));
  if (!control->enabled) return Fail(error, Message(L"control %u is disabled", a.control));
  const HWND controlWnd = control->hwnd;
  const DialogControlKind kind = control->control.kind;
  // Captures control by reference, so the cases below go on with the freshly found pointer. They
  // return true when this gives false, as the action was carried out as far as the dialog allowed.
  auto focusFirst = [&]() -> bool {
    // The click that starts the action moves the focus, so a kill-focus check runs first; when
    // that check takes the control away, the rest of the action is lost, as the user's click is.
    if (!MoveFocus(dialog, control)) return false;
    control = Find(controlWnd);
    return control && Find(dialogWnd) && control->enabled && control->visible;
  };

  switch (a.kind) {
    case DialogAction::kClick: {
      if (!TakesFocus(control)) return Fail(error, Message(L"control %u cannot be clicked", a.control));
      // For a control that is no button, such as an edit box, the click ends with the focus
      // change.
      if (!focusFirst() || !IsButtonKind(kind)) return true;
      if (kind == DialogControlKind::kRadio) {
        CheckInGroup(dialog, control);
      } else if (kind == DialogControlKind::kCheckBox) {
        // The state changes before BN_CLICKED is sent, so a handler that calls UpdateData(TRUE)
        // sees the new check.
        control->check = control->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      }
      NotifyParent(control, BN_CLICKED);
      return true;
    }
    case DialogAction::kSetText:
      if (!IsEditable(control)) return Fail(error, Message(L"control %u takes no text", a.control));
      if (!focusFirst()) return true;
      // Replaces the whole text and sends one change notification, not one for each character.
      control->text = a.text.str();
      NotifyParent(control, kind == DialogControlKind::kEdit ? EN_CHANGE : CBN_EDITCHANGE);
      return true;
    case DialogAction::kKillFocus:
      if (dialog->focus != control) return Fail(error, Message(L"control %u does not have the focus", a.control));
      MoveFocus(dialog, nullptr);
      return true;
    case DialogAction::kSelect:
      if (!IsKind(control, DialogControlKind::kComboBox) && !IsKind(control, DialogControlKind::kListBox))
        return Fail(error, Message(L"control %u is no combo or list box", a.control));
      if (!focusFirst()) return true;
      return Select(control, a, error);
    case DialogAction::kListClick:
    case DialogAction::kListSelect:
      if (!IsKind(control, DialogControlKind::kListView)) return Fail(error, Message(L"control %u is no list view", a.control));
      if (!focusFirst()) return true;
      return a.kind == DialogAction::kListClick ? ListClick(control, a, error) : ListSelect(control, a, error);
    case DialogAction::kTab:
      if (!IsKind(control, DialogControlKind::kTab)) return Fail(error, Message(L"control %u is no tab", a.control));
      if (!focusFirst()) return true;
      return Tab(control, a, error);
    case DialogAction::kGridEdit:
    case DialogAction::kGridChoose:
    case DialogAction::kGridRow:
    case DialogAction::kViewSet:
    case DialogAction::kViewClick: {
      if (!IsKind(control, DialogControlKind::kCustom) || !control->attached)
        return Fail(error, Message(L"control %u is no bound grid or drawing", a.control));
      if (!focusFirst()) return true;
      // The bound object carries out the grid or drawing action itself and reports failure through
      // error.
      return control->attached->OnDialogAction(a, error) != FALSE;
    }
    default:
      return Fail(error, L"unknown action");
  }
}

}  // namespace afxdlg

// Only modeless dialogs are candidates, since a modal run pulls its own actions from the driver.
// If several share the template, the last in LiveDialogs order gets the action. When given, error
// is overwritten on success as well, with an empty string.
BOOL AfxDeliverDialogAction(UINT template_id, const DialogAction& action, CString* error) {
  WndImpl* target = nullptr;
  for (WndImpl* d : afxdlg::LiveDialogs())
    if (d->templateId == template_id && !d->modal) target = d;
  CString why;
  bool ok = false;
  if (!target) {
    why = Message(L"no modeless dialog %u is open", template_id);
  } else {
    ok = afxdlg::Perform(target, action, why);
  }
  if (error) *error = why;
  return ok ? TRUE : FALSE;
}

void AfxRefuseNextDialogCreate(UINT template_id) { g_refuseCreate = template_id; }

// --- CDialog ---

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT template_id, CWnd* parent)
    : m_nIDHelp(template_id), m_pParentWnd(parent), m_nTemplateID(template_id) {}

// The derived part is already gone here, so virtual calls made during the destruction reach
// CDialog's versions, not a derived class's.
CDialog::~CDialog() {
  if (Find(m_hWnd)) DestroyWindow();
}

namespace {

// Destroys a modal dialog's window however its run ends, also when a handler throws.
class ModalWindow {
 public:
  ModalWindow(CDialog* dialog, HWND wnd) : dialog_(dialog), wnd_(wnd) {}
  ~ModalWindow() {
    // A handler may have destroyed the window already, or the object may hold another one by now;
    // neither is touched.
    if (Find(wnd_) && dialog_->m_hWnd == wnd_) dialog_->DestroyWindow();
  }
  ModalWindow(const ModalWindow&) = delete;
  ModalWindow& operator=(const ModalWindow&) = delete;

 private:
  CDialog* dialog_;
  HWND wnd_;
};

// The user leaves: Esc first, which the dialog may handle; a dialog that stays open is ended.
void CancelRun(CDialog* dialog, HWND wnd) {
  if (WndImpl* w = Find(wnd)) {
    if (!w->ended) SendCommand(w, IDCANCEL, nullptr);
  }
  if (WndImpl* w = Find(wnd)) {
    if (!w->ended) dialog->EndDialog(IDCANCEL);
  }
}

}  // namespace

INT_PTR CDialog::DoModal() {
  if (m_hWnd) return -1;
  WndImpl* wnd = MakeDialogWindow(this, m_nTemplateID, true);
  if (!wnd) return -1;
  // Handle, id and caption are copied because handlers can destroy the window or change the
  // members during the run.
  const HWND handle = m_hWnd;
  const UINT id = m_nTemplateID;
  const CString caption(wnd->text);
  // Clears the result of an earlier run; a window destroyed without EndDialog therefore yields -1.
  m_nModalResult = -1;
  {
    ModalWindow scope(this, handle);
    if (CUiDriver* driver = AfxGetUiDriver()) driver->DialogOpened(id, caption, true);
    const BOOL defaultFocus = OnInitDialog();
    // OnInitDialog may have ended or destroyed the dialog; the loop below then takes no action at
    // all.
    if ((wnd = Find(handle)) != nullptr && defaultFocus && !wnd->ended) SetInitialFocus(wnd);
    while ((wnd = Find(handle)) != nullptr && !wnd->ended) {
      DialogAction action;
      CUiDriver* driver = AfxGetUiDriver();
      // Without a driver there is nobody to act, so the run is cancelled at once instead of
      // waiting forever.
      if (!driver || !driver->NextDialogAction(id, action)) {
        if (driver) driver->DialogError(id, Message(L"dialog %u ran out of actions and was cancelled", id));
        CancelRun(this, handle);
        break;
      }
      CString error;
      if (!afxdlg::Perform(wnd, action, error)) {
        if (CUiDriver* d = AfxGetUiDriver()) d->DialogError(id, action.Describe() + L": " + error);
        CancelRun(this, handle);
        break;
      }
    }
  }
  // Read after the scope has destroyed the window, which works because EndDialog stores the result
  // in the object too.
  const int result = m_nModalResult;
  if (CUiDriver* driver = AfxGetUiDriver()) driver->DialogClosed(id, result);
  return result;
}

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
  if (m_hWnd) return FALSE;
  m_nTemplateID = template_id;
  // A help id chosen earlier is kept.
  if (!m_nIDHelp) m_nIDHelp = template_id;
  m_pParentWnd = parent;
  WndImpl* wnd = MakeDialogWindow(this, template_id, false);
  if (!wnd) return FALSE;
  const HWND handle = m_hWnd;
  if (CUiDriver* driver = AfxGetUiDriver()) driver->DialogOpened(template_id, CString(wnd->text), false);
  const BOOL defaultFocus = OnInitDialog();
  // FALSE from OnInitDialog only leaves the focus alone; creation fails here only if the window
  // was destroyed meanwhile.
  if ((wnd = Find(handle)) == nullptr) return FALSE;
  if (defaultFocus) SetInitialFocus(wnd);
  return TRUE;
}

BOOL CDialog::Create(LPCWSTR template_name, CWnd* parent) {
  // Accepts only ids packed by MAKEINTRESOURCE, such as 105; a real string name is refused.
  if (!IS_INTRESOURCE(template_name)) return FALSE;
  return Create(static_cast<UINT>(LOWORD(reinterpret_cast<ULONG_PTR>(template_name))), parent);
}

// Only marks the window: a handler that calls this runs on with a live window, and DoModal notices
// the mark before its next action. A second call overwrites the result.
void CDialog::EndDialog(int result) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return;
  wnd->result = result;
  m_nModalResult = result;
  if (wnd->modal) {
    wnd->ended = true;
  } else {
    wnd->visible = false;
  }
}

BOOL CDialog::OnInitDialog() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  // The template's initial combo items, loaded into every new window.
  for (auto& c : wnd->children) {
    if (c->control.kind != DialogControlKind::kComboBox) continue;
    for (const std::wstring& item : c->control.init_items) afxdlg::InsertItem(c.get(), -1, item, c->control.sorted);
  }
  // Must come after the items are loaded, because the combo exchanges look for their value among
  // them.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // On a refused field the dialog stays open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

// Gives the template's default button even while another button has the focus and would take
// Enter; 0 without a window.
DWORD CDialog::GetDefID() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? DefaultButton(wnd) : 0;
}
