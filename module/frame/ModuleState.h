// The module's own handles, set when the process attaches the library, and the window classes of
// its dialogs' custom controls.
#pragma once

#include "win/wintypes.h"

namespace BanModule {

// The library's instance handle (null before attach).
HINSTANCE Instance();
// The handle every module-resource scope pushes: the instance once attached.
HINSTANCE ResourceHandle();
// Registers the window class "CVectorView" for the module when it is not registered yet; a
// registration the system refuses throws the resource exception.
void RegisterVectorViewClass();

}  // namespace BanModule
