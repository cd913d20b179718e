// Program selections: entities in view, windows and crossings.
#include "suite/QzArxCore/interact_selset.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <utility>
#include <vector>
#include <set>
#include <string>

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
bool TypeNamed(const AcDbObjectId& id, const std::set<std::wstring>& names, std::map<const AcRxClass*, bool>& judged) {
  const AcRxClass* cls = id.objectClass();
  if (!cls) return false;
  auto it = judged.find(cls);
  if (it != judged.end()) return it->second;
  const ACHAR* dxf = cls->dxfName();
  const bool named = names.count(Upper(dxf && *dxf ? dxf : cls->name())) != 0;
  judged.emplace(cls, named);
  return named;
}

void TakeSet(ads_name ss, AcDbObjectIdArray& out) {
  for (const AcDbObjectId& id : AcEdSelection::members(ss)) out.append(id);
  acedSSFree(ss);
}

// Whether each layer is shown, looked up once per layer within one selection.
using LayersShown = std::vector<std::pair<AcDbObjectId, bool>>;

bool SeenInView(const AcDbObjectId& id, const AcEdView::Window& view, LayersShown& layers) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  bool seen = e->visibility() == AcDb::kVisible;
  if (seen) {
    const AcDbObjectId layer = e->layerId();
    auto it = std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.first == layer; });
    if (it == layers.end()) it = layers.emplace(layers.end(), layer, AcEdLayerShown(*e));
    seen = it->second;
  }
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

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::SelEntInView(const resbuf* filter) {
  ids_.removeAll();
  if (filter && !FilterUsable(filter)) return kRejected;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return kNone;
  AcDbObjectIdArray candidates;
  std::set<std::wstring> types;
  if (filter && PlainTypeNames(filter, types)) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    std::map<const AcRxClass*, bool> judged;
    for (const AcDbObjectId& id : all)
      if (TypeNamed(id, types, judged)) candidates.append(id);
  } else if (filter) {
    ads_name ss = {0, 0};
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) return kNone;
    TakeSet(ss, candidates);
  } else {
    db->modelSpaceIds(candidates);
  }
  const AcEdView::Window& view = AcEdView::current();
  LayersShown layers;
  for (const AcDbObjectId& id : candidates)
    if (SeenInView(id, view, layers)) ids_.append(id);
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
