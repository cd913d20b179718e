// View helpers over the editor's one viewport.
#include "suite/QzArxCore/interact_view.h"

#include <algorithm>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/ed/view.h"

namespace {

// One log shared by all scopes, built on first use. A scope keeps an index into it, not a pointer,
// because push_back may move the records.
std::vector<QzCls::cad::CZoom::Record>& ZoomLog() {
  static std::vector<QzCls::cad::CZoom::Record> log;
  return log;
}

bool AddExtents(const AcDbObjectId& id, AcDbExtents& all) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  AcDbExtents ext;
  const bool ok = e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty();
  e->close();
  if (ok) all.addExt(ext);
  return ok;
}

}  // namespace

namespace QzFun::cad {

int GetScreemPt(AcGePoint3d& p1, AcGePoint3d& p2) {
  const AcEdView::Window& w = AcEdView::current();
  if (w.bounded) {
    p1.set(w.minX, w.minY, 0.0);
    p2.set(w.maxX, w.maxY, 0.0);
    return 1;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  return QzCls::cad::CZoom::GetZoomPt(ids, p1, p2);
}

int ZoomCmdP() { return AcEdView::previous() ? 1 : 0; }

}  // namespace QzFun::cad

namespace QzCls::cad {

int CZoom::GetZoomPt(const AcDbObjectIdArray& ids, AcGePoint3d& minPt, AcGePoint3d& maxPt) {
  AcDbExtents all;
  bool any = false;
  // AddExtents stands left of the || so that it runs for every id; the other way round, the first
  // success would skip the remaining entities and cut the window short.
  for (const AcDbObjectId& id : ids) any = AddExtents(id, all) || any;
  if (!any) return 0;
  minPt.set(all.minPoint().x, all.minPoint().y, 0.0);
  maxPt.set(all.maxPoint().x, all.maxPoint().y, 0.0);
  return 1;
}

CZoom::CZoom(const AcDbObjectIdArray& ids, bool keep) : keep_(keep) {
  AcGePoint3d lo, hi;
  if (!GetZoomPt(ids, lo, hi)) return;
  // A window needs width and height: a line or a point still gets a usable view round it.
  const double half = 0.75;
  // Half sizes, measured from the centre: extents 2000 wide give 1500 each way, a window of 3000,
  // while extents 200 wide give 150, raised to 500, a window of 1000.
  const double w = std::max((hi.x - lo.x) * half, 500.0);
  const double h = std::max((hi.y - lo.y) * half, 500.0);
  const double cx = (lo.x + hi.x) / 2.0, cy = (lo.y + hi.y) / 2.0;
  if (!AcEdView::set(cx - w, cy - h, cx + w, cy + h)) return;
  zoomed_ = true;
  ZoomLog().push_back(Record{cx - w, cy - h, cx + w, cy + h, false});
  record_ = static_cast<int>(ZoomLog().size()) - 1;
}

CZoom::~CZoom() {
  if (!zoomed_ || keep_) return;
  // ClearLog may have run during the span, so the index is checked against the log's present size
  // before the record is marked.
  if (AcEdView::previous() && record_ >= 0 && record_ < static_cast<int>(ZoomLog().size()))
    ZoomLog()[static_cast<size_t>(record_)].restored = true;
}

const std::vector<CZoom::Record>& CZoom::Log() { return ZoomLog(); }
void CZoom::ClearLog() { ZoomLog().clear(); }

}  // namespace QzCls::cad
