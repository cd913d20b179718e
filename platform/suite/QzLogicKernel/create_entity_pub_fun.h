// CreateEntityPubFun::GetGraphInfo: the parameters of a component's section drawing, as the
// entity builders read them ("gc" chord, "gg" rise, "zj" mouth, "B", "H"). REAL over the project.
#pragma once

#include "suite/QzProjectDb/parms.h"

class CreateEntityPubFun {
 public:
  // Replaces parms with the drawing's parameters in drawing order. 1, or 0 (parms untouched) for
  // an unknown component; a component without a drawing gives 1 and an empty list.
  static int GetGraphInfo(int comId, CParms& parms);
};
