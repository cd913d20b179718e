// The crash handler: the fault goes to the command line, the drawing to its recovery copy, and
// the user says whether the fault goes on to the CAD host.
#include "suite/QzClassCore/try_catch.h"

#include "arx/ed/print.h"
#include "mfc/uidriver.h"

CQZTryCatch* CQZTryCatch::Instance() {
  static CQZTryCatch handler;
  return &handler;
}

int CQZTryCatch::ExceptFun(EXCEPTION_POINTERS* info, void (*save)()) {
  Call call;
  const EXCEPTION_RECORD* record = info ? info->ExceptionRecord : nullptr;
  if (record) {
    call.code = record->ExceptionCode;
    if (record->what) call.message = CString(record->what);
  }
  CString shown = call.message.IsEmpty() ? CString(L"unknown error") : call.message;
  acutPrintf(L"\nThe command was stopped by an error: %s\n", shown.GetString());
  if (save) {
    call.saveCalled = true;
    // The handler runs while a fault is being handled; a failing save must not start another.
    try {
      save();
    } catch (...) {
      call.saveFailed = true;
      acutPrintf(L"\nThe recovery copy of the drawing could not be written.\n");
    }
  }
  CString question;
  question.Format(L"The command was stopped by an error: %s. Pass it on to the CAD application? No ends the "
                  L"command and work goes on.",
                  shown.GetString());
  // Passing on is the step that can close the application, so only an explicit Yes takes it.
  const int answer = AfxShowMessageBox(question, kQuestionCaption, MB_YESNO | MB_ICONSTOP);
  call.result = answer == IDYES ? EXCEPTION_CONTINUE_SEARCH : EXCEPTION_EXECUTE_HANDLER;
  calls_.push_back(call);
  return call.result;
}
