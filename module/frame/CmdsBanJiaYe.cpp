// The two beam-slab haunch commands: haunches along picked beams of one flat slab, aligned to
// the axes and checked for duplicates, and haunches of the components chosen in the haunch
// dialog over a range of slabs, which the logic checks itself.
#include "arx/db/database.h"
#include "frame/CmdsBanCommands.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

void CCmdsBanCommands::DrawBanJiaYeFree() {
  AcArray<AcDbObjectId> beams;
  AcDbObjectId slab;
  int sloped = 0;
  if (CCADInterCmnBan::Instance()->SelectLiangAndBanForJiaYe(beams, slab, sloped) != RTNORM || sloped != 0) return;
  AcArray<AcDbObjectId> made;
  if (!CCompLogicBan::Instance()->DrawBanJiaYeFree(slab, beams, made)) return;
  CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), made);
  if (made.isEmpty()) return;
  CGjOp* op = TKPubFun::GetGJOpSuitable(made.first());
  const int key = op ? CRegistOpSingle::GetOpType(op) : -1;
  if (op && key >= 0) {
    CCheckRepeat check;
    check.SetLineBoundStyle(1);
    check.CheckMLineRepeat(key, made, 1, 1);
  }
  if (made.first().isErased()) UIFunction::QZMessageBox(L"构件重复，请重新布置:", L"", 0);
}

void CCmdsBanCommands::DrawBanJiaYeAuto() {
  AcArray<AcDbObjectId> slabs;
  AcArray<int> haunchComponents;
  if (!CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(slabs, haunchComponents)) return;
  CCompLogicBan::Instance()->DrawBanJiaYeAuto(slabs, haunchComponents);
}
