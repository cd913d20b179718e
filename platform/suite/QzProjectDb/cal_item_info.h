// CCalItemInfo: parameters of a component's calculation items (the sections of its takeoff, such
// as "挖土方", and their named values). REAL over the project's component_calc_items.
#pragma once

#include "mfc/cstring.h"

class CCalItemInfo {
 public:
  // How a parameter is looked up: the project keeps each parameter once per section, so both
  // styles read the same value.
  enum SameParmStyle { kFirstParm = 0, kSameParm = 1 };

  // The parameter as a number (leading numeric text); 0.0 when the component or the parameter
  // is missing.
  double GetSectionParmValue(int comId, const CString& section, const CString& parm, int style) const;
  // The outward width of the earthwork bottom of a foundation component ("挖土方" /
  // "土方底部外伸宽度"), 0.0 when it has none.
  double GetDcwscd(int comId) const;
};
