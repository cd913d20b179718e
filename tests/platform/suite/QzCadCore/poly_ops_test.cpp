// QzPoly and AreaOpr against a real drawing: clean-up modes and results, outlines from any
// closed curve, edges exploded into entities, lookups, and the band round a moved border.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/region_db.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"

namespace {

// Runs QzPoly and AreaOpr over small outlines whose areas, indices and points can be worked out by
// hand. Some outlines are polylines in memory, others are entities put into the fixture's drawing
// and passed by id. The calls answer with int codes or counts, which the tests check before
// reading the output arguments. An entity opened to look at a result is closed again in the same
// test, because the fixture counts open objects when it goes away.
constexpr double kPi = 3.14159265358979323846;

// The tests rely on this area having no sign: DirectionAndReversal expects the same value after
// the outline has been turned clockwise.
double AreaOf(const AcDbPolyline& pl) {
  double a = 0;
  pl.getArea(a);
  return a;
}

// Gives each test a fresh working drawing, and fails a test that leaves an entity open.
class PolyOps : public RegionDb {};

TEST_F(PolyOps, RemoveVertexNotNeedModesAndResults) {
  // The result is 1 when the outline stays as it was, 2 when vertices went, and 0 when nothing
  // with an area remains. Mode 1 takes out coincident vertices but leaves a joint on a straight
  // run, which mode 3 removes as well.
  struct Case {
    const char* name;
    AcDbPolyline pl;
    int mode;
    int result;
    unsigned left;
  } cases[] = {
      {"nothing to remove", Rect(0, 0, 100, 100), 3, 1, 4},
      {"coincident vertices", Poly({{0, 0}, {100, 0}, {100.4, 0.2}, {100, 100}, {0, 100}}), 1, 2, 4},
      {"straight joint left by mode 1", Poly({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}), 1, 1, 5},
      {"straight joint removed by mode 3", Poly({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}), 3, 2, 4},
      {"spike removed", Poly({{0, 0}, {100, 0}, {150, 0.3}, {100, 0}, {100, 100}, {0, 100}}), 3, 2, 4},
      {"circle kept", Poly({{10, 0, 1}, {-10, 0, 1}}), 3, 1, 2},
      {"thinner than the tolerance: nothing left", Rect(0, 0, 100, 0.5), 3, 0, 2},
  };
  // Taken by plain reference because the clean-up edits the case's polyline in place; the vertex
  // count is read from it afterwards.
  for (Case& c : cases) {
    EXPECT_EQ(QzPoly::RemoveVertexNotNeed(c.pl, c.mode), c.result) << c.name;
    EXPECT_EQ(c.pl.numVerts(), c.left) << c.name;
  }
  AcDbPolyline pl = Poly({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}});
  AcArray<int> removed;
  EXPECT_EQ(QzPoly::RemoveVertexNotNeed(pl, removed, AcGeTol(1.0, 1e-12), 3), 2);
  ASSERT_EQ(removed.length(), 2);
  // The joints are vertices 1 and 4. Had the second been counted after the first was gone it would
  // be 3 and the sum 4. Adding them leaves the order of the array open.
  EXPECT_EQ(removed[0] + removed[1], 1 + 4) << "indices in the outline as it was";
}

TEST_F(PolyOps, AssignPolyFromACircle) {
  AcDbObjectId c = Add(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d(0, 0, 1), 20));
  AcDbPolyline pl;
  ASSERT_EQ(QzPoly::AssignPoly(c, pl), 1);
  EXPECT_TRUE(pl.isClosed());
  // A full circle takes two vertices, each starting an arc over half of it.
  EXPECT_EQ(pl.numVerts(), 2u);
  EXPECT_NEAR(AreaOf(pl), kPi * 400, 1e-9);
  AcDbObjectId line = AddLine(0, 0, 10, 0);
  EXPECT_EQ(QzPoly::AssignPoly(line, pl), 0) << "a line encloses nothing";
}

TEST_F(PolyOps, BreakIntoLinesAndArcsInOrder) {
  // A slab with a semicircular end: line, arc, line, line.
  AcDbObjectId id = AddPoly(Poly({{0, 0}, {400, 0, 1}, {400, 200}, {0, 200}}));
  AcDbObjectIdArray edges;
  // With false the polyline stays in the drawing, which lets the same id be broken again below;
  // with true it is erased.
  ASSERT_EQ(QzPoly::BreakPlToLineAndArc(id, edges, false), 4);
  ASSERT_EQ(edges.length(), 4);
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, edges[1], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(arc->radius(), 100, 1e-9);
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle; its chord
  // from (400, 0) to (400, 200) is 200 long, which makes the radius 100.
  EXPECT_NEAR(arc->totalAngle(), kPi, 1e-9);
  AcGePoint3d s;
  arc->getStartPoint(s);
  EXPECT_NEAR(s.x, 400, 1e-9);
  arc->close();
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, edges[3], AcDb::kForRead), Acad::eOk);
  // The last edge is the closing one, which starts at the last vertex.
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 200, 0)));
  line->close();
  EXPECT_FALSE(id.isErased());
  AcDbObjectIdArray more;
  ASSERT_EQ(QzPoly::BreakPlToLineAndArc(id, more, true), 4);
  EXPECT_TRUE(id.isErased()) << "consumed";
}

TEST_F(PolyOps, ClockwiseArcEdgeGivesTheSameArc) {
  AcDbPolyline pl = Poly({{0, 0}, {0, 200}, {400, 200, -1}, {400, 0}});  // clockwise
  AcDbObjectIdArray edges;
  ASSERT_EQ(QzPoly::ExplorePoly(pl, edges), 4);
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, edges[2], AcDb::kForRead), Acad::eOk);
  AcGePoint3d mid;
  // The middle of an arc is the same point whichever end it starts from, so this holds however the
  // clockwise edge is stored. The centre is (400, 100) and the radius 100; an arc turned to the
  // wrong side would give x = 300.
  arc->getPointAtParam(arc->startAngle() + arc->totalAngle() / 2, mid);
  EXPECT_NEAR(mid.x, 500, 1e-9) << "bulges east as the polyline does";
  arc->close();
}

TEST_F(PolyOps, IndexLookups) {
  AcDbPolyline pl = Rect(0, 0, 100, 100);
  AcGePoint3d nearPt;
  // Edge i starts at vertex i, so the right side is 1. The point lies 3 outside it and is still
  // matched, and nearPt receives its foot on the edge; the strict lookup below refuses a point
  // only 1 off.
  EXPECT_EQ(QzPoly::GetPtIndex(pl, AcGePoint3d(103, 40, 0), nearPt), 1);
  EXPECT_TRUE(nearPt.isEqualTo(AcGePoint3d(100, 40, 0)));
  EXPECT_EQ(QzPoly::GetPtIndexStrict(pl, AcGePoint3d(50, 100, 0)), 2);
  EXPECT_EQ(QzPoly::GetPtIndexStrict(pl, AcGePoint3d(50, 99, 0)), -1);
}

TEST_F(PolyOps, BandRoundAMovedBorder) {
  AcDbPolyline band;
  // The widths go left, then right, of the border's direction: running along x, the band reaches
  // from y = -200 to y = 100.
  ASSERT_EQ(QzPoly::GenByBorderMove(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)), 100, 200, band), 1);
  EXPECT_NEAR(AreaOf(band), 1000 * 300, 1e-9);
  AcGePoint3d far = QzPoly::GetFarPoint(band, AcGeVector2d(0, 1));
  EXPECT_NEAR(far.y, 100, 1e-9) << "the left width lies to the left";
  // Round a quarter arc of radius 1000: an annular sector of radii 900 and 1200.
  CGeBorder arc = CGeBorder::FromArc(AcGePoint3d(0, 0, 0), 1000, 0, kPi / 2);
  // Left of a counter-clockwise arc is towards its centre, so the radii are 1000 - 100 and 1000 +
  // 200.
  ASSERT_EQ(QzPoly::GenByBorderMove(arc, 100, 200, band), 1);
  EXPECT_NEAR(AreaOf(band), kPi / 4 * (1200.0 * 1200 - 900.0 * 900), 1e-6);
  // A border that was never given any points yields no band.
  EXPECT_EQ(QzPoly::GenByBorderMove(CGeBorder(), 1, 1, band), 0);
}

TEST_F(PolyOps, DirectionAndReversal) {
  AcDbPolyline pl = Poly({{0, 0}, {100, 0, 0.5}, {100, 100}, {0, 100}});
  AcGeVector3d dir;
  ASSERT_EQ(QzPoly::GetPolyDirc(pl, dir), 1);
  EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(0, 0, 1)));
  double before = AreaOf(pl);
  // A bulge belongs to the vertex its edge starts from, so reversing must move it to the edge's
  // other end and change its sign. With the old sign the arc would cut into the outline and the
  // area below would shrink.
  ASSERT_EQ(QzPoly::ReservePlStartPt(pl), 1);
  AcGePoint2d p0;
  pl.getPointAt(0, p0);
  EXPECT_TRUE(p0.isEqualTo(AcGePoint2d(0, 0))) << "the start vertex stays";
  EXPECT_FALSE(QzPoly::IsConterClock(pl));
  EXPECT_NEAR(AreaOf(pl), before, 1e-9) << "the arc still bulges out";
}

TEST_F(PolyOps, AnOutlineSeenFromBelowTurnsAboutMinusZ) {
  // Counter-clockwise in its own plane; from above, with its normal down, it runs clockwise.
  AcDbPolyline pl = Poly({{0, 0}, {100, 0, 0.5}, {100, 100}, {0, 100}});
  ASSERT_EQ(pl.setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
  // Elevation is measured along the normal, so -300 along minus Z puts the plane at world height
  // 300.
  pl.setElevation(-300);
  EXPECT_TRUE(QzPoly::IsConterClock(pl));
  AcGeVector3d dir;
  ASSERT_EQ(QzPoly::GetPolyDirc(pl, dir), 1);
  EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(0, 0, -1)));

  // Its borders in the world: the mirrored plan at the plane's height, the arc turning the
  // other way, so the outline seen from above is clockwise and as large.
  CGeBorderArray b;
  ASSERT_EQ(QzFun::GetBorderFrom(pl, b), 4);
  EXPECT_TRUE(b[0].GetPointBegin().isEqualTo(AcGePoint3d(0, 0, 300)));
  // With the normal pointing down, the plane's x axis runs along world minus x while y stays, so
  // (100, 0) lands at (-100, 0).
  EXPECT_TRUE(b[0].GetPointEnd().isEqualTo(AcGePoint3d(-100, 0, 300)));
  EXPECT_DOUBLE_EQ(b[1].GetBulge(), -0.5);
  CGeArea world(b);
  EXPECT_LT(world.GetSignedArea(), 0.0);
  EXPECT_NEAR(world.GetArea(), AreaOf(pl), 1e-9);
}

TEST_F(PolyOps, PointOutlinesAndFarPoints) {
  // The triangle's sides are 0.3, 0.4 and 0.5, all under the tolerance of 1.
  EXPECT_EQ(QzPoly::IsPointPoly(Poly({{5, 5}, {5.3, 5}, {5.3, 5.4}}), 1.0), 1);
  EXPECT_EQ(QzPoly::IsPointPoly(Rect(0, 0, 10, 10), 1.0), 0);
  AcDbPolyline slab = Poly({{0, 0}, {400, 0, 1}, {400, 200}, {0, 200}});
  AcGePoint3d f = QzPoly::GetFarPoint(slab, AcGeVector3d(1, 0, 0));
  EXPECT_NEAR(f.x, 500, 1e-9) << "the arc's extreme, not a vertex";
  EXPECT_EQ(QzPoly::IsSelfIntersect(Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}})), 1);
  // The small square is held without any edges crossing, so the covering half of the test has to
  // answer.
  EXPECT_EQ(QzPoly::IsIntersectOrCover(Rect(0, 0, 10, 10), Rect(2, 2, 4, 4), 1.0), 1);
  EXPECT_EQ(QzPoly::IsIntersectOrCover(Rect(0, 0, 10, 10), Rect(20, 2, 24, 4), 1.0), 0);
}

TEST_F(PolyOps, CrossingOrCoveringAnswersAsTheFourTestsTogether) {
  // Every ordered pair of outlines apart, touching, crossing, holding and held, a beam strip over
  // a slab's edge and one ending at its corner: one pass each way gives what the crossing and
  // covering tests give together.
  const AcDbPolyline shapes[] = {
      Rect(0, 0, 6000, 4000),          Rect(2000, 1000, 3000, 2000),      Rect(5850, -150, 6150, 4150),
      Rect(6000, -150, 12000, 150),    Rect(6000.5, -150, 12000, 150),    Rect(-150, 1850, 6150, 2150),
      Rect(7000, 0, 8000, 1000),       Rect(0, 0, 6000, 4000),            Rect(6000, 0, 9000, 4000),
      Poly({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}}),
      Poly({{500, 500}, {2500, 2500}, {500, 2500}}), Poly({{5, 5}, {5, 5}, {5, 5}}),
      // Boxes that overlap only in a thin strip: beams ending on an edge or at a corner, strips
      // reaching over an edge by less than the tolerance, thin ones inside or along an edge.
      Rect(-6000, 1875, 0, 2125),      Rect(5850, 4000, 6150, 8000),      Rect(1000, 3999.7, 3000, 4300),
      Rect(5999.6, 1000, 9000, 1300),  Rect(1000, 2000, 5000, 2000.3),    Rect(1000, -0.2, 3000, 0.2),
      Rect(0, 0, 0.4, 0.4),            Rect(5999.8, -3000, 6000.2, 7000), Rect(-100, 4000, 6100, 4000.4),
      Poly({{6000, 2000}, {7000, 1000}, {8000, 2000}, {7000, 3000}}),
      Poly({{6000.3, 2000}, {5000, 1000}, {7000, 1000}}),
      Poly({{-10, 4000.2}, {3000, 4000.2}, {3000, 6000}, {1500, 4000.3}, {-10, 6000}}),
      Poly({{6000, 0}, {9000, 0, 0.4}, {9000, 4000}, {6000, 4000}}),
  };
  for (size_t i = 0; i < std::size(shapes); ++i)
    for (size_t j = 0; j < std::size(shapes); ++j) {
      CGeArea a, b;
      a.ResignFrom(shapes[i]);
      b.ResignFrom(shapes[j]);
      // The shapes miss or overlap one another by amounts such as 0.2, 0.3 and 0.5, so a pair can
      // change its answer from one tolerance to the next.
      for (double tol : {1e-6, 0.5, 1.0}) {
        // Covering depends on which outline is asked, so both orders are tried. The expression is
        // 0 or 1, and CrossesOrCovers must return exactly that.
        const int four = a.IntersectWith(b, tol) || b.IntersectWith(a, tol) || a.IsCover(b, tol) || b.IsCover(a, tol);
        EXPECT_EQ(a.CrossesOrCovers(b, tol), four) << i << " " << j << " " << tol;
      }
    }
}

TEST_F(PolyOps, BordersOfAPolylineAndSharedEdges) {
  AcDbPolyline pl = Poly({{0, 0}, {100, 0}, {100, 100}}, false);
  CGeBorderArray b;
  EXPECT_EQ(AreaOpr::GetBorderFrom(pl, b), 2) << "an open polyline has no closing border";
  CGeArea a, c;
  a.ResignFrom(Rect(0, 0, 100, 100));
  c.ResignFrom(Rect(100, 20, 200, 60));
  CGeBorderArray common;
  // The right side of the first and the left side of the second share x = 100 from y = 20 to y =
  // 60, one stretch of 40.
  ASSERT_EQ(AreaOpr::GetSuperpositionEdge(a, c, common), 1);
  EXPECT_NEAR(common[0].GetLength(), 40, 1e-9);
}

TEST_F(PolyOps, AnOpenLineCrossesItselfOnlyAlongItsOwnSegments) {
  struct Case {
    const char* name;
    AcDbPolyline pl;
    int crosses;
  } cases[] = {
      {"a bow tie's first three edges cross", Poly({{0, 0}, {100, 100}, {100, 0}, {0, 100}}, false), 1},
      {"a zig-zag whose way back would cross is open", Poly({{0, 0}, {100, 0}, {0, 100}, {100, 100}}, false), 0},
      {"the same closed crosses", Poly({{0, 0}, {100, 0}, {0, 100}, {100, 100}}), 1},
      {"ending on its start joins there", Poly({{0, 0}, {100, 0}, {100, 100}, {0, 0}}, false), 0},
      {"touching an earlier edge", Poly({{0, 0}, {100, 0}, {100, 100}, {50, 0}}, false), 1},
      {"folding back along itself", Poly({{0, 0}, {100, 0}, {40, 0}}, false), 1},
      {"after an arc, a line back across the first edge", Poly({{0, 0}, {100, 0, 1}, {100, 60}, {50, -20}}, false), 1},
      {"one segment", Poly({{0, 0}, {100, 0}}, false), 0},
  };
  // The zig-zag shows what closing changes: the edge back from (100, 100) to (0, 0) would cut the
  // diagonal at (50, 50), and exists only when the polyline is closed. After the arc, the last
  // line meets y = 0 at x = 62.5, on the first edge.
  for (const Case& c : cases) EXPECT_EQ(QzPoly::IsSelfIntersect(c.pl), c.crosses) << c.name;
}

}  // namespace
