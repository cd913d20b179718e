// The module's property transporter for the suite's data transport: turns the
// module's entities into property lists and calculation parameters.
#pragma once

#include "suite/QzLogicKernel/data_transport.h"

class CTransportBanProp : public CTransportProp {
 public:
  CTransportBanProp() = default;
};

// Creates the transporter, lists its component types and hands it to the
// data-transport manager as module 3. Returns the object the manager now owns,
// or null when the manager refused it (it is then deleted here).
CTransportBanProp* RegisterTransportBanProp();
