// A stair slab's elevation as the suite's height adjustment reads and sets it.
#pragma once

#include "arx/db/objectid.h"

// Its own elevation, or its component's default while it follows the component. 1, or 0 (value
// untouched) when it cannot be opened as a stair slab.
int GetTiBanBG(AcDbObjectId id, double& value);
// Makes `value` its own elevation under the project's elevation mode. 1, or 0 when it cannot be
// opened for write as a stair slab.
int SetTiBanBG(AcDbObjectId id, double value);
