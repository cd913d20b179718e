// Multi-slope roofs on the kernel's roof service: the faces of a hipped rectangle and of an L as
// inclined slabs that tile the roof edge, each rising from its own eave.
#include <algorithm>

#include "logic/PDInfo.h"
#include "module/logic/roof_fixture.h"

namespace {

using namespace roof_test;

CArray<PDInfo, PDInfo&> Records(int n, double slope = 0.5, double height = 3000) {
  CArray<PDInfo, PDInfo&> out;
  for (int i = 0; i < n; ++i) {
    PDInfo r;
    r.slope = slope;
    r.height = height;
    out.Add(r);
  }
  return out;
}

class MultiSlopeTest : public RoofTest {};

TEST_F(MultiSlopeTest, AHippedRectangleIsTwoTrapeziaAndTwoTrianglesUnderOneRidge) {
  const AcDbObjectId outline = Poly(Rect(0, 0, 8000, 4000));
  CArray<PDInfo, PDInfo&> records = Records(4);
  ASSERT_EQ(Logic()->DrawWmMultiSlope(outline, records), 5100);
  const AcDbObjectIdArray slabs = Slabs();
  ASSERT_EQ(slabs.length(), 4);
  std::vector<double> areas;
  for (const AcDbObjectId& id : slabs) {
    const SlabState s = ReadSlab(id);
    ASSERT_TRUE(s.sloped);
    areas.push_back(s.area);
    // Every face runs from its eave at 3000 up to the ridge at 4000.
    double low = 1e300, high = -1e300;
    for (unsigned i = 0; i < s.outline.numVerts(); ++i) {
      AcGePoint2d p;
      s.outline.getPointAt(i, p);
      low = std::min(low, s.ZAt(p.x, p.y));
      high = std::max(high, s.ZAt(p.x, p.y));
    }
    EXPECT_NEAR(low, 3000, 1e-6);
    EXPECT_NEAR(high, 4000, 1e-6);
  }
  std::sort(areas.begin(), areas.end());
  EXPECT_NEAR(areas[0], 4.0e6, 1e-3);
  EXPECT_NEAR(areas[1], 4.0e6, 1e-3);
  EXPECT_NEAR(areas[2], 12.0e6, 1e-3);
  EXPECT_NEAR(areas[3], 12.0e6, 1e-3);
}

TEST_F(MultiSlopeTest, TheFacesOfAnLTileItAndEachRisesFromItsEave) {
  const AcDbObjectId outline = Poly(Outline({{0, 0}, {8000, 0}, {8000, 3000}, {3000, 3000}, {3000, 7000}, {0, 7000}}));
  CArray<PDInfo, PDInfo&> records = Records(6);
  ASSERT_EQ(Logic()->DrawWmMultiSlope(outline, records), 5100);
  const AcDbObjectIdArray slabs = Slabs();
  ASSERT_EQ(slabs.length(), 6);
  double area = 0;
  for (const AcDbObjectId& id : slabs) {
    const SlabState s = ReadSlab(id);
    ASSERT_TRUE(s.sloped);
    area += s.area;
    // The lowest vertices of a face are its eave, at 3000.
    double low = 1e300;
    for (unsigned i = 0; i < s.outline.numVerts(); ++i) {
      AcGePoint2d p;
      s.outline.getPointAt(i, p);
      low = std::min(low, s.ZAt(p.x, p.y));
    }
    EXPECT_NEAR(low, 3000, 1e-6);
  }
  EXPECT_NEAR(area, 8000.0 * 3000 + 3000.0 * 4000, 1e-2);
}

}  // namespace
