// The entry points the loader and the host call; exported with C names.
#pragma once

#include "arx/acad.h"

extern "C" {
// Returns TRUE for every reason; 1 attaches the library, 0 detaches it.
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
// 0 for every message, except an initialisation that could not complete.
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
int acrxGetApiVersion();
}
