// Surface-elevation adapter for the suite's area generic command: a cast-in-place slab hands
// the entities that follow it its plane and elevation.
#pragma once

#include "integration/GenCommandBan.h"

class CGenCommandSBTGBan : public TBanGenCommand<CGenCommandSBTG> {
  DECLARE_DYNCREATE(CGenCommandSBTGBan)

 public:
  CGenCommandSBTGBan() { SetIsBan(1); }

  // The slab's elevation, sloped flag and three plane points (a flat slab's at its elevation).
  // 1, or 0 when it cannot be opened as a slab.
  int DoOPImp() override;
};
