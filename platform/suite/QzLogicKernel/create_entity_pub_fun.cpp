// Section-drawing parameters from the project.
#include "suite/QzLogicKernel/create_entity_pub_fun.h"

#include "suite/QzProjectDb/component_manager.h"

int CreateEntityPubFun::GetGraphInfo(int comId, CParms& parms) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  QzComponentInfo info;
  if (!project->GetComponent(comId, info)) return 0;
  // Cleared only once the component is known, so a failed call keeps the caller's list while a
  // successful one leaves no earlier parameters.
  parms.RemoveAll();
  for (const auto& p : project->GetComGraphParams(comId)) parms.Add(p.first, p.second);
  return 1;
}
