// The parameter-grid pattern shared by the module's grid dialogs: one data-set row per parameter
// (number, label, value text, input mode, preset choices), filled in the same order every time;
// and the loading of a parametric drawing into the view of a drawing dialog.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cstring.h"
#include "suite/QzAxisGrid/grid.h"
#include "suite/QzCommonUi/vector_view_parms.h"
#include "suite/QzLogicData/dlg_params_table.h"

struct ParmGridRow {
  CString label;
  CString value;
  CString inputMode;   // "1" free number, "3" number with preset choices, "0"/"1"/"2" form types
  CString listData;    // "value\label;" pairs, on angle rows only
};

enum class ParmGridWidths {
  kNone,             // the raft form list
  kColumn0Width160,  // the earthwork-slope grid
  kSection1Width70,  // the other value grids
};

// Angle choices: 15 to 90 degrees in steps of 15.
extern const wchar_t* const kParmGridAngleList;

// Loads the face, sets the fixed row and editing, the widths, then makes the data set with its
// rows (parmid 1, 2 ...; label in both name fields) and hands it to the grid. `addListField` adds
// the listdata field explicitly, as the sump-pit grid does. The caller keeps the set alive as long
// as the grid shows it.
std::unique_ptr<CSysComParamsSetTable> FillParmGrid(CGridCtrlForDataSet& grid, const CString& faceName,
                                                    ParmGridWidths widths, bool addListField,
                                                    const std::vector<ParmGridRow>& rows);

// The system table's drawing `graphId` (for the rebar mode) into `view` of `dialog`: the view
// reset, loaded and zoomed, the dialog invalidated and the graph id kept as the view's value.
// False, the view as it was, when the table has no such drawing.
bool LoadVectorGraphInto(CWnd& dialog, CVectorViewParm_Parms& view, int graphId, int rebarMode);
