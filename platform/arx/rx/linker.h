// The dynamic linker service ("DynamicLinker" in the system registry): what each loaded
// application asked of it (unlock for unloading, document awareness).
// RECORDING: the host loads and unloads modules itself; here the requests are kept and
// recorded in order so tests and the host can check them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "arx/rx/registry.h"

class AcRxDynamicLinker : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcRxDynamicLinker);

  AcRxDynamicLinker() = default;

  // An application is locked (may not be unloaded) until it unlocks itself.
  bool unlockApplication(void* appId);
  bool lockApplication(void* appId);
  bool isAppLocked(void* appId) const;
  bool isApplicationLocked(const ACHAR* appName) const;
  bool registerAppMDIAware(void* appId);
  bool registerAppNotMDIAware(void* appId);
  bool isAppMDIAware(void* appId) const;

  // Host side: names the application behind an id when it loads it, and forgets it at unload.
  void registerApplication(void* appId, const ACHAR* appName);
  void forgetApplication(void* appId);
  const ACHAR* applicationName(void* appId) const;

  struct Call {
    std::wstring what;  // "unlockApplication", "lockApplication", "registerAppMDIAware", ...
    void* appId;
  };
  const std::vector<Call>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  struct App {
    std::wstring name;
    bool locked = true;
    bool mdiAware = false;
  };
  App& app(void* appId);

  std::map<void*, App> apps_;
  std::vector<Call> calls_;
};

#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"))
