// The edge list of the slope dialogs: one row "边线1", "边线2" ... per temporary edge entity of an
// outline, each row's data its edge index. A clicked row's edge is highlighted alone; "all same"
// shows every edge highlighted in the drawing.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/mfc.h"

// Adds `count` rows and selects the first.
void FillEdgeList(CListCtrl& list, int count);
// Selects every row.
void SelectAllEdgeRows(CListCtrl& list);
// Highlights the edge alone (none when it is not one of `edges`) and updates the display.
void HighlightEdgeAlone(const AcDbObjectIdArray& edges, int edge);
// Highlights every edge while the dialog gives way to the drawing. False when input is pending
// there: the caller cancels then.
bool ShowEdgesInDrawing(CAdUiDialog& dialog, const AcDbObjectIdArray& edges);
