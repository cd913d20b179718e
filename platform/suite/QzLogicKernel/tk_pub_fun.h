// TKPubFun lookups built on the operation registry: the model-space entities an operation claims,
// or of a class, and the operation that claims an entity. REAL over the drawing database.
#pragma once

#include "arx/acarray.h"
#include "arx/db/objectid.h"

class AcDbDatabase;
class AcRxClass;
class CGjOp;

namespace TKPubFun {

// Appends the model-space entities of `db` (the working database when null) that the operation
// registered under `key` claims, in database order; 0 when no operation holds the key.
int GetObjsOfKey(AcDbDatabase* db, int key, AcArray<AcDbObjectId>& ids);
// Appends the model-space entities of `db` whose class is `cls` or derives from it.
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcArray<AcDbObjectId>& ids);
// The first registered operation (in registration order) that claims `id`, or null.
CGjOp* GetGJOpSuitable(AcDbObjectId id);

}  // namespace TKPubFun
