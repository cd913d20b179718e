// The module loaded in the benchmark's own process as the host loads it (attach, then the
// init-application message), and unloaded the same way when the scope ends.
#pragma once

#include "frame/ModuleEntry.h"

class ModuleInProcess {
 public:
  ModuleInProcess() {
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_ATTACH, nullptr);
    acrxEntryPoint(AcRx::kInitAppMsg, &appId_);
  }
  ~ModuleInProcess() {
    acrxEntryPoint(AcRx::kUnloadAppMsg, &appId_);
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_DETACH, nullptr);
  }
  ModuleInProcess(const ModuleInProcess&) = delete;
  ModuleInProcess& operator=(const ModuleInProcess&) = delete;

 private:
  int instance_ = 0;
  int appId_ = 0;
};
