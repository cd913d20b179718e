// CQzLayerManager: the layer manager's view of the working drawing's layers. REAL over the
// drawing's layer table.
#pragma once

#include "mfc/collections.h"

class CQzLayerManager {
 public:
  // The layers of the working drawing that are not the suite's own ("QZ_..."), in table order.
  static void GetCADLayer(CStringArray& names);
};
