// Floor base levels from the project.
#include "suite/QzProjectDb/floor_opr.h"

#include "suite/QzProjectDb/component_manager.h"

int CProjectFloorOpr::GetFloorLDMBG(int floor, double& level) {
  return CTKComponentManager::Instance()->GetFloorBaseLevel(floor, level) ? 1 : 0;
}
