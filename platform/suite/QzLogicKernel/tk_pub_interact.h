// TKPubFun's functions for the interactive commands: component selection by operation key,
// highlight of a component, which entities lie in or meet which, entities of a component type,
// of an operation, on layers, and the floor levels shown. REAL over the drawing and the project.
#pragma once

#include <vector>

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "suite/QzLogicKernel/interact_map.h"

class AcDbDatabase;
class AcDbPolyline;

namespace TKPubFun {

// A selection (CGjSelBase) with the operation registered under `key` and `prompt`; single
// non-zero picks one entity. The selection's status; on RTNORM the picked ids are appended.
int SelectGJ(const CString& prompt, int key, int single, AcDbObjectIdArray& ids);
// One entity of the operation of `key`, with the point it was picked at.
int SelectGJSingle(const CString& prompt, int key, AcDbObjectId& id, AcGePoint3d& pickPoint);

// Highlights (or ends the highlight of) an entity; 1 done, 0 when it cannot be opened.
int HighLightGJ(const AcDbObjectId& id);
int UnHighLightGJ(const AcDbObjectId& id);

// Which outlines meet, under the tolerance of qzcad::OutlinesMeet (region_funcs.h): tol > 0 they
// come within tol, 0 they touch or overlap, < 0 they overlap by more than -tol. The default
// -1.0 asks for an overlap: what lies (at least partly) in the other. An entity without an
// outline meets nothing, and no entity is paired with itself.
//
// The candidates that meet the entity, appended in their order; returns how many.
int GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol = -1.0);
// The same for an outline held in memory.
int GetObjIn(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out,
             double tol = -1.0);
// For each id of `ids` that meets any of `others`, in order: the id and the list of those others.
// Returns the number of entries.
int GetObjIn(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, CIdToIdsMap& map, double tol = -1.0);
// The same within one list.
int GetObjIn(const AcDbObjectIdArray& ids, CIdToIdsMap& map, double tol = -1.0);

// Model-space component entities whose component is of `comType`, appended in database order.
int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids);
int GetObjsOfComtype(int comType, AcDbObjectIdArray& ids);
// The same for components of any of the types.
int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids);
int GetObjsOfComtype(const AcArray<int>& comTypes, AcDbObjectIdArray& ids);
// The candidate whose outline overlaps the outline by the largest area (the first of equals);
// a null id when none overlaps it by any area.
AcDbObjectId GetLargeIntersect(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates);
// The entities of `in` that the operation registered under `key` claims, appended to `out`;
// 0 (out untouched) when no operation holds the key.
int GetObjsSuitGjOp(int key, const AcDbObjectIdArray& in, AcDbObjectIdArray& out);
// Model-space entities on any of the layers (names compared ignoring case), appended.
int GetObjsOnLayer(AcDbDatabase* db, const CStringArray& layers, AcDbObjectIdArray& ids);

// Floor levels shown: the project's shown floors (CQzProjectSettings::GetShownFloors), every
// floor when it names none. An entity that belongs to no component, or to a component of no
// floor, is always shown.
bool IsEntOnLevelShowed(const AcDbObjectId& id);
// Drops the entities whose floor level is not shown; returns how many were dropped.
int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids);

// Marks the entity as changed for the suite's 3D view (flag 1), or takes the mark off (0).
// RECORDING: the 3D view is not here; the marks are kept in order for tests. 1, 0 for a null id.
int Set3DModified(const AcDbObjectId& id, int flag);
struct Modified3D {
  AcDbObjectId id;
  int flag;
};
const std::vector<Modified3D>& Get3DModifiedLog();
void Clear3DModifiedLog();

}  // namespace TKPubFun
