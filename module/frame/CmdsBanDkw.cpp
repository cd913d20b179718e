// The large-excavation and basement-range commands: drawn freely and by rectangle, formed round
// selected foundations or from the outer-wall outlines, and the slopes of excavation edges; each
// first makes a component of its own kind current.
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "frame/CmdsBanCommands.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/collections.h"
#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/project_components_opr.h"

namespace {

constexpr int kDkwType = 1301;
constexpr int kBaseRoomType = 1302;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

// A component of `type` current: the current one, else the first of its floor, made current by
// the suite. Whatever the suite did, the command goes on only when the current component is of
// that type now, so nothing is drawn on a component of another kind.
int MakeComOfTypeCurrent(int type) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  const int current = project->GetCurComID();
  if (project->GetComType(current) == type) return 1;
  CUIntArray ids;
  CProjectComponentsOpr::GetComponent_ComIDArr(project->GetFloorId(current), type, ids);
  SubCallBack::SubUIControl::ReSetUI_SelComponent select = nullptr;
  if (ids.GetSize() > 0 && SubCallBack::SubUIControl::GetReSetUI_SelComponent(select) && select != nullptr)
    select(static_cast<int>(ids[0]), type);
  if (project->GetComType(project->GetCurComID()) == type) return 1;
  UIFunction::QZMessageBox(L" 请先添加构件！", L"", 0);
  return 0;
}

// The excavation generation of the four foundation commands; no alignment.
void GenDkw(int (CCADInterCmnBan::*select)(AcArray<AcDbObjectId>&)) {
  if (!CCmdsBanCommands::Instance()->CheckCurComDkw()) return;
  AcArray<AcDbObjectId> foundations;
  if ((CCADInterCmnBan::Instance()->*select)(foundations) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->GenDkwFromJc(foundations, made);
  CCheckRepeat check;
  check.CheckAreaRepeat(CRegistOpSingle::OP_DKW, made, 0, 1);
}

}  // namespace

int CCmdsBanCommands::CheckCurComDkw() { return MakeComOfTypeCurrent(kDkwType); }

// Told and stopped like the excavations' check: going on silently would draw a basement range on a
// component of another kind.
int CCmdsBanCommands::CheckCurComBaseRoom() { return MakeComOfTypeCurrent(kBaseRoomType); }

void CCmdsBanCommands::DkwDrawFree() {
  if (CheckCurComDkw()) DrawFreeLoop(&CCADInterCmnBan::JigDkwFree);
}

void CCmdsBanCommands::DkwDrawRect() {
  if (CheckCurComDkw()) DrawRectLoop(&CCompLogicBan::DrawDkwRect);
}

void CCmdsBanCommands::DkwGenMtjc() { GenDkw(&CCADInterCmnBan::SelectMtjcForDkw); }

void CCmdsBanCommands::DkwGenDljc() { GenDkw(&CCADInterCmnBan::SelectDljcForDkw); }

void CCmdsBanCommands::DkwGenTxjc() { GenDkw(&CCADInterCmnBan::SelectTxjcForDkw); }

void CCmdsBanCommands::DkwGenJiChuLiang() { GenDkw(&CCADInterCmnBan::SelectJiChuLiangForDkw); }

void CCmdsBanCommands::DkwSetFp() {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kDkwType});
  AcDbObjectIdArray ids;
  if (TKPubFun::SelectGJ(L"\n 请选择大开挖基础:", CRegistOpSingle::OP_DKW, 1, ids) != RTNORM || ids.isEmpty()) return;
  const AcDbObjectId dkw = ids.first();
  // The slopes belong to the edges of the outline as drawn, not of the widened bottom.
  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcDkw> guard;
    CQzAcDkw* ent = nullptr;
    if (guard.OpenObject(ent, dkw, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    ent->GetBoundOrignal(outline);
  }
  CEdgePieceScope pieces(dkw, outline);
  AcArray<int> indices;
  CCADInterCmnBan::Instance()->InputDkwFp(dkw, pieces.GetPieces(), indices);
}

void CCmdsBanCommands::BaseRoomDrawFree() {
  if (!CheckCurComBaseRoom()) return;
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  AcArray<AcDbObjectId> ids;
  if (CCADInterCmnBan::Instance()->JigBaseRoomFree(ids)) {
    for (const AcDbObjectId& id : ids) {
      TQzAcDbOpenAcTion<CQzAcAreaEnt> guard;
      CQzAcAreaEnt* ent = nullptr;
      if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) == Acad::eOk) ent->SetComId(comId);
    }
  }
  Align(ids);
}

void CCmdsBanCommands::BaseRoomGenAuto() {
  if (!CheckCurComBaseRoom()) return;
  AcArray<AcDbObjectId> ids;
  CCADInterCmnBan::Instance()->GenBaseRoomAuto(ids);
}
