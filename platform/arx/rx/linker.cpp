// The dynamic linker service: per-application lock and document-awareness requests.
#include "arx/rx/linker.h"

// Keeps a record for each application id, holding its name, lock state and document awareness. The
// lock and awareness requests also append to calls_, in the order made, and return true. They
// create a record for an id not seen before, while the queries only look one up.
RX_DEFINE_RUNTIME_IMPL(AcRxDynamicLinker, AcRxObject, 0, 0, 0, nullptr, nullptr, nullptr, true)

AcRxDynamicLinker::App& AcRxDynamicLinker::app(void* appId) { return apps_[appId]; }

bool AcRxDynamicLinker::unlockApplication(void* appId) {
  calls_.push_back({L"unlockApplication", appId});
  app(appId).locked = false;
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
  calls_.push_back({L"lockApplication", appId});
  app(appId).locked = true;
  return true;
}

bool AcRxDynamicLinker::isAppLocked(void* appId) const {
  auto it = apps_.find(appId);
  // An id without a record counts as locked, whereas the lookup by name below answers false for an
  // unknown or null name.
  return it == apps_.end() ? true : it->second.locked;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* appName) const {
  if (!appName) return false;
  for (const auto& [id, a] : apps_)
    if (a.name == appName) return a.locked;
  return false;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
  calls_.push_back({L"registerAppMDIAware", appId});
  app(appId).mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
  calls_.push_back({L"registerAppNotMDIAware", appId});
  app(appId).mdiAware = false;
  return true;
}

bool AcRxDynamicLinker::isAppMDIAware(void* appId) const {
  auto it = apps_.find(appId);
  return it != apps_.end() && it->second.mdiAware;
}

void AcRxDynamicLinker::registerApplication(void* appId, const ACHAR* appName) {
  App& a = app(appId);
  a.name = appName ? appName : L"";
  // Registering resets both states, even for a known id, so unlock and awareness requests have to
  // come afterwards to last.
  a.locked = true;
  a.mdiAware = false;
}

void AcRxDynamicLinker::forgetApplication(void* appId) { apps_.erase(appId); }

const ACHAR* AcRxDynamicLinker::applicationName(void* appId) const {
  auto it = apps_.find(appId);
  // The pointer belongs to the record: forgetting or re-registering the application can invalidate
  // it.
  return it == apps_.end() ? nullptr : it->second.name.c_str();
}
