// Tolerances of the geometry library: a point tolerance (distances) and a vector tolerance
// (directions, compared on unit vectors), and the process-wide default both predicates use.
// REAL: the library's comparisons all go through these two numbers.
#pragma once

namespace AcGe {
// Why an operation could not give a result, for the forms that report one.
enum ErrorCondition {
  kOk = 0,
  k0This,
  k0Arg1,
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometry,
  kDegenerateGeometry,
  kSingularPoint,
};

// What kind of entity an AcGe entity is (type(), isKindOf()).
enum EntityId {
  kEntity2d,
  kEntity3d,
  kCurve2d,
  kCurve3d,
  kLinearEnt2d,
  kLinearEnt3d,
  kLine2d,
  kLine3d,
  kRay2d,
  kRay3d,
  kLineSeg2d,
  kLineSeg3d,
  kCircArc2d,
  kCircArc3d,
  kSurface,
  kPlanarEnt,
  kPlane,
};

// Sweep of the unit circle in radians, for callers that write the library's own name.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
}  // namespace AcGe

using AcGeError = AcGe::ErrorCondition;

class AcGeTol {
 public:
  // The host's defaults: points equal within 1e-10, unit vectors within 1e-12.
  AcGeTol() = default;
  AcGeTol(double equalPoint, double equalVector) : point_(equalPoint), vector_(equalVector) {}

  double equalPoint() const { return point_; }
  double equalVector() const { return vector_; }
  void setEqualPoint(double v) { point_ = v; }
  void setEqualVector(double v) { vector_ = v; }

 private:
  double point_ = 1e-10;
  double vector_ = 1e-12;
};

struct AcGeContext {
  // The default every geometry call without an explicit tolerance uses; one per process.
  static AcGeTol gTol;
};
