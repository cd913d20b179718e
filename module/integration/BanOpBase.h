// The module's operation objects: one per component kind, registered with the
// suite's operation registry so that its generic editing reaches the module.
// Each is a singleton created at initialisation and released at unload; the
// slots they override arrive with the kinds' own behaviour.
#pragma once

#include "suite/QzLogicKernel/gj_op.h"

// Shared base of the slab kinds; never registered itself.
class CBanOpBase : public CAreaTypeOpBase {};

#define VORNIK_OP_SINGLETON(Class) \
 public:                           \
  static Class* Instance();        \
  static void ReleaseInstance();

class CPTBanOpBase : public CBanOpBase { VORNIK_OP_SINGLETON(CPTBanOpBase) };          // 401, op 20
class CYZBanOpBase : public CBanOpBase { VORNIK_OP_SINGLETON(CYZBanOpBase) };          // 402, op 21
class CGBanOpBase : public CBanOpBase { VORNIK_OP_SINGLETON(CGBanOpBase) };            // 404, op 22
class CQBanOpBase : public CBanOpBase { VORNIK_OP_SINGLETON(CQBanOpBase) };            // 405, op 23
class CLXBanOpBase : public CBanOpBase { VORNIK_OP_SINGLETON(CLXBanOpBase) };          // 406, op 24
class CBanHoleOpBase : public CAreaTypeOpBase { VORNIK_OP_SINGLETON(CBanHoleOpBase) };  // 407, op 25
class CMTJCOpBase : public CAreaTypeOpBase { VORNIK_OP_SINGLETON(CMTJCOpBase) };        // 507, op 4
class CSTJSJOpBase : public CAreaTypeOpBase { VORNIK_OP_SINGLETON(CSTJSJOpBase) };      // 511, op 75
class CLTOpBase : public CDotTypeOpBase { VORNIK_OP_SINGLETON(CLTOpBase) };             // 403, op 26
class CTBOpBase : public CDotTypeOpBase { VORNIK_OP_SINGLETON(CTBOpBase) };             // 408, op 77
class CDKWOpBase : public CDotTypeOpBase { VORNIK_OP_SINGLETON(CDKWOpBase) };           // 1301, op 84
class CBaseRoomOpBase : public CDotTypeOpBase { VORNIK_OP_SINGLETON(CBaseRoomOpBase) };  // 1302, op 85
class CWjxOpBase : public CDotTypeOpBase { VORNIK_OP_SINGLETON(CWjxOpBase) };           // 409, op 86
class CJiaYe_LB_OpBase : public CLineTypeOpBase { VORNIK_OP_SINGLETON(CJiaYe_LB_OpBase) };  // 410, op 90

#undef VORNIK_OP_SINGLETON
