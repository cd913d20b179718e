// The outline input of the slab commands, answered from a short script: what the automatic
// forming offers to pick in each mode, the corners of a rectangle, and the traced outlines of
// DRAW_BAN_AREA with the editor state it borrows.
#include <deque>
#include <string>
#include <vector>

#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "input/CADInterCmnBan.h"
#include "module/logic/slab_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"

namespace slab_test {
namespace {

// Answers the prompts from a list of script lines; none left answers Esc.
class Answers : public AcEdInputSource {
 public:
  // Becomes the session's input source on construction and gives the place up, to null, on
  // destruction. Each test therefore declares its script before calling the input method, and the
  // script lines must match the prompts in order.
  explicit Answers(std::initializer_list<const wchar_t*> lines) : lines_(lines.begin(), lines.end()) {
    AcEdSession::instance().setInputSource(this);
  }
  ~Answers() override { AcEdSession::instance().setInputSource(nullptr); }
  bool next(AcEdAnswer& answer) override {
    if (lines_.empty()) return false;
    std::wstring error;
    // The comma expression sets the kind to Enter for an empty line and yields true; any other
    // line is as good as the parser says.
    const bool ok = lines_.front().empty() ? (answer.kind = AcEdAnswer::kEnter, true)
                                           : AcEdParseAnswer(lines_.front(), answer, error);
    lines_.pop_front();
    return ok;
  }
  void fail(int, const std::wstring& message) override { failures.push_back(message); }
  std::vector<std::wstring> failures;

 private:
  std::deque<std::wstring> lines_;
};

// Reads a system variable held as a short integer. The check is an EXPECT because an ASSERT cannot
// be used in a function that returns a value.
int IntVar(const wchar_t* name) {
  resbuf rb;
  EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
  return rb.resval.rint;
}

class OutlineInput : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    AcEdSession::instance().reset();
    // Puts the system variables back to their starting values, so that settings changed by one
    // test do not reach the next.
    acedResetSysVars();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
};

// Three walls of different kinds and a beam lie 1000 apart, and the same window is offered in each
// mode, so a difference in the result can only come from the mode.
TEST_F(OutlineInput, EachFormingModeOffersItsWallsAndBeams) {
  const AcDbObjectId outer = Wall(P(0, 0), P(4000, 0), kOuterWall);
  const AcDbObjectId inner = Wall(P(0, 1000), P(4000, 1000), kInnerWall);
  const AcDbObjectId brick = Wall(P(0, 2000), P(4000, 2000), kBrickWall);
  const AcDbObjectId beam = Beam(P(0, 3000), P(4000, 3000));
  struct Case {
    int mode;
    std::vector<AcDbObjectId> offered;
  };
  // The values act as bits in part: 17 is 16 | 1 and offers the beam along with the walls. But 48
  // | 1 is 49, which holds both 16 and 32, and the beam is not offered, although either bit alone
  // offers it.
  const Case cases[] = {
      {1, {outer, inner, brick}},         // every wall
      {3, {outer, inner}},                // concrete walls
      {5, {brick}},                       // brick walls
      {7, {outer, inner, brick}},
      {16, {beam}},                       // beams only
      {17, {outer, inner, brick, beam}},  // walls and beams
      {32, {beam}},
      {48 | 1, {outer, inner, brick}},    // beam bits 48 offer no beams
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The window reaches from y -500 to 3500 and so encloses the walls at 0, 1000 and 2000 and the
    // beam at 3000; the empty line ends the selection.
    Answers answers{L"W -500,-500 4500,3500", L""};
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(input.SelectQiangLiangForBanAuto(c.mode, ids), RTNORM);
    // Equal length together with the membership checks below shows that the sets agree, without
    // fixing the order of the ids.
    ASSERT_EQ(ids.length(), static_cast<int>(c.offered.size()));
    for (const AcDbObjectId& id : c.offered) EXPECT_TRUE(ids.contains(id));
  }
}

// The picks are the upper right and the lower left corner. The result keeps the first pick at
// index 0 and the second at index 2; index 1 combines the second x with the first y, (1000, 2000),
// and index 3 the first x with the second y, (3000, 500). The corners are not sorted to start at
// the lower left.
TEST_F(OutlineInput, RectangleCornersRunFromTheFirstPickWhicheverDiagonalIsPicked) {
  Answers answers{L"3000,2000", L"1000,500"};
  AcGePoint3dArray corners;
  ASSERT_EQ(input.InputRectCorners(corners), RTNORM);
  ASSERT_EQ(corners.length(), 4);
  EXPECT_TRUE(corners[0].isEqualTo(P(3000, 2000)));
  EXPECT_TRUE(corners[1].isEqualTo(P(1000, 2000)));
  EXPECT_TRUE(corners[2].isEqualTo(P(1000, 500)));
  EXPECT_TRUE(corners[3].isEqualTo(P(3000, 500)));
}

TEST_F(OutlineInput, TracedOutlinesStayListedOnEscAndTheEditorIsGivenBack) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  // The layer and both variables are read before the call, because tracing changes them for a
  // while and must restore them even when it ends by cancel.
  const CString layerBefore = QzLayer::GetCurLayer();
  const int osmodeBefore = IntVar(L"OSMODE"), echoBefore = IntVar(L"CMDECHO");
  // The first two points span one window, which traces the room; the cancel comes at the prompt
  // for the next window.
  Answers answers{L"2000,2000", L"2100,2100", L"*cancel*"};
  AcArray<AcDbObjectId> outlines;
  // A cancelled return code does not mean an empty list: callers have to look at the list in
  // either case, or the outline stays in the drawing.
  EXPECT_EQ(input.InputBanArea(outlines), RTCAN);
  // The outline of the one window is the caller's to erase.
  ASSERT_EQ(outlines.length(), 1);
  EXPECT_EQ(QzLayer::GetEntLayer(outlines[0]), CString(L"tempLayerName"));
  EXPECT_EQ(QzLayer::GetCurLayer(), layerBefore);
  EXPECT_EQ(IntVar(L"OSMODE"), osmodeBefore);
  EXPECT_EQ(IntVar(L"CMDECHO"), echoBefore);
  QzFun::ent::Erase(outlines);
}

TEST_F(OutlineInput, WindowThatTracesNothingKeepsTheOutlinesFoundBefore) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kInnerWall);
  // The second window lies outside the room: nothing closes round its first corner.
  Answers answers{L"2000,2000", L"2100,2100", L"9000,9000", L"9100,9100", L""};
  AcArray<AcDbObjectId> outlines;
  // Enter ends the input with RTNONE, also after a window that found nothing.
  EXPECT_EQ(input.InputBanArea(outlines), RTNONE);
  ASSERT_EQ(outlines.length(), 1);
  // The id being listed is not enough; the outline itself must still be live, so the failed second
  // window may not clean up what the first one traced.
  EXPECT_FALSE(outlines[0].isErased());
  QzFun::ent::Erase(outlines);
}

TEST_F(OutlineInput, RaftFromWallsTakesTheirOutlineAndEnterGivesTheDefaultOffset) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kOuterWall);
  // The window picks the walls, the first Enter closes the selection and the second answers the
  // offset prompt.
  Answers answers{L"W -500,-500 4500,4500", L"", L""};
  AcArray<AcDbObjectId> outlines;
  // Starts at a value other than the default, so the 120 below can only have been written by the
  // call.
  double offset = 0.0;
  ASSERT_EQ(input.InputMtjcGenAuto(outlines, offset), RTNORM);
  EXPECT_EQ(offset, 120.0);
  ASSERT_EQ(outlines.length(), 1);
  EXPECT_EQ(QzLayer::GetEntLayer(outlines[0]), CString(L"tempLayerName"));
  QzFun::ent::Erase(outlines);
}

TEST_F(OutlineInput, RaftOffsetCancelledLeavesTheOutlinesForTheCommandToErase) {
  WallLoop({P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)}, kOuterWall);
  Answers answers{L"W -500,-500 4500,4500", L"", L"*cancel*"};
  AcArray<AcDbObjectId> outlines;
  // A marker value: it must come back unchanged, since a cancelled offset prompt writes nothing to
  // the caller's variable.
  double offset = -1.0;
  EXPECT_EQ(input.InputMtjcGenAuto(outlines, offset), RTCAN);
  EXPECT_EQ(offset, -1.0);
  // The outlines exist before the offset is asked for, so the cancel comes too late to prevent
  // them and they are handed back to be erased.
  EXPECT_EQ(outlines.length(), 1);
  QzFun::ent::Erase(outlines);
}

}  // namespace
}  // namespace slab_test
