// The logic object's lifetime and the current component it builds for.
#include "logic/CompLogicBan.h"

#include "suite/QzProjectDb/component_manager.h"

CCompLogicBan* g_pCompLogicBan = nullptr;

CCompLogicBan::~CCompLogicBan() = default;

CCompLogicBan* CCompLogicBan::Instance() {
  if (g_pCompLogicBan == nullptr) g_pCompLogicBan = new CCompLogicBan();
  return g_pCompLogicBan;
}

void CCompLogicBan::ReleaseInstance() {
  delete g_pCompLogicBan;
  g_pCompLogicBan = nullptr;
}

int CCompLogicBan::GetCurComID() { return CTKComponentManager::Instance()->GetCurComID(); }
