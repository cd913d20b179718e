// The sump-pit inputs answered from a short script: what the free outline refuses, the slopes and
// bottom each input hands back from the slope dialog, the outline of a well pit moved outward
// edge by edge, and that no outline or edge of theirs stays in the drawing, whichever way they end.
#include <cmath>
#include <string>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/polyline.h"
#include "dialogs/DlgJSJPD.h"
#include "input/CADInterCmnBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr UINT D = IDD_DLG_JSJPD;
constexpr UINT kGrid = IDC_GRID_JSJPD;
constexpr UINT kList = IDC_LIST_JSJPD_EDGES;
constexpr UINT kBottom = IDC_EDIT_JSJPD_DIBG;
// These are the component ids inserted by the project script below, and the two must be kept in
// step.
enum Com { kRaftA = 7, kWell = 20, kPit = 21, kWellNoDepth = 24 };

// Raft MJ-A (bottom -1000), the well pit JK-1 1200 deep and JK-2 without a depth, a sump pit.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (7, 507, 'MJ-A', 1, NULL), (20, 510, 'JK-1', 1, NULL),"
    L" (24, 510, 'JK-2', 1, NULL), (21, 511, 'JSJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (7, 'jdbg', '-1000'), (7, 'hd', '500'), (20, 'KS', '1200');"
    L"INSERT INTO settings VALUES ('current_component', '21');";

// The first point is not repeated at the end, because closing the polyline supplies the last edge.
// Four points therefore mean four edges, and four slopes in the results.
AcDbPolyline Outline(std::initializer_list<AcGePoint2d> points) {
  AcDbPolyline pl;
  unsigned int i = 0;
  for (const AcGePoint2d& p : points) pl.addVertexAt(i++, p);
  pl.setClosed(true);
  return pl;
}

std::vector<AcGePoint2d> Vertices(const AcDbPolyline& pl) {
  std::vector<AcGePoint2d> v;
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    pl.getPointAt(i, p);
    v.push_back(p);
  }
  return v;
}

std::vector<double> Values(const AcGeDoubleArray& a) { return {a.begin(), a.end()}; }

// The raft is the one entity in model space when a test starts, so the tests can compare the whole
// drawing with a short list of ids.
class StjsjInputTest : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    auto* raft = new CQzAcMtjc(Outline({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
    EXPECT_TRUE(raft->SetComId(kRaftA));
    raftA = Add(raft);
  }
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    DialogTest::TearDown();
  }
  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  // The link stores the raft's handle text on the well. It is the sole difference between a well
  // whose proposed bottom starts from the raft's -1000 and one that starts from 0.
  AcDbObjectId Well(const AcDbPolyline& outline, int com, bool linked) {
    auto* well = new CQzAcPitOfWell();
    EXPECT_TRUE(well->SetBound(outline));
    EXPECT_TRUE(well->SetComId(com));
    const AcDbObjectId id = Add(well);
    if (linked) EXPECT_TRUE(CQZGeoOpr::Instance()->AppendAppName(id, L"WELL", 1, -1, raftA.handle().text()));
    return id;
  }
  AcDbObjectIdArray Live() const {
    AcDbObjectIdArray ids;
    db->modelSpaceIds(ids);
    return ids;
  }
  // Fetched when the fixture is constructed and released in TearDown, so each test works on an
  // instance of its own.
  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
  AcDbObjectId raftA;
};

// The triangle with a side of 3.96 has an area of 5 * 3.96 / 2 = 9.9 and is refused, while 4 gives
// exactly 10 and is taken, so the limit itself is allowed. In the crossing case the drawn edges do
// not meet. The closing edge from 2000,500 to 0,0 cuts the edge at x 1000 at y 250, so the check
// has to include it.
TEST_F(StjsjInputTest, AFreeOutlineTooSmallOrCrossingItselfIsDrawnAgain) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int result;
    std::vector<CString> boxes;
    std::vector<AcGePoint2d> outline;
  };
  const Case cases[] = {
      {"area 9.9 refused, then 10 taken",
       {L"0,0", L"5,0", L"5,3.96", L"", L"0,0", L"5,0", L"5,4", L""},
       RTNORM,
       {L"面积过小,请重绘!"},
       {{0, 0}, {5, 0}, {5, 4}}},
      {"running clockwise", {L"0,0", L"0,1000", L"1000,1000", L""}, RTNORM, {}, {{0, 0}, {0, 1000}, {1000, 1000}}},
      {"its closing edge crosses it",
       {L"0,0", L"1000,0", L"1000,1000", L"-1000,1000", L"-1000,-1000", L"2000,-1000", L"2000,500", L"", L"0,0",
        L"1000,0", L"1000,1000", L""},
       RTNORM,
       {L"不能自相交,请重绘!"},
       {{0, 0}, {1000, 0}, {1000, 1000}}},
      {"Esc", {L"0,0", L"1000,0", L"*cancel*"}, RTERROR, {}, {}},
  };
  for (const Case& c : cases) {
    // The log is compared as a whole, so messages from the case before must be gone.
    AfxClearMessageBoxLog();
    for (const std::wstring& a : c.answers) commandLine->Answer(a);
    AcDbObjectId drawn;
    EXPECT_EQ(input.InputSTJSJFreeOutline(drawn), c.result) << c.name;
    std::vector<CString> boxes;
    for (const auto& b : AfxMessageBoxLog()) boxes.push_back(b.text);
    EXPECT_EQ(boxes, c.boxes) << c.name;
    AcDbObjectIdArray expected{raftA};
    if (c.result == RTNORM) expected.append(drawn);
    EXPECT_EQ(Live(), expected) << c.name << ": refused outlines are erased";
    if (c.result != RTNORM) continue;
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, drawn, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(pl->isClosed()) << c.name;
    // The vertices come back in the order they were drawn. The clockwise triangle is not turned
    // round.
    EXPECT_EQ(Vertices(*pl), c.outline) << c.name;
    pl->close();
    // The accepted outline stays in the drawing for the caller, so it is erased here to let the
    // next case start from the raft alone.
    QzFun::ent::Erase(drawn);
  }
  ExpectCleanRun();
}

// The input takes over the drawn outline: it is erased on OK, on Cancel and even when it is a
// circle and gets refused. The caller is left with the copied polyline, so the id must not be used
// afterwards.
TEST_F(StjsjInputTest, ADrawnOutlineGivesItsSlopesAndBottomAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    bool polyline;
    UINT end;
    int result;
  };
  const Case cases[] = {
      {"OK", true, IDOK, RTNORM},
      {"Cancel", true, IDCANCEL, RTCAN},
      {"an outline that is no polyline", false, 0, RTERROR},
  };
  for (const Case& c : cases) {
    const AcDbObjectId drawn = c.polyline
                                   ? Add(new AcDbPolyline(Outline({{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}})))
                                   : Add(new AcDbCircle(AcGePoint3d(2000, 2000, 0), AcGeVector3d::kZAxis, 500));
    // The dialog's steps are queued before the call, because the dialog runs inside it. The circle
    // gets no steps, as it has to be refused before any dialog opens.
    if (c.end == IDOK) {
      // Above the raft's bottom of -1000: asked, and taken.
      script->ListClick(D, kList, 1).GridEdit(D, kGrid, 1, L"45").SetText(D, kBottom, L"-800");
      // The bottom of -800 lies above the raft's -1000 and raises two questions after OK. Both are
      // answered yes, or the input would not end with that value.
      script->Click(D, IDOK).Box(IDYES).Box(IDYES);
    } else if (c.end == IDCANCEL) {
      script->Click(D, IDCANCEL);
    }
    AcDbPolyline copy;
    AcGeDoubleArray angles;
    // A value that no case produces, so finding it afterwards proves that the bottom was left
    // alone.
    double bottom = -2100.0;
    EXPECT_EQ(input.InputSTJSJPD(drawn, raftA, copy, angles, bottom), c.result) << c.name;
    EXPECT_EQ(Live(), AcDbObjectIdArray{raftA}) << c.name << ": the outline and its edges are gone";
    if (c.result == RTNORM) {
      EXPECT_EQ(Vertices(copy), (std::vector<AcGePoint2d>{{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}}));
      EXPECT_TRUE(copy.isClosed());
      ASSERT_EQ(angles.length(), 4);
      // Edge 0 was not touched and keeps the default of 30 degrees, while the edge chosen in the
      // list, number 1, has the typed 45.
      EXPECT_NEAR(angles[0], kPi / 6, 1e-12);
      EXPECT_NEAR(angles[1], kPi / 4, 1e-12);
      EXPECT_DOUBLE_EQ(bottom, -800.0);
    } else {
      EXPECT_TRUE(angles.isEmpty()) << c.name;
      EXPECT_DOUBLE_EQ(bottom, -2100.0) << c.name;
    }
  }
  ExpectCleanRun();
}

// Edges 0 to 3 are stored with 45, 60, 45 and 60 degrees. The dialog must open with these instead
// of the default 30, and changing edge 2 to 60 must leave edge 1 at its stored 60.
TEST_F(StjsjInputTest, AnExistingPitShowsItsOwnSlopesAndOnlyOneSinglePitCanBeSet) {
  AcGeDoubleArray stored;
  for (double a : {kPi / 4, kPi / 3, kPi / 4, kPi / 3}) stored.append(a);
  const CQzAcSTJSJ single(Outline({{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}}), stored, -1500.0);
  auto* pit = new CQzAcSTJSJ();
  EXPECT_TRUE(pit->SetComId(kPit));
  pit->Merge(&single);
  const AcDbObjectId one = Add(pit);
  auto* twoPits = new CQzAcSTJSJ();
  EXPECT_TRUE(twoPits->SetComId(kPit));
  twoPits->Merge(&single);
  // Merging the same pit a second time gives one entity that holds two pits, the kind whose
  // parameters cannot be set.
  twoPits->Merge(&single);
  const AcDbObjectId two = Add(twoPits);
  // Taken with both pits in the drawing. Unlike a freshly drawn outline, an existing pit has to
  // survive the input.
  const AcDbObjectIdArray before = Live();

  script->Inspect(D, [] {
    EXPECT_EQ(Probe(D, kGrid).rows, (std::vector<std::vector<CString>>{{L"坡度系数", L"1.00"}, {L"坡度角", L"45.00"}}));
    EXPECT_EQ(Probe(D, kBottom).text, L"-1500");
  });
  script->ListClick(D, kList, 2).GridEdit(D, kGrid, 1, L"60").Click(D, IDOK);
  AcGeDoubleArray angles;
  double bottom = -2100.0;
  EXPECT_EQ(input.InputSetSTJSJ(one, angles, bottom), RTNORM);
  ASSERT_EQ(angles.length(), 4);
  EXPECT_NEAR(angles[1], kPi / 3, 1e-12);
  EXPECT_NEAR(angles[2], kPi / 3, 1e-12);
  EXPECT_DOUBLE_EQ(bottom, -1500.0);
  EXPECT_EQ(Live(), before);

  script->Click(D, IDCANCEL);
  // Cancel is RTERROR here, whereas the input for a drawn outline returns RTCAN for the same
  // button.
  EXPECT_EQ(input.InputSetSTJSJ(one, angles, bottom), RTERROR);
  EXPECT_EQ(Live(), before);

  AfxClearMessageBoxLog();
  // No dialog step is queued for this call: the entity with two pits is refused by a message box
  // before the dialog.
  EXPECT_EQ(input.InputSetSTJSJ(two, angles, bottom), RTERROR);
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  EXPECT_EQ(AfxMessageBoxLog()[0].text, L"无法设置参数");
  EXPECT_EQ(Live(), before);
  ExpectCleanRun();
}

// With 800 for the first half of the south edge and 600 elsewhere, y 1000 becomes 200 on one half
// and 400 on the other, x 1000 and 3000 become 400 and 3600, and y 2500 becomes 3100. The two
// south halves no longer meet at x 2000, so a border from 200 to 400 is inserted and five edges
// become six. Angles must shift along with it: in the clockwise case the edge set as number 3 ends
// up as number 4.
TEST_F(StjsjInputTest, AWellPitIsMovedOutwardEdgeByEdgeAndEachEdgeKeepsItsSlope) {
  // A well pit 1000,1000 to 3000,2500 with a vertex halfway along its south edge.
  const AcDbPolyline ccw = Outline({{1000, 1000}, {2000, 1000}, {3000, 1000}, {3000, 2500}, {1000, 2500}});
  const AcDbPolyline cw = Outline({{1000, 2500}, {3000, 2500}, {3000, 1000}, {2000, 1000}, {1000, 1000}});
  // An empty moved list marks a case that looks at the proposed bottom and then cancels. That
  // bottom is the raft's bottom less the well's depth: -1000 - 1200 = -2200, 0 - 1200 = -1200
  // without a link, and -1000 - 0 without a depth.
  struct Case {
    const char* name;
    AcDbPolyline outline;
    int com;
    bool linked;
    const wchar_t* proposed;  // the bottom the dialog opens with
    int edge;                 // the first half of the south edge
    std::vector<AcGePoint2d> moved;
    std::vector<double> angles;  // degrees
  };
  // The inserted border stands upright, with its angle stored as the rounded 1.5707963. Using
  // exactly 90 degrees would be off by about 1.5e-6, more than the 1e-9 allowed below.
  const double kInserted = 1.5707963 * 180 / kPi;
  const Case cases[] = {
      // The first south edge moves 800 out, the others 600: a border joins the two south edges.
      {"counter-clockwise, raft 1200 above the bottom",
       ccw,
       kWell,
       true,
       L"-2200",
       0,
       {{400, 200}, {2000, 200}, {2000, 400}, {3600, 400}, {3600, 3100}, {400, 3100}},
       {45, kInserted, 30, 30, 30, 30}},
      {"clockwise, still outward",
       cw,
       kWell,
       true,
       L"-2200",
       3,
       {{400, 3100}, {3600, 3100}, {3600, 400}, {2000, 400}, {2000, 200}, {400, 200}},
       {30, 30, 30, kInserted, 45, 30}},
      {"without a link: no raft bottom", ccw, kWell, false, L"-1200", 0, {}, {}},
      {"without a depth: the raft's bottom", ccw, kWellNoDepth, true, L"-1000", 0, {}, {}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId well = Well(c.outline, c.com, c.linked);
    // Taken after the well is added, as the input must leave the well itself in place.
    const AcDbObjectIdArray before = Live();
    script->Inspect(D, [&] { EXPECT_EQ(Probe(D, kBottom).text, c.proposed) << c.name; });
    if (c.moved.empty()) {
      script->Click(D, IDCANCEL);
    } else {
      // The south edge's first half 800 out at 45 degrees.
      script->ListClick(D, kList, c.edge);
      // Applies to the edge clicked in the list just before. Row 1 holds its angle and row 2 the
      // distance it moves outward.
      script->GridEdit(D, kGrid, 1, L"45").GridEdit(D, kGrid, 2, L"800").Click(D, IDOK);
    }
    AcDbPolyline moved;
    AcGeDoubleArray angles;
    double bottom = -2100.0;
    const int result = input.InputGenSTJSJ(well, moved, angles, bottom);
    EXPECT_EQ(Live(), before) << c.name << ": nothing of the input is left";
    // Erased after the comparison, so that the next case has the spot to itself. It comes before
    // the early continue, so cancelled cases clean up too.
    QzFun::ent::Erase(well);
    if (c.moved.empty()) {
      EXPECT_EQ(result, RTERROR) << c.name;
      continue;
    }
    ASSERT_EQ(result, RTNORM) << c.name;
    EXPECT_EQ(Vertices(moved), c.moved) << c.name;
    std::vector<double> degrees;
    // The input returns radians, while the table is written in degrees.
    for (double a : angles) degrees.push_back(a * 180 / kPi);
    ASSERT_EQ(degrees.size(), c.angles.size()) << c.name;
    for (size_t i = 0; i < degrees.size(); ++i) EXPECT_NEAR(degrees[i], c.angles[i], 1e-9) << c.name << " " << i;
    EXPECT_DOUBLE_EQ(bottom, -2200.0) << c.name;
  }
  ExpectCleanRun();
}

}  // namespace
