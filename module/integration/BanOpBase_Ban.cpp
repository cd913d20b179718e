// The slab operations behind the suite's generic editing: return to the component's elevation,
// the pieces kept after an area operation, tooltip and size texts, copy format, the copy of a
// floor, the upgrade of older elevation records, the elevation plane set, and the erase of
// cast-in-place slabs with what depends on them.
#include <set>

#include "arx/db/id_mapping.h"
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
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

const CString kSource(L"BanOpBase");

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
  CQZBanEnt record;
  const int read = record.ReadFromEnt(id);
  record.useDefault = 1;
  if (read) record.WriteToEnt(id);
  return read;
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
  if (!GetComId(id, comId)) return 0;
  const int comType = CTKComponentManager::Instance()->GetComType(comId);
  CParms parms;
  CComsService::Instance()->GetGJDisAttParm(comId, parms);
  int floorBG = 0, mode = 0;
  if (!CComsService::Instance()->GetCurFloorBGInfo_ComType(comType, -1000, floorBG, mode)) return 0;

  CCompLogicBan* logic = CCompLogicBan::Instance();
  double value = 0.0, other = 0.0, rise = 0.0;
  const wchar_t* key = comType == 405 || comType == 404 ? L"dibg" : L"dbg";
  CParm* parm = parms.LookUp(key);
  if (parm) {
    if (comType == 405)
      logic->GetQBanBG(id, value, other);
    else if (comType == 404)
      logic->GetGBanBG(id, value, other, rise);
    else
      logic->GetBanBG(id, value, other);
  }
  if (mode == 1) value += floorBG;
  if (parm) parm->SetParmValue(qzcommon::SimpleStr(value, 3));
  text2 = parms.GetParmsInfo(0);
  return 1;
}

int CBanOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoBan(id, text);
}

int CBanOpBase::CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) {
  if (!IsMyEntity(source)) return 0;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  AcArray<AcDbObjectId> copied;
  for (const AcDbObjectId& target : targets)
    if (logic->CopyFormatBan(target, source)) copied.append(target);
  // A target that refused the component keeps its own elevations too.
  CQZBanEnt record;
  record.ReadFromEnt(source);
  for (const AcDbObjectId& target : copied) record.WriteToEnt(target);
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

// Only what older records were read is written: a slab without them keeps its own elevation,
// and a sloped one its plane.
int CBanOpBase::UpdateXDataToEntImp(AcDbObjectId id) {
  CQZBanEnt record;
  return record.UpgradeFromXData(id);
}

int CBanOpBase::SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) {
  if (points.length() < 3) return 0;
  if (!sloped) return CCompLogicBan::Instance()->SetBG(id, points[0].z, points[1].z);
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
  if (points.length() == 4) {
    ban->SetLx(1);
    ban->SetLxPt(points[0], points[1], points[2], points[3]);
  } else {
    ban->SetXBan(sloped);
    ban->SetPtOn(points[0], points[1], points[2]);
  }
  return 1;
}

int CPTBanOpBase::EraseImp(const AcArray<AcDbObjectId>& ids) {
  CCompLogicBan* logic = CCompLogicBan::Instance();
  const AcArray<AcDbObjectId> standing = TKPubFun::GetObjsOfKey(kKeyStandingIn);
  // Where each key-61 object stands, read once.
  std::vector<std::pair<AcDbObjectId, AcGePoint3d>> placed;
  for (const AcDbObjectId& o : standing) {
    TQzAcDbOpenAcTion<CQzAcDotEnt> guard;
    CQzAcDotEnt* dot = nullptr;
    if (guard.OpenObject(dot, o, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) continue;
    placed.emplace_back(o, dot->GetInsertPt());
  }
  AcDbObjectIdArray erase;
  for (const AcDbObjectId& slab : ids) {
    AcArray<AcDbObjectId> holes;
    logic->GetHolesOfBan(slab, holes);
    erase.append(holes);
    for (const auto& [o, at] : placed)
      if (CQZGeoOpr::Instance()->IsPtIn(at, slab)) erase.append(o);
    logic->GetBanJinOfEnt(slab, erase);
  }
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
  return 1;
}
