// The host's own commands as a module reaches them through acedCommand / acedCmd: the arguments
// go as a result-buffer list whose first item is the command name. REAL dispatch: commands the
// host registers here run synchronously; any other name prints `Unknown command "NAME".` and
// gives RTERROR.
#pragma once

#include <functional>

#include "arx/acad.h"

// Items as (type, value) pairs ended by RTNONE (or 0): RTSTR const ACHAR*, RTPOINT/RT3DPOINT
// const ads_real*, RTREAL/RTANG/RTORINT double, RTSHORT int, RTLONG int, RTENAME/RTPICKS ads_name.
int acedCommand(int rtype, ...);
int acedCommandS(int rtype, ...);
int acedCmd(const resbuf* rb);
int acedCmdS(const resbuf* rb);

// A host command: gets the items after the name, returns RTNORM or an error status.
using AcEdHostCommandFn = std::function<int(const resbuf* args)>;
// Registers (or with an empty function removes) a host command; names ignore case.
void acedRegisterHostCommand(const ACHAR* name, AcEdHostCommandFn fn);
