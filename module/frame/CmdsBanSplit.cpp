// The split and join commands of slabs and rafts: from the pick to the aligned pieces or merged
// entities. A cutting line the user drew is gone when the command ends, whichever way it ends.
#include "arx/db/database.h"
#include "frame/CmdsBanCommands.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

void Align(const AcArray<AcDbObjectId>& ids) {
  CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), ids);
}

constexpr int kSplitByLine = 3;

}  // namespace

void CCmdsBanCommands::JoinBan() {
  AcArray<AcDbObjectId> ids;
  if (CCADInterCmnBan::Instance()->SelectBansToJoin(ids) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->JoinBan(CRegistOpSingle::OP_PTBAN, ids, made);
  Align(made);
}

void CCmdsBanCommands::MtjcJoin() {
  AcDbObjectIdArray ids;
  if (TKPubFun::SelectGJ(L"\n 选择要合并的满堂基础:", CRegistOpSingle::OP_MTJC, 0, ids) != RTNORM || ids.isEmpty())
    return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->JoinBan(CRegistOpSingle::OP_MTJC, ids, made);
  Align(made);
}

void CCmdsBanCommands::SplitBan(int type) {
  AcDbObjectId slab;
  AcArray<AcDbObjectId> cuts;
  const int status = CCADInterCmnBan::Instance()->InputBanSplit(slab, cuts, type);
  // A drawn line goes also when its input ends early; beams and walls stay.
  QzCls::ent::CEraseEnt drawn;
  if (type == kSplitByLine) drawn.Append(cuts);
  if (status != RTNORM) return;
  AcArray<AcDbObjectId> made;
  int inner = 0;
  CCompLogicBan::Instance()->SplitBan(slab, cuts, made, inner);
  Align(made);
}

void CCmdsBanCommands::MtjcSplitByLine() {
  AcDbObjectId raft;
  AcArray<AcDbObjectId> lines;
  const int status = CCADInterCmnBan::Instance()->InputMtjcSplitLine(raft, lines);
  QzCls::ent::CEraseEnt drawn(lines);
  if (status != RTNORM) return;
  AcArray<AcDbObjectId> made;
  int flag = 0;
  CCompLogicBan::Instance()->SplitMtjcByLine(raft, lines, made, flag);
  Align(made);
}
