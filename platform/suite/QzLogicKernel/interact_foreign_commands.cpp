// Stand-in generic commands of the suite's wall and beam modules.
#include "suite/QzLogicKernel/interact_foreign_commands.h"

#include <string>

#include "arx/acad.h"
#include "arx/ed/input.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

IMPLEMENT_DYNCREATE(CGenCommandSelectLiangQiang, CGenCommandSelect)

namespace {

// The operations of walls and of the beams of every kind.
constexpr int kMemberKeys[] = {CRegistOpSingle::OP_WALL, CRegistOpSingle::OP_BEAM, 29, 30};

CGenCommandSelectLiangQiang* g_registered = nullptr;

}  // namespace

int CGenCommandSelectLiangQiang::IsSuitObj(AcDbObjectId id) {
  // A key with no registered operation is skipped; the first operation that claims the entity
  // settles it.
  for (int key : kMemberKeys)
    if (CGjOp* op = CRegistOpSingle::GetMe(key); op && op->IsMyEntity(id)) return 1;
  return 0;
}

int CGenCommandSelectLiangQiang::DoOPImp() {
  double width = 0.0, left = 0.0;
  // The width is read first, so a member without one returns 0 with neither value written to the
  // context.
  if (!ComAct::GetWidth(GetObjId(), width, left)) return 0;
  GetContext().SetValue(CMD_PARAM::WIDTH, width);
  GetContext().SetValue(CMD_PARAM::PARAM_COMID, CString(std::to_wstring(TKPubFun::GetComIdFromObjId(GetObjId())).c_str()));
  return 1;
}

int CGenCommandSelectLiangQiang::DoWithoutObjImp() {
  ads_point begin, end;
  // Both points are asked for before either is stored: ending either prompt returns 0 and leaves
  // the context as it was.
  if (acedGetPoint(nullptr, L"\n指定参考边界起点:", begin) != RTNORM) return 0;
  if (acedGetPoint(begin, L"\n指定参考边界终点:", end) != RTNORM) return 0;
  GetContext().SetValue(L"beginpoint", AcGePoint3d(begin[0], begin[1], begin[2]));
  GetContext().SetValue(L"endpoint", AcGePoint3d(end[0], end[1], end[2]));
  return 1;
}

namespace QzForeignCommands {

void Register() {
  if (IsRegistered()) return;
  auto* command = new CGenCommandSelectLiangQiang();
  // Only a command the manager accepted is remembered for Unregister; a refused one is still owned
  // here and is deleted.
  if (CGenCommandManager::Instance()->RegisterCommand(command, CMD_NAME::SelectLiangQiang))
    g_registered = command;
  else
    delete command;
}

void Unregister() {
  // Asks IsRegistered first, since the manager may already have dropped the command; the pointer
  // is cleared in either case, so a second call does nothing.
  if (IsRegistered()) CGenCommandManager::Instance()->UnRegisterCommand(g_registered);
  g_registered = nullptr;
}

// The manager may have let go of the command (a test clearing it), so ask it.
bool IsRegistered() {
  if (!g_registered) return false;
  // Compares addresses only and never reads through g_registered, which may point to a command
  // that no longer exists.
  for (const auto& entry : CGenCommandManager::Instance()->Registrations())
    if (entry.second == g_registered) return true;
  return false;
}

}  // namespace QzForeignCommands
