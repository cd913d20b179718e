// Stairs and stair slabs: the footprint from the component.
#include "suite/QzEntBase/stair.h"

#include <cmath>
#include <cwchar>

#include "suite/QzProjectDb/component_manager.h"

RX_DEFINE_RUNTIME_ABSTRACT(CQzAcStairBase, CQzAcDotEnt)
RX_DEFINE_RUNTIME(CQzAcLouTi, CQzAcStairBase, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACLOUTI", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcTiBan, CQzAcStairBase, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, AcDb::kAllAllowedBits,
                  L"QZACTIBAN", L"QzEntBase")

namespace {
// The footprint until the component gives one (mm).
constexpr double kDefaultSize = 1000.0;

double ComSize(int comId, const ACHAR* name) {
  CString text;
  if (!CTKComponentManager::Instance()->GetComAttribute(comId, name, text)) return 0.0;
  const double v = std::wcstod(text.GetString(), nullptr);
  return std::isfinite(v) && v > 0.0 ? v : 0.0;
}
}  // namespace

CQzAcStairBase::CQzAcStairBase() { SetLocalShape(Rectangle(kDefaultSize, kDefaultSize)); }
CQzAcStairBase::~CQzAcStairBase() = default;

int CQzAcStairBase::SetSize(double width, double length) {
  if (!(width > 0.0) || !(length > 0.0)) return 0;
  return SetLocalShape(Rectangle(width, length));
}

void CQzAcStairBase::SizeFromComponent() {
  const double w = ComSize(GetComId(), L"kd"), l = ComSize(GetComId(), L"cd");
  if (w > 0.0 || l > 0.0) SetSize(w > 0.0 ? w : kDefaultSize, l > 0.0 ? l : kDefaultSize);
}

int CQzAcStairBase::SetComId(int comId) {
  if (!CQzAcDotEnt::SetComId(comId)) return 0;
  SizeFromComponent();
  return 1;
}

int CQzAcStairBase::UpdateFromDb(int flag) {
  if (!CQzAcDotEnt::UpdateFromDb(flag)) return 0;
  if (flag) SizeFromComponent();
  return 1;
}

CQzAcLouTi::~CQzAcLouTi() = default;
bool CQzAcLouTi::AcceptsComType(int comType) const { return comType == 403; }
CQzAcTiBan::~CQzAcTiBan() = default;
bool CQzAcTiBan::AcceptsComType(int comType) const { return comType == 408; }

int CQzAcLouTi::GetFilterForLouTi(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACLOUTI"});
  return filter ? 1 : 0;
}

int CQzAcTiBan::GetFilterForTiBan(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACTIBAN"});
  return filter ? 1 : 0;
}
