// UIFunction's message box, through the framework's UI driver.
#include "suite/QzLogicData/ui_function.h"

#include "mfc/uidriver.h"

namespace UIFunction {

int QZMessageBox(const CString& text, const CString& caption, UINT flags) {
  return AfxShowMessageBox(text, caption, flags);
}

}  // namespace UIFunction
