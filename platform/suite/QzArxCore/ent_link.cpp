// Handles as text, the drawing of an id, and per-application extended-data removal.
#include "suite/QzArxCore/ent_link.h"

#include "arx/db/database.h"
#include "arx/db/object.h"
#include "arx/db/resbuf.h"

namespace QzFun::cad {

CString Handle2Str(const AcDbHandle& handle) { return handle.isNull() ? CString() : handle.text(); }

CString Handle2Str(const AcDbObjectId& id) { return id.isNull() ? CString() : Handle2Str(id.handle()); }

int Str2Handle(const CString& text, AcDbHandle& handle) {
  AcDbHandle parsed;
  if (!AcDbHandle::fromText(text, parsed) || parsed.isNull()) return 0;
  handle = parsed;
  return 1;
}

int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id) {
  if (db == nullptr || handle.isNull()) return 0;
  AcDbObjectId found;
  if (db->getAcDbObjectId(found, false, handle) != Acad::eOk || found.isNull()) return 0;
  id = found;
  return 1;
}

AcDbObjectId Str2Id(const CString& text, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbHandle handle;
  AcDbObjectId id;
  if (Str2Handle(text, handle)) Handle2Id(db, handle, id);
  return id;
}

}  // namespace QzFun::cad

namespace QzFun::ent {

AcDbDatabase* GetDbFromId(const AcDbObjectId& id) { return id.isNull() ? nullptr : id.database(); }

}  // namespace QzFun::ent

namespace QzFun::dat {

int RemoveXdata(const AcDbObjectId& id, const ACHAR* app) {
  if (app == nullptr || *app == 0) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk || obj == nullptr) return 0;
  AcRbHolder held(obj->xData(app));
  int removed = 0;
  if (held.get() != nullptr) {
    // A group of the application name alone takes that application's data away.
    AcRbHolder name(acutBuildList(AcDb::kDxfRegAppName, app, 0));
    removed = name.get() && obj->setXData(name.get()) == Acad::eOk ? 1 : 0;
  }
  obj->close();
  return removed;
}

}  // namespace QzFun::dat
