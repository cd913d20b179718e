// The modeless-dialog manager's lifetime.
#include "dialogs/ManageDlgBan.h"

CManageDlgBan* g_pManageDlgBan = nullptr;

CManageDlgBan::~CManageDlgBan() = default;

CManageDlgBan* CManageDlgBan::Instance() {
  if (g_pManageDlgBan == nullptr) g_pManageDlgBan = new CManageDlgBan();
  return g_pManageDlgBan;
}

void CManageDlgBan::ReleaseInstance() {
  delete g_pManageDlgBan;
  g_pManageDlgBan = nullptr;
}
