// List texts, project lists and levels, and the plain CAD layers.
#include "suite/QzLogicData/dlg_suite_services.h"

#include "suite/QzArxCore/layer.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/project_settings.h"

namespace qzcommon {

// Empty pieces are kept except at the very end: with a comma, "a,,b" gives "a", "", "b", while
// "a,b," gives only "a" and "b".
int Split(const CString& text, const CString& separator, CStringArray& pieces) {
  pieces.RemoveAll();
  if (text.IsEmpty()) return 0;
  // An empty separator would never move start forward, so the loop must not be entered with one.
  if (separator.IsEmpty()) {
    pieces.Add(text);
    return 1;
  }
  int start = 0;
  for (;;) {
    const int at = text.Find(separator.GetString(), start);
    if (at < 0) {
      if (start < text.GetLength()) pieces.Add(text.Mid(start));
      break;
    }
    pieces.Add(text.Mid(start, at - start));
    start = at + separator.GetLength();
  }
  return static_cast<int>(pieces.GetSize());
}

}  // namespace qzcommon

CString CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG() {
  return CQzProjectSettings::GetText(CQzProjectSettings::kOutdoorGround);
}

// Replaces names with the layers that IsQzLayer does not claim, in the order GetLayersAll lists
// them.
void CQzLayerManager::GetCADLayer(CStringArray& names) {
  names.RemoveAll();
  CStringArray all;
  QzLayer::GetLayersAll(nullptr, all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (!QzLayer::IsQzLayer(all[i])) names.Add(all[i]);
}

namespace QzLayer {

int ShowLayers(const CStringArray& names, int show) {
  int changed = 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    // Acts only where the state differs from the one wanted. With show 1, a hidden layer is
    // switched and counted if HideLayer succeeds, and a visible one is passed over.
    const bool hidden = IsLayerHide(names[i]);
    if (hidden == (show != 0) && HideLayer(names[i], show == 0)) ++changed;
  }
  return changed;
}

}  // namespace QzLayer
