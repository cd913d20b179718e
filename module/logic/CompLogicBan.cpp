// The logic object's lifetime.
#include "logic/CompLogicBan.h"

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
