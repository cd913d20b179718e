// The slab family's calculation parameters: CBanParm (cast-in-place, precast, sloped and "LX"
// slabs), CQBanParm (spherical), CGBanParm (arched) and CBanHoleParm (slab hole).
#pragma once

#include <vector>

#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "suite/QzCalcParm/ent_parm.h"

class CBanParm : public CAreaEntParm {
  DECLARE_DYNAMIC(CBanParm)

 public:
  CBanParm() = default;
  ~CBanParm() override;

  // The outlines the slab is calculated from: the slab's own outline, as one entry.
  void SetArrBanSub(const AcDbPolyline& outline) { arrBanSub_.assign(1, outline); }
  const std::vector<AcDbPolyline>& GetArrBanSub() const { return arrBanSub_; }

  void GetMembers(CQzParmMembers& out) const override;

  AcDbPolyline outline;
  int beamSlab = 0;          // counts as a beam slab
  double elevation = 0.0;
  int banKind = 0;           // 0 flat, 1 sloped, 2 arched, 3 spherical, 6 "LX"
  AcDbPolyline arc1, arc2;   // "LX": the two arc edges, the second reversed
  double arcBG[4] = {0.0, 0.0, 0.0, 0.0};  // "LX": elevations at the arcs' ends
  AcGePoint3d planePt1, planePt2, planePt3;  // sloped
  AcGePoint3d topMost, bottomMost;

 private:
  std::vector<AcDbPolyline> arrBanSub_;
};

class CQBanParm : public CBanParm {
  DECLARE_DYNAMIC(CQBanParm)

 public:
  CQBanParm() = default;
  ~CQBanParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  AcGePoint3d insertPt;
  double mouthRadius = 0.0;
  double rise = 0.0;
};

class CGBanParm : public CBanParm {
  DECLARE_DYNAMIC(CGBanParm)

 public:
  CGBanParm() = default;
  ~CGBanParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  int regular = 0;
  AcGePoint3d beginPt, endPt;
  double bulge = 0.0;
  double rise = 0.0;
  AcGePoint3d farPt, nearPt;
};

class CBanHoleParm : public CAreaEntParm {
  DECLARE_DYNAMIC(CBanHoleParm)

 public:
  CBanHoleParm() = default;
  ~CBanHoleParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  AcDbPolyline outline;
  // The hole's lowest and highest point on its slab.
  AcGePoint3d lowPt, highPt;
  // The slab plane's upward normal.
  AcGeVector3d normal{0, 0, 1};
};
