// Beam-slab haunches for the commands: over the chosen slabs with the beams of the drawing, over
// one slab with picked beams, and each haunch's slab kept current for the haunch operation.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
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

// The box of an outline; false when it has none.
bool BoxOf(const AcDbPolyline& outline, AcDbPlanBox& box) {
  AcDbExtents ext;
  if (outline.numVerts() == 0 || outline.getGeomExtents(ext) != Acad::eOk) return false;
  box = AcDbPlanBox{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
  return true;
}

AcDbPlanBox Near(const AcDbPlanBox& box) {
  return AcDbPlanBox{box.minX - kNearMargin, box.minY - kNearMargin, box.maxX + kNearMargin, box.maxY + kNearMargin};
}

// Items by the plan boxes of their outlines, in the cells of a grid they cover, for the many
// small searches of one run while items come: those whose box meets a box, and those without a
// box, each once.
class BoxGrid {
 public:
  void Add(int item, const AcDbPlanBox* plan) {
    if (!plan) {
      unboxed_.push_back(item);
      return;
    }
    const AcDbPlanBox& box = *plan;
    const size_t at = boxes_.size();
    boxes_.push_back(box);
    items_.push_back(item);
    seen_.push_back(0);
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Span(box, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
      wide_.push_back(at);
      return;
    }
    for (long long x = x0; x <= x1; ++x)
      for (long long y = y0; y <= y1; ++y) cells_[Key(x, y)].push_back(at);
  }
  template <class F>
  void Meeting(const AcDbPlanBox& q, F&& f) {
    ++stamp_;
    auto visit = [&](size_t at) {
      if (seen_[at] == stamp_) return;
      seen_[at] = stamp_;
      const AcDbPlanBox& b = boxes_[at];
      if (b.minX <= q.maxX && q.minX <= b.maxX && b.minY <= q.maxY && q.minY <= b.maxY) f(items_[at]);
    };
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Span(q, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<long long>(cells_.size())) {
      for (size_t at = 0; at < boxes_.size(); ++at) visit(at);
    } else {
      for (size_t at : wide_) visit(at);
      for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y) {
          const auto it = cells_.find(Key(x, y));
          if (it != cells_.end())
            for (size_t at : it->second) visit(at);
        }
    }
    for (int item : unboxed_) f(item);
  }

 private:
  static constexpr double kCell = 4096.0;
  static constexpr long long kMaxCells = 64;
  static bool Span(const AcDbPlanBox& b, long long& x0, long long& y0, long long& x1, long long& y1) {
    constexpr double kFar = 1e15;  // beyond, cells would not fit their keys
    for (double v : {b.minX, b.minY, b.maxX, b.maxY})
      if (!(std::fabs(v) < kFar)) return false;
    if (b.minX > b.maxX || b.minY > b.maxY) return false;
    x0 = static_cast<long long>(std::floor(b.minX / kCell));
    y0 = static_cast<long long>(std::floor(b.minY / kCell));
    x1 = static_cast<long long>(std::floor(b.maxX / kCell));
    y1 = static_cast<long long>(std::floor(b.maxY / kCell));
    return true;
  }
  static unsigned long long Key(long long x, long long y) {
    return (static_cast<unsigned long long>(x) << 32) ^ (static_cast<unsigned long long>(y) & 0xffffffffULL);
  }
  std::vector<AcDbPlanBox> boxes_;
  std::vector<int> items_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  std::vector<size_t> wide_;
  std::vector<int> unboxed_;
  std::unordered_map<unsigned long long, std::vector<size_t>> cells_;
};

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
  CGjOp* haunchOp = CRegistOpSingle::GetMe(CRegistOpSingle::OP_JIAYE_LB);

  CJiaYeLogic_LB generator;
  generator.SetComIds(comIds);
  // The beams near each slab, in the drawing's order, from its plan index: a slab never tests
  // every beam of a large drawing, and a beam farther off could not touch it. All asked before
  // the first haunch comes, so the index measures the drawing once and nothing after.
  const std::unordered_set<AcDbObjectId> isBeam(beams.begin(), beams.end());
  std::vector<AcDbObjectIdArray> nearOf(static_cast<size_t>(slabs.length()));
  std::vector<bool> flat(static_cast<size_t>(slabs.length()), false);
  for (int k = 0; k < slabs.length(); ++k) {
    if (IsBanLean(slabs[k]) == 1) continue;
    flat[static_cast<size_t>(k)] = true;
    AcDbPolyline outline;
    TKPubFun::GetBound(slabs[k], outline);
    AcDbPlanBox box;
    if (!db || !BoxOf(outline, box)) continue;
    AcDbObjectIdArray meeting;
    db->modelSpaceIdsMeeting(Near(box), meeting);
    for (const AcDbObjectId& id : meeting)
      if (isBeam.count(id) != 0) nearOf[static_cast<size_t>(k)].append(id);
  }
  // The haunch operation's entities by their boxes: those there before by the plan index's (as
  // the index is not asked again once haunches come), those made here by their outlines' as they
  // come. A new haunch can only lie on one whose outline meets its own.
  AcDbObjectIdArray haunches;
  BoxGrid haunchGrid;
  auto addHaunch = [&](const AcDbObjectId& id, const AcDbPlanBox* box) {
    haunchGrid.Add(haunches.length(), box);
    haunches.append(id);
  };
  if (haunchOp && db && std::find(flat.begin(), flat.end(), true) != flat.end()) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    for (const AcDbObjectId& id : all) {
      if (!haunchOp->IsMyEntity(id)) continue;
      AcDbPlanBox box;
      addHaunch(id, acdbEntityPlanBox(id, box) ? &box : nullptr);
    }
  }
  // One check for all the slabs: between two slabs only new haunches come (and those the check
  // erased), so what it read of the haunches before holds.
  CCheckRepeat check;
  check.SetLineBoundStyle(1);
  check.KeepReadings();
  for (int k = 0; k < slabs.length(); ++k) {
    if (!flat[static_cast<size_t>(k)]) continue;
    AcDbObjectIdArray ids;
    generator.Create(slabs[k], nearOf[static_cast<size_t>(k)], ids);
    if (ids.isEmpty()) acutPrintf(kNoHaunch);
    // The duplicate check of the haunch operation's line components, over those that can lie on
    // the new haunches: the haunches near them, these among them.
    AcDbObjectIdArray others;
    if (haunchOp) {
      others = ids;
      std::unordered_set<AcDbObjectId> taken(ids.begin(), ids.end());
      for (const AcDbObjectId& id : ids) {
        AcDbPolyline strip;
        AcDbPlanBox box;
        const bool boxed = TKPubFun::GetBound(id, strip) != 0 && BoxOf(strip, box);
        if (boxed)
          haunchGrid.Meeting(Near(box), [&](int i) {
            if (taken.insert(haunches[i]).second) others.append(haunches[i]);
          });
        addHaunch(id, boxed ? &box : nullptr);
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
