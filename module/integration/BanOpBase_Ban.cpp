// The slab operations the suite's editing and the logic's split and merge call:
// the slab's elevation plane and its refresh after a change.
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"

namespace {

const CString kSource(L"BanOpBase");

}  // namespace

int CBanOpBase::UpDateFromDbImp(AcDbObjectId id, int flags) {
  if (!IsMyEntity(id)) return 0;
  int result = 0;
  if (flags & 3) result = CCompLogicBan::Instance()->UpdateBanFromCom(id);
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (flags & 4) {
    if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
    ban->SetTextPos(ban->CalTextPos());
    guard.CloseAction();
    result = 1;
  }
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
  ban->Invalidate();
  return result;
}

int CBanOpBase::GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) {
  AcGePoint3d p[4];
  int lx = 0;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    p[0] = ban->GetPtOn1();
    p[1] = ban->GetPtOn2();
    p[2] = ban->GetPtOn3();
    p[3] = ban->GetPtOn4();
    sloped = ban->IsXBan();
    lx = ban->IsLx() ? 1 : 0;
  }
  if (!sloped) {
    // A flat slab's plane stands at its elevation, wherever its points were last set.
    double first = p[0].z, second = p[0].z;
    CCompLogicBan::Instance()->GetBG(id, first, second);
    for (int i = 0; i < 3; ++i) p[i].z = first;
  }
  for (int i = 0; i < 3; ++i) points.append(p[i]);
  if (lx) points.append(p[3]);
  return 1;
}
