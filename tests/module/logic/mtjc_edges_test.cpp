// The per-edge attributes of rafts: read by vertex and by record, written from the edge
// commands' texts, and copied onto another raft by where the edges lie.
#include "module/logic/mtjc_fixture.h"
#include "suite/QzArxCore/interact_ent.h"

namespace mtjc_test {
namespace {

class EdgesTest : public MtjcTest {
 protected:
  template <class F>
  void Write(AcDbObjectId id, F write) {
    CQzAcMtjc* raft = nullptr;
    ASSERT_EQ(acdbOpenObject(raft, id, AcDb::kForWrite), Acad::eOk);
    write(*raft);
    raft->close();
  }
  std::vector<std::pair<int, double>> Tffp(AcDbObjectId id) {
    AcArray<int> edges;
    AcArray<double> widths, coefficients;
    logic.GetMtjcTffp(id, edges, widths, coefficients);
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < edges.length(); ++i) out.push_back({edges[i], widths[i] + coefficients[i] / 10.0});
    return out;
  }
  std::vector<std::pair<int, double>> Qj(AcDbObjectId id) {
    AcArray<int> edges;
    AcArray<double> heights;
    logic.GetMtjcQj(id, edges, heights);
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < edges.length(); ++i) out.push_back({edges[i], heights[i]});
    return out;
  }
  // (edge, form name) of each boundary form, in record order.
  std::vector<std::pair<int, std::wstring>> Forms(AcDbObjectId id) {
    CArray<CBjsz, CBjsz&> list;
    logic.GetMtjcBjsz(id, list);
    std::vector<std::pair<int, std::wstring>> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back({list[i].GetEdge(), list[i].GetBjsz().GetString()});
    return out;
  }
};

TEST_F(EdgesTest, ByVertexArraysHoldOneEntryPerVertex) {
  const AcDbObjectId raft = Raft(Rect(0, 0, 6000, 4000));
  Write(raft, [](CQzAcMtjc& r) {
    r.AddPD(CBjsz(2, L"放坡", 1, 250, 200));
    r.AddQj(CQj(1, 300));
  });
  AcArray<int> types;
  AcArray<double> a, b, heights;
  logic.GetMtjcBjszByVertex(raft, types, a, b);
  logic.GetMtjcQjByVertex(raft, heights);
  EXPECT_EQ(types, (AcArray<int>{0, 0, 1, 0}));
  EXPECT_EQ(a, (AcArray<double>{0, 0, 250, 0}));
  EXPECT_EQ(b, (AcArray<double>{0, 0, 200, 0}));
  EXPECT_EQ(heights, (AcArray<double>{0, 300, 0, 0}));
}

TEST_F(EdgesTest, ARaftThatCannotBeOpenedReadsEmptyAndTakesNoWrite) {
  const AcDbObjectId raft = Raft(Rect(0, 0, 6000, 4000));
  Write(raft, [](CQzAcMtjc& r) { r.AddQj(CQj(1, 300)); });
  const AcDbObjectId slab = Add(new CQzAcBan());
  QzFun::ent::Erase(raft);
  for (const AcDbObjectId& id : {raft, slab}) {
    AcArray<int> types{9}, edges{9};
    AcArray<double> a{9}, b{9}, heights{9};
    logic.GetMtjcBjszByVertex(id, types, a, b);
    logic.GetMtjcQj(id, edges, heights);
    EXPECT_TRUE(types.isEmpty() && a.isEmpty() && b.isEmpty() && edges.isEmpty() && heights.isEmpty());
    logic.SetMtjcQj(id, AcArray<int>{0}, L"100");
  }
  QzFun::ent::Erase(raft, false);
  EXPECT_EQ(Qj(raft), (std::vector<std::pair<int, double>>{{1, 300}}));
}

TEST_F(EdgesTest, EarthworkSlopesAddedOrFollowingTheComponentAgain) {
  const AcDbObjectId raft = Raft(Rect(0, 0, 6000, 4000));
  logic.SetMtjcTffp(raft, AcArray<int>{0, 2, 3}, 0, L"300", L"0.5");
  EXPECT_EQ(Tffp(raft), (std::vector<std::pair<int, double>>{{0, 300.05}, {2, 300.05}, {3, 300.05}}));
  logic.SetMtjcTffp(raft, AcArray<int>{2}, 0, L"abc", L"0.3");
  logic.SetMtjcTffp(raft, AcArray<int>{0, 1}, 1, L"999", L"9");
  EXPECT_EQ(Tffp(raft), (std::vector<std::pair<int, double>>{{2, 0.03}, {3, 300.05}}));
}

TEST_F(EdgesTest, RollUpHeightsFromTheirTexts) {
  struct Case {
    const wchar_t* text;
    std::vector<std::pair<int, double>> after;
  };
  const Case cases[] = {
      {L"0", {{0, 300}}},                        // removes the edges' heights
      {L"-50", {{0, 300}, {1, -50}, {2, -50}}},  // a height turning down is kept
      {L"abc", {{0, 300}}},                      // no number reads as 0
      {L"0.000", {{0, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    const AcDbObjectId raft = Raft(Rect(0, 0, 6000, 4000));
    Write(raft, [](CQzAcMtjc& r) {
      r.AddQj(CQj(0, 300));
      r.AddQj(CQj(1, 100));
    });
    logic.SetMtjcQj(raft, AcArray<int>{1, 2}, c.text);
    EXPECT_EQ(Qj(raft), c.after);
  }
}

TEST_F(EdgesTest, CopyFormatMatchesEdgesByWhereTheyLie) {
  const AcDbObjectId source = Raft(Rect(0, 0, 6000, 4000));
  Write(source, [](CQzAcMtjc& r) {
    r.AddPD(CBjsz(0, L"南", 1, 250, 200));
    r.AddPD(CBjsz(1, L"东", 2, 300, 300));
    r.AddTFFP(CTffp(2, 400, 0.5));
  });
  // The same outline starting at the top right corner: its edge 0 is the source's edge 2.
  const AcDbObjectId same = Raft(Outline({P(6000, 4000), P(0, 4000), P(0, 0), P(6000, 0)}));
  Write(same, [](CQzAcMtjc& r) {
    r.AddPD(CBjsz(0, L"旧", 1, 100, 100));
    r.AddQj(CQj(3, 200));
  });
  logic.CopyFormatMtjcEdge(same, source);
  EXPECT_EQ(Forms(same), (std::vector<std::pair<int, std::wstring>>{{2, L"南"}, {3, L"东"}}));
  EXPECT_EQ(Tffp(same), (std::vector<std::pair<int, double>>{{0, 400.05}}));
  EXPECT_EQ(Qj(same), (std::vector<std::pair<int, double>>{{3, 200}}));  // roll-ups are not copied

  // A longer raft shares only its south and west edges' positions in part: an edge whose
  // midpoint lies on no source edge ends without records.
  const AcDbObjectId longer = Raft(Rect(0, 0, 20000, 4000));
  logic.CopyFormatMtjcEdge(longer, source);
  EXPECT_EQ(Forms(longer), (std::vector<std::pair<int, std::wstring>>{}));
  EXPECT_EQ(Tffp(longer), (std::vector<std::pair<int, double>>{}));

  // A source without records clears the target's forms and slopes.
  const AcDbObjectId bare = Raft(Rect(0, 0, 6000, 4000));
  logic.CopyFormatMtjcEdge(same, bare);
  EXPECT_TRUE(Forms(same).empty());
  EXPECT_TRUE(Tffp(same).empty());
}

TEST_F(EdgesTest, CopyFromARaftThatCannotBeOpenedChangesNothing) {
  const AcDbObjectId source = Raft(Rect(0, 0, 6000, 4000));
  // A straight joint in the target's south edge is what the cleaning would take out.
  const AcDbObjectId target = Raft(Outline({P(0, 0), P(3000, 0), P(6000, 0), P(6000, 4000), P(0, 4000)}));
  Write(target, [](CQzAcMtjc& r) { r.AddPD(CBjsz(1, L"旧", 1, 100, 100)); });
  QzFun::ent::Erase(source);
  logic.CopyFormatMtjcEdge(target, source);
  EXPECT_EQ(VerticesOf(target).size(), 5u);
  EXPECT_EQ(Forms(target), (std::vector<std::pair<int, std::wstring>>{{1, L"旧"}}));
}

TEST_F(EdgesTest, RollUpsFollowTheirEdgesWhenTheTargetsOutlineIsCleaned) {
  const AcDbObjectId source = Raft(Rect(0, 0, 6000, 4000));
  Write(source, [](CQzAcMtjc& r) { r.AddPD(CBjsz(1, L"东", 2, 300, 300)); });
  // Edges 0 and 1 of the target run on one line; cleaned, its east edge becomes edge 1.
  const AcDbObjectId target = Raft(Outline({P(0, 0), P(3000, 0), P(6000, 0), P(6000, 4000), P(0, 4000)}));
  Write(target, [](CQzAcMtjc& r) {
    r.AddQj(CQj(2, 150));  // east
    r.AddQj(CQj(4, 250));  // west
  });
  logic.CopyFormatMtjcEdge(target, source);
  ASSERT_EQ(VerticesOf(target).size(), 4u);
  EXPECT_EQ(Forms(target), (std::vector<std::pair<int, std::wstring>>{{1, L"东"}}));
  EXPECT_EQ(Qj(target), (std::vector<std::pair<int, double>>{{1, 150}, {3, 250}}));
}

}  // namespace
}  // namespace mtjc_test
