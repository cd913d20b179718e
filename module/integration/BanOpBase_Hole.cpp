// The slab-hole operations behind the suite's generic editing: names after the component, the
// pieces kept after an area operation, the link to the slab after a mirror or a change, and the
// elevation plane, which is the slab's.
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

const CString kSource(L"BanOpBase");

constexpr double kLeastArea = 100.0;
// Re-attach the holes to their slabs.
constexpr int kFlagAttach = 8;

}  // namespace

int CBanHoleOpBase::SetUseDefaultBG(AcDbObjectId) { return 0; }
// A copied slab still lists the holes of the floor it came from, and a copied hole still links
// to the slab there, so erasing that slab would take the copy's hole with it. The copies are tied
// to each other instead: each copied hole to the copied slab it lies in.
int CBanHoleOpBase::AfterCopyFloorImp(const AcDbIdMapping& mapping) {
  AcDbObjectIdArray slabSources, slabs, holeSources, holes;
  TKPubFun::GetIdsCreateInCloneMap(mapping, CQzAcBan::desc(), slabSources, slabs);
  TKPubFun::GetIdsCreateInCloneMap(mapping, CQzAcBanHole::desc(), holeSources, holes);
  CCompLogicBan* logic = CCompLogicBan::Instance();
  for (const AcDbObjectId& slab : slabs) logic->ClearHolesOfBan(slab);
  logic->AttachHolesToBan(holes, slabs);
  return 1;
}
int CBanHoleOpBase::SetBG(AcDbObjectId, int, const AcGePoint3dArray&) { return 0; }

int CBanHoleOpBase::UpDateFromDbImp(const AcArray<AcDbObjectId>& holes, int flags) {
  int result = 0;
  for (const AcDbObjectId& hole : holes) {
    int comId = -1;
    if (!GetComId(hole, comId)) return 0;
    const CString name = CTKComponentManager::Instance()->GetComName(comId);
    TQzAcDbOpenAcTion<CQzAcBanHole> guard;
    CQzAcBanHole* ent = nullptr;
    if (guard.OpenObject(ent, hole, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
    ent->SetName(name);
    result = 1;
  }
  if (flags & kFlagAttach) CCompLogicBan::Instance()->UpdateHoleHosts(holes);
  return result;
}

int CBanHoleOpBase::ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) {
  for (const AcDbObjectId& id : in) {
    double area = 0.0;
    {
      TQzAcDbOpenAcTion<CQzAcBanHole> guard;
      CQzAcBanHole* hole = nullptr;
      if (guard.OpenObject(hole, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) continue;
      area = hole->GetAreaValue();
    }
    // Closed by now: the erase opens the hole for write.
    if (qzcommon::CompareDbl(area, kLeastArea) > 0)
      out.append(id);
    else
      QzFun::ent::Erase(id, true);
  }
  return 1;
}

int CBanHoleOpBase::MirrorEntImp(AcDbObjectId id, AcGeMatrix3d) {
  AcDbObjectIdArray slabs;
  TKPubFun::GetObjIn(id, TKPubFun::GetObjsOfKey(20), slabs);
  if (slabs.length() != 1) return 0;
  const CString handle = QzFun::cad::Handle2Str(slabs.first());
  // A link without a handle would tie the hole to nothing: not done.
  if (handle.IsEmpty()) return 0;
  const int linked = CQZGeoOpr::Instance()->AppendAppName(id, APP_NAME::BANHOLE, 1, -1, handle);
  // The slab it now lies in deducts it as well.
  if (linked) CCompLogicBan::Instance()->AttachHolesToBan(AcDbObjectIdArray{id}, slabs);
  return linked;
}

void CBanHoleOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& holes, const AcArray<AcDbObjectId>& others) {
  AcArray<AcDbObjectId> slabs;
  for (const AcDbObjectId& id : others)
    if (QzFun::ent::IsKindOf(id, CQzAcBan::desc())) slabs.append(id);
  CCompLogicBan::Instance()->AttachHolesToBan(holes, slabs);
}

int CBanHoleOpBase::GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) {
  const AcDbObjectId slab = GetBanHoleLink(id, QzFun::ent::GetDbFromId(id));
  if (slab.isNull()) return 0;
  CBanOpBase slabs;
  return slabs.GetBG(slab, sloped, points);
}
