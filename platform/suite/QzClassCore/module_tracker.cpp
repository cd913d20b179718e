// qzcommon::CModuleTracker: records each tracker's start and end.
#include "suite/QzClassCore/module_tracker.h"

namespace qzcommon {

namespace {
std::vector<CModuleTracker::Event>& EventLog() {
  static std::vector<CModuleTracker::Event> events;
  return events;
}
}  // namespace

CModuleTracker::CModuleTracker(HINSTANCE instance, int code) : instance_(instance), code_(code) {
  EventLog().push_back(Event{instance_, code_, true});
}

CModuleTracker::~CModuleTracker() { EventLog().push_back(Event{instance_, code_, false}); }

const std::vector<CModuleTracker::Event>& CModuleTracker::Events() { return EventLog(); }

void CModuleTracker::ClearEvents() { EventLog().clear(); }

}  // namespace qzcommon
