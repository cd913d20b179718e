// Module load and unload reports, and the recovery save of the current drawing.
#include "suite/QzArxCore/arx_info.h"

#include "arx/ap/documents.h"
#include "arx/ed/print.h"

namespace QzFun::oth {

namespace {
std::vector<ArxReport>& Reports() {
  static std::vector<ArxReport> reports;
  return reports;
}
}  // namespace

void QzArxVersion(HINSTANCE instance, CString buildDate, CString buildTime) {
  Reports().push_back(ArxReport{true, instance, buildDate, buildTime});
}

void QzArxUnloadInfo(HINSTANCE instance, CString buildDate, CString buildTime) {
  Reports().push_back(ArxReport{false, instance, buildDate, buildTime});
}

const std::vector<ArxReport>& ArxReports() { return Reports(); }
void ClearArxReports() { Reports().clear(); }

}  // namespace QzFun::oth

namespace {
int g_saves = 0;
int g_failedSaves = 0;
}  // namespace

void CGUtilDb::SaveCurDb() {
  AcApDocument* doc = acDocManager->curDocument();
  if (doc && doc->saveRecoveryCopy()) {
    ++g_saves;
    return;
  }
  ++g_failedSaves;
  acutPrintf(L"\nThe recovery copy of the drawing could not be written.\n");
}

int CGUtilDb::SavesDone() { return g_saves; }
int CGUtilDb::SavesFailed() { return g_failedSaves; }
