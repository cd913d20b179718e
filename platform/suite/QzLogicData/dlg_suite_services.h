// Suite services the module's dialogs call: splitting the suite's list texts, the project's
// component lists and levels as texts, and the plain CAD layers of the drawing with their
// visibility. REAL over the project database (suite/QzProjectDb) and the working drawing.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace qzcommon {

// The pieces of `text` between `separator`s, in order; empty pieces are kept, except the one a
// final separator would give, and an empty text gives none. Returns the number of pieces.
int Split(const CString& text, const CString& separator, CStringArray& pieces);

}  // namespace qzcommon

class CAccessProject_ComponentsTable {
 public:
  // The components of `type` on `floor`, in id order, as "name\id;" items; FALSE (and an empty
  // text) without a project.
  static BOOL GetComsListData(CString& text, int floor, int type);
};

class CProjectFloorOpr {
 public:
  // The floor's base level in millimetres, as text; FALSE (text untouched) for an unknown floor.
  static BOOL GetFloorLDMBG(int floor, CString& text);
};

// Project information the project database does not hold yet: the outdoor design ground level.
class CAccessProject_ProjectInfoTable {
 public:
  // The outdoor design ground level in metres, as text ("0" until set).
  static CString GetProjectSWSJDPBG();
  static void SetProjectSWSJDPBG(const CString& metres);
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
