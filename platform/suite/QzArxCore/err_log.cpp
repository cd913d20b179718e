// Error reports on the command line and in the error log.
#include "suite/QzArxCore/err_log.h"

#include "arx/ed/print.h"

namespace {
std::vector<QzCls::oth::CErrLog::Entry>& Entries() {
  static std::vector<QzCls::oth::CErrLog::Entry> log;
  return log;
}
}  // namespace

void QzAcutPrintfErrMsg(const ACHAR* text) {
  if (text) acutPrintf(L"%s", text);
}

namespace QzCls::oth {

void CErrLog::PrintErrorMsg(const CString& text, int code) { Entries().push_back(Entry{text, code}); }
const std::vector<CErrLog::Entry>& CErrLog::Log() { return Entries(); }
void CErrLog::ClearLog() { Entries().clear(); }

}  // namespace QzCls::oth
