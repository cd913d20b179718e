// The slab-hole input: one pass of the hole command, a picked slab and one outline in the shape
// the hole bar shows. The bar's shapes can be changed while the slab is picked, not while the
// outline is drawn.
#include "arx/db/polyline.h"
#include "dialogs/DlgHole.h"
#include "dialogs/ManageDlgBan.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "suite/QzArxCore/interact_drag.h"
#include "suite/QzArxCore/interact_draw.h"

namespace {

enum class Shape { kNone, kRect, kCircle, kFree };

// The shape the bar shows, the first checked in the order rectangle, circle, free shape.
Shape ShapeOf(const CDlgHole* bar) {
  if (bar == nullptr) return Shape::kNone;
  if (bar->m_nRect) return Shape::kRect;
  if (bar->m_nCircle) return Shape::kCircle;
  if (bar->m_nYx) return Shape::kFree;
  return Shape::kNone;
}

}  // namespace

int CCADInterCmnBan::InputBanHole(AcDbObjectId& slab, AcArray<AcDbObjectId>& outlines) {
  CDlgHole* bar = CManageDlgBan::Instance()->m_pDlgHole;
  if (bar) bar->EnableShapeRadios(TRUE);
  AcDbObjectId picked;
  const int pick = SelectOneBan(picked, L"\n选择板:");
  if (pick != RTNORM) return pick;
  if (bar) bar->EnableShapeRadios(FALSE);

  AcDbObjectId drawn;
  bool done = false;
  switch (ShapeOf(bar)) {
    case Shape::kRect: {
      AcGePoint3d p1;
      const int status = InputRectOutline(p1, drawn);
      if (status != RTNORM) return status;
      done = CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{drawn}, p1) == RTNORM;
      break;
    }
    case Shape::kCircle: {
      CDrawCircle circle;
      circle.SetPickCenterPtPromp(L"\n洞的圆心:");
      circle.SetRPromp(L"\n输入半径:");
      done = circle.DoDrawCircle() == 1;
      if (done) drawn = circle.GetId();
      break;
    }
    case Shape::kFree: {
      CDrawZx zx;
      if (!zx.DoLxDraw()) break;
      drawn = zx.GetZxId();
      if (drawn.isNull()) return RTERROR;
      TQzAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* pl = nullptr;
      if (guard.OpenObject(pl, drawn, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) {
        outlines.append(drawn);
        return RTERROR;
      }
      pl->setClosed(true);
      done = true;
      break;
    }
    case Shape::kNone:
      break;
  }
  if (!drawn.isNull()) outlines.append(drawn);
  if (!done) return RTCAN;
  slab = picked;
  return RTNORM;
}
