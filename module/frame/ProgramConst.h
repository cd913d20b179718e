// Module-wide named constants: application, data-store and layer names that
// several subsystems read. Built once by static initialisation, never changed.
#pragma once

#include "mfc/cstring.h"

namespace APP_NAME {
extern const CString BANHOLE;  // xdata of a slab hole: handle of its slab
extern const CString WELL;     // xdata of a pit of a well: handle of its raft
}  // namespace APP_NAME

namespace DATA_NAME {
extern const CString MTJCOfBJM;     // object-data store of a raft's variable-section links
extern const CString BanOfGjModel;  // object-data store linking slab rebars to a slab or raft
}  // namespace DATA_NAME

namespace LAYER_NAME {
// Axis-grid layers and one more that the boundary searches leave out.
extern const CString ZhouWang;
extern const CString ZhouWangDim;
extern const CString ZhouWangAid;
extern const CString AmLayer;
}  // namespace LAYER_NAME
