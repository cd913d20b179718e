// The kernel's multi-slope roof service: CPlaneWM, a roof-face plane through three points that
// records the lines where it meets its neighbours, and MultiPD::GetSpaceWM, the faces of a roof
// over its eave planes. REAL: the faces come from the region kernel's roof solver
// (suite/QzCadCore/geom_skeleton.h).
#pragma once

#include "arx/acarray.h"
#include "arx/ge/arrays.h"
#include "arx/ge/line3d.h"
#include "arx/ge/plane.h"
#include "arx/ge/point3d.h"
#include "mfc/collections.h"

class CPlaneWM {
 public:
  // The plane through p1, p2 and p3; p1 -> p2 is its eave, whose line is the first it records.
  CPlaneWM(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

  // The defining points, 0 to 2 (0 and 1 the eave's start and end).
  const AcGePoint3d& GetPoint(int i) const;
  AcGePlane GetPlane() const { return plane_; }
  // False when the three points lie on one line (it is then no plane and meets nothing).
  bool IsValid() const { return plane_.isValid(); }

  // 1 when the two planes meet in a line, which line receives; 0 for parallel or equal planes, or
  // when either is no plane.
  int Intersect(const CPlaneWM& other, AcGeLine3d& line) const;
  void AppendIntersectLine(const AcGeLine3d& line) { lines_.append(line); }
  // The recorded lines in order: the eave's, then those appended (the multi-slope build appends
  // the line with the previous plane, then the one with the next).
  const AcArray<AcGeLine3d>& GetIntersectLines() const { return lines_; }

 private:
  AcGePoint3d pts_[3];
  AcGePlane plane_;
  AcArray<AcGeLine3d> lines_;
};

namespace MultiPD {

// The roof over eave planes given in eave order (each plane's eave begins where the one before
// ends, within 1.0 in plan, the last ending where the first begins; either winding): one
// closed loop per face in eave order, counter-clockwise in plan, its points in the face's plane;
// an eave whose face has no area gives none. Returns 1; 0 with faces emptied when the planes make
// no roof (fewer than three, a null or vertical plane, eaves that do not join up or cross, a plane
// that does not rise inward from its eave).
int GetSpaceWM(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces);

}  // namespace MultiPD
