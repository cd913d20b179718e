// The temporary zoom of the per-edge dialogs.
#include "input/Zoom3times.h"

#include <cmath>

#include "arx/db/entity.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "suite/QzArxCore/err_log.h"
#include "suite/QzArxCore/geo_rect.h"
#include "suite/QzArxCore/interact_view.h"

namespace {

// Fits the current view to a set of entities for the lifetime of one object. The constructor picks
// the window to show, ZoomToWindow reduces it to a centre and half sizes, and SetViewByCenter
// fills a view record from those and the current view's system variables. m_zoomed carries the
// outcome to the destructor, which steps back only after a successful change. Exceptions on the
// way in are reported and count as no zoom.
constexpr const wchar_t* kViewError = L"\n FILE:QzBasePubFun 15/2/2008 9:54";

// Wraps a coordinate system code in the form acedTrans takes: 0 is world, 1 the current user
// system, 2 the display system of the current viewport.
resbuf System(short code) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = code;
  return rb;
}

// A failed read and a variable of another type both give 0.0, so the caller can't tell them from a
// real zero.
double RealVar(const wchar_t* name) {
  resbuf rb{};
  return acedGetVar(name, &rb) == RTNORM && rb.restype == RTREAL ? rb.resval.rreal : 0.0;
}

short ShortVar(const wchar_t* name) {
  resbuf rb{};
  return acedGetVar(name, &rb) == RTNORM && rb.restype == RTSHORT ? rb.resval.rint : 0;
}

// A point variable taken from the user to the world system.
AcGePoint3d WorldPointVar(const wchar_t* name) {
  resbuf rb{};
  ads_point in = {0.0, 0.0, 0.0}, out = {0.0, 0.0, 0.0};
  if (acedGetVar(name, &rb) == RTNORM && rb.restype == RT3DPOINT)
    for (int k = 0; k < 3; ++k) in[k] = rb.resval.rpoint[k];
  const resbuf ucs = System(1), wcs = System(0);
  // If the transformation fails, the untransformed coordinates are returned, and a variable that
  // could not be read enters as the user origin.
  if (acedTrans(in, &ucs, &wcs, 0, out) != RTNORM) return AcGePoint3d(in[0], in[1], in[2]);
  return AcGePoint3d(out[0], out[1], out[2]);
}

}  // namespace

Zoom3times::Zoom3times(const AcDbObjectIdArray& ids, char forceZoom) {
  try {
    AcGePoint3d minPoint, maxPoint;
    QzCls::cad::CZoom::GetZoomPt(ids, minPoint, maxPoint);
    if (forceZoom == 1) {
      m_zoomed = ZoomToWindow(minPoint, maxPoint) ? 1 : 0;
      return;
    }
    AcGePoint3d screen1, screen2;
    QzFun::cad::GetScreemPt(screen1, screen2);
    AcDbExtents extents;
    QzFun::geo::GetExtentBy2Pt(minPoint, maxPoint, extents);
    minPoint = extents.minPoint();
    maxPoint = extents.maxPoint();
    bool needZoom = false;
    // A corner on screen is replaced by the screen's corner on its side, so the window spans the
    // screen and what of the extents lies beyond it.
    if (QzFun::geo::IsInRect(minPoint, screen1, screen2))
      minPoint = screen1;
    else
      needZoom = true;
    if (QzFun::geo::IsInRect(maxPoint, screen1, screen2))
      maxPoint = screen2;
    else
      needZoom = true;
    // With screen corners (0, 0) and (100, 100) and extents (50, 50) to (150, 150), the window
    // becomes (0, 0) to (150, 150). With both corners on screen the view is left alone and
    // m_zoomed stays 0.
    if (needZoom) m_zoomed = ZoomToWindow(minPoint, maxPoint) ? 1 : 0;
  } catch (...) {
    QzAcutPrintfErrMsg(L"\n 29/10/2007 15:55");
  }
}

Zoom3times::~Zoom3times() {
  // Without the test, an object that never zoomed would throw the user back to an earlier view.
  if (m_zoomed == 1) QzFun::cad::ZoomCmdP();
}

bool Zoom3times::ZoomToWindow(AcGePoint3d p1, AcGePoint3d p2) {
  try {
    const AcGePoint3d centre((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0, 0.0);
    // The absolute values let the corners come in either order; SetViewByCenter refuses negative
    // half sizes.
    const double halfHeight = std::fabs((p2.y - p1.y) / 2.0);
    const double halfWidth = std::fabs((p2.x - p1.x) / 2.0);
    return SetViewByCenter(centre, halfHeight, halfWidth);
  } catch (...) {
    QzAcutPrintfErrMsg(kViewError);
    return false;
  }
}

bool Zoom3times::SetViewByCenter(AcGePoint3d centre, double halfHeight, double halfWidth) {
  try {
    if (halfHeight < 0.0 || halfWidth < 0.0) return false;
    // Corners (0, 0) and (200, 100) arrive as halves 100 and 50, giving a view 300 wide and 150
    // high.
    const double height = 3.0 * halfHeight, width = 3.0 * halfWidth;
    const resbuf ucs = System(1), dcs = System(2);
    AcDbViewTableRecord view;
    const AcGePoint3d dirPoint = WorldPointVar(L"VIEWDIR");
    const AcGeVector3d direction(dirPoint.x, dirPoint.y, dirPoint.z);
    ads_point c = {centre.x, centre.y, centre.z}, d = {0.0, 0.0, 0.0};
    // The view record takes its centre in display coordinates, while the centre arrives in user
    // coordinates.
    if (acedTrans(c, &ucs, &dcs, 0, d) != RTNORM) return false;
    view.setCenterPoint(AcGePoint2d(d[0], d[1]));
    view.setHeight(height);
    view.setWidth(width);
    view.setViewDirection(direction);
    view.setLensLength(RealVar(L"LENSLENGTH"));
    view.setViewTwist(RealVar(L"VIEWTWIST"));
    const double frontZ = RealVar(L"FRONTZ"), backZ = RealVar(L"BACKZ");
    view.setPerspectiveEnabled(false);
    view.setFrontClipEnabled(false);
    view.setBackClipEnabled(false);
    view.setFrontClipAtEye(false);
    // TILEMODE 0 means a layout is current, and CVPORT 1 that the sheet itself is active, not a
    // model viewport on it. Both must hold.
    const bool paperSpace = ShortVar(L"TILEMODE") == 0 && ShortVar(L"CVPORT") == 1;
    view.setIsPaperspaceView(paperSpace);
    view.setFrontClipDistance(paperSpace ? 0.0 : frontZ);
    view.setBackClipDistance(paperSpace ? 0.0 : backZ);
    view.setTarget(WorldPointVar(L"TARGET"));
    return acedSetCurrentView(&view, nullptr) == Acad::eOk;
  } catch (...) {
    QzAcutPrintfErrMsg(kViewError);
    return false;
  }
}
