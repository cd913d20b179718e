// Curve geometry: polyline area with bulges, lengths and parameters, extents,
// intersections, transforms, and what the curves draw.
#include <cmath>

#include "arx/ge/arc2d.h"
#include "arx/ge/line2d.h"
#include "platform/arx/db/db_fixture.h"
#include "platform/arx/db/recording_draw.h"

namespace {

// Written out to double precision, because the areas and lengths below are checked to 1e-9.
constexpr double kPi = 3.14159265358979323846;

TEST(PolylineArea, WithBulges) {
  // A bulge is the tangent of a quarter of the arc's angle: 90 degrees / 4 = 22.5 degrees = pi/8.
  // A half circle accordingly has bulge 1, and a negative sign turns the arc clockwise.
  const double half = std::tan(kPi / 8);  // a quarter circle
  struct Case {
    const char* name;
    AcDbPolyline* pl;
    double area;
  };
  // A half circle on a side of 10 has radius 5 and area 12.5 pi, added where it bulges out and
  // taken off where it bulges in. The rounded corner is the triangle of 50 plus the arc's segment
  // of 25 pi - 50, together a quarter disc of radius 10. Turning a shape the other way round must
  // not make its area negative.
  Case cases[] = {
      {"square", makePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 100},
      {"square clockwise", makePolyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 100},
      {"circle as two bulges", makePolyline({{5, 0, 1}, {-5, 0, 1}}), kPi * 25},
      {"circle as two bulges clockwise", makePolyline({{5, 0, -1}, {-5, 0, -1}}), kPi * 25},
      {"semicircle bulging out", makePolyline({{0, 0, 1}, {10, 0}, {10, 10}, {0, 10}}),
       100 + kPi * 25 / 2},
      {"semicircle bulging in", makePolyline({{0, 0, -1}, {10, 0}, {10, 10}, {0, 10}}),
       100 - kPi * 25 / 2},
      {"quarter-round corner", makePolyline({{0, 0}, {10, 0, half}, {0, 10}}), kPi * 100 / 4},
      {"open counts as closed", makePolyline({{0, 0}, {10, 0}, {10, 10}}, false), 50},
      // The last bulge of an open polyline has no segment and adds nothing.
      {"open ignores last bulge", makePolyline({{0, 0}, {10, 0}, {10, 10, 1}}, false), 50},
  };
  for (Case& c : cases) {
    // Starts at a value no area can have, so a result that was never written does not pass.
    double area = -1;
    ASSERT_EQ(c.pl->getArea(area), Acad::eOk) << c.name;
    EXPECT_NEAR(area, c.area, 1e-9) << c.name;
    delete c.pl;
  }
}

TEST(PolylineGeometry, LengthParametersAndExtents) {
  // Two half circles of radius 5 about the origin, counterclockwise from (5, 0). Each covers one
  // unit of parameter.
  AcDbPolyline* circle = makePolyline({{5, 0, 1}, {-5, 0, 1}});
  EXPECT_NEAR(circle->length(), 10 * kPi, 1e-9);
  double end = 0, dist = 0;
  circle->getEndParam(end);
  EXPECT_EQ(end, 2.0);
  // One and a half arcs of 5 pi each make 7.5 pi.
  circle->getDistAtParam(1.5, dist);
  EXPECT_NEAR(dist, 7.5 * kPi, 1e-9);
  AcGePoint3d p;
  ASSERT_EQ(circle->getPointAtParam(0.5, p), Acad::eOk);
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 5, 1e-9);
  double param = -1;
  // The inverse lookup: (0, -5) is the middle of the second arc, hence 1 + 0.5. The centre lies
  // off the curve and is refused rather than moved to the nearest point.
  ASSERT_EQ(circle->getParamAtPoint(AcGePoint3d(0, -5, 0), param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-9);
  EXPECT_EQ(circle->getParamAtPoint(AcGePoint3d(0, 0, 0), param), Acad::eInvalidInput);
  AcDbExtents ext;
  ASSERT_EQ(circle->getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, -5, 1e-9);
  // Both vertices have y = 0, so the 5 can come from nothing but the arcs; extents taken from the
  // vertices alone would fail here.
  EXPECT_NEAR(ext.maxPoint().y, 5, 1e-9);
  EXPECT_NEAR(ext.minPoint().y, -5, 1e-9);
  delete circle;
}

TEST(PolylineEdit, VerticesAndSegments) {
  AcDbPolyline pl;
  // An index may be at most the number of vertices, so an empty polyline takes index 0 alone.
  EXPECT_EQ(pl.addVertexAt(1, AcGePoint2d(0, 0)), Acad::eInvalidIndex);
  ASSERT_EQ(pl.addVertexAt(0, AcGePoint2d(10, 0)), Acad::eOk);
  // Inserting at 0 moves (10, 0) up to index 1. The bulge belongs to the new vertex and shapes the
  // segment that starts there.
  ASSERT_EQ(pl.addVertexAt(0, AcGePoint2d(0, 0), 0.5), Acad::eOk);
  ASSERT_EQ(pl.addVertexAt(2, AcGePoint2d(10, 10)), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 3u);
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kArc);
  EXPECT_EQ(pl.segType(1), AcDbPolyline::kLine);
  // The last vertex of an open polyline starts no segment. Closing it gives that vertex the
  // straight segment back to the first.
  EXPECT_EQ(pl.segType(2), AcDbPolyline::kEmpty);
  pl.setClosed(true);
  EXPECT_EQ(pl.segType(2), AcDbPolyline::kLine);
  AcGeCircArc2d arc;
  ASSERT_EQ(pl.getArcSegAt(0, arc), Acad::eOk);
  // With the numbers put in: 10 x 1.25 / 2 = 6.25.
  EXPECT_NEAR(arc.radius(), 6.25, 1e-9);  // chord 10, bulge 0.5: r = d (1 + b^2) / 4b
  AcGeLineSeg2d seg;
  // An arc segment is not handed out as its chord; the caller has to ask for the type first.
  EXPECT_EQ(pl.getLineSegAt(0, seg), Acad::eNotApplicable);
  EXPECT_EQ(pl.getLineSegAt(1, seg), Acad::eOk);
  pl.setElevation(3000);
  AcGePoint3d p;
  pl.getPointAt(2, p);
  EXPECT_EQ(p.z, 3000);
  double b = 0;
  EXPECT_EQ(pl.getBulgeAt(7, b), Acad::eInvalidIndex);
  EXPECT_EQ(pl.removeVertexAt(3), Acad::eInvalidIndex);
  ASSERT_EQ(pl.reverseCurve(), Acad::eOk);
  // Reversed: the arc now runs from (10,0) back to (0,0) the other way round.
  AcGePoint2d q;
  // Vertex 0 stays at (0, 0) and the others change places, so (10, 0) is now at index 2. The bulge
  // is stored with the vertex where its segment starts, so it has moved there from vertex 0, with
  // its sign reversed.
  pl.getPointAt(2, q);
  pl.getBulgeAt(2, b);
  EXPECT_EQ(q.x, 10);
  EXPECT_EQ(b, -0.5);
  double before = 0, after = 0;
  // The clone belongs to no database, so the test deletes it. Reversing it again leaves two
  // polylines of opposite direction, whose areas must agree.
  AcDbPolyline* copy = AcDbPolyline::cast(pl.clone());
  copy->reverseCurve();
  pl.getArea(before);
  copy->getArea(after);
  EXPECT_NEAR(before, after, 1e-9);
  delete copy;
}

TEST(CurveIntersections, PlanCurvesMeetWhereExpected) {
  AcDbPolyline* square = makePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // Passes through the square's corners (10, 0) and (10, 10). Two sides meet at each of them, so a
  // point found on both sides may be reported just once.
  AcDbPolyline* circle = makePolyline({{15, 5, 1}, {5, 5, 1}});  // centre (10,5), r 5
  AcDbLine tangent(AcGePoint3d(0, 10, 0), AcGePoint3d(20, 10, 0));
  AcDbArc arc(AcGePoint3d(10, 5, 0), 5, 0, kPi);  // upper half of the same circle
  AcDbCircle far(AcGePoint3d(100, 100, 0), AcGeVector3d(0, 0, 1), 1);
  struct Case {
    const char* name;
    const AcDbEntity* a;
    const AcDbEntity* b;
    int count;
  };
  // The tangent line touches the circle at (10, 10). Along the top of the square it overlaps a
  // whole side, and the two ends of the overlap are expected. The arc is the upper half and so
  // loses the meeting at (10, 0).
  const Case cases[] = {
      {"square and circle", square, circle, 2},
      {"circle and tangent line", circle, &tangent, 1},
      {"square and tangent line along its edge", square, &tangent, 2},
      {"arc and square", &arc, square, 1},
      {"far apart", square, &far, 0},
  };
  for (const Case& c : cases)
    for (int order = 0; order < 2; ++order) {
      // Both orders are tried, as the answer must not depend on which curve is asked.
      AcGePoint3dArray pts;
      const AcDbEntity* x = order ? c.b : c.a;
      const AcDbEntity* y = order ? c.a : c.b;
      ASSERT_EQ(x->intersectWith(y, AcDb::kOnBothOperands, pts), Acad::eOk) << c.name;
      EXPECT_EQ(pts.length(), c.count) << c.name << (order ? " (swapped)" : "");
    }
  delete square;
  delete circle;
}

TEST(CurveTransforms, MirrorKeepsTheShapeAndArea) {
  AcDbPolyline* pl = makePolyline({{0, 0, 1}, {10, 0}, {10, 10}, {0, 10}});
  double before = 0, after = 0;
  pl->getArea(before);
  AcGeMatrix3d mirror;
  // The matrix starts as the identity, so this one entry makes it a mirror.
  mirror.entry[0][0] = -1;  // x -> -x
  ASSERT_EQ(pl->transformBy(mirror), Acad::eOk);
  pl->getArea(after);
  EXPECT_NEAR(after, before, 1e-9);
  double b = 0;
  pl->getBulgeAt(0, b);
  // Mirroring reverses the sense of turning while the vertices keep their order, so the bulge has
  // to change sign, or the half circle would end up inside the square.
  EXPECT_EQ(b, -1);
  AcDbExtents ext;
  pl->getGeomExtents(ext);
  EXPECT_NEAR(ext.minPoint().y, -5, 1e-9);  // the bulge still hangs below
  EXPECT_NEAR(ext.maxPoint().x, 0, 1e-9);

  AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  // An arc runs counterclockwise from start to end, so a mirror swaps the two: the quarter from
  // (1, 0) to (0, 1) becomes the one from (0, 1) to (-1, 0). Keeping the order would describe the
  // other three quarters.
  EXPECT_NEAR(s.x, 0, 1e-12);
  EXPECT_NEAR(s.y, 1, 1e-12);
  EXPECT_NEAR(e.x, -1, 1e-12);
  EXPECT_NEAR(arc.totalAngle(), kPi / 2, 1e-12);

  AcGeMatrix3d stretch;
  // Doubling x alone would turn the half circle into part of an ellipse, which a bulge cannot
  // express, so the transform is refused.
  stretch.entry[0][0] = 2;
  EXPECT_EQ(pl->transformBy(stretch), Acad::eCannotScaleNonUniformly);
  delete pl;
}

TEST(WorldDraw, PolylineDrawsLinesArcsAndWideBands) {
  AcDbPolyline* pl = makePolyline({{0, 0}, {10, 0, 1}, {10, 10}, {0, 10}});
  RecordingDraw draw;
  // Set to a value other than the one a band is drawn with, so that the check at the end can tell
  // whether it was put back.
  draw.setFillType(kAcGiFillNever);
  ASSERT_TRUE(pl->worldDraw(&draw));
  // The line up to (10, 0), the arc, and the two remaining sides joined in one call: straight
  // segments are gathered until an arc breaks the run.
  ASSERT_EQ(draw.calls.size(), 3u);
  EXPECT_EQ(draw.calls[0].what, "polyline");
  EXPECT_EQ(draw.calls[1].what, "arc");
  EXPECT_NEAR(draw.calls[1].radius, 5, 1e-12);
  // Compared by size, so the direction in which the arc is drawn stays open.
  EXPECT_NEAR(std::fabs(draw.calls[1].sweep), kPi, 1e-12);
  EXPECT_EQ(draw.calls[2].what, "polyline");
  EXPECT_EQ(draw.calls[2].pts.size(), 3u);  // (10,10) (0,10) and back to (0,0)

  draw.calls.clear();
  // A width turns the first segment into a filled band, drawn as a polygon with filling forced on
  // although the caller has switched it off.
  pl->setWidthsAt(0, 50, 50);
  pl->worldDraw(&draw);
  ASSERT_GE(draw.calls.size(), 1u);
  EXPECT_EQ(draw.calls[0].what, "polygon");
  EXPECT_EQ(draw.calls[0].fill, kAcGiFillAlways);
  EXPECT_EQ(draw.fillType(), kAcGiFillNever) << "the fill type is restored after a band";
  delete pl;
}

}  // namespace
