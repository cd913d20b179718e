// Splitting a slab: lines across, to the outline and beside it, closed outlines inside (the hole
// chooser confirmed, cancelled, the hole merge declined) and across the outline; the pieces,
// their areas, holes and elevation settings, and what becomes of the source. Then a raft's edge
// records, and a split that cannot make every piece.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "module/logic/split_join_fixture.h"

namespace {

using namespace split_test;

enum class Chooser { kNone, kConfirm, kCancel };

struct SplitCase {
  const char* name;
  std::function<AcDbObjectId(SplitJoinTest&)> cut;
  Chooser chooser;
  int mergeAnswer;                 // the hole-merge question's answer, 0 when it is not asked
  std::vector<double> pieces;      // areas of what the split made
  std::vector<std::string> holes;  // per piece in the order of `pieces`, the holes it lists
  bool sourceKept;
  std::string sourceHoles;         // the holes a kept source lists ("+" a new one)
  int inner;
};

// The slab is 6000 x 4000 with its own elevation 3300 and two holes, "1" at its lower left and
// "2" at its upper right, each listed and linked.
class SplitTable : public SplitJoinTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTable, PiecesHolesElevationsAndTheSource) {
  const SplitCase& c = GetParam();
  const AcDbObjectId slab = SlabAt(Rect(0, 0, 6000, 4000), 3300);
  std::map<AcDbObjectId, std::string> holeName = {
      {Hole(Rect(500, 500, 1500, 1500), slab, slab), "1"},
      {Hole(Rect(4500, 2500, 5500, 3500), slab, slab), "2"},
  };
  const AcDbObjectId cut = c.cut(*this);
  AcDbPolyline cutBefore;
  TKPubFun::GetBound(cut, cutBefore);
  if (c.chooser == Chooser::kConfirm)
    script->Select(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE, 0).Click(IDD_DLG_BDPROP, IDOK);
  if (c.chooser == Chooser::kCancel) script->Click(IDD_DLG_BDPROP, IDCANCEL);
  if (c.mergeAnswer) script->Box(c.mergeAnswer);

  AcArray<AcDbObjectId> out;
  int inner = -1;
  Logic()->SplitBan(slab, AcArray<AcDbObjectId>{cut}, out, inner);
  ExpectCleanRun();

  EXPECT_EQ(inner, c.inner);
  ASSERT_EQ(Areas(out).size(), c.pieces.size());
  std::vector<std::pair<double, AcDbObjectId>> pieces;
  for (const AcDbObjectId& p : out) pieces.push_back({AreaOf(p), p});
  std::sort(pieces.begin(), pieces.end());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const AcDbObjectId p = pieces[i].second;
    EXPECT_NEAR(pieces[i].first, c.pieces[i], 1e-3) << "piece " << i;
    std::string listed;
    for (const AcDbObjectId& h : ListOf(p)) {
      listed += holeName.count(h) ? holeName[h] : "+";
      EXPECT_TRUE(out.contains(LinkOf(h)) && ListOf(LinkOf(h)).contains(h))
          << "a piece's hole is linked to a piece that lists it";
    }
    EXPECT_EQ(listed, c.holes[i]) << "piece " << i;
    const CQZBanEnt record = RecordOf(p);
    EXPECT_EQ(record.useDefault, 0) << "piece " << i << " keeps the source's elevation settings";
    EXPECT_DOUBLE_EQ(record.bg, 3300.0);
    EXPECT_TRUE(LabelAtItsPlace(p)) << "piece " << i;
  }
  EXPECT_EQ(Alive(slab), c.sourceKept);
  if (c.sourceKept) {
    std::string listed;
    for (const AcDbObjectId& h : ListOf(slab)) {
      listed += holeName.count(h) ? holeName[h] : "+";
      EXPECT_EQ(LinkOf(h), slab);
    }
    EXPECT_EQ(listed, c.sourceHoles);
  }
  // The user's curve is left as it was drawn; the lengthened copies are gone.
  AcDbPolyline cutAfter;
  ASSERT_TRUE(Alive(cut));
  TKPubFun::GetBound(cut, cutAfter);
  EXPECT_EQ(cutAfter.numVerts(), cutBefore.numVerts());
  for (unsigned i = 0; i < cutBefore.numVerts(); ++i) {
    AcGePoint3d a, b;
    cutBefore.getPointAt(i, a);
    cutAfter.getPointAt(i, b);
    EXPECT_TRUE(a.isEqualTo(b));
  }
  EXPECT_EQ(LiveOf(AcDbCurve::desc()), 1);
  EXPECT_EQ(LiveOf(CQzAcBan::desc()), static_cast<int>(c.pieces.size()) + (c.sourceKept ? 1 : 0));
}

const SplitCase kSplitCases[] = {
    {"LineAcross", [](SplitJoinTest& t) { return t.Line(2500, -500, 2500, 4500); }, Chooser::kNone, 0,
     {10e6, 14e6}, {"1", "2"}, false, "", 0},
    // Hole 1 lies across the cut: each piece keeps it and deducts its own half of it.
    {"LineThroughAHole", [](SplitJoinTest& t) { return t.Line(1000, -500, 1000, 4500); }, Chooser::kNone, 0,
     {4e6, 20e6}, {"1", "12"}, false, "", 0},
    {"LineEndingOnTheOutline", [](SplitJoinTest& t) { return t.Line(2500, 0, 2500, 4000); }, Chooser::kNone, 0,
     {10e6, 14e6}, {"1", "2"}, false, "", 0},
    {"LineThatMisses", [](SplitJoinTest& t) { return t.Line(-1000, 5000, 7000, 5000); }, Chooser::kNone, 0, {}, {},
     true, "12", 0},
    {"LineStoppingInside", [](SplitJoinTest& t) { return t.Line(3000, -500, 3000, 2000); }, Chooser::kNone, 0, {},
     {}, true, "12", 0},
    {"ClosedOutlineInsideChooserConfirmed", [](SplitJoinTest& t) { return t.Curve(Rect(2500, 1500, 3500, 2500)); },
     Chooser::kConfirm, 0, {1e6}, {""}, true, "12+", 1},
    // A cut along a closed curve would leave a piece round it that covers it: nothing is cut.
    {"ClosedOutlineInsideChooserCancelled", [](SplitJoinTest& t) { return t.Curve(Rect(2500, 1500, 3500, 2500)); },
     Chooser::kCancel, 0, {}, {}, true, "12", 0},
    // Without the hole the slab still covers the outline: no inner slab on top of it.
    {"ClosedOutlineOverAHoleMergeDeclined", [](SplitJoinTest& t) { return t.Curve(Rect(1000, 1000, 2000, 2000)); },
     Chooser::kConfirm, IDNO, {}, {}, true, "12", 1},
    {"ClosedOutlineOverAHoleMergeAccepted", [](SplitJoinTest& t) { return t.Curve(Rect(1000, 1000, 2000, 2000)); },
     Chooser::kConfirm, IDYES, {1e6}, {""}, true, "2+", 1},
    {"ClosedOutlineCrossingTheOutline", [](SplitJoinTest& t) { return t.Curve(Rect(5500, 1000, 6500, 2000)); },
     Chooser::kNone, 0, {0.5e6, 23.5e6}, {"", "12"}, false, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Splits, SplitTable, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(SplitJoinTest, TheInnerSlabsHoleLiesOnTheHoleComponentsLayer) {
  const AcDbObjectId slab = Area(Rect(0, 0, 6000, 4000));
  script->Select(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE, 0).Click(IDD_DLG_BDPROP, IDOK);
  AcArray<AcDbObjectId> out;
  int inner = 0;
  Logic()->SplitBan(slab, AcArray<AcDbObjectId>{Curve(Rect(2500, 1500, 3500, 2500))}, out, inner);
  const AcDbObjectIdArray holes = ListOf(slab);
  ASSERT_EQ(holes.length(), 1);
  AcDbEntity* hole = nullptr;
  ASSERT_EQ(acdbOpenObject(hole, holes[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(hole->layerName(), CString(L"QZ_洞口"));
  hole->close();
}

// A raft is 6000 x 4000 with a boundary form on its right edge, an earthwork slope on its left
// edge and a roll-up height on its bottom edge; a vertical line halves it.
TEST_F(SplitJoinTest, RaftPiecesTakeTheEdgeRecordsOfTheEdgesTheyLieOn) {
  auto* raft = new CQzAcMtjc(Rect(0, 0, 6000, 4000));
  raft->SetComId(kMtjc);
  raft->AddPD(CBjsz(1, L"A", 1, 250, 200));
  raft->AddTFFP(CTffp(3, 300, 0.5));
  raft->AddQj(CQj(0, 400));
  const AcDbObjectId source = Add(raft);
  AcArray<AcDbObjectId> out;
  int flag = -1;
  Logic()->SplitMtjcByLine(source, AcArray<AcDbObjectId>{Line(3000, -100, 3000, 4100)}, out, flag);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(out.length(), 2);
  EXPECT_FALSE(Alive(source));

  // Where each record of each piece lies: the edge its index names, by its middle.
  std::map<std::string, int> found;
  for (const AcDbObjectId& p : out) {
    const RaftEdges e = EdgesOf(p);
    for (const CBjsz& r : e.forms) {
      EXPECT_NEAR(e.Mid(r.GetEdge()).x, 6000.0, 1e-6) << "the form stays on the right edge";
      EXPECT_EQ(r.GetBjsz(), CString(L"A"));
      ++found["form"];
    }
    for (const CTffp& r : e.slopes) {
      EXPECT_NEAR(e.Mid(r.GetEdge()).x, 0.0, 1e-6) << "the slope stays on the left edge";
      EXPECT_DOUBLE_EQ(r.GetTFGZ(), 300.0);
      ++found["slope"];
    }
    for (const CQj& r : e.rollUps) {
      EXPECT_NEAR(e.Mid(r.GetEdge()).y, 0.0, 1e-6) << "the roll-up stays on the bottom edge";
      ++found["roll-up"];
    }
  }
  EXPECT_EQ(found, (std::map<std::string, int>{{"form", 1}, {"slope", 1}, {"roll-up", 2}}))
      << "both halves of the bottom edge keep its roll-up, the cut edges take nothing";
}

// A slab class that refuses outlines smaller than a threshold, so that one piece of a split
// cannot be made while the others can.
// Raft A (6000 x 4000) has a section with B east of it and one with N north of it. Cut at
// x = 3000, the west piece touches only N and the east piece both; merged again, the one raft
// holds both sections, and B and N name only the raft that is there now.
TEST_F(SplitJoinTest, ARaftsSectionsGoWithThePiecesOnTheirEdgesAndBackToTheMergedRaft) {
  auto raft = [&](const AcDbPolyline& outline) {
    auto* ent = new CQzAcMtjc(outline);
    ent->SetComId(kMtjc);
    return Add(ent);
  };
  const AcDbObjectId a = raft(Rect(0, 0, 6000, 4000)), b = raft(Rect(6000, 0, 10000, 4000));
  const AcDbObjectId n = raft(Rect(0, 4000, 6000, 6000));
  using Values = std::array<int, 3>;
  auto define = [&](AcDbObjectId one, AcDbObjectId two, Values v) {
    ASSERT_EQ(Logic()->SetMtjcBjmRecord(one, two, v[0], v[1], v[2]), 1);
    ASSERT_EQ(Logic()->SetMtjcBjmRecord(two, one, v[0], v[1], v[2]), 1);
  };
  auto sections = [&](AcDbObjectId id) {
    AcArray<AcDbObjectId> ids;
    AcArray<int> top, bottom, angle;
    EXPECT_EQ(Logic()->GetMtjcBjmRecord(id, ids, top, bottom, angle), 1);
    std::map<AcDbObjectId, Values> out;
    for (int i = 0; i < ids.length(); ++i) out[ids[i]] = {top[i], bottom[i], angle[i]};
    EXPECT_EQ(out.size(), static_cast<size_t>(ids.length())) << "one entry per neighbour";
    return out;
  };
  const Values toB{600, 500, 45}, toN{0, 300, 30};
  define(a, b, toB);
  define(a, n, toN);

  AcArray<AcDbObjectId> pieces;
  int flag = -1;
  Logic()->SplitMtjcByLine(a, AcArray<AcDbObjectId>{Line(3000, -100, 3000, 4100)}, pieces, flag);
  ASSERT_EQ(pieces.length(), 2);
  auto reachesEast = [&](AcDbObjectId id) {
    const AcDbPolyline outline = EdgesOf(id).outline;
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
      AcGePoint2d p;
      outline.getPointAt(i, p);
      if (p.x > 5999.0) return true;
    }
    return false;
  };
  const bool westFirst = !reachesEast(pieces[0]);
  const AcDbObjectId west = westFirst ? pieces[0] : pieces[1], east = westFirst ? pieces[1] : pieces[0];
  EXPECT_EQ(sections(west), (std::map<AcDbObjectId, Values>{{n, toN}}));
  EXPECT_EQ(sections(east), (std::map<AcDbObjectId, Values>{{b, toB}, {n, toN}}));
  EXPECT_EQ(sections(b), (std::map<AcDbObjectId, Values>{{east, toB}}));
  EXPECT_EQ(sections(n), (std::map<AcDbObjectId, Values>{{west, toN}, {east, toN}}));

  // A section between the two pieces goes with the edge they share.
  define(west, east, Values{100, 100, 45});
  AcArray<AcDbObjectId> merged;
  Logic()->JoinBan(4, AcArray<AcDbObjectId>{west, east}, merged);
  ASSERT_EQ(merged.length(), 1);
  const AcDbObjectId m = merged[0];
  EXPECT_EQ(sections(m), (std::map<AcDbObjectId, Values>{{b, toB}, {n, toN}}));
  EXPECT_EQ(sections(b), (std::map<AcDbObjectId, Values>{{m, toB}}));
  EXPECT_EQ(sections(n), (std::map<AcDbObjectId, Values>{{m, toN}}));
}

class CRefusingSlab : public CQzAcBan {
 public:
  RX_DECLARE_RUNTIME(CRefusingSlab);
  static inline double refuseBelow = 0.0;
  int SetBound(const AcDbPolyline& outline) override {
    double area = 0.0;
    outline.getArea(area);
    return area < refuseBelow ? 0 : CQzAcBan::SetBound(outline);
  }
};
RX_DEFINE_RUNTIME(CRefusingSlab, CQzAcBan, 0, 0, 0, L"TESTREFUSINGSLAB", L"test")

TEST_F(SplitJoinTest, ASplitThatCannotMakeEveryPieceKeepsTheSourceAndMakesNone) {
  const AcDbObjectId slab = Area<CRefusingSlab>(Rect(0, 0, 6000, 4000));
  CRefusingSlab::refuseBelow = 5e6;
  AcArray<AcDbObjectId> out;
  Logic()->SplitAreaEntByLines(20, slab, AcArray<AcDbObjectId>{Line(1000, -100, 1000, 4100)}, out);
  CRefusingSlab::refuseBelow = 0.0;
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(Alive(slab)) << "the 1000-wide piece could not be made: no area may be lost";
  EXPECT_EQ(LiveOf(CQzAcBan::desc()), 1) << "the piece that was made went again";
}

TEST_F(SplitJoinTest, MergingWhatCannotAllBeMadeKeepsTheSlabs) {
  // Two slabs meeting at a corner: their union is two outlines, the smaller one refused.
  const AcDbObjectId big = Area<CRefusingSlab>(Rect(0, 0, 3000, 3000));
  const AcDbObjectId small = Area<CRefusingSlab>(Rect(3000, 3000, 4000, 4000));
  CRefusingSlab::refuseBelow = 5e6;
  AcArray<AcDbObjectId> out;
  Logic()->JoinBan(20, AcArray<AcDbObjectId>{big, small}, out);
  CRefusingSlab::refuseBelow = 0.0;
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(Alive(big) && Alive(small));
  EXPECT_EQ(LiveOf(CQzAcBan::desc()), 2);
}

}  // namespace
