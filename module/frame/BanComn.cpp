// Id-list removal and the module-resource scope.
#include "frame/BanComn.h"

#include "arx/ap/documents.h"
#include "frame/ModuleState.h"

void RemoveIds(AcDbObjectIdArray& ids, const AcDbObjectIdArray& unwanted) {
  for (int u = 0; u < unwanted.length(); ++u) {
    // From the back, so removing an entry never skips the one after it.
    for (int i = ids.length() - 1; i >= 0; --i) {
      if (ids[i] == unwanted[u]) ids.removeAt(i);
    }
  }
}

void PopModuleResource() { acDocManager->popResourceHandle(); }

CModuleResourceScope::CModuleResourceScope() { acDocManager->pushResourceHandle(BanModule::ResourceHandle()); }

CModuleResourceScope::~CModuleResourceScope() { PopModuleResource(); }
