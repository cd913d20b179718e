// CQzDialogBase: the suite's dialog base (its modeless bars and property dialogs). Headless it
// behaves as the CAD application's extensible dialog.
#pragma once

#include "mfc/dlg_acui.h"

class CQzDialogBase : public CAcUiDialog {
  DECLARE_DYNAMIC(CQzDialogBase)

 public:
  CQzDialogBase() = default;
  explicit CQzDialogBase(UINT template_id, CWnd* parent = nullptr) : CAcUiDialog(template_id, parent) {}
};
