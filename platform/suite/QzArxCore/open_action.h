// CQzAcDbOpenAction: the suite's open-for-the-span-of-a-scope object behind every typed open guard.
// REAL: opens through acdbOpenObject with the database's open rules, holds at most one object and
// closes it at CloseAction or destruction; a failed open keeps the caller's source and line.
#pragma once

#include <vector>

#include "arx/acad.h"
#include "arx/db/entity.h"
#include "arx/db/object.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"

class CQzAcDbOpenAction {
 public:
  CQzAcDbOpenAction() = default;
  virtual ~CQzAcDbOpenAction();
  CQzAcDbOpenAction(const CQzAcDbOpenAction&) = delete;
  CQzAcDbOpenAction& operator=(const CQzAcDbOpenAction&) = delete;

  // Closes what is held, then opens `id`. On success `out` is the object and eOk is returned;
  // otherwise `out` is untouched, the status of the open is returned and a diagnostic naming
  // `sourceFile` and `line` is kept (LastFailure).
  Acad::ErrorStatus OpenObject(AcDbObject*& out, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                               const CString& sourceFile, int line);
  // The same for an entity: a non-entity object is closed again and refused with eNotThatKindOfClass.
  Acad::ErrorStatus OpenEntity(AcDbEntity*& out, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                               const CString& sourceFile, int line);
  // Closes the held object; does nothing when none is held.
  void CloseAction();
  AcDbObject* GetObject() const { return object_; }

  // A failed open, as kept for the suite's diagnostics.
  struct Failure {
    Acad::ErrorStatus status = Acad::eOk;
    AcDbObjectId id;
    CString sourceFile;
    int line = 0;
  };
  static const std::vector<Failure>& Failures();
  static void ClearFailures();

 private:
  AcDbObject* object_ = nullptr;
};
