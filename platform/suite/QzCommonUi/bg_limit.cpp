// Elevation limits.
#include "suite/QzCommonUi/bg_limit.h"

#include <cmath>

#include "suite/QzClassCore/numbers.h"

CBgLimitOpr& CBgLimitOpr::GetInstance() {
  static CBgLimitOpr limits;
  return limits;
}

BOOL CBgLimitOpr::CheckdBgMM(double mm) const {
  return std::isfinite(mm) && mm >= lowest_ && mm <= highest_ ? TRUE : FALSE;
}

CString CBgLimitOpr::GetHintMsg() const {
  return L"标高超出范围,应在" + qzcommon::SimpleStr(lowest_, 3) + L"mm至" + qzcommon::SimpleStr(highest_, 3) + L"mm之间!";
}

void CBgLimitOpr::SetLimitsMM(double lowest, double highest) {
  if (!(lowest <= highest)) return;
  lowest_ = lowest;
  highest_ = highest;
}
