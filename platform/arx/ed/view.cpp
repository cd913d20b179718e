// The current view and its history.
#include "arx/ed/view.h"

#include <algorithm>

namespace {

struct ViewState {
  AcEdView::Window current;
  std::vector<AcEdView::Window> history;
};

ViewState& State() {
  static ViewState state;
  return state;
}

}  // namespace

const AcEdView::Window& AcEdView::current() { return State().current; }

bool AcEdView::set(double x1, double y1, double x2, double y2) {
  if (!(x1 != x2) || !(y1 != y2)) return false;
  Window w;
  w.minX = std::min(x1, x2);
  w.maxX = std::max(x1, x2);
  w.minY = std::min(y1, y2);
  w.maxY = std::max(y1, y2);
  w.bounded = true;
  State().history.push_back(State().current);
  State().current = w;
  return true;
}

bool AcEdView::previous() {
  if (State().history.empty()) return false;
  State().current = State().history.back();
  State().history.pop_back();
  return true;
}

size_t AcEdView::historyDepth() { return State().history.size(); }

void AcEdView::reset() {
  State().current = Window();
  State().history.clear();
}

namespace {

bool PlanSystem(const resbuf* rb) {
  if (!rb) return false;
  switch (rb->restype) {
    case RTSHORT:
      return rb->resval.rint >= 0 && rb->resval.rint <= 2;
    case RTENAME:
      return true;
    case RT3DPOINT:
      return rb->resval.rpoint[0] == 0.0 && rb->resval.rpoint[1] == 0.0 && rb->resval.rpoint[2] > 0.0;
    default:
      return false;
  }
}

}  // namespace

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int, ads_point result) {
  if (!pt || !result || !PlanSystem(from) || !PlanSystem(to)) return RTERROR;
  for (int k = 0; k < 3; ++k) result[k] = pt[k];
  return RTNORM;
}
