// A component's layer, made when missing.
#include "suite/QzLogicKernel/com_act.h"

#include "suite/QzArxCore/layer.h"
#include "suite/QzProjectDb/component_manager.h"

namespace ComAct {

CString GetComLayer(int comId, const CString& defaultLayer) {
  CString layer;
  CTKComponentManager::Instance()->GetComLayer(comId, layer);
  layer.Trim();
  if (layer.IsEmpty()) layer = defaultLayer;
  if (!layer.IsEmpty()) QzLayer::CreateNewLayer(layer, QzCls::cad::LayerParam_T());
  return layer;
}

}  // namespace ComAct
