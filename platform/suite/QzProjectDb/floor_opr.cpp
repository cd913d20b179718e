// Floor base levels from the project.
#include "suite/QzProjectDb/floor_opr.h"

#include "suite/QzClassCore/numbers.h"
#include "suite/QzProjectDb/component_manager.h"

int CProjectFloorOpr::GetFloorLDMBG(int floor, double& level) {
  return CTKComponentManager::Instance()->GetFloorBaseLevel(floor, level) ? 1 : 0;
}

BOOL CProjectFloorOpr::GetFloorLDMBG(int floor, CString& text) {
  double metres = 0.0;
  if (!CTKComponentManager::Instance()->GetFloorBaseLevel(floor, metres)) return FALSE;
  text = qzcommon::CStr(metres);
  return TRUE;
}
