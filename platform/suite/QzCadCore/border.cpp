// CGeBorder on top of the kernel's exact edge math (geom_curve).
#include "suite/QzCadCore/border.h"

#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"

using qzgeo::Pt;
using qzgeo::Seg;

namespace qzcad {

// Drops z, the attach object and the tags, so code that turns a Seg back into a border must
// restore whichever of these it needs.
Seg ToSeg(const CGeBorder& b, qzgeo::SrcKey src) {
  return Seg{P(b.GetPointBegin()), P(b.GetPointEnd()), b.GetBulge(), src};
}

// A bulge too small to count as an arc is stored as exactly 0.
CGeBorder FromSeg(const Seg& s) { return CGeBorder(P3(s.a), P3(s.b), s.IsArc() ? s.bulge : 0.0); }

qzgeo::Loop LoopOf(const AcDbPolyline& pl) {
  qzgeo::Loop l;
  for (const AcDbPolyline::Vertex& v : pl.vertices()) l.push_back(qzgeo::Vtx{v.pt.x, v.pt.y, v.bulge, qzgeo::kNoSrc});
  // A closing vertex repeated at the end carries no edge.
  while (l.size() > 1 && qzgeo::Dist(l.front().P(), l.back().P()) <= 1e-12) l.pop_back();
  // Numbered after the trim, which removes trailing vertices only, so each source is still the
  // vertex's index in the polyline.
  for (size_t i = 0; i < l.size(); ++i) l[i].src = static_cast<qzgeo::SrcKey>(i);
  return l;
}

std::vector<Seg> SegsOf(const AcDbPolyline& pl) {
  std::vector<Seg> out;
  const auto& v = pl.vertices();
  size_t n = v.size();
  // The n > 0 test keeps the unsigned n - 1 from wrapping round. Four vertices give four segments
  // when closed, the last one back to vertex 0, and three when open.
  size_t segs = pl.isClosed() ? n : (n > 0 ? n - 1 : 0);
  out.reserve(segs);
  for (size_t i = 0; i < segs; ++i) {
    const auto& a = v[i];
    const auto& b = v[(i + 1) % n];
    out.push_back(Seg{P(a.pt), P(b.pt), a.bulge, static_cast<qzgeo::SrcKey>(i)});
  }
  return out;
}

bool PolyFromLoop(const qzgeo::Loop& l, AcDbPolyline& pl) {
  // The old vertices go before the loop is looked at, so an empty loop leaves the polyline empty
  // and returns false.
  pl.reset(false, 0);
  for (size_t i = 0; i < l.size(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(l[i].x, l[i].y), l[i].bulge, 0.0, 0.0);
  pl.setClosed(true);
  return !l.empty();
}

}  // namespace qzcad

using namespace qzcad;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Adds to what out already holds and returns only the number added; the intersection methods below
// leave clearing to their caller.
int Append(AcGePoint3dArray& out, const std::vector<Pt>& v) {
  for (const Pt& p : v) out.append(P3(p));
  return static_cast<int>(v.size());
}
}  // namespace

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : begin_(begin), end_(end), bulge_(bulge), null_(false) {}
CGeBorder::CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge)
    : begin_(begin.x, begin.y, 0.0), end_(end.x, end.y, 0.0), bulge_(bulge), null_(false) {}

CGeBorder CGeBorder::FromArc(const AcGePoint3d& c, double r, double a0, double a1, bool ccw) {
  AcGePoint3d p0(c.x + r * std::cos(a0), c.y + r * std::sin(a0), c.z);
  AcGePoint3d p1(c.x + r * std::cos(a1), c.y + r * std::sin(a1), c.z);
  double sw = a1 - a0;
  sw = std::fmod(sw, 2 * kPi);
  // Turns the sweep into the asked direction. Counter-clockwise from 3 pi/2 to 0 the raw
  // difference is -3 pi/2, which becomes pi/2 and a bulge of tan(pi/8), about 0.414.
  if (ccw && sw <= 0) sw += 2 * kPi;
  if (!ccw && sw >= 0) sw -= 2 * kPi;
  return CGeBorder(p0, p1, std::tan(sw / 4));
}

bool CGeBorder::IsArc() const { return !null_ && ToSeg(*this).IsArc(); }

AcGePoint3d CGeBorder::GetPointLCent() const {
  if (null_) return begin_;
  AcGePoint3d m = P3(qzgeo::MidPoint(ToSeg(*this)));
  // P3 puts the point at z 0, so the height is set again as the mean of the two ends.
  m.z = (begin_.z + end_.z) / 2;
  return m;
}

void CGeBorder::SetPointBegin(const AcGePoint3d& p) { begin_ = p; }
void CGeBorder::SetPointEnd(const AcGePoint3d& p) { end_ = p; }
void CGeBorder::Set(const AcGePoint3d& b, const AcGePoint3d& e, double bulge) {
  begin_ = b;
  end_ = e;
  bulge_ = bulge;
  // This ends the null state; SetPointBegin, SetPointEnd and SetBulge do not.
  null_ = false;
}

AcGePoint3d CGeBorder::GetCenter() const {
  if (!IsArc()) return begin_;
  return P3(qzgeo::ArcOf(ToSeg(*this)).c);
}
double CGeBorder::GetRadius() const { return IsArc() ? qzgeo::ArcOf(ToSeg(*this)).r : 0.0; }
double CGeBorder::GetLength() const { return null_ ? 0.0 : qzgeo::Length(ToSeg(*this)); }

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& pt) const {
  if (null_) return AcGeVector3d(0, 0, 0);
  return V3(qzgeo::TangentNear(ToSeg(*this), P(pt)));
}
AcGeVector3d CGeBorder::GetVectorBegin() const { return null_ ? AcGeVector3d() : V3(qzgeo::TangentAt(ToSeg(*this), 0)); }
AcGeVector3d CGeBorder::GetVectorEnd() const { return null_ ? AcGeVector3d() : V3(qzgeo::TangentAt(ToSeg(*this), 1)); }
AcGeVector3d CGeBorder::GetDirectVct() const {
  // Taken along the chord with z included, while the tangents above lie in the plane.
  const AcGeVector3d v = end_ - begin_;
  const double len = v.length();
  return len > 0.0 ? v / len : AcGeVector3d(0, 0, 0);
}

AcGeVector3d CGeBorder::GetLeftVector() const {
  if (null_) return AcGeVector3d(0, 0, 0);
  return V3(qzgeo::Perp(qzgeo::TangentAt(ToSeg(*this), 0.5)));
}
AcGeVector3d CGeBorder::GetLeftVector(const AcGePoint3d& pt) const {
  if (null_) return AcGeVector3d(0, 0, 0);
  return V3(qzgeo::Perp(qzgeo::TangentNear(ToSeg(*this), P(pt))));
}

bool CGeBorder::IsLeft(const AcGePoint3d& pt) const {
  if (null_) return false;
  Seg s = ToSeg(*this);
  if (!s.IsArc()) return qzgeo::Cross(s.b - s.a, P(pt) - s.a) > 0;
  qzgeo::ArcGeom g = qzgeo::ArcOf(s);
  double d = qzgeo::Dist(P(pt), g.c);
  // Decided against the whole circle, not just the swept part: a counter-clockwise arc has the
  // inside on its left, a clockwise one the outside. A point on the circle is not left.
  return g.sweep > 0 ? d < g.r : d > g.r;
}

void CGeBorder::Reverse() {
  if (null_) return;
  std::swap(begin_, end_);
  // The test for 0 keeps a straight border from getting a bulge of -0.0.
  bulge_ = bulge_ == 0 ? 0.0 : -bulge_;
}

int CGeBorder::IntersectWith(const CGeBorder& other, AcGePoint3dArray& points, double tol) const {
  if (null_ || other.null_) return 0;
  thread_local std::vector<Pt> pts;
  // The buffer outlives the call, so it must be emptied: Intersect compares new points with those
  // already in the vector and would drop one lying close to a stale point.
  pts.clear();
  qzgeo::Intersect(ToSeg(*this), ToSeg(other), tol, pts);
  return Append(points, pts);
}

int CGeBorder::IntersectWith(const CGeBorder& other, double tol, AcGePoint3dArray& points) const {
  return IntersectWith(other, points, tol);
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points, double tol) const {
  count = IntersectWith(other, points, tol);
  return count;
}

int CGeBorder::IntersectWith(const AcDbPolyline& outline, int& count, AcGePoint3dArray& points, double tol) const {
  count = 0;
  if (null_) return 0;
  std::vector<Pt> all;
  Seg me = ToSeg(*this);
  for (const Seg& s : SegsOf(outline)) {
    std::vector<Pt> pts;
    qzgeo::Intersect(me, s, tol, pts);
    for (const Pt& p : pts) {
      bool dup = false;
      // A crossing at a shared vertex is found on both segments that meet there and must count
      // once. The 1e-9 floor merges such points even when tol is 0.
      for (const Pt& q : all) dup = dup || qzgeo::Dist(p, q) <= std::max(tol, 1e-9);
      if (!dup) all.push_back(p);
    }
  }
  count = Append(points, all);
  return count;
}

int CGeBorder::IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint3dArray& points,
                              double tol) const {
  if (null_ || other.null_) return 0;
  std::vector<Pt> pts;
  qzgeo::Intersect(ToSeg(*this), ToSeg(other), tol, pts, sideThis & 3, sideOther & 3);
  return Append(points, pts);
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& pt) const {
  if (null_) return begin_;
  return P3(qzgeo::ClosestPoint(ToSeg(*this), P(pt)));
}

double CGeBorder::GetClosestDist(const AcGePoint3d& pt, int extend) const {
  // Large enough that a null border loses a search for the nearest one.
  if (null_) return 1e300;
  Seg s = ToSeg(*this);
  Pt p = P(pt);
  double d = qzgeo::DistanceTo(s, p);
  if (extend & 3) {
    // On the carrier beyond an end that may be extended.
    double t = qzgeo::ParamOf(s, p);
    // For the line (0,0)-(10,0) and the point (13,4), t is 1.3: the distance is 5 to the end
    // point, but 4 when extend has the end bit.
    if ((t < 0 && (extend & 1)) || (t > 1 && (extend & 2))) d = qzgeo::Dist(p, qzgeo::ClosestOnCarrier(s, p));
  }
  return d;
}

int CGeBorder::GetClosestSide(const AcGePoint3d& pt) const {
  // A tie goes to the begin point. Height counts here, unlike in GetClosestDist.
  return pt.distanceTo(begin_) <= pt.distanceTo(end_) ? 1 : 2;
}

int CGeBorder::GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const {
  sideThis = sideOther = 0;
  if (null_ || other.null_) return 0;
  auto side = [](const CGeBorder& a, const CGeBorder& b) {
    double db = b.GetClosestDist(a.begin_), de = b.GetClosestDist(a.end_);
    // Ends equally near, as with two parallel lines squarely facing each other, give 3 instead of
    // letting rounding pick one.
    if (std::fabs(db - de) <= 1e-9) return 3;
    return db < de ? 1 : 2;
  };
  sideThis = side(*this, other);
  sideOther = side(other, *this);
  return 1;
}

bool CGeBorder::IsPtOn(const AcGePoint3d& pt, double tol) const {
  return !null_ && qzgeo::DistanceTo(ToSeg(*this), P(pt)) <= tol;
}

int CGeBorder::Extend(int side, const AcGePoint3d& pt) {
  if (null_) return 0;
  Seg s = qzgeo::ExtendTo(ToSeg(*this), side == 1, P(pt));
  // Only the moved end is written, at its old z, so the other keeps its exact coordinates. A side
  // other than 1 means the end point.
  if (side == 1) begin_ = AcGePoint3d(s.a.x, s.a.y, begin_.z);
  else end_ = AcGePoint3d(s.b.x, s.b.y, end_.z);
  // Moving an end along the circle changes the sweep, so the bulge must follow or the arc would
  // leave its circle.
  bulge_ = s.IsArc() ? s.bulge : 0.0;
  return 1;
}

int CGeBorder::Extend(double length, int side, AcGePoint3d& newEnd) {
  if (null_) return 0;
  // A negative length shortens; ExtendBy limits it to the border's own length, where the two ends
  // meet.
  Seg s = qzgeo::ExtendBy(ToSeg(*this), side == 1, length);
  begin_ = AcGePoint3d(s.a.x, s.a.y, begin_.z);
  end_ = AcGePoint3d(s.b.x, s.b.y, end_.z);
  bulge_ = s.IsArc() ? s.bulge : 0.0;
  newEnd = side == 1 ? begin_ : end_;
  return 1;
}

int CGeBorder::ExtendDist(double length, int side) {
  AcGePoint3d p;
  return Extend(length, side, p);
}

int CGeBorder::ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  if (null_) return 0;
  Seg s = ToSeg(*this);
  Pt a = qzgeo::ClosestOnCarrier(s, P(p1)), b = qzgeo::ClosestOnCarrier(s, P(p2));
  double bulge = 0;
  if (s.IsArc()) {
    qzgeo::ArcGeom g = qzgeo::ArcOf(s);
    // The old direction of travel decides which way round to go. On a counter-clockwise circle,
    // points at 0 and 90 degrees give a bulge of 0.414; swapped, they give the other 270 degrees
    // and 2.414.
    bulge = qzgeo::BulgeFromCentre(a, b, g.c, g.sweep > 0);
  }
  begin_ = AcGePoint3d(a.x, a.y, p1.z);
  end_ = AcGePoint3d(b.x, b.y, p2.z);
  bulge_ = bulge;
  return 1;
}

bool CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double distTol) const {
  if (null_ || other.null_) return false;
  return qzgeo::IsParallel(ToSeg(*this), ToSeg(other), angTol, distTol);
}

bool CGeBorder::IsSameDirc(const CGeBorder& other) const {
  if (null_ || other.null_) return false;
  Seg a = ToSeg(*this), b = ToSeg(other);
  Pt m = qzgeo::MidPoint(b);
  // Each tangent is taken where the borders face each other, starting from the middle of the other
  // one, because an arc's direction changes along its length. Perpendicular tangents give false.
  Pt ta = qzgeo::TangentNear(a, m), tb = qzgeo::TangentNear(b, qzgeo::ClosestPoint(a, m));
  return qzgeo::Dot(ta, tb) > 0;
}

int CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const {
  if (null_ || other.null_) return 0;
  for (const AcGePoint3d* p : {&begin_, &end_})
    for (const AcGePoint3d* q : {&other.begin_, &other.end_})
      if (qzgeo::Dist(P(*p), P(*q)) <= tol) return 1;
  return 0;
}

bool CGeBorder::IsSame(const CGeBorder& other, double tol) const {
  // Two null borders are the same; a null and a real one are not.
  if (null_ || other.null_) return null_ == other.null_;
  Seg a = ToSeg(*this), b = ToSeg(other);
  auto same = [&](const Seg& x, const Seg& y) {
    // The middles must agree too, since ends alone don't fix the edge: from (0,0) to (2,0), bulge
    // 1 passes through (1,-1) and bulge -1 through (1,1).
    return qzgeo::Dist(x.a, y.a) <= tol && qzgeo::Dist(x.b, y.b) <= tol &&
           qzgeo::Dist(qzgeo::MidPoint(x), qzgeo::MidPoint(y)) <= tol;
  };
  return same(a, b) || same(a, qzgeo::Reversed(b));
}

int CGeBorder::Split(const AcGePoint3dArray& points, CGeBorderArray& pieces, double tol) const {
  if (null_) return 0;
  Seg s = ToSeg(*this);
  double len = qzgeo::Length(s);
  std::vector<double> ts;
  for (int i = 0; i < points.length(); ++i) {
    Pt p = P(points[i]);
    double t = 0;
    Pt q = qzgeo::ClosestPoint(s, p, &t);
    if (qzgeo::Dist(p, q) > tol) continue;
    // t * len turns the parameter into a length, so tol means the same distance on short and long
    // borders. A cut this close to an end would leave a sliver.
    if (t * len <= tol || (1 - t) * len <= tol) continue;
    ts.push_back(t);
  }
  // The next loop compares each cut with the last one kept only, so the cuts must be in order. On
  // a length of 10, points at 4, 4 and 10 leave the cuts 0, 0.4 and 1, hence two pieces.
  std::sort(ts.begin(), ts.end());
  std::vector<double> cuts{0.0};
  for (double t : ts)
    if ((t - cuts.back()) * len > tol) cuts.push_back(t);
  cuts.push_back(1.0);
  if (cuts.size() > 2 && (cuts[cuts.size() - 1] - cuts[cuts.size() - 2]) * len <= tol) cuts.erase(cuts.end() - 2);
  int made = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Seg part = qzgeo::SubSeg(s, cuts[i], cuts[i + 1]);
    // The outer ends are copied, not computed, so the pieces still meet the neighbours of the
    // original exactly.
    if (i == 0) part.a = s.a;
    if (i + 2 == cuts.size()) part.b = s.b;
    // Starting from a copy carries the attach object, tags and mid-line flag over to each piece.
    CGeBorder b = *this;
    b.begin_ = P3(part.a);
    b.end_ = P3(part.b);
    b.bulge_ = s.IsArc() ? part.bulge : 0.0;
    pieces.Add(b);
    ++made;
  }
  return made;
}

void CGeBorder::MoveByZoom(const AcGeVector3d& v, double dist) {
  if (null_) return;
  double l = std::hypot(v.x, v.y);
  if (l <= 0) return;
  // Only the plan direction of v counts; its length and z have no effect.
  AcGeVector3d d(v.x / l * dist, v.y / l * dist, 0.0);
  if (!IsArc()) {
    begin_ += d;
    end_ += d;
    return;
  }
  // An arc keeps its centre and sweep: its radius grows by what the move carries its middle
  // away from the centre, so that it stays at one distance from where it was.
  const AcGePoint3d c = GetCenter();
  const double r = GetRadius();
  const AcGePoint3d mid = GetPointLCent();
  const AcGeVector3d out(mid.x - c.x, mid.y - c.y, 0.0);
  // The vector out is as long as the radius, so this is the shift's component along it. With
  // radius 10 and a shift of 2 straight outward, k becomes 1.2; a shift square to it changes
  // nothing.
  const double grow = (out.x * d.x + out.y * d.y) / r;
  if (r + grow <= 0) return;
  const double k = (r + grow) / r;
  // Scaling both ends about the centre keeps the sweep, so the bulge stays valid untouched.
  begin_ = AcGePoint3d(c.x + (begin_.x - c.x) * k, c.y + (begin_.y - c.y) * k, begin_.z);
  end_ = AcGePoint3d(c.x + (end_.x - c.x) * k, c.y + (end_.y - c.y) * k, end_.z);
}

int CGeBorder::GetSamplePoints(int n, AcGePoint3dArray& points) const {
  if (null_ || n <= 0) return 0;
  Seg s = ToSeg(*this);
  // Dividing by n + 1 leaves out the ends: n = 3 gives the parameters 0.25, 0.5 and 0.75.
  for (int i = 1; i <= n; ++i) points.append(P3(qzgeo::PointAt(s, static_cast<double>(i) / (n + 1))));
  return n;
}

int CGeBorder::GetPoly(AcDbPolyline& pl) const {
  if (null_) return 0;
  pl.reset(false, 0);
  pl.addVertexAt(0, AcGePoint2d(begin_.x, begin_.y), IsArc() ? bulge_ : 0.0, 0.0, 0.0);
  pl.addVertexAt(1, AcGePoint2d(end_.x, end_.y), 0.0, 0.0, 0.0);
  pl.setClosed(false);
  return 1;
}
