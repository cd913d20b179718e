// CCorrectByAxis: the suite's alignment of new components to the axis grid.
// RECORDING: the host has no axis-grid service, so every call is kept (database and ids, in
// order) for tests, and the entities are left where they are.
#pragma once

#include <vector>

#include "arx/db/objectid.h"

class AcDbDatabase;

class CCorrectByAxis {
 public:
  // Always 1; an empty list is recorded too, as the callers make it.
  static int AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
  static int AlignByAxis(const AcDbObjectIdArray& ids, AcDbDatabase* db) { return AlignByAxis(db, ids); }

  struct Call {
    AcDbDatabase* db;
    AcDbObjectIdArray ids;
  };
  static const std::vector<Call>& Calls();
  static void ClearCalls();
};
