// Program selections: entities in view, windows and crossings.
#include "suite/QzArxCore/interact_selset.h"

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

void TakeSet(ads_name ss, AcDbObjectIdArray& out) {
  for (const AcDbObjectId& id : AcEdSelection::members(ss)) out.append(id);
  acedSSFree(ss);
}

bool SeenInView(const AcDbObjectId& id, const AcEdView::Window& view) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  bool seen = e->visibility() == AcDb::kVisible && AcEdLayerShown(*e);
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
  if (filter) {
    ads_name ss = {0, 0};
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) return kNone;
    TakeSet(ss, candidates);
  } else {
    db->modelSpaceIds(candidates);
  }
  const AcEdView::Window& view = AcEdView::current();
  for (const AcDbObjectId& id : candidates)
    if (SeenInView(id, view)) ids_.append(id);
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
