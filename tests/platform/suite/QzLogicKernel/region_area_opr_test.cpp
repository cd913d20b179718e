// CAreaOprFast, CGeLineOpr and CMovePoly against a real drawing: rooms between wall entities with
// each border's source object, united and split outlines, relation codes, grouping, repair, and
// the offset sign conventions.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/region_db.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/region_move_poly.h"

namespace {

// Builds small drawings, passes their entities through the area, line and offset functions, and
// compares the results with areas worked out by hand. The usual path is from entity ids to
// borders, from borders to areas, and back from each border to the entity it is attached to.
// Return codes carry meaning beyond success: several tests expect 2 where 1 is the plain result,
// for instance when an outline has lost a hole. Lengths are chosen so that a wrong piece, gap or
// direction changes a count or an area.
constexpr double kPi = 3.14159265358979323846;

// Comparing the total with the area of the whole shows up pieces that overlap or leave something
// out.
double Sum(const CGeAreaArray& areas) {
  double s = 0;
  for (const CGeArea& a : areas) s += a.GetArea();
  return s;
}

class Kernel : public RegionDb {
 protected:
  // Walls drawn as lines and one arc: rooms of 3000 x 4000 + half disc, 3000 x 2000 and 3000 x 2000;
  // the middle wall ends 0.6 short of the east wall.
  void DrawPlan() {
    // The arc takes the place of a west wall: centred on (0, 2000) with radius 2000, it runs from
    // (0, 4000) round the west side to (0, 0) and adds a half disc to the first room.
    walls = {AddLine(0, 0, 6000, 0), AddLine(6000, 0, 6000, 4000), AddLine(6000, 4000, 0, 4000),
             Add(new AcDbArc(AcGePoint3d(0, 2000, 0), 2000, kPi / 2, 3 * kPi / 2)), AddLine(3000, 0, 3000, 4000),
             AddLine(3000, 2000, 5999.4, 2000)};
  }
  AcDbObjectIdArray WallIds() const {
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : walls) ids.append(id);
    return ids;
  }
  std::vector<AcDbObjectId> walls;
};

TEST_F(Kernel, RoomsKeepTheirWalls) {
  DrawPlan();
  CGeBorderArray borders;
  for (const AcDbObjectId& id : walls) ASSERT_EQ(CGeLineOpr::CreateBorder(id, borders), 1);
  CAreaOprFast opr;
  CGeAreaArray rooms;
  ASSERT_EQ(opr.AnalyseAreas(borders, rooms, 1), 1) << opr.LastError().ToUtf8();
  // The count is what proves the 0.6 gap was bridged. Left open, the two eastern rooms would be
  // one, and the total area below would still be the same.
  ASSERT_EQ(rooms.GetSize(), 3);
  EXPECT_NEAR(Sum(rooms), 6000.0 * 4000 + kPi * 2000 * 2000 / 2, 1e-3);
  for (const CGeArea& room : rooms)
    for (int i = 0; i < room.GetBorderCount(); ++i) {
      const CGeBorder& b = room.GetBorder(i);
      // The wall the border came from holds its middle point.
      CGeBorderArray own;
      // Builds the border of the attached wall afresh. A room's border may be only a part of that
      // wall, as where the middle wall divides the east one, so a point is compared and not the
      // ends.
      CGeLineOpr::CreateBorder(b.GetAttachObj(), own);
      ASSERT_EQ(own.GetSize(), 1) << "every border is attached to a wall";
      EXPECT_TRUE(own[0].IsPtOn(b.GetPointLCent(), 1e-6));
      EXPECT_EQ(own[0].IsArc(), b.IsArc());
    }
}

TEST_F(Kernel, UnitedOutlines) {
  CAreaOprFast opr;
  CGeAreaArray out;
  // Two overlapping slabs, one with a semicircular end.
  AcDbObjectIdArray two;
  // A bulge of 1 on the segment from (4000, 0) to (4000, 2000) is a half circle of radius 1000
  // reaching east.
  two.append(AddPoly(Poly({{0, 0}, {4000, 0, 1}, {4000, 2000}, {0, 2000}})));
  two.append(AddPoly(Rect(4000, 1000, 6000, 3000)));
  ASSERT_EQ(opr.AnalyseAreas_Large(two, out, 0), 1);
  ASSERT_EQ(out.GetSize(), 1);
  // The square of 2000 has its corner at the centre of the half disc, so the two share a quarter
  // disc, which is counted once.
  EXPECT_NEAR(out[0].GetArea(), 8e6 + kPi * 1e6 / 2 + 4e6 - kPi * 1e6 / 4, 1e-3);
  // Four slabs round a courtyard: one outline, and the result says its hole was filled.
  AcDbObjectIdArray ring;
  ring.append(AddPoly(Rect(0, 0, 3000, 1000)));
  ring.append(AddPoly(Rect(2000, 0, 3000, 3000)));
  ring.append(AddPoly(Rect(0, 2000, 3000, 3000)));
  ring.append(AddPoly(Rect(0, 0, 1000, 3000)));
  ASSERT_EQ(opr.AnalyseAreas_Large(ring, out, 0), 2);
  ASSERT_EQ(out.GetSize(), 1);
  // The slabs themselves cover 8e6; the other 1e6 is the courtyard of 1000 by 1000.
  EXPECT_NEAR(out[0].GetArea(), 9e6, 1e-6);
}

TEST_F(Kernel, SplitByCurvesKeepsTheCutsObject) {
  AcDbObjectId slab = AddPoly(Poly({{0, 0}, {4000, 0, 1}, {4000, 2000}, {0, 2000}}));
  // The cut runs 10 past the slab at both ends, and the overhang must not turn up in the pieces.
  AcDbObjectId cut = AddLine(2000, -10, 2000, 2010);
  AcDbObjectIdArray cuts;
  cuts.append(cut);
  CAreaOprFast opr;
  CGeAreaArray pieces;
  ASSERT_EQ(opr.SplitArea(slab, cuts, pieces), 1);
  ASSERT_EQ(pieces.GetSize(), 2);
  EXPECT_NEAR(Sum(pieces), 8e6 + kPi * 1e6 / 2, 1e-3);
  for (const CGeArea& p : pieces) {
    int fromCut = 0;
    // The two pieces meet along the cut, so each has exactly one border attached to it.
    for (int i = 0; i < p.GetBorderCount(); ++i) fromCut += p.GetBorder(i).GetAttachObj() == cut;
    EXPECT_EQ(fromCut, 1);
  }
  AcDbObjectIdArray miss;
  miss.append(AddLine(-100, 3000, 5000, 3000));
  ASSERT_EQ(opr.SplitArea(slab, miss, pieces), 1);
  // The array held two pieces before this call, so a size of 1 also shows that the result replaces
  // the old content.
  EXPECT_EQ(pieces.GetSize(), 1) << "a curve that misses gives the area back whole";
  EXPECT_EQ(opr.SplitArea(AddLine(0, 0, 1, 1), cuts, pieces), 0);
  EXPECT_FALSE(opr.LastError().IsEmpty());
}

TEST_F(Kernel, SplitByAClosedCurveInsideSaysThePieceAroundItLostItsHole) {
  AcDbObjectId slab = AddPoly(Rect(0, 0, 4000, 3000));
  AcDbObjectIdArray inner, crossing;
  inner.append(AddPoly(Rect(1000, 1000, 2000, 2000)));
  // Reaches 1000 past the east edge, so it takes a bite of 1000 by 1000 out of the slab's side.
  // Neither piece has a hole, and the code is 1.
  crossing.append(AddPoly(Rect(3000, 1000, 5000, 2000)));
  CAreaOprFast opr;
  CGeAreaArray pieces;
  EXPECT_EQ(opr.SplitArea(slab, inner, pieces), 2) << "the ring's outline alone would cover the inner piece";
  EXPECT_EQ(opr.SplitArea(slab, crossing, pieces), 1);
  ASSERT_EQ(pieces.GetSize(), 2);
  EXPECT_NEAR(Sum(pieces), 12e6, 1e-3);
}

TEST_F(Kernel, BoundAreaRoundAPoint) {
  DrawPlan();
  CGeBorderArray borders;
  for (const AcDbObjectId& id : walls) CGeLineOpr::CreateBorder(id, borders);
  AcDbObjectId column = AddPoly(Rect(1000, 1000, 1400, 1400));
  CGeLineOpr::CreateBorder(column, borders);
  CAreaOprFast opr;
  CGeArea outer;
  CGeAreaArray inner;
  ASSERT_NE(opr.GetBoundArea(AcGePoint3d(500, 3500, 0), borders, outer, inner), 0);
  // The column standing in the room is not subtracted from the outer area; it is handed back
  // separately in inner.
  EXPECT_NEAR(outer.GetArea(), 3000.0 * 4000 + kPi * 2000 * 2000 / 2, 1e-3);
  ASSERT_EQ(inner.GetSize(), 1);
  EXPECT_NEAR(inner[0].GetArea(), 160000, 1e-9);
  // A positive signed area means the inner outline runs counter-clockwise and is not turned round
  // as a hole would be.
  EXPECT_GT(inner[0].GetSignedArea(), 0);
  EXPECT_EQ(inner[0].GetBorder(0).GetAttachObj(), column);
  EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(7000, 500, 0), borders, outer, inner), 0);
  EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(3000, 500, 0), borders, outer, inner), 0) << "on a wall";
}

TEST_F(Kernel, RelationCodes) {
  CAreaOprFast opr;
  auto area = [](const AcDbPolyline& pl) {
    CGeArea a;
    a.ResignFrom(pl);
    return a;
  };
  CGeArea base = area(Rect(0, 0, 100, 100));
  struct Case {
    const char* name;
    CGeArea other;
    int code;
  } cases[] = {
      {"apart", area(Rect(200, 0, 300, 100)), 0},
      {"overlapping", area(Rect(50, 50, 150, 150)), 1},
      {"touching along an edge", area(Rect(100, 20, 200, 80)), 2},
      {"touching at a corner", area(Rect(100, 100, 200, 200)), 3},
      {"covering", area(Rect(10, 10, 20, 20)), 4},
      {"covered", area(Rect(-10, -10, 200, 200)), 5},
  };
  // The codes are read from the first area: 4 when it covers the other, 5 when the other covers
  // it. Swapping the arguments would swap these two.
  for (const Case& c : cases) EXPECT_EQ(opr.GetAreaRelation(base, c.other), c.code) << c.name;
  CGeAreaArray common;
  EXPECT_EQ(opr.IntersectArea(base, area(Rect(50, 50, 150, 150)), common), 1);
  EXPECT_NEAR(Sum(common), 2500, 1e-9);
  EXPECT_EQ(opr.IntersectArea(base, area(Rect(100, 0, 200, 100)), common), 0) << "an edge in common is no piece";
}

TEST_F(Kernel, GroupTouchingOutlines) {
  AcDbObjectIdArray ids;
  ids.append(AddPoly(Rect(0, 0, 100, 100)));
  ids.append(AddPoly(Rect(500, 0, 600, 100)));
  ids.append(AddPoly(Rect(100, 0, 200, 100)));  // touches the first
  ids.append(AddPoly(Rect(600, 0, 700, 100)));  // touches the second
  ids.append(AddPoly(Rect(1000, 0, 1100, 100)));
  CArray<AcDbObjectIdArray, AcDbObjectIdArray&> sets;
  // Groups come in the order of their first member, and members keep the order of the list: the
  // first and third outlines, then the second and fourth, then the last alone. Touching along an
  // edge is enough to join.
  ASSERT_EQ(CGeLineOpr::GroupByIntersect(ids, sets), 3);
  EXPECT_EQ(sets[0].length(), 2);
  EXPECT_EQ(sets[0][1], ids[2]);
  EXPECT_EQ(sets[1][1], ids[3]);
  EXPECT_EQ(sets[2].length(), 1);
}

TEST_F(Kernel, RepairAndSharpCorners) {
  AcDbPolyline sound = Rect(0, 0, 100, 100);
  EXPECT_EQ(CGeLineOpr::DealWithSelfIntersect(sound), 0);
  // A square with a loop twisted at one corner: the small lobe is wound the other way and goes.
  AcDbPolyline twisted = Poly({{0, 0}, {100, 0}, {100, 110}, {110, 100}, {0, 100}});
  // The last two edges cross at (100, 100). The lobe beyond that point runs clockwise, against the
  // square, and encloses only 50.
  EXPECT_GT(CGeLineOpr::DealWithSelfIntersect(twisted), 0);
  EXPECT_EQ(QzPoly::IsSelfIntersect(twisted), 0);
  AcDbPolyline spike = Poly({{0, 0}, {100, 0}, {100, 50}, {300, 51}, {100, 52}, {100, 100}, {0, 100}});
  // The tip at (300, 51) is 200 long on a base of 2. Removing that one vertex turns seven into
  // six.
  EXPECT_EQ(CGeLineOpr::DealSharpCorner(spike), 1);
  EXPECT_EQ(spike.numVerts(), 6u);
  CAreaOprFast opr;
  CGeAreaArray parts;
  // The edges cross at (50, 50) and leave two triangles of 2500 wound in opposite directions.
  // Their signed areas cancel, so there is no main direction by which one could be dropped.
  AcDbPolyline bow = Poly({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  EXPECT_EQ(opr.AnalyseAreas(bow, parts, 0), 1);
  EXPECT_EQ(parts.GetSize(), 2) << "a bow tie wound neither way as a whole keeps both lobes";
  EXPECT_NEAR(Sum(parts), 5000, 1e-9);
}

TEST_F(Kernel, CleaningTheOutlineOfAnOutlineEntity) {
  auto* slab = new CQzAcBan();
  // The vertex (1000, 0) is about 0.25 off the straight line between its neighbours, within the
  // 1.0 passed below.
  slab->SetBound(Poly({{0, 0}, {1000, 0}, {2000, 0.5}, {2000, 1000}, {0, 1000}}));
  auto* thin = new CQzAcBan();
  // The long edges are 0.5 apart, closer than the 1.0 passed below, so thinning this outline would
  // flatten it.
  thin->SetBound(Poly({{0, 0}, {1000, 0}, {1000, 0.5}, {0, 0.5}}));
  const AcDbObjectId a = Add(slab), b = Add(thin);
  // One vertex goes here, five becoming four, so the 2 is a code and not the number of vertices
  // removed.
  EXPECT_EQ(CGeLineOpr::RemoveVertexNotNeed(a, 1.0, 3), 2);
  EXPECT_EQ(CGeLineOpr::RemoveVertexNotNeed(b, 1.0, 3), 0);
  CQzAcAreaEnt* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, a, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->numVerts(), 4u) << "the joint on the straight bottom edge goes";
  ent->close();
  ASSERT_EQ(acdbOpenObject(ent, b, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->numVerts(), 4u) << "an outline that would enclose nothing is kept as it was";
  ent->close();
  EXPECT_EQ(CGeLineOpr::RemoveVertexNotNeed(AddLine(0, 0, 10, 0), 1.0, 3), 0);
}

TEST_F(Kernel, MoveSignConventions) {
  AcGeDoubleArray d;
  for (int i = 0; i < 4; ++i) d.append(100);
  // The same rectangle in both directions, so that only the winding can make the results differ.
  AcDbPolyline ccw = Rect(0, 0, 1000, 500), cw = Poly({{0, 0}, {0, 500}, {1000, 500}, {1000, 0}});
  AcDbPolyline out;
  double a = 0;
  // With 100 on every side, 1000 by 500 becomes 1200 by 700 going out and 800 by 300 going in.
  ASSERT_EQ(CMovePoly::MovePolyClosed(ccw, d, out), 1);
  out.getArea(a);
  EXPECT_NEAR(a, 1200.0 * 700, 1e-6) << "positive moves right: out of a counter-clockwise outline";
  ASSERT_EQ(CMovePoly::MovePolyClosed(cw, d, out), 1);
  out.getArea(a);
  EXPECT_NEAR(a, 800.0 * 300, 1e-6) << "and into a clockwise one";
  for (const AcDbPolyline* pl : {&ccw, &cw}) {
    ASSERT_EQ(QzFun::ent::MovePoly(*pl, d, out), 1);
    out.getArea(a);
    EXPECT_NEAR(a, 800.0 * 300, 1e-6) << "MovePoly: positive towards the inside either way";
  }
  AcGeDoubleArray three;
  // A single value for an outline of four segments, which has to be refused.
  three.append(1);
  EXPECT_EQ(CMovePoly::MovePolyClosed(ccw, three, out), 0) << "one offset per segment";
}

TEST_F(Kernel, MoveKeepsSegmentOrderWithInsertedOnes) {
  // Only the arc end of the slab moves out: steps are inserted beside it.
  AcDbPolyline slab = Poly({{0, 0}, {4000, 0, 1}, {4000, 2000}, {0, 2000}});
  // One offset per segment in vertex order: bottom, arc, top, left. Only the arc gets 200, which
  // takes its radius from 1000 to 1200.
  AcGeDoubleArray d;
  d.append(0);
  d.append(200);
  d.append(0);
  d.append(0);
  AcDbPolyline out;
  ASSERT_EQ(CMovePoly::MovePolyClosed(slab, d, out), 1);
  // The four segments plus one step on each side of the arc. The order becomes bottom, step, arc,
  // step, top, left, and the arc stays a half circle with bulge 1.
  ASSERT_EQ(out.numVerts(), 6u);
  double b = 0;
  out.getBulgeAt(2, b);
  EXPECT_NEAR(b, 1.0, 1e-12) << "the moved arc comes third, after the first step";
}

TEST_F(Kernel, PointInBoundOfEntities) {
  AcDbObjectIdArray ids;
  ids.append(Add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 100)));
  ids.append(AddPoly(Rect(500, 0, 600, 100)));
  // (70, 70) is about 99 from the centre and inside the radius of 100, while (80, 80) is about 113
  // away.
  EXPECT_EQ(TKPubFun::IsPtInBound(AcGePoint3d(70, 70, 0), ids), 1);
  EXPECT_EQ(TKPubFun::IsPtInBound(AcGePoint3d(80, 80, 0), ids), 0) << "outside the circle, inside its box";
  EXPECT_EQ(TKPubFun::IsPtInBound(AcGePoint3d(550, 50, 0), ids), 1);
}

// On an outline's edge counts as inside, and so does a point off it by less than the tolerance,
// though it lies outside the entity's extents.
TEST_F(Kernel, PointInBoundOnTheEdgeOfAnOutline) {
  const AcDbObjectIdArray ids{AddPoly(Rect(500, 0, 600, 100))};
  // The pairs bracket the tolerance: 9e-7 off an edge still counts as inside, 0.001 does not.
  const struct {
    double x, y;
    int in;
  } cases[] = {{600, 50, 1}, {550, 100, 1}, {600 + 9e-7, 50, 1}, {550, -9e-7, 1}, {600.001, 50, 0}, {550, 100.001, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TKPubFun::IsPtInBound(AcGePoint3d(c.x, c.y, 0), ids), c.in) << c.x << "," << c.y;
}

TEST_F(Kernel, RegisteredGeometryIsUsed) {
  // A class outside the platform tells the kernel its outline; here lines stand in for it.
  qzcad::EntityGeometry g;
  // Turns a line into a band reaching 5 to each side, so 1000 of length gives an area of 10000.
  // The cast result is used unchecked because the function is registered for lines alone.
  g.outline = [](const AcDbEntity* e, CGeBorderArray& b) {
    const AcDbLine* l = AcDbLine::cast(e);
    AcDbPolyline band;
    QzPoly::GenByBorderMove(CGeBorder(l->startPoint(), l->endPoint()), 5, 5, band);
    return AreaOpr::GetBorderFrom(band, b);
  };
  AcDbObjectId wall = AddLine(0, 0, 1000, 0);
  CGeArea a;
  EXPECT_EQ(QzFun::GetArea(wall, a), 0);
  qzcad::RegisterEntityGeometry(AcDbLine::desc(), g);
  ASSERT_EQ(QzFun::GetArea(wall, a), 1);
  EXPECT_NEAR(a.GetArea(), 10000, 1e-9);
  // The outline function never names the line, so the attachment is made by the caller that runs
  // it.
  EXPECT_EQ(a.GetBorder(0).GetAttachObj(), wall);
  // The registration is held per class and not by the fixture, so it is taken back here; a line
  // then has no area again, as at the start.
  qzcad::UnregisterEntityGeometry(AcDbLine::desc());
  EXPECT_EQ(QzFun::GetArea(wall, a), 0);
}

}  // namespace
