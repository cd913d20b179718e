// The edge list of the slope dialogs: one row "边线1", "边线2" ... per temporary edge entity of an
// outline, each row's data its edge index. A clicked row's edge is highlighted alone; "all same"
// shows every edge highlighted in the drawing.
#pragma once

#include <functional>

#include "arx/db/objectid.h"
#include "mfc/mfc.h"

// Adds `count` rows and selects the first.
void FillEdgeList(CListCtrl& list, int count);
// Highlights the edge alone (none when it is not one of `edges`) and updates the display.
void HighlightEdgeAlone(const AcDbObjectIdArray& edges, int edge);
// "All same": selects every row, lets `apply` give the grid's values to the selected edges, then
// highlights every edge while the dialog gives way to the drawing and gives the list the focus.
// False when input is pending in the drawing: the caller cancels then.
bool ApplyToAllEdges(CAdUiDialog& dialog, CListCtrl& list, const AcDbObjectIdArray& edges,
                     const std::function<void()>& apply);
