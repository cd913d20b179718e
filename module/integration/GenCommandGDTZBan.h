// Height-adjustment adapter for the suite's generic command of that name: lists the elevation
// parameters of a module entity with their current values and applies the values confirmed.
#pragma once

#include "integration/GenCommandBan.h"

class CGenCommandGDTZBan : public TBanGenCommand<CGenCommandGDTZ> {
  DECLARE_DYNCREATE(CGenCommandGDTZBan)

 public:
  CGenCommandGDTZBan() = default;

  // The reference object's follow flag, and its elevation parameters' display names with their
  // current values, by kind. 1 when a parameter was listed, 0 for a kind without any.
  int CollectObjParms() override;
  // Applies the values (in the order listed) and the follow flag: a sloped slab or raft becomes
  // flat. 1; 0 when the entity cannot be opened, or when fewer values are given than its kind
  // lists (nothing is written then).
  int DoOPImp() override;
};
