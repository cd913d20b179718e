// Command-line output and display notifications.
// acutPrintf goes to the host's transcript (UTF-8); the display calls are RECORDING: they only
// count, in AcEdSession::display(), since a headless host has no screen to refresh.
#pragma once

#include "arx/acad.h"

// MSVC-style wide format (%s is a wide string). Returns the number of characters written.
int acutPrintf(const ACHAR* format, ...);

void acedUpdateDisplay();
// Mode: 1 redraw, 2 hide, 3 highlight, 4 unhighlight. RTERROR for a mode outside 1-4.
int acedRedraw(const ads_name ent, int mode);
// Pending keyboard input: what the input source says (the host's script marks it with `.pending`).
bool acedIsInputPending();
