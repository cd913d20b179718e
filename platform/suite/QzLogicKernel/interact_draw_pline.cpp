// Drawing a polyline that may be kept from crossing itself.
#include "suite/QzLogicKernel/interact_draw_pline.h"

#include <memory>

#include "arx/db/database.h"
#include "suite/QzCadCore/poly_ops.h"

namespace {

bool CrossesItself(const AcDbPolyline& pl) { return QzPoly::IsSelfIntersect(pl) != 0; }

}  // namespace

CDrawPLine::CDrawPLine(int /*kind*/, int /*options*/) {}

int CDrawPLine::DoLxDraw() {
  // Set afresh on each run, so SetCanInterSelf counts only when called before DoLxDraw; null means
  // no crossing test.
  options_.crossesItself = canInterSelf_ ? nullptr : &CrossesItself;
  appended_ = false;
  id_ = AcDbObjectId();
  return CDrawLX::DoLxDraw();
}

int CDrawPLine::GetZxId(AcDbObjectId& id, int append) {
  // After one append the flag makes later calls return the same id instead of adding a second
  // copy.
  if (append && drawn_ && !appended_) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return 0;
    auto pl = std::make_unique<AcDbPolyline>(poly_);
    pl->setDatabaseDefaults(db);
    AcDbObjectId made;
    if (db->appendToModelSpace(made, pl.get()) != Acad::eOk) return 0;
    // The drawing owns the polyline once appended, so it is released and closed, not deleted;
    // after a failed append the unique_ptr still frees it.
    pl.release()->close();
    id_ = made;
    appended_ = true;
  }
  if (id_.isNull()) return 0;
  id = id_;
  return 1;
}
