// The polyline drawing that can keep a line from crossing itself: what it refuses, and that the
// line reaches the drawing only when asked for its id.
#include "suite/QzLogicKernel/interact_draw_pline.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"

namespace {

using interact_test::InteractTest;

class DrawPLineTest : public InteractTest {
 protected:
  // Returns a copy so that the line in the drawing is closed again before anything is compared. If
  // it cannot be opened, the copy has no vertices and the comparison fails.
  AcDbPolyline Drawn(const AcDbObjectId& id) {
    AcDbPolyline copy;
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, id, AcDb::kForRead) == Acad::eOk) {
      copy = *pl;
      pl->close();
    }
    return copy;
  }
  static std::vector<AcGePoint2d> Vertices(const AcDbPolyline& pl) {
    std::vector<AcGePoint2d> v;
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
      AcGePoint2d p;
      pl.getPointAt(i, p);
      v.push_back(p);
    }
    return v;
  }
};

TEST_F(DrawPLineTest, ACrossingStepIsAskedAgainOnlyWhenCrossingIsRefused) {
  struct Case {
    const char* name;
    int canInterSelf;
    std::initializer_list<std::wstring> answers;
    std::vector<AcGePoint2d> vertices;
    bool closed;
    // How often the refusal message has to appear; a refused point must also be missing from
    // vertices.
    int refusals;
  };
  const Case cases[] = {
      {"a point across the first edge", 0, {L"0,0", L"1000,0", L"1000,1000", L"500,-500", L"0,1000", L""},
       {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, false, 1},
      {"the same point taken when crossing is allowed", 1, {L"0,0", L"1000,0", L"1000,1000", L"500,-500", L""},
       {{0, 0}, {1000, 0}, {1000, 1000}, {500, -500}}, false, 0},
      {"a close across the line, then a point that mends it", 0,
       {L"0,0", L"1000,0", L"0,1000", L"1000,1000", L"C", L"-500,2000", L"C"},
       {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}, {-500, 2000}}, true, 1},
      {"an arc whose end lies across the first edge", 0,
       {L"0,0", L"1000,0", L"1000,1000", L"A", L"300,300", L"500,-500", L"0,1000", L""},
       {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, false, 1},
      {"ending on the start point", 0, {L"0,0", L"1000,0", L"1000,1000", L"0,0", L""},
       {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}, false, 0},
  };
  // In the first case the step from (1000, 1000) to (500, -500) meets y = 0 near x = 667, on the
  // first edge, and is refused. In the closing case the side from (1000, 1000) to (0, 0) cuts an
  // edge at (500, 500); after (-500, 2000) is added, the closing side runs clear.
  for (const Case& c : cases) {
    // The refusals are counted in this text, so those of the case before must not remain.
    transcript.clear();
    Answers(c.answers);
    CDrawPLine draw(1, 0x1111);
    draw.SetCanInterSelf(c.canInterSelf);
    ASSERT_EQ(draw.DoLxDraw(), 1) << c.name;
    EXPECT_TRUE(Live().isEmpty()) << c.name << ": nothing is in the drawing before the id is asked for";
    AcDbObjectId id, again;
    ASSERT_EQ(draw.GetZxId(id, 1), 1) << c.name;
    // A second request must return the line already added instead of appending another copy.
    ASSERT_EQ(draw.GetZxId(again, 1), 1) << c.name;
    EXPECT_EQ(again, id) << c.name << ": the line goes in once";
    const AcDbPolyline pl = Drawn(id);
    EXPECT_EQ(Vertices(pl), c.vertices) << c.name;
    EXPECT_EQ(pl.isClosed(), c.closed) << c.name;
    size_t refusals = 0;
    for (size_t at = transcript.find("不能自相交"); at != std::string::npos; at = transcript.find("不能自相交", at + 1))
      ++refusals;
    EXPECT_EQ(refusals, static_cast<size_t>(c.refusals)) << c.name;
    EXPECT_TRUE(answers->failures.empty()) << c.name;
    // Takes the line out again, because the next case expects an empty drawing before its id is
    // asked for.
    QzFun::ent::Erase(id);
  }
}

TEST_F(DrawPLineTest, NothingDrawnGivesNoId) {
  // Enter before any point, then Esc after a single one: neither leaves a line, so the id stays
  // null and the drawing empty.
  for (std::initializer_list<std::wstring> lines : {std::initializer_list<std::wstring>{L""},
                                                     std::initializer_list<std::wstring>{L"0,0", L"*cancel*"}}) {
    Answers(lines);
    CDrawPLine draw(1, 0x1111);
    draw.SetCanInterSelf(0);
    EXPECT_EQ(draw.DoLxDraw(), 0);
    AcDbObjectId id;
    EXPECT_EQ(draw.GetZxId(id, 1), 0);
    EXPECT_TRUE(id.isNull());
    EXPECT_TRUE(Live().isEmpty());
  }
}

}  // namespace
