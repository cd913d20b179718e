// A command group of the suite's own commands on the CAD application's command stack: added whole
// (once) and removed whole, as cadhost offers the suite's commands beside a module's.
#pragma once

#include <cstddef>

#include "arx/ed/command_stack.h"

struct QzGroupCommand {
  const ACHAR* name;
  AcRxFunctionPtr fn;
};

namespace QzCommandGroup {

// The group is there while its first command is.
template <size_t N>
bool IsRegistered(const QzGroupCommand (&commands)[N]) {
  return acedRegCmds->lookupGlobalCmd(commands[0].name) != nullptr;
}

// Adds the commands (global and local name alike, modal) to the group; harmless to call again.
template <size_t N>
void Register(const ACHAR* group, const QzGroupCommand (&commands)[N]) {
  if (IsRegistered(commands)) return;
  for (const QzGroupCommand& c : commands) acedRegCmds->addCommand(group, c.name, c.name, ACRX_CMD_MODAL, c.fn);
}

template <size_t N>
void Unregister(const ACHAR* group, const QzGroupCommand (&commands)[N]) {
  if (IsRegistered(commands)) acedRegCmds->removeGroup(group);
}

}  // namespace QzCommandGroup
