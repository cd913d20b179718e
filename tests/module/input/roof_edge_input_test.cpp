// Roof edges from walls: the areas the picked walls enclose as temporary outlines on the walls'
// outer faces, and the offset (Enter: 500); when the offset is not given nothing of the input is
// left in the drawing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/db/polyline.h"
#include "arx/ed/view.h"
#include "input/CADInterCmnBan.h"
#include "module/logic/slab_fixture.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"

namespace {

using namespace slab_test;

class RoofEdgeInputTest : public SlabTest {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    AcEdView::reset();
    SlabTest::SetUp();
    WallLoop({P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)});
  }
  void TearDown() override {
    answers.reset();
    CCADInterCmnBan::ReleaseInstance();
    SlabTest::TearDown();
    AcEdSession::instance().reset();
  }
  std::unique_ptr<interact_test::LineAnswers> answers;
};

TEST_F(RoofEdgeInputTest, TheWallsOutlinesAndTheOffsetOrNothingLeft) {
  struct Case {
    const char* name;
    std::wstring offsetAnswer;
    int status;
    double offset;
  } cases[] = {
      {"Enter", L"", RTNORM, 500},
      {"typed", L"800", RTNORM, 800},
      {"Esc", L"*cancel*", RTCAN, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray before;
    db.modelSpaceIds(before);
    answers = std::make_unique<interact_test::LineAnswers>(
        std::vector<std::wstring>{L"W -1000,-1000 7000,5000", L"", c.offsetAnswer});
    AcEdSession::instance().setInputSource(answers.get());
    AcArray<AcDbObjectId> outlines;
    double offset = -1;
    EXPECT_EQ(CCADInterCmnBan::Instance()->InputWmEdgeAuto(outlines, offset), c.status);
    EXPECT_EQ(answers->used(), 3u);
    EXPECT_DOUBLE_EQ(offset, c.offset);
    AcDbObjectIdArray after;
    db.modelSpaceIds(after);
    if (c.status != RTNORM) {
      EXPECT_TRUE(outlines.isEmpty());
      EXPECT_EQ(after, before) << "no temporary outline is left";
      continue;
    }
    ASSERT_EQ(outlines.length(), 1);
    EXPECT_EQ(after.length(), before.length() + 1);
    EXPECT_EQ(QzLayer::GetEntLayer(outlines[0]), L"tempLayerName");
    QzFun::ent::Erase(outlines);
  }
  EXPECT_EQ(QzLayer::GetCurLayer(), L"0") << "the current layer is the user's again";
}

// The temporary outline lies on the walls' outer faces, whatever the walls' widths, their
// joints and the walls inside; walls that enclose nothing give none.
TEST_F(RoofEdgeInputTest, TheOutlineRunsAlongTheWallsOuterFaces) {
  struct WallSpec {
    AcGePoint3d a, b;
    int com;
  };
  struct Case {
    const char* name;
    std::vector<WallSpec> walls;
    std::vector<AcGePoint2d> corners;  // none: no area
  };
  const std::vector<WallSpec> rectangle = {{P(0, 0), P(6000, 0), kOuterWall},
                                           {P(6000, 0), P(6000, 4000), kOuterWall},
                                           {P(6000, 4000), P(0, 4000), kOuterWall},
                                           {P(0, 4000), P(0, 0), kOuterWall}};
  const std::vector<AcGePoint2d> rectangleFaces = {{-125, -125}, {6125, -125}, {6125, 4125}, {-125, 4125}};
  std::vector<WallSpec> divided = rectangle;
  divided.push_back({P(3000, 0), P(3000, 4000), kInnerWall});
  std::vector<WallSpec> thinnerSide = rectangle;
  thinnerSide[1].com = kInnerWall;
  const Case cases[] = {
      {"a rectangle", rectangle, rectangleFaces},
      {"an inner wall across it", divided, rectangleFaces},
      {"one side of a thinner wall", thinnerSide, {{-125, -125}, {6100, -125}, {6100, 4125}, {-125, 4125}}},
      {"an L",
       {{P(0, 0), P(6000, 0), kOuterWall},
        {P(6000, 0), P(6000, 2000), kOuterWall},
        {P(6000, 2000), P(3000, 2000), kOuterWall},
        {P(3000, 2000), P(3000, 4000), kOuterWall},
        {P(3000, 4000), P(0, 4000), kOuterWall},
        {P(0, 4000), P(0, 0), kOuterWall}},
       {{-125, -125}, {6125, -125}, {6125, 2125}, {3125, 2125}, {3125, 4125}, {-125, 4125}}},
      {"a single wall", {{P(0, 0), P(6000, 0), kOuterWall}}, {}},
      {"an open row of three walls", {rectangle[0], rectangle[1], rectangle[2]}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QzFun::ent::Erase(members);
    members.setLogicalLength(0);
    for (const WallSpec& w : c.walls) Wall(w.a, w.b, w.com);
    AcDbObjectIdArray before;
    db.modelSpaceIds(before);
    answers = std::make_unique<interact_test::LineAnswers>(
        std::vector<std::wstring>{L"W -1000,-1000 7000,5000", L"", L""});
    AcEdSession::instance().setInputSource(answers.get());
    AcArray<AcDbObjectId> outlines;
    double offset = -1;
    const int status = CCADInterCmnBan::Instance()->InputWmEdgeAuto(outlines, offset);
    if (c.corners.empty()) {
      EXPECT_EQ(status, RTERROR);
      EXPECT_EQ(answers->used(), 2u) << "no offset is asked";
      EXPECT_TRUE(outlines.isEmpty());
      AcDbObjectIdArray after;
      db.modelSpaceIds(after);
      EXPECT_EQ(after, before);
      continue;
    }
    ASSERT_EQ(status, RTNORM);
    ASSERT_EQ(outlines.length(), 1);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, outlines[0], AcDb::kForRead), Acad::eOk);
    std::vector<AcGePoint2d> got;
    for (unsigned k = 0; k < pl->numVerts(); ++k) {
      AcGePoint2d v;
      double bulge = 0.0;
      pl->getPointAt(k, v);
      pl->getBulgeAt(k, bulge);
      EXPECT_EQ(bulge, 0.0);
      got.push_back(v);
    }
    pl->close();
    // Where a wall meets the next one in line the outline may keep a vertex: not a corner.
    for (size_t k = 0; got.size() > 2 && k < got.size();) {
      const AcGePoint2d& a = got[(k + got.size() - 1) % got.size()];
      const AcGePoint2d& b = got[(k + 1) % got.size()];
      const AcGeVector2d u = got[k] - a, v = b - got[k];
      const bool inLine =
          std::fabs(u.x * v.y - u.y * v.x) < 1e-6 * u.length() * v.length() && u.x * v.x + u.y * v.y > 0;
      if (inLine) got.erase(got.begin() + k);
      else ++k;
    }
    EXPECT_EQ(got.size(), c.corners.size());
    for (const AcGePoint2d& want : c.corners)
      EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const AcGePoint2d& v) { return v.distanceTo(want) < 1e-6; }))
          << "no corner at " << want.x << ", " << want.y;
    QzFun::ent::Erase(outlines);
  }
}

}  // namespace
