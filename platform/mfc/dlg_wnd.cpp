// CWnd: a window object over the registry's window state, and the application's main window.
#include "mfc/dlg_wnd.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "mfc/dlg_controls.h"
#include "mfc/dlg_impl.h"
#include "mfc/module_state.h"
#include "mfc/dlg_script.h"
#include "mfc/uidriver.h"

// Gives each window object its behaviour by looking up the state record behind its handle on
// nearly every call, then reading or changing that record. Since the record holds text, enabled
// and visible flags, styles and check state, a lookup that finds nothing makes a call return a
// neutral value or do nothing. A record links back to at most one attached object; windows without
// one are reached through a wrapper the record keeps. The dialog-item methods find a child by id
// and then work through the same record or the child's own methods.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

using afxdlg::Find;
using afxdlg::WndImpl;
using afxdlg::WndRole;

CWnd::CWnd() = default;

// A wrapper made by FromHandle is never the record's attached object, so it leaves at the first
// test and cannot destroy the window that owns it. Destroy is called directly here, because
// virtual hooks such as OnDestroy would no longer reach a derived class from this destructor.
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
  // The wrapper is built once and kept in the record, so repeated calls give the same pointer. Its
  // handle is set directly, not through Attach, which leaves `attached` null: FromHandlePermanent
  // still answers null and a real object can attach later.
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

// One object per window and one window per object: an object that already holds a handle is
// refused, even for the same window, until Detach clears it.
BOOL CWnd::Attach(HWND wnd) {
  WndImpl* impl = Find(wnd);
  if (!impl || m_hWnd || (impl->attached && impl->attached != this)) return FALSE;
  impl->attached = this;
  m_hWnd = wnd;
  return TRUE;
}

// The window itself lives on. Its record is released only if it points to this object, so another
// object's attachment is never cut.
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
  // Runs after Attach so that an override can already use m_hWnd.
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
  // OnDestroy may have closed the window itself, so the record is looked up again by the saved
  // handle; the earlier pointer could dangle.
  if ((wnd = Find(handle)) != nullptr) afxdlg::Destroy(wnd);
  // Comes last, and no member is touched after it, so an override may delete the object.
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
  // A null text clears the window's text.
  wnd->text = text ? text : L"";
}

void CWnd::GetWindowText(CString& text) const {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) {
    text.Empty();
    return;
  }
  // A combo box answers with the text ComboText works out, not with the stored window text.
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
  // One place is kept for the terminator: with size 4, "Hello" is copied as "Hel" and 3 is
  // returned.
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
  // Read before the focus moves, since it is the return value.
  CWnd* previous = GetFocus();
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return previous;
  WndImpl* dialog = afxdlg::DialogOf(wnd);
  // A window that is not a control passes null, naming no control to take the focus.
  if (dialog) afxdlg::MoveFocus(dialog, wnd->role == WndRole::kControl ? wnd : nullptr);
  return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(afxdlg::FocusedWindow()); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  const DWORD old = wnd->style;
  // Removal comes first, so a bit in both masks ends up set in the stored style.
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
  // These two bits are rebuilt from the flags, because ShowWindow and EnableWindow change the
  // flags alone. After ShowWindow(SW_HIDE) the stored style may still hold WS_VISIBLE, but the
  // result does not.
  DWORD style = wnd->style & ~(WS_VISIBLE | WS_DISABLED);
  if (wnd->visible) style |= WS_VISIBLE;
  if (!wnd->enabled) style |= WS_DISABLED;
  return style;
}

DWORD CWnd::GetExStyle() const {
  WndImpl* wnd = Find(m_hWnd);
  return wnd ? wnd->exStyle : 0;
}

// Position, size and order are ignored; only the show and hide flags act, and hide wins when both
// are given.
BOOL CWnd::SetWindowPos(const CWnd*, int, int, int, int, UINT flags) {
  WndImpl* wnd = Find(m_hWnd);
  if (!wnd) return FALSE;
  if (flags & SWP_SHOWWINDOW) wnd->visible = true;
  if (flags & SWP_HIDEWINDOW) wnd->visible = false;
  return TRUE;
}

void CWnd::MoveWindow(int, int, int, int, BOOL) {}

void CWnd::SetDlgItemText(int id, LPCWSTR text) {
  if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* control = GetDlgItem(id)) control->GetWindowText(text);
  return text.GetLength();
}

// The whole text must be one decimal number, with blanks allowed around it. " 42 " gives 42, while
// "12a", an empty text or a missing control gives 0 with `translated` FALSE. Pass `translated` to
// tell a real 0 from a failure.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const {
  CString text;
  GetDlgItemText(id, text);
  const wchar_t* p = text.GetString();
  wchar_t* end = nullptr;
  errno = 0;
  long long value = std::wcstoll(p, &end, 10);
  while (end && std::iswspace(*end)) ++end;
  // Parsing in long long lets the range check see values beyond 32 bits. "-1" is refused when
  // unsigned; when signed it returns as 4294967295, to be cast back to int.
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
    // With range 10 to 12 and check_id 11, 10 and 12 are cleared and 11 is set; children outside
    // the range keep their state. A check_id outside the range clears the whole group.
    if (id >= first_id && id <= last_id) c->check = id == check_id ? BST_CHECKED : BST_UNCHECKED;
  }
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  return AfxShowMessageBox(CString(text), CString(caption ? caption : AfxGetAppName()), type);
}

// The base refuses each action; a control that accepts some overrides this.
BOOL CWnd::OnDialogAction(const DialogAction& action, CString& error) {
  error = L"the control takes no " + action.Describe();
  return FALSE;
}

CWnd* AfxGetMainWnd() {
  // The initializer runs once, on the first call, and later calls return the same window.
  static CWnd* frame = [] {
    auto* wnd = new CWnd;  // lives as long as the application
    afxdlg::WndImpl* impl = afxdlg::NewTopLevel(afxdlg::WndRole::kFrame);
    impl->text = L"cadhost";
    impl->visible = true;
    wnd->Attach(impl->hwnd);
    return wnd;
  }();
  return frame;
}
