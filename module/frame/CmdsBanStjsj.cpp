// The five sump-pit commands: a pit drawn on a flat raft (cut where the rafts under it change
// their bottom), pits generated from well pits, pits split into single pits and merged, and the
// slopes and bottom of a pit set again. What the commands make is aligned to the axes.
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "dialogs/DlgJSJ.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

const CString kSource(L".\\CmdsBanStjsj.cpp");
constexpr int kWellPitType = 510;
constexpr int kSumpPitType = 511;
// The bottom the slope dialog proposes, a project elevation (mm).
constexpr double kDefaultBottom = -2100.0;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

}  // namespace

int CCmdsBanCommands::IsXMtjc(AcDbObjectId raft) {
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* m = nullptr;
  if (guard.OpenObject(m, raft, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
  return m->IsXMTJC();
}

void CCmdsBanCommands::DrawStjsjFree() {
  CModuleResourceScope resources;
  CDlgJSJ mode;
  if (mode.DoModal() != IDOK) return;

  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  AcDbObjectId raft;
  for (;;) {
    if (input->SelectOneMtjc(raft, L"\n选择满堂基础:") != RTNORM) return;
    if (!IsXMtjc(raft)) break;
    acutPrintf(L"\n不支持斜满基!");
  }
  AcDbObjectId drawn;
  int status = RTERROR;
  if (mode.m_nYx) {
    status = input->InputSTJSJFreeOutline(drawn);
  } else if (mode.m_nCircle) {
    status = input->InputSTJSJCircleOutline(drawn);
  } else if (mode.m_nRect) {
    status = input->InputSTJSJRectOutline(drawn);
  } else {
    status = input->InputSTJSJFreeOutline(drawn);
  }
  if (status != RTNORM) return;

  AcDbPolyline outline;
  AcGeDoubleArray slopes;
  double bottom = kDefaultBottom;
  if (input->InputSTJSJPD(drawn, raft, outline, slopes, bottom) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->DrawSTJSJ(QzFun::cad::Handle2Str(raft), outline, slopes, bottom, made);
  Align(made);
}

void CCmdsBanCommands::GenerateStjsj() {
  for (;;) {
    CQzLayerManager layers;
    layers.ShowLayersOnly(AcArray<int>{kWellPitType, kSumpPitType});
    AcDbObjectId well;
    AcGePoint3d picked;
    if (TKPubFun::SelectGJSingle(L"\n 请选择井坑:", CRegistOpSingle::OP_PIT_OF_WELL, well, picked) != RTNORM) return;
    int first = 0, second = 0;
    CString host;
    CQZGeoOpr::Instance()->GetSimpleInfo(well, APP_NAME::WELL, first, second, host);
    const AcDbObjectId raft = QzFun::cad::Str2Id(host, WorkingDb());
    if (!QzFun::ent::IsKindOf(raft, CQzAcMtjc::desc())) {
      acutPrintf(L"\n 该井坑不是布置在满基上!");
      return;
    }
    if (IsXMtjc(raft)) {
      acutPrintf(L"\n不支持斜满基!");
      return;
    }
    AcDbPolyline outline;
    AcGeDoubleArray slopes;
    double bottom = kDefaultBottom;
    if (CCADInterCmnBan::Instance()->InputGenSTJSJ(well, outline, slopes, bottom) != RTNORM) return;
    CCompLogicBan* logic = CCompLogicBan::Instance();
    AcArray<AcDbObjectId> made;
    const int result = logic->GenSTJSJ(host, logic->GetCurComID(), outline, slopes, bottom, made);
    Align(made);
    if (result != RTNORM) return;
  }
}

void CCmdsBanCommands::SplitStjsj() {
  for (;;) {
    CQzLayerManager layers;
    layers.ShowLayersOnly(AcArray<int>{kSumpPitType});
    AcArray<AcDbObjectId> ids;
    if (CCADInterCmnBan::Instance()->SelectSTJSJToSplit(ids) != RTNORM) return;
    if (CCompLogicBan::Instance()->SplitSTJSJ(ids) == RTNORM) UIFunction::QZMessageBox(L" 拆分成功", L"", 64);
  }
}

void CCmdsBanCommands::MergeStjsj() {
  for (;;) {
    AcArray<AcDbObjectId> ids;
    if (CCADInterCmnBan::Instance()->SelectSTJSJToMerge(ids) != RTNORM) return;
    if (CCompLogicBan::Instance()->MergeSTJSJ(ids) == RTNORM) UIFunction::QZMessageBox(L" 合并成功", L"", 64);
  }
}

void CCmdsBanCommands::SetStjsj() {
  for (;;) {
    CQzLayerManager layers;
    layers.ShowLayersOnly(AcArray<int>{kSumpPitType});
    AcDbObjectId pit;
    AcGePoint3d picked;
    if (TKPubFun::SelectGJSingle(L"\n 请选择实体集水井:", CRegistOpSingle::OP_STJSJ, pit, picked) != RTNORM) return;
    AcGeDoubleArray slopes;
    double bottom = kDefaultBottom;
    if (CCADInterCmnBan::Instance()->InputSetSTJSJ(pit, slopes, bottom) != RTNORM) return;
    if (CCompLogicBan::Instance()->SetSTJSJ(pit, slopes, bottom) != RTNORM) return;
    UIFunction::QZMessageBox(L" 参数设置成功", L"", 64);
  }
}
