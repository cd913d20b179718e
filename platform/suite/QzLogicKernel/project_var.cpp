// The project's state beside the drawing: the database reactor and its suspension.
#include "suite/QzLogicKernel/project_var.h"

CProjectVar* CProjectVar::Instance() {
  static CProjectVar project;
  return &project;
}

CProjectVar::CDbReactorHide::CDbReactorHide() { ++Instance()->reactorHidden_; }

CProjectVar::CDbReactorHide::~CDbReactorHide() { --Instance()->reactorHidden_; }
