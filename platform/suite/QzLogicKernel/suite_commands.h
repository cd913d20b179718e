// The suite's generic editing commands, as the CAD application offers them in a full
// installation, in a command group of their own (QZSUITE). Each picks what the user points at
// and calls the operation that the operation registry names for it, as the suite's commands do:
//   SUITE_ERASE      erase a selection through the delete-command notification (each operation
//                    takes what depends on its entities along)
//   SUITE_COPYFORMAT a source component, then targets of its operation: copy format
//   SUITE_INFO       one component: its size text, its tooltip text and its elevations
//   SUITE_SETBG      one component: new elevations (a level, a plane of three points or an "LX"
//                    shape of four; one value, or two for point components)
//   SUITE_SETCOM     a selection, then a component id: each entity is given that component
//   SUITE_MIRROR     a selection and a mirror line: mirrored copies, each told of its mirror
//   SUITE_COPYFLOOR  a source and a target floor: copies of the source floor's component
//                    entities, given the target floor's components of the same type and name,
//                    and every operation told of the copy
// REAL over the registry and the drawing; SCRIPTED where the user answers.
#pragma once

namespace QzSuiteCommands {

// Adds the group to the command stack (once; harmless to call again).
void Register();
// Removes the group.
void Unregister();
bool IsRegistered();

}  // namespace QzSuiteCommands
