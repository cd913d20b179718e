// Surface-elevation adapter for the suite's area generic command; it answers for slabs.
#pragma once

#include "suite/QzLogicKernel/gen_command.h"

class CGenCommandSBTGBan : public CGenCommandSBTG {
 public:
  CGenCommandSBTGBan() { SetIsBan(1); }
};
