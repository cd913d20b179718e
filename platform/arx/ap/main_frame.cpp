// The application's main frame is the framework's main window.
#include "arx/ap/main_frame.h"

CWnd* acedGetAcadFrame() { return AfxGetMainWnd(); }
