// The raft operations the suite's editing and the logic's split and merge call:
// the raft's elevation plane and its refresh after a change.
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"

namespace {

const CString kSource(L"BanOpBase");

// The side of the level triangle that stands for a flat raft's plane.
constexpr double kFlatPlaneSide = 3000.0;

}  // namespace

int CMTJCOpBase::UpDateFromDbImp(AcDbObjectId id, int flags) {
  if (!IsMyEntity(id)) return 0;
  int result = 0;
  if (flags & 3) result = CCompLogicBan::Instance()->UpdateMtjcFromCom(id);
  if (flags & 4) {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
    raft->SetTextPos(raft->CalTextPos());
    result = 1;
  }
  return result;
}

int CMTJCOpBase::GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) {
  AcGePoint3d p[4];
  int lx = 0;
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    p[0] = raft->GetPtOn1();
    p[1] = raft->GetPtOn2();
    p[2] = raft->GetPtOn3();
    p[3] = raft->GetPtOn4();
    sloped = raft->IsXMTJC();
    lx = raft->IsLx() ? 1 : 0;
  }
  if (!sloped) {
    double low = 0.0, high = 0.0;
    CCompLogicBan::Instance()->GetMtjcBG(id, low, high);
    p[0].set(0.0, 0.0, low);
    p[1].set(kFlatPlaneSide, 0.0, low);
    p[2].set(0.0, kFlatPlaneSide, low);
  }
  for (int i = 0; i < 3; ++i) points.append(p[i]);
  if (lx) points.append(p[3]);
  return 1;
}
