// Suite services the module's dialogs call: splitting the suite's list texts, the project's
// component lists and levels as texts, and the plain CAD layers of the drawing with their
// visibility. REAL over the project database (suite/QzProjectDb) and the working drawing.
#pragma once

#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/floor_opr.h"

#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace qzcommon {

// The pieces of `text` between `separator`s, in order; empty pieces are kept, except the one a
// final separator would give, and an empty text gives none. Returns the number of pieces.
int Split(const CString& text, const CString& separator, CStringArray& pieces);

}  // namespace qzcommon

// The project's information: its settings (suite/QzProjectDb/project_settings.h).
class CAccessProject_ProjectInfoTable {
 public:
  // The outdoor design ground level in metres, as text ("0" when the project sets none).
  static CString GetProjectSWSJDPBG();
};

class CQzLayerManager {
 public:
  // The layers of the working drawing that are not the suite's own ("QZ_..."), in table order.
  static void GetCADLayer(CStringArray& names);
};

namespace QzLayer {

// Turns the named layers on (`show` nonzero) or off; returns how many layers changed.
int ShowLayers(const CStringArray& names, int show);

}  // namespace QzLayer
