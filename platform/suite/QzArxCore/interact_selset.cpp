// Program selections: entities in view, windows and crossings.
#include "suite/QzArxCore/interact_selset.h"

#include <algorithm>
#include <cwctype>
#include <utility>
#include <vector>
#include <set>
#include <string>
#include <unordered_set>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/resbuf.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/selection.h"
#include "arx/ed/view.h"

namespace QzFun::cad {

namespace {

// The groups a selection filter can test (arx/ed/selection.h); a list with another group is
// refused there, which must not read as "nothing matched".
bool FilterUsable(const resbuf* filter) {
  for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
    switch (rb->restype) {
      case 0: case RTDXF0: case 8: case 6: case 62: case 1001: case -4: break;
      default: return false;
    }
  }
  return true;
}

std::wstring Upper(const std::wstring& s) {
  std::wstring u = s;
  for (wchar_t& c : u) c = static_cast<wchar_t>(std::towupper(c));
  return u;
}

// A filter that only names entity types, alone or in one "<or ... or>" list, without wildcards:
// the names (upper case), so the types can be told from the class without opening anything.
bool PlainTypeNames(const resbuf* filter, std::set<std::wstring>& names) {
  const resbuf* rb = filter;
  bool wrapped = false;
  if (rb && rb->restype == -4) {
    if (!rb->resval.rstring || Upper(rb->resval.rstring) != L"<OR") return false;
    wrapped = true;
    rb = rb->rbnext;
  }
  for (; rb; rb = rb->rbnext) {
    if (wrapped && rb->restype == -4 && rb->resval.rstring && Upper(rb->resval.rstring) == L"OR>" && !rb->rbnext)
      return !names.empty();
    if ((rb->restype != 0 && rb->restype != RTDXF0) || !rb->resval.rstring) return false;
    const std::wstring text = rb->resval.rstring;
    if (text.find_first_of(L"*?#@.~[]`") != std::wstring::npos) return false;
    size_t from = 0;
    for (;;) {
      const size_t comma = text.find(L',', from);
      const std::wstring name = text.substr(from, comma == std::wstring::npos ? std::wstring::npos : comma - from);
      if (name.empty()) return false;
      names.insert(Upper(name));
      if (comma == std::wstring::npos) break;
      from = comma + 1;
    }
  }
  return !wrapped && !names.empty();
}

// Judged once per class: a drawing has many entities and few classes.
using ClassesNamed = std::vector<std::pair<const AcRxClass*, bool>>;

bool TypeNamed(const AcDbObjectId& id, const std::set<std::wstring>& names, ClassesNamed& judged) {
  const AcRxClass* cls = id.objectClass();
  if (!cls) return false;
  auto it = std::find_if(judged.begin(), judged.end(), [cls](const auto& j) { return j.first == cls; });
  if (it != judged.end()) return it->second;
  const ACHAR* dxf = cls->dxfName();
  const bool named = names.count(Upper(dxf && *dxf ? dxf : cls->name())) != 0;
  judged.emplace_back(cls, named);
  return named;
}

void TakeSet(ads_name ss, AcDbObjectIdArray& out) {
  for (const AcDbObjectId& id : AcEdSelection::members(ss)) out.append(id);
  acedSSFree(ss);
}

// Whether each layer is shown, looked up once per layer within one selection.
using LayersShown = std::vector<std::pair<AcDbObjectId, bool>>;

bool LayerShown(const AcDbObjectId& layer, LayersShown& layers) {
  auto it = std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.first == layer; });
  if (it == layers.end()) it = layers.emplace(layers.end(), layer, AcEdLayerShown(layer));
  return it->second;
}

// Where the database's plan box puts the entity against the view. The box holds all the entity
// draws and its extents, so one off the view is not seen and one inside it is, as a look at its
// drawing would find. kUnsettled when there is no box or it straddles the view's edge.
enum class ByBox { kOff, kInside, kUnsettled };

ByBox JudgeByBox(const AcDbObjectId& id, const AcEdView::Window& view) {
  AcDbPlanBox box;
  if (!view.bounded || !acdbEntityPlanBox(id, box)) return ByBox::kUnsettled;
  if (box.maxX < view.minX || box.minX > view.maxX || box.maxY < view.minY || box.minY > view.maxY) return ByBox::kOff;
  if (view.contains(box.minX, box.minY) && view.contains(box.maxX, box.maxY)) return ByBox::kInside;
  return ByBox::kUnsettled;
}

// An entity whose plan box lies inside the view, settled from what the database holds of it
// without opening it; what reading it would refuse is never seen.
bool SeenInsideView(const AcDbObjectId& id, LayersShown& layers) {
  AcDbObjectId layer;
  AcDb::Visibility visibility;
  if (acdbEntityLayerId(id, layer) != Acad::eOk || acdbEntityVisibility(id, visibility) != Acad::eOk) return false;
  return visibility == AcDb::kVisible && LayerShown(layer, layers);
}

bool SeenInView(const AcDbObjectId& id, const AcEdView::Window& view, LayersShown& layers) {
  const ByBox byBox = JudgeByBox(id, view);
  if (byBox == ByBox::kOff) return false;
  if (byBox == ByBox::kInside) return SeenInsideView(id, layers);
  // An unbounded view sees whatever draws something: the plan index measured that with the box.
  bool draws = false;
  if (!view.bounded && acdbEntityDrawsInPlan(id, draws)) return draws && SeenInsideView(id, layers);
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  bool seen = e->visibility() == AcDb::kVisible && LayerShown(e->layerId(), layers);
  if (seen) {
    // What lies wholly inside the view needs no look at its drawing; everything else does.
    AcDbExtents ext;
    const bool inside = view.bounded && e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty() &&
                        view.contains(ext.minPoint().x, ext.minPoint().y) &&
                        view.contains(ext.maxPoint().x, ext.maxPoint().y);
    if (!inside) {
      AcEdEntityGeometry g;
      AcEdCollectGeometry(*e, g);
      seen = g.touchesView();
    }
  }
  e->close();
  return seen;
}

}  // namespace

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::SelEntInView(const resbuf* filter) { return InView(filter, nullptr); }

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::SelEntInViewNear(const AcDbPlanBox& near, const resbuf* filter) {
  return InView(filter, &near);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::InView(const resbuf* filter, const AcDbPlanBox* near) {
  ids_.removeAll();
  if (filter && !FilterUsable(filter)) return kRejected;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return kNone;
  const AcEdView::Window& view = AcEdView::current();
  // Only what may reach the view, as the database's plan index tells, and for each whether its
  // box lies inside the view. Near a rectangle, what meets it; each is then judged against the
  // view by its box (SeenInView), as the whole selection judges it.
  auto modelSpace = [&](AcDbObjectIdArray& ids, std::vector<bool>& inside) {
    if (near) db->modelSpaceIdsMeeting(*near, ids);
    else if (view.bounded) db->modelSpaceIdsMeeting(AcDbPlanBox{view.minX, view.minY, view.maxX, view.maxY}, ids, &inside);
    else db->modelSpaceIds(ids);
  };
  AcDbObjectIdArray candidates;
  std::vector<bool> inside;  // beside the candidates, when the index told
  std::set<std::wstring> types;
  if (filter && PlainTypeNames(filter, types)) {
    AcDbObjectIdArray all;
    std::vector<bool> allInside;
    modelSpace(all, allInside);
    ClassesNamed judged;
    for (int i = 0; i < all.length(); ++i)
      if (TypeNamed(all[i], types, judged)) {
        candidates.append(all[i]);
        if (!allInside.empty()) inside.push_back(allInside[static_cast<size_t>(i)]);
      }
  } else if (filter) {
    ads_name ss = {0, 0};
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) return kNone;
    TakeSet(ss, candidates);
    if (near) {
      AcDbObjectIdArray meeting;
      db->modelSpaceIdsMeeting(*near, meeting);
      std::unordered_set<AcDbObjectId> kept(meeting.begin(), meeting.end());
      AcDbObjectIdArray all = candidates;
      candidates.setLogicalLength(0);
      for (const AcDbObjectId& id : all)
        if (kept.count(id)) candidates.append(id);
    }
  } else {
    modelSpace(candidates, inside);
  }
  LayersShown layers;
  for (int i = 0; i < candidates.length(); ++i) {
    const AcDbObjectId& id = candidates[i];
    const bool seen = static_cast<size_t>(i) < inside.size() && inside[static_cast<size_t>(i)]
                          ? SeenInsideView(id, layers)
                          : SeenInView(id, view, layers);
    if (seen) ids_.append(id);
  }
  return ids_.isEmpty() ? kNone : kSelected;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::Rectangle(const wchar_t* mode, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                   const resbuf* filter) {
  ids_.removeAll();
  if (filter && !FilterUsable(filter)) return kRejected;
  ads_point a = {p1.x, p1.y, p1.z};
  ads_point b = {p2.x, p2.y, p2.z};
  ads_name ss = {0, 0};
  if (acedSSGet(mode, a, b, filter, ss) != RTNORM) return kNone;
  TakeSet(ss, ids_);
  return ids_.isEmpty() ? kNone : kSelected;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                        const resbuf* filter) {
  return Rectangle(L"C", p1, p2, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowSelect(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                      const resbuf* filter) {
  return Rectangle(L"W", p1, p2, filter);
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const { ids.append(ids_); }

}  // namespace QzFun::cad
