// The window registry: the state of every live window by its handle, and the focus, list and
// notification helpers that the framework's windows and controls share.
#include <algorithm>
#include <cwctype>
#include <map>

#include "mfc/dlg_controls.h"
#include "mfc/dlg_impl.h"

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

}  // namespace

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

namespace {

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

HWND FocusedWindow() { return TheRegistry().focus; }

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
