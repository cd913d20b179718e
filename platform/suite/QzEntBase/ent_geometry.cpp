// Outline drawing, areas, label points, transforms and strips for the entity classes.
#include "suite/QzEntBase/ent_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/ge/bulge.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_loop.h"

namespace QzEntGeo {

namespace {

// The bulge belongs to the segment that leaves this vertex towards the next one; the last vertex
// of a chain carries 0.
struct ChainVtx {
  AcGePoint2d pt;
  double bulge = 0.0;
};

// A turn by +90 degrees: (1, 0) gives (0, 1). The length is kept, so a unit direction can be
// scaled straight to the offset.
AcGeVector2d LeftOf(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x); }

// Offsets every segment of an open chain by d to its left and re-joins the pieces.
std::vector<ChainVtx> OffsetChain(const AcDbPolyline& centre, double d) {
  const auto& v = centre.vertices();
  const size_t n = v.size();
  // One source segment after its move, not yet joined to its neighbours. Segments of no length
  // produce none, so indices here need not match the vertices of the centre line.
  struct Piece {
    AcGePoint2d a, b;
    double bulge;
    bool line;
  };
  std::vector<Piece> pieces;
  pieces.reserve(n);
  for (size_t i = 0; i + 1 < n; ++i) {
    const AcGePoint2d p0 = v[i].pt, p1 = v[i + 1].pt;
    const double b = v[i].bulge;
    bulge::Arc arc;
    if (bulge::arcOf(p0, p1, b, arc)) {
      // Travelling counter-clockwise the centre lies on the left.
      const double r = arc.radius + (arc.sweep > 0 ? -d : d);
      // A counter-clockwise arc of radius 10 moved 3 to the left keeps radius 7. Moved by 12 the
      // radius would be -2, so no arc remains and its chord takes its place, flagged as a line so
      // that it can be mitred.
      if (r <= 0.0) {
        pieces.push_back({p0, p1, 0.0, true});
        continue;
      }
      const double a0 = arc.startAngle, a1 = arc.endAngle;
      AcGePoint2d q0(arc.center.x + r * std::cos(a0), arc.center.y + r * std::sin(a0));
      AcGePoint2d q1(arc.center.x + r * std::cos(a1), arc.center.y + r * std::sin(a1));
      // The moved arc keeps its centre and its angles. A bulge depends on the sweep alone, so the
      // old value still holds.
      pieces.push_back({q0, q1, b, false});
    } else {
      AcGeVector2d dir = p1 - p0;
      const double len = dir.length();
      // A segment without length has no direction to move along, and dividing by len would fail.
      if (len <= 1e-12) continue;
      dir /= len;
      const AcGeVector2d off = LeftOf(dir) * d;
      pieces.push_back({p0 + off, p1 + off, 0.0, true});
    }
  }
  std::vector<ChainVtx> out;
  out.reserve(2 * pieces.size() + 1);
  for (size_t k = 0; k < pieces.size(); ++k) {
    Piece& cur = pieces[k];
    if (k == 0) {
      out.push_back({cur.a, cur.bulge});
    } else {
      const Piece& prev = pieces[k - 1];
      bool joined = false;
      if (prev.line && cur.line) {
        // Mitre: where the two moved lines meet, unless they are parallel or meet too far away.
        const AcGeVector2d u = prev.b - prev.a, w = cur.b - cur.a;
        const double cross = u.x * w.y - u.y * w.x;
        // The cross product is measured against both lengths, so the test depends on the angle
        // between the lines and not on the size of the drawing.
        if (std::fabs(cross) > 1e-12 * u.length() * w.length()) {
          const AcGeVector2d ac = cur.a - prev.a;
          // t is the fraction along the previous line. For (0,0), (10,0), (10,10) and d = 1 the
          // moved lines start at (0,1) and (9,0), u = (10,0), w = (0,10), cross = 100 and t = 0.9,
          // so the corner lies at (9,1).
          const double t = (ac.x * w.y - ac.y * w.x) / cross;
          const AcGePoint2d x = prev.a + u * t;
          // At sharp corners the mitre runs far out; beyond five times the offset the two pieces
          // are linked by a straight segment instead.
          if (x.distanceTo(prev.b) <= 5.0 * std::fabs(d) + 1e-9) {
            out.back().bulge = prev.bulge;
            out.push_back({x, cur.bulge});
            joined = true;
          }
        }
      }
      if (!joined) {
        // The previous piece stops at its own end, and a straight segment leads to the start of
        // the next one. When both points coincide, as where arcs and lines meet tangentially, one
        // vertex serves both and takes the bulge of the piece that leaves it.
        out.push_back({prev.b, 0.0});
        if (prev.b.distanceTo(cur.a) > 1e-9)
          out.push_back({cur.a, cur.bulge});
        else
          out.back().bulge = cur.bulge;
      }
    }
    if (k + 1 == pieces.size()) out.push_back({cur.b, 0.0});
  }
  return out;
}

}  // namespace

bool DrawPolyline(AcGiWorldDraw* mode, const AcDbPolyline& pl) {
  const auto& v = pl.vertices();
  const size_t n = v.size();
  // Too few vertices draw nothing, and false tells the caller to go on, since true stands for an
  // aborted drawing.
  if (n < 2) return false;
  const double z = pl.elevation();
  const size_t segs = pl.isClosed() ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    const AcGePoint2d p0 = v[i].pt, p1 = v[(i + 1) % n].pt;
    bulge::Arc arc;
    bool stop = false;
    if (bulge::arcOf(p0, p1, v[i].bulge, arc)) {
      // The arc is passed with a positive sweep, so the direction has to come from the normal: a
      // clockwise arc is drawn about -Z, starting from the same point.
      const AcGeVector3d normal = arc.sweep > 0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
      const AcGeVector3d start(std::cos(arc.startAngle), std::sin(arc.startAngle), 0.0);
      stop = mode->geometry().circularArc(AcGePoint3d(arc.center.x, arc.center.y, z), arc.radius, normal, start,
                                          std::fabs(arc.sweep));
    } else {
      AcGePoint3d pts[2] = {AcGePoint3d(p0.x, p0.y, z), AcGePoint3d(p1.x, p1.y, z)};
      stop = mode->geometry().polyline(2, pts);
    }
    if (stop) return true;
  }
  return false;
}

bool DrawFilledRegion(AcGiWorldDraw* mode, const AcDbPolyline& pl) {
  const auto& v = pl.vertices();
  const size_t n = v.size();
  // Two vertices are enough when a bulge gives them an area. Outlines that enclose nothing are
  // left out here, before the fill type is touched.
  if (n < 2 || std::fabs(SignedArea(pl)) <= 1e-9) return false;
  const double z = pl.elevation();
  std::vector<AcGePoint3d> pts;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d p0 = v[i].pt, p1 = v[(i + 1) % n].pt;
    pts.emplace_back(p0.x, p0.y, z);
    if (!bulge::isArc(p0, p1, v[i].bulge)) continue;
    // One chord for every 5 degrees of the arc's sweep.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(bulge::sweepOf(v[i].bulge)) / 0.0872664626)));
    // Only inner points are added: the start is already in the list, and the end comes in as the
    // next vertex. An arc of 12 degrees has 3 chords and so 2 inner points.
    for (int k = 1; k < steps; ++k) {
      const AcGePoint2d q = bulge::pointAt(p0, p1, v[i].bulge, static_cast<double>(k) / steps);
      pts.emplace_back(q.x, q.y, z);
    }
  }
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // The fill type stays in force for whatever is drawn next, so the earlier one is put back after
  // the polygon, also when the drawing was aborted.
  const AcGiFillType before = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  const bool stop = mode->geometry().polygon(static_cast<Adesk::UInt32>(pts.size()), pts.data());
  traits.setFillType(before);
  return stop;
}

double SignedArea(const AcDbPolyline& pl) {
  const auto& v = pl.vertices();
  if (v.size() < 2) return 0.0;
  std::vector<AcGePoint2d> pts;
  std::vector<double> b;
  pts.reserve(v.size());
  b.reserve(v.size());
  for (const auto& x : v) {
    pts.push_back(x.pt);
    b.push_back(x.bulge);
  }
  // On an open polyline the last bulge belongs to no drawn segment; left in place it would make
  // the closing line an arc and change the area.
  if (!pl.isClosed()) b.back() = 0.0;
  return bulge::loopArea(pts.data(), b.data(), static_cast<int>(pts.size()));
}

bool LabelPoint(const AcDbPolyline& pl, AcGePoint3d& out) {
  const auto& v = pl.vertices();
  // Two vertices can enclose an area only if an arc joins them; the area test further down settles
  // the remaining cases.
  if (v.size() < 3 && !(v.size() == 2 && v[0].bulge != 0.0)) return false;
  qzgeo::Loop loop = qzcad::LoopOf(pl);
  if (!pl.isClosed() && !loop.empty()) loop.back().bulge = 0.0;
  if (std::fabs(qzgeo::SignedArea(loop)) <= 1e-9) return false;
  qzgeo::MakeCCW(loop);
  // Centroid of the outline with its arcs sampled.
  std::vector<AcGePoint2d> ring;
  for (size_t i = 0; i < loop.size(); ++i) {
    const qzgeo::Vtx& a = loop[i];
    const qzgeo::Vtx& c = loop[(i + 1) % loop.size()];
    const int steps = a.bulge != 0.0 ? 16 : 1;
    for (int s = 0; s < steps; ++s)
      ring.push_back(bulge::pointAt(AcGePoint2d(a.x, a.y), AcGePoint2d(c.x, c.y), a.bulge, double(s) / steps));
  }
  // area sums the cross products and so holds twice the enclosed area, which is why the centroid
  // divides by 3 * area and not by 6. A square from (0,0) to (2,2) gives area 8 and cx 24, hence x
  // = 24 / 24 = 1.
  double area = 0.0, cx = 0.0, cy = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = ring[i];
    const AcGePoint2d& q = ring[(i + 1) % ring.size()];
    const double cr = p.x * q.y - q.x * p.y;
    area += cr;
    cx += (p.x + q.x) * cr;
    cy += (p.y + q.y) * cr;
  }
  qzgeo::Pt pick{0, 0};
  bool found = false;
  if (std::fabs(area) > 1e-12) {
    pick = {cx / (3.0 * area), cy / (3.0 * area)};
    found = qzgeo::Locate(loop, pick, 1e-6) == 1;
  }
  // The centroid of an L or U shape can fall outside the outline; a point is then searched for
  // within it.
  if (!found) found = qzgeo::InteriorPoint(loop, pick);
  if (!found) return false;
  out.set(pick.x, pick.y, pl.elevation());
  return true;
}

void TransformPolyline(AcDbPolyline& pl, const AcGeMatrix3d& xform) {
  // The vertices are copied because reset empties pl before it is filled again.
  const std::vector<AcDbPolyline::Vertex> v = pl.vertices();
  const bool closed = pl.isClosed();
  const double elevation = pl.elevation();
  AcGeVector3d ux(1, 0, 0), uy(0, 1, 0);
  ux.transformBy(xform);
  uy.transformBy(xform);
  // The images of the X and Y axes turn clockwise only under a mirror, and then each arc must bend
  // the other way.
  const bool mirrored = ux.x * uy.y - ux.y * uy.x < 0.0;
  const double scale = ux.length();
  AcGePoint3d base(0, 0, elevation);
  base.transformBy(xform);
  double newElevation = base.z;
  pl.reset(false, 0);
  for (size_t i = 0; i < v.size(); ++i) {
    AcGePoint3d p(v[i].pt.x, v[i].pt.y, elevation);
    p.transformBy(xform);
    // The first vertex sets the new elevation; the transformed origin serves only for a polyline
    // without vertices.
    if (i == 0) newElevation = p.z;
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(p.x, p.y), mirrored ? -v[i].bulge : v[i].bulge,
                   v[i].startWidth * scale, v[i].endWidth * scale);
  }
  pl.setClosed(closed);
  pl.setElevation(newElevation);
}

void CopyPolyline(const AcDbPolyline& src, AcDbPolyline& pl) {
  // The closed flag and elevation are read from src after pl has been reset, so copying a polyline
  // onto itself has to stop here.
  if (&src == &pl) return;
  const std::vector<AcDbPolyline::Vertex> v = src.vertices();
  pl.reset(false, 0);
  for (size_t i = 0; i < v.size(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), v[i].pt, v[i].bulge, v[i].startWidth, v[i].endWidth);
  pl.setClosed(src.isClosed());
  pl.setElevation(src.elevation());
}

bool StripOutline(const AcDbPolyline& centre, double leftWidth, double rightWidth, AcDbPolyline& out) {
  if (centre.numVerts() < 2) return false;
  const std::vector<ChainVtx> left = OffsetChain(centre, leftWidth);
  // A negative offset to the left is an offset to the right, so one function serves both sides.
  const std::vector<ChainVtx> right = OffsetChain(centre, -rightWidth);
  if (left.size() < 2 || right.size() < 2) return false;
  out.reset(false, 0);
  unsigned k = 0;
  // The left side runs forwards, and its last bulge is 0 to make a straight end. A centre line
  // from (0,0) to (10,0) with widths 1 and 2 gives (0,1), (10,1), (10,-2), (0,-2).
  for (size_t i = 0; i < left.size(); ++i)
    out.addVertexAt(k++, left[i].pt, i + 1 < left.size() ? left[i].bulge : 0.0);
  // The right side runs backwards. The segment leaving vertex i is then the one that began at i -
  // 1, and its bulge changes sign because it is travelled the other way.
  for (size_t i = right.size(); i-- > 0;)
    out.addVertexAt(k++, right[i].pt, i > 0 ? -right[i - 1].bulge : 0.0);
  out.setClosed(true);
  out.setElevation(centre.elevation());
  return true;
}

bool SamePolyline(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  if (a.numVerts() != b.numVerts() || a.isClosed() != b.isClosed()) return false;
  if (std::fabs(a.elevation() - b.elevation()) > tol) return false;
  // Vertices are compared index by index, so the same loop with another start vertex or direction
  // counts as different. Segment widths are not compared.
  for (unsigned i = 0; i < a.numVerts(); ++i) {
    const auto& x = a.vertices()[i];
    const auto& y = b.vertices()[i];
    if (x.pt.distanceTo(y.pt) > tol || std::fabs(x.bulge - y.bulge) > tol) return false;
  }
  return true;
}

}  // namespace QzEntGeo
