// CGeBorder: the suite's edge of a planar area, a line or an arc (by bulge) with the object it came
// from and two integer tags. REAL: every measure and test is exact on arcs; side codes and
// orientation follow suite/QzCadCore/geom_tolerance.h.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/collections.h"

class AcDbPolyline;

class CGeBorder {
 public:
  // Which ends of a border an intersection may extend it beyond.
  enum EXTENDSIDE { EXTEND_NONE = 0, EXTEND_BEGIN = 1, EXTEND_END = 2, EXTEND_BOTH = 3 };

  // A null border (no geometry).
  CGeBorder() = default;
  CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge = 0.0);
  // The arc about centre from startAngle to endAngle (radians), counter-clockwise unless ccw is false.
  static CGeBorder FromArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                           bool ccw = true);

  bool IsNull() const { return null_; }
  bool IsArc() const;
  bool IsLine() const { return !null_ && !IsArc(); }

  AcGePoint3d GetPointBegin() const { return begin_; }
  AcGePoint3d GetPointEnd() const { return end_; }
  // The point halfway along the border.
  AcGePoint3d GetPointLCent() const;
  // Moving an end keeps the bulge.
  void SetPointBegin(const AcGePoint3d& p);
  void SetPointEnd(const AcGePoint3d& p);
  void Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  double GetBulge() const { return bulge_; }
  void SetBulge(double bulge) { bulge_ = bulge; }
  // Centre and radius of an arc (the begin point and 0 for a line).
  AcGePoint3d GetCenter() const;
  double GetRadius() const;
  double GetLength() const;

  // Unit direction of travel at the point of the border nearest pt.
  AcGeVector3d GetTanVct(const AcGePoint3d& pt) const;
  // Unit vector from the begin point to the end point (zero when they coincide).
  AcGeVector3d GetDirectVct() const;
  AcGeVector3d GetVectorBegin() const;
  AcGeVector3d GetVectorEnd() const;
  // Unit vector to the left of the direction of travel (at the middle, or at the point nearest pt).
  AcGeVector3d GetLeftVector() const;
  AcGeVector3d GetLeftVector(const AcGePoint3d& pt) const;
  // pt lies strictly to the left of the border's line (inside the circle of a counter-clockwise arc).
  bool IsLeft(const AcGePoint3d& pt) const;

  AcDbObjectId GetAttachObj() const { return attach_; }
  void SetAttachObj(const AcDbObjectId& id) { attach_ = id; }
  int GetTag1() const { return tag1_; }
  void SetTag1(int t) { tag1_ = t; }
  int GetTag2() const { return tag2_; }
  void SetTag2(int t) { tag2_ = t; }
  // Set on the borders that lie on the centre line of the wall or beam they came from.
  bool IsMidLine() const { return midLine_; }
  void SetMidLine(bool b) { midLine_ = b; }

  // Runs the other way; tags and attach object stay.
  void Reverse();

  // Points where the borders meet, or come within tol of each other at an end (z = 0).
  // Returns the number of points.
  int IntersectWith(const CGeBorder& other, AcGePoint3dArray& points, double tol = 1e-6) const;
  int IntersectWith(const CGeBorder& other, double tol, AcGePoint3dArray& points) const;
  int IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points, double tol) const;
  // Crossings with every segment of a polyline (closed or open).
  int IntersectWith(const AcDbPolyline& outline, int& count, AcGePoint3dArray& points, double tol) const;
  // The same with this border extended beyond the ends sideThis names and the other beyond the
  // ends sideOther names (EXTENDSIDE codes).
  int IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint3dArray& points,
                     double tol = 1e-6) const;

  AcGePoint3d GetClosestPoint(const AcGePoint3d& pt) const;
  // Distance to the border, or with extend set (EXTENDSIDE) to the border run on beyond those ends.
  double GetClosestDist(const AcGePoint3d& pt, int extend = 0) const;
  // 1 when pt is nearer the begin point, 2 when nearer the end point.
  int GetClosestSide(const AcGePoint3d& pt) const;
  // The end of each border nearer to the other border: 1 begin, 2 end, 3 when both ends are as
  // near. Returns 1, or 0 when either border is null.
  int GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const;
  bool IsPtOn(const AcGePoint3d& pt, double tol = 1e-6) const;

  // side 1: the begin point, 0: the end point, moved to the point of the border's line or
  // circle nearest pt (longer or shorter). Returns 1, 0 for a null border.
  int Extend(int side, const AcGePoint3d& pt);
  // Lengthens by length at side (1 begin, 0 end); newEnd gets the moved end.
  int Extend(double length, int side, AcGePoint3d& newEnd);
  int ExtendDist(double length, int side);
  // Becomes the stretch of its own line or circle from p1 to p2 (in its direction of travel).
  int ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2);

  // Both lines within angTol (radians) of parallel, or both arcs on one circle within distTol.
  bool IsParallelTo(const CGeBorder& other, double angTol = 0.001, double distTol = 1.0) const;
  // Both run the same way where they are nearest to each other.
  bool IsSameDirc(const CGeBorder& other) const;
  // 1 when an end of one lies within tol of an end of the other.
  int IsJoinWith(const CGeBorder& other, double tol = 1e-6) const;
  // Same geometry within tol (either direction).
  bool IsSame(const CGeBorder& other, double tol = 1e-6) const;

  // Pieces of the border cut at the given points (points off the border, or at its ends, are
  // ignored). Returns the number of pieces.
  int Split(const AcGePoint3dArray& points, CArray<CGeBorder, CGeBorder&>& pieces, double tol = 1e-6) const;
  // Moves the border by dist along the direction of v: a line is shifted; an arc keeps its
  // centre and sweep and its radius grows by the part of the shift that points from the centre
  // to its middle (so a move along its left vector gives the offset arc). An arc that would
  // shrink to nothing is left as it is.
  void MoveByZoom(const AcGeVector3d& v, double dist);
  // n points evenly inside the border (its ends left out). Returns n.
  int GetSamplePoints(int n, AcGePoint3dArray& points) const;
  // An open polyline of the border (two vertices, the bulge on the first).
  int GetPoly(AcDbPolyline& pl) const;

 private:
  AcGePoint3d begin_, end_;
  double bulge_ = 0.0;
  bool null_ = true;
  AcDbObjectId attach_;
  int tag1_ = 0, tag2_ = 0;
  bool midLine_ = false;
};

using CGeBorderArray = CArray<CGeBorder, CGeBorder&>;
