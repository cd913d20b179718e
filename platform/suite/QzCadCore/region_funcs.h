// The region kernel's functions that the suite places in shared namespaces (QzFun, TKPubFun), and
// the registry through which entity classes outside the platform (walls, beams, columns, slabs)
// hand the kernel their outlines and borders. REAL.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class AcDbEntity;
class AcDbPolyline;
class AcRxClass;

namespace qzcad {

// What the kernel asks of an entity class. Each function returns non-zero when it gave something;
// any of them may be null.
struct EntityGeometry {
  // The closed outline, borders in loop order.
  int (*outline)(const AcDbEntity* ent, CGeBorderArray& borders) = nullptr;
  // Every border the entity bounds space with (faces and caps of a wall, a column's outline).
  int (*borders)(const AcDbEntity* ent, CGeBorderArray& borders) = nullptr;
  // The single line border (a beam's or wall's centre line).
  int (*line)(const AcDbEntity* ent, CGeBorder& border) = nullptr;
};
// Registers (or replaces) the geometry of a class and the classes derived from it.
void RegisterEntityGeometry(AcRxClass* cls, const EntityGeometry& geometry);
void UnregisterEntityGeometry(AcRxClass* cls);

// Geometry of an entity (opened for read here; nothing when it cannot be opened). Lines, arcs,
// circles and polylines are known without registration. The borders are attached to the entity.
int EntityOutline(const AcDbObjectId& id, CGeBorderArray& borders);
int EntityBorders(const AcDbObjectId& id, CGeBorderArray& borders);
int EntityLineBorder(const AcDbObjectId& id, CGeBorder& border);
// The same on an entity the caller holds open.
int EntityOutline(const AcDbEntity* ent, CGeBorderArray& borders);
int EntityBorders(const AcDbEntity* ent, CGeBorderArray& borders);
int EntityLineBorder(const AcDbEntity* ent, CGeBorder& border);

// Whether two outlines meet, under the overlap-search tolerance: tol > 0 they come within tol
// of each other; tol == 0 they touch or overlap; tol < 0 they overlap by more than -tol
// (something is left in common after the second shrinks by -tol).
bool OutlinesMeet(const CGeArea& a, const CGeArea& b, double tol);
// For every outline of `a`, the indices of the outlines of `b` it meets (spatially indexed).
// With sameList, a and b are one list and an outline is not paired with itself.
void OutlinesMeetAll(const std::vector<CGeArea>& a, const std::vector<CGeArea>& b, double tol, bool sameList,
                     std::vector<std::vector<int>>& hits);

}  // namespace qzcad

namespace QzFun {
// The outline of an entity as an area (see qzcad::EntityOutline). Returns 1, 0 when it has none.
int GetArea(const AcDbObjectId& id, CGeArea& area);
int GetArea(const AcDbObjectId& id, CGeArea* area);
// The same outline as a closed polyline. Returns 1, 0 (pl untouched) when it has none.
int GetPoly(const AcDbObjectId& id, AcDbPolyline& pl);
// The outline's borders of an entity, in order.
int GetBorderFrom(const AcDbObjectId& id, CGeBorderArray& borders);
// The segments of a polyline as borders in world plan coordinates (z the plane's height), in
// segment order, the closing one when it is closed, each attached to the polyline's object. A
// polyline seen from below (normal -Z) gives its mirrored plan, its arcs turning the other way.
// Returns their number.
int GetBorderFrom(const AcDbPolyline& pl, CGeBorderArray& borders);
namespace ent {
// The closed outline with every segment moved by its own distance, positive towards the inside
// (either winding). Returns 1, 0 when the outline collapses or the counts differ.
int MovePoly(const AcDbPolyline& pl, const AcGeDoubleArray& dists, AcDbPolyline& moved);
}  // namespace ent
}  // namespace QzFun

namespace TKPubFun {
// 1 when pt lies inside (or on) the outline of one of the entities.
int IsPtInBound(const AcGePoint3d& pt, const AcDbObjectIdArray& ids);
}  // namespace TKPubFun
