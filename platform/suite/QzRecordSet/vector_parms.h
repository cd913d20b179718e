// The data set of a parametric drawing's parameters: one row per parameter, its name and value.
// REAL, as suite/QzRecordSet/dataset.h.
#pragma once

#include "suite/QzRecordSet/dataset.h"

struct CFieldInfo {
  static const wchar_t* const parmname;
  static const wchar_t* const parmvalue;
};

class CProject_VectorParmsTable : public CQZ_StorageDataSet {
 public:
  // The fields parmname and parmvalue; calling it again changes nothing.
  void InitFieldStr();
};
