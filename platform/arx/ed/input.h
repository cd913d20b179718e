// User input at the command line: points, corners, numbers, distances, angles, texts and keywords.
// SCRIPTED: every answer comes from the input source the host installs (arx/ed/editor_session.h);
// with none, or when it has run out, every prompt answers Esc (RTCAN).
//
// What each prompt takes from the script is listed in host/README.md. An answer of the wrong form
// is a script error (the prompt then answers Esc); a value of the right form that the prompt's
// acedInitGet flags refuse (zero, negative, Enter, an unknown keyword) makes the host say why and
// ask again, as a CAD command line does. The answer *error* makes the prompt fail with RTERROR.
#pragma once

#include <cstddef>

#include "arx/acad.h"
#include "arx/ed/initget_flags.h"
#include "win/wintypes.h"

// Arms the next input call (only that one) with control flags and a keyword list
// ("Yes No", "I-坡度", "Local Words _ Global Words").
int acedInitGet(int flags, const ACHAR* keywords);

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
// A number, or a point: the distance from `base` (or between two points when there is no base).
int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result);
// Degrees typed, or a point: the direction from `base`. The result is in radians, in [0, 2pi).
int acedGetAngle(const ads_point base, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point base, const ACHAR* prompt, ads_real* result);
// A text; with `cronly` 0 the text may not hold blanks (a blank ends it on a command line).
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufsize);
// One of the armed keywords (as listed), RTNONE for Enter.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufsize);
// The keyword (or free text) of the latest input call that returned RTKWORD.
int acedGetInput(ACHAR* result, size_t bufsize);

template <size_t N>
inline int acedGetString(int cronly, const ACHAR* prompt, ACHAR (&result)[N]) {
  return acedGetString(cronly, prompt, result, N);
}
template <size_t N>
inline int acedGetKword(const ACHAR* prompt, ACHAR (&result)[N]) {
  return acedGetKword(prompt, result, N);
}
template <size_t N>
inline int acedGetInput(ACHAR (&result)[N]) {
  return acedGetInput(result, N);
}
