// The host process's module handle and the per-thread last error.
#include "win/system.h"

namespace {
HINSTANCE__ g_process_instance{};
thread_local DWORD t_last_error = ERROR_SUCCESS;
}  // namespace

HMODULE GetModuleHandleW(LPCWSTR module_name) {
  if (!module_name) return &g_process_instance;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

DWORD GetLastError() { return t_last_error; }
void SetLastError(DWORD code) { t_last_error = code; }
