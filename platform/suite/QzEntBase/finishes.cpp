// Floor finishes, ceilings and roofs: regions filed as every outline entity is.
#include "suite/QzEntBase/finishes.h"

// Registers three entity classes that differ only in runtime class and DXF name; shape, elevations
// and filing come from CQzAcAreaEnt. Those names identify the entities in DXF files and in group 0
// selection filters, so renaming one breaks both.
RX_DEFINE_RUNTIME(CQzAcLouDiMian, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACLOUDIMIAN", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcTianPeng, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACTIANPENG", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcWuMian, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACWUMIAN", L"QzEntBase")

CQzAcLouDiMian::~CQzAcLouDiMian() = default;
CQzAcTianPeng::~CQzAcTianPeng() = default;
CQzAcWuMian::~CQzAcWuMian() = default;
