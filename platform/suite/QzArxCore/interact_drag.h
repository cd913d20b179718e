// CQzDrag: the suite's drags of entities already in the drawing. SCRIPTED: the drag takes one
// answer from the editor's input source (an angle in degrees, or a point giving the direction
// from the base point; Enter; Esc). What it does to the entities is REAL.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

class CQzDrag {
 public:
  // The user turns the entities about `base` in plan. RTNORM when they were turned by the
  // angle given (those that could be opened for write), RTNONE for Enter and RTCAN for Esc, the
  // entities then as they were. RTERROR without entities.
  static int DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base);
};
