// Selection adapter for the suite's generic commands: tells which entities suit the running
// command and fills a command's context from its module entity. Registered four times, under
// four command names; the suite makes a fresh one for every entity it runs on.
#pragma once

#include "integration/GenCommandBan.h"

class CCommandSelectBan : public TBanGenCommand<CGenCommandSelect> {
  DECLARE_DYNCREATE(CCommandSelectBan)

 public:
  CCommandSelectBan() = default;

  // 1 when the entity's class is the reference object's class or derives from it.
  int IsSameKindObj(AcDbObjectId id) override;
  // Slabs (cast-in-place, precast, arched, spherical) and rafts give their component, plane points,
  // top elevation and sloped flag; stairs their component; every other kind nothing. 1.
  int DoOPImp() override;

 private:
  int FillAreaContext(bool raft);
  void FillComIdContext();
};
