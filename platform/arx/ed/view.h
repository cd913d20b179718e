// The current view of the one viewport: a plan window in world coordinates, with the history that
// a zoom-previous walks back, and the view record a program sets it from. REAL: "entities in
// view" selections and the window prompts use it; the view variables (VIEWDIR, TARGET,
// LENSLENGTH, VIEWTWIST, FRONTZ, BACKZ) read it. Until a window is set the view shows everything
// (it is unbounded).
#pragma once

#include <cstddef>
#include <vector>

#include "arx/acad.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

class AcEdView {
 public:
  struct Window {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool bounded = false;
    // What the view record gave besides the window (the defaults of a plan view otherwise).
    bool paperspace = false;
    double lensLength = 50.0, twist = 0.0, frontZ = 0.0, backZ = 0.0;
    double centerX() const { return (minX + maxX) / 2.0; }
    double centerY() const { return (minY + maxY) / 2.0; }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    bool contains(double x, double y) const {
      return !bounded || (x >= minX && x <= maxX && y >= minY && y <= maxY);
    }
  };

  static const Window& current();
  // Makes the window spanned by the two corners current; the previous one goes on the history.
  // Refused (false, nothing changes) for a window without width or height.
  static bool set(double x1, double y1, double x2, double y2);
  // The same for a whole view (window and record values); refused for a window without width or
  // height.
  static bool set(const Window& w);
  // Back to the previous window; false when there is none.
  static bool previous();
  static size_t historyDepth();
  // An unbounded view with no history (a new drawing).
  static void reset();
};

// A named or current view: where it looks, how much it shows and how it is clipped. A plain
// record here; the host keeps no view table, a program fills one and hands it to
// acedSetCurrentView.
class AcDbViewTableRecord {
 public:
  AcGePoint2d centerPoint() const { return center_; }
  void setCenterPoint(const AcGePoint2d& p) { center_ = p; }
  double height() const { return height_; }
  void setHeight(double h) { height_ = h; }
  double width() const { return width_; }
  void setWidth(double w) { width_ = w; }
  AcGeVector3d viewDirection() const { return direction_; }
  void setViewDirection(const AcGeVector3d& v) { direction_ = v; }
  AcGePoint3d target() const { return target_; }
  void setTarget(const AcGePoint3d& p) { target_ = p; }
  double lensLength() const { return lens_; }
  void setLensLength(double l) { lens_ = l; }
  double viewTwist() const { return twist_; }
  void setViewTwist(double t) { twist_ = t; }
  bool perspectiveEnabled() const { return perspective_; }
  void setPerspectiveEnabled(bool b) { perspective_ = b; }
  bool frontClipEnabled() const { return frontClip_; }
  void setFrontClipEnabled(bool b) { frontClip_ = b; }
  bool backClipEnabled() const { return backClip_; }
  void setBackClipEnabled(bool b) { backClip_ = b; }
  bool frontClipAtEye() const { return frontAtEye_; }
  void setFrontClipAtEye(bool b) { frontAtEye_ = b; }
  double frontClipDistance() const { return frontZ_; }
  void setFrontClipDistance(double d) { frontZ_ = d; }
  double backClipDistance() const { return backZ_; }
  void setBackClipDistance(double d) { backZ_ = d; }
  bool isPaperspaceView() const { return paperspace_; }
  void setIsPaperspaceView(bool b) { paperspace_ = b; }

 private:
  AcGePoint2d center_;
  double height_ = 0.0, width_ = 0.0;
  AcGeVector3d direction_{0.0, 0.0, 1.0};
  AcGePoint3d target_;
  double lens_ = 50.0, twist_ = 0.0;
  bool perspective_ = false, frontClip_ = false, backClip_ = false, frontAtEye_ = false;
  double frontZ_ = 0.0, backZ_ = 0.0;
  bool paperspace_ = false;
};

class AcDbViewport;

// Makes the record the current view of the current viewport (vp null; the host has no other),
// the one before going on the zoom-previous history. The centre is in display coordinates, the
// window height by width around it. The host shows plan views only: it refuses (eInvalidInput,
// nothing changes) a direction other than straight down, a target off the origin, a twist,
// perspective, a window without height or width, and a paper-space record in model space or
// the other way round (paper space is current while TILEMODE is 0).
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* vp);

// Translates a point between coordinate systems given as RTSHORT 0 (world), 1 (user) or 2 (display),
// RTENAME (an entity's own system) or RT3DPOINT (an extrusion direction). The host works in plan
// view with the user system on the world one, and its drawings are plan drawings whose entities
// extrude upwards, so these systems coincide; a sideways extrusion and other codes are refused
// with RTERROR.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
