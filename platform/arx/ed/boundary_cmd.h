// The host's "-boundary" command as a module reaches it through acedCommand: the closed outline
// round each internal point, over the given boundary set, appended to the drawing as the newest
// entities on the current layer. REAL: the arguments are parsed as the command line would take
// them; the outline itself comes from the boundary tracer that the geometry library installs.
#pragma once

#include <functional>

#include "arx/acad.h"
#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/point3d.h"

// The outer loop of the smallest closed region that the entities of `set` form round `point`,
// as a closed polyline. False when no closed region holds the point.
using AcEdBoundaryTracer =
    std::function<bool(const AcDbObjectIdArray& set, const AcGePoint3d& point, AcDbPolyline& outline)>;
// Installs (or with an empty function removes) the tracer; without one the command fails.
void acedSetBoundaryTracer(AcEdBoundaryTracer tracer);

// The command body, registered with the host as "-boundary" when the library loads. Items after
// the name, in the command line's order:
//   [ "A" [ "B" [ "N" (RTPICKS | RTENAME)... "" | "E" ] ]... "" ]  (RTPOINT | RT3DPOINT)... [ "" ]
// "A" opens the advanced options, "B" the boundary set, "N" starts a new set from the selections
// that follow up to the empty string, "E" takes everything in model space (the default set);
// an empty string leaves the options. Every point is an internal point. Island loops are not
// traced: each point gives its outer outline only.
// RTNORM when every point gave an outline (all appended); RTERROR, with a message and nothing
// appended, for an option it does not know, a point without a closed boundary, or no tracer;
// RTNORM with nothing appended when no point was given.
int acedBoundaryCommand(const resbuf* args);
