// The module's resource table: the string table and the dialogs' templates, bitmaps and lists.
#include "resources/BanResources.h"

#include "resources/DlgResources.h"
#include "win/resources.h"

void PublishBanResources(HINSTANCE module) {
  ModuleResources resources;
  resources.strings[IDS_BAN_MODULE_NAME] = L"Vornik";
  AddDlgResources(resources);
  RegisterModuleResources(module, resources);
}

void WithdrawBanResources(HINSTANCE module) { UnregisterModuleResources(module); }
