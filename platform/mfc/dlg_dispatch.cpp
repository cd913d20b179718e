// Message dispatch: the message maps and how a window's messages reach them.
#include "mfc/dlg_impl.h"

// Routes a window's messages to handlers found in static tables. SendMessage splits commands from
// notifications, OnCommand and OnNotify unpack the code and id, and DispatchMessageMap searches
// the tables from the most derived class down to the base. A null handler ends a table and a null
// base getter ends the chain.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

using afxdlg::Find;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The first match wins, so a derived entry hides a base one for the same code and id. An entry
// covers an inclusive id range: 100 to 102 takes 101. TRUE means a handler ran, whatever it did.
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

// Delivers at once: the handler has finished before this returns, and its result is dropped.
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
