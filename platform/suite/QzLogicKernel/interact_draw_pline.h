// CDrawPLine: the suite's polyline drawing that can keep the drawn line from crossing itself.
// SCRIPTED: points, keywords, Enter and Esc come from the editor's input source, as for CDrawZx
// (suite/QzArxCore/interact_draw.h). What it draws is REAL: a polyline on the current layer of
// the working drawing.
#pragma once

#include "arx/db/objectid.h"
#include "suite/QzArxCore/interact_draw.h"

class CDrawPLine : public CDrawLX {
 public:
  // The two options select how the line is drawn; the suite's inputs pass (1, 0x1111), the
  // plain line with the arc, close and undo options, which is the one form drawn here.
  CDrawPLine(int kind, int options);

  // 0: a point, an arc or a close that would make the line cross itself is refused with a
  // message and asked again. Non-zero (the default): the line may cross itself.
  void SetCanInterSelf(int can) { canInterSelf_ = can != 0; }

  // 1 when a line was drawn (kept in memory), 0 when the user ended or cancelled first.
  int DoLxDraw();
  // With append non-zero the line drawn last goes into the working drawing first (once); then 1
  // with the id of the line in the drawing, 0 (id untouched) when there is none.
  int GetZxId(AcDbObjectId& id, int append);

 private:
  bool canInterSelf_ = true;
  bool appended_ = false;
  AcDbObjectId id_;
};
