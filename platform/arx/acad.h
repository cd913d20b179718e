// Status codes, open modes, application messages and result-buffer type codes of the CAD SDK
// stand-in: the numbers every platform and module header shares.
#pragma once

#include <cstdint>

#include "win/wintypes.h"

namespace Adesk {
using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
using LongPtr = std::intptr_t;
using ULongPtr = std::uintptr_t;
using GsMarker = std::intptr_t;
using Boolean = bool;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

namespace Acad {
// What a call reports. eOk and the few numbers the module writes as literals
// (46, 50, 52) are fixed; the rest are this platform's own.
enum ErrorStatus {
  eOk = 0,
  eNotImplemented = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eAmbiguousInput = 4,
  eOutOfMemory = 5,
  eNullObjectId = 6,
  eNullObjectPointer = 7,
  eNullHandle = 8,
  eInvalidIndex = 9,
  eOutOfRange = 10,
  eKeyNotFound = 11,
  eDuplicateKey = 12,
  eDuplicateRecordName = 13,
  eDuplicateHandle = 14,
  eInvalidSymbolTableName = 15,
  eBadDxfName = 16,
  eRegappIdNotFound = 17,
  eXdataSizeExceeded = 18,
  eBadXdata = 19,
  eWrongDatabase = 20,
  eNoDatabase = 21,
  eNotInDatabase = 22,
  eAlreadyInDb = 23,
  eWasErased = 24,
  eWasNotErased = 25,
  eWasOpenedForRead = 26,
  eWasOpenedForWrite = 27,
  eWasOpenedForNotify = 28,
  eWasNotOpenedForWrite = 29,
  eNotOpenForRead = 30,
  eNotOpenForWrite = 31,
  eAtMaxReaders = 32,
  eHadMultipleReaders = 33,
  eWasOpenedByOther = 34,
  eObjectIsReferenced = 35,
  eContainerNotEmpty = 36,
  eCannotBeErased = 37,
  eAlreadyHasExtensionDictionary = 38,
  eNoExtensionDictionary = 39,
  eHandleInUse = 40,
  eInvalidOwnerObject = 41,
  eOwnerNotSet = 42,
  eSelfReference = 43,
  eDegenerateGeometry = 44,
  eCannotScaleNonUniformly = 45,
  eNotThatKindOfClass = 46,
  eNoClassId = 47,
  eClassHasDerived = 48,
  eInvalidExtents = 49,
  eInvalidDxfCode = 50,
  eEndOfFile = 51,
  eBadDxfSequence = 52,
  eDwgReadError = 53,
  eDwgTypeMismatch = 54,
  eFilerError = 55,
  eInvalidKey = 56,
  eNoIntersections = 57,
  eNotAnEntity = 58,
  eIsWriteProtected = 59,
  eLockViolation = 60,
  eNoInputFiler = 61,
};
}  // namespace Acad

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

enum Visibility { kVisible = 0, kInvisible = 1 };

// How intersectWith extends the curves it is given.
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

// Version stamps a class registers with (the drawing version it first appeared in).
enum DwgVersion { kDHL_MC0_0 = 0, kDHL_1021 = 29, kDHL_CURRENT = 29 };
enum MaintenanceReleaseVersion { kMRelease0 = 0, kMReleaseCurrent = 63 };

// Filer kinds; a class may file differently for a copy than for a file.
enum FilerType {
  kFileFiler = 0,
  kCopyFiler = 1,
  kUndoFiler = 2,
  kBagFiler = 3,
  kIdXlateFiler = 4,
  kPageFiler = 5,
  kDeepCloneFiler = 6,
  kIdFiler = 7,
  kPurgeFiler = 8,
  kWblockCloneFiler = 9,
};

// Proxy flags a custom class registers with.
enum ProxyFlags {
  kNoOperation = 0,
  kEraseAllowed = 0x1,
  kTransformAllowed = 0x2,
  kColorChangeAllowed = 0x4,
  kLayerChangeAllowed = 0x8,
  kLinetypeChangeAllowed = 0x10,
  kLinetypeScaleChangeAllowed = 0x20,
  kVisibilityChangeAllowed = 0x40,
  kCloningAllowed = 0x80,
  kAllAllowedBits = 0xFF,
};

// Standard group codes (the DXF format's public numbers).
enum DxfCode {
  kDxfInvalid = -9999,
  kDxfXDictionary = -6,
  kDxfPReactors = -5,
  kDxfOperator = -4,
  kDxfXDataStart = -3,
  kDxfHeaderId = -2,
  kDxfEnd = -1,
  kDxfStart = 0,
  kDxfText = 1,
  kDxfAttributeTag = 2,
  kDxfSymbolTableName = 2,
  kDxfAttributePrompt = 3,
  kDxfDimPostStr = 3,
  kDxfXTextString = 3,
  kDxfBlockName = 2,
  kDxfHandle = 5,
  kDxfLinetypeName = 6,
  kDxfTextStyleName = 7,
  kDxfLayerName = 8,
  kDxfXCoord = 10,
  kDxfYCoord = 20,
  kDxfZCoord = 30,
  kDxfElevation = 38,
  kDxfThickness = 39,
  kDxfReal = 40,
  kDxfTxtSize = 40,
  kDxfViewportHeight = 40,
  kDxfLinetypeScale = 48,
  kDxfAngle = 50,
  kDxfVisibility = 60,
  kDxfColor = 62,
  kDxfInt16 = 70,
  kDxfInt32 = 90,
  kDxfSubclass = 100,
  kDxfControlString = 102,
  kDxfSoftPointerId = 330,
  kDxfHardPointerId = 340,
  kDxfSoftOwnershipId = 350,
  kDxfHardOwnershipId = 360,
  kDxfNormalX = 210,
  kDxfNormalY = 220,
  kDxfNormalZ = 230,
  kDxfInt8 = 280,
  kDxfBool = 290,
  kDxfXTextString2 = 300,
  kDxfBinaryChunk = 310,
  kDxfArbHandle = 320,
  kDxfLineWeight = 370,
  kDxfColorRGB = 420,
  kDxfComment = 999,
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
  kDxfXdControlString = 1002,
  kDxfXdLayerName = 1003,
  kDxfXdBinaryChunk = 1004,
  kDxfXdHandle = 1005,
  kDxfXdXCoord = 1010,
  kDxfXdYCoord = 1020,
  kDxfXdZCoord = 1030,
  kDxfXdWorldXCoord = 1011,
  kDxfXdWorldXDisp = 1012,
  kDxfXdWorldXDir = 1013,
  kDxfXdReal = 1040,
  kDxfXdDist = 1041,
  kDxfXdScale = 1042,
  kDxfXdInteger16 = 1070,
  kDxfXdInteger32 = 1071,
};
}  // namespace AcDb

namespace AcRx {
// Messages the host sends an application's entry point.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// Result codes of user input and of the ADS-style calls.
constexpr int RTNORM = 5100;
constexpr int RTNONE = 5000;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;
constexpr int RTINPUTTRUNCATED = -5008;

// Result-buffer value types (restype values outside the group-code ranges).
// RTSHORT 5003 and RTDXF0 5020 are written as numbers by module code.
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTANG = 5004;
constexpr short RTSTR = 5005;
constexpr short RTENAME = 5006;
constexpr short RTPICKS = 5007;
constexpr short RTORINT = 5008;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
constexpr short RTVOID = 5014;
constexpr short RTLB = 5016;
constexpr short RTLE = 5017;
constexpr short RTDOTE = 5018;
constexpr short RTNIL = 5019;
constexpr short RTDXF0 = 5020;
constexpr short RTT = 5021;
constexpr short RTRESBUF = 5023;
constexpr short RTINT64 = 5031;

// ADS value types.
using ads_real = double;
using ads_point = ads_real[3];
using ads_pointp = ads_real*;
using ads_name = Adesk::Int64[2];
using ads_namep = Adesk::Int64*;

// Plain-text names of a few statuses for messages and test output.
const ACHAR* acadErrorStatusText(Acad::ErrorStatus es);

#include "arx/db/resbuf.h"
