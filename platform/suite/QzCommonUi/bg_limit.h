// The project's elevation limits, which elevations typed in dialogs are checked against.
// REAL: a value passes when it lies within the limits (millimetres, bounds included); the limits
// are the project's settings (suite/QzProjectDb/project_settings.h), held in metres there.
#pragma once

#include "mfc/cstring.h"

class CBgLimitOpr {
 public:
  static CBgLimitOpr& GetInstance();

  // TRUE when `mm` lies within the limits.
  BOOL CheckdBgMM(double mm) const;
  // What the user is told when a value is outside: the limits.
  CString GetHintMsg() const;

  double GetLowestMM() const;
  double GetHighestMM() const;

 private:
  CBgLimitOpr() = default;
};
