// The roof and ridge-line commands: roof edges from walls, drawn freely or as a rectangle;
// single-, two- and multi-slope roofs on a roof edge, which goes once its roof is built; ridge
// lines generated anew or from picked slab edges. None of them aligns what it made to the axes.
#include "arx/db/database.h"
#include "frame/CmdsBanCommands.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "logic/PDInfo.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzEntBase/wjx.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr int kComTypeWjx = 409;

}  // namespace

void CCmdsBanCommands::DrawWmEdgeAuto() {
  AcArray<AcDbObjectId> outlines;
  double offset = 0.0;
  if (CCADInterCmnBan::Instance()->InputWmEdgeAuto(outlines, offset) != kRtNorm) return;
  CCompLogicBan::Instance()->DrawWmEdgeAuto(outlines, offset);
}

int CCmdsBanCommands::DrawWmEdgeFree() { return CCADInterCmnBan::Instance()->InputWmEdgeFree(); }

int CCmdsBanCommands::DrawWmEdgeRect() { return CCADInterCmnBan::Instance()->InputWmEdgeRect(); }

void CCmdsBanCommands::DrawWmSingleSlope() {
  AcDbObjectId outline;
  AcGePoint3dArray points;
  if (CCADInterCmnBan::Instance()->InputWmSingleSlope(outline, points) != kRtNorm) return;
  if (CCompLogicBan::Instance()->DrawWmSingleSlope(outline, points) == kRtNorm) QzFun::ent::Erase(outline, true);
}

void CCmdsBanCommands::DrawWmTwoSlope() {
  AcDbObjectId outline;
  AcGePoint3dArray points1, points2;
  if (CCADInterCmnBan::Instance()->InputWmTwoSlope(outline, points1, points2) != kRtNorm) return;
  if (CCompLogicBan::Instance()->DrawWmTwoSlope(outline, points1, points2) == kRtNorm)
    QzFun::ent::Erase(outline, true);
}

void CCmdsBanCommands::DrawWmMultiSlope() {
  AcDbObjectId outline;
  CArray<PDInfo, PDInfo&> slopes;
  if (CCADInterCmnBan::Instance()->InputWmMultiSlope(outline, slopes) != kRtNorm) return;
  if (CCompLogicBan::Instance()->DrawWmMultiSlope(outline, slopes) == kRtNorm) QzFun::ent::Erase(outline, true);
}

void CCmdsBanCommands::WjxGenAuto() {
  // Everything the command makes goes onto the current component, and it replaces every ridge
  // line first: with a component of another kind nothing may be lost.
  CTKComponentManager* project = CTKComponentManager::Instance();
  if (project->GetComType(project->GetCurComID()) != kComTypeWjx) {
    UIFunction::QZMessageBox(L"当前构件不是屋脊线,不能生成屋脊线!", L"", 0);
    return;
  }
  AcArray<AcDbObjectId> ridges;
  TKPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CQzAcWjx::desc(), ridges);
  if (!ridges.isEmpty() && !CCADInterCmnBan::Instance()->ConfirmWjxGenAuto()) return;
  QzFun::ent::Erase(ridges);
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->GenWjxAuto(made);
}

void CCmdsBanCommands::WjxGenByBanEdge() {
  for (;;) {
    AcDbObjectId slab;
    CArray<CGeBorder, CGeBorder&> borders;
    if (CCADInterCmnBan::Instance()->SelectBanEdgesForWjx(slab, borders) == 0) return;
    AcDbObjectId id;
    CCompLogicBan::Instance()->GenWjxByBanEdge(slab, borders, id);
  }
}
