// Entities of the suite's finishes and roof modules that this module reads: the floor finish
// CQzAcLouDiMian, the ceiling CQzAcTianPeng and the roof CQzAcWuMian, each a region with its top
// elevation (a roof may be sloped on its plane points).
// REAL: their regions and elevations are what an elevation is taken from.
#pragma once

#include "suite/QzEntBase/area_ent.h"

class CQzAcLouDiMian : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcLouDiMian);
  CQzAcLouDiMian() = default;
  CQzAcLouDiMian(const CQzAcLouDiMian&) = default;
  ~CQzAcLouDiMian() override;
};

class CQzAcTianPeng : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcTianPeng);
  CQzAcTianPeng() = default;
  CQzAcTianPeng(const CQzAcTianPeng&) = default;
  ~CQzAcTianPeng() override;
};

class CQzAcWuMian : public CQzAcAreaEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcWuMian);
  CQzAcWuMian() = default;
  CQzAcWuMian(const CQzAcWuMian&) = default;
  ~CQzAcWuMian() override;
};
