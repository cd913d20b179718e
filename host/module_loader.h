// Loads the module as the CAD host would: dlopen, DllMain(attach), the init-application message;
// and at the end the unload message, DllMain(detach), dlclose.
#pragma once

#include <string>

#include "arx/acad.h"

namespace cadhost {

class ModuleLoader {
 public:
  ModuleLoader() = default;
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // False with `error` naming the file when it cannot be loaded or refuses to initialise;
  // nothing stays loaded then.
  bool load(const std::string& path, std::string& error);
  // Sends the unload message and detaches; harmless when nothing is loaded.
  void unload();
  bool loaded() const { return handle_ != nullptr; }
  HINSTANCE instance() const { return reinterpret_cast<HINSTANCE>(handle_); }
  void* appId() const { return handle_; }

 private:
  using DllMainFn = BOOL (*)(HINSTANCE, DWORD, LPVOID);
  using EntryFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
  void close();

  void* handle_ = nullptr;
  DllMainFn dllMain_ = nullptr;
  EntryFn entry_ = nullptr;
  bool attached_ = false;
  std::string path_;
};

}  // namespace cadhost
