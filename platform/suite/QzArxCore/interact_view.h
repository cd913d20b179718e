// The suite's view helpers: the screen window, zoom-previous, and the scope that zooms to a set
// of entities and gives the view back. REAL over the editor's view (arx/ed/view.h), and
// RECORDING: every zoom a scope makes is kept in a log that tests read.
#pragma once

#include <vector>

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

namespace QzFun::cad {

// The corners of the current view window (lower left, upper right); with an unbounded view the
// extents of the drawing's model space. 1, or 0 when there is nothing to show (corners untouched).
int GetScreemPt(AcGePoint3d& p1, AcGePoint3d& p2);
// Back to the view before the latest change; 1, 0 when there is none.
int ZoomCmdP();

}  // namespace QzFun::cad

namespace QzCls::cad {

class CZoom {
 public:
  // Shows the ids' extents with a margin (1.5 times their size, at least 1000 on a side) for the
  // span of the scope; the view comes back at the end unless `keep`. Ids without extents change
  // nothing.
  CZoom(const AcDbObjectIdArray& ids, bool keep = false);
  ~CZoom();
  CZoom(const CZoom&) = delete;
  CZoom& operator=(const CZoom&) = delete;
  bool Zoomed() const { return zoomed_; }

  // Plan extents of the entities (z 0): 1, or 0 when none of them has extents (points untouched).
  static int GetZoomPt(const AcDbObjectIdArray& ids, AcGePoint3d& minPt, AcGePoint3d& maxPt);

  struct Record {
    double minX, minY, maxX, maxY;
    bool restored;
  };
  // Zooms made by scopes, oldest first; `restored` is set when the scope gave the view back.
  static const std::vector<Record>& Log();
  static void ClearLog();

 private:
  bool zoomed_ = false;
  bool keep_ = false;
  int record_ = -1;
};

}  // namespace QzCls::cad
