// CQzLayerManager: the layer manager's view of the working drawing's layers, and the scope that
// shows only some layers for a while. REAL over the drawing's layer table.
#pragma once

#include <vector>

#include "arx/acarray.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class AcDbDatabase;

class CQzLayerManager {
 public:
  // The manager works on the working drawing of the moment it is made.
  CQzLayerManager();
  // Every layer the manager turned on, off or thawed is as it was before again.
  ~CQzLayerManager();
  CQzLayerManager(const CQzLayerManager&) = delete;
  CQzLayerManager& operator=(const CQzLayerManager&) = delete;

  // The layers of the working drawing that are not the suite's own ("QZ_..."), in table order.
  static void GetCADLayer(CStringArray& names);

  // Shows the layers of the components of these types (each component's own layer or its type's
  // default, and the layers the drawing's entities of those components lie on) and turns every
  // other layer off, except the current layer, on which what the command draws goes. Returns how
  // many layers are shown.
  int ShowLayersOnly(const AcArray<int>& comTypes);
  // Shows exactly the named layers (names the drawing lacks are passed over, names compared
  // ignoring case) and turns every other layer off. Returns how many layers are shown.
  int ShowLayersOnlyStrict(const CStringArray& names);

 private:
  int Show(const CStringArray& names, bool keepCurrent);
  // Notes a layer's state the first time the manager changes it.
  struct Saved {
    CString name;
    bool off;
    bool frozen;
  };
  AcDbDatabase* db_;
  std::vector<Saved> saved_;
};
