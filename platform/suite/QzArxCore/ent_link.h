// What ties one object to another by name: an object's handle as text and back, the drawing an
// id belongs to, and the removal of one application's extended data. REAL over the drawing
// database; handles are the database's own hex text.
#pragma once

#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"

class AcDbDatabase;

namespace QzFun::cad {

// The handle's hex text ("2F"); empty for a null handle.
CString Handle2Str(const AcDbHandle& handle);
// The handle of the object the id names, as text; empty for a null id.
CString Handle2Str(const AcDbObjectId& id);
// The same, under the name the takeoff's messages use.
inline CString Id2Handle(const AcDbObjectId& id) { return Handle2Str(id); }
// 1 with the handle when the text is 1 to 16 hex digits and not the null handle; 0 otherwise
// (handle untouched).
int Str2Handle(const CString& text, AcDbHandle& handle);
// 1 with the id of the live object that has this handle in db; 0 (id untouched) without a
// database, for a handle no object holds and for an erased object's handle.
int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id);
// The id of the live object whose handle the text names in db (the working database when null);
// a null id when the text is no handle or no live object holds it.
AcDbObjectId Str2Id(const CString& text, AcDbDatabase* db = nullptr);

}  // namespace QzFun::cad

namespace QzFun::ent {

// The drawing the id belongs to; null for a null id or a drawing that is gone.
AcDbDatabase* GetDbFromId(const AcDbObjectId& id);

}  // namespace QzFun::ent

namespace QzFun::dat {

// Removes the extended data of application `app` from the object; what other applications keep
// there stays. 1 when the object held that application's data and it is gone now, 0 when it held
// none or cannot be opened for write.
int RemoveXdata(const AcDbObjectId& id, const ACHAR* app);

}  // namespace QzFun::dat
