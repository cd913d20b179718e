// TKPubFun lookups built on the operation registry: the model-space entities an operation claims,
// or of a class, and the operation that claims an entity; what a copy made of a class; and the
// record a check hands back for each problem it found. REAL over the drawing database.
#pragma once

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcDbIdMapping;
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

// The same lookups by key in the working database.
int GetObjsOfKey(int key, AcArray<AcDbObjectId>& ids);
AcArray<AcDbObjectId> GetObjsOfKey(int key);

// Of the copy's pairs whose source is of class `cls` (or derived from it) and whose copy the
// copy made: the sources, appended to `sources`, and the copies, appended to `created`, in the
// same order. Returns how many pairs were taken.
int GetIdsCreateInCloneMap(const AcDbIdMapping& mapping, const AcRxClass* cls, AcDbObjectIdArray& sources,
                           AcDbObjectIdArray& created);

// One problem a check found: what it is, and the entities concerned (in the order the check
// names them).
struct ErrorInfo {
  ErrorInfo() = default;
  ErrorInfo(const CString& text, const AcDbObjectIdArray& ids) : text(text), ids(ids) {}

  CString text;
  AcDbObjectIdArray ids;
};

}  // namespace TKPubFun
