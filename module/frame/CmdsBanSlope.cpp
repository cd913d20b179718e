// The sloped, arched and spherical slab and stair commands: sloping slabs and rafts, drawing and
// converting arched slabs, placing spherical slabs, stairs and stair slabs.
#include "arx/db/database.h"
#include "dialogs/DlgSetXBan.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/interact_drag.h"
#include "suite/QzEntBase/stair.h"
#include "suite/QzLogicKernel/interact_axis.h"

namespace {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void Align(const AcDbObjectId& id) {
  AcArray<AcDbObjectId> ids;
  ids.append(id);
  CCorrectByAxis::AlignByAxis(WorkingDb(), ids);
}

// The user turns the placed entity about its insertion point; then its label goes to its place
// and it is drawn again (an entity that cannot be opened keeps the label the jig gave it).
template <class T>
void TurnAndLabel(const AcDbObjectId& id, const AcGePoint3d& insertPt) {
  AcArray<AcDbObjectId> ids;
  ids.append(id);
  CQzDrag::DbObjDragGen_Rotate(ids, insertPt);
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  ent->InitTextPosition(100.0);
  ent->Invalidate();
}

// Which way the plane is given, chosen in the slope-method dialog: 1 three points, 2 base line,
// 0 when the user cancelled.
int ChooseSlopeMethod() {
  CDlgSetXBan dlg;
  if (dlg.DoModal() != IDOK) return 0;
  if (dlg.m_nThreePoint) return 1;
  return dlg.m_nBaseLine ? 2 : 0;
}

}  // namespace

void CCmdsBanCommands::SetXBan() {
  CModuleResourceScope resources;
  const int method = ChooseSlopeMethod();
  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  CCompLogicBan* logic = CCompLogicBan::Instance();
  AcArray<AcDbObjectId> ids;
  if (method == 1) {
    AcGePoint3dArray points;
    CArray<double> elevations;
    if (input->InputXBanBy3Pt(ids, points, elevations) != RTNORM) return;
    for (const AcDbObjectId& id : ids) logic->SetXBanBy3Pt(id, points, elevations);
  } else if (method == 2) {
    AcGePoint3d start, end, side;
    double elevation = 0.0, angle = 0.0;
    if (input->InputXBanByBaseLine(ids, start, end, elevation, angle, side) != RTNORM) return;
    for (const AcDbObjectId& id : ids) logic->SetXBanByBaseLine(id, start, end, elevation, angle, side);
  }
}

void CCmdsBanCommands::LeanMtjc() {
  CModuleResourceScope resources;
  const int method = ChooseSlopeMethod();
  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  CCompLogicBan* logic = CCompLogicBan::Instance();
  AcDbObjectId raft;
  if (method == 1) {
    AcGePoint3dArray points;
    CArray<double> elevations;
    if (input->InputXMtjcBy3Pt(raft, points, elevations) == RTNORM) logic->SetXMtjcBy3Pt(raft, points, elevations);
  } else if (method == 2) {
    AcGePoint3d start, end, side;
    double elevation = 0.0, angle = 0.0;
    if (input->InputXMtjcByBaseLine(raft, start, end, elevation, angle, side) == RTNORM)
      logic->SetXMtjcByBaseLine(raft, start, end, elevation, angle, side);
  }
}

void CCmdsBanCommands::DrawGBan() {
  AcGePoint3d start, end;
  if (CCADInterCmnBan::Instance()->InputGBanPts(start, end) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->DrawGBan(start, end, made);
  CCorrectByAxis::AlignByAxis(WorkingDb(), made);
}

void CCmdsBanCommands::DrawQBan() {
  AcDbObjectId id;
  if (!CCADInterCmnBan::Instance()->JigQBan(id)) return;
  CCompLogicBan::Instance()->UpdateBanFromCom(id);
  Align(id);
}

void CCmdsBanCommands::PBan2GBan() {
  AcDbObjectId flat, made;
  AcGePoint3d start, end;
  double startBG = 0.0, endBG = 0.0, rise = 0.0;
  if (CCADInterCmnBan::Instance()->InputPBan2GBan(flat, start, startBG, end, endBG, rise) != RTNORM) return;
  CCompLogicBan::Instance()->PBan2GBan(flat, start, startBG, end, endBG, rise, made);
  // Nothing made, nothing to align.
  if (!made.isNull()) Align(made);
}

void CCmdsBanCommands::DrawStair() {
  CComLayerScope layer;
  AcDbObjectId id;
  AcGePoint3d insertPt;
  if (!CCADInterCmnBan::Instance()->JigLouTi(id, insertPt)) return;
  TurnAndLabel<CQzAcLouTi>(id, insertPt);
  Align(id);
}

void CCmdsBanCommands::BanDrawTiBan() {
  AcDbObjectId id;
  AcGePoint3d insertPt;
  while (CCADInterCmnBan::Instance()->JigTiBan(id, insertPt)) {
    TurnAndLabel<CQzAcDotEnt>(id, insertPt);
    Align(id);
  }
}
