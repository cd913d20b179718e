// The edge list of the slope dialogs.
#include "dialogs/EdgeList.h"

#include "arx/ed/print.h"
#include "suite/QzArxCore/ent_highlight.h"

void FillEdgeList(CListCtrl& list, int count) {
  for (int i = 0; i < count; ++i) {
    CString text;
    text.Format(L"边线%d", i + 1);
    const int item = list.InsertItem(i, text);
    list.SetItemData(item, static_cast<DWORD_PTR>(i));
  }
  list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void HighlightEdgeAlone(const AcDbObjectIdArray& edges, int edge) {
  QzFun::ent::HighLight(edges, false);
  if (edge >= 0 && edge < edges.length()) QzFun::ent::HighLight(edges[edge], true);
  acedUpdateDisplay();
}

bool ApplyToAllEdges(CAdUiDialog& dialog, CListCtrl& list, const AcDbObjectIdArray& edges,
                     const std::function<void()>& apply) {
  for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
  apply();
  dialog.BeginEditorCommand();
  QzFun::ent::HighLight(edges, true);
  dialog.CompleteEditorCommand(TRUE);
  if (acedIsInputPending()) return false;
  list.SetFocus();
  return true;
}
