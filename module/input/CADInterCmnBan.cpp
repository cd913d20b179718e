// The input object's lifetime.
#include "input/CADInterCmnBan.h"

CCADInterCmnBan* g_pCADInterCmnBan = nullptr;

CCADInterCmnBan::~CCADInterCmnBan() = default;

CCADInterCmnBan* CCADInterCmnBan::Instance() {
  if (g_pCADInterCmnBan == nullptr) g_pCADInterCmnBan = new CCADInterCmnBan();
  return g_pCADInterCmnBan;
}

void CCADInterCmnBan::ReleaseInstance() {
  delete g_pCADInterCmnBan;
  g_pCADInterCmnBan = nullptr;
}
