// The generic commands that the suite's wall and beam modules register in a full installation,
// so that a module that asks for a wall or beam through the generic-command manager gets one
// here too: the selection of a reference member (CMD_NAME::SelectLiangQiang). REAL: it takes the
// entities the wall and beam operations claim (keys 0, 27, 29, 30) and gives the member's width
// and component; SCRIPTED where the user, instead of picking a member, gives the reference edge
// by its two points.
#pragma once

#include "suite/QzLogicKernel/gen_command.h"

// The reference member selection: the context of a picked member holds CMD_PARAM::WIDTH (its
// width) and CMD_PARAM::PARAM_COMID; a selection ended with no member asks for the edge's two
// points instead, and the registered command's context then holds "beginpoint" and "endpoint".
class CGenCommandSelectLiangQiang : public CGenCommandSelect {
  DECLARE_DYNCREATE(CGenCommandSelectLiangQiang)

 public:
  int IsSuitObj(AcDbObjectId id) override;
  int DoOPImp() override;
  int DoWithoutObjImp() override;
};

namespace QzForeignCommands {

// Registers the commands with the generic-command manager (once). Harmless to call again.
void Register();
// Withdraws what Register put in.
void Unregister();
bool IsRegistered();

}  // namespace QzForeignCommands
