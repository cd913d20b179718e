// The suite's tolerant plane and point comparisons.
#include <gtest/gtest.h>

#include "suite/QzCadCore/ge_fun.h"

namespace {

TEST(QzGeFun, IsSamePlane) {
  // The normal is not of unit length (about 1.118), so heights along z shrink when measured square
  // to the plane: 0.9 above is about 0.80 away and 1.5 above about 1.34, either side of the limit
  // of 1.0.
  const AcGePlane roof(AcGePoint3d(0, 0, 3000), AcGeVector3d(0, -0.5, 1));
  struct Case {
    const char* name;
    AcGePlane other;
    bool same;
  };
  const Case cases[] = {
      {"its normal the other way", AcGePlane(AcGePoint3d(1000, 2000, 4000), AcGeVector3d(0, 0.5, -1)), true},
      {"0.9 above", AcGePlane(AcGePoint3d(0, 0, 3000.9), AcGeVector3d(0, -0.5, 1)), true},
      {"1.5 above", AcGePlane(AcGePoint3d(0, 0, 3001.5), AcGeVector3d(0, -0.5, 1)), false},
      {"tilted by 0.0005", AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d(0.0005, -0.5, 1)), true},
      {"tilted by 0.01", AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d(0.01, -0.5, 1)), false},
      {"no plane", AcGePlane(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QzGeFun::IsSamePlane(roof, c.other, 0.001, 1.0), c.same) << c.name;
    EXPECT_EQ(QzGeFun::IsSamePlane(c.other, roof, 0.001, 1.0), c.same) << c.name << ", the other way round";
  }
}

TEST(QzGeFun, MoveSamePointsMakesNearPointsEqual) {
  AcGePoint3dArray loop{AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100.4, 0.3, 0.2), AcGePoint3d(0, 0.9, 0),
                        AcGePoint3d(50, 50, 0)};
  // The result is the number of points moved. Points are snapped to an earlier one and never
  // removed: the third lies about 0.54 from the second, and the fourth, 0.9 from the first, is
  // matched although they are not neighbours in the array.
  EXPECT_EQ(QzGeFun::MoveSamePoints(loop, 1.0), 2);
  ASSERT_EQ(loop.length(), 5);
  EXPECT_EQ(loop[2], loop[1]);
  EXPECT_EQ(loop[3], loop[0]);
  EXPECT_EQ(loop[4], AcGePoint3d(50, 50, 0));
}

}  // namespace
