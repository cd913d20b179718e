// The direction of travel along a line or arc segment at a point of it.
#include "suite/QzArxCore/plseg_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(GetDirectOfPlSeg, ChordOfALineTangentOfAnArc) {
  const double quarter = 0.414213562373095;  // tan(pi/8)
  struct Case {
    const char* name;
    AcGePoint3d start, end;
    double bulge;
    AcGePoint3d at;
    int result;
    AcGeVector2d dir;
  };
  const Case cases[] = {
      {"line, anywhere along it", {0, 0, 0}, {3000, 4000, 0}, 0.0, {9000, 0, 0}, 1, {0.6, 0.8}},
      {"counter-clockwise half circle at its start", {0, 0, 0}, {2000, 0, 0}, 1.0, {0, 0, 0}, 1, {0, -1}},
      {"counter-clockwise half circle at its middle", {0, 0, 0}, {2000, 0, 0}, 1.0, {1000, -1000, 0}, 1, {1, 0}},
      {"clockwise quarter circle at its end", {0, 0, 0}, {1000, 1000, 0}, -quarter, {1000, 1000, 0}, 1, {1, 0}},
      {"heights play no part", {0, 0, 500}, {0, 1000, -200}, 0.0, {0, 0, 0}, 1, {0, 1}},
      {"no length", {5, 5, 0}, {5, 5, 0}, 0.5, {5, 5, 0}, 0, {7, 7}},
      {"at the arc's centre", {0, 0, 0}, {2000, 0, 0}, 1.0, {1000, 0, 0}, 0, {7, 7}},
  };
  for (const Case& c : cases) {
    AcGeVector2d dir(7, 7);
    EXPECT_EQ(QzFun::geo::GetDirectOfPlSeg(c.start, c.end, c.bulge, c.at, dir), c.result) << c.name;
    EXPECT_NEAR(dir.x, c.dir.x, 1e-9) << c.name;
    EXPECT_NEAR(dir.y, c.dir.y, 1e-9) << c.name;
  }
}

}  // namespace
