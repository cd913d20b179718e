// The published elevation modes per component type.
#include "suite/QzProjectDb/type_bg_modes.h"

#include <map>

namespace {
// The bottom and top bits of a mode (OdBGData::kBGBoth).
constexpr int kBothElevations = 3;

std::map<int, int>& ProjectModes() {
  static std::map<int, int> modes;
  return modes;
}
}  // namespace

int CQzProjectBGModes::Get(int comType) {
  auto it = ProjectModes().find(comType);
  return it == ProjectModes().end() ? -1 : it->second;
}

void CQzProjectBGModes::Set(int comType, int mode) {
  if (mode < 0)
    ProjectModes().erase(comType);
  else
    ProjectModes()[comType] = mode & kBothElevations;
}

void CQzProjectBGModes::Clear() { ProjectModes().clear(); }
