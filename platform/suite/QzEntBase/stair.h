// The stair CQzAcLouTi and the stair slab CQzAcTiBan: placed entities whose footprint is a
// rectangle centred on the insertion point, width along X and length along Y, taken from the
// component's "kd" and "cd" when it has them.
// REAL: rotation and mirroring follow the entity's axes (CQzAcDotEnt).
#pragma once

#include "arx/db/resbuf.h"
#include "suite/QzEntBase/dot_ent.h"

// The common part of the two: the footprint from the component.
class CQzAcStairBase : public CQzAcDotEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcStairBase);
  ~CQzAcStairBase() override;

  // The footprint size; refused for sizes not above 0.
  int SetSize(double width, double length);
  int SetComId(int comId) override;
  int UpdateFromDb(int flag) override;

 protected:
  CQzAcStairBase();
  CQzAcStairBase(const CQzAcStairBase&) = default;

 private:
  void SizeFromComponent();
};

class CQzAcLouTi : public CQzAcStairBase {
 public:
  RX_DECLARE_RUNTIME(CQzAcLouTi);
  CQzAcLouTi() = default;
  CQzAcLouTi(const CQzAcLouTi&) = default;
  ~CQzAcLouTi() override;
  bool AcceptsComType(int comType) const override;

  static int GetFilterForLouTi(resbuf*& filter);
};

class CQzAcTiBan : public CQzAcStairBase {
 public:
  RX_DECLARE_RUNTIME(CQzAcTiBan);
  CQzAcTiBan() = default;
  CQzAcTiBan(const CQzAcTiBan&) = default;
  ~CQzAcTiBan() override;
  bool AcceptsComType(int comType) const override;

  static int GetFilterForTiBan(resbuf*& filter);
};
