// CProjectComponentsOpr: the project's components as the takeoff lists them by floor and type.
// REAL over CTKComponentManager's project.
#pragma once

#include "mfc/collections.h"

class CProjectComponentsOpr {
 public:
  // Replaces `ids` by the components of `comType` on `floor`, in id order; returns how many.
  static int GetComponent_ComIDArr(int floor, int comType, CUIntArray& ids);
};
