// The command-methods object. The methods' bodies arrive with the commands'
// own behaviour; until then a method does nothing, and those that answer
// report failure rather than success.
#include "frame/CmdsBanCommands.h"

#include "arx/acad.h"
#include "suite/QzProjectDb/component_manager.h"

CCmdsBanCommands* g_pCmdsBanCommands = nullptr;

CCmdsBanCommands::~CCmdsBanCommands() = default;

CCmdsBanCommands* CCmdsBanCommands::Instance() {
  if (g_pCmdsBanCommands == nullptr) g_pCmdsBanCommands = new CCmdsBanCommands();
  return g_pCmdsBanCommands;
}

void CCmdsBanCommands::ReleaseInstance() {
  delete g_pCmdsBanCommands;
  g_pCmdsBanCommands = nullptr;
}

int CCmdsBanCommands::HasCurComponent() { return CTKComponentManager::Instance()->GetCurComID() != -1 ? 1 : 0; }

