// The module's own handles, set when the process attaches the library.
#pragma once

#include "win/wintypes.h"

namespace BanModule {

// The library's instance handle (null before attach).
HINSTANCE Instance();
// The handle every module-resource scope pushes: the instance once attached.
HINSTANCE ResourceHandle();

}  // namespace BanModule
