// The window registry, message maps, CWnd and dialog data exchange.
#include "mfc/dlg_wnd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <map>

#include "mfc/dlg_controls.h"
#include "mfc/dlg_impl.h"
#include "mfc/module_state.h"
#include "mfc/dlg_script.h"
#include "mfc/uidriver.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

namespace afxdlg {
namespace {

struct Registry {
  std::map<HWND, WndImpl*> windows;
  std::vector<std::unique_ptr<WndImpl>> topLevel;
  long serial = 0;
  HWND focus = nullptr;
};

Registry& TheRegistry() {
  static Registry* r = new Registry;  // never destroyed: windows may outlive static destruction order
  return *r;
}

// Handles are never dereferenced; a fresh value per window keeps a stale handle from naming a new one.
HWND NewHandle(long serial) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10000) + static_cast<uintptr_t>(serial) * 16u);
}

WndImpl* Register(std::unique_ptr<WndImpl>& slot) {
  Registry& r = TheRegistry();
  slot->serial = ++r.serial;
  slot->hwnd = NewHandle(slot->serial);
  r.windows[slot->hwnd] = slot.get();
  return slot.get();
}

bool Contains(const WndImpl* root, HWND wnd) {
  if (root->hwnd == wnd) return true;
  for (const auto& c : root->children)
    if (Contains(c.get(), wnd)) return true;
  return false;
}

void Unregister(WndImpl* wnd) {
  Registry& r = TheRegistry();
  for (auto& c : wnd->children) Unregister(c.get());
  if (wnd->attached) wnd->attached->m_hWnd = nullptr;
  wnd->attached = nullptr;
  if (wnd->wrapper) wnd->wrapper->m_hWnd = nullptr;
  if (wnd->ownBitmap) DeleteObject(wnd->ownBitmap);
  wnd->ownBitmap = nullptr;
  r.windows.erase(wnd->hwnd);
}

CWnd* NewWrapper(const WndImpl* wnd) {
  if (wnd->role != WndRole::kControl) return new CWnd;
  switch (wnd->control.kind) {
    case DialogControlKind::kPushButton:
    case DialogControlKind::kDefPushButton:
    case DialogControlKind::kRadio:
    case DialogControlKind::kCheckBox:
    case DialogControlKind::kGroupBox:
    case DialogControlKind::kOwnerDrawButton:
      return new CButton;
    case DialogControlKind::kEdit:
      return new CEdit;
    case DialogControlKind::kComboBox:
      return new CComboBox;
    case DialogControlKind::kListBox:
      return new CListBox;
    case DialogControlKind::kListView:
      return new CListCtrl;
    case DialogControlKind::kTab:
      return new CTabCtrl;
    case DialogControlKind::kStatic:
    case DialogControlKind::kBitmap:
      return new CStatic;
    case DialogControlKind::kCustom:
      return new CWnd;
  }
  return new CWnd;
}

bool LessNoCase(const std::wstring& a, const std::wstring& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return std::towlower(x) < std::towlower(y); });
}

bool StartsNoCase(const std::wstring& text, const std::wstring& prefix, bool exact) {
  if (exact ? text.size() != prefix.size() : text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::towlower(text[i]) != std::towlower(prefix[i])) return false;
  return true;
}

}  // namespace

WndImpl* Find(HWND wnd) {
  if (!wnd) return nullptr;
  Registry& r = TheRegistry();
  auto it = r.windows.find(wnd);
  return it == r.windows.end() ? nullptr : it->second;
}

WndImpl* NewTopLevel(WndRole role) {
  Registry& r = TheRegistry();
  r.topLevel.push_back(std::make_unique<WndImpl>());
  WndImpl* wnd = Register(r.topLevel.back());
  wnd->role = role;
  return wnd;
}

WndImpl* AddControl(WndImpl* dialog, const DialogControl& control) {
  dialog->children.push_back(std::make_unique<WndImpl>());
  WndImpl* wnd = Register(dialog->children.back());
  wnd->role = WndRole::kControl;
  wnd->parent = dialog;
  wnd->id = control.id;
  wnd->control = control;
  wnd->text = control.text;
  wnd->enabled = control.enabled;
  wnd->visible = control.visible;
  if (control.group) wnd->style |= WS_GROUP;
  return wnd;
}

void Destroy(WndImpl* wnd) {
  Registry& r = TheRegistry();
  if (r.focus && Contains(wnd, r.focus)) r.focus = nullptr;
  Unregister(wnd);
  if (wnd->parent) {
    auto& siblings = wnd->parent->children;
    if (wnd->parent->focus == wnd) wnd->parent->focus = nullptr;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [wnd](const std::unique_ptr<WndImpl>& c) { return c.get() == wnd; }),
                   siblings.end());
    return;
  }
  r.topLevel.erase(std::remove_if(r.topLevel.begin(), r.topLevel.end(),
                                  [wnd](const std::unique_ptr<WndImpl>& c) { return c.get() == wnd; }),
                   r.topLevel.end());
}

WndImpl* Child(const WndImpl* dialog, UINT id) {
  if (!dialog) return nullptr;
  for (const auto& c : dialog->children)
    if (c->id == id) return c.get();
  return nullptr;
}

WndImpl* DialogOf(WndImpl* wnd) {
  while (wnd && wnd->role == WndRole::kControl) wnd = wnd->parent;
  return wnd;
}

std::vector<WndImpl*> LiveDialogs() {
  std::vector<WndImpl*> out;
  for (const auto& w : TheRegistry().topLevel)
    if (w->role == WndRole::kDialog) out.push_back(w.get());
  return out;
}

bool IsButtonKind(DialogControlKind kind) {
  switch (kind) {
    case DialogControlKind::kPushButton:
    case DialogControlKind::kDefPushButton:
    case DialogControlKind::kRadio:
    case DialogControlKind::kCheckBox:
    case DialogControlKind::kOwnerDrawButton:
      return true;
    default:
      return false;
  }
}

bool IsEditable(const WndImpl* wnd) {
  if (wnd->role != WndRole::kControl) return false;
  if (wnd->control.kind == DialogControlKind::kEdit) return true;
  return wnd->control.kind == DialogControlKind::kComboBox && wnd->control.combo != ComboStyle::kDropDownList;
}

bool TakesFocus(const WndImpl* wnd) {
  switch (wnd->control.kind) {
    case DialogControlKind::kStatic:
    case DialogControlKind::kGroupBox:
    case DialogControlKind::kBitmap:
      return false;
    default:
      return true;
  }
}

void NotifyParent(WndImpl* control, UINT code) {
  WndImpl* dialog = control->parent;
  if (!dialog || !dialog->attached) return;
  dialog->attached->SendMessage(WM_COMMAND, MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control->hwnd));
}

namespace {

UINT FocusCode(const WndImpl* wnd, bool gained) {
  switch (wnd->control.kind) {
    case DialogControlKind::kEdit: return gained ? EN_SETFOCUS : EN_KILLFOCUS;
    case DialogControlKind::kComboBox: return gained ? CBN_SETFOCUS : CBN_KILLFOCUS;
    case DialogControlKind::kListBox: return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
    default: return 0;
  }
}

}  // namespace

bool MoveFocus(WndImpl* dialog, WndImpl* to) {
  const HWND dialogWnd = dialog->hwnd;
  WndImpl* from = dialog->focus;
  if (from == to) return true;
  dialog->focus = to;
  TheRegistry().focus = to ? to->hwnd : dialogWnd;
  const HWND toWnd = to ? to->hwnd : nullptr;
  if (from) {
    if (UINT code = FocusCode(from, false)) NotifyParent(from, code);
  }
  WndImpl* alive = Find(dialogWnd);
  if (!alive) return false;
  // The kill-focus handler may have put the focus somewhere else.
  if (toWnd && alive->focus == to && Find(toWnd)) {
    if (UINT code = FocusCode(to, true)) NotifyParent(to, code);
  }
  return Find(dialogWnd) != nullptr;
}

int InsertItem(WndImpl* wnd, int index, const std::wstring& text, bool sort) {
  auto& items = wnd->items;
  int pos = index;
  if (sort) {
    pos = static_cast<int>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      if (LessNoCase(text, items[i].text)) {
        pos = static_cast<int>(i);
        break;
      }
    }
  } else if (index < 0) {
    pos = static_cast<int>(items.size());
  } else if (index > static_cast<int>(items.size())) {
    return CB_ERR;
  }
  items.insert(items.begin() + pos, ListItem{text, 0});
  if (wnd->curSel >= pos) ++wnd->curSel;
  return pos;
}

int FindItem(const WndImpl* wnd, int start, const std::wstring& text, bool exact) {
  const int n = static_cast<int>(wnd->items.size());
  if (n == 0) return CB_ERR;
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (StartsNoCase(wnd->items[static_cast<size_t>(i)].text, text, exact)) return i;
  }
  return CB_ERR;
}

std::wstring ComboText(const WndImpl* wnd) {
  if (wnd->control.combo == ComboStyle::kDropDownList)
    return wnd->curSel >= 0 ? wnd->items[static_cast<size_t>(wnd->curSel)].text : std::wstring();
  return wnd->text;
}

void SetRowState(WndImpl* list, int row, UINT state, UINT mask, bool notify) {
  const HWND listWnd = list->hwnd;
  ListRow& r = list->rows[static_cast<size_t>(row)];
  const UINT old = r.state;
  const UINT now = (old & ~mask) | (state & mask);
  if ((now & LVIS_SELECTED) && list->control.single_selection) {
    for (int i = 0; i < static_cast<int>(list->rows.size()); ++i) {
      if (i != row && (list->rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) {
        SetRowState(list, i, 0, LVIS_SELECTED, notify);
        if (!Find(listWnd)) return;
      }
    }
  }
  list->rows[static_cast<size_t>(row)].state = now;
  if (now & LVIS_SELECTED) list->selectionMark = row;
  if (!notify || old == now || !list->parent || !list->parent->attached) return;
  NMLISTVIEW nm = {};
  nm.hdr.hwndFrom = list->hwnd;
  nm.hdr.idFrom = list->id;
  nm.hdr.code = LVN_ITEMCHANGED;
  nm.iItem = row;
  nm.uNewState = now;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  nm.lParam = static_cast<LPARAM>(list->rows[static_cast<size_t>(row)].data);
  list->parent->attached->SendMessage(WM_NOTIFY, list->id, reinterpret_cast<LPARAM>(&nm));
}

}  // namespace afxdlg

using afxdlg::Find;
using afxdlg::WndImpl;
using afxdlg::WndRole;

// --- message maps ---

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchMessageMap(UINT message, UINT code, UINT id, NMHDR* notify, LRESULT* result) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) {
        e->pfn(this, notify, result);
        return TRUE;
      }
    }
  }
  return FALSE;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// --- data exchange failures ---

void AfxThrowUserException() { throw new CUserException(); }

CDataExchange::CDataExchange(CWnd* dialog, BOOL save_and_validate)
    : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  WndImpl* dialog = Find(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr);
  WndImpl* control = afxdlg::Child(dialog, static_cast<UINT>(id));
  if (!control) {
    std::fprintf(stderr, "dialog data exchange: no control with id %d\n", id);
    AfxThrowNotSupportedException();
  }
  m_hWndLastControl = control->hwnd;
  m_bEditLastControl = FALSE;
  return control->hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND wnd = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return wnd;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl) {
    if (CWnd* control = CWnd::FromHandle(m_hWndLastControl)) control->SetFocus();
  }
  AfxThrowUserException();
}

// --- CWnd ---

CWnd::CWnd() = default;

CWnd::~CWnd() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || wnd->attached != this) return;
  // A dialog that dies with its window open takes the window with it; a control only lets go,
  // so its dialog stays whole.
  if (wnd->role == WndRole::kControl) {
    wnd->attached = nullptr;
    m_hWnd = nullptr;
    return;
  }
  afxdlg::Destroy(wnd);
}

CWnd* CWnd::FromHandle(HWND wnd) {
  WndImpl* impl = Find(wnd);
  if (!impl) return nullptr;
  if (impl->attached) return impl->attached;
  if (!impl->wrapper) {
    impl->wrapper.reset(afxdlg::NewWrapper(impl));
    impl->wrapper->m_hWnd = wnd;
  }
  return impl->wrapper.get();
}

CWnd* CWnd::FromHandlePermanent(HWND wnd) {
  WndImpl* impl = Find(wnd);
  return impl ? impl->attached : nullptr;
}

BOOL CWnd::Attach(HWND wnd) {
  WndImpl* impl = Find(wnd);
  if (!impl || m_hWnd || (impl->attached && impl->attached != this)) return FALSE;
  impl->attached = this;
  m_hWnd = wnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND wnd = m_hWnd;
  if (WndImpl* impl = Find(wnd)) {
    if (impl->attached == this) impl->attached = nullptr;
  }
  m_hWnd = nullptr;
  return wnd;
}

BOOL CWnd::SubclassWindow(HWND wnd) {
  if (!Attach(wnd)) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  WndImpl* control = afxdlg::Child(Find(parent->m_hWnd), id);
  return control ? SubclassWindow(control->hwnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::DestroyWindow() {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const HWND handle = m_hWnd;
  OnDestroy();
  if ((wnd = Find(handle)) != nullptr) afxdlg::Destroy(wnd);
  PostNcDestroy();
  return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
  WndImpl* control = afxdlg::Child(Find(m_hWnd), static_cast<UINT>(id));
  return control ? FromHandle(control->hwnd) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? static_cast<int>(wnd->id) : 0;
}

CWnd* CWnd::GetParent() const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return nullptr;
  if (wnd->parent) return FromHandle(wnd->parent->hwnd);
  return nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const BOOL wasDisabled = wnd->enabled ? FALSE : TRUE;
  wnd->enabled = enable != FALSE;
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd && wnd->enabled ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int cmd) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const BOOL wasVisible = wnd->visible ? TRUE : FALSE;
  wnd->visible = cmd != SW_HIDE;
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd || !wnd->visible) return FALSE;
  // A control is seen only while its dialog is.
  for (WndImpl* p = wnd->parent; p; p = p->parent)
    if (!p->visible) return FALSE;
  return TRUE;
}

void CWnd::SetWindowText(LPCWSTR text) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return;
  // A drop-down list has no edit to take a text.
  if (wnd->role == WndRole::kControl && wnd->control.kind == DialogControlKind::kComboBox &&
      wnd->control.combo == ComboStyle::kDropDownList)
    return;
  wnd->text = text ? text : L"";
}

void CWnd::GetWindowText(CString& text) const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) {
    text.Empty();
    return;
  }
  if (wnd->role == WndRole::kControl && wnd->control.kind == DialogControlKind::kComboBox) {
    text = CString(afxdlg::ComboText(wnd));
    return;
  }
  text = CString(wnd->text);
}

int CWnd::GetWindowText(LPWSTR buffer, int size) const {
  if (!buffer || size <= 0) return 0;
  CString text;
  GetWindowText(text);
  const int n = std::min(text.GetLength(), size - 1);
  std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(n));
  buffer[n] = L'\0';
  return n;
}

int CWnd::GetWindowTextLength() const {
  CString text;
  GetWindowText(text);
  return text.GetLength();
}

void CWnd::Invalidate(BOOL) {
  if (WndImpl* wnd = Find(m_hWnd)) ++wnd->invalidations;
}

void CWnd::InvalidateRect(const RECT*, BOOL erase) { Invalidate(erase); }

BOOL CWnd::RedrawWindow(const RECT*, void*, UINT) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  ++wnd->invalidations;
  return TRUE;
}

CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return previous;
  WndImpl* dialog = afxdlg::DialogOf(wnd);
  if (dialog) afxdlg::MoveFocus(dialog, wnd->role == WndRole::kControl ? wnd : nullptr);
  return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(afxdlg::TheRegistry().focus); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const DWORD old = wnd->style;
  wnd->style = (old & ~remove) | add;
  if (add & WS_VISIBLE) wnd->visible = true;
  if (remove & WS_VISIBLE) wnd->visible = false;
  if (add & WS_DISABLED) wnd->enabled = false;
  if (remove & WS_DISABLED) wnd->enabled = true;
  return old != wnd->style ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const DWORD old = wnd->exStyle;
  wnd->exStyle = (old & ~remove) | add;
  return old != wnd->exStyle ? TRUE : FALSE;
}

DWORD CWnd::GetStyle() const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return 0;
  DWORD style = wnd->style & ~(WS_VISIBLE | WS_DISABLED);
  if (wnd->visible) style |= WS_VISIBLE;
  if (!wnd->enabled) style |= WS_DISABLED;
  return style;
}

DWORD CWnd::GetExStyle() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->exStyle : 0;
}

BOOL CWnd::SetWindowPos(const CWnd*, int, int, int, int, UINT flags) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  if (flags & SWP_SHOWWINDOW) wnd->visible = true;
  if (flags & SWP_HIDEWINDOW) wnd->visible = false;
  return TRUE;
}

void CWnd::MoveWindow(int, int, int, int, BOOL) {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!Find(m_hWnd)) return 0;
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wparam, lparam);
    case WM_NOTIFY: {
      LRESULT result = 0;
      OnNotify(wparam, lparam, &result);
      return result;
    }
    case WM_SETTEXT:
      SetWindowText(reinterpret_cast<LPCWSTR>(lparam));
      return TRUE;
    default:
      return 0;
  }
}

BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!Find(m_hWnd)) return FALSE;
  SendMessage(message, wparam, lparam);
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wparam, LPARAM) {
  return DispatchMessageMap(WM_COMMAND, HIWORD(wparam), LOWORD(wparam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lparam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lparam);
  if (!nm) return FALSE;
  return DispatchMessageMap(WM_NOTIFY, nm->code, static_cast<UINT>(nm->idFrom), nm, result);
}

void CWnd::SetDlgItemText(int id, LPCWSTR text) {
  if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* control = GetDlgItem(id)) control->GetWindowText(text);
  return text.GetLength();
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const {
  CString text;
  GetDlgItemText(id, text);
  const wchar_t* p = text.GetString();
  wchar_t* end = nullptr;
  errno = 0;
  long long value = std::wcstoll(p, &end, 10);
  while (end && std::iswspace(*end)) ++end;
  const bool ok = end != p && end && *end == L'\0' && errno == 0 && (is_signed || value >= 0) &&
                  value >= (is_signed ? INT_MIN : 0) && value <= (is_signed ? INT_MAX : static_cast<long long>(UINT_MAX));
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL is_signed) {
  CString text;
  if (is_signed) {
    text.Format(L"%d", static_cast<int>(value));
  } else {
    text.Format(L"%u", value);
  }
  SetDlgItemText(id, text);
}

void CWnd::CheckDlgButton(int id, UINT check) {
  if (WndImpl* control = afxdlg::Child(Find(m_hWnd), static_cast<UINT>(id))) control->check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  WndImpl* control = afxdlg::Child(Find(m_hWnd), static_cast<UINT>(id));
  return control ? static_cast<UINT>(control->check) : 0;
}

void CWnd::CheckRadioButton(int first_id, int last_id, int check_id) {
  WndImpl* dialog = Find(m_hWnd);
  if (!dialog) return;
  for (auto& c : dialog->children) {
    const int id = static_cast<int>(c->id);
    if (id >= first_id && id <= last_id) c->check = id == check_id ? BST_CHECKED : BST_UNCHECKED;
  }
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  return AfxShowMessageBox(CString(text), CString(caption ? caption : AfxGetAppName()), type);
}

BOOL CWnd::UpdateData(BOOL save_and_validate) {
  CDataExchange dx(this, save_and_validate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::OnDialogAction(const DialogAction& action, CString& error) {
  error = L"the control takes no " + action.Describe();
  return FALSE;
}

// --- raw handles ---

BOOL IsWindow(HWND wnd) { return Find(wnd) ? TRUE : FALSE; }

BOOL EnableWindow(HWND wnd, BOOL enable) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->EnableWindow(enable) : FALSE;
}

BOOL IsWindowEnabled(HWND wnd) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->IsWindowEnabled() : FALSE;
}

BOOL ShowWindow(HWND wnd, int cmd) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->ShowWindow(cmd) : FALSE;
}

BOOL IsWindowVisible(HWND wnd) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->IsWindowVisible() : FALSE;
}

BOOL DestroyWindow(HWND wnd) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->DestroyWindow() : FALSE;
}

BOOL InvalidateRect(HWND wnd, const RECT* rect, BOOL erase) {
  CWnd* w = CWnd::FromHandle(wnd);
  if (!w) return FALSE;
  w->InvalidateRect(rect, erase);
  return TRUE;
}

BOOL SetWindowTextW(HWND wnd, LPCWSTR text) {
  CWnd* w = CWnd::FromHandle(wnd);
  if (!w) return FALSE;
  w->SetWindowText(text);
  return TRUE;
}

int GetWindowTextW(HWND wnd, LPWSTR buffer, int size) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->GetWindowText(buffer, size) : 0;
}

int GetWindowTextLengthW(HWND wnd) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->GetWindowTextLength() : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
  WndImpl* control = afxdlg::Child(Find(dialog), static_cast<UINT>(id));
  return control ? control->hwnd : nullptr;
}

int GetDlgCtrlID(HWND wnd) {
  WndImpl* impl = Find(wnd);
  return impl ? static_cast<int>(impl->id) : 0;
}

HWND GetParent(HWND wnd) {
  WndImpl* impl = Find(wnd);
  return impl && impl->parent ? impl->parent->hwnd : nullptr;
}

HWND SetFocus(HWND wnd) {
  CWnd* previous = CWnd::GetFocus();
  if (CWnd* w = CWnd::FromHandle(wnd)) w->SetFocus();
  return previous ? previous->m_hWnd : nullptr;
}

HWND GetFocus() {
  CWnd* w = CWnd::GetFocus();
  return w ? w->m_hWnd : nullptr;
}

LRESULT SendMessageW(HWND wnd, UINT message, WPARAM wparam, LPARAM lparam) {
  CWnd* w = CWnd::FromHandle(wnd);
  return w ? w->SendMessage(message, wparam, lparam) : 0;
}

// --- data exchange ---

namespace {

WndImpl* ControlFor(CDataExchange* dx, int id, bool edit) {
  HWND wnd = edit ? dx->PrepareEditCtrl(id) : dx->PrepareCtrl(id);
  return Find(wnd);
}

CString ControlText(const WndImpl* control) {
  if (control->control.kind == DialogControlKind::kComboBox) return CString(afxdlg::ComboText(control));
  return CString(control->text);
}

void SetControlText(WndImpl* control, const CString& text) {
  if (control->control.kind == DialogControlKind::kComboBox && control->control.combo == ComboStyle::kDropDownList)
    return;
  control->text = text.str();
}

void Refuse(CDataExchange* dx, const wchar_t* message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

// The framework's number reading: blanks around, nothing else after the number, and a zero only
// when the text starts with '0' (so "-0" and "." are refused, as the framework refuses them).
bool ParseReal(const CString& text, double& value) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  const wchar_t first = *p;
  wchar_t* end = nullptr;
  const double d = std::wcstod(p, &end);
  if (d == 0.0 && first != L'0') return false;
  if (!std::isfinite(d)) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = d;
  return true;
}

bool ParseInteger(const CString& text, long long& value, bool is_signed) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  if (!is_signed && *p == L'-') return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long v = std::wcstoll(p, &end, 10);
  if (end == p || errno == ERANGE) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = v;
  return true;
}

template <class T>
void TextInteger(CDataExchange* dx, int id, T& value, bool is_signed, long long low, long long high) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    if (!ParseInteger(ControlText(control), v, is_signed) || v < low || v > high) Refuse(dx, L"Please enter an integer.");
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format(L"%lld", static_cast<long long>(value));
    SetControlText(control, text);
  }
}

template <class T>
void TextReal(CDataExchange* dx, int id, T& value, int digits) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    double v = 0.0;
    if (!ParseReal(ControlText(control), v)) Refuse(dx, L"Please enter a number.");
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format(L"%.*g", digits, static_cast<double>(value));
    SetControlText(control, text);
  }
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND wnd = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(wnd)) AfxThrowNotSupportedException();
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = control->check;
  } else {
    control->check = value;
  }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  WndImpl* first = ControlFor(dx, id, false);
  WndImpl* dialog = first->parent;
  // The group runs from `id` to the next control that starts a group.
  std::vector<WndImpl*> radios;
  bool inside = false;
  for (auto& c : dialog->children) {
    if (c.get() == first) {
      inside = true;
    } else if (inside && (c->style & WS_GROUP)) {
      break;
    }
    if (inside && c->control.kind == DialogControlKind::kRadio) radios.push_back(c.get());
  }
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < radios.size(); ++i)
      if (radios[i]->check == BST_CHECKED) value = static_cast<int>(i);
  } else {
    for (size_t i = 0; i < radios.size(); ++i)
      radios[i]->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
  } else {
    SetControlText(control, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { TextInteger(dx, id, value, true, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { TextInteger(dx, id, value, false, 0, UINT_MAX); }
void DDX_Text(CDataExchange* dx, int id, long& value) { TextInteger(dx, id, value, true, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* dx, int id, double& value) { TextReal(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { TextReal(dx, id, value, 6); }

namespace {

void ComboString(CDataExchange* dx, int id, CString& value, bool exact) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
    return;
  }
  // The matching item is selected; with none, an editable box shows the text as it is.
  const int found = afxdlg::FindItem(control, -1, value.str(), exact);
  if (found >= 0) {
    control->curSel = found;
    control->text = control->items[static_cast<size_t>(found)].text;
  } else {
    SetControlText(control, value);
  }
}

}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, true); }

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
    return;
  }
  control->curSel = (index >= 0 && index < static_cast<int>(control->items.size())) ? index : -1;
  if (control->control.combo != ComboStyle::kDropDownList)
    control->text = control->curSel >= 0 ? control->items[static_cast<size_t>(control->curSel)].text : std::wstring();
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
  } else {
    control->curSel = (index >= 0 && index < static_cast<int>(control->items.size())) ? index : -1;
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = control->curSel >= 0 ? CString(control->items[static_cast<size_t>(control->curSel)].text) : CString();
  } else {
    control->curSel = afxdlg::FindItem(control, -1, value.str(), false);
  }
}
