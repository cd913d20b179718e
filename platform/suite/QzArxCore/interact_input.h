// The suite's point and corner prompts: acedGetPoint and acedGetCorner over AcGePoint3d.
// SCRIPTED: the answers come from the editor's input source (arx/ed/input.h); keywords armed
// with acedInitGet before the call apply to it.
#pragma once

#include "arx/acad.h"
#include "arx/ge/point3d.h"

namespace QzFun::cad {

// A point. RTNORM with pt, RTNONE for Enter, RTCAN for Esc, RTKWORD for an armed keyword;
// pt is written only on RTNORM.
int QzAcedGetPoint(const ACHAR* prompt, AcGePoint3d& pt);
// The same with a rubber band from base (base null: none).
int QzAcedGetPoint(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& pt);
int QzAcedGetPoint(const AcGePoint3d* base, const ACHAR* prompt, AcGePoint3d& pt);
// The opposite corner of a rectangle from base; statuses as QzAcedGetPoint.
int QzAcedGetCorner(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& pt);

}  // namespace QzFun::cad
