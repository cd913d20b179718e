// CGeArea: the suite's closed planar area, one loop of CGeBorder edges (lines and arcs) with its
// plane normal. REAL: area, point location, relations and slicing are exact on arcs;
// orientation rules are those of suite/QzCadCore/geom_tolerance.h.
#pragma once

#include "arx/ge/line3d.h"
#include "suite/QzCadCore/border.h"

class AcDbPolyline;

class CGeArea {
 public:
  CGeArea() = default;
  explicit CGeArea(const CGeBorderArray& borders) { Set(borders); }

  // The borders in loop order (each begins where the one before ends). Returns their number.
  int Set(const CGeBorderArray& borders);
  void Get(CGeBorderArray& borders) const;
  int GetBorderCount() const { return static_cast<int>(borders_.GetSize()); }
  CGeBorder& GetBorder(int i) { return borders_[i]; }
  const CGeBorder& GetBorder(int i) const { return borders_[i]; }
  bool IsEmpty() const { return borders_.GetSize() == 0; }
  void Clear() { borders_.RemoveAll(); }

  // From a polyline's segments (taken as closed); every border attached to the polyline's
  // object. Returns 1, or 0 (area emptied) for fewer than two segments.
  int ResignFrom(const AcDbPolyline& pl);
  // A closed polyline of the borders (begin points and bulges). Returns 1, 0 when empty.
  int GetPoly(AcDbPolyline& pl) const;

  // Counter-clockwise (normal +Z). Mode 1 also closes joints nearer than 1.0 exactly and drops
  // borders of no length.
  void Adjust(int mode = 0);
  // Mode 0 runs the loop the other way; mode 1 gives it the counter-clockwise orientation
  // (convex corners turning +90 degrees), reversing only when it runs clockwise.
  void Reverse(int mode = 0);
  // 1 when the borders close within tol, do not cross each other and enclose an area.
  int CheckLegal(double tol = 1.0) const;

  // The enclosed area (positive, either orientation).
  double GetArea() const;
  double GetSignedArea() const;
  // (0, 0, 1) for a counter-clockwise loop, (0, 0, -1) for a clockwise one.
  AcGeVector3d GetPlaneVct() const;
  // Unit normal of border i at its middle, pointing into the area.
  AcGeVector3d GetBorderPerp(int i) const;
  int GetVertexs(AcGePoint3dArray& points) const;

  // 1 when pt is inside the area or within tol of its outline.
  int IsPtIn(const AcGePoint3d& pt, double tol = 1e-6) const;
  // 1 when pt lies within tol of a border; index gets the nearest such border.
  int GetPtOn(const AcGePoint3d& pt, int& index, double tol = 1e-6) const;
  // Relation of a border to the area (geom_tolerance.h): 0 outside, 1 on the outline,
  // 2 inside, 3 crossing.
  int GetBorderRelation(const CGeBorder& b, double tol = 1e-6) const;
  // The border lies inside the area or on its outline (within tol).
  int IsBorderIn(const CGeBorder& b, double tol = 1e-6) const;
  // Points where a border meets the outline. Returns 1 when there is any.
  int IntersectWith(const CGeBorder& b, int& count, AcGePoint3dArray& points, double tol = 1e-6) const;
  // Points where an unbounded line meets the outline. Returns their number.
  int IntersectWith(const AcGeLine3d& line, AcGePoint3dArray& points, double tol = 1e-6) const;
  // 1 when the outlines cross: part of the other's outline lies inside this area and part outside.
  int IntersectWith(const CGeArea& other, double tol = 1e-6) const;
  // 1 when this area holds the other (its outline inside or on this one, within tol).
  int IsCover(const CGeArea& other, double tol = 1e-6) const;
  // 1 when IntersectWith or IsCover says 1 either way round: each outline's borders are classed
  // against the other's once, and the first stretch inside decides.
  int CrossesOrCovers(const CGeArea& other, double tol = 1e-6) const;
  // 1 when each covers the other.
  int IsSame(const CGeArea& other, double tol = 1e-6) const;
  // Cuts the area along the segment start-end and keeps the part on the left of start -> end
  // (the corner beyond the chord of a counter-clockwise area is dropped). 1 when it cut.
  int Slice(const AcGePoint3d& start, const AcGePoint3d& end);

 private:
  CGeBorderArray borders_;
};

using CGeAreaArray = CArray<CGeArea, CGeArea&>;
