// Roof edges from walls: the areas the picked walls enclose as temporary outlines and the offset
// (Enter: 500); when the offset is not given nothing of the input is left in the drawing.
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

}  // namespace
