// The suite's dialog base.
#include "suite/QzLogicKernel/dialog_base.h"

IMPLEMENT_DYNAMIC(CQzDialogBase, CAcUiDialog)
