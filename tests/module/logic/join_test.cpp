// Merging slabs: touching flat pairs, another component, flat against sloped, slabs apart, two
// pairs at once, sloped planes just inside and just outside 1.0 of each other, a ring round a
// courtyard and a single slab; what the user is told. Then the holes and edge records a merged
// entity takes over from everything it replaces.
#include <functional>
#include <string>

#include "module/logic/split_join_fixture.h"

namespace {

using namespace split_test;

const CString kMerged = L" 合并成功";
const CString kFailed = L" 合并板失败，可能原因为: \r\n 1.标高不同 \r\n 2.类型不同 \r\n 3.位置不相邻!";
CString CountText(int n) {
  CString text;
  text.Format(L" 合并成功，生成%d块板,不能再继续合并,可能原因为: \r\n 1.标高不同 \r\n 2.类型不同 \r\n 3.位置不相邻!", n);
  return text;
}

// A plane rising 0.05 along x from 3000, lifted by `lift`.
AcGePoint3d OnPlane(double x, double y, double lift = 0.0) { return AcGePoint3d(x, y, 3000 + 0.05 * x + lift); }

struct JoinCase {
  const char* name;
  std::function<AcArray<AcDbObjectId>(SplitJoinTest&)> slabs;
  std::vector<double> merged;  // areas of the slabs made
  bool told;                   // a message was shown
  CString text;
  int survivors;               // given slabs still in the drawing
};

class JoinTable : public SplitJoinTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTable, MergedSlabsAndWhatTheUserIsTold) {
  const JoinCase& c = GetParam();
  const AcArray<AcDbObjectId> ids = c.slabs(*this);
  AcArray<AcDbObjectId> out;
  Logic()->JoinBan(20, ids, out);
  const std::vector<double> areas = Areas(out);
  ASSERT_EQ(areas.size(), c.merged.size());
  for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.merged[i], 1e-3);
  for (const AcDbObjectId& id : out) EXPECT_TRUE(LabelAtItsPlace(id));
  const std::vector<CString> boxes = Boxes();
  if (c.told) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], c.text);
    EXPECT_EQ(AfxMessageBoxLog()[0].type, 64u);
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  int survivors = 0;
  for (const AcDbObjectId& id : ids) survivors += Alive(id) ? 1 : 0;
  EXPECT_EQ(survivors, c.survivors);
  EXPECT_EQ(LiveOf(CQzAcBan::desc()), c.survivors + static_cast<int>(out.length()));
}

const JoinCase kJoinCases[] = {
    {"TouchingFlatPair",
     [](SplitJoinTest& t) { return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000)), t.Area(Rect(3000, 0, 6000, 3000))}; },
     {18e6}, true, kMerged, 0},
    {"OtherComponent",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000)), t.Area(Rect(3000, 0, 6000, 3000), kBan2)};
     },
     {}, true, kFailed, 2},
    {"FlatAgainstSloped",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{
           t.Area(Rect(0, 0, 3000, 3000)),
           t.SlopedSlab(Rect(3000, 0, 6000, 3000), OnPlane(3000, 0), OnPlane(6000, 0), OnPlane(3000, 3000))};
     },
     {}, true, kFailed, 2},
    {"Apart",
     [](SplitJoinTest& t) { return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000)), t.Area(Rect(3500, 0, 6000, 3000))}; },
     {}, true, kFailed, 2},
    {"OtherElevation",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000)), t.SlabAt(Rect(3000, 0, 6000, 3000), 5900)};
     },
     {}, true, kFailed, 2},
    {"TwoPairs",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000)), t.Area(Rect(20000, 0, 21000, 3000)),
                                    t.Area(Rect(3000, 0, 6000, 3000)), t.Area(Rect(21000, 0, 22000, 3000))};
     },
     {6e6, 18e6}, true, CountText(2), 0},
    {"SlopedWithinOne",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{
           t.SlopedSlab(Rect(0, 0, 3000, 3000), OnPlane(0, 0), OnPlane(3000, 0), OnPlane(0, 3000)),
           t.SlopedSlab(Rect(3000, 0, 6000, 3000), OnPlane(3000, 0, 0.95), OnPlane(6000, 0, -0.95),
                        OnPlane(3000, 3000, 0.95))};
     },
     {18e6}, true, kMerged, 0},
    {"SlopedBeyondOne",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{
           t.SlopedSlab(Rect(0, 0, 3000, 3000), OnPlane(0, 0), OnPlane(3000, 0), OnPlane(0, 3000)),
           t.SlopedSlab(Rect(3000, 0, 6000, 3000), OnPlane(3000, 0), OnPlane(6000, 0, 1.05), OnPlane(3000, 3000))};
     },
     {}, true, kFailed, 2},
    // Their union would cover the courtyard: nothing is merged.
    {"RingRoundACourtyard",
     [](SplitJoinTest& t) {
       return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 1000)), t.Area(Rect(2000, 1000, 3000, 3000)),
                                    t.Area(Rect(0, 2000, 2000, 3000)), t.Area(Rect(0, 1000, 1000, 2000))};
     },
     {}, true, kFailed, 4},
    {"OneSlab", [](SplitJoinTest& t) { return AcArray<AcDbObjectId>{t.Area(Rect(0, 0, 3000, 3000))}; }, {}, false, L"", 1},
};

INSTANTIATE_TEST_SUITE_P(Merges, JoinTable, ::testing::ValuesIn(kJoinCases),
                         [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

TEST_F(SplitJoinTest, EachMergedSlabKeepsTheElevationSettingsOfTheFirstOfItsPair) {
  // Pair one: its first slab holds its own elevation at the component's height; pair two: its
  // first follows the component.
  const AcDbObjectId a = SlabAt(Rect(0, 0, 3000, 3000), 6000), c = Area(Rect(20000, 0, 21000, 3000));
  const AcDbObjectId b = Area(Rect(3000, 0, 6000, 3000)), d = SlabAt(Rect(21000, 0, 22000, 3000), 6000);
  AcArray<AcDbObjectId> out;
  Logic()->JoinBan(20, AcArray<AcDbObjectId>{a, c, b, d}, out);
  ASSERT_EQ(out.length(), 2);
  EXPECT_NEAR(AreaOf(out[0]), 18e6, 1e-3) << "groups come in the order of their first slab";
  EXPECT_EQ(RecordOf(out[0]).useDefault, 0);
  EXPECT_EQ(RecordOf(out[1]).useDefault, 1);
}

TEST_F(SplitJoinTest, IsSamePlane3Pt) {
  struct Case {
    const char* name;
    AcGePoint3d a[3], b[3];
    int same;
  } cases[] = {
      {"level at one height", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {{9, 9, 5}, {8, 9, 5}, {9, 8, 5}}, 1},
      {"level at two heights", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {{9, 9, 5.1}, {8, 9, 5.1}, {9, 8, 5.1}}, 0},
      {"level against sloped", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, {{0, 0, 5}, {1, 0, 6}, {0, 1, 5}}, 0},
      {"sloped, the other's points on the plane",
       {OnPlane(0, 0), OnPlane(1000, 0), OnPlane(0, 1000)},
       {OnPlane(5000, 0), OnPlane(8000, 3000), OnPlane(5000, 6000)},
       1},
      {"sloped, 0.99 off", {OnPlane(0, 0), OnPlane(1000, 0), OnPlane(0, 1000)},
       {OnPlane(5000, 0, 0.99), OnPlane(8000, 3000), OnPlane(5000, 6000)}, 1},
      {"sloped, 1.05 off", {OnPlane(0, 0), OnPlane(1000, 0), OnPlane(0, 1000)},
       {OnPlane(5000, 0), OnPlane(8000, 3000, 1.05), OnPlane(5000, 6000)}, 0},
      {"sloped points in a line span no plane", {OnPlane(0, 0), OnPlane(1000, 0), OnPlane(2000, 0)},
       {OnPlane(0, 0), OnPlane(1000, 0), OnPlane(2000, 0)}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Logic()->IsSamePlane3Pt(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.same) << c.name;
}

// Slab A lists and links hole "a"; B lists and links "b" and is linked to by "c", which it does
// not list; A also still lists "x", which lies outside both.
TEST_F(SplitJoinTest, AMergedSlabTakesOverTheHolesOfEverySlabItReplaces) {
  const AcDbObjectId a = Area(Rect(0, 0, 3000, 3000)), b = Area(Rect(3000, 0, 6000, 3000));
  const AcDbObjectId ha = Hole(Rect(500, 500, 1000, 1000), a, a);
  const AcDbObjectId hb = Hole(Rect(3500, 500, 4000, 1000), b, b);
  const AcDbObjectId hc = Hole(Rect(4500, 1500, 5000, 2000), AcDbObjectId(), b);
  const AcDbObjectId hx = Hole(Rect(9000, 0, 9500, 500), a, a);
  AcArray<AcDbObjectId> out;
  Logic()->JoinBan(20, AcArray<AcDbObjectId>{a, b}, out);
  ASSERT_EQ(out.length(), 1);
  const AcDbObjectId merged = out[0];
  AcDbObjectIdArray listed = ListOf(merged);
  std::sort(listed.begin(), listed.end());
  AcDbObjectIdArray expected{ha, hb, hc};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  for (const AcDbObjectId& h : expected) EXPECT_EQ(LinkOf(h), merged);
  EXPECT_TRUE(LinkOf(hx).isNull()) << "no hole stays linked to an erased slab";
}

// Two rafts side by side: the left one has an earthwork slope on its left edge, the right one a
// boundary form and a roll-up height on its right edge.
TEST_F(SplitJoinTest, AMergedRaftKeepsEachEdgeRecordOnItsEdge) {
  auto* left = new CQzAcMtjc(Rect(0, 0, 3000, 4000));
  left->SetComId(kMtjc);
  left->AddTFFP(CTffp(3, 300, 0.5));
  auto* right = new CQzAcMtjc(Rect(3000, 0, 6000, 4000));
  right->SetComId(kMtjc);
  right->AddPD(CBjsz(1, L"A", 1, 250, 200));
  right->AddQj(CQj(1, 400));
  const AcDbObjectId l = Add(left), r = Add(right);
  AcArray<AcDbObjectId> out;
  Logic()->JoinBan(4, AcArray<AcDbObjectId>{l, r}, out);
  ASSERT_EQ(out.length(), 1);
  const RaftEdges e = EdgesOf(out[0]);
  EXPECT_EQ(e.outline.numVerts(), 4u) << "the joint vertices on the long edges are cleaned away";
  ASSERT_EQ(e.forms.GetSize(), 1);
  EXPECT_NEAR(e.Mid(e.forms[0].GetEdge()).x, 6000.0, 1e-6);
  ASSERT_EQ(e.slopes.GetSize(), 1);
  EXPECT_NEAR(e.Mid(e.slopes[0].GetEdge()).x, 0.0, 1e-6);
  ASSERT_EQ(e.rollUps.GetSize(), 1);
  EXPECT_NEAR(e.Mid(e.rollUps[0].GetEdge()).x, 6000.0, 1e-6);
  EXPECT_FALSE(Alive(l) || Alive(r));
}

}  // namespace
