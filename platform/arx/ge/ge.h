// The geometry library in one include: points, vectors, matrices, planes, lines, arcs,
// tolerances, their arrays and the bulge helpers. REAL: everything here computes its answer.
#pragma once

#include "arx/acarray.h"
#include "arx/ge/arc2d.h"
#include "arx/ge/arc3d.h"
#include "arx/ge/arrays.h"
#include "arx/ge/bulge.h"
#include "arx/ge/curve2d.h"
#include "arx/ge/curve3d.h"
#include "arx/ge/line2d.h"
#include "arx/ge/line3d.h"
#include "arx/ge/matrix2d.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/plane.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/tol.h"
#include "arx/ge/vector2d.h"
#include "arx/ge/vector3d.h"
