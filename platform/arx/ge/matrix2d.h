// AcGeMatrix2d: a 3x3 affine transform of the plane acting on column vectors.
// REAL: products, inverse and the standard transforms are computed, not faked.
#pragma once

#include "arx/ge/point2d.h"
#include "arx/ge/tol.h"
#include "arx/ge/vector2d.h"

// Stores a transform of the plane as nine doubles in a public row-by-column array, with the shift
// in the last column of the top two rows. Because points are columns on the right, the right-hand
// factor of a product acts first: (A * B) * p means B, then A. Comparison operators go through
// isEqualTo, and the free operator* overloads go through setToProduct of the point or vector
// class.
class AcGeLine2d;

class AcGeMatrix2d {
 public:
  static const AcGeMatrix2d kIdentity;

  AcGeMatrix2d();  // identity

  // Row comes first and both indices run from 0 to 2; no range check is made.
  double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
  double& operator()(unsigned row, unsigned column) { return entry[row][column]; }

  AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
  AcGeMatrix2d& operator*=(const AcGeMatrix2d& m);
  // Equality is within a tolerance, so it need not be transitive: a == b and b == c can hold while
  // a == c fails. The default tolerance is read from AcGeContext::gTol at each call.
  bool operator==(const AcGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix2d& m) const { return !isEqualTo(m); }
  bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeMatrix2d& setToIdentity();
  bool isIdentity(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
  AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);
  AcGeMatrix2d& setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b);

  double det() const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  // A singular matrix stays unchanged.
  AcGeMatrix2d& invert();
  AcGeMatrix2d inverse() const;
  bool inverse(AcGeMatrix2d& inv, double tol) const;

  // Rows {1, 0, 5} and {0, 1, 7} give (5, 7).
  AcGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }

  AcGeMatrix2d& setToTranslation(const AcGeVector2d& v);
  AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToScaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToMirroring(const AcGePoint2d& point);
  AcGeMatrix2d& setToMirroring(const AcGeLine2d& line);

  static AcGeMatrix2d translation(const AcGeVector2d& v);
  static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d scaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d mirroring(const AcGePoint2d& point);
  static AcGeMatrix2d mirroring(const AcGeLine2d& line);

  double entry[3][3];
};

inline AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  return AcGePoint2d().setToProduct(m, p);
}
inline AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  return AcGeVector2d().setToProduct(m, v);
}
