// Command-line output and display notifications.
#include "arx/ed/print.h"

#include <cstdarg>

#include "arx/ed/editor_session.h"
#include "mfc/cstring.h"

int acutPrintf(const ACHAR* format, ...) {
  if (!format) return 0;
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  AcEdSession::instance().write(text.str());
  return text.GetLength();
}

void acedUpdateDisplay() { ++AcEdSession::instance().display().updateDisplay; }

int acedRedraw(const ads_name, int mode) {
  if (mode < 1 || mode > 4) return RTERROR;
  ++AcEdSession::instance().display().redraws;
  return RTNORM;
}

bool acedIsInputPending() {
  AcEdInputSource* source = AcEdSession::instance().inputSource();
  return source && source->inputPending();
}
