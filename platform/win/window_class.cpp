// The window-class registry: one entry per (instance, class name), names compared without case.
#include "win/window_class.h"

#include <algorithm>
#include <cwctype>
#include <list>
#include <mutex>
#include <optional>

#include "win/system.h"

namespace {

struct Entry {
  RegisteredWindowClass pub;
  std::wstring folded;      // lower-case name, the lookup key
  std::wstring menu_name;   // owned copy when the menu is named by text
};

struct Registry {
  std::mutex mutex;
  std::list<Entry> classes;     // registration order; nodes stay put, so names do too
  std::vector<RegisteredWindowClass> history;
  ATOM next_atom = 0xC000;
  bool refusal_pending = false;
  std::wstring refusal_name;    // folded; empty refuses any name
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

std::wstring Fold(std::wstring_view name) {
  std::wstring out(name);
  for (auto& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return out;
}

bool IsGlobal(const Entry& e) { return (e.pub.cls.style & CS_GLOBALCLASS) != 0; }

// Points the entry's copy of the class at its own strings, so callers' buffers may go away.
void Rebind(Entry& e) {
  e.pub.cls.lpszClassName = e.pub.name.c_str();
  if (!e.menu_name.empty()) e.pub.cls.lpszMenuName = e.menu_name.c_str();
}

// A copy for callers: string pointers are cleared, since the copy outlives nothing it points to.
RegisteredWindowClass Snapshot(const Entry& e) {
  RegisteredWindowClass out = e.pub;
  out.cls.lpszClassName = nullptr;
  if (!e.menu_name.empty()) out.cls.lpszMenuName = nullptr;
  return out;
}

bool Matches(const Entry& e, LPCWSTR class_name, const std::wstring& folded) {
  if (IS_INTRESOURCE(class_name)) return e.pub.atom == LOWORD(reinterpret_cast<ULONG_PTR>(class_name));
  return e.folded == folded;
}

std::wstring FoldedName(LPCWSTR class_name) {
  return IS_INTRESOURCE(class_name) ? std::wstring() : Fold(class_name);
}

// Local classes of the instance first, then global ones, as the system searches.
const Entry* Find(const Registry& r, HINSTANCE instance, LPCWSTR class_name) {
  const std::wstring folded = FoldedName(class_name);
  for (const auto& e : r.classes)
    if (e.pub.instance == instance && Matches(e, class_name, folded)) return &e;
  for (const auto& e : r.classes)
    if (IsGlobal(e) && Matches(e, class_name, folded)) return &e;
  return nullptr;
}

ATOM NextAtom(Registry& r) {
  for (int tries = 0; tries < 0x4000; ++tries) {
    ATOM a = r.next_atom;
    r.next_atom = static_cast<ATOM>(a == 0xFFFF ? 0xC000 : a + 1);
    bool used = std::any_of(r.classes.begin(), r.classes.end(), [a](const Entry& e) { return e.pub.atom == a; });
    if (!used) return a;
  }
  return 0;
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName ||
      !wc->lpfnWndProc || wc->cbClsExtra < 0 || wc->cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const std::wstring folded = Fold(wc->lpszClassName);
  if (r.refusal_pending && (r.refusal_name.empty() || r.refusal_name == folded)) {
    r.refusal_pending = false;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  const bool global = (wc->style & CS_GLOBALCLASS) != 0;
  for (const auto& e : r.classes) {
    if (e.folded == folded && (e.pub.instance == wc->hInstance || (global && IsGlobal(e)))) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  ATOM atom = NextAtom(r);
  if (!atom) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  Entry e;
  e.pub.instance = wc->hInstance;
  e.pub.name = wc->lpszClassName;
  e.pub.atom = atom;
  e.pub.cls = *wc;
  e.folded = folded;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) e.menu_name = wc->lpszMenuName;
  r.classes.push_back(std::move(e));
  Rebind(r.classes.back());
  r.history.push_back(Snapshot(r.classes.back()));
  return atom;
}

BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance) {
  if (!class_name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const std::wstring folded = FoldedName(class_name);
  auto it = std::find_if(r.classes.begin(), r.classes.end(), [&](const Entry& e) {
    return e.pub.instance == instance && Matches(e, class_name, folded);
  });
  if (it == r.classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  r.classes.erase(it);
  return TRUE;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR class_name, WNDCLASSW* wc) {
  if (!class_name || !wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const Entry* e = Find(r, instance, class_name);
  if (!e) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *wc = e->pub.cls;
  wc->lpszClassName = class_name;
  return TRUE;
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }

std::vector<RegisteredWindowClass> RegisteredWindowClasses() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<RegisteredWindowClass> out;
  for (const auto& e : r.classes) out.push_back(Snapshot(e));
  return out;
}

std::vector<RegisteredWindowClass> WindowClassRegistrationHistory() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.history;
}

void RefuseNextClassRegistration(LPCWSTR class_name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.refusal_pending = true;
  r.refusal_name = class_name ? Fold(class_name) : std::wstring();
}

void ResetWindowClassRegistry() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.classes.clear();
  r.history.clear();
  r.refusal_pending = false;
  r.refusal_name.clear();
}
