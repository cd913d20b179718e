// The project's variables, read from its settings.
#include "suite/QzProjectDb/project_var.h"

#include "suite/QzProjectDb/project_settings.h"

CProjectVar* CProjectVar::Instance() {
  static CProjectVar instance;
  return &instance;
}

// A project that opened passed its checks, so the numbers are whole and in range.
int CProjectVar::Get3DShow() const { return static_cast<int>(CQzProjectSettings::GetNumber(CQzProjectSettings::kShow3D)); }
