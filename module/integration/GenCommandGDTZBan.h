// Height-adjustment adapter for the suite's generic command of that name.
#pragma once

#include "suite/QzLogicKernel/gen_command.h"

class CGenCommandGDTZBan : public CGenCommandGDTZ {
 public:
  CGenCommandGDTZBan() = default;
};
