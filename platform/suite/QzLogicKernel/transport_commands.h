// The suite's data-transport commands, as the CAD application offers them in a full installation,
// in a command group of their own (QZTRANSPORT):
//   SUITE_TRANSPORT  the calculation's gathering over the drawing: per entity, in the order the
//                    modules' selectors list them, its handle, kind and component, each property
//                    key in order with its type and value, and its parameter object's class and
//                    members, or the text of the error the module raised
//   SUITE_SHOWINFO   a component type, whose layer display the module that answers for it applies
// REAL over the data-transport manager and the drawing; SCRIPTED where the user answers.
#pragma once

#include <vector>

#include "mfc/cstring.h"

struct CTransportedEnt;

namespace QzTransportCommands {

// Adds the group to the command stack (once; harmless to call again).
void Register();
// Removes the group.
void Unregister();
bool IsRegistered();

// The lines SUITE_TRANSPORT prints for one entity.
std::vector<CString> DescribeEntity(const CTransportedEnt& ent);

}  // namespace QzTransportCommands
