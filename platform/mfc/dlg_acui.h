// The CAD application's extensible dialogs and pick button. Headless they behave as CDialog; the editor-command bracket hides the
// dialog while the command line answers picks (the prompts take their answers from the editor's
// input while the dialog waits) and shows it again. REAL state; SCRIPTED user actions.
#pragma once

#include "mfc/dlg_controls.h"
#include "mfc/dlg_dialog.h"

class CAdUiDialog : public CDialog {
  DECLARE_DYNAMIC(CAdUiDialog)

 public:
  CAdUiDialog() = default;
  explicit CAdUiDialog(UINT template_id, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

  // Hides the dialog so the user can work on the command line; TRUE while the dialog is alive.
  BOOL BeginEditorCommand();
  // Shows the dialog again after the editor work (`restore` FALSE leaves it hidden).
  void CompleteEditorCommand(BOOL restore = TRUE);
  // Shows the dialog again and cancels it.
  void CancelEditorCommand();
  bool InEditorCommand() const { return editorCommand_; }

 private:
  bool editorCommand_ = false;
};

class CAcUiDialog : public CAdUiDialog {
  DECLARE_DYNAMIC(CAcUiDialog)

 public:
  CAcUiDialog() = default;
  explicit CAcUiDialog(UINT template_id, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CAdUiDialog(template_id, parent, resources) {}
};

// The button that starts a pick in the drawing; it shows the application's own pick image.
class CAcUiPickButton : public CBitmapButton {
  DECLARE_DYNAMIC(CAcUiPickButton)

 public:
  // TRUE once the button is bound to a control; the image is the application's, not a resource.
  BOOL AutoLoad();
  bool IsLoaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};
