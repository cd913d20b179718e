// Calculation-item parameters from the project.
#include "suite/QzProjectDb/cal_item_info.h"

#include "suite/QzProjectDb/component_manager.h"
#include "win/wide_crt.h"

// Reads a calculation-item text from the open project as a number with _wtof; a missing project,
// component or item gives 0.0, like a stored zero.
double CCalItemInfo::GetSectionParmValue(int comId, const CString& section, const CString& parm, int) const {
  CString value;
  if (!CTKComponentManager::Instance()->GetComCalcItem(comId, section, parm, value)) return 0.0;
  return _wtof(value);
}

double CCalItemInfo::GetDcwscd(int comId) const {
  return GetSectionParmValue(comId, L"挖土方", L"土方底部外伸宽度", kSameParm);
}
