// The sump-pit operation as the suite's generic editing calls it: the outline it gives of a pit
// of one or several single pits, the refresh after a change and the rafts its single pits lie on.
#include <vector>

#include "integration/BanOpBase.h"
#include "module/integration/editing_fixture.h"

namespace {

using namespace editing_test;

class SumpOpsTest : public EditingTest {
 protected:
  CSTJSJOpBase& Op() { return *CSTJSJOpBase::Instance(); }
  // A pit of the single pits' outlines, in order.
  AcDbObjectId Pit(const std::vector<AcDbPolyline>& outlines) {
    // Starts with no single pits and merges one per outline, so the index used later by GetMjHdlAt
    // follows the order given. An empty list yields a pit without any, which GetBoundary refuses.
    auto* pit = new CQzAcSTJSJ();
    for (const AcDbPolyline& outline : outlines) {
      CQzAcSTJSJ single(&outline);
      EXPECT_TRUE(pit->Merge(&single));
    }
    return Add(pit, kSTJSJ);
  }
};

// One single pit gives its own outline with its bulges; several give the upright rectangle round
// them all, with straight edges.
TEST_F(SumpOpsTest, OutlineOfOnePitOrTheRectangleRoundSeveral) {
  // A round-ended pit: its east edge an arc bulging 500 beyond x = 3000.
  AcDbPolyline rounded;
  rounded.addVertexAt(0, AcGePoint2d(1000, 1000), 0.0);
  // A bulge belongs to the vertex where its segment starts, and 1 means a half circle. The chord
  // from y = 1000 to 2000 gives a radius of 500, so the arc reaches x = 3500.
  rounded.addVertexAt(1, AcGePoint2d(3000, 1000), 1.0);
  rounded.addVertexAt(2, AcGePoint2d(3000, 2000), 0.0);
  rounded.addVertexAt(3, AcGePoint2d(1000, 2000), 0.0);
  rounded.setClosed(true);
  struct Case {
    const char* name;
    AcDbObjectId id;
    int result;
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
  };
  // In the row of three the arc decides the right side: the vertices alone would end at 3200, the
  // arc reaches 3500. The first pit gives y = -500, the last one x = 0 and y = 4500.
  const std::vector<Case> cases = {
      {"one pit, with its arc", Pit({rounded}), 1,
       {AcGePoint3d(1000, 1000, 0), AcGePoint3d(3000, 1000, 0), AcGePoint3d(3000, 2000, 0), AcGePoint3d(1000, 2000, 0)},
       {0, 1, 0, 0}},
      {"three pits, the arc's reach included", Pit({Rect(2000, -500, 3200, 500), rounded, Rect(0, 4000, 500, 4500)}), 1,
       {AcGePoint3d(0, -500, 0), AcGePoint3d(3500, -500, 0), AcGePoint3d(3500, 4500, 0), AcGePoint3d(0, 4500, 0)},
       {0, 0, 0, 0}},
      {"no single pit", Pit({}), 0, {}, {}},
      {"a slab", Slab(Rect(0, 0, 4000, 3000)), 0, {}, {}},
  };
  for (const Case& c : cases) {
    // Fresh arrays for each case, so the refused rows also prove that nothing was added.
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    EXPECT_EQ(Op().GetBoundary(c.id, points, bulges), c.result) << c.name;
    // Must hold before the loop below, which indexes the expected points by the same counter.
    ASSERT_EQ(points.length(), static_cast<int>(c.points.size())) << c.name;
    for (int i = 0; i < points.length(); ++i) {
      EXPECT_TRUE(points[i].isEqualTo(c.points[static_cast<size_t>(i)])) << c.name << " " << i;
      EXPECT_DOUBLE_EQ(bulges[i], c.bulges[static_cast<size_t>(i)]) << c.name << " " << i;
    }
  }
  // The kernel's polyline form takes the same outline, arcs and all.
  AcDbPolyline outline;
  ASSERT_EQ(Op().GetBoundary(cases[0].id, outline), 1);
  double bulge = 0;
  outline.getBulgeAt(1, bulge);
  EXPECT_DOUBLE_EQ(bulge, 1.0);
}

// Flag 1 renews the name and 4 puts the label back. 6 contains 4 and 2 but not 1 and still
// renames, so 2 renews the name too.
TEST_F(SumpOpsTest, RefreshByFlags) {
  const AcDbObjectId pit = Pit({Rect(0, 0, 2000, 2000)});
  AcGePoint3d computed;
  // Run before each case, since an earlier refresh may already have restored the name or label.
  // The computed position has to be saved before the label is shifted by 500 each way, as it is
  // what the refresh should return to.
  auto moveAway = [&] {
    Write<CQzAcSTJSJ>(pit, [&](CQzAcSTJSJ* p) {
      p->SetName(L"old");
      p->InitTextPosition(300.0);
      computed = p->GetTextPos();
      p->SetTextPos(computed + AcGeVector3d(500, 500, 0));
    });
  };
  struct Case {
    int flags, result;
    bool renamed, labelBack;
  } cases[] = {{0, 0, false, false}, {1, 1, true, false}, {4, 1, false, true}, {6, 1, true, true}};
  for (const Case& c : cases) {
    moveAway();
    EXPECT_EQ(Op().UpDateFromDbImp(pit, c.flags), c.result) << c.flags;
    Read<CQzAcSTJSJ>(pit, [&](CQzAcSTJSJ* p) {
      EXPECT_EQ(p->GetName(), CString(c.renamed ? L"JSJ-1" : L"old")) << c.flags;
      EXPECT_EQ(p->GetTextPos().isEqualTo(computed), c.labelBack) << c.flags;
      // Checked only where the label was put back; 100 differs from the 300 passed in moveAway, so
      // the refresh must have set the height again.
      if (c.labelBack) EXPECT_DOUBLE_EQ(p->GetTextHeight(), 100.0) << c.flags;
    });
  }
  EXPECT_EQ(Op().UpDateFromDbImp(Slab(Rect(0, 0, 4000, 3000)), 5), 0);
}

// The first single pit lies within the west raft, the second within the east one, though both
// start out recorded on the west raft.
TEST_F(SumpOpsTest, EachSinglePitKeepsItsRaftOrTakesOneOfThoseGiven) {
  const AcDbObjectId west = AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 4000, 3000));
  const AcDbObjectId east = AddArea<CQzAcMtjc>(kMtjc, Rect(6000, 0, 10000, 3000));
  const AcDbObjectId pit = Pit({Rect(1000, 1000, 2000, 2000), Rect(7000, 1000, 8000, 2000)});
  Write<CQzAcSTJSJ>(pit, [&](CQzAcSTJSJ* p) {
    p->SetMjHdlAt(0, QzFun::cad::Handle2Str(west));
    p->SetMjHdlAt(1, QzFun::cad::Handle2Str(west));  // it has left that raft
  });
  // Only the east raft is offered. The first single pit must keep its west raft although that is
  // not in the list, while the second moves to the east one.
  Op().UpdateAttach(AcArray<AcDbObjectId>{pit}, AcArray<AcDbObjectId>{east});
  Read<CQzAcSTJSJ>(pit, [&](CQzAcSTJSJ* p) {
    CString host;
    p->GetMjHdlAt(0, host);
    EXPECT_EQ(host, QzFun::cad::Handle2Str(west));
    p->GetMjHdlAt(1, host);
    EXPECT_EQ(host, QzFun::cad::Handle2Str(east));
  });
}

}  // namespace
