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

#define VORNIK_OP_SINGLETON(Class) \
 public:                           \
  static Class* Instance();        \
  static void ReleaseInstance();

// 401, op 20: cast-in-place slabs, flat, sloped or "LX".
class CPTBanOpBase : public CBanOpBase {
  VORNIK_OP_SINGLETON(CPTBanOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 402, op 21.
class CYZBanOpBase : public CBanOpBase {
  VORNIK_OP_SINGLETON(CYZBanOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 404, op 22.
class CGBanOpBase : public CBanOpBase {
  VORNIK_OP_SINGLETON(CGBanOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 405, op 23.
class CQBanOpBase : public CBanOpBase {
  VORNIK_OP_SINGLETON(CQBanOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 406, op 24: the "LX" slabs are plain slabs, claimed by op 20; this one claims none.
class CLXBanOpBase : public CBanOpBase {
  VORNIK_OP_SINGLETON(CLXBanOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 407, op 25.
class CBanHoleOpBase : public CAreaTypeOpBase {
  VORNIK_OP_SINGLETON(CBanHoleOpBase)
  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 507, op 4.
class CMTJCOpBase : public CAreaTypeOpBase {
  VORNIK_OP_SINGLETON(CMTJCOpBase)
  using CAreaTypeOpBase::UpDateFromDbImp;
  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
  // As the slab's, without the redraw.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // A flat raft gives a level triangle at its elevation; an "LX" raft its fourth point too.
  int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) override;
};

// 511, op 75.
class CSTJSJOpBase : public CAreaTypeOpBase {
  VORNIK_OP_SINGLETON(CSTJSJOpBase)
  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 403, op 26.
class CLTOpBase : public CDotTypeOpBase {
  VORNIK_OP_SINGLETON(CLTOpBase)
  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 408, op 77.
class CTBOpBase : public CDotTypeOpBase {
  VORNIK_OP_SINGLETON(CTBOpBase)
  int GetComId(AcDbObjectId id, int& comId) override;
  int SetComId(AcDbObjectId id, int comId) override;
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 1301, op 84.
class CDKWOpBase : public CDotTypeOpBase {
  VORNIK_OP_SINGLETON(CDKWOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 1302, op 85.
class CBaseRoomOpBase : public CDotTypeOpBase {
  VORNIK_OP_SINGLETON(CBaseRoomOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 409, op 86.
class CWjxOpBase : public CDotTypeOpBase {
  VORNIK_OP_SINGLETON(CWjxOpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

// 410, op 90.
class CJiaYe_LB_OpBase : public CLineTypeOpBase {
  VORNIK_OP_SINGLETON(CJiaYe_LB_OpBase)
  int IsMyEntity(AcDbObjectId id) override;
  int IsMyComType(int comType) override;
  int GetSelFilter(resbuf*& filter) override;
};

#undef VORNIK_OP_SINGLETON
