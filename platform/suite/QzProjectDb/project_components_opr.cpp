// The components of a floor by type.
#include "suite/QzProjectDb/project_components_opr.h"

#include "suite/QzProjectDb/component_manager.h"

int CProjectComponentsOpr::GetComponent_ComIDArr(int floor, int comType, CUIntArray& ids) {
  ids.RemoveAll();
  // Type 0 would list every type; a caller that asks for "no type" gets no component.
  if (comType == 0) return 0;
  for (int id : CTKComponentManager::Instance()->GetComponentIds(floor, comType)) ids.Add(static_cast<UINT>(id));
  return static_cast<int>(ids.GetSize());
}
