// CProjectFloorOpr: the floors of the project as the takeoff asks for them. REAL over the project.
#pragma once

#include "mfc/cstring.h"

class CProjectFloorOpr {
 public:
  // The floor's base level in metres: 1 and the level, 0 (level untouched) for an unknown floor.
  static int GetFloorLDMBG(int floor, double& level);
  // The same level as text, in metres as the project holds it ("3.6"); FALSE (text untouched) for an
  // unknown floor.
  static BOOL GetFloorLDMBG(int floor, CString& text);
};
