// The window-handle calls: the Windows functions on a raw handle, through the window's object.
#include "mfc/dlg_impl.h"

using afxdlg::Find;
using afxdlg::WndImpl;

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
