// Helpers every subsystem of the module shares: removing ids from a list and
// the scope that makes the module's resources current for a dialog or a load.
#pragma once

#include "arx/db/objectid.h"

// Removes from `ids` every entry equal to an entry of `unwanted`; the rest keep their order.
void RemoveIds(AcDbObjectIdArray& ids, const AcDbObjectIdArray& unwanted);

// Ends a module-resource scope: pops the handle its start pushed.
void PopModuleResource();

// Pushes the module's resource handle onto the host's resource stack for its
// span and pops it at the end, also when an exception leaves the scope.
// Scopes nest strictly: each end undoes the latest start.
class CModuleResourceScope {
 public:
  CModuleResourceScope();
  ~CModuleResourceScope();
  CModuleResourceScope(const CModuleResourceScope&) = delete;
  CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;
};
