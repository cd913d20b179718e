// The operations that the suite's other modules (walls, beams, columns, foundations, finishes,
// pits of wells) register in a full installation, so that selections and lookups by operation key
// reach their entities here too: 0 walls, 1 point components (columns, isolated foundations and
// pile caps), 2 isolated foundations and pile caps, 3 strip foundations, 7 floor finishes (types
// 701 to 799), 8 ceilings (801 to 899), 9 roofs (901 to 999), 27 beams of every kind (foundation
// beams 104, 107 and 113 among them), 29 ring beams, 30 lintels, 74 pits of wells. REAL: each
// claims the entities of its classes and the component types of its ranges.
#pragma once

namespace QzForeignOps {

// Registers the operations under their keys (a key already held by another object is left as
// it is). Harmless to call again.
void Register();
// Withdraws what Register put in.
void Unregister();
bool IsRegistered();

}  // namespace QzForeignOps
