// CDialog: modal runs and modeless windows made from a dialog template of the current resources.
// SCRIPTED: a modal run takes the user's actions from the UI driver until EndDialog; REAL: the
// window, its controls (with the template's initial combo items) and their state.
#pragma once

#include "mfc/dlg_wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT template_id, CWnd* parent = nullptr);
  ~CDialog() override;

  // -1 when the current resources hold no such template or the window cannot be made; else
  // what EndDialog was given. The window is destroyed before it returns.
  virtual INT_PTR DoModal();
  // A modeless window (hidden until shown); FALSE when it cannot be made.
  virtual BOOL Create(UINT template_id, CWnd* parent = nullptr);
  BOOL Create(LPCWSTR template_name, CWnd* parent = nullptr);

  // Ends a modal run with `result`; a modeless window is only hidden.
  void EndDialog(int result);

  // The base initialisation: the template's initial combo items, then UpdateData(FALSE).
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), then EndDialog(IDOK) only when that succeeded.
  virtual void OnOK();
  virtual void OnCancel();

  void NextDlgCtrl() const {}
  void GotoDlgCtrl(CWnd* control);
  DWORD GetDefID() const;

  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  // The template the dialog was constructed with.
  UINT m_nTemplateID = 0;
  int m_nModalResult = -1;

  DECLARE_MESSAGE_MAP()
};
