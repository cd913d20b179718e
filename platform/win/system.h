// Process-wide Windows calls: the host process's own module handle and the thread's last error.
// REAL: the handle is stable for the life of the process; the last error is per thread.
#pragma once

#include "win/wintypes.h"

// GetModuleHandleW(nullptr) is the host process's instance; named modules are not tracked
// here (the host knows its dlopen handles), so a name answers NULL with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleW(LPCWSTR module_name);

DWORD GetLastError();
void SetLastError(DWORD code);
