// The suite kernel's operation objects: the CGjOp family whose virtual slots the suite's generic
// editing calls for each component kind. REAL base behaviour: a slot a kind does not supply answers
// 0 ("not handled") and is recorded, so nothing pretends to have done work; the few the kernel
// does itself (the component id, the outline as a polyline, the filter by claim, the upgrade
// entry) say so below.
#pragma once

#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/matrix3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/object.h"

struct resbuf;
class AcDbDatabase;
class AcDbIdMapping;
class AcDbPolyline;
class CGeBorder;
class CPropVariants;

class CGjOp : public CObject {
  DECLARE_DYNAMIC(CGjOp)

 public:
  CGjOp() = default;
  virtual ~CGjOp();
  CGjOp(const CGjOp&) = delete;
  CGjOp& operator=(const CGjOp&) = delete;

  // Slots, in the kernel's order. Every one returns non-zero when done, except UpdateAttachImp.
  // The base reads the component of any component entity: 1 with comId, 0 (comId untouched) when
  // the id names none or one that belongs to no component.
  virtual int GetComId(AcDbObjectId id, int& comId);
  virtual int SetComId(AcDbObjectId id, int comId);
  virtual int IsMyEntity(AcDbObjectId id);
  virtual int CheckMainId(AcDbObjectId id);
  virtual int GetSubId(AcDbObjectId id, int kind, AcArray<AcDbObjectId>& ids);
  virtual int IsMyComType(int comType);
  virtual int IsCustomEntity();
  virtual int GetSelFilter(resbuf*& filter);
  virtual int GetBoundary(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
  virtual int UpdateByGjFlex(AcDbObjectId id, AcGePoint2d point, double value, int flag);
  virtual int SetUseDefaultBG(AcDbObjectId id);
  virtual int GetDefaultHeight(AcDbObjectId id);
  virtual int IsSameBG(AcDbObjectId a, AcDbObjectId b);
  // The suite's call to bring an entity's older data up to date; the base hands it to the kind's
  // UpdateXDataToEntImp.
  virtual int UpdateXDataToEnt(AcDbObjectId id);
  virtual int UpDateByComIdImp(const AcArray<AcDbObjectId>& ids, int comId);
  virtual int CreateEntImp(int comId);
  virtual int UniqueArrImp(AcArray<AcDbObjectId>& ids);
  virtual int EraseImp(const AcArray<AcDbObjectId>& ids);
  virtual int CreateComImpForMulte(int comId, CArray<CPropVariants>& variants, AcArray<AcDbObjectId>& ids);
  virtual int CreateComImp(int comId, CPropVariants& variants, AcDbObjectId& id);
  virtual int GetVariantFromEntImp(AcDbObjectId id, CPropVariants& variants);
  virtual int AfterCopyFloorImp(const AcDbIdMapping& mapping);
  virtual int UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags);  // base: each id in turn
  virtual int UpDateFromDbImp(AcDbObjectId id, int flags);
  virtual int UpDateGeoFromRelativeImp(const AcArray<AcDbObjectId>& ids, int flag,
                                       const AcArray<AcDbObjectId>& relatives);
  virtual int ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out);
  virtual int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4);
  virtual int GetSizeInfoImp(AcDbObjectId id, CString& text);
  virtual int GetGjNameByComId(AcDbObjectId id, int comId, int flag, CString& name);
  virtual int CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source);
  virtual int GetClickEdgeImp(AcGePoint3d point, AcDbObjectId& id, CGeBorder& border);
  virtual int MoveEntImp(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& offset);
  virtual int MoveEntImp(AcDbObjectId& id, AcGeVector3d& offset);
  virtual int MirrorEntImp(AcDbObjectId id, AcGeMatrix3d mirror);
  virtual void UpdateAttachImp(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& attached);
  virtual int GetAttachObjsImp(AcDbObjectId id, AcArray<AcDbObjectId>& ids);
  virtual int GetVariantImp(AcDbObjectId id, CString key, CPropVariants& variants);
  virtual int CloneImp(int mode, AcDbDatabase* from, int flag, AcDbDatabase* to);
  virtual int HighLightImp(AcDbObjectId id);
  virtual int UnHighLightImp(AcDbObjectId id);
  virtual int IsSameRealizeType(int a, int b);
  virtual int UpDataForName(AcDbObjectId id, int flag);
  virtual int DoSbtgImp(AcDbObjectId id, const AcArray<AcDbObjectId>& ids, int mode, AcArray<AcDbObjectId>& out,
                        int flag);
  virtual int UpdateXDataToEntImp(AcDbObjectId id);
  virtual int NeedZoomForHightLight();

  // The kernel's entry points, each forwarding to its slot.
  int Erase(const AcArray<AcDbObjectId>& ids) { return EraseImp(ids); }
  int UpDateFromDb(const AcArray<AcDbObjectId>& ids, int flags) { return UpDateFromDbImp(ids, flags); }
  int CopyFormat(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) { return CopyFormatImp(targets, source); }
  int GetTipInfo(AcDbObjectId id, CString& t1, CString& t2, CString& t3, CString& t4) {
    return GetTipInfoImp(id, t1, t2, t3, t4);
  }
  int GetSizeInfo(AcDbObjectId id, CString& text) { return GetSizeInfoImp(id, text); }
  int ValideOperate(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) { return ValideOperateImp(in, out); }
  int AfterCopyFloor(const AcDbIdMapping& mapping) { return AfterCopyFloorImp(mapping); }
  int MirrorEnt(AcDbObjectId id, const AcGeMatrix3d& mirror) { return MirrorEntImp(id, mirror); }
  void UpdateAttach(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& attached) {
    UpdateAttachImp(ids, attached);
  }
  // Keeps the ids this operation claims (IsMyEntity), in order; returns how many stayed.
  int Fiter(AcArray<AcDbObjectId>& ids);
  // The outline of an entity this operation claims, as a closed polyline (z 0): what the kind's
  // GetBoundary gives, else the entity's own outline. 1, or 0 (pl untouched) for an entity it
  // does not claim or one without an outline. A kind that supplies the slot brings this form
  // back into view with `using CGjOp::GetBoundary;`.
  int GetBoundary(AcDbObjectId id, AcDbPolyline& pl);

  // Slots reached on an object that does not supply them, oldest first (for tests).
  struct Unhandled {
    const CGjOp* op;
    const char* slot;
  };
  static const std::vector<Unhandled>& UnhandledCalls();
  static void ClearUnhandledCalls();

 protected:
  // Records that `slot` was asked of this object and answered "not handled".
  int NotHandled(const char* slot) const;
};

// Operations on outline (area) components; elevations as plane points.
class CAreaTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CAreaTypeOpBase)

 public:
  virtual int GetBG(AcDbObjectId id, int& sloped, AcGePoint3dArray& points);
  virtual int SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points);
};

// Operations on point-placed components; elevations as single values.
class CDotTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CDotTypeOpBase)

 public:
  virtual int GetBG(AcDbObjectId id, double& bg);
  virtual int SetBG(AcDbObjectId id, double bg);
  virtual int GetBGOther(AcDbObjectId id, double& bg);
  virtual int SetBGOther(AcDbObjectId id, double bg);
};

// Operations on line components; elevations per vertex.
class CLineTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CLineTypeOpBase)

 public:
  virtual int GetBG(AcDbObjectId id, int& mode, AcGeDoubleArray& bgs);
  virtual int SetBG(AcDbObjectId id, int mode, const AcGeDoubleArray& bgs);
  virtual int GetBGOther(AcDbObjectId id, int& mode, AcGeDoubleArray& bgs);
  virtual int SetBGOther(AcDbObjectId id, int mode, const AcGeDoubleArray& bgs);
};
