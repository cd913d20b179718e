// The generic-command filter's lifetime.
#include "integration/GenCommandBan.h"

CGenCommandBan* g_pGenCommandBan = nullptr;

CGenCommandBan::~CGenCommandBan() = default;

CGenCommandBan* CGenCommandBan::Instance() {
  if (g_pGenCommandBan == nullptr) g_pGenCommandBan = new CGenCommandBan();
  return g_pGenCommandBan;
}

void CGenCommandBan::ReleaseInstance() {
  delete g_pGenCommandBan;
  g_pGenCommandBan = nullptr;
}
