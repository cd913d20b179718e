// The plain CAD layers of the working drawing.
#include "suite/QzLogicKernel/layer_manager.h"

#include "suite/QzArxCore/layer.h"

void CQzLayerManager::GetCADLayer(CStringArray& names) {
  names.RemoveAll();
  CStringArray all;
  QzLayer::GetLayersAll(nullptr, all);
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (!QzLayer::IsQzLayer(all[i])) names.Add(all[i]);
}
