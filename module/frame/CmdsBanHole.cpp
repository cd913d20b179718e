// The five slab-hole commands: a hole on a picked slab in the shape the hole bar shows, and holes
// from a rectangle, a turned rectangle, a circle or a free outline, each tied to the slab that
// contains it. Every pass's outline is temporary; holes are not aligned to the axes.
#include <memory>

#include "arx/db/polyline.h"
#include "dialogs/ManageDlgBan.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_drag.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr int kComTypeBanHole = 407;

// What every hole command holds for its span: the suite's snaps hidden and, with a current
// component, the hole layer current.
class CHoleCommandScope {
 public:
  CHoleCommandScope() {
    if (CTKComponentManager::Instance()->GetCurComID() == -1) return;
    TKPubCls::GjLayerParam_T record;
    CComsService::Instance()->GetGjLayerParamByComType(kComTypeBanHole, record, -1000);
    layer_ = std::make_unique<TKPubCls::CSetMyLayer>(record);
  }
  bool Ready() const { return layer_ != nullptr; }

 private:
  CHideQZOsnap snapsOff_;
  std::unique_ptr<TKPubCls::CSetMyLayer> layer_;
};

// The holes of one outline, tied to the slab that contains it.
void HolesFrom(const AcDbObjectId& outline) {
  CCompLogicBan::Instance()->DrawBanHole(AcDbObjectId(), AcDbObjectIdArray{outline});
}

// Rectangles, one a pass, each made holes; with `turn` the user turns each about its first corner
// and only a turn taken makes a hole: Esc leaves the unturned rectangle unused.
void RectHoles(bool turn) {
  CHoleCommandScope scope;
  if (!scope.Ready()) return;
  for (;;) {
    AcGePoint3d p1;
    AcDbObjectId rect;
    if (InputRectOutline(p1, rect) != RTNORM) break;
    QzCls::ent::CEraseEnt erase(rect);
    if (turn && CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{rect}, p1) != RTNORM) break;
    HolesFrom(rect);
  }
}

}  // namespace

void CCmdsBanCommands::DrawBanHole() {
  CHoleCommandScope scope;
  if (!scope.Ready()) return;
  CManageDlgBan* dialogs = CManageDlgBan::Instance();
  dialogs->ShowHoleDlg();
  struct HideBar {
    CManageDlgBan* dialogs;
    ~HideBar() { dialogs->HideAllDlgs(); }
  } hideBar{dialogs};
  for (;;) {
    AcDbObjectId slab;
    AcArray<AcDbObjectId> outlines;
    const int status = CCADInterCmnBan::Instance()->InputBanHole(slab, outlines);
    QzCls::ent::CEraseEnt erase(outlines);
    if (status != RTNORM) break;
    CCompLogicBan::Instance()->DrawBanHole(slab, outlines);
  }
}

void CCmdsBanCommands::DrawBanHoleDirectRect() { RectHoles(false); }

void CCmdsBanCommands::DrawBanHoleRotateRect() { RectHoles(true); }

void CCmdsBanCommands::DrawBanHoleCircle() {
  CHoleCommandScope scope;
  if (!scope.Ready()) return;
  for (;;) {
    CDrawCircle circle;
    circle.SetPickCenterPtPromp(L"\n洞的圆心:");
    circle.SetRPromp(L"\n输入半径:");
    if (circle.DoDrawCircle() != 1) break;
    QzCls::ent::CEraseEnt erase(circle.GetId());
    HolesFrom(circle.GetId());
  }
}

void CCmdsBanCommands::DrawBanHoleYx() {
  CHoleCommandScope scope;
  if (!scope.Ready()) return;
  for (;;) {
    CDrawZx outline;
    if (!outline.DoLxDraw()) break;
    const AcDbObjectId id = outline.GetZxId();
    if (id.isNull()) break;
    QzCls::ent::CEraseEnt erase(id);
    {
      TQzAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* pl = nullptr;
      if (guard.OpenObject(pl, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) break;
      pl->setClosed(true);
    }
    HolesFrom(id);
  }
}
