// The multi-slope service over eave planes set up as the roof build sets them up: the plane's own
// records, the hipped rectangle exactly, outlines with arcs, wings and a downward normal, seeded
// outlines in space, and the planes that make no roof.
#include <gtest/gtest.h>

#include "platform/suite/QzLogicKernel/roof_planes_fixture.h"

using namespace roof;

namespace {

const PtLoop kRect{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};

TEST(CPlaneWM, RecordsItsEaveAndMeetsItsNeighbours) {
  EavePlanes rect(AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
  ASSERT_TRUE(rect.linked);
  const CPlaneWM& first = *rect.planes[0];
  // The eave's line, then the lines with the previous and the next plane.
  const AcArray<AcGeLine3d>& lines = first.GetIntersectLines();
  ASSERT_EQ(lines.length(), 3);
  EXPECT_TRUE(lines[0].isOn(AcGePoint3d(0, 0, 3000)) && lines[0].isOn(AcGePoint3d(6000, 0, 3000)));
  // The hip with the previous plane rises from the shared corner at 45 degrees in plan.
  EXPECT_TRUE(lines[1].isOn(AcGePoint3d(0, 0, 3000)) && lines[1].isOn(AcGePoint3d(1000, 1000, 3500)));
  EXPECT_TRUE(lines[2].isOn(AcGePoint3d(6000, 0, 3000)) && lines[2].isOn(AcGePoint3d(5000, 1000, 3500)));
  EXPECT_EQ(first.GetPoint(1), AcGePoint3d(6000, 0, 3000));
  EXPECT_THROW(first.GetPoint(3), std::out_of_range);

  AcGeLine3d line;
  CPlaneWM same(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 5));
  CPlaneWM above(AcGePoint3d(0, 0, 100), AcGePoint3d(10, 0, 100), AcGePoint3d(0, 10, 105));
  CPlaneWM collinear(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0));
  EXPECT_EQ(same.Intersect(above, line), 0) << "parallel planes";
  EXPECT_EQ(same.Intersect(same, line), 0) << "one plane";
  EXPECT_FALSE(collinear.IsValid());
  EXPECT_EQ(same.Intersect(collinear, line), 0) << "three points on a line are no plane";
}

TEST(MultiPD, HippedRectangle) {
  // Slope 0.5 from 3000 on every side of 6000 x 4000: two trapezia on the long sides, two
  // triangles on the short ones, the ridge 2000 in at 4000.
  EavePlanes rect(AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
  CArray<AcGePoint3dArray> faces;
  ASSERT_EQ(MultiPD::GetSpaceWM(rect.planes, faces), 1);
  ExpectRoof3d(rect.planes, faces, "rectangle");
  const double areas[] = {8e6, 4e6, 8e6, 4e6};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Area(Plan(faces[i])), areas[i], 1e-6) << "face " << i;
  ASSERT_EQ(faces[0].length(), 4);
  EXPECT_EQ(faces[0][2], AcGePoint3d(4000, 2000, 4000));
  EXPECT_EQ(faces[0][3], AcGePoint3d(2000, 2000, 4000));
  ASSERT_EQ(faces[1].length(), 3);
  EXPECT_EQ(faces[1][2], AcGePoint3d(4000, 2000, 4000));
}

TEST(MultiPD, OutlinesAsTheBuildSetsThemUp) {
  struct Case {
    const char* name;
    PtLoop corners;
    double slope;
    bool downNormal;
  };
  // A slab 4000 x 2000 with a semicircular end of radius 1000, the arc sampled; an L; a U; the
  // rectangle with a downward normal (its corners clockwise in plan, the plane list reversed).
  const PtLoop slab = EavePoints({{{0, 0}, 0}, {{4000, 0}, 1}, {{4000, 2000}, 0}, {{0, 2000}, 0}});
  const PtLoop cw{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}};
  const Case cases[] = {
      {"slab with a semicircular end", slab, 0.6, false},
      {"L", {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}}, 0.5, false},
      {"U", {{0, 0}, {3000, 0}, {3000, 3000}, {2000, 3000}, {2000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}}, 0.7, false},
      {"downward normal", cw, 0.5, true},
  };
  ASSERT_EQ(slab.size(), 14u);
  for (const Case& c : cases) {
    EavePlanes eaves(AtHeight(c.corners, 3000), std::vector<double>(c.corners.size(), c.slope), c.downNormal);
    ASSERT_TRUE(eaves.linked) << c.name;
    CArray<AcGePoint3dArray> faces;
    ASSERT_EQ(MultiPD::GetSpaceWM(eaves.planes, faces), 1) << c.name;
    ExpectRoof3d(eaves.planes, faces, c.name);
  }
  // Reversed, the first plane is the eave from (0, 0) to (6000, 0): the rectangle's faces again.
  EavePlanes down(AtHeight(cw, 3000), {0.5, 0.5, 0.5, 0.5}, true);
  CArray<AcGePoint3dArray> faces;
  ASSERT_EQ(MultiPD::GetSpaceWM(down.planes, faces), 1);
  EXPECT_EQ(down.planes[0]->GetPoint(0), AcGePoint3d(0, 0, 3000));
  EXPECT_NEAR(Area(Plan(faces[0])), 8e6, 1e-6);
  EXPECT_NEAR(Area(Plan(faces[1])), 4e6, 1e-6);
}

TEST(MultiPD, SeededOutlinesInSpace) {
  std::mt19937 rng(613);
  std::uniform_real_distribution<double> slope(0.3, 1.4);
  for (int k = 0; k < 12; ++k) {
    PtLoop corners = k % 2 ? Star(rng, 7 + 3 * k, 3000, 9000) : Skyline(rng, 3 + k, 1200);
    std::vector<double> s;
    for (size_t i = 0; i < corners.size(); ++i) s.push_back(slope(rng));
    EavePlanes eaves(AtHeight(corners, 2800), s);
    CArray<AcGePoint3dArray> faces;
    std::string name = (k % 2 ? "star " : "skyline ") + std::to_string(k);
    ASSERT_EQ(MultiPD::GetSpaceWM(eaves.planes, faces), 1) << name;
    ExpectRoof3d(eaves.planes, faces, name);
  }
}

TEST(MultiPD, PlanesThatMakeNoRoof) {
  struct Case {
    const char* name;
    void (*spoil)(CArray<CPlaneWM*>&, std::vector<CPlaneWM*>& extra);
  };
  const Case cases[] = {
      {"two planes", [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>&) { p.SetSize(2); }},
      {"a null plane", [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>&) { p[1] = nullptr; }},
      {"an upright plane",
       [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>& extra) {
         extra.push_back(new CPlaneWM(AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 3000), AcGePoint3d(6000, 0, 4000)));
         p[1] = extra.back();
       }},
      {"three points on a line",
       [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>& extra) {
         extra.push_back(new CPlaneWM(AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 3000), AcGePoint3d(6000, 2000, 3000)));
         p[1] = extra.back();
       }},
      {"eaves that do not join",
       [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>& extra) {
         extra.push_back(new CPlaneWM(AcGePoint3d(6000, 10, 3000), AcGePoint3d(6000, 4000, 3000), AcGePoint3d(5900, 2000, 3050)));
         p[1] = extra.back();
       }},
      {"a flat plane",
       [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>& extra) {
         extra.push_back(new CPlaneWM(AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 3000), AcGePoint3d(5900, 2000, 3000)));
         p[1] = extra.back();
       }},
      {"a plane falling inward",
       [](CArray<CPlaneWM*>& p, std::vector<CPlaneWM*>& extra) {
         extra.push_back(new CPlaneWM(AcGePoint3d(6000, 0, 3000), AcGePoint3d(6000, 4000, 3000), AcGePoint3d(5900, 2000, 2950)));
         p[1] = extra.back();
       }},
  };
  for (const Case& c : cases) {
    EavePlanes rect(AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
    CArray<CPlaneWM*> planes;
    for (CPlaneWM* p : rect.planes) planes.Add(p);
    std::vector<CPlaneWM*> extra;
    c.spoil(planes, extra);
    CArray<AcGePoint3dArray> faces;
    faces.Add(AcGePoint3dArray{AcGePoint3d(1, 2, 3)});
    EXPECT_EQ(MultiPD::GetSpaceWM(planes, faces), 0) << c.name;
    EXPECT_EQ(faces.GetSize(), 0) << c.name << ": no faces left behind";
    for (CPlaneWM* p : extra) delete p;
  }
}

}  // namespace
