// CCmdTarget with its message maps, CWnd, and dialog data exchange (UpdateData, DDX_*).
// REAL: windows are headless state (text, enabled, visible, focus, control contents) that lives
// from creation to DestroyWindow; notifications reach the owner's message map as they would under
// Windows, and programmatic changes send none. What a user does comes from mfc/dlg_script.h.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/object.h"
#include "mfc/dlg_types.h"
#include "win/wintypes.h"

class CCmdTarget;
class CWnd;
struct DialogAction;

// One message-map row: a command code or notify code from one control id (or a range).
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  void (*pfn)(CCmdTarget* target, NMHDR* notify, LRESULT* result);
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Runs the first row of this class's map, then its bases', that matches; FALSE when none does.
  BOOL DispatchMessageMap(UINT message, UINT code, UINT id, NMHDR* notify, LRESULT* result);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                    \
 protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap();  \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
    using ThisClass [[maybe_unused]] = theClass;                                        \
    using TheBaseClass = baseClass;                                                     \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                \
      {0, 0, 0, 0, nullptr}};                                                            \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                  \
  }

#define ON_CONTROL(code, id, memberFxn)                                                       \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),         \
   [](CCmdTarget* t, NMHDR*, LRESULT*) { (static_cast<ThisClass*>(t)->*(memberFxn))(); }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_BN_CLICKED_RANGE(firstId, lastId, memberFxn)                                       \
  {WM_COMMAND, BN_CLICKED, static_cast<UINT>(firstId), static_cast<UINT>(lastId),             \
   [](CCmdTarget* t, NMHDR*, LRESULT*) { (static_cast<ThisClass*>(t)->*(memberFxn))(); }},
// The handler takes (NMHDR*, LRESULT*); the result starts at 0.
#define ON_NOTIFY(code, id, memberFxn)                                                        \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),          \
   [](CCmdTarget* t, NMHDR* n, LRESULT* r) { (static_cast<ThisClass*>(t)->*(memberFxn))(n, r); }},

// Thrown by CDataExchange::Fail after the user was told why; UpdateData catches it.
class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)

 public:
  explicit CUserException(BOOL auto_delete = TRUE) : CSimpleException(auto_delete) {}
};
[[noreturn]] void AfxThrowUserException();

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save_and_validate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // The control's handle; a dialog without that control is a programming error
  // (CNotSupportedException).
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Gives the focus back to the control that failed and ends the exchange.
  [[noreturn]] void Fail();
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object attached to a live window, else a wrapper of the control's own kind that lives as
  // long as the window; null for a handle that names no live window.
  static CWnd* FromHandle(HWND wnd);
  static CWnd* FromHandlePermanent(HWND wnd);
  BOOL Attach(HWND wnd);
  HWND Detach();
  BOOL SubclassWindow(HWND wnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  virtual void PreSubclassWindow() {}

  virtual BOOL DestroyWindow();

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;

  // Both return the previous state, as the system does: EnableWindow whether the window was
  // disabled, ShowWindow whether it was visible.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;

  void SetWindowText(LPCWSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowText(LPWSTR buffer, int size) const;
  int GetWindowTextLength() const;

  // Counted, since nothing is painted; tests read the counts through the probe.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  BOOL RedrawWindow(const RECT* rect = nullptr, void* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void UpdateWindow() {}

  // Moving the focus sends the kill-focus notification of the control that loses it.
  CWnd* SetFocus();
  static CWnd* GetFocus();

  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  DWORD GetStyle() const;
  DWORD GetExStyle() const;

  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void CenterWindow(CWnd* alternate_owner = nullptr) {}

  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  // Delivered at once: a headless dialog has no queue that could run later.
  BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

  void SetDlgItemText(int id, LPCWSTR text);
  int GetDlgItemText(int id, CString& text) const;
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL is_signed = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL is_signed = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first_id, int last_id, int check_id);

  // The caption defaults to the application name.
  int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

  // Runs DoDataExchange; FALSE when a value was refused (the user was told, the focus is back on
  // the control that failed).
  BOOL UpdateData(BOOL save_and_validate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx) {}

  virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam);
  virtual BOOL OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result);
  virtual void OnDestroy() {}
  virtual void PostNcDestroy() {}

  // A scripted user action aimed at this control (grids, drawings); FALSE with `error` when the
  // control cannot take it.
  virtual BOOL OnDialogAction(const DialogAction& action, CString& error);
  // What the control shows as rows of texts, for the probe (grids, drawings).
  virtual void DescribeContent(std::vector<std::vector<CString>>& rows) const {}

  DECLARE_MESSAGE_MAP()
};

// The main window of the CAD application, parent of its modeless bars.
CWnd* AfxGetMainWnd();

// Data exchange. Loading writes the member into the control; saving reads it back, and a number
// that does not parse is refused with the framework's message (the exchange then fails).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
