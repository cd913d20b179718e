// CGeLineOpr::JoinToPolyline: a chain of borders sharing their ends joined into polylines that run
// the way the first border of each run runs, the others turned to follow on.
#include "suite/QzLogicKernel/region_line_opr.h"

#include <gtest/gtest.h>

#include <vector>

#include "arx/db/polyline.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

struct Shape {
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  bool closed;
};

Shape Of(const AcDbPolyline& pl) {
  Shape s{{}, {}, pl.isClosed()};
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    s.vertices.push_back(p);
    s.bulges.push_back(b);
  }
  return s;
}

TEST(JoinToPolyline, RunsTheWayTheFirstBorderRuns) {
  const CGeBorder ab(P(0, 0), P(100, 0)), bc(P(100, 0), P(100, 50)), cb(P(100, 50), P(100, 0));
  const CGeBorder ba(P(100, 0), P(0, 0)), ca(P(100, 50), P(0, 0)), far(P(500, 0), P(600, 0));
  // The quarter arc from (100, 50) about (100, 0) to (150, 0), clockwise.
  const CGeBorder arc = CGeBorder::FromArc(P(100, 0), 50.0, 3.14159265358979323846 / 2, 0.0, false);
  struct Case {
    const char* name;
    std::vector<CGeBorder> chain;
    std::vector<std::vector<AcGePoint2d>> polylines;
    std::vector<bool> closed;
  } cases[] = {
      {"end to begin", {ab, bc}, {{{0, 0}, {100, 0}, {100, 50}}}, {false}},
      {"the second turned round", {ab, cb}, {{{0, 0}, {100, 0}, {100, 50}}}, {false}},
      {"the first's begin leads on: the run ends with the first as it runs", {ba, bc},
       {{{100, 50}, {100, 0}, {0, 0}}}, {false}},
      {"back to the start: closed", {ab, bc, ca}, {{{0, 0}, {100, 0}, {100, 50}}}, {true}},
      {"a gap: two polylines", {ab, far}, {{{0, 0}, {100, 0}}, {{500, 0}, {600, 0}}}, {false, false}},
  };
  for (const Case& c : cases) {
    CGeBorderArray chain;
    for (CGeBorder b : c.chain) chain.Add(b);
    AcArray<AcDbPolyline*> out;
    EXPECT_EQ(CGeLineOpr::JoinToPolyline(chain, out), static_cast<int>(c.polylines.size())) << c.name;
    ASSERT_EQ(out.length(), static_cast<int>(c.polylines.size())) << c.name;
    for (int i = 0; i < out.length(); ++i) {
      const Shape s = Of(*out[i]);
      EXPECT_EQ(s.closed, c.closed[static_cast<size_t>(i)]) << c.name;
      EXPECT_EQ(s.vertices, c.polylines[static_cast<size_t>(i)]) << c.name;
      delete out[i];
    }
  }
  // An arc turned round to follow on keeps its curve: its bulge changes sign with it.
  CGeBorder turned = arc;
  turned.Reverse();
  CGeBorderArray chain;
  CGeBorder first = cb;  // (100, 50) -> (100, 0)
  first.Reverse();       // (100, 0) -> (100, 50)
  chain.Add(first);
  chain.Add(turned);  // (150, 0) -> (100, 50): it is turned back to run from (100, 50)
  AcArray<AcDbPolyline*> out;
  ASSERT_EQ(CGeLineOpr::JoinToPolyline(chain, out), 1);
  const Shape s = Of(*out[0]);
  delete out[0];
  ASSERT_EQ(s.vertices.size(), 3u);
  EXPECT_TRUE(s.vertices[2].isEqualTo(AcGePoint2d(150, 0)));
  EXPECT_DOUBLE_EQ(s.bulges[1], arc.GetBulge());
}

}  // namespace
