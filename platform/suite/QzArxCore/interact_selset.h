// ArxDbgSelSet: the suite's selection-set object for selections a program makes: the entities the
// user sees in the current view, or those a window or crossing takes, optionally through a
// result-buffer filter (groups 0, 8, 6, 62, 1001 and -4 as arx/ed/selection.h takes them).
// REAL: "seen" means visible, on a layer that is on and thawed, and drawn at least partly inside
// the current view (everything, while the view is unbounded).
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"

struct resbuf;
struct AcDbPlanBox;

namespace QzFun::cad {

class ArxDbgSelSet {
 public:
  enum SelSetStatus { kSelected = 0, kNone, kCanceled, kRejected };

  ArxDbgSelSet() = default;

  // Replace the set. kSelected when something was taken, kNone when nothing matched, kRejected
  // for a filter the selection cannot apply (nothing is taken then).
  SelSetStatus SelEntInView(const resbuf* filter = nullptr);
  // The same, of the entities whose plan box meets `near` (and those without a box) only: what
  // the whole selection would take there, found without looking at the rest of the drawing.
  SelSetStatus SelEntInViewNear(const AcDbPlanBox& near, const resbuf* filter = nullptr);
  SelSetStatus crossingSelect(const AcGePoint3d& p1, const AcGePoint3d& p2, const resbuf* filter = nullptr);
  SelSetStatus windowSelect(const AcGePoint3d& p1, const AcGePoint3d& p2, const resbuf* filter = nullptr);

  // Appends the set to `ids`, in creation order.
  void asArray(AcDbObjectIdArray& ids) const;
  int length() const { return ids_.length(); }
  bool isEmpty() const { return ids_.isEmpty(); }
  void clear() { ids_.removeAll(); }

 private:
  SelSetStatus InView(const resbuf* filter, const AcDbPlanBox* near);
  SelSetStatus Rectangle(const wchar_t* mode, const AcGePoint3d& p1, const AcGePoint3d& p2, const resbuf* filter);
  AcDbObjectIdArray ids_;
};

}  // namespace QzFun::cad
