// The CAD application's main frame window. REAL: the framework's main window (AfxGetMainWnd).
#pragma once

#include "mfc/dlg_wnd.h"

// The application's main frame window: always alive, visible, the parent of modeless bars.
CWnd* acedGetAcadFrame();
