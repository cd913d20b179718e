// AcGeCircArc2d: a plan circle or arc. Angles are measured from the reference vector,
// counter-clockwise, or clockwise for a clockwise arc; the parameter is that angle and runs
// from startAng to endAng (endAng - startAng in (0, 2pi], 2pi for a full circle).
// REAL: intersections give 0, 1 (tangent, within equalPoint) or 2 points.
#pragma once

#include "arx/ge/curve2d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/vector2d.h"

class AcGeLinearEnt2d;
class AcGeLine2d;

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  AcGeCircArc2d() = default;  // unit circle about the origin
  AcGeCircArc2d(const AcGePoint2d& center, double radius);
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Through three points, from start via pnt to end. Collinear points give a zero-radius arc
  // at start (use the set form to be told).
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);
  // A polyline bulge edge: bulge = tan(sweep / 4), positive counter-clockwise. A bulge of 0
  // (a straight edge) gives a zero-radius arc at start.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAng, double endAng,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Collinear or coincident points leave the arc unchanged and set error.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint,
                     AcGeError& error);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                     bool bulgeFlag = true);
  AcGeCircArc2d& setCenter(const AcGePoint2d& c) { center_ = c; return *this; }
  AcGeCircArc2d& setRadius(double r) { radius_ = r; return *this; }
  AcGeCircArc2d& setAngles(double startAng, double endAng);
  AcGeCircArc2d& setRefVec(const AcGeVector2d& v);
  // Reverses the direction of travel, keeping the same points.
  AcGeCircArc2d& reverseParam();

  AcGePoint2d center() const { return center_; }
  double radius() const { return radius_; }
  double startAng() const { return start_; }
  double endAng() const { return end_; }
  bool isClockWise() const { return clockwise_; }
  AcGeVector2d refVec() const { return ref_; }
  AcGePoint2d startPoint() const { return evalPoint(start_); }
  AcGePoint2d endPoint() const { return evalPoint(end_); }
  AcGePoint2d midPoint() const { return evalPoint(0.5 * (start_ + end_)); }
  // Signed sweep from start to end: negative for a clockwise arc.
  double sweep() const { return clockwise_ ? -(end_ - start_) : end_ - start_; }
  double length() const { return radius_ * (end_ - start_); }
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  // Strictly inside the circle (farther than equalPoint from it).
  bool isInside(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Unit tangent in the direction of travel at the parameter.
  AcGeVector2d tangentAt(double param) const;
  // The tangent line at a point on the arc; false when p is not on it.
  bool tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Arcs on the same circle give their isolated touching points; an overlap of positive
  // length gives false with no points.
  bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d evalPoint(double param) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getParamRange(double& from, double& to) const override { from = start_; to = end_; }
  // Only similarity transforms keep an arc an arc; a mirror flips the direction of travel.
  AcGeEntity2d& transformBy(const AcGeMatrix2d& m) override;
  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }

  // Angle of p about the centre in this arc's frame, in [startAng, startAng + 2pi).
  double angleOf(const AcGePoint2d& p) const;

 private:
  AcGeVector2d perp() const { return clockwise_ ? AcGeVector2d(ref_.y, -ref_.x) : AcGeVector2d(-ref_.y, ref_.x); }
  bool onCircle(const AcGePoint2d& p, const AcGeTol& tol) const;
  bool inSweep(const AcGePoint2d& p, const AcGeTol& tol) const;

  AcGePoint2d center_;
  double radius_ = 1.0;
  double start_ = 0.0;
  double end_ = AcGe::kTwoPi;
  AcGeVector2d ref_ = AcGeVector2d(1.0, 0.0);
  bool clockwise_ = false;
};
