// A stair slab's elevation: read with its component's default, set as its own.
#include "logic/CompLogicBan_TiBanBG.h"

#include "frame/TypedOpenGuard.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"

int GetTiBanBG(AcDbObjectId id, double& value) {
  TQzAcDbOpenAcTion<CQzAcTiBan> guard;
  CQzAcTiBan* slab = nullptr;
  if (guard.OpenObject(slab, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  const OdBGData* data = slab->GetBGData();
  value = data->IsDefault() ? QzFun::GetBGDefault(slab->GetComId()) : data->GetBG();
  return 1;
}

int SetTiBanBG(AcDbObjectId id, double value) {
  TQzAcDbOpenAcTion<CQzAcTiBan> guard;
  CQzAcTiBan* slab = nullptr;
  if (guard.OpenObject(slab, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  const int mode = slab->GetBGModeProject();
  slab->SetBGMode(mode);
  // The value stands for every elevation the mode holds.
  if (mode & OdBGData::kBGDi) slab->SetDiBG(value);
  if (mode & OdBGData::kBGDing) slab->SetDingBG(value);
  return 1;
}
