// TKPubFun's entity helpers: appending a new entity to a drawing, the component an entity
// belongs to, and an entity's outline. REAL over the drawing database.
#pragma once

#include "arx/db/objectid.h"

#include "arx/acarray.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;
class CGeArea;

namespace TKPubFun {

// Appends the entity to the model space of db (the working database when null): 1 with id set
// and the entity open for write (the caller closes it), 0 when there is no database, when the
// entity reaches beyond the coordinate limit of a drawing or when the database refuses it (id
// untouched; the entity stays the caller's).
int AppendToDb(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db = nullptr);
// The component of a component entity, -1 when the id names none (or cannot be opened).
int GetComIdFromObjId(const AcDbObjectId& id);
// The same with a result: 1 and the component, 0 (comId untouched) otherwise.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// The entity's plan outline: a component entity's bound, or a copy of a polyline entity.
// 1, or 0 (pl untouched) when there is none.
int GetBound(const AcDbObjectId& id, AcDbPolyline& pl);
// The same as an area (one loop, its borders attached to the entity); 1, or 0 (area untouched).
int GetBound(const AcDbObjectId& id, CGeArea& area);

// Appends to `out` the ids of `in` that belong to component comId, in their order; returns how
// many were appended.
int GetObjsOfComId(const AcArray<AcDbObjectId>& in, int comId, AcArray<AcDbObjectId>& out);

// The entity's colour index (1 to 255) for a while, as the step displays mark what they work on;
// SetDefaultColor gives it the colour of its layer again. 1 done, 0 when it cannot be opened for
// write or the index is out of range.
int SetEntColor(const AcDbObjectId& id, int colorIndex);
int SetDefaultColor(const AcDbObjectId& id);

}  // namespace TKPubFun
