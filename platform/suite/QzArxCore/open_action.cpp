// CQzAcDbOpenAction: one held object at a time, closed at the latest when the action ends.
#include "suite/QzArxCore/open_action.h"

#include "arx/db/entity.h"

namespace {
// One static list, built on first use and shared by the whole program, so failures from different
// actions land together in call order and stay until ClearFailures empties it.
std::vector<CQzAcDbOpenAction::Failure>& FailureLog() {
  static std::vector<CQzAcDbOpenAction::Failure> log;
  return log;
}
}  // namespace

CQzAcDbOpenAction::~CQzAcDbOpenAction() { CloseAction(); }

Acad::ErrorStatus CQzAcDbOpenAction::OpenObject(AcDbObject*& out, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, const CString& sourceFile, int line) {
  // Closed first, so reopening the same object in another mode through one action works.
  CloseAction();
  AcDbObject* object = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(object, id, mode, openErased);
  // An eOk status with a null pointer also counts as a failure; the caller can then rely on eOk
  // meaning that out was set.
  if (es != Acad::eOk || !object) {
    FailureLog().push_back(Failure{es, id, sourceFile, line});
    return es != Acad::eOk ? es : Acad::eNullObjectPointer;
  }
  object_ = object;
  out = object;
  return Acad::eOk;
}

Acad::ErrorStatus CQzAcDbOpenAction::OpenEntity(AcDbEntity*& out, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, const CString& sourceFile, int line) {
  AcDbObject* object = nullptr;
  Acad::ErrorStatus es = OpenObject(object, id, mode, openErased, sourceFile, line);
  // The failed open was already logged by OpenObject, so logging here would record it twice.
  if (es != Acad::eOk) return es;
  AcDbEntity* entity = AcDbEntity::cast(object);
  if (!entity) {
    // The object is open and held by now, so it is released before refusing; out has not been
    // assigned yet.
    CloseAction();
    FailureLog().push_back(Failure{Acad::eNotThatKindOfClass, id, sourceFile, line});
    return Acad::eNotThatKindOfClass;
  }
  out = entity;
  return Acad::eOk;
}

void CQzAcDbOpenAction::CloseAction() {
  if (!object_) return;
  AcDbObject* object = object_;
  // Cleared before close(), so a nested or later CloseAction, including the one from the
  // destructor, finds nothing to close a second time.
  object_ = nullptr;
  object->close();
}

const std::vector<CQzAcDbOpenAction::Failure>& CQzAcDbOpenAction::Failures() { return FailureLog(); }
void CQzAcDbOpenAction::ClearFailures() { FailureLog().clear(); }
