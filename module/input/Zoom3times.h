// Zoom3times: a scope that brings a set of entities into view while a dialog about them is open
// and gives the user's view back when it ends (through zoom-previous).
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

class Zoom3times {
 public:
  // forceZoom 1 zooms whatever the screen shows; any other value zooms only when the entities'
  // extents do not lie on screen.
  Zoom3times(const AcDbObjectIdArray& ids, char forceZoom);
  // Zoom-previous when the constructor changed the view, else nothing.
  virtual ~Zoom3times();
  Zoom3times(const Zoom3times&) = delete;
  Zoom3times& operator=(const Zoom3times&) = delete;

  // The view that shows the window of the two points 1.5 times over around its centre; true
  // when the view was set.
  bool ZoomToWindow(AcGePoint3d p1, AcGePoint3d p2);
  // Sets the current view: 3 times the half sizes around the centre (user coordinates); true
  // when the host took it.
  bool SetViewByCenter(AcGePoint3d centre, double halfHeight, double halfWidth);

 private:
  // 1 only when the constructor really changed the current view.
  int m_zoomed = 0;
};
