// Slab holes: drawing them for the hole commands, adding outlines to a slab's holes with the old
// holes they overlap, pruning a slab's list, the holes that go with a slab, and re-attaching holes
// to the slabs that contain them. A hole is tied to its slab twice, by the slab's hole list and by
// the "BANHOLE" link on the hole; a link is written only once the slab lists the hole.
#include <algorithm>
#include <map>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/project_var.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzRebarProject/geo_opr.h"

#define OPEN_HERE CString(__FILE__), __LINE__

namespace {

// An old hole and a new outline overlap when either covers the other within this.
constexpr double kCoverTol = 1e-6;
// Merged pieces smaller than this (square drawing units) are no holes.
constexpr double kSmallestHole = 100.0;
constexpr int kOpBanHole = 25;

// Appends the holes to the slab's list: 1 when the slab took them.
int ListOnBan(const AcDbObjectId& slab, const AcDbObjectIdArray& holes) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForWrite, false, OPEN_HERE) != Acad::eOk) return 0;
  return ban->AppendHole(holes);
}

void Unlist(const AcDbObjectId& slab, const AcDbObjectIdArray& holes) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForWrite, false, OPEN_HERE) == Acad::eOk) ban->RemoveHole(holes);
}

void WriteLink(const AcDbObjectId& hole, const AcDbObjectId& slab) {
  CQZGeoOpr::Instance()->AppendAppName(hole, APP_NAME::BANHOLE, 1, -1, QzFun::cad::Handle2Str(slab));
}

// Keeps the slabs of the hole's floor: a floor copied into the drawing lies on the same plan.
// An entity of no component or of a component of no floor stays.
int FloorOf(const AcDbObjectId& id) {
  const int com = TKPubFun::GetComIdFromObjId(id);
  int floor = -1000;
  if (com < 0 || !CTKComponentManager::Instance()->GetFloorId(com, floor)) return -1000;
  return floor;
}

void KeepOnFloorOf(const AcDbObjectId& hole, AcDbObjectIdArray& slabs) {
  const int floor = FloorOf(hole);
  if (floor == -1000) return;
  AcDbObjectIdArray kept;
  for (const AcDbObjectId& slab : slabs) {
    const int other = FloorOf(slab);
    if (other == -1000 || other == floor) kept.append(slab);
  }
  slabs = kept;
}

// Every slab of the drawing that lists each hole, read once.
std::map<AcDbObjectId, std::vector<AcDbObjectId>> ListingSlabs(AcDbDatabase* db) {
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> listing;
  AcArray<AcDbObjectId> slabs;
  TKPubFun::GetObjsOfKey(db, CQzAcBan::desc(), slabs);
  for (const AcDbObjectId& slab : slabs) {
    AcDbObjectIdArray holes;
    GetBanHoles(slab, holes);
    for (const AcDbObjectId& hole : holes) listing[hole].push_back(slab);
  }
  return listing;
}

}  // namespace

CString CCompLogicBan::GetComLayer(int comId) {
  TKPubCls::GjLayerParam_T record;
  CComsService::Instance()->GetGjLayerParamByComId(comId, record, -1000);
  CString name = record.layerName.IsEmpty() ? CString(L"0") : record.layerName;
  if (!QzLayer::HasLayer(name)) QzLayer::CreateNewLayer(name, record.param);
  return name;
}

void CCompLogicBan::DrawBanHole(AcDbObjectId slab, const AcArray<AcDbObjectId>& outlines) {
  CProjectVar::CDbReactorHide reactorHide;
  // A picked slab takes only what overlaps it; a slab that cannot be read is tied later. What is
  // refused changes nothing, not even the layers.
  const bool onPicked = !slab.isNull() && QzFun::ent::IsKindOf(slab, CQzAcBan::desc());
  std::vector<AcDbPolyline> taken;
  for (const AcDbObjectId& outline : outlines) {
    AcDbPolyline pl;
    if (!TKPubFun::GetBound(outline, pl)) continue;
    AcDbObjectIdArray meets;
    if (onPicked && TKPubFun::GetObjIn(pl, AcDbObjectIdArray{slab}, meets) == 0) {
      acutPrintf(L"\n洞口不在所选的板上,未生成板洞!");
      continue;
    }
    taken.push_back(pl);
  }
  if (taken.empty()) return;
  const int comId = GetCurComID();
  GetComLayer(comId);

  AcDbObjectIdArray made;
  for (const AcDbPolyline& pl : taken) {
    AcDbObjectId hole;
    if (CreateBanHole(comId, pl, hole) == 1) made.append(hole);
  }
  if (made.isEmpty()) return;

  if (slab.isNull()) {
    UpdateHoleHosts(made);
    return;
  }
  // A slab that takes no hole gets no link written onto the holes either; the re-attach ties them
  // later.
  if (!ListOnBan(slab, made)) return;
  for (const AcDbObjectId& hole : made) WriteLink(hole, slab);
  // A hole that reaches onto a slab beside the picked one is an opening in that one too.
  AcArray<AcDbObjectId> slabs;
  for (int key : {20, 22, 23, 24}) TKPubFun::GetObjsOfKey(QzFun::ent::GetDbFromId(slab), key, slabs);
  for (const AcDbObjectId& hole : made) {
    AcDbObjectIdArray meets;
    TKPubFun::GetObjIn(hole, slabs, meets);
    KeepOnFloorOf(hole, meets);
    for (const AcDbObjectId& other : meets)
      if (other != slab) ListOnBan(other, AcDbObjectIdArray{hole});
  }
}

void CCompLogicBan::AddHolesToBan(AcDbObjectId slab, const AcArray<AcDbObjectId>& outlines, int holeComId) {
  CAreaOprFast areaOpr;
  CGeAreaArray added;
  areaOpr.AnalyseAreas_Large(outlines, added, 0);

  AcDbObjectIdArray old;
  GetBanHoles(slab, old);
  AcDbObjectIdArray overlapped;
  for (const AcDbObjectId& id : old) {
    if (!QzFun::ent::IsKindOf(id, CQzAcBanHole::desc())) continue;
    CGeArea hole;
    if (!QzFun::GetArea(id, hole)) continue;
    for (INT_PTR i = 0; i < added.GetSize(); ++i) {
      if (hole.IsCover(added[i], kCoverTol) || added[i].IsCover(hole, kCoverTol) || hole.IntersectWith(added[i]) == 1) {
        overlapped.append(id);
        break;
      }
    }
  }
  if (!overlapped.isEmpty() && UIFunction::QZMessageBox(L"与原先板洞重复,继续的话将会融合,是否继续!", L"", 36) != IDYES)
    return;

  // The old holes' edges are read while the holes are still there.
  CGeBorderArray edges;
  for (INT_PTR i = 0; i < added.GetSize(); ++i) {
    CGeBorderArray borders;
    added[i].Get(borders);
    edges.Append(borders);
  }
  for (const AcDbObjectId& id : overlapped) {
    CGeBorderArray borders;
    QzFun::GetBorderFrom(id, borders);
    edges.Append(borders);
  }
  CGeAreaArray united;
  areaOpr.AnalyseAreas_Large(edges, united, 0);

  // The united holes are made before the old ones go, so a hole that cannot be made loses nothing.
  AcDbObjectIdArray made;
  bool allMade = true;
  for (INT_PTR i = 0; i < united.GetSize(); ++i) {
    if (united[i].GetArea() < kSmallestHole) continue;
    AcDbPolyline pl;
    AcDbObjectId hole;
    if (!united[i].GetPoly(pl) || CreateBanHole(holeComId, pl, hole) != 1) {
      allMade = false;
      continue;
    }
    made.append(hole);
  }
  if (!allMade) {
    QzFun::ent::Erase(made);
    return;
  }
  for (const AcDbObjectId& hole : made)
    if (ListOnBan(slab, AcDbObjectIdArray{hole})) WriteLink(hole, slab);

  if (!overlapped.isEmpty()) {
    Unlist(slab, overlapped);
    QzFun::ent::Erase(overlapped);
  }
  PruneBanHoles(slab);
}

void CCompLogicBan::PruneBanHoles(AcDbObjectId slab) {
  AcDbObjectIdArray holes;
  CGeArea area;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, slab, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return;
    ban->GetHole(holes);
    ban->GetArea(area);
  }
  CAreaOprFast areaOpr;
  AcDbObjectIdArray dropped;
  for (int i = holes.length() - 1; i >= 0; --i) {
    const AcDbObjectId& id = holes[i];
    CGeArea hole;
    CGeAreaArray common;
    if (!QzFun::ent::IsKindOf(id, CQzAcBanHole::desc()) || !QzFun::GetArea(id, hole) ||
        areaOpr.IntersectArea(hole, area, common) == 0)
      dropped.append(id);
  }
  if (!dropped.isEmpty()) Unlist(slab, dropped);
}

void CCompLogicBan::GetHolesOfBan(AcDbObjectId slab, AcArray<AcDbObjectId>& holes) {
  holes.setLogicalLength(0);
  AcDbDatabase* db = QzFun::ent::GetDbFromId(slab);
  if (db == nullptr) return;
  AcArray<AcDbObjectId> all;
  TKPubFun::GetObjsOfKey(db, kOpBanHole, all);
  AcDbObjectIdArray lying;
  TKPubFun::GetObjIn(slab, all, lying);
  for (const AcDbObjectId& hole : lying)
    if (GetBanHoleLink(hole, db) == slab) holes.append(hole);
}

void CCompLogicBan::TakeSharedHoles(const AcArray<AcDbObjectId>& going, AcArray<AcDbObjectId>& holes,
                                    AcArray<AcDbObjectId>& shared) {
  if (holes.isEmpty()) return;
  AcDbDatabase* db = QzFun::ent::GetDbFromId(holes.first());
  if (db == nullptr) return;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> listing = ListingSlabs(db);
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& hole : holes) {
    AcDbObjectIdArray others;
    for (const AcDbObjectId& slab : listing[hole])
      if (!going.contains(slab)) others.append(slab);
    AcDbObjectIdArray meets;
    if (!others.isEmpty() && TKPubFun::GetObjIn(hole, others, meets) > 0) {
      if (!shared.contains(hole)) shared.append(hole);
    } else {
      kept.append(hole);
    }
  }
  holes = kept;
}

void CCompLogicBan::UpdateHoleHosts(const AcArray<AcDbObjectId>& holes) {
  if (holes.isEmpty()) return;
  AcDbDatabase* db = QzFun::ent::GetDbFromId(holes.first());
  AcArray<AcDbObjectId> candidates;
  for (int key : {20, 22, 23, 24}) TKPubFun::GetObjsOfKey(db, key, candidates);
  AttachHolesToBan(holes, candidates);
}

void CCompLogicBan::AttachHolesToBan(const AcArray<AcDbObjectId>& holes, const AcArray<AcDbObjectId>& slabs) {
  if (holes.isEmpty()) return;
  CProjectVar::CDbReactorHide reactorHide;
  AcDbDatabase* db = nullptr;
  {
    TQzAcDbOpenAcTion<CQzAcBanHole> guard;
    CQzAcBanHole* first = nullptr;
    if (guard.OpenObject(first, holes.first(), AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return;
    db = first->database();
  }
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> listing = ListingSlabs(db);

  for (const AcDbObjectId& hole : holes) {
    AcDbObjectIdArray containing;
    TKPubFun::GetObjIn(hole, slabs, containing);
    KeepOnFloorOf(hole, containing);
    AcDbObjectId chosen;
    bool current = false;
    if (!containing.isEmpty()) {
      chosen = containing.first();
      const AcDbObjectId linked = GetBanHoleLink(hole, db);
      if (!linked.isNull() && containing.contains(linked)) {
        chosen = linked;
        current = true;
      }
      if (!ListOnBan(chosen, AcDbObjectIdArray{hole})) continue;
    } else {
      QzFun::dat::RemoveXdata(hole, APP_NAME::BANHOLE);
    }
    // A slab deducts only what of a hole lies on it, so a hole stays listed by every slab it
    // still overlaps (the pieces of a split across it); the others let it go.
    std::vector<AcDbObjectId> still;
    for (const AcDbObjectId& other : listing[hole]) {
      if (other == chosen) continue;
      AcDbObjectIdArray meets;
      if (!chosen.isNull() && TKPubFun::GetObjIn(hole, AcDbObjectIdArray{other}, meets) > 0) still.push_back(other);
      else Unlist(other, AcDbObjectIdArray{hole});
    }
    if (!chosen.isNull()) still.push_back(chosen);
    // A hole across the joint of two slabs is an opening in both, as it is after a split.
    for (const AcDbObjectId& other : containing) {
      if (other == chosen || std::find(still.begin(), still.end(), other) != still.end()) continue;
      if (ListOnBan(other, AcDbObjectIdArray{hole})) still.push_back(other);
    }
    listing[hole] = still;
    if (!chosen.isNull() && !current) WriteLink(hole, chosen);
  }
}
