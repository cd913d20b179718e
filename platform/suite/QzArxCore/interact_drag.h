// CQzDrag: the suite's drags of entities already in the drawing. SCRIPTED: the angle comes from
// the editor's input source as one drag answer (arx/ed/jig.h); the entities it turns are REAL.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

class CQzDrag {
 public:
  // The user turns the entities about `base` in the plan ("\n指定旋转角度<0>:": an angle in
  // degrees, or a point giving the direction from base; Enter keeps them as they are). RTNORM
  // when the turn was taken (the entities turned), RTCAN on Esc (nothing turned), RTERROR when
  // none of the entities can be opened for write (nothing is asked) or the answer was no angle.
  static int DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base);
};
