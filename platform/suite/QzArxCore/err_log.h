// The suite's error reports: a failure told on the command line, and the error log a module
// writes its failures to. The log is RECORDING: entries are kept, in order, for tests to read.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// Prints the text on the command line as it is (the caller gives the line break).
void QzAcutPrintfErrMsg(const ACHAR* text);

namespace QzCls::oth {

class CErrLog {
 public:
  struct Entry {
    CString text;
    int code;
  };
  // Adds an entry to the suite's error log.
  static void PrintErrorMsg(const CString& text, int code);
  static const std::vector<Entry>& Log();
  static void ClearLog();
};

}  // namespace QzCls::oth
