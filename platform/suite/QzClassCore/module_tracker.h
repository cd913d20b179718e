// qzcommon::CModuleTracker: a scope the suite's modules open around load and unload steps so the
// suite can tell which module was busy. RECORDING: construction and end are kept for tests.
#pragma once

#include <vector>

#include "win/wintypes.h"

namespace qzcommon {

class CModuleTracker {
 public:
  CModuleTracker(HINSTANCE instance, int code);
  ~CModuleTracker();
  CModuleTracker(const CModuleTracker&) = delete;
  CModuleTracker& operator=(const CModuleTracker&) = delete;

  struct Event {
    HINSTANCE instance = nullptr;
    int code = 0;
    bool begin = true;  // false: the scope ended
  };
  static const std::vector<Event>& Events();
  static void ClearEvents();

 private:
  HINSTANCE instance_;
  int code_;
};

}  // namespace qzcommon
