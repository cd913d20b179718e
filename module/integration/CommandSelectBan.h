// Selection adapter for the suite's generic commands: fills a command's context
// from a module entity. Registered four times, under four command names.
#pragma once

#include "suite/QzLogicKernel/gen_command.h"

class CCommandSelectBan : public CGenCommandSelect {
 public:
  CCommandSelectBan() = default;
};
