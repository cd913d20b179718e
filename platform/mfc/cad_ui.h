// Initialisation of the CAD application's UI library, which the module calls at attach.
// RECORDING: nothing is set up headless; each call is logged as an AfxModuleEvent::kInitCadUi.
#pragma once

void InitAcUiDLL();
