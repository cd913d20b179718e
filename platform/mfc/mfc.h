// Everything of the framework stand-in at once, for code that uses a little of each.
#pragma once

#include "mfc/cad_ui.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/module_state.h"
#include "mfc/object.h"
#include "mfc/uidriver.h"
#include "win/resources.h"
#include "win/system.h"
#include "win/wide_crt.h"
#include "win/window_class.h"
#include "win/wintypes.h"
