// CRelateOp: the kernel's gathering of the objects an operation stands for, fresh from the
// drawing (a list kept from earlier may hold what was erased or miss what was added since).
// REAL over the working database and the operation registry.
#pragma once

#include "arx/db/objectid.h"

class CRelateOp {
 public:
  static CRelateOp* Instance();

  // Replaces `ids` by the live model-space entities of the working database that the operation
  // registered under `key` claims, in database order. Returns how many; 0 (ids emptied) when no
  // operation holds the key or there is no working database.
  int ReGet(int key, AcDbObjectIdArray& ids);
};
