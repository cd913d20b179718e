// The module's operation objects: one per component kind, registered with the
// suite's operation registry so that its generic editing reaches the module.
// Each is a singleton created at initialisation and released at unload. Every
// class says which entities and component type it claims and how the suite
// selects them; the slab, hole, raft, sump-pit, stair and stair-slab objects
// read and set the component id; slabs and rafts give their elevation planes
// and refresh themselves when the suite asks.
#pragma once

#include "suite/QzLogicKernel/gj_op.h"

// Shared base of the slab kinds; never registered itself, so it claims nothing, but it can be
// made on the stack to reach a slab's overrides.
class CBanOpBase : public CAreaTypeOpBase {
 public:
  using CAreaTypeOpBase::UpDateFromDbImp;

  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
  // Flag bits 1 or 2: refresh from the component; bit 4: the label back to its computed place.
  // The slab is redrawn in every case it can be opened.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // The three plane points (a flat slab's at its elevation), and the fourth of an "LX" slab,
  // appended to `points`.
  int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) override;
};

// Each registered kind: its singleton, and which entities and component type it claims and how
// the suite selects them.
#define VORNIK_OP_CLASS(Class)                  \
 public:                                        \
  static Class* Instance();                     \
  static void ReleaseInstance();                \
  int IsMyEntity(AcDbObjectId id) override;     \
  int IsMyComType(int comType) override;        \
  int GetSelFilter(resbuf*& filter) override;

// 401, op 20: cast-in-place slabs, flat, sloped or "LX".
class CPTBanOpBase : public CBanOpBase { VORNIK_OP_CLASS(CPTBanOpBase) };
class CYZBanOpBase : public CBanOpBase { VORNIK_OP_CLASS(CYZBanOpBase) };  // 402, op 21
class CGBanOpBase : public CBanOpBase { VORNIK_OP_CLASS(CGBanOpBase) };    // 404, op 22
class CQBanOpBase : public CBanOpBase { VORNIK_OP_CLASS(CQBanOpBase) };    // 405, op 23
// 406, op 24: the "LX" slabs are plain slabs, claimed by op 20; this one claims none.
class CLXBanOpBase : public CBanOpBase { VORNIK_OP_CLASS(CLXBanOpBase) };

// The kinds that also read and set the component id.
#define VORNIK_OP_COMID_CLASS(Class)                     \
  VORNIK_OP_CLASS(Class)                                 \
  int GetComId(AcDbObjectId id, int& comId) override;    \
  int SetComId(AcDbObjectId id, int comId) override;

class CBanHoleOpBase : public CAreaTypeOpBase { VORNIK_OP_COMID_CLASS(CBanHoleOpBase) };  // 407, op 25

// 507, op 4.
class CMTJCOpBase : public CAreaTypeOpBase {
  VORNIK_OP_COMID_CLASS(CMTJCOpBase)
  using CAreaTypeOpBase::UpDateFromDbImp;
  // As the slab's, without the redraw.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // A flat raft gives a level triangle at its elevation; an "LX" raft its fourth point too.
  int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) override;
};

class CSTJSJOpBase : public CAreaTypeOpBase { VORNIK_OP_COMID_CLASS(CSTJSJOpBase) };  // 511, op 75
class CLTOpBase : public CDotTypeOpBase { VORNIK_OP_COMID_CLASS(CLTOpBase) };        // 403, op 26
class CTBOpBase : public CDotTypeOpBase { VORNIK_OP_COMID_CLASS(CTBOpBase) };        // 408, op 77

class CDKWOpBase : public CDotTypeOpBase { VORNIK_OP_CLASS(CDKWOpBase) };              // 1301, op 84
class CBaseRoomOpBase : public CDotTypeOpBase { VORNIK_OP_CLASS(CBaseRoomOpBase) };    // 1302, op 85
class CWjxOpBase : public CDotTypeOpBase { VORNIK_OP_CLASS(CWjxOpBase) };              // 409, op 86
class CJiaYe_LB_OpBase : public CLineTypeOpBase { VORNIK_OP_CLASS(CJiaYe_LB_OpBase) };  // 410, op 90

#undef VORNIK_OP_COMID_CLASS
#undef VORNIK_OP_CLASS
