// Beam-slab haunches for the commands: over the chosen slabs with the beams of the drawing, over
// one slab with picked beams, and each haunch's slab kept current for the haunch operation.
#include <unordered_set>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "logic/JiaYeLogic_LB.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

#define OPEN_HERE CString(__FILE__), __LINE__

namespace {

constexpr const wchar_t* kNoHaunch = L"\n未生成梁板加腋!请检查加腋高度是否超过梁底或梁顶。";
// Beyond the tolerances of touching (1.0) and of lying on each other (1.0).
constexpr double kNearMargin = 2.0;

// The entities of the drawing near the outline (boxes within the margin) that `keep` takes, in
// the drawing's order.
template <class Keep>
void Near(AcDbDatabase* db, const AcDbPolyline& outline, Keep keep, AcDbObjectIdArray& out) {
  AcDbExtents ext;
  if (!db || outline.numVerts() == 0 || outline.getGeomExtents(ext) != Acad::eOk) return;
  const AcDbPlanBox box{ext.minPoint().x - kNearMargin, ext.minPoint().y - kNearMargin,
                        ext.maxPoint().x + kNearMargin, ext.maxPoint().y + kNearMargin};
  AcDbObjectIdArray meeting;
  db->modelSpaceIdsMeeting(box, meeting);
  for (const AcDbObjectId& id : meeting)
    if (keep(id)) out.append(id);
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
  const std::unordered_set<AcDbObjectId> isBeam(beams.begin(), beams.end());
  CGjOp* haunchOp = CRegistOpSingle::GetMe(CRegistOpSingle::OP_JIAYE_LB);

  CJiaYeLogic_LB generator;
  generator.SetComIds(comIds);
  // One check for all the slabs: between two slabs only new haunches come (and those the check
  // erased), so what it read of the haunches before holds.
  CCheckRepeat check;
  check.SetLineBoundStyle(1);
  check.KeepReadings();
  for (const AcDbObjectId& slab : slabs) {
    if (IsBanLean(slab) == 1) continue;
    // The beams near the slab, in the drawing's order, from its plan index: a slab never tests
    // every beam of a large drawing, and a beam farther off could not touch it.
    AcDbPolyline outline;
    TKPubFun::GetBound(slab, outline);
    AcDbObjectIdArray near;
    Near(db, outline, [&](const AcDbObjectId& id) { return isBeam.count(id) != 0; }, near);
    AcDbObjectIdArray ids;
    generator.Create(slab, near, ids);
    if (ids.isEmpty()) acutPrintf(kNoHaunch);
    // The duplicate check of the haunch operation's line components, over those that can lie on
    // the new haunches: the haunches near them, these among them.
    AcDbObjectIdArray others;
    if (haunchOp) {
      others = ids;
      for (const AcDbObjectId& id : ids) {
        AcDbPolyline strip;
        AcDbObjectIdArray close;
        if (TKPubFun::GetBound(id, strip))
          Near(db, strip, [&](const AcDbObjectId& other) { return haunchOp->IsMyEntity(other) != 0; }, close);
        for (const AcDbObjectId& other : close)
          if (!others.contains(other)) others.append(other);
      }
    }
    check.CheckMLineRepeat(ids, others, 1, 1);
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
