// The suite's load and unload reports of its modules, and the save of the current drawing used by
// the crash filter. RECORDING: the reports are kept for tests; the save goes to the document.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "win/wintypes.h"

namespace QzFun::oth {

// A module reports its build date ("Mmm dd yyyy") and time ("hh:mm:ss") when it loads and unloads.
void QzArxVersion(HINSTANCE instance, CString buildDate, CString buildTime);
void QzArxUnloadInfo(HINSTANCE instance, CString buildDate, CString buildTime);

struct ArxReport {
  bool load = true;  // false: unload
  HINSTANCE instance = nullptr;
  CString buildDate;
  CString buildTime;
};
const std::vector<ArxReport>& ArxReports();
void ClearArxReports();

}  // namespace QzFun::oth

class CGUtilDb {
 public:
  // Writes the recovery copy of the current drawing through the current document; a copy that
  // cannot be written is reported on the command line.
  static void SaveCurDb();
  // How many recovery copies were written and how many could not be (for tests).
  static int SavesDone();
  static int SavesFailed();
};
