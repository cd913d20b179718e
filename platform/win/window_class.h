// Win32 window classes: a registry keyed by (instance, class name), as the system keeps it.
// REAL: registration, lookup and removal behave as on Windows (names compare without case,
// a class exists once per instance, CS_GLOBALCLASS classes are seen from every instance).
#pragma once

#include <string>
#include <vector>

#include "win/wintypes.h"

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
using WNDCLASS = WNDCLASSW;
using PWNDCLASSW = WNDCLASSW*;
using LPWNDCLASSW = WNDCLASSW*;

// Returns the class atom, or 0 with the last error set (already exists, bad argument, refused).
ATOM RegisterClassW(const WNDCLASSW* wc);
BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance);
// Fills *wc from the class registered for `instance` (or a global class); lpszClassName is
// set to the caller's `class_name`. FALSE with ERROR_CLASS_DOES_NOT_EXIST when there is none.
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR class_name, WNDCLASSW* wc);

// The system's default window procedure: nothing is drawn headless, so every message answers 0.
LRESULT DefWindowProcW(HWND wnd, UINT message, WPARAM wparam, LPARAM lparam);


// For tests and the host.
struct RegisteredWindowClass {
  HINSTANCE instance;
  std::wstring name;
  ATOM atom;
  WNDCLASSW cls;  // as registered; its string pointers are null (the name is in `name`)
};
// The classes registered now, in registration order.
std::vector<RegisteredWindowClass> RegisteredWindowClasses();
// Every successful registration since the last reset, in order (a class registered,
// removed and registered again shows twice).
std::vector<RegisteredWindowClass> WindowClassRegistrationHistory();
// The next RegisterClassW call for `class_name` (any name when null) fails with
// ERROR_NOT_ENOUGH_MEMORY, so a caller's refused-registration path can be exercised.
void RefuseNextClassRegistration(LPCWSTR class_name = nullptr);
// Forgets every class, the history and any pending refusal.
void ResetWindowClassRegistry();
