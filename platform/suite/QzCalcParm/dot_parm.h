// Parameters of the placed and line components: stairs and stair slabs (CLouTiParm, CTiBanParm),
// sump pits (CSTJSJParm with one SingleJSJInfo per pit), ridge lines (CWjxParm) and haunches
// (CJiaye_LBParm).
#pragma once

#include <memory>
#include <vector>

#include "arx/ge/arrays.h"
#include "suite/QzCalcParm/ent_parm.h"
#include "suite/QzEntBase/entity.h"

// What the calculation takes of a placed stair or stair slab.
class CPlaceEntParm : public CQzEntParm {
  DECLARE_DYNAMIC(CPlaceEntParm)

 public:
  ~CPlaceEntParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  AcGePoint3d basePt;
  double rotateAngle = 0.0;
  AcGeVector3d vctY{0, 1, 0};

 protected:
  CPlaceEntParm() = default;
};

class CLouTiParm : public CPlaceEntParm {
  DECLARE_DYNAMIC(CLouTiParm)

 public:
  CLouTiParm() = default;
  ~CLouTiParm() override;
};

class CTiBanParm : public CPlaceEntParm {
  DECLARE_DYNAMIC(CTiBanParm)

 public:
  CTiBanParm() = default;
  ~CTiBanParm() override;
};

// One single pit of a sump pit.
struct SingleJSJInfo {
  AcDbPolyline outline;
  AcGeDoubleArray slopes;  // per edge, radians
  double depth = 0.0;
  AcDbHandle host;         // the raft it lies on
};

class CSTJSJParm : public CQzEntParm {
  DECLARE_DYNAMIC(CSTJSJParm)

 public:
  CSTJSJParm() = default;
  ~CSTJSJParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  // Takes ownership of a pit made with new (null is ignored).
  void AppendPit(SingleJSJInfo* pit);
  int GetPitNum() const { return static_cast<int>(pits_.size()); }
  const SingleJSJInfo& GetPit(int i) const { return *pits_.at(static_cast<size_t>(i)); }

  int pitCount = 0;

 private:
  std::vector<std::unique_ptr<SingleJSJInfo>> pits_;
};

class CWjxParm : public CQzEntParm {
  DECLARE_DYNAMIC(CWjxParm)

 public:
  CWjxParm() = default;
  ~CWjxParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  // What the ridge line writes about itself (CQzAcEntity::GetEntData).
  CQzEntityData* GetEntData() { return &entData; }

  CQzEntityData entData;
};

class CJiaye_LBParm : public CQzEntParm {
  DECLARE_DYNAMIC(CJiaye_LBParm)

 public:
  CJiaye_LBParm() = default;
  ~CJiaye_LBParm() override;
  void GetMembers(CQzParmMembers& out) const override;

  AcDbPolyline centreLine;
  AcGeVector3d direction;  // of the centre line's first segment at its start
};
