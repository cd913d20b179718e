// The crash handler: the fault goes to the command line, the drawing to its recovery copy.
#include "suite/QzClassCore/try_catch.h"

#include "arx/ed/print.h"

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
  calls_.push_back(call);
  return EXCEPTION_EXECUTE_HANDLER;
}
