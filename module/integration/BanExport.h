// CBanExport: what the module offers the suite's other modules, which link it: a slab made from a
// polyline, the plane of a slab or raft, a raft's variable sections, a slab's beam-slab flag, and
// the duplicate checks of the module's components (each problem found appended as a "构件重复"
// record naming the entity scanned, then the one it duplicates; the caller's list is never
// cleared).
#pragma once

#include <vector>

#include "arx/db/objectid.h"
#include "arx/ge/vector3d.h"
#include "mfc/collections.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

class AcDbPolyline;

// Exported from the module by name, so other modules link against it.
#define VORNIK_BANEXPORT __attribute__((visibility("default")))

class VORNIK_BANEXPORT CBanExport {
 public:
  CBanExport& operator=(const CBanExport&);

  // A slab of the component with the outline (cleaned in place), on the component's layer.
  // 1 with id set, 0 when the slab could not be made.
  static int CreateBan(int comId, AcDbPolyline& outline, AcDbObjectId& id);
  // The normal of a sloped slab's or raft's plane, (0, 0, 1) for a flat one, and the sloped
  // flag. 1, or 0 (outputs untouched) when the id is no slab (no raft).
  static int GetBanInfo(AcDbObjectId id, AcGeVector3d& normal, int& sloped);
  static int GetMTJCInfo(AcDbObjectId id, AcGeVector3d& normal, int& sloped);
  // The raft's variable sections: per neighbour raft its id, the top and bottom reaches and the
  // bottom step's angle (radians, appended to what `angles` holds). What the raft's section
  // record reader answers.
  static int GetMTJCBJMInfo(AcDbObjectId id, AcDbObjectIdArray& neighbours, AcArray<int>& topReaches,
                            AcArray<int>& bottomReaches, AcArray<double>& angles);
  // Whether the slab counts as a beam slab; 0 also for what is no slab.
  static int IsBanLiangZS(AcDbObjectId id);
  static void SetBanLiangZS(AcDbObjectId id, int flag);

  // Duplicate checks, by operation key: flat-area components (20 with the precast slabs of 21,
  // 24, 4, 84), arched and spherical slabs (22, 23), stairs (26), sump pits (75) and the pits of
  // wells (74).
  static void GetBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetLXBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetMTJCRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetDKWRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetGBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetQBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetLTRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetSTJSJRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  static void GetJKRepeated(std::vector<TKPubFun::ErrorInfo>& errors);
  // Overlapping outlines (by more than 5) of one sloped and "LX" kind: "LX" entities whose
  // elevation ranges overlap by more than 10, others whose outlines and elevations agree.
  static void GetRepeated_Cmn(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors);
  // Entities of the key lying inside each other's outline shrunk by 10 whose bottoms are less
  // than 10 apart (22 arched, 23 spherical slabs; for other keys every bottom counts as 0).
  static void GetRepeated_Cmn_YX(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors);
  // Overlapping flat cast-in-place slabs less than 10 apart, by the elevation planes the
  // operation of the key gives; a pair may be named from both sides.
  static void GetRepeated_Cmn88(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors);
  // 1 when every area of b is covered (within 1) by an area of a; also for an empty b.
  static int IsAreaCover(const CArray<CGeArea, CGeArea&>& a, const CArray<CGeArea, CGeArea&>& b);
};
