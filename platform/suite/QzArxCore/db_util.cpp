// The model-space walk.
#include "suite/QzArxCore/db_util.h"

#include "arx/db/database.h"
#include "arx/db/tables.h"

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db) {
  if (!db) return nullptr;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk || !space) return nullptr;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) != Acad::eOk) it = nullptr;
  space->close();
  return it;
}
