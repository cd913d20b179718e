// Elevation limits from the project.
#include "suite/QzCommonUi/bg_limit.h"

#include <cmath>

#include "suite/QzClassCore/numbers.h"
#include "suite/QzProjectDb/project_settings.h"

// Reads both limits through the settings at each call and keeps no copy, scaling metres to
// millimetres: 3.6 becomes 3600. The check and the hint use the same getters, so the user is told
// the limits that were applied.
CBgLimitOpr& CBgLimitOpr::GetInstance() {
  static CBgLimitOpr limits;
  return limits;
}

double CBgLimitOpr::GetLowestMM() const {
  return CQzProjectSettings::GetNumber(CQzProjectSettings::kLowestElevation) * 1000.0;
}

double CBgLimitOpr::GetHighestMM() const {
  return CQzProjectSettings::GetNumber(CQzProjectSettings::kHighestElevation) * 1000.0;
}

BOOL CBgLimitOpr::CheckdBgMM(double mm) const {
  // An infinite value is refused whatever the limits are.
  return std::isfinite(mm) && mm >= GetLowestMM() && mm <= GetHighestMM() ? TRUE : FALSE;
}

CString CBgLimitOpr::GetHintMsg() const {
  return L"标高超出范围,应在" + qzcommon::SimpleStr(GetLowestMM(), 3) + L"mm至" + qzcommon::SimpleStr(GetHighestMM(), 3) +
         L"mm之间!";
}
