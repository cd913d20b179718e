// A component's layer, made when missing, and a member's width.
#include "suite/QzLogicKernel/com_act.h"

#include "suite/QzArxCore/layer.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzEntBase/line_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace ComAct {

CString GetComLayer(int comId, const CString& defaultLayer) {
  CString layer;
  CTKComponentManager::Instance()->GetComLayer(comId, layer);
  // Trimming makes a name of blanks count as none, so the default is used.
  layer.Trim();
  if (layer.IsEmpty()) layer = defaultLayer;
  // With both names empty no layer is created and the empty name is returned.
  if (!layer.IsEmpty()) QzLayer::CreateNewLayer(layer, QzCls::cad::LayerParam_T());
  return layer;
}

int GetWidth(const AcDbObjectId& id, double& width, double& leftWidth) {
  // Zeroing first covers the early returns. A line entity whose width is 0 also returns 0, but
  // leftWidth then holds what it gave.
  width = leftWidth = 0.0;
  CQzAcDbOpenAction action;
  AcDbObject* object = nullptr;
  if (action.OpenObject(object, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  const CQzAcLineEnt* member = CQzAcLineEnt::cast(object);
  if (member == nullptr) return 0;
  width = member->GetWidth();
  leftWidth = member->GetLeftWidth();
  return width > 0.0 ? 1 : 0;
}

}  // namespace ComAct
