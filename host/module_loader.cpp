// dlopen-based loading of the module.
#include "module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <exception>

#include <vector>

#include "arx/acad.h"
#include "arx/ed/command_stack.h"
#include "arx/rx/linker.h"
#include "mfc/cstring.h"

namespace cadhost {
namespace {

// Runs a call into the module; an exception that escapes it is reported, never passed on.
template <class F>
bool Guarded(const std::string& path, const char* what, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cadhost: %s: %s raised an exception: %s\n", path.c_str(), what, e.what());
  } catch (...) {
    std::fprintf(stderr, "cadhost: %s: %s raised an exception\n", path.c_str(), what);
  }
  return false;
}

// The file a code address belongs to, or nullptr.
const void* ObjectBase(const void* address) {
  Dl_info info;
  if (!address || dladdr(address, &info) == 0) return nullptr;
  return info.dli_fbase;
}

// Commands whose code lives in the module would dangle once it is unmapped; a module that left
// any registered is reported and the commands are taken out.
void DropCommandsOf(const void* base, const std::string& path) {
  AcEdCommandStack* stack = acedRegCmds;
  if (!stack || !base) return;
  std::vector<std::pair<std::wstring, std::wstring>> left;
  for (const auto& group : stack->groups())
    for (const auto& cmd : group->commands)
      if (ObjectBase(reinterpret_cast<const void*>(cmd->functionAddr())) == base)
        left.emplace_back(group->name, cmd->globalName());
  for (const auto& [group, name] : left) {
    std::fprintf(stderr, "cadhost: %s: the module left command %s registered at unload\n", path.c_str(),
                 WideToUtf8(name).c_str());
    stack->removeCmd(group.c_str(), name.c_str());
  }
}

}  // namespace

ModuleLoader::~ModuleLoader() { unload(); }

bool ModuleLoader::load(const std::string& path, std::string& error) {
  unload();
  path_ = path;
  dlerror();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error = path + ": cannot load the module: " + (why ? why : "unknown reason");
    return false;
  }
  dllMain_ = reinterpret_cast<DllMainFn>(dlsym(handle_, "DllMain"));
  entry_ = reinterpret_cast<EntryFn>(dlsym(handle_, "acrxEntryPoint"));
  if (!entry_) {
    error = path + ": the module exports no acrxEntryPoint";
    close();
    return false;
  }
  if (AcRxDynamicLinker* linker = acrxDynamicLinker)
    linker->registerApplication(handle_, Utf8ToWide(path).c_str());

  if (dllMain_) {
    BOOL ok = FALSE;
    if (!Guarded(path, "DllMain", [&] { ok = dllMain_(instance(), DLL_PROCESS_ATTACH, nullptr); }) || !ok) {
      error = path + ": the module refused to attach (DllMain)";
      close();
      return false;
    }
    attached_ = true;
  }
  AcRx::AppRetCode rc = AcRx::kRetError;
  if (!Guarded(path, "acrxEntryPoint(init)", [&] { rc = entry_(AcRx::kInitAppMsg, handle_); }) ||
      rc != AcRx::kRetOK) {
    error = path + ": the module failed to initialise";
    // It may have registered part of itself: let it clean up as at unload.
    Guarded(path, "acrxEntryPoint(unload)", [&] { entry_(AcRx::kUnloadAppMsg, handle_); });
    close();
    return false;
  }
  return true;
}

void ModuleLoader::unload() {
  if (!handle_) return;
  Guarded(path_, "acrxEntryPoint(unload)", [&] { entry_(AcRx::kUnloadAppMsg, handle_); });
  close();
}

void ModuleLoader::close() {
  if (attached_ && dllMain_) Guarded(path_, "DllMain", [&] { dllMain_(instance(), DLL_PROCESS_DETACH, nullptr); });
  DropCommandsOf(ObjectBase(reinterpret_cast<const void*>(entry_)), path_);
  attached_ = false;
  if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->forgetApplication(handle_);
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  dllMain_ = nullptr;
  entry_ = nullptr;
}

}  // namespace cadhost
