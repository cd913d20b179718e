// Message boxes: through the host's driver, or answered as an unattended user would.
#include "mfc/uidriver.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "mfc/module_state.h"

namespace {
std::atomic<CUiDriver*> g_driver{nullptr};

struct BoxLog {
  std::mutex mutex;
  std::vector<AfxShownMessageBox> boxes;
};
BoxLog& TheBoxLog() {
  static BoxLog log;
  return log;
}

void LogBox(const CString& text, const CString& caption, UINT type, int answer) {
  BoxLog& log = TheBoxLog();
  std::lock_guard lock(log.mutex);
  log.boxes.push_back({text, caption, type, answer});
}

const char* AnswerName(int answer) {
  switch (answer) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDNO: return "No";
    default: return "?";
  }
}
}  // namespace

CUiDriver* AfxSetUiDriver(CUiDriver* driver) { return g_driver.exchange(driver); }
CUiDriver* AfxGetUiDriver() { return g_driver.load(); }

int AfxUnattendedAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    // No cancel button on this box: Abort is its way out.
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
  }
}

std::vector<AfxShownMessageBox> AfxMessageBoxLog() {
  BoxLog& log = TheBoxLog();
  std::lock_guard lock(log.mutex);
  return log.boxes;
}

void AfxClearMessageBoxLog() {
  BoxLog& log = TheBoxLog();
  std::lock_guard lock(log.mutex);
  log.boxes.clear();
}

int AfxShowMessageBox(const CString& text, const CString& caption, UINT type) {
  if (CUiDriver* driver = AfxGetUiDriver()) {
    const int answer = driver->MessageBox(text, caption, type);
    LogBox(text, caption, type, answer);
    return answer;
  }
  const int answer = AfxUnattendedAnswer(type);
  std::fprintf(stderr, "[message box%s%s] %s -> %s\n", caption.IsEmpty() ? "" : ": ",
               caption.ToUtf8().c_str(), text.ToUtf8().c_str(), AnswerName(answer));
  LogBox(text, caption, type, answer);
  return answer;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
  return AfxShowMessageBox(CString(text), CString(AfxGetAppName()), type);
}

int AfxMessageBox(UINT prompt_id, UINT type, UINT) {
  CString text;
  text.LoadString(prompt_id);
  return AfxShowMessageBox(text, CString(AfxGetAppName()), type);
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  // A null caption is the system's "Error", as Windows gives it.
  return AfxShowMessageBox(CString(text), CString(caption ? caption : L"Error"), type);
}
