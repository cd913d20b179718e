// 3x3 and 4x4 affine matrices: products, inverse by Gauss-Jordan, and the standard transforms.
#include <cmath>
#include <utility>

#include "arx/ge/ge.h"

namespace {

// Inverts the n x n matrix a (row-major, stride n) into out; false when a pivot falls within tol.
template <int N>
bool invertSquare(const double (&a)[N][N], double (&out)[N][N], double tol) {
  // Works on the augmented matrix [a | I]. The row operations that turn the left half into the
  // identity turn the right half into the inverse. Neither a nor out is written until the
  // elimination has succeeded.
  double m[N][2 * N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      m[r][c] = a[r][c];
      m[r][N + c] = (r == c) ? 1.0 : 0.0;
    }
  for (int col = 0; col < N; ++col) {
    // Partial pivoting: the largest remaining entry of the column is moved to the diagonal, which
    // avoids dividing by a zero or needlessly small number and limits rounding error.
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    if (std::fabs(m[pivot][col]) <= tol) return false;
    if (pivot != col)
      for (int c = 0; c < 2 * N; ++c) std::swap(m[pivot][c], m[col][c]);
    // The reciprocal is taken before the loop, because the loop overwrites m[col][col] itself.
    const double inv = 1.0 / m[col][col];
    for (int c = 0; c < 2 * N; ++c) m[col][c] *= inv;
    for (int r = 0; r < N; ++r) {
      if (r == col || m[r][col] == 0.0) continue;
      // The factor is copied first, since the subtraction below clears m[r][col] on its way
      // through the row.
      const double f = m[r][col];
      for (int c = 0; c < 2 * N; ++c) m[r][c] -= f * m[col][c];
    }
  }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) out[r][c] = m[r][N + c];
  return true;
}

// Determinant by elimination to upper triangular form: the product of the pivots, with the sign
// turned once for each row swap. An identity with two rows exchanged therefore gives -1. Works on
// a copy, so a is unchanged.
template <int N>
double detSquare(const double (&a)[N][N]) {
  double m[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) m[r][c] = a[r][c];
  double det = 1.0;
  for (int col = 0; col < N; ++col) {
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    // With no nonzero entry left in the column the determinant is zero; returning here also keeps
    // the division below from meeting a zero pivot.
    if (m[pivot][col] == 0.0) return 0.0;
    if (pivot != col) {
      for (int c = 0; c < N; ++c) std::swap(m[pivot][c], m[col][c]);
      det = -det;
    }
    det *= m[col][col];
    for (int r = col + 1; r < N; ++r) {
      const double f = m[r][col] / m[col][col];
      // Starts at col because the entries further left are already zero.
      for (int c = col; c < N; ++c) m[r][c] -= f * m[col][c];
    }
  }
  return det;
}

// The product is built in t and copied at the end, so out may be the same array as a or b.
// preMultBy and postMultBy depend on this when they pass entry as both operand and result.
template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
  double t[N][N];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      double s = 0.0;
      for (int k = 0; k < N; ++k) s += a[r][k] * b[k][c];
      t[r][c] = s;
    }
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) out[r][c] = t[r][c];
}

// Compares entry by entry with an absolute limit, so the translation entries are held to the same
// equalPoint as the rotation and scale entries.
template <int N>
bool entriesEqual(const double (&a)[N][N], const double (&b)[N][N], const AcGeTol& tol) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c)
      if (std::fabs(a[r][c] - b[r][c]) > tol.equalPoint()) return false;
  return true;
}

template <int N>
void setIdentity(double (&a)[N][N]) {
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) a[r][c] = (r == c) ? 1.0 : 0.0;
}

// The inverse of either matrix; false, with inv untouched, when the determinant is within tol.
template <class M>
bool inverseOf(const M& m, M& inv, double tol) {
  // The test is absolute and so depends on scale: a uniform 3D scaling by 0.001 has a determinant
  // of about 1e-9 and is refused by a tol of 1e-6. With tol 0.0 just a determinant of exactly zero
  // is refused.
  if (std::fabs(m.det()) <= tol) return false;
  // The result goes through a local matrix, so inv may be the same object as m and stays as it was
  // on failure.
  M out;
  if (!invertSquare(m.entry, out.entry, 0.0)) return false;
  inv = out;
  return true;
}

}  // namespace

// ---- AcGeMatrix3d

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

// Translation sits in the last column and points are treated as columns, so in a product the right
// factor acts first: A * B applies B, then A.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  multiply(entry, m.entry, r.entry);
  return r;
}

// Same order as operator*: m is applied before what this matrix already did.
AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  return entriesEqual(entry, m.entry, tol);
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  setIdentity(entry);
  return *this;
}

bool AcGeMatrix3d::isIdentity(const AcGeTol& tol) const { return isEqualTo(AcGeMatrix3d(), tol); }

// Adds left as a later step, applied after the existing transform.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
  multiply(left.entry, entry, entry);
  return *this;
}

// Adds right as an earlier step, applied before the existing transform.
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
  multiply(entry, right.entry, entry);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  multiply(a.entry, b.entry, entry);
  return *this;
}

// Taken over all 4x4 entries. While the bottom row is 0 0 0 1 this equals the determinant of the
// upper 3x3 part, and translation has no influence.
double AcGeMatrix3d::det() const { return detSquare(entry); }

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalPoint(); }

// A singular matrix is left unchanged and nothing reports it; a caller that must know uses
// inverse(inv, tol) and its return value.
AcGeMatrix3d& AcGeMatrix3d::invert() {
  AcGeMatrix3d inv;
  if (inverse(inv, 0.0)) *this = inv;
  return *this;
}

// Starts from a copy of this matrix, so a singular one comes back as it was.
AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d inv(*this);
  return inv.invert();
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& inv, double tol) const { return inverseOf(*this, inv, tol); }

// Visits the entries above the diagonal alone; going over all of them would swap each pair twice
// and undo the work. The full 4x4 is transposed, so a translation moves into the bottom row.
AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d t(*this);
  return t.transposeIt();
}

// Replaces the translation and leaves the other entries alone, which lets the setters below fill
// the 3x3 part first and finish with this call.
AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

// The length of the longest of the three axis columns, so scale factors of 2, 3 and 1 along the
// axes give 3. Translation does not count.
double AcGeMatrix3d::scale() const {
  double best = 0.0;
  for (int c = 0; c < 3; ++c) {
    const double len = AcGeVector3d(entry[0][c], entry[1][c], entry[2][c]).length();
    if (len > best) best = len;
  }
  return best;
}

// The columns are the images of the three axes; they must have equal length and be mutually
// perpendicular. The sign of the determinant is not looked at, so a mirroring passes too, while a
// scaling by 2, 2 and 3 fails.
bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector3d a(entry[0][0], entry[1][0], entry[2][0]);
  const AcGeVector3d b(entry[0][1], entry[1][1], entry[2][1]);
  const AcGeVector3d c(entry[0][2], entry[1][2], entry[2][2]);
  const double la = a.length();
  // A matrix that collapses its first axis is rejected before the lengths and angles are compared.
  if (la <= tol.equalPoint()) return false;
  if (std::fabs(b.length() - la) > tol.equalPoint() || std::fabs(c.length() - la) > tol.equalPoint()) return false;
  return a.isPerpendicularTo(b, tol) && b.isPerpendicularTo(c, tol) && a.isPerpendicularTo(c, tol);
}

// The axes become columns, so (1,0,0) maps to origin + xAxis. They are stored as given, neither
// normalised nor tested for being perpendicular, so their lengths act as scale factors.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  setToIdentity();
  for (unsigned r = 0; r < 3; ++r) {
    entry[r][0] = xAxis[r];
    entry[r][1] = yAxis[r];
    entry[r][2] = zAxis[r];
    entry[r][3] = origin[r];
  }
  return *this;
}

// Reads the columns back in the layout setCoordSystem writes; the bottom row is ignored.
void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  for (unsigned r = 0; r < 3; ++r) {
    xAxis[r] = entry[r][0];
    yAxis[r] = entry[r][1];
    zAxis[r] = entry[r][2];
    origin[r] = entry[r][3];
  }
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  return setTranslation(v);
}

// Rotation by angle in radians about an axis through center, right-handed about the axis. A
// quarter turn about z has c = 0, s = 1, t = 1, which gives entry[1][0] = 1 and entry[0][1] = -1,
// so x turns to y.
AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  setToIdentity();
  const double len = axis.length();
  // A zero axis gives no direction to turn about, so the result stays the identity and the
  // division below is avoided.
  if (len == 0.0) return *this;
  const AcGeVector3d k = axis / len;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  entry[0][0] = t * k.x * k.x + c;
  entry[0][1] = t * k.x * k.y - s * k.z;
  entry[0][2] = t * k.x * k.z + s * k.y;
  entry[1][0] = t * k.x * k.y + s * k.z;
  entry[1][1] = t * k.y * k.y + c;
  entry[1][2] = t * k.y * k.z - s * k.x;
  entry[2][0] = t * k.x * k.z - s * k.y;
  entry[2][1] = t * k.y * k.z + s * k.x;
  entry[2][2] = t * k.z * k.z + c;
  // Keep the centre fixed: p' = R (p - c) + c.
  const AcGeVector3d cv = center.asVector();
  // The rotated centre, taken while the translation is still zero. For a half turn about z around
  // (1,0,0) it is (-1,0,0), so the translation becomes (2,0,0) and the centre maps to -1 + 2 = 1.
  const AcGeVector3d rc = AcGeVector3d().setToProduct(*this, cv);
  return setTranslation(cv - rc);
}

// Written out, p' = factor * p + (1 - factor) * center. With factor 2 and center (1,0,0) the
// translation is (-1,0,0), and the centre lands on 2 - 1 = 1 again.
AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) entry[i][i] = factor;
  return setTranslation(center.asVector() * (1.0 - factor));
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  setToIdentity();
  // An invalid plane has no usable normal; the result is then the identity.
  if (!plane.isValid()) return *this;
  const AcGeVector3d n = plane.normal();
  // Subtracts twice the component along the normal, which needs n to have unit length. For a
  // normal along z just entry[2][2] changes, from 1 to -1.
  for (unsigned r = 0; r < 3; ++r)
    for (unsigned c = 0; c < 3; ++c) entry[r][c] -= 2.0 * n[r] * n[c];
  // A point of the plane stays put.
  const AcGeVector3d o = plane.pointOnPlane().asVector();
  // For the plane z = 5 the translation is (0,0,10), so z = 5 maps to -5 + 10 = 5.
  return setTranslation(n * (2.0 * o.dotProduct(n)));
}

// Point reflection, p' = 2 * point - p. In space this reverses handedness.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) entry[i][i] = -1.0;
  return setTranslation(point.asVector() * 2.0);
}

// Mirroring across a line in space is a half turn about it. A degenerate line has a zero
// direction, for which setToRotation returns the identity.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
  return setToRotation(AcGe::kPi, line.direction(), line.pointOnLine());
}

// Moves points along dir until they lie in the plane. The result is singular, since all points on
// one line along dir share an image, and reversing dir changes nothing because d appears both
// above and below the division.
AcGeMatrix3d& AcGeMatrix3d::setToProjection(const AcGePlane& plane, const AcGeVector3d& dir) {
  setToIdentity();
  if (!plane.isValid() || dir.isZeroLength()) return *this;
  const AcGeVector3d n = plane.normal();
  const AcGeVector3d d = dir.normal();
  const double dn = d.dotProduct(n);
  // Both vectors are unit length, so dn is the sine of the angle between dir and the plane. A
  // direction nearly parallel to the plane would not reach it and would make the divisions by dn
  // blow up, hence the identity.
  if (std::fabs(dn) <= AcGeContext::gTol.equalVector()) return *this;
  // p' = p - d (n.(p - o)) / (d.n)
  for (unsigned r = 0; r < 3; ++r)
    for (unsigned c = 0; c < 3; ++c) entry[r][c] -= d[r] * n[c] / dn;
  // For the plane z = 5 and dir (0,0,-1), no is 5 and dn is -1, so the translation is (0,0,5);
  // with entry[2][2] = 0 each point ends at z = 5.
  const double no = n.dotProduct(plane.pointOnPlane().asVector());
  return setTranslation(d * (no / dn));
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  // A point is first expressed in the source system by the inverse of from, then placed in the
  // target system by to. The source origin thus lands on toOrigin.
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  AcGeMatrix3d fromInv;
  // Source axes that do not span space cannot be inverted; the result is then the identity.
  if (!from.inverse(fromInv, 0.0)) return setToIdentity();
  return setToProduct(to, fromInv);
}

// Maps plane coordinates to world: x and y run along the plane's own u and v from its origin, z
// along its normal.
AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  return setCoordSystem(o, u, v, plane.normal());
}

// Builds the opposite transform in place and then inverts it.
AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
  setToPlaneToWorld(plane);
  return invert();
}

// Uses a plane through the world origin, so the world origin belongs to the plane.
AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  return setToPlaneToWorld(AcGePlane(AcGePoint3d(0.0, 0.0, 0.0), normal));
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
  return setToWorldToPlane(AcGePlane(AcGePoint3d(0.0, 0.0, 0.0), normal));
}

// The static makers below run the matching setter on a temporary and return a copy by value, so
// the reference the setter hands back does not outlive its matrix.
AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(factor, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) { return AcGeMatrix3d().setToMirroring(point); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) { return AcGeMatrix3d().setToMirroring(line); }
AcGeMatrix3d AcGeMatrix3d::projection(const AcGePlane& plane, const AcGeVector3d& dir) {
  return AcGeMatrix3d().setToProjection(plane, dir);
}
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                           toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToPlaneToWorld(normal);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToWorldToPlane(normal);
}

// ---- AcGeMatrix2d

AcGeMatrix2d::AcGeMatrix2d() { setToIdentity(); }

// Same order as in 3D: the right factor acts first. The 3x3 entries hold a 2x2 linear part with
// the translation in column 2.
AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d r;
  multiply(entry, m.entry, r.entry);
  return r;
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m) { return postMultBy(m); }

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  return entriesEqual(entry, m.entry, tol);
}

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
  setIdentity(entry);
  return *this;
}

bool AcGeMatrix2d::isIdentity(const AcGeTol& tol) const { return isEqualTo(AcGeMatrix2d(), tol); }

AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) {
  multiply(left.entry, entry, entry);
  return *this;
}

// Passes entry as both operand and result, which multiply allows through its temporary.
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) {
  multiply(entry, right.entry, entry);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) {
  multiply(a.entry, b.entry, entry);
  return *this;
}

double AcGeMatrix2d::det() const { return detSquare(entry); }

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalPoint(); }

// As in 3D, a singular matrix silently stays as it is.
AcGeMatrix2d& AcGeMatrix2d::invert() {
  AcGeMatrix2d inv;
  if (inverse(inv, 0.0)) *this = inv;
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  AcGeMatrix2d inv(*this);
  return inv.invert();
}

bool AcGeMatrix2d::inverse(AcGeMatrix2d& inv, double tol) const { return inverseOf(*this, inv, tol); }

// Resets the whole matrix first, so an earlier rotation or scaling is lost.
AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

// Counter-clockwise for a positive angle in radians.
AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
  setToIdentity();
  const double c = std::cos(angle), s = std::sin(angle);
  entry[0][0] = c;
  entry[0][1] = -s;
  entry[1][0] = s;
  entry[1][1] = c;
  // Translation center - R * center keeps the centre fixed. A quarter turn about (1,0) gives
  // (1,-1): the centre first turns to (0,1) and is then moved back to (1,0).
  entry[0][2] = center.x - (c * center.x - s * center.y);
  entry[1][2] = center.y - (s * center.x + c * center.y);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double factor, const AcGePoint2d& center) {
  setToIdentity();
  entry[0][0] = entry[1][1] = factor;
  // With factor 3 and center (2,0) the x translation is -4, and the centre maps to 6 - 4 = 2.
  entry[0][2] = center.x * (1.0 - factor);
  entry[1][2] = center.y * (1.0 - factor);
  return *this;
}

// In the plan this equals a half turn about the point, so handedness is kept, unlike the point
// mirroring in space.
AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& point) {
  setToIdentity();
  entry[0][0] = entry[1][1] = -1.0;
  entry[0][2] = 2.0 * point.x;
  entry[1][2] = 2.0 * point.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  setToIdentity();
  const AcGeVector2d d = line.direction();
  // A degenerate line has no direction to mirror across, so the identity is returned.
  if (d.isZeroLength()) return *this;
  // Reflection across the line through o with unit direction d: p' = 2 (d d^T) (p - o) - (p - o) + o.
  entry[0][0] = 2.0 * d.x * d.x - 1.0;
  entry[0][1] = 2.0 * d.x * d.y;
  entry[1][0] = 2.0 * d.x * d.y;
  entry[1][1] = 2.0 * d.y * d.y - 1.0;
  const AcGePoint2d o = line.pointOnLine();
  // Reads the linear entries just written, so it must follow them. For the vertical line x = 3
  // entry[0][0] is -1 and the translation is 3 + 3 = 6, so x = 3 maps to -3 + 6 = 3.
  entry[0][2] = o.x - (entry[0][0] * o.x + entry[0][1] * o.y);
  entry[1][2] = o.y - (entry[1][0] * o.x + entry[1][1] * o.y);
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) { return AcGeMatrix2d().setToTranslation(v); }
AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToRotation(angle, center);
}
AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToScaling(factor, center);
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& point) { return AcGeMatrix2d().setToMirroring(point); }
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& line) { return AcGeMatrix2d().setToMirroring(line); }
