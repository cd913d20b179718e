// System variables the module reads and sets (OSMODE, CMDECHO, CLAYER, the view variables ...).
// REAL: values are kept and read back; CLAYER is the working database's current layer; the view
// variables describe the host's current plan view (arx/ed/view.h) and are read-only; TILEMODE
// switches between model space (1, viewport 2 current) and a layout's paper space (0, CVPORT 1).
#pragma once

#include "arx/acad.h"

// RTNORM with the value (a string result is freed with acutDelString or acutRelRb on its own
// buffer's string); RTERROR for an unknown name.
int acedGetVar(const ACHAR* name, resbuf* result);
// RTNORM; RTERROR for an unknown or read-only name, a value of the wrong type or out of range,
// or a CLAYER that names no usable layer. Nothing changes when refused.
int acedSetVar(const ACHAR* name, const resbuf* value);

// Host and tests: every variable back to its start value.
void acedResetSysVars();
