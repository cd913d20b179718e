// The project's settings: values of the whole project that the suite's services read (the
// elevation limits, the outdoor design ground), kept by name as text in its settings table.
// REAL over CTKComponentManager's project: a project without the table or a key, or no project,
// answers the key's default; a project whose number settings do not read is refused when it opens.
#pragma once

#include <functional>
#include <vector>

#include "mfc/cstring.h"

class CQzProjectSettings {
 public:
  // A number the project may set, with the value it has when the project does not.
  struct NumberKey {
    const wchar_t* name;
    double fallback;
  };
  // Elevations in metres, as the project holds levels.
  static constexpr NumberKey kLowestElevation{L"elevation_lowest", -100.0};
  static constexpr NumberKey kHighestElevation{L"elevation_highest", 500.0};
  static constexpr NumberKey kOutdoorGround{L"outdoor_ground", 0.0};
  // How the suite's 3D view follows changes: 0 off, 1 and 2 the two ways it shows them.
  static constexpr NumberKey kShow3D{L"show_3d", 0.0};
  // The project's rebar mode, by which the system tables choose their drawings.
  static constexpr NumberKey kRebarMode{L"rebar_mode", 0.0};

  // The text the project holds for the key, tidied ("-0.450" gives "-0.45"); the default's
  // text when it holds none.
  static CString GetText(const NumberKey& key);
  static double GetNumber(const NumberKey& key);

  // The checks a project must pass to open: each number key it sets reads as a decimal number,
  // the lowest elevation is not above the highest, the 3D show mode is 0, 1 or 2 and the rebar
  // mode a whole number not below 0. `read` looks a key up in that project
  // (false when it is not set). False with `error` naming the key.
  static bool Check(const std::function<bool(const CString& name, CString& value)>& read, CString& error);

  // The floors whose entities are shown ("shown_floors": floor ids separated by commas, the
  // floor display the session starts with). False (floors untouched) when the project sets
  // none: every floor is shown. Check refuses a list that is not whole numbers.
  static constexpr const wchar_t* kShownFloors = L"shown_floors";
  static bool GetShownFloors(std::vector<int>& floors);
};
