// Registers the library's entity classes when it loads, so drawings that hold them can be read
// before any module asks for a class, and tells the region kernel the plan geometry of the
// outline, line and structure entities, so its searches see them as they see plain curves.
#include <cmath>

#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/ent_geometry.h"
#include "suite/QzEntBase/entities.h"

namespace {

// The borders of an outline the class gives as closed; nothing when it encloses no area, so a
// degenerate shape never reaches the kernel as a region.
int ClosedBorders(AcDbPolyline& pl, CGeBorderArray& borders) {
  pl.setClosed(true);
  if (std::fabs(QzEntGeo::SignedArea(pl)) <= 1e-9) return 0;
  CGeBorderArray list;
  if (AreaOpr::GetBorderFrom(pl, list) < 2) return 0;
  borders.Append(list);
  return 1;
}

// Slabs, holes, rafts, excavations, basement ranges, pits; columns. Each class's own outline
// (an excavation's widened one, a dome's mouth). Holes stay separate entities: the kernel's
// outline is one loop, and the callers deduct a slab's holes from it themselves.
int BoundOutline(const AcDbEntity* ent, CGeBorderArray& borders) {
  const CQzAcEntity* e = CQzAcEntity::cast(ent);
  AcDbPolyline pl;
  if (e == nullptr || !e->GetBound(pl)) return 0;
  return ClosedBorders(pl, borders);
}

// A line with a width gives its outline (the strip it sweeps, a wall's along its joined faces);
// one without only when its centre line closes (the outer-wall outline).
int LineOutline(const AcDbEntity* ent, CGeBorderArray& borders) {
  const CQzAcLineEnt* e = CQzAcLineEnt::cast(ent);
  AcDbPolyline pl;
  if (e == nullptr || !e->GetBound(pl)) return 0;
  if (e->GetWidth() <= 0.0 && !pl.isClosed()) return 0;
  return ClosedBorders(pl, borders);
}

// A line without a width bounds space with its centre line, open or closed.
int LineBorders(const AcDbEntity* ent, CGeBorderArray& borders) {
  const CQzAcLineEnt* e = CQzAcLineEnt::cast(ent);
  if (e == nullptr) return 0;
  if (e->GetWidth() > 0.0) return LineOutline(ent, borders);
  AcDbPolyline centre;
  if (!e->GetPolyCent(centre)) return 0;
  return AreaOpr::GetBorderFrom(centre, borders) > 0 ? 1 : 0;
}

// The centre line as one border, when it is a single segment.
int LineCentre(const AcDbEntity* ent, CGeBorder& border) {
  if (const CQzAcTrimableEnt* t = CQzAcTrimableEnt::cast(ent)) {
    border = t->GetLCent();
    return border.IsNull() ? 0 : 1;
  }
  const CQzAcLineEnt* e = CQzAcLineEnt::cast(ent);
  AcDbPolyline centre;
  if (e == nullptr || !e->GetPolyCent(centre) || centre.numVerts() != 2 || centre.isClosed()) return 0;
  CGeBorderArray list;
  if (AreaOpr::GetBorderFrom(centre, list) != 1) return 0;
  border = list[0];
  return 1;
}

// A wall bounds space with its faces and the caps of its free ends; a joined end stays open
// so the rooms on either side of a joint meet.
int WallBorders(const AcDbEntity* ent, CGeBorderArray& borders) {
  const CQzAcWall* w = CQzAcWall::cast(ent);
  return w != nullptr ? w->GetPlanBorders(borders) : 0;
}

void RegisterKernelGeometry() {
  qzcad::RegisterEntityGeometry(CQzAcAreaEnt::desc(), {BoundOutline, nullptr, nullptr});
  qzcad::RegisterEntityGeometry(CQzAcLineEnt::desc(), {LineOutline, LineBorders, LineCentre});
  qzcad::RegisterEntityGeometry(CQzAcWall::desc(), {LineOutline, WallBorders, LineCentre});
  qzcad::RegisterEntityGeometry(CQzAcLiang::desc(), {LineOutline, LineBorders, LineCentre});
  qzcad::RegisterEntityGeometry(CQzAcPole::desc(), {BoundOutline, nullptr, nullptr});
  qzcad::RegisterEntityGeometry(CQzAcDljc::desc(), {BoundOutline, nullptr, nullptr});
}

}  // namespace

void QzEntBaseRegisterClasses() {
  CQzAcEntity::rxInit();
  CQzAcAreaEnt::rxInit();
  CQzAcDotEnt::rxInit();
  CQzAcLineEnt::rxInit();
  CQzAcMultiLineEnt::rxInit();
  CQzAcOneLineEnt::rxInit();
  CQzAcTrimableEnt::rxInit();
  CQzAcBan::rxInit();
  CQzAcYzBan::rxInit();
  CQzAcGBan::rxInit();
  CQzAcQBan::rxInit();
  CQzAcBanHole::rxInit();
  CQzAcMtjc::rxInit();
  CQzAcDkw::rxInit();
  CQzAcBaseRoom::rxInit();
  CQzAcSTJSJ::rxInit();
  CQzAcPitOfWell::rxInit();
  CQzAcStairBase::rxInit();
  CQzAcLouTi::rxInit();
  CQzAcTiBan::rxInit();
  CQzAcWjx::rxInit();
  CQzAcJiaYe_LB::rxInit();
  CQzAcWall::rxInit();
  CQzAcLiang::rxInit();
  CQzAcAnLiang::rxInit();
  CQzAcGuoLiang::rxInit();
  CQzAcLianLiang::rxInit();
  CQzAcQuanLiang::rxInit();
  CQzAcPole::rxInit();
  CQzAcDljc::rxInit();
  CQzAcTxjc::rxInit();
  CQzAcWQWBX::rxInit();
  CQzAcBanJin::rxInit();
  CQzAcLouDiMian::rxInit();
  CQzAcTianPeng::rxInit();
  CQzAcWuMian::rxInit();
  RegisterKernelGeometry();
}

namespace {
const bool kRegistered = (QzEntBaseRegisterClasses(), true);
}  // namespace
