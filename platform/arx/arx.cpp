// The SDK stand-in library's shared pieces: status texts.
#include "arx/acad.h"

// Turns a status code into the wide-character name of its enumerator, for messages and logs. It is
// a single switch over string literals, followed by one return that catches a value with no case
// of its own. It keeps no state and allocates nothing: the returned pointer is never null, stays
// valid for the life of the program and must not be freed or written to.
const ACHAR* acadErrorStatusText(Acad::ErrorStatus es) {
  // The switch has no default label, so a compiler that warns about unhandled enumerators can
  // point out a status added to the enum but not here. A default would silence that warning. Two
  // enumerators with the same value could not both have a case, since duplicate case values do not
  // compile.
  switch (es) {
    // Each text repeats the spelling of its enumerator exactly, so a renamed status needs both
    // halves of its line changed; the compiler checks only the first.
    case Acad::eOk: return L"eOk";
    case Acad::eNotImplemented: return L"eNotImplemented";
    case Acad::eNotApplicable: return L"eNotApplicable";
    case Acad::eInvalidInput: return L"eInvalidInput";
    case Acad::eAmbiguousInput: return L"eAmbiguousInput";
    case Acad::eOutOfMemory: return L"eOutOfMemory";
    case Acad::eNullObjectId: return L"eNullObjectId";
    case Acad::eNullObjectPointer: return L"eNullObjectPointer";
    case Acad::eNullHandle: return L"eNullHandle";
    case Acad::eInvalidIndex: return L"eInvalidIndex";
    case Acad::eOutOfRange: return L"eOutOfRange";
    case Acad::eKeyNotFound: return L"eKeyNotFound";
    case Acad::eDuplicateKey: return L"eDuplicateKey";
    case Acad::eDuplicateRecordName: return L"eDuplicateRecordName";
    case Acad::eDuplicateHandle: return L"eDuplicateHandle";
    case Acad::eInvalidSymbolTableName: return L"eInvalidSymbolTableName";
    case Acad::eBadDxfName: return L"eBadDxfName";
    case Acad::eRegappIdNotFound: return L"eRegappIdNotFound";
    case Acad::eXdataSizeExceeded: return L"eXdataSizeExceeded";
    case Acad::eBadXdata: return L"eBadXdata";
    case Acad::eWrongDatabase: return L"eWrongDatabase";
    case Acad::eNoDatabase: return L"eNoDatabase";
    case Acad::eNotInDatabase: return L"eNotInDatabase";
    case Acad::eAlreadyInDb: return L"eAlreadyInDb";
    case Acad::eWasErased: return L"eWasErased";
    case Acad::eWasNotErased: return L"eWasNotErased";
    case Acad::eWasOpenedForRead: return L"eWasOpenedForRead";
    case Acad::eWasOpenedForWrite: return L"eWasOpenedForWrite";
    case Acad::eWasOpenedForNotify: return L"eWasOpenedForNotify";
    case Acad::eWasNotOpenedForWrite: return L"eWasNotOpenedForWrite";
    case Acad::eNotOpenForRead: return L"eNotOpenForRead";
    case Acad::eNotOpenForWrite: return L"eNotOpenForWrite";
    case Acad::eAtMaxReaders: return L"eAtMaxReaders";
    case Acad::eHadMultipleReaders: return L"eHadMultipleReaders";
    case Acad::eWasOpenedByOther: return L"eWasOpenedByOther";
    case Acad::eObjectIsReferenced: return L"eObjectIsReferenced";
    case Acad::eContainerNotEmpty: return L"eContainerNotEmpty";
    case Acad::eCannotBeErased: return L"eCannotBeErased";
    case Acad::eAlreadyHasExtensionDictionary: return L"eAlreadyHasExtensionDictionary";
    case Acad::eNoExtensionDictionary: return L"eNoExtensionDictionary";
    case Acad::eHandleInUse: return L"eHandleInUse";
    case Acad::eInvalidOwnerObject: return L"eInvalidOwnerObject";
    case Acad::eOwnerNotSet: return L"eOwnerNotSet";
    case Acad::eSelfReference: return L"eSelfReference";
    case Acad::eDegenerateGeometry: return L"eDegenerateGeometry";
    case Acad::eCannotScaleNonUniformly: return L"eCannotScaleNonUniformly";
    case Acad::eNotThatKindOfClass: return L"eNotThatKindOfClass";
    case Acad::eNoClassId: return L"eNoClassId";
    case Acad::eClassHasDerived: return L"eClassHasDerived";
    case Acad::eInvalidExtents: return L"eInvalidExtents";
    case Acad::eInvalidDxfCode: return L"eInvalidDxfCode";
    case Acad::eEndOfFile: return L"eEndOfFile";
    case Acad::eBadDxfSequence: return L"eBadDxfSequence";
    case Acad::eDwgReadError: return L"eDwgReadError";
    case Acad::eDwgTypeMismatch: return L"eDwgTypeMismatch";
    case Acad::eFilerError: return L"eFilerError";
    case Acad::eInvalidKey: return L"eInvalidKey";
    case Acad::eNoIntersections: return L"eNoIntersections";
    case Acad::eNotAnEntity: return L"eNotAnEntity";
    case Acad::eIsWriteProtected: return L"eIsWriteProtected";
    case Acad::eLockViolation: return L"eLockViolation";
    case Acad::eNoInputFiler: return L"eNoInputFiler";
  }
  // Reached when no case matches, for instance after an arbitrary integer was cast to the enum.
  // The parentheses set this text apart from a real status name.
  return L"(unknown status)";
}
