// Parameters of the outline components other than slabs: rafts (CMtjcParm, with the plane record
// XMTJCPlaneInfo of a sloped raft or the spiral record LxMTJCArcInfo of an "LX" raft), large
// excavations (CDkwParm) and basement ranges (CBaseRoomParm).
#pragma once

#include <memory>

#include "arx/ge/arrays.h"
#include "mfc/collections.h"
#include "suite/QzCalcParm/ent_parm.h"
#include "suite/QzEntData/edge_records.h"

// The spiral record of an "LX" raft: its two arc edges (the second reversed) and the elevations
// at the first arc's start and end and the second's start and end.
struct LxMTJCArcInfo {
  AcDbPolyline arc1, arc2;
  double bg[4] = {0.0, 0.0, 0.0, 0.0};
};

// The plane record of a sloped raft: the three plane points, then the outline's top and bottom
// point on that plane.
struct XMTJCPlaneInfo {
  AcGePoint3d pt[5];
};

class CMtjcParm : public CAreaEntParm {
  DECLARE_DYNAMIC(CMtjcParm)

 public:
  CMtjcParm() = default;
  ~CMtjcParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  // Each takes ownership of a record made with new, freeing the one it held.
  void SetLxArcInfo(LxMTJCArcInfo* info) { lx_.reset(info); }
  const LxMTJCArcInfo* GetLxArcInfo() const { return lx_.get(); }
  void SetPlaneInfo(XMTJCPlaneInfo* info) { plane_.reset(info); }
  const XMTJCPlaneInfo* GetPlaneInfo() const { return plane_.get(); }

  AcDbPolyline outline;
  int mode = 0;  // 2 "LX", 1 sloped, 0 flat
  double bottomBG = 0.0;
  AcGeVector3d direction;
  AcGeIntArray fpTypes;      // boundary forms, per vertex of the raft
  AcGeDoubleArray fpA, fpB;
  AcGeIntArray wtfModes;     // earthwork slopes, per vertex
  AcGeDoubleArray wtfFirst, wtfSecond;
  AcArray<AcDbHandle> bjmRafts;  // rafts joined by a variable section, and its sizes
  AcGeIntArray bjmTop, bjmBottom;
  AcGeDoubleArray bjmAngles;
  AcGeDoubleArray qjHeights;  // roll-up heights, per vertex

 private:
  std::unique_ptr<LxMTJCArcInfo> lx_;
  std::unique_ptr<XMTJCPlaneInfo> plane_;
};

class CDkwParm : public CAreaEntParm {
  DECLARE_DYNAMIC(CDkwParm)

 public:
  CDkwParm() = default;
  ~CDkwParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  double gzmkWidth = 0.0;        // working-face width
  AcDbPolyline gzmkOutline;      // the outline widened by the working face
  AcDbPolyline outline;
  CArray<CDkwEdgeInfo> edgeInfos;  // one per edge of the widened outline
};

class CBaseRoomParm : public CAreaEntParm {
  DECLARE_DYNAMIC(CBaseRoomParm)

 public:
  CBaseRoomParm() = default;
  ~CBaseRoomParm() override;
};
