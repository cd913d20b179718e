// CGUtilDb: the suite's walk over a drawing's model space. REAL over the drawing database.
#pragma once

class AcDbDatabase;
class AcDbBlockTableRecordIterator;

class CGUtilDb {
 public:
  // An iterator over db's model-space entities in the order they were appended, erased ones
  // skipped; the caller deletes it. Null without a database or model space.
  static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db);
};
