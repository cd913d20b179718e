// The CAD application's dialog classes and pick button.
#include "mfc/dlg_acui.h"

#include "mfc/dlg_impl.h"

// Hides a dialog while an editor command runs by clearing the visible flag in its window record,
// then sets the flag again afterwards, provided the record still exists.
IMPLEMENT_DYNAMIC(CAdUiDialog, CDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAcUiPickButton, CBitmapButton)

CAdUiDialog::CAdUiDialog(UINT template_id, CWnd* parent, HINSTANCE) : CDialog(template_id, parent) {}

BOOL CAdUiDialog::BeginEditorCommand() {
  afxdlg::WndImpl* wnd = afxdlg::Find(m_hWnd);
  if (!wnd) return FALSE;
  editorCommand_ = true;
  wnd->visible = false;
  return TRUE;
}

void CAdUiDialog::CompleteEditorCommand(BOOL restore) {
  editorCommand_ = false;
  if (!restore) return;
  if (afxdlg::WndImpl* wnd = afxdlg::Find(m_hWnd)) wnd->visible = true;
}

void CAdUiDialog::CancelEditorCommand() {
  CompleteEditorCommand(TRUE);
  // The dialog is restored first, so the IDCANCEL handling runs with editorCommand_ already false.
  if (m_hWnd) SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

BOOL CAcUiPickButton::AutoLoad() {
  loaded_ = m_hWnd != nullptr;
  return loaded_ ? TRUE : FALSE;
}
