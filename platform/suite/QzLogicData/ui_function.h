// UIFunction: the suite's message box, shown through the host's UI driver (mfc/uidriver.h), so the
// host's script answers it and its transcript records it. SCRIPTED.
#pragma once

#include "mfc/cstring.h"
#include "win/wintypes.h"

namespace UIFunction {

// Shows `text` with `caption`; `flags` as a Windows message box (0 plain, 64 information,
// 68 a Yes/No question). Returns the button pressed (IDOK 1, IDYES 6, IDNO 7, ...).
int QZMessageBox(const CString& text, const CString& caption, UINT flags);

}  // namespace UIFunction
