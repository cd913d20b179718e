// The current view of the one viewport: a plan window in world coordinates, with the history that
// a zoom-previous walks back. REAL: "entities in view" selections and the window prompts use it.
// Until a window is set the view shows everything (it is unbounded).
#pragma once

#include <cstddef>
#include <vector>

#include "arx/acad.h"

class AcEdView {
 public:
  struct Window {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool bounded = false;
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
  // Back to the previous window; false when there is none.
  static bool previous();
  static size_t historyDepth();
  // An unbounded view with no history (a new drawing).
  static void reset();
};

// Translates a point between coordinate systems given as RTSHORT 0 (world), 1 (user) or 2 (display),
// RTENAME (an entity's own system) or RT3DPOINT (an extrusion direction). The host works in plan
// view with the user system on the world one, and its drawings are plan drawings whose entities
// extrude upwards, so these systems coincide; a sideways extrusion and other codes are refused
// with RTERROR.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
