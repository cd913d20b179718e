// The module's selector for the suite's data transport (module 3): lists the
// module's entities with their component ids.
#pragma once

#include "suite/QzLogicKernel/data_transport.h"

class CSelectBan : public CSelect {
 public:
  CSelectBan() = default;
};
