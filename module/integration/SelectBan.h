// The module's selector for the suite's data transport (module 3): lists the
// module's entities with their component ids.
#pragma once

#include "suite/QzLogicKernel/data_transport.h"

class CSelectBan : public CSelect {
  DECLARE_DYNCREATE(CSelectBan)

 public:
  CSelectBan() = default;
  ~CSelectBan() override;

  // Appends every slab of any kind, raft, stair, stair slab, slab hole, sump pit, excavation,
  // basement range, ridge line and haunch of the working database's model space, with its
  // component id, in model-space order. 1, or 0 when model space cannot be walked.
  int GetAllGjIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override;
};
