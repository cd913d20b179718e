// The seam between the framework's user interface and whoever answers it: the host installs
// a driver (its script answers message boxes and dialogs). With none installed, every box
// is answered as an unattended user would: OK for a plain box, No for a yes/no question,
// Cancel otherwise; the text goes to stderr so nothing is shown silently. Every box shown is
// also kept in a log that tests read.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "win/wintypes.h"

struct DialogAction;  // mfc/dlg_script.h

class CUiDriver {
 public:
  virtual ~CUiDriver() = default;
  // Shows a message box of `type` (MB_*) and returns the button chosen (IDOK, IDYES, ...).
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;

  // A modal dialog made from template `template_id` asks what the user does next. False when the
  // user has nothing more to do in it: the dialog is then cancelled (DialogError tells why).
  virtual bool NextDialogAction(UINT template_id, DialogAction& action) { return false; }
  // A dialog's window was made (modal: its run starts) and, for a modal run, how it ended.
  virtual void DialogOpened(UINT template_id, const CString& caption, bool modal) {}
  virtual void DialogClosed(UINT template_id, int result) {}
  // A dialog ran out of actions or could not perform one; it was cancelled.
  virtual void DialogError(UINT template_id, const CString& message) {}
};

// Not owned; pass null to remove the driver. Returns the previous one.
CUiDriver* AfxSetUiDriver(CUiDriver* driver);
CUiDriver* AfxGetUiDriver();

// Every box shown since the last clear, with the answer it got.
struct AfxShownMessageBox {
  CString text;
  CString caption;
  UINT type;
  int answer;
};
std::vector<AfxShownMessageBox> AfxMessageBoxLog();
void AfxClearMessageBoxLog();

// The answer of an unattended user to a box of `type`.
int AfxUnattendedAnswer(UINT type);
// Every message box of the framework, the Windows API and the suite goes through here.
int AfxShowMessageBox(const CString& text, const CString& caption, UINT type);

// The caption is the application name (AfxGetAppName).
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT help_id = 0);
// Text from string-table entry `prompt_id` through the current resource handle.
int AfxMessageBox(UINT prompt_id, UINT type = MB_OK, UINT help_id = static_cast<UINT>(-1));
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
