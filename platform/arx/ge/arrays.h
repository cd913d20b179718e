// The geometry library's array names, all AcArray instances (REAL, bounds-checked).
#pragma once

#include "arx/acarray.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector2d.h"
#include "arx/ge/vector3d.h"

using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
