// CQZGeoOpr: outward offsets either winding with arcs exact, the simple offsets' signs, point
// tests, curve extension, and the one-application extended-data record.
#include <gtest/gtest.h>

#include "platform/suite/QzCadCore/region_db.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double AreaOf(const AcDbPolyline& pl) {
  double a = 0;
  pl.getArea(a);
  return a;
}

class GeoOpr : public RegionDb {};

TEST_F(GeoOpr, MovePolySpecIsOutwardEitherWinding) {
  CQZGeoOpr* g = CQZGeoOpr::Instance();
  // The third number of a vertex is the bulge of the segment that starts there: 1 is a
  // counter-clockwise half circle, -1 a clockwise one. Both outlines are the same shape, a 4000 by
  // 2000 rectangle with a half circle of radius 1000 on its right side.
  AcDbPolyline ccw = Poly({{0, 0}, {4000, 0, 1}, {4000, 2000}, {0, 2000}});
  AcDbPolyline cw = Poly({{0, 0}, {0, 2000}, {4000, 2000, -1}, {4000, 0}});
  // There is one distance for each segment, in vertex order. The arc is the second segment of the
  // first outline and the third of the reversed one, so the 100 moves along with it.
  AcGeDoubleArray onlyArc;
  for (double v : {0.0, 100.0, 0.0, 0.0}) onlyArc.append(v);
  AcGeDoubleArray cwArc;
  for (double v : {0.0, 0.0, 100.0, 0.0}) cwArc.append(v);
  AcDbPolyline out;
  ASSERT_EQ(g->MovePoly_Spec(ccw, onlyArc, out), 1);
  // The area is 4000 * 2000 plus half a disc of radius 1000 + 100. The arc therefore keeps its
  // full half turn and is not trimmed where it would cross the straight sides.
  EXPECT_NEAR(AreaOf(out), 8e6 + kPi * 1100 * 1100 / 2, 1e-3);
  ASSERT_EQ(g->MovePoly_Spec(cw, cwArc, out), 1);
  EXPECT_NEAR(AreaOf(out), 8e6 + kPi * 1100 * 1100 / 2, 1e-3);
  // One distance for four segments is refused, so the array must match the number of segments.
  AcGeDoubleArray wrong;
  wrong.append(1);
  EXPECT_EQ(g->MovePoly_Spec(ccw, wrong, out), 0);
}

TEST_F(GeoOpr, SimpleOffsetSigns) {
  CQZGeoOpr* g = CQZGeoOpr::Instance();
  AcDbPolyline ccw = Rect(0, 0, 100, 100), cw = Poly({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  AcDbPolyline out;
  // Here the sign picks a side of the direction of travel, positive being left, so what moves
  // outward depends on the winding. Ten units on each side make 100 into 120.
  ASSERT_EQ(g->MoveSimplePoly(ccw, -10, out), 1);
  EXPECT_NEAR(AreaOf(out), 120.0 * 120, 1e-9) << "a negative distance moves a counter-clockwise outline out";
  ASSERT_EQ(g->MoveSimplePoly(cw, 10, out), 1);
  EXPECT_NEAR(AreaOf(out), 120.0 * 120, 1e-9) << "a positive one moves a clockwise outline out";
  for (const AcDbPolyline* pl : {&ccw, &cw}) {
    // This variant takes the sign as in or out whatever the winding: -10 on each side leaves 80.
    ASSERT_EQ(g->MoveSimplePoly_Spec(*pl, -10, &out), 1);
    EXPECT_NEAR(AreaOf(out), 80.0 * 80, 1e-9) << "negative shrinks either way";
  }
  // Taking 60 from both sides of a width of 100 leaves nothing, which is reported as 0.
  EXPECT_EQ(g->MoveSimplePoly_Spec(ccw, -60, out), 0) << "shrunk to nothing";
}

TEST_F(GeoOpr, PointTests) {
  CQZGeoOpr* g = CQZGeoOpr::Instance();
  AcDbPolyline sq = Rect(0, 0, 100, 100);
  EXPECT_EQ(g->IsPtIn(AcGePoint3d(50, 50, 0), sq), 1);
  EXPECT_EQ(g->IsPtOut(AcGePoint3d(100.4, 50, 0), sq, 0.5), 0) << "within the tolerance is not out";
  EXPECT_EQ(g->IsPtOut(AcGePoint3d(100.6, 50, 0), sq, 0.5), 1);
  // Two half circles make a full circle of radius 100 about the origin.
  AcDbObjectId id = AddPoly(Poly({{100, 0, 1}, {-100, 0, 1}}));
  EXPECT_EQ(g->IsPtIn(AcGePoint3d(0, 99, 0), id), 1);
  // The point is about 113 from the centre, outside the circle but inside its bounding square, so
  // the test must follow the arcs and not the vertices or the box.
  EXPECT_EQ(g->IsPtIn(AcGePoint3d(80, 80, 0), id), 0);
  // The first and third sides cross at (5, 5).
  EXPECT_EQ(g->IsSelfIntersect(AddPoly(Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}}))), 1);
}

TEST_F(GeoOpr, ExtendCurvesAtEitherEnd) {
  CQZGeoOpr* g = CQZGeoOpr::Instance();
  AcDbObjectId line = AddLine(0, 0, 100, 0);
  // The second argument picks the end: 1 lengthens at the start point, 0 at the end point.
  ASSERT_EQ(g->Extend(line, 1, 10.0), 1);
  ASSERT_EQ(g->Extend(line, 0, 10.0), 1);
  AcDbLine* l = nullptr;
  ASSERT_EQ(acdbOpenObject(l, line, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(l->startPoint().isEqualTo(AcGePoint3d(-10, 0, 0)));
  EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(110, 0, 0)));
  l->close();
  AcDbObjectId arc = Add(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, kPi / 2));
  // The distance is measured along the arc: 100 * pi / 2 at radius 100 adds a quarter turn, which
  // makes the quarter arc a half circle.
  ASSERT_EQ(g->Extend(arc, 0, 100 * kPi / 2), 1);
  AcDbArc* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, arc, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(a->totalAngle(), kPi, 1e-12);
  a->close();
  AcDbObjectId open = AddPoly(Poly({{0, 0}, {100, 0}, {100, 100}}, false));
  ASSERT_EQ(g->Extend(open, 0, 10.0), 1);
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, open, AcDb::kForRead), Acad::eOk);
  AcGePoint2d last;
  // The last vertex itself moves on along its segment, from (100, 100) to (100, 110).
  pl->getPointAt(2, last);
  EXPECT_TRUE(last.isEqualTo(AcGePoint2d(100, 110)));
  pl->close();
  EXPECT_EQ(g->Extend(AddPoly(Rect(0, 0, 1, 1)), 0, 10.0), 0) << "a closed outline has no end";
}

TEST_F(GeoOpr, SimpleInfoRecord) {
  CQZGeoOpr* g = CQZGeoOpr::Instance();
  AcDbObjectId hole = AddPoly(Rect(0, 0, 10, 10));
  int a = -1, b = -1;
  CString text = L"untouched";
  // With no record for the name the call returns 0 and leaves the text alone.
  EXPECT_EQ(g->GetSimpleInfo(hole, L"BANHOLE", a, b, text), 0);
  EXPECT_EQ(text, CString(L"untouched"));
  ASSERT_EQ(g->AppendAppName(hole, L"BANHOLE", 1, -1, L"2F"), 1);
  ASSERT_EQ(g->AppendAppName(hole, L"BANHOLE", 1, -1, L"3A"), 1);  // replaces the first
  ASSERT_EQ(g->AppendAppName(hole, L"WELL", 7, 8, L"4C"), 1);
  // Records are kept by application name: writing WELL did not disturb BANHOLE, which still gives
  // the second of its two writes.
  ASSERT_EQ(g->GetSimpleInfo(hole, L"BANHOLE", a, b, text), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(text, CString(L"3A"));
  ASSERT_EQ(g->GetSimpleInfo(hole, L"WELL", a, b, text), 1);
  EXPECT_EQ(text, CString(L"4C"));
  EXPECT_EQ(g->AppendAppName(hole, L"bad name", 1, 1, L"x"), 0) << "an application name with a space is refused";
}

}  // namespace
