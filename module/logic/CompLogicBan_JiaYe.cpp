// Beam-slab haunches for the commands: over the chosen slabs with the beams of the drawing, over
// one slab with picked beams, and each haunch's slab kept current for the haunch operation.
#include <algorithm>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "logic/JiaYeLogic_LB.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

#define OPEN_HERE CString(__FILE__), __LINE__

namespace {

constexpr const wchar_t* kNoHaunch = L"\n未生成梁板加腋!请检查加腋高度是否超过梁底或梁顶。";
// Beyond the tolerances of touching (1.0) and of lying on each other (1.0).
constexpr double kNearMargin = 2.0;

// The middle size of the slabs' boxes: the cells of the plan indexes.
double TypicalSize(const std::vector<AcDbPolyline>& outlines) {
  std::vector<double> sizes;
  for (const AcDbPolyline& pl : outlines) {
    AcDbExtents ext;
    if (pl.numVerts() > 0 && pl.getGeomExtents(ext) == Acad::eOk)
      sizes.push_back(std::max(ext.maxPoint().x - ext.minPoint().x, ext.maxPoint().y - ext.minPoint().y));
  }
  if (sizes.empty()) return 1000.0;
  std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
  return std::max(sizes[sizes.size() / 2], 100.0);
}

int SetBanHandle(const AcDbObjectId& haunch, const AcDbHandle& handle) {
  TQzAcDbOpenAcTion<CQzAcJiaYe_LB> guard;
  CQzAcJiaYe_LB* jiaye = nullptr;
  if (guard.OpenObject(jiaye, haunch, AcDb::kForWrite, false, OPEN_HERE) != Acad::eOk) return 0;
  return jiaye->SetBanHandle(handle);
}

}  // namespace

int CCompLogicBan::DrawBanJiaYeAuto(const AcArray<AcDbObjectId>& slabs, const AcArray<int>& comIds) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray beams;
  TKPubFun::GetObjsOfComtype(AcArray<int>{101, 102}, beams);
  TKPubFun::RemoveEntNotLevelShowed(beams);
  std::vector<AcDbPolyline> outlines(static_cast<size_t>(slabs.length()));
  for (int i = 0; i < slabs.length(); ++i) TKPubFun::GetBound(slabs[i], outlines[static_cast<size_t>(i)]);

  // The beams near a slab and the haunches near a new one come from plan indexes: a slab never
  // tests every beam, nor its haunches every haunch of the drawing. What lies farther off could
  // neither touch the slab nor lie on its haunches.
  const double cell = TypicalSize(outlines);
  CJiaYePlanIndex beamIndex(cell);
  beamIndex.Add(beams);
  AcDbObjectIdArray haunches;
  TKPubFun::GetObjsOfKey(db, CRegistOpSingle::OP_JIAYE_LB, haunches);
  CJiaYePlanIndex haunchIndex(cell);
  haunchIndex.Add(haunches);

  CJiaYeLogic_LB generator;
  generator.SetComIds(comIds);
  for (int i = 0; i < slabs.length(); ++i) {
    const AcDbObjectId& slab = slabs[i];
    if (IsBanLean(slab) == 1) continue;
    AcDbObjectIdArray near;
    beamIndex.GetNear(outlines[static_cast<size_t>(i)], kNearMargin, near);
    AcDbObjectIdArray ids;
    generator.Create(slab, near, ids);
    if (ids.isEmpty()) acutPrintf(kNoHaunch);
    // The duplicate check of line components of the haunch operation, over those that can lie
    // on the new haunches: the haunches near them, these among them.
    AcDbObjectIdArray others = ids;
    for (const AcDbObjectId& id : ids) {
      AcDbPolyline strip;
      AcDbObjectIdArray close;
      if (TKPubFun::GetBound(id, strip)) haunchIndex.GetNear(strip, kNearMargin, close);
      for (const AcDbObjectId& other : close)
        if (!others.contains(other)) others.append(other);
    }
    CCheckRepeat check;
    check.SetLineBoundStyle(1);
    check.CheckMLineRepeat(ids, others, 1, 1);
    for (const AcDbObjectId& id : ids)
      if (!id.isErased()) haunchIndex.Add(id);
  }
  return 1;
}

int CCompLogicBan::DrawBanJiaYeFree(AcDbObjectId slab, AcArray<AcDbObjectId> beams, AcArray<AcDbObjectId>& out) {
  CJiaYeLogic_LB generator;
  generator.SetComIds(AcArray<int>{CTKComponentManager::Instance()->GetCurComID()});
  AcDbObjectIdArray ids;
  const int result = generator.Create(slab, beams, ids);
  if (ids.isEmpty()) acutPrintf(kNoHaunch);
  for (const AcDbObjectId& id : ids) out.append(id);
  return result;
}

int CCompLogicBan::UpdateJiaYeBanHandle(const AcArray<AcDbObjectId>& haunches, const AcArray<AcDbObjectId>& slabs) {
  if (haunches.isEmpty()) return 0;
  for (const AcDbObjectId& haunch : haunches) {
    AcDbPolyline outline;
    TKPubFun::GetBound(haunch, outline);
    AcDbHandle handle;
    AcDbDatabase* db = nullptr;
    {
      TQzAcDbOpenAcTion<CQzAcJiaYe_LB> guard;
      CQzAcJiaYe_LB* jiaye = nullptr;
      if (guard.OpenObject(jiaye, haunch, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) continue;
      handle = jiaye->GetBanHandle();
      db = jiaye->database();
    }
    AcDbObjectId host;
    QzFun::cad::Handle2Id(db, handle, host);
    AcDbObjectIdArray candidates;
    TKPubFun::GetObjIn(haunch, slabs, candidates);
    if (!host.isNull() && candidates.contains(host)) continue;
    int last = 0;
    AcDbObjectId found;
    for (const AcDbObjectId& candidate : candidates) {
      AcDbPolyline candidateOutline;
      TKPubFun::GetBound(candidate, candidateOutline);
      last = QzPoly::IsIntersectOrCover(outline, candidateOutline, 1.0);
      if (last == 1) {
        found = candidate;
        break;
      }
    }
    if (!found.isNull())
      SetBanHandle(haunch, found.handle());
    else if (candidates.isEmpty() || last == 0)
      SetBanHandle(haunch, AcDbHandle());
  }
  return 1;
}
