// The split and join commands hand exactly what they made to the axis alignment, align nothing
// when their input ends early, and leave no drawn cutting line behind; beams they cut along stay.
#include <functional>
#include <string>

#include "frame/CmdsBanCommands.h"
#include "module/logic/split_join_fixture.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"

namespace {

using namespace split_test;

// Adds to the split and join set-up the registration of the foreign operations and an empty list
// of alignment calls. The registration is undone before the base class takes its part down, the
// reverse of the order in which it was made.
class SplitCommands : public SplitJoinTest {
 public:
  void SetUp() override {
    SplitJoinTest::SetUp();
    QzForeignOps::Register();
    CCorrectByAxis::ClearCalls();
  }
  void TearDown() override {
    QzForeignOps::Unregister();
    SplitJoinTest::TearDown();
  }
  // Names an entity in the script by "@" and its handle.
  static std::wstring At(AcDbObjectId id) { return L"@" + std::wstring(id.handle().text().GetString()); }
  AcDbObjectId Raft(const AcDbPolyline& outline) { return Area<CQzAcMtjc>(outline, kMtjc); }
};

TEST_F(SplitCommands, WhatIsAlignedAndWhatStays) {
  struct Case {
    const char* name;
    // Called only when the case's turn comes, because the drawing is emptied before each case and
    // the answers contain handles of entities that must exist by then.
    std::function<void()> command;
    // Builds the drawing and gives the answers.
    std::function<std::vector<std::wstring>(SplitCommands&)> setUp;
    // An empty list means that no call was made at all, which is what the cancelled cases require;
    // a call with no ids would show as {0}.
    std::vector<int> aligned;  // ids per alignment call
    int curves;                // live lines and polylines afterwards
    int beams;
  } cases[] = {
      {"SPLIT_BAN", [] { CCmdsBanCommands::Instance()->SplitBan(3); },
       [](SplitCommands& t) {
         // The line runs at x = 3000 from y -100 to 4100, beyond both edges of the slab, which is
         // 4000 deep. It cuts the slab in two, so one call with 2 ids is expected.
         return std::vector<std::wstring>{At(t.Area(Rect(0, 0, 6000, 4000))), L"3000,-100", L"3000,4100", L""};
       },
       {2}, 0, 0},
      {"SPLIT_BAN, the line cancelled", [] { CCmdsBanCommands::Instance()->SplitBan(3); },
       [](SplitCommands& t) {
         // The slab is picked and the line begun before the cancel, so this covers a line dropped
         // halfway: nothing aligned and no curve left.
         return std::vector<std::wstring>{At(t.Area(Rect(0, 0, 6000, 4000))), L"3000,-100", L"*cancel*"};
       },
       {}, 0, 0},
      {"SPLIT_BAN_LIANG", [] { CCmdsBanCommands::Instance()->SplitBan(0); },
       [](SplitCommands& t) {
         const AcDbObjectId slab = t.Area(Rect(0, 0, 6000, 4000));
         const AcDbObjectId beam = t.Add(new CQzAcLiang(AcGePoint3d(3000, -200, 0), AcGePoint3d(3000, 4200, 0), 300, 600));
         // The beam crosses the whole slab and serves as the cutting object. Three ids are
         // expected here against two for a drawn line, and the beam has to survive, unlike a line
         // drawn for the cut.
         return std::vector<std::wstring>{At(slab), At(beam), L""};
       },
       {3}, 0, 1},
      {"JOIN_BAN", [] { CCmdsBanCommands::Instance()->JoinBan(); },
       [](SplitCommands& t) {
         // The two slabs share the edge at x = 3000, and the window reaches 10 beyond them on each
         // side, so both are selected and become one.
         t.Area(Rect(0, 0, 3000, 3000));
         t.Area(Rect(3000, 0, 6000, 3000));
         return std::vector<std::wstring>{L"W -10,-10 6010,3010", L""};
       },
       {1}, 0, 0},
      {"JOIN_BAN cancelled", [] { CCmdsBanCommands::Instance()->JoinBan(); },
       [](SplitCommands& t) {
         t.Area(Rect(0, 0, 3000, 3000));
         return std::vector<std::wstring>{L"*cancel*"};
       },
       {}, 0, 0},
      {"QZ_MTJC_SPLITBYLINE", [] { CCmdsBanCommands::Instance()->MtjcSplitByLine(); },
       [](SplitCommands& t) {
         return std::vector<std::wstring>{At(t.Raft(Rect(0, 0, 6000, 4000))), L"3000,-100", L"3000,4100", L""};
       },
       {2}, 0, 0},
      {"QZ_MTJC_JOIN", [] { CCmdsBanCommands::Instance()->MtjcJoin(); },
       [](SplitCommands& t) {
         // Both rafts are picked in a single answer, their names parted by a space, and the empty
         // line ends the selection.
         return std::vector<std::wstring>{At(t.Raft(Rect(0, 0, 3000, 3000))) + L" " + At(t.Raft(Rect(3000, 0, 6000, 3000))),
                                          L""};
       },
       {1}, 0, 0},
      {"QZ_MTJC_JOIN, nothing picked", [] { CCmdsBanCommands::Instance()->MtjcJoin(); },
       [](SplitCommands&) { return std::vector<std::wstring>{L""}; }, {}, 0, 0},
  };
  for (const Case& c : cases) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    // The curve and beam counts are absolute, so the beam of an earlier case would spoil those
    // that follow.
    QzFun::ent::Erase(all);
    CCorrectByAxis::ClearCalls();
    // The case builds its drawing here, once, before the first answer is queued; the returned list
    // lives until the loop ends.
    for (const std::wstring& a : c.setUp(*this)) commandLine->Answer(a);
    c.command();
    std::vector<int> aligned;
    for (const CCorrectByAxis::Call& call : CCorrectByAxis::Calls()) aligned.push_back(call.ids.length());
    // The checks do not stop the loop, so a failing case is reported by name and the later ones
    // still run.
    EXPECT_EQ(aligned, c.aligned) << c.name;
    EXPECT_EQ(LiveOf(AcDbCurve::desc()), c.curves) << c.name;
    EXPECT_EQ(LiveOf(CQzAcLiang::desc()), c.beams) << c.name;
  }
}

}  // namespace
