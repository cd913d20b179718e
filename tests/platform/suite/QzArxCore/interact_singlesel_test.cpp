// The single pick with its pick point, the point-on-curve parameter, and the plan box helpers.
#include "suite/QzArxCore/interact_singlesel.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/ent_param.h"
#include "suite/QzArxCore/geo_rect.h"

namespace {

using interact_test::InteractTest;

class SingleSelTest : public InteractTest {};

TEST_F(SingleSelTest, EndingsOfThePick) {
  const AcDbObjectId line = Line(0, 0, 3000, 0);
  struct Run {
    const char* name;
    std::wstring answer;
    int status;
    bool picked;
    AcGePoint3d point;
  } runs[] = {
      {"pick with a point", Handle(line) + L" 1200,3", RTNORM, true, AcGePoint3d(1200, 3, 0)},
      {"a handle of nothing misses", L"@FFFF 10,10", RTERROR, false, {}},
      {"Enter", L"", RTNONE, false, {}},
      {"Esc", L"*cancel*", RTCAN, false, {}},
  };
  for (const Run& r : runs) {
    Answers({r.answer});
    AcDbObjectId id;
    AcGePoint3d pt(-1, -1, -1);
    EXPECT_EQ(QzFun::cad::SingleSel(id, pt, L"\n请选择轮廓线:"), r.status) << r.name;
    EXPECT_EQ(id, r.picked ? line : AcDbObjectId()) << r.name;
    EXPECT_TRUE(pt.isEqualTo(r.picked ? r.point : AcGePoint3d(-1, -1, -1))) << r.name;
  }
  EXPECT_NE(transcript.find("请选择轮廓线:"), std::string::npos);
}

TEST_F(SingleSelTest, AParameterOnlyForAPointOnTheCurve) {
  AcDbPolyline pl = Rect(0, 0, 4000, 3000);
  pl.setElevation(100);
  struct Case {
    const char* name;
    AcGePoint3d pt;
    double tol;
    int found;
    double param;
  } cases[] = {
      {"a vertex", AcGePoint3d(4000, 0, 100), 1e-6, 1, 1.0},
      {"on the closing edge", AcGePoint3d(0, 1500, 100), 1e-6, 1, 3.5},
      {"above the plan outline", AcGePoint3d(4000, 0, 3100), 1e-6, 0, 0},
      {"near within the tolerance", AcGePoint3d(2000, 0.5, 100), 1.0, 1, 0.5},
      {"inside", AcGePoint3d(2000, 1500, 100), 1.0, 0, 0},
  };
  for (const Case& c : cases) {
    double param = -7;
    EXPECT_EQ(QzFun::ent::GetParamAtPoint(pl, c.pt, param, c.tol), c.found) << c.name;
    EXPECT_NEAR(param, c.found ? c.param : -7, 1e-9) << c.name;
  }
}

TEST(GeoRect, BoxesAndTheFootOnALine) {
  AcDbExtents ext;
  QzFun::geo::GetExtentBy2Pt(AcGePoint3d(5, -1, 2), AcGePoint3d(-3, 4, 0), ext);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(-3, -1, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(5, 4, 2)));
  EXPECT_EQ(QzFun::geo::IsInRect(AcGePoint3d(0, 4, 99), AcGePoint3d(5, -1, 0), AcGePoint3d(-3, 4, 0)), 1);
  EXPECT_EQ(QzFun::geo::IsInRect(AcGePoint3d(6, 0, 0), AcGePoint3d(5, -1, 0), AcGePoint3d(-3, 4, 0)), 0);
  const AcGeLine2d line(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  EXPECT_TRUE(QzFun::geo::GetProjectionPoint(AcGePoint3d(10, 0, 7), line).isEqualTo(AcGePoint3d(5, 5, 7)));
}

}  // namespace
