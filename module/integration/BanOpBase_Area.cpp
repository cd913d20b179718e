// The slab and raft operations the suite's editing and the logic's split and merge call: the
// elevation plane and the refresh after a change.
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"

namespace {

const CString kSource(L"BanOpBase");

// The side of the level triangle that stands for a flat raft's plane.
constexpr double kFlatPlaneSide = 3000.0;

// The plane points of a slab or raft as it keeps them.
struct Plane {
  AcGePoint3d p[4];
  int sloped = 0;
  int lx = 0;
};

template <class T>
bool ReadPlane(AcDbObjectId id, Plane& plane) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return false;
  plane.p[0] = ent->GetPtOn1();
  plane.p[1] = ent->GetPtOn2();
  plane.p[2] = ent->GetPtOn3();
  plane.p[3] = ent->GetPtOn4();
  plane.sloped = ent->IsLean() ? 1 : 0;
  plane.lx = ent->IsLx() ? 1 : 0;
  return true;
}

// The first three points, and the fourth of an "LX" shape, after what the caller holds.
int HandOut(const Plane& plane, int& sloped, AcGePoint3dArray& points) {
  sloped = plane.sloped;
  for (int i = 0; i < 3; ++i) points.append(plane.p[i]);
  if (plane.lx) points.append(plane.p[3]);
  return 1;
}

// Puts the label back at its computed place; false when the entity cannot be opened for write.
template <class T>
bool LabelBack(AcDbObjectId id) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return false;
  ent->SetTextPos(ent->CalTextPos());
  return true;
}

// Flag bits 1 or 2: the kind's refresh from its component; bit 4: the label back at its place.
// The result of the last step taken (0 when none was asked); -1 when the label could not be moved.
template <class T>
int RefreshByFlags(AcDbObjectId id, int flags, int (CCompLogicBan::*refresh)(AcDbObjectId)) {
  int result = 0;
  if (flags & 3) result = (CCompLogicBan::Instance()->*refresh)(id);
  if (flags & 4) {
    if (!LabelBack<T>(id)) return -1;
    result = 1;
  }
  return result;
}

}  // namespace

int CBanOpBase::UpDateFromDbImp(AcDbObjectId id, int flags) {
  if (!IsMyEntity(id)) return 0;
  const int result = RefreshByFlags<CQzAcBan>(id, flags, &CCompLogicBan::UpdateBanFromCom);
  if (result < 0) return 0;
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
  ban->Invalidate();
  return result;
}

int CBanOpBase::GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) {
  Plane plane;
  if (!ReadPlane<CQzAcBan>(id, plane)) return 0;
  if (!plane.sloped) {
    // A flat slab's plane stands at its elevation, wherever its points were last set.
    double first = plane.p[0].z, second = plane.p[0].z;
    CCompLogicBan::Instance()->GetBG(id, first, second);
    for (int i = 0; i < 3; ++i) plane.p[i].z = first;
  }
  return HandOut(plane, sloped, points);
}

int CMTJCOpBase::UpDateFromDbImp(AcDbObjectId id, int flags) {
  if (!IsMyEntity(id)) return 0;
  const int result = RefreshByFlags<CQzAcMtjc>(id, flags, &CCompLogicBan::UpdateMtjcFromCom);
  return result < 0 ? 0 : result;
}

int CMTJCOpBase::GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) {
  Plane plane;
  if (!ReadPlane<CQzAcMtjc>(id, plane)) return 0;
  if (!plane.sloped) {
    double low = 0.0, high = 0.0;
    CCompLogicBan::Instance()->GetMtjcBG(id, low, high);
    plane.p[0].set(0.0, 0.0, low);
    plane.p[1].set(kFlatPlaneSide, 0.0, low);
    plane.p[2].set(0.0, kFlatPlaneSide, low);
  }
  return HandOut(plane, sloped, points);
}
