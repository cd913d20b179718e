// Catching an entity's world draw, and plan tests on what it drew.
#include "arx/ed/entity_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arx/db/color.h"
#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/tables.h"
#include "arx/ed/view.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Angles within this of an arc's ends count as on the arc.
constexpr double kAngleTol = 1e-9;

// Plan extents grown item by item.
struct Bounds {
  // Starting at opposite infinities lets the first point set both limits. With points (2,5) and
  // (-1,7) the box becomes -1..2 by 5..7.
  double minX = std::numeric_limits<double>::infinity(), minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity(), maxY = -std::numeric_limits<double>::infinity();
  bool any = false;
  void add(double x, double y) {
    any = true;
    // The stored limit goes first on purpose: std::min and std::max give back their first argument
    // when the second is NaN, so such a coordinate leaves the box alone, although `any` is already
    // set.
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  // The extents, when anything was added (not finite when nothing added was).
  bool give(double& x0, double& y0, double& x1, double& y1) const {
    // On false the caller's four variables keep whatever they held.
    if (!any) return false;
    x0 = minX;
    y0 = minY;
    x1 = maxX;
    y1 = maxY;
    return true;
  }
};

// Declared ahead because Collector::keep measures through it, while the definition needs the arc
// and text helpers further down.
void ItemExtents(const AcEdDrawnItem& item, Bounds& b);

// Keeps what is drawn as items, or (with `bounds`) only its extents, which needs no copy of it.
class Collector : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
 public:
  // Exactly one of out_ and bounds_ is set by the two constructors, and that choice decides for
  // the whole draw whether items are kept or only measured. Both targets are borrowed and must
  // outlive the collector.
  explicit Collector(AcEdEntityGeometry& out) : out_(&out) {}
  explicit Collector(Bounds& bounds) : bounds_(&bounds) {}

  // One object plays all three roles, so the traits an entity sets and the shapes it then draws
  // meet in the same state. The accessors are const but hand out a mutable object; the cast is
  // sound because both callers create their Collector as a non-const local.
  AcGiWorldGeometry& geometry() const override { return const_cast<Collector&>(*this); }
  AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<Collector&>(*this); }
  AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
  Adesk::Boolean isDragging() const override { return false; }

  void setColor(Adesk::UInt16 colorIndex) override { color_ = colorIndex; }
  void setTrueColor(const AcCmEntityColor&) override {}
  void setLayer(AcDbObjectId layerId) override { layer_ = layerId; }
  void setLineType(AcDbObjectId) override {}
  void setFillType(AcGiFillType fillType) override { fill_ = fillType; }
  Adesk::UInt16 color() const override { return color_; }
  AcDbObjectId layerId() const override { return layer_; }
  AcDbObjectId lineTypeId() const override { return AcDbObjectId(); }
  AcGiFillType fillType() const override { return fill_; }

  // Normals and markers are dropped, since the tests here work in plan. As in ARX world drawing
  // generally, false from a primitive means carry on, so the entity goes on to draw its remaining
  // pieces.
  Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) override {
    return points(AcEdDrawnItem::kPolyline, n, pts);
  }
  Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) override {
    return points(AcEdDrawnItem::kPolygon, n, pts);
  }
  Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d&) override {
    AcEdDrawnItem item = start(AcEdDrawnItem::kCircle);
    item.center = center;
    item.radius = std::fabs(radius);
    // A full sweep from the default start angle 0 lets a circle go through the same code as an
    // arc: OnArc then accepts every direction.
    item.sweep = kTwoPi;
    keep(std::move(item));
    return false;
  }
  Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweepAngle, AcGiArcType) override {
    AcEdDrawnItem item = start(AcEdDrawnItem::kArc);
    item.center = center;
    item.radius = std::fabs(radius);
    // Turns the arc into the form the tests expect: counter-clockwise in plan with a sweep that is
    // not negative. A start at 90 degrees with sweep 30 about a downward normal runs to 60, so it
    // is stored as start 60, sweep 30. The normal has to be handled before the sign: with sweep
    // -30 and a downward normal, the start goes to 120 and back to 90, giving 90 to 120.
    double a0 = std::atan2(startVector.y, startVector.x);
    double sweep = sweepAngle;
    // Seen from above, an arc about a downward normal runs clockwise.
    if (normal.z < 0.0) {
      a0 -= sweep;
    }
    if (sweep < 0.0) {
      a0 += sweep;
      sweep = -sweep;
    }
    item.startAngle = a0;
    item.sweep = std::min(sweep, kTwoPi);
    keep(std::move(item));
    return false;
  }
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d&, const AcGeVector3d& direction,
                      double height, double, double, const ACHAR* msg) override {
    AcEdDrawnItem item = start(AcEdDrawnItem::kText);
    item.position = position;
    item.direction = direction;
    item.height = height;
    item.text = msg ? msg : L"";
    keep(std::move(item));
    return false;
  }

 private:
  // Stamps the traits in force now. They stay in force from one primitive to the next until a set
  // call changes them, so the order of trait and draw calls in an entity's worldDraw matters.
  AcEdDrawnItem start(AcEdDrawnItem::Kind kind) const {
    AcEdDrawnItem item;
    item.kind = kind;
    item.color = color_;
    item.layer = layer_;
    item.fill = fill_;
    return item;
  }
  Adesk::Boolean points(AcEdDrawnItem::Kind kind, Adesk::UInt32 n, const AcGePoint3d* pts) {
    // Point lists without points are dropped here, which lets pointOn read the first point of a
    // collected item unchecked.
    if (n == 0 || !pts) return false;
    if (bounds_) {
      for (Adesk::UInt32 i = 0; i < n; ++i) bounds_->add(pts[i].x, pts[i].y);
      return false;
    }
    AcEdDrawnItem item = start(kind);
    item.points.assign(pts, pts + n);
    out_->items.push_back(std::move(item));
    return false;
  }
  void keep(AcEdDrawnItem&& item) {
    if (bounds_) ItemExtents(item, *bounds_);
    else out_->items.push_back(std::move(item));
  }

  AcEdEntityGeometry* out_ = nullptr;
  Bounds* bounds_ = nullptr;
  // The entity's own colour and layer are not read here: a draw that sets no traits yields colour
  // 256 (ByLayer), a default layer id and no fill.
  Adesk::UInt16 color_ = 256;
  AcDbObjectId layer_;
  AcGiFillType fill_ = kAcGiFillNever;
};

struct Rect {
  double minX, minY, maxX, maxY;
  // Edges count as inside. The limits are not sorted, so whoever builds a Rect must pass the
  // smaller value as the minimum.
  bool inside(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

bool OnArc(const AcEdDrawnItem& arc, double angle) {
  // A full turn has no ends to compare against, so it is settled before the modulo.
  if (arc.sweep >= kTwoPi - kAngleTol) return true;
  // Measures how far the angle lies past the start, brought into one turn. For an arc from 350
  // degrees with sweep 20, the angle 5 gives -345, then 15, which is on the arc. The second test
  // in the return catches an angle a hair before the start, which wraps to almost a full turn.
  double d = std::fmod(angle - arc.startAngle, kTwoPi);
  if (d < 0.0) d += kTwoPi;
  return d <= arc.sweep + kAngleTol || d >= kTwoPi - kAngleTol;
}

void ArcPoint(const AcEdDrawnItem& arc, double angle, double& x, double& y) {
  x = arc.center.x + arc.radius * std::cos(angle);
  y = arc.center.y + arc.radius * std::sin(angle);
}

// The text's box as a closed outline: its width is estimated from the characters.
std::vector<AcGePoint3d> TextBox(const AcEdDrawnItem& t) {
  // Only the plan part of the direction counts, and it is scaled to length 1. A direction with no
  // plan part falls back to the x axis, which avoids dividing by zero.
  double len = std::hypot(t.direction.x, t.direction.y);
  double ux = len > 0.0 ? t.direction.x / len : 1.0, uy = len > 0.0 ? t.direction.y / len : 0.0;
  // Each character is taken as 0.8 of the height wide: four characters of height 2 give a box 6.4
  // by 2. The corners run from the insertion point along the baseline, then up and back.
  double w = t.height * 0.8 * static_cast<double>(t.text.size());
  double h = t.height;
  const AcGePoint3d& p = t.position;
  return {p, AcGePoint3d(p.x + ux * w, p.y + uy * w, p.z),
          AcGePoint3d(p.x + ux * w - uy * h, p.y + uy * w + ux * h, p.z), AcGePoint3d(p.x - uy * h, p.y + ux * h, p.z)};
}

// The straight pieces of an item (a closed outline repeats its first point).
std::vector<AcGePoint3d> Outline(const AcEdDrawnItem& item) {
  if (item.kind == AcEdDrawnItem::kText) {
    auto box = TextBox(item);
    box.push_back(box.front());
    return box;
  }
  std::vector<AcGePoint3d> pts = item.points;
  // Two points already form the only edge a polygon of that size has, so closing starts at three.
  if (item.kind == AcEdDrawnItem::kPolygon && pts.size() > 2) pts.push_back(pts.front());
  return pts;
}

bool SegmentCrosses(double x0, double y0, double x1, double y1, const Rect& r) {
  // Liang-Barsky: does any part of the segment survive clipping to the rectangle?
  double t0 = 0.0, t1 = 1.0, dx = x1 - x0, dy = y1 - y0;
  // Each entry pair is one side of the rectangle: a negative p means the segment enters across
  // that side, a positive one that it leaves. From (-5,5) to (5,5) against 0..10 both ways, the
  // left side gives t0 = 0.5 and t1 stays 1, so the second half survives.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - r.minX, r.maxX - x0, y0 - r.minY, r.maxY - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it is either wholly beyond it or not limited by
    // it. A segment of zero length takes this path for all four sides and becomes a plain point
    // test.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    // Only strictly greater fails, so a segment that just touches an edge or a corner still
    // counts.
    if (t0 > t1) return false;
  }
  return true;
}

bool ArcCrosses(const AcEdDrawnItem& arc, const Rect& r) {
  double x, y;
  // An arc wholly within the rectangle cuts no edge, so its ends are tried first. Only the curve
  // itself counts: a rectangle inside a circle and clear of the curve does not cross it.
  ArcPoint(arc, arc.startAngle, x, y);
  if (r.inside(x, y)) return true;
  ArcPoint(arc, arc.startAngle + arc.sweep, x, y);
  if (r.inside(x, y)) return true;
  // Otherwise the arc must cut an edge of the rectangle.
  const double cx = arc.center.x, cy = arc.center.y, rr = arc.radius;
  auto hits = [&](bool vertical, double c, double lo, double hi) {
    // Distance from the centre to the line that carries the edge; h below is half the chord the
    // circle cuts from that line. With centre (0,0), radius 5 and the edge x = 3, h is 4 and the
    // candidates are (3,-4) and (3,4). Each must lie within the edge's length and on the arc's
    // sweep.
    double d = vertical ? c - cx : c - cy;
    if (std::fabs(d) > rr) return false;
    double h = std::sqrt(std::max(0.0, rr * rr - d * d));
    for (double s : {-h, h}) {
      double px = vertical ? c : cx + s;
      double py = vertical ? cy + s : c;
      double along = vertical ? py : px;
      if (along >= lo && along <= hi && OnArc(arc, std::atan2(py - cy, px - cx))) return true;
    }
    return false;
  };
  return hits(true, r.minX, r.minY, r.maxY) || hits(true, r.maxX, r.minY, r.maxY) ||
         hits(false, r.minY, r.minX, r.maxX) || hits(false, r.maxY, r.minX, r.maxX);
}

void ItemExtents(const AcEdDrawnItem& item, Bounds& b) {
  switch (item.kind) {
    case AcEdDrawnItem::kCircle:
    case AcEdDrawnItem::kArc: {
      double x, y;
      ArcPoint(item, item.startAngle, x, y);
      b.add(x, y);
      ArcPoint(item, item.startAngle + item.sweep, x, y);
      b.add(x, y);
      // Besides its ends, an arc can reach furthest only at 0, 90, 180 or 270 degrees. Radius 10
      // about the origin from 45 to 135 degrees has both ends at y 7.07, and the 90 degree point
      // lifts the top to 10.
      for (int k = 0; k < 4; ++k) {
        double a = k * kPi / 2.0;
        if (OnArc(item, a)) {
          ArcPoint(item, a, x, y);
          b.add(x, y);
        }
      }
      return;
    }
    case AcEdDrawnItem::kText:
      for (const auto& p : TextBox(item)) b.add(p.x, p.y);
      return;
    default:
      // A polygon closes on its first point: its points are its extents.
      for (const auto& p : item.points) b.add(p.x, p.y);
      return;
  }
}

// Even-odd test of a plan point against a polygon's vertices.
bool InPolygon(const std::vector<AcGePoint3d>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const AcGePoint3d& a = pts[i];
    const AcGePoint3d& b = pts[j];
    // Counts the edges to the right of the point. Comparing with > at both ends counts a vertex
    // level with the point once, and skips horizontal edges, so the division never sees a zero
    // height.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double SegmentDistance(double px, double py, const AcGePoint3d& a, const AcGePoint3d& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Position of the foot of the perpendicular along the segment, then held to its ends. For (0,0)
  // to (10,0) and the point (13,4), t is 1.3, becomes 1, and the distance is 5. A segment of zero
  // length is measured as its first point.
  double t = len2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

bool AcEdEntityGeometry::extents(double& minX, double& minY, double& maxX, double& maxY) const {
  Bounds b;
  for (const auto& item : items) ItemExtents(item, b);
  return b.give(minX, minY, maxX, maxY);
}

bool AcEdEntityGeometry::insideRectangle(double minX, double minY, double maxX, double maxY) const {
  double a, b, c, d;
  if (!extents(a, b, c, d)) return false;
  return a >= minX && c <= maxX && b >= minY && d <= maxY;
}

bool AcEdEntityGeometry::crossesRectangle(double minX, double minY, double maxX, double maxY) const {
  Rect r{minX, minY, maxX, maxY};
  for (const auto& item : items) {
    if (item.kind == AcEdDrawnItem::kCircle || item.kind == AcEdDrawnItem::kArc) {
      if (ArcCrosses(item, r)) return true;
      continue;
    }
    std::vector<AcGePoint3d> pts = Outline(item);
    if (pts.size() == 1 && r.inside(pts[0].x, pts[0].y)) return true;
    // Once no edge meets the rectangle, it lies either wholly inside or wholly outside the
    // polygon, so the fill test that follows needs only one point, the centre. It must stay after
    // this loop.
    for (size_t i = 1; i < pts.size(); ++i)
      if (SegmentCrosses(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, r)) return true;
    // A filled polygon is drawn solid: a rectangle inside it, clear of its edges, meets it too.
    if (item.kind == AcEdDrawnItem::kPolygon && item.fill == kAcGiFillAlways && item.points.size() > 2 &&
        InPolygon(item.points, (r.minX + r.maxX) / 2.0, (r.minY + r.maxY) / 2.0))
      return true;
  }
  return false;
}

bool AcEdEntityGeometry::touchesView() const {
  if (items.empty()) return false;
  const AcEdView::Window& w = AcEdView::current();
  if (!w.bounded) return true;
  return crossesRectangle(w.minX, w.minY, w.maxX, w.maxY);
}

double AcEdEntityGeometry::distanceTo(double x, double y) const {
  double best = std::numeric_limits<double>::max();
  for (const auto& item : items) {
    if (item.kind == AcEdDrawnItem::kCircle || item.kind == AcEdDrawnItem::kArc) {
      double a = std::atan2(y - item.center.y, x - item.center.x);
      // Where the arc covers the point's direction, the nearest place lies straight along the
      // radius; otherwise it is one of the ends. For radius 5 from 0 to 90 degrees about the
      // origin, (8,0) is 3 away, while (0,-5) is 7.07 from the end (5,0).
      if (OnArc(item, a)) {
        best = std::min(best, std::fabs(std::hypot(x - item.center.x, y - item.center.y) - item.radius));
      } else {
        double ex, ey;
        ArcPoint(item, item.startAngle, ex, ey);
        best = std::min(best, std::hypot(x - ex, y - ey));
        ArcPoint(item, item.startAngle + item.sweep, ex, ey);
        best = std::min(best, std::hypot(x - ex, y - ey));
      }
      continue;
    }
    // Distance goes to the outline only: a point within a text box or a filled polygon gets its
    // distance to the nearest side, not zero.
    std::vector<AcGePoint3d> pts = Outline(item);
    if (pts.size() == 1) best = std::min(best, std::hypot(x - pts[0].x, y - pts[0].y));
    for (size_t i = 1; i < pts.size(); ++i) best = std::min(best, SegmentDistance(x, y, pts[i - 1], pts[i]));
  }
  return best;
}

bool AcEdEntityGeometry::pointOn(AcGePoint3d& pt) const {
  if (items.empty()) return false;
  const AcEdDrawnItem& item = items.front();
  switch (item.kind) {
    case AcEdDrawnItem::kCircle:
    case AcEdDrawnItem::kArc: {
      double x, y;
      // For a circle this is the angle pi, its leftmost point.
      ArcPoint(item, item.startAngle + item.sweep / 2.0, x, y);
      pt.set(x, y, item.center.z);
      return true;
    }
    case AcEdDrawnItem::kText:
      pt = item.position;
      return true;
    default:
      // Relies on at least one point in the list, as Collector::points ensures; items put in by
      // other means must keep to that.
      if (item.points.size() == 1) {
        pt = item.points[0];
      } else {
        const AcGePoint3d& a = item.points[0];
        const AcGePoint3d& b = item.points[1];
        pt.set((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
      }
      return true;
  }
}

void AcEdCollectGeometry(AcDbEntity& entity, AcEdEntityGeometry& out) {
  // Adds to `out` without clearing it, so drawing several entities into one geometry joins their
  // items.
  Collector collector(out);
  entity.worldDraw(&collector);
}

bool AcEdDrawnExtents(AcDbEntity& entity, double& minX, double& minY, double& maxX, double& maxY) {
  Bounds b;
  // Same draw as AcEdCollectGeometry, but point lists go straight into the bounds and are not
  // copied.
  Collector collector(b);
  entity.worldDraw(&collector);
  return b.give(minX, minY, maxX, maxY);
}

namespace {

// The database's plan index measures entities by what they draw here, so that the boxes it
// answers with hold everything the selection tests look at.
bool MeasureDrawn(AcDbEntity& entity, AcDbPlanBox& drawn) {
  return AcEdDrawnExtents(entity, drawn.minX, drawn.minY, drawn.maxX, drawn.maxY);
}

// The variable exists for its initialiser, which installs MeasureDrawn during static
// initialisation; its value is not read here, hence the attribute.
[[maybe_unused]] const AcDbEntityMeasure kMeasureBefore = acdbSetEntityMeasure(&MeasureDrawn);

}  // namespace

AcGePoint3d AcEdPointOnEntity(AcDbEntity& entity) {
  AcEdEntityGeometry g;
  AcEdCollectGeometry(entity, g);
  AcGePoint3d pt;
  // The result is not checked: when nothing was drawn, pointOn leaves pt at its default, the
  // origin.
  g.pointOn(pt);
  return pt;
}

bool AcEdLayerShown(const AcDbEntity& entity) { return AcEdLayerShown(entity.layerId()); }

bool AcEdLayerShown(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return true;
  // Read into a local first, because the record must not be used after close.
  bool shown = layer->isVisible();
  layer->close();
  return shown;
}

unsigned AcEdResolveColor(const AcEdDrawnItem& item) {
  int index = item.color;
  if (index == 256) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, item.layer, AcDb::kForRead) == Acad::eOk) {
      // Taken by value so that the colour outlives the closed record. A layer with a true colour
      // answers with it directly and skips the palette.
      AcCmColor c = layer->color();
      layer->close();
      if (c.isByColor()) return c.rgb();
      index = c.colorIndex();
    } else {
      index = 7;
    }
  }
  // Also catches index 0 (ByBlock) and a layer whose own index is 256, so ByLayer is followed only
  // once.
  if (index < 1 || index > 255) index = 7;
  return AcCmEntityColor::lookUpRGB(index);
}
