// The project's state beside the drawing: the database reactor and its suspension, and the 3D
// show mode from the project's settings.
#include "suite/QzLogicKernel/project_var.h"

#include "suite/QzProjectDb/project_settings.h"

CProjectVar* CProjectVar::Instance() {
  static CProjectVar project;
  return &project;
}

CProjectVar::CDbReactorHide::CDbReactorHide() { ++Instance()->reactorHidden_; }

CProjectVar::CDbReactorHide::~CDbReactorHide() { --Instance()->reactorHidden_; }

// A project that opened passed its checks, so the setting is 0, 1 or 2.
int CProjectVar::Get3DShow() const {
  return static_cast<int>(CQzProjectSettings::GetNumber(CQzProjectSettings::kShow3D));
}
