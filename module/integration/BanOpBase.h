// The module's operation objects: one per component kind, registered with the
// suite's operation registry so that its generic editing reaches the module.
// Each is a singleton created at initialisation and released at unload. Every
// class says which entities and component type it claims and how the suite
// selects them, and answers the suite's generic editing of its kind (erase, copy
// format, size and tooltip texts, elevations, refresh, mirror, floor copy, the
// upgrade of older records, what is attached to what); the shared pieces of the
// kinds' files are in BanOpBase_Parts.h.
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

  // ---- The suite's generic editing (BanOpBase_Ban.cpp) ----
  // The slab follows its component's elevation again; 0 for what is no slab.
  int SetUseDefaultBG(AcDbObjectId id) override;
  // Of the pieces an area operation left, keeps the arched and spherical slabs and the slabs
  // larger than 100 and erases the other slabs; anything else is neither kept nor erased.
  int ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) override;
  // The component's shown parameters with its elevation parameter set to the slab's (raised by
  // the floor's level when the floor shows elevations above it), as one text in text2.
  int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
  int GetSizeInfoImp(AcDbObjectId id, CString& text) override;
  // 0 unless the source is this kind's. Each target takes the source's component and plane;
  // those that took it also take the source's elevation record.
  int CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) override;
  // The slabs a floor copy made count as no beam slabs until the calculation says so again.
  int AfterCopyFloorImp(const AcDbIdMapping& mapping) override;
  // A mirrored copy lists the holes of the slab it was made from; it keeps those that lie on it.
  int MirrorEntImp(AcDbObjectId id, AcGeMatrix3d mirror) override;
  // The older elevation records the slab still keeps, brought into it (nothing for a slab without
  // them). 1 when something was brought in.
  int UpdateXDataToEntImp(AcDbObjectId id) override;
  // Three points (or five and more) with sloped: the slab's plane; four with sloped: its "LX"
  // points; flat: the elevations of the first two points' z. 0 for fewer than three points, for
  // a slab that cannot be opened and for a flat elevation the slab does not store.
  int SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) override;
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
class CPTBanOpBase : public CBanOpBase {
  VORNIK_OP_CLASS(CPTBanOpBase)
  // The slabs go with their holes, the key-61 objects standing in them, their slab rebars and,
  // for a sloped slab, the key-18 objects it takes in; each once.
  int EraseImp(const AcArray<AcDbObjectId>& ids) override;
};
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

// 407, op 25 (the editing in BanOpBase_Hole.cpp). A hole has no elevation of its own.
class CBanHoleOpBase : public CAreaTypeOpBase {
  VORNIK_OP_COMID_CLASS(CBanHoleOpBase)
  using CAreaTypeOpBase::UpDateFromDbImp;
  int SetUseDefaultBG(AcDbObjectId id) override;
  int AfterCopyFloorImp(const AcDbIdMapping& mapping) override;
  int SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) override;
  // Each hole named after its component (stops at the first whose component cannot be read);
  // flag bit 8 then ties the holes to the slabs they lie in.
  int UpDateFromDbImp(const AcArray<AcDbObjectId>& holes, int flags) override;
  // Keeps the holes larger than 100 and erases the other holes.
  int ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) override;
  // A mirrored hole is linked to the one cast-in-place slab it lies in; 0 (link unchanged) when
  // it lies in none or in several.
  int MirrorEntImp(AcDbObjectId id, AcGeMatrix3d mirror) override;
  // The holes tied to the slabs among `others`.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& holes, const AcArray<AcDbObjectId>& others) override;
  // The elevation plane of the slab the hole's link names; 0 without one.
  int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) override;
};

// 507, op 4 (the editing in BanOpBase_Mtjc.cpp).
class CMTJCOpBase : public CAreaTypeOpBase {
  VORNIK_OP_COMID_CLASS(CMTJCOpBase)
  using CAreaTypeOpBase::UpDateFromDbImp;
  // As the slab's, without the redraw.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // A flat raft gives a level triangle at its elevation; an "LX" raft its fourth point too.
  int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points) override;
  // As the slab's (BanOpBase_Ban.cpp), for rafts.
  int SetUseDefaultBG(AcDbObjectId id) override;
  int SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) override;
  int UpdateXDataToEntImp(AcDbObjectId id) override;
  int GetSizeInfoImp(AcDbObjectId id, CString& text) override;
  // The component's shown parameters with "jdbg" set to the raft's project elevation.
  int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
  // 0 unless the source is a raft. Each target takes its component and plane; those that took
  // them also take its edge records, its variable sections and its elevation record.
  int CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) override;
  // The rafts go with the key-71 objects standing in them and their slab rebars; each once.
  int EraseImp(const AcArray<AcDbObjectId>& ids) override;
};

// 511, op 75 (BanOpBase_Stjsj.cpp).
class CSTJSJOpBase : public CAreaTypeOpBase {
  VORNIK_OP_COMID_CLASS(CSTJSJOpBase)
  using CAreaTypeOpBase::UpDateFromDbImp;
  using CGjOp::GetBoundary;
  // One single pit: its outline (z 0) with its bulges; several: the rectangle round all of
  // them. 0 for a pit without single pits or whose first outline cannot be read.
  int GetBoundary(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;
  // Flag bits 1 or 2: refresh from the component; bit 4: the label back inside the first pit.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // Each single pit of the pits takes its raft again, among `others` where it left its own.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& pits, const AcArray<AcDbObjectId>& others) override;
};

// 403, op 26 (the editing of stairs and stair slabs in BanOpBase_Stair.cpp).
class CLTOpBase : public CDotTypeOpBase {
  VORNIK_OP_COMID_CLASS(CLTOpBase)
  using CDotTypeOpBase::UpDateFromDbImp;
  // Flags are not read: the stair is refreshed from its component.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  // As the slab's (BanOpBase_Ban.cpp), for stairs; the copy carries the component only.
  int SetUseDefaultBG(AcDbObjectId id) override;
  int CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) override;
  int UpdateXDataToEntImp(AcDbObjectId id) override;
  int GetSizeInfoImp(AcDbObjectId id, CString& text) override;
  // The component's shown parameters with "dbg" set to the stair's elevation.
  int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
  // The stair's elevation; 0 for what is no stair.
  int GetBG(AcDbObjectId id, double& bg) override;
  int SetBG(AcDbObjectId id, double bg) override;
};

// 408, op 77.
class CTBOpBase : public CDotTypeOpBase {
  VORNIK_OP_COMID_CLASS(CTBOpBase)
  using CDotTypeOpBase::UpDateFromDbImp;
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  int GetSizeInfoImp(AcDbObjectId id, CString& text) override;
  // The stair slab's elevation; 0 (bg untouched) when it cannot be read.
  int GetBG(AcDbObjectId id, double& bg) override;
  int SetBG(AcDbObjectId id, double bg) override;
  // The elevation as its component shows it (its display offset added), three decimals at most.
  // 0 (text untouched) when the component or the elevation cannot be read.
  int GetBGText(AcDbObjectId id, CString& text);
};

// The elevations of the outline kinds kept as point components: the bottom (GetBG) and the top
// (GetBGOther), each the component's default unless the entity holds its own where the
// component lets it. Setting one is refused (0, nothing changed) where the component does not
// let the entity hold it.
#define VORNIK_OP_BG_PAIR                                  \
  int GetBG(AcDbObjectId id, double& bottom) override;     \
  int SetBG(AcDbObjectId id, double bottom) override;      \
  int GetBGOther(AcDbObjectId id, double& top) override;   \
  int SetBGOther(AcDbObjectId id, double top) override;

// 1301, op 84 (the editing of excavations and basement ranges in BanOpBase_Dkw.cpp).
class CDKWOpBase : public CDotTypeOpBase {
  VORNIK_OP_CLASS(CDKWOpBase)
  VORNIK_OP_BG_PAIR
  using CDotTypeOpBase::UpDateFromDbImp;
  // Flags are not read: the excavation is refreshed from its component.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override;
  int GetSizeInfoImp(AcDbObjectId id, CString& text) override;
  // The component's shown parameters; of a large excavation (1301) "jcdbg" and "jdbg" set to
  // the entity's top and bottom.
  int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
};
// 1302, op 85.
class CBaseRoomOpBase : public CDotTypeOpBase {
  VORNIK_OP_CLASS(CBaseRoomOpBase)
  VORNIK_OP_BG_PAIR
};

#undef VORNIK_OP_BG_PAIR

// 409, op 86 (BanOpBase_Wjx.cpp).
class CWjxOpBase : public CDotTypeOpBase {
  VORNIK_OP_CLASS(CWjxOpBase)
  // The height of the ridge line's highest vertex; 0 for one without vertices.
  int GetBG(AcDbObjectId id, double& bg) override;
  // A ridge line follows the slabs it lies on: 0, nothing is set.
  int SetBG(AcDbObjectId id, double bg) override;
};

// 410, op 90 (BanOpBase_JiaYe.cpp).
class CJiaYe_LB_OpBase : public CLineTypeOpBase {
  VORNIK_OP_CLASS(CJiaYe_LB_OpBase)
  using CLineTypeOpBase::UpDateFromDbImp;
  // One top elevation per vertex: the haunch's own, else by its drawing from its slab (the
  // slab's bottom under a bottom haunch, its top plus the haunch's height above a top haunch),
  // a numeric "dbg" of its component before either, else 3000. flag is 0. 0 (values empty)
  // when the haunch cannot be read.
  int GetBG(AcDbObjectId id, int& flag, AcGeDoubleArray& values) override;
  // The values become the haunch's own tops: one per vertex, else 0 and nothing changes.
  int SetBG(AcDbObjectId id, int flag, const AcGeDoubleArray& values) override;
  // Each haunch is tied again to the flat cast-in-place slab it lies on. 0 for no haunch.
  int UpDateFromDbImp(const AcArray<AcDbObjectId>& haunches, int flags) override;
  // The same among the flat cast-in-place slabs of `others`.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& haunches, const AcArray<AcDbObjectId>& others) override;
};

#undef VORNIK_OP_COMID_CLASS
#undef VORNIK_OP_CLASS
