// The current view and its history.
#include "arx/ed/view.h"

#include <algorithm>
#include <cmath>

#include "arx/ed/sysvars.h"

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
  Window w;
  w.minX = x1;
  w.maxX = x2;
  w.minY = y1;
  w.maxY = y2;
  return set(w);
}

bool AcEdView::set(const Window& given) {
  if (!(given.minX != given.maxX) || !(given.minY != given.maxY)) return false;
  Window w = given;
  w.minX = std::min(given.minX, given.maxX);
  w.maxX = std::max(given.minX, given.maxX);
  w.minY = std::min(given.minY, given.maxY);
  w.maxY = std::max(given.minY, given.maxY);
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

short ShortVar(const ACHAR* name) {
  resbuf rb;
  return acedGetVar(name, &rb) == RTNORM && rb.restype == RTSHORT ? rb.resval.rint : 0;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* vp) {
  if (!view || vp) return Acad::eInvalidInput;
  const AcGePoint2d c = view->centerPoint();
  const double h = view->height(), w = view->width();
  if (!Finite(c.x) || !Finite(c.y) || !Finite(h) || !Finite(w) || !(h > 0.0) || !(w > 0.0))
    return Acad::eInvalidInput;
  const AcGeVector3d d = view->viewDirection();
  const AcGePoint3d t = view->target();
  if (d.x != 0.0 || d.y != 0.0 || !(d.z > 0.0) || t.x != 0.0 || t.y != 0.0 || view->viewTwist() != 0.0 ||
      view->perspectiveEnabled())
    return Acad::eInvalidInput;
  const bool paper = ShortVar(L"TILEMODE") == 0 && ShortVar(L"CVPORT") == 1;
  if (view->isPaperspaceView() != paper) return Acad::eInvalidInput;
  AcEdView::Window win;
  win.minX = c.x - w / 2.0;
  win.maxX = c.x + w / 2.0;
  win.minY = c.y - h / 2.0;
  win.maxY = c.y + h / 2.0;
  win.paperspace = paper;
  win.lensLength = view->lensLength();
  win.frontZ = view->frontClipDistance();
  win.backZ = view->backClipDistance();
  // A window too small to tell its sides apart in doubles is no view either.
  return AcEdView::set(win) ? Acad::eOk : Acad::eInvalidInput;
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
