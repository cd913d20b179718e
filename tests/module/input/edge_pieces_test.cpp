// Per-edge input: the outline laid out as one temporary piece per segment in outline order while
// the component is hidden, everything back at the end, and picked pieces turned into edge indices.
#include "arx/db/curves.h"
#include "input/CADInterCmnBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/interact_view.h"
#include "suite/QzEntBase/mtjc.h"

namespace {

using interact_test::InteractTest;

class EdgePiecesTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    // A 6000 x 4000 outline whose top runs as an arc, with a doubled first vertex.
    outline.addVertexAt(0, AcGePoint2d(0, 0));
    // Only 0.4 from the first vertex, so the scope treats the two as one and drops one of them.
    outline.addVertexAt(1, AcGePoint2d(0.4, 0));
    outline.addVertexAt(2, AcGePoint2d(6000, 0));
    // A bulge of 0.5 on a chord of 6000 gives an arc rising 0.5 * 3000 = 1500 above it. Once the
    // doubled vertex is gone this segment has index 2.
    outline.addVertexAt(3, AcGePoint2d(6000, 4000), 0.5);
    outline.addVertexAt(4, AcGePoint2d(0, 4000));
    outline.setClosed(true);
    raft = Component(new CQzAcMtjc(outline), 12);
    // Cleared after the component is made, so the log holds just the zoom of the scope under test.
    QzCls::cad::CZoom::ClearLog();
  }
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  AcDb::Visibility Visibility(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    const AcDb::Visibility v = e->visibility();
    e->close();
    return v;
  }
  AcDbPolyline outline;
  AcDbObjectId raft;
};

TEST_F(EdgePiecesTest, OnePiecePerSegmentWhileTheComponentIsHiddenAndNothingLeftAfter) {
  AcArray<AcDbObjectId> pieces;
  {
    CEdgePieceScope scope(raft, outline);
    // Copied, because the ids are checked again after the scope has ended.
    pieces = scope.GetPieces();
    // The scope cleans the caller's own outline, so edge indices refer to the four vertices left
    // and not to the five that were added.
    EXPECT_EQ(outline.numVerts(), 4u);  // the doubled vertex went
    ASSERT_EQ(pieces.length(), 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      AcGePoint3d from, to;
      outline.getPointAt(i, from);
      // The last segment wraps: for i = 3 the end point is vertex 0.
      outline.getPointAt((i + 1) % 4, to);
      AcDbCurve* c = nullptr;
      ASSERT_EQ(acdbOpenObject(c, pieces[i], AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(c->isKindOf(AcDbArc::desc()), i == 2);
      AcGePoint3d start, end;
      c->getStartPoint(start);
      c->getEndPoint(end);
      c->close();
      // An arc runs counter-clockwise whichever way its segment does.
      EXPECT_TRUE((start.isEqualTo(from) && end.isEqualTo(to)) || (start.isEqualTo(to) && end.isEqualTo(from)));
    }
    EXPECT_EQ(Visibility(raft), AcDb::kInvisible);
    ASSERT_EQ(QzCls::cad::CZoom::Log().size(), 1u);
    EXPECT_FALSE(QzCls::cad::CZoom::Log()[0].restored);
  }
  // Leaving the block ended the scope, which erases the pieces, shows the component and restores
  // the zoom.
  for (const AcDbObjectId& id : pieces) EXPECT_TRUE(id.isErased());
  EXPECT_EQ(Visibility(raft), AcDb::kVisible);
  EXPECT_TRUE(QzCls::cad::CZoom::Log()[0].restored);
}

TEST_F(EdgePiecesTest, PickedPiecesBecomeEdgeIndicesInPickOrder) {
  CEdgePieceScope scope(raft, outline);
  const AcArray<AcDbObjectId>& pieces = scope.GetPieces();
  const AcDbObjectId stray = Line(-500, -500, -500, 500);
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int status;
    AcArray<int> indices;
    // Counts every picked entity, so the first case has 3: two pieces and the stray line. Esc
    // drops the piece already picked, from the indices and the highlight alike.
    int highlighted;
  };
  const Case cases[] = {
      {"picks in order, a stray line adds nothing",
       {Handle(pieces[2]) + L" " + Handle(stray), Handle(pieces[0]), L""}, RTNORM, {2, 0}, 3},
      {"Enter at once", {L""}, RTNONE, {}, 0},
      {"Esc", {Handle(pieces[1]), L"*cancel*"}, RTCAN, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The session is handed a raw pointer, so the member keeps the source alive during the pick,
    // and each case registers its own.
    answers = std::make_unique<interact_test::LineAnswers>(c.answers);
    AcEdSession::instance().setInputSource(answers.get());
    AcArray<int> indices;
    CHighLightManager highlight;
    EXPECT_EQ(CCADInterCmnBan::Instance()->PickEdges(pieces, indices, highlight), c.status);
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(highlight.GetIds().length(), c.highlighted);
  }
}

}  // namespace
