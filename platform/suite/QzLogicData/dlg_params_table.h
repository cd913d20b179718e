// The parameter rows of the suite's parameter grids: one data-set row per parameter with its
// number, label, name, value text, input mode and preset choices. REAL (mfc-free data).
#pragma once

#include "suite/QzRecordSet/dataset.h"

class CSysComParamsSetTable : public CQZ_StorageDataSet {
 public:
  // The fields of a parameter row: parmid (integer), parmdisplayname, parmname, parmvalue,
  // inputmode and listdata (texts). Calling it again changes nothing.
  void InitFieldStr();
};
