// TKPubFun's selection, highlight, overlap and lookup functions for the interactive commands.
#include "suite/QzLogicKernel/tk_pub_interact.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "suite/QzArxCore/ent_highlight.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entity.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/project_settings.h"

namespace {

AcDbDatabase* DbOr(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

// The entity's plan outline: what the region kernel knows of it, else a component's bound.
bool OutlineOf(const AcDbObjectId& id, CGeArea& area) {
  if (QzFun::GetArea(id, area) && !area.IsEmpty()) return true;
  AcDbPolyline pl;
  return TKPubFun::GetBound(id, pl) && area.ResignFrom(pl) && !area.IsEmpty();
}

// Outlines of the ids, with the index of each id whose outline was found.
void Outlines(const AcDbObjectIdArray& ids, std::vector<CGeArea>& areas, std::vector<int>& index) {
  for (int i = 0; i < ids.length(); ++i) {
    CGeArea a;
    if (OutlineOf(ids[i], a)) {
      areas.push_back(a);
      index.push_back(i);
    }
  }
}

int Meeting(const CGeArea& one, const AcDbObjectIdArray& candidates, const AcDbObjectId& self,
            AcDbObjectIdArray& out, double tol) {
  std::vector<CGeArea> areas;
  std::vector<int> index;
  Outlines(candidates, areas, index);
  std::vector<std::vector<int>> hits;
  qzcad::OutlinesMeetAll(std::vector<CGeArea>{one}, areas, tol, false, hits);
  int n = 0;
  if (hits.empty()) return 0;
  std::vector<int> found = hits.front();
  std::sort(found.begin(), found.end());
  for (int k : found) {
    const AcDbObjectId& id = candidates[index[static_cast<size_t>(k)]];
    if (id == self) continue;
    out.append(id);
    ++n;
  }
  return n;
}

// Whether the entity's floor is among the shown ones. An entity of no component, or of a
// component of no floor, is always shown.
bool OnShownFloor(const AcDbObjectId& id, const std::vector<int>& shown) {
  const int com = TKPubFun::GetComIdFromObjId(id);
  if (com < 0) return true;
  int floor = -1000;
  if (!CTKComponentManager::Instance()->GetFloorId(com, floor) || floor == -1000) return true;
  return std::find(shown.begin(), shown.end(), floor) != shown.end();
}

}  // namespace

namespace TKPubFun {

int SelectGJ(const CString& prompt, int key, int single, AcDbObjectIdArray& ids) {
  CGjSelBase sel;
  sel.SetSelPromp(prompt);
  sel.SetGjOp({CRegistOpSingle::GetMe(key)});
  const int rc = single ? sel.DoUserSingleSel(0) : sel.DoUserMultiSel();
  if (rc == RTNORM) sel.GetSelIdArr(ids);
  return rc;
}

int SelectGJSingle(const CString& prompt, int key, AcDbObjectId& id, AcGePoint3d& pickPoint) {
  CGjSelBase sel;
  sel.SetSelPromp(prompt);
  sel.SetGjOp({CRegistOpSingle::GetMe(key)});
  const int rc = sel.DoUserSingleSel(0);
  if (rc != RTNORM) return rc;
  AcDbObjectIdArray ids;
  sel.GetSelIdArr(ids);
  id = ids.first();
  sel.GetPickPoint(pickPoint);
  return rc;
}

int HighLightGJ(const AcDbObjectId& id) { return QzFun::ent::HighLight(id, true); }

int UnHighLightGJ(const AcDbObjectId& id) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead, true) != Acad::eOk) return 0;
  const bool ok = e->unhighlight() == Acad::eOk;
  e->close();
  return ok ? 1 : 0;
}

int GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol) {
  CGeArea one;
  if (!OutlineOf(id, one)) return 0;
  return Meeting(one, candidates, id, out, tol);
}

int GetObjIn(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol) {
  AcDbPolyline closed(outline);
  closed.setClosed(true);
  CGeArea one;
  if (!one.ResignFrom(closed) || one.IsEmpty()) return 0;
  return Meeting(one, candidates, AcDbObjectId(), out, tol);
}

int GetObjIn(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, CIdToIdsMap& map, double tol) {
  std::vector<CGeArea> a, b;
  std::vector<int> ia, ib;
  Outlines(ids, a, ia);
  Outlines(others, b, ib);
  std::vector<std::vector<int>> hits;
  qzcad::OutlinesMeetAll(a, b, tol, false, hits);
  int entries = 0;
  for (size_t i = 0; i < hits.size() && i < a.size(); ++i) {
    std::vector<int> found = hits[i];
    std::sort(found.begin(), found.end());
    auto list = boost::make_shared<AcDbObjectIdArray>();
    const AcDbObjectId& self = ids[ia[i]];
    for (int k : found) {
      const AcDbObjectId& other = others[ib[static_cast<size_t>(k)]];
      if (other != self && !list->contains(other)) list->append(other);
    }
    if (list->isEmpty()) continue;
    map.Add(self, list);
    ++entries;
  }
  return entries;
}

int GetObjIn(const AcDbObjectIdArray& ids, CIdToIdsMap& map, double tol) { return GetObjIn(ids, ids, map, tol); }

int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids) {
  db = DbOr(db);
  if (!db) return 0;
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  CTKComponentManager* project = CTKComponentManager::Instance();
  // A drawing has many entities and few components: each component's type is asked once.
  std::unordered_map<int, bool> wanted;
  int n = 0;
  for (const AcDbObjectId& id : all) {
    const int com = GetComIdFromObjId(id);
    if (com < 0) continue;
    auto it = wanted.find(com);
    if (it == wanted.end()) it = wanted.emplace(com, comTypes.contains(project->GetComType(com))).first;
    if (it->second) {
      ids.append(id);
      ++n;
    }
  }
  return n;
}

int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids) {
  return GetObjsOfComtype(db, AcArray<int>{comType}, ids);
}

int GetObjsOfComtype(int comType, AcDbObjectIdArray& ids) { return GetObjsOfComtype(nullptr, comType, ids); }

int GetObjsOfComtype(const AcArray<int>& comTypes, AcDbObjectIdArray& ids) {
  return GetObjsOfComtype(nullptr, comTypes, ids);
}

AcDbObjectId GetLargeIntersect(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates) {
  CGeArea area;
  if (!area.ResignFrom(outline) || area.IsEmpty()) return AcDbObjectId();
  CAreaOprFast opr;
  AcDbObjectId best;
  double most = 0.0;
  for (const AcDbObjectId& id : candidates) {
    CGeArea other;
    if (!OutlineOf(id, other)) continue;
    CGeAreaArray pieces;
    double overlap = 0.0;
    if (opr.IntersectArea(area, other, pieces) > 0)
      for (int i = 0; i < pieces.GetSize(); ++i) overlap += pieces[i].GetArea();
    if (overlap > most) {
      most = overlap;
      best = id;
    }
  }
  return best;
}

int GetObjsSuitGjOp(int key, const AcDbObjectIdArray& in, AcDbObjectIdArray& out) {
  CGjOp* op = CRegistOpSingle::GetMe(key);
  if (!op) return 0;
  int n = 0;
  for (const AcDbObjectId& id : in)
    if (op->IsMyEntity(id)) {
      out.append(id);
      ++n;
    }
  return n;
}

int GetObjsOnLayer(AcDbDatabase* db, const CStringArray& layers, AcDbObjectIdArray& ids) {
  db = DbOr(db);
  if (!db) return 0;
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  auto named = [&](const CString& layer) {
    for (int i = 0; i < layers.GetSize(); ++i)
      if (layer.CompareNoCase(layers.GetAt(i)) == 0) return true;
    return false;
  };
  // A drawing has many entities and few layers: each layer record is judged once.
  std::vector<std::pair<AcDbObjectId, bool>> judged;
  int n = 0;
  for (const AcDbObjectId& id : all) {
    AcDbObjectId layerId;
    if (acdbEntityLayerId(id, layerId) != Acad::eOk) continue;
    auto it = std::find_if(judged.begin(), judged.end(), [&](const auto& j) { return j.first == layerId; });
    bool match = false;
    if (it != judged.end()) {
      match = it->second;
    } else {
      // Only a layer not judged yet needs the entity itself (its name may be one still pending).
      AcDbEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      match = named(e->layerName());
      e->close();
      const AcRxClass* cls = layerId.objectClass();
      if (cls && cls->isDerivedFrom(AcDbLayerTableRecord::desc())) judged.emplace_back(layerId, match);
    }
    if (match) {
      ids.append(id);
      ++n;
    }
  }
  return n;
}

bool IsEntOnLevelShowed(const AcDbObjectId& id) {
  std::vector<int> shown;
  return !CQzProjectSettings::GetShownFloors(shown) || OnShownFloor(id, shown);
}

int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids) {
  std::vector<int> shown;
  if (!CQzProjectSettings::GetShownFloors(shown)) return 0;
  AcDbObjectIdArray kept;
  int dropped = 0;
  for (const AcDbObjectId& id : ids) {
    if (OnShownFloor(id, shown))
      kept.append(id);
    else
      ++dropped;
  }
  ids = kept;
  return dropped;
}

namespace {
std::vector<Modified3D>& ModifiedLog() {
  static std::vector<Modified3D> log;
  return log;
}
}  // namespace

int Set3DModified(const AcDbObjectId& id, int flag) {
  if (id.isNull()) return 0;
  ModifiedLog().push_back({id, flag});
  return 1;
}

const std::vector<Modified3D>& Get3DModifiedLog() { return ModifiedLog(); }

void Clear3DModifiedLog() { ModifiedLog().clear(); }

}  // namespace TKPubFun
