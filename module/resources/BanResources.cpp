// The module's resource table.
#include "resources/BanResources.h"

#include "win/resources.h"

void PublishBanResources(HINSTANCE module) {
  ModuleResources resources;
  resources.strings[IDS_BAN_MODULE_NAME] = L"Vornik";
  RegisterModuleResources(module, resources);
}

void WithdrawBanResources(HINSTANCE module) { UnregisterModuleResources(module); }
