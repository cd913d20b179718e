// The project's settings table, read by key with defaults, and checked when a project opens.
#include "suite/QzProjectDb/project_settings.h"

#include <climits>
#include <cwchar>

#include "suite/QzClassCore/numbers.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Reads project settings from the open project's key and text table, and validates such a table
// through a caller's lookup function. The readers share ProjectNumber, which turns a missing or
// non-numeric entry into the key's fallback, while Check walks this array and refuses the same
// non-numeric text with a message. A number key left out of the array is therefore not checked.
// The shown-floors list has its own parser, used by both Check and GetShownFloors.
constexpr CQzProjectSettings::NumberKey kNumberKeys[] = {
    CQzProjectSettings::kLowestElevation,
    CQzProjectSettings::kHighestElevation,
    CQzProjectSettings::kOutdoorGround,
    CQzProjectSettings::kShow3D,
    CQzProjectSettings::kRebarMode,
};

// The cast to an integer drops the fraction, so 2.5 comes back as 2 and differs, while 2.0 comes
// back equal.
bool IsWhole(double value) { return value == static_cast<double>(static_cast<long long>(value)); }

// The project's number for the key, when it holds one that reads.
bool ProjectNumber(const CQzProjectSettings::NumberKey& key, CString& text, double& value) {
  if (!CTKComponentManager::Instance()->GetSetting(key.name, text) || !qzcommon::IsNumeric(text)) return false;
  value = std::wcstod(text.GetString(), nullptr);
  return true;
}

// The floor ids of a shown-floors list; false when an item is not a whole number.
bool ParseFloors(const CString& text, std::vector<int>& floors) {
  // Items are collected in a local list and handed over at the end, so a bad item leaves the
  // caller's floors untouched.
  std::vector<int> parsed;
  CString rest = text;
  for (;;) {
    const int comma = rest.Find(L',');
    CString item = comma < 0 ? rest : rest.Left(comma);
    item.Trim();
    wchar_t* end = nullptr;
    const long value = std::wcstol(item.GetString(), &end, 10);
    // The empty test is needed on its own: for "1,,3" or a trailing comma the item is empty and
    // *end is already 0, which would otherwise read as floor 0. Text after the digits, as in "2a",
    // leaves *end non-zero.
    if (item.IsEmpty() || *end != 0 || value < INT_MIN || value > INT_MAX) return false;
    parsed.push_back(static_cast<int>(value));
    if (comma < 0) break;
    rest = rest.Mid(comma + 1);
  }
  floors = parsed;
  return true;
}

}  // namespace

CString CQzProjectSettings::GetText(const NumberKey& key) {
  CString text;
  double value = 0.0;
  return ProjectNumber(key, text, value) ? qzcommon::SimpleStr(text) : qzcommon::SimpleStr(key.fallback, 6);
}

double CQzProjectSettings::GetNumber(const NumberKey& key) {
  CString text;
  double value = 0.0;
  return ProjectNumber(key, text, value) ? value : key.fallback;
}

bool CQzProjectSettings::Check(const std::function<bool(const CString&, CString&)>& read, CString& error) {
  double lowest = kLowestElevation.fallback;
  double highest = kHighestElevation.fallback;
  for (const NumberKey& key : kNumberKeys) {
    CString text;
    if (!read(key.name, text)) continue;
    if (!qzcommon::IsNumeric(text)) {
      error.Format(L"the setting %s is \"%s\", not a number", key.name, text.GetString());
      return false;
    }
    const double value = std::wcstod(text.GetString(), nullptr);
    if (std::wcscmp(key.name, kShow3D.name) == 0 && !(IsWhole(value) && value >= 0 && value <= 2)) {
      error.Format(L"the setting %s is \"%s\", not 0, 1 or 2", key.name, text.GetString());
      return false;
    }
    if (std::wcscmp(key.name, kRebarMode.name) == 0 && !(IsWhole(value) && value >= 0 && value < 1e9)) {
      error.Format(L"the setting %s is \"%s\", not a whole number from 0", key.name, text.GetString());
      return false;
    }
    if (std::wcscmp(key.name, kLowestElevation.name) == 0) lowest = value;
    if (std::wcscmp(key.name, kHighestElevation.name) == 0) highest = value;
  }
  // Compared after the loop because either limit may be unset and then stands at its fallback: a
  // project that sets just the lowest elevation, to 600, is refused against the fallback highest
  // of 500.
  if (lowest > highest) {
    error.Format(L"the setting %s (%s) is above %s (%s)", kLowestElevation.name,
                 qzcommon::SimpleStr(lowest, 6).GetString(), kHighestElevation.name,
                 qzcommon::SimpleStr(highest, 6).GetString());
    return false;
  }
  CString floors;
  std::vector<int> ids;
  // An unset list passes; only a list that is present and does not parse is refused.
  if (read(kShownFloors, floors) && !ParseFloors(floors, ids)) {
    error.Format(L"the setting %s is \"%s\", not floor ids separated by commas", kShownFloors, floors.GetString());
    return false;
  }
  return true;
}

bool CQzProjectSettings::GetShownFloors(std::vector<int>& floors) {
  CString text;
  return CTKComponentManager::Instance()->GetSetting(kShownFloors, text) && ParseFloors(text, floors);
}
