// The slab operations behind the suite's generic editing: return to the component's elevation,
// the pieces kept after an area operation, tooltip and size texts, copy format, the copy of a
// floor, the upgrade of older elevation records, the elevation plane set, and the erase of
// cast-in-place slabs with what depends on them.
#include <set>

#include "arx/db/id_mapping.h"
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parms.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

using BanOp::kSource;

// Objects of other modules that go with a slab: 61 stand in it by their insertion point, 18 lie
// in a sloped slab.
constexpr int kKeyStandingIn = 61;
constexpr int kKeyInSloped = 18;

// Smaller pieces are what an area operation leaves over, not slabs.
constexpr double kLeastArea = 100.0;

// The id's area when it is a slab of class T to be measured: 1 measured, 0 kept without
// measuring (an arched or spherical slab), -1 not a T (or not to be opened).
template <class T>
int MeasureOrKeep(AcDbObjectId id, double& area, bool keepCurved) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return -1;
  if (keepCurved && (CQzAcGBan::cast(ent) || CQzAcQBan::cast(ent))) return 0;
  area = ent->GetAreaValue();
  return 1;
}

}  // namespace

int CBanOpBase::SetUseDefaultBG(AcDbObjectId id) {
  // A slab's own record only: a record read from another class would reset that entity.
  if (!CGenCommandBan::Instance()->IsBan(id)) return 0;
  return BanOp::BackToDefault(id);
}

int CBanOpBase::ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) {
  for (const AcDbObjectId& id : in) {
    double area = 0.0;
    const int measured = MeasureOrKeep<CQzAcBan>(id, area, true);
    if (measured < 0) continue;
    // The slab is closed again by now: its erase opens it for write.
    if (measured == 0 || qzcommon::CompareDbl(area, kLeastArea) > 0)
      out.append(id);
    else
      QzFun::ent::Erase(id, true);
  }
  return 1;
}

int CBanOpBase::GetTipInfoImp(AcDbObjectId id, CString&, CString& text2, CString&, CString&) {
  int comId = -1;
  BanOp::CTipText tip;
  if (!GetComId(id, comId) || !tip.Begin(comId)) return 0;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  const int comType = tip.ComType();
  tip.Set(comType == 405 || comType == 404 ? L"dibg" : L"dbg", [&] {
    double value = 0.0, other = 0.0, rise = 0.0;
    if (comType == 405)
      logic->GetQBanBG(id, value, other);
    else if (comType == 404)
      logic->GetGBanBG(id, value, other, rise);
    else
      logic->GetBanBG(id, value, other);
    return value;
  });
  text2 = tip.Text();
  return 1;
}

int CBanOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoBan(id, text);
}

int CBanOpBase::CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) {
  if (!IsMyEntity(source)) return 0;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  BanOp::CopyFormatTo(targets, source, [&](AcDbObjectId target) { return logic->CopyFormatBan(target, source) != 0; });
  return 1;
}

int CBanOpBase::AfterCopyFloorImp(const AcDbIdMapping& mapping) {
  AcDbObjectIdArray sources, created;
  TKPubFun::GetIdsCreateInCloneMap(mapping, CQzAcBan::desc(), sources, created);
  if (sources.isEmpty() || created.isEmpty()) return 1;
  const int comId = TKPubFun::GetComIdFromObjId(created.first());
  int floor = -1000;
  if (!CTKComponentManager::Instance()->GetFloorId(comId, floor)) return 0;
  for (const AcDbObjectId& id : created) {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) continue;
    ban->SetBanLiangZS(0);
  }
  return 1;
}

int CBanOpBase::MirrorEntImp(AcDbObjectId id, AcGeMatrix3d) {
  CCompLogicBan::Instance()->PruneBanHoles(id);
  return 1;
}

// Only what older records were read is written: a slab without them keeps its own elevation,
// and a sloped one its plane.
int CBanOpBase::UpdateXDataToEntImp(AcDbObjectId id) {
  CQZBanEnt record;
  return record.UpgradeFromXData(id);
}

int CBanOpBase::SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) {
  return BanOp::SetPlane<CQzAcBan>(id, sloped, points);
}

int CPTBanOpBase::EraseImp(const AcArray<AcDbObjectId>& ids) {
  CCompLogicBan* logic = CCompLogicBan::Instance();
  // Where each key-61 object stands, read once.
  const auto placed = BanOp::InsertPoints(kKeyStandingIn);
  AcDbObjectIdArray erase;
  AcArray<AcDbObjectId> holes;
  for (const AcDbObjectId& slab : ids) {
    AcArray<AcDbObjectId> own;
    logic->GetHolesOfBan(slab, own);
    holes.append(own);
    for (const auto& [o, at] : placed)
      if (CQZGeoOpr::Instance()->IsPtIn(at, slab)) erase.append(o);
    logic->GetBanJinOfEnt(slab, erase);
  }
  // A hole that a slab which stays also lies in (the other piece of a split) stays with that one.
  AcArray<AcDbObjectId> shared;
  logic->TakeSharedHoles(ids, holes, shared);
  erase.append(holes);
  erase.append(ids);
  AcDbObjectIdArray sloped;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk && ban->IsXBan())
      sloped.append(id);
  }
  if (!sloped.isEmpty()) {
    CIdToIdsMap within;
    TKPubFun::GetObjIn(sloped, TKPubFun::GetObjsOfKey(kKeyInSloped), within, 0.0);
    for (int i = 0; i < within.GetCount(); ++i) erase.append(*within.GetValueAt(i));
  }
  // One object can hang on several slabs (or be one of them): each is erased once.
  QzFun::ent::RemoveSameObjs(erase);
  QzFun::ent::Erase(erase);
  logic->UpdateHoleHosts(shared);
  return 1;
}
