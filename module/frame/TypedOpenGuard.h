// TQzAcDbOpenAcTion<T>: the scope through which the module opens one object of
// class T (or a class derived from it) for the shortest span, and closes it at
// the latest when the scope ends, also when an exception leaves it.
#pragma once

#include "arx/acad.h"
#include "arx/db/entity.h"
#include "arx/db/object.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"
#include "suite/QzArxCore/open_action.h"

template <class T>
class TQzAcDbOpenAcTion {
 public:
  TQzAcDbOpenAcTion() = default;
  virtual ~TQzAcDbOpenAcTion() { CloseAction(); }
  TQzAcDbOpenAcTion(const TQzAcDbOpenAcTion&) = delete;
  TQzAcDbOpenAcTion& operator=(const TQzAcDbOpenAcTion&) = delete;

  // Closes what the guard holds, then opens `id`. eOk with `object` set; any
  // other status leaves nothing open and `object` as it was: the open's own
  // status, or eNotThatKindOfClass for an object that is not a T.
  Acad::ErrorStatus OpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                               const CString& sourceFile, int line) {
    action_.CloseAction();
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus es = action_.OpenObject(opened, id, mode, openErased, sourceFile, line);
    if (es != Acad::eOk) return es;
    const AcRxClass* cls = opened->isA();
    if (cls != nullptr && cls->isDerivedFrom(T::desc())) {
      object = static_cast<T*>(opened);
      return Acad::eOk;
    }
    action_.CloseAction();
    return Acad::eNotThatKindOfClass;
  }

  // Closes the held object; harmless when nothing is open.
  void CloseAction() { action_.CloseAction(); }

 private:
  CQzAcDbOpenAction action_;
};
