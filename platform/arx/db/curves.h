// The standard curves: AcDbLine, AcDbCircle, AcDbArc.
// REAL: geometry, parameters, area, extents, transforms and filing are computed.
#pragma once

#include "arx/db/entity.h"

// Declares three curve entities on top of AcDbCurve: a line, a circle and an arc, each keeping its
// defining values in private fields and answering curve queries from them. What a parameter means
// depends on the class: a distance on the line, an angle in radians on the other two, so a value
// taken from one type cannot be handed to another. Setters and queries report through
// Acad::ErrorStatus, with query results coming back by reference, so the status has to be looked
// at before the result is used. Each class also files itself to DWG and DXF and supplies drawing,
// extents and transform overrides.
class AcDbLine : public AcDbCurve {
 public:
  // The isA() == desc() test in measuresAlone() holds only while the object's run-time class is
  // exactly this one; a derived class with its own declaration gets false.
  RX_DECLARE_RUNTIME(AcDbLine);
  // Drawn from its own fields (a derived class is not vouched for).
  bool measuresAlone() const override { return isA() == desc(); }
  AcDbLine() = default;
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);

  AcGePoint3d startPoint() const { return start_; }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  AcGePoint3d endPoint() const { return end_; }
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return normal_; }
  // A zero vector is refused (eInvalidInput).
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  // Parameter: distance from the start point.
  bool isClosed() const override { return false; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  // With the parameter as a distance, a line from (0,0,0) to (3,4,0) runs from 0 to 5, and
  // parameter 2.5 is the point (1.5, 2, 0).
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  // A default argument on a virtual method is picked by the static type of the call, so every
  // override has to keep the same default for extend.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus reverseCurve() override;

  // Must read the same fields in the same order as dwgOutFields() writes them, because a DWG filer
  // hands values back by position.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  // No length is stored; whatever needs it has to work it out from these two points.
  AcGePoint3d start_, end_;
  double thickness_ = 0.0;
  AcGeVector3d normal_{0, 0, 1};
};

class AcDbCircle : public AcDbCurve {
 public:
  RX_DECLARE_RUNTIME(AcDbCircle);
  // Drawn from its own fields (a derived class is not vouched for).
  bool measuresAlone() const override { return isA() == desc(); }
  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  // Zero or negative is refused (eInvalidInput).
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  double circumference() const;

  // Parameter: angle in radians from the circle's reference axis, 0 to 2 pi.
  bool isClosed() const override { return true; }
  // Parameters a full turn apart name the same point, so t and t + 2 pi are interchangeable here,
  // unlike on the line.
  bool isPeriodic() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  // Distance is radius times angle: with radius 2, parameter pi/2 lies pi along the circle.
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  // No reverseCurve() override follows, unlike in the line and the arc, so the inherited one
  // applies to circles.
  Acad::ErrorStatus getArea(double& area) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d center_;
  double radius_ = 1.0;
  // The reference axis for angle 0 has no field of its own and can only be derived from this
  // normal, so changing the normal can move the start point.
  AcGeVector3d normal_{0, 0, 1};
  double thickness_ = 0.0;
};

class AcDbArc : public AcDbCurve {
 public:
  RX_DECLARE_RUNTIME(AcDbArc);
  // Drawn from its own fields (a derived class is not vouched for).
  bool measuresAlone() const override { return isA() == desc(); }
  // Both angles start at 0. As a sweep lies in (0, 2 pi], equal angles mean a full turn and not an
  // empty arc, so the default length is 2 pi.
  AcDbArc() = default;
  // Counter-clockwise about the normal from startAngle to endAngle (radians, in the arc's plane).
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
          double endAngle);

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  // Angles kept in [0, 2 pi).
  double startAngle() const { return startAngle_; }
  // An angle outside the range is brought into it: -pi/2 is kept as 3 pi/2.
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus setEndAngle(double angle);
  // Sweep from start to end, in (0, 2 pi].
  double totalAngle() const;
  double length() const { return radius_ * totalAngle(); }

  // Parameter: the angle, from startAngle to startAngle + totalAngle.
  bool isClosed() const override { return false; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  // Can exceed endAngle(): from 3 pi/2 to pi/2 the sweep is pi, so the end parameter is 5 pi/2. Do
  // not pass endAngle() where a parameter is wanted.
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  // The circular segment between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  // Swapping the two angles alone would select the rest of the circle: 0 to pi/2 would become a
  // sweep of 3 pi/2. The direction of the normal has to turn as well.
  Acad::ErrorStatus reverseCurve() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d center_;
  double radius_ = 1.0;
  AcGeVector3d normal_{0, 0, 1};
  double thickness_ = 0.0;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
};
