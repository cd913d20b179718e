// The inputs of the split and join commands: the slabs to merge, the slab and what cuts it
// (beams, walls or a drawn line), and the raft with its cutting line.
#include "arx/ed/print.h"
#include "input/CADInterCmnBan.h"
#include "integration/GenCommandBan.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

// One polyline drawn on the current layer; its id appended. 5100, else -5001.
int DrawCutLine(AcArray<AcDbObjectId>& ids) {
  CDrawZx draw;
  // A cancelled drawing and a failed one both come back as RTERROR, with ids left as it was.
  if (!draw.DoLxDraw()) return RTERROR;
  const AcDbObjectId id = draw.GetZxId();
  if (id.isNull()) return RTERROR;
  ids.append(id);
  return RTNORM;
}

}  // namespace

// RTNORM means only that the selection command succeeded; the number of slabs in ids is not
// checked here.
int CCADInterCmnBan::SelectBansToJoin(AcArray<AcDbObjectId>& ids) {
  CGenCommandManager* commands = CGenCommandManager::Instance();
  const CString command = CString(CMD_NAME::Ban::SelectBan) + L" PBAN";
  if (!commands->Docommand(command, L"\n选择板")) return RTERROR;
  commands->GetObjIdsSelected(ids);
  return RTNORM;
}

// The type picks the cutter: 0 beams, 1 walls, 2 both, 3 a drawn line. Any other value returns
// RTNONE before anything is asked.
int CCADInterCmnBan::InputBanSplit(AcDbObjectId& slab, AcArray<AcDbObjectId>& cuts, int type) {
  if (type < 0 || type > 3) return RTNONE;
  // Stays in scope until the method returns, so it also covers the polyline made by DrawCutLine.
  TKPubCls::CSetMyLayer layer(TempLayer());
  AcDbObjectId picked;
  const int status = SelectOneBan(picked, L"\n选择板:");
  if (status != RTNORM) return status;
  if (CGenCommandBan::Instance()->GetKindCode(picked) != 0) {
    acutPrintf(L"\n 不能选择拱板与球板");
    return RTERROR;
  }
  // Set before the cutters are asked for, so slab can hold an id even when the returned status is
  // not RTNORM.
  slab = picked;
  CHighLightManager highlight;
  highlight.Append(picked);

  if (type == 3) return DrawCutLine(cuts);
  static const wchar_t* const prompts[3] = {L"\n请选择梁:", L"\n请选择墙:", L"\n请选择梁墙:"};
  AcArray<CGjOp*> ops;
  // Type 2 passes both this test and the next, so beams and walls are selectable together.
  if (type != 1)
    if (CGjOp* beams = CRegistOpSingle::GetMe(CRegistOpSingle::OP_BEAM)) ops.append(beams);
  if (type != 0)
    if (CGjOp* walls = CRegistOpSingle::GetMe(CRegistOpSingle::OP_WALL)) ops.append(walls);
  CGjSelBase sel;
  // The index stays within 0 to 2 because type 3 has already returned.
  sel.SetSelPromp(prompts[type]);
  sel.SetGjOp(ops);
  const int selected = sel.DoUserMultiSel();
  if (selected == RTNORM) sel.GetSelIdArr(cuts);
  return selected;
}

int CCADInterCmnBan::InputMtjcSplitLine(AcDbObjectId& raft, AcArray<AcDbObjectId>& lines) {
  TKPubCls::CSetMyLayer layer(TempLayer());
  AcDbObjectIdArray picked;
  if (TKPubFun::SelectGJ(L"\n 选择要被分割的满堂基础:", CRegistOpSingle::OP_MTJC, 1, picked) != RTNORM ||
      picked.isEmpty())
    return RTERROR;
  // Written before the line is drawn, so a cancelled line still leaves raft set.
  raft = picked.first();
  return DrawCutLine(lines);
}
