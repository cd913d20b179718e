// The project's elevation limits, which elevations typed in dialogs are checked against.
// REAL: a value passes when it lies within the limits (millimetres, bounds included); the limits
// are the project's and can be set (the host or a test sets them; the defaults are wide).
#pragma once

#include "mfc/cstring.h"

class CBgLimitOpr {
 public:
  static CBgLimitOpr& GetInstance();

  // TRUE when `mm` lies within the limits.
  BOOL CheckdBgMM(double mm) const;
  // What the user is told when a value is outside: the limits.
  CString GetHintMsg() const;

  void SetLimitsMM(double lowest, double highest);
  double GetLowestMM() const { return lowest_; }
  double GetHighestMM() const { return highest_; }

 private:
  CBgLimitOpr() = default;
  double lowest_ = -100000.0;
  double highest_ = 500000.0;
};
