// The roof inputs answered from a short script: the eave step's height, angle or slope and the
// side its third point lies on; the eave edges picked on a roof edge, with the second refused
// where it can make no ridge; and how each input ends, leaving no temporary edge behind.
#include <cmath>

#include "arx/db/curves.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "input/CADInterCmnBan.h"
#include "module/logic/roof_fixture.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/border.h"

namespace {

using namespace roof_test;
constexpr double kPi = 3.14159265358979323846;

// The outline from SetUp is shared by the eave tests. Edge k runs from vertex k to vertex k+1, and
// the sixth closes back to 0,0. The expected points and the picks by edge number below depend on
// this vertex order and on the counter-clockwise direction.
class RoofInputTest : public RoofTest {
 protected:
  void SetUp() override {
    RoofTest::SetUp();
    // A roof edge 8000 x 6000 on its layer: edges 0 south, 1 east, 2 and 3 the north in two, 4 an
    // arc bulging out to the west, 5 the rest of the west side.
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(8000, 0));
    pl.addVertexAt(2, AcGePoint2d(8000, 6000));
    pl.addVertexAt(3, AcGePoint2d(4000, 6000));
    // A bulge of 0.3 on the 3000 long chord from 0,6000 to 0,3000 gives a sagitta of 0.3 * 1500 =
    // 450. The arc's middle is therefore at -450,4500, and the picks on the arc are placed there
    // or close by.
    pl.addVertexAt(4, AcGePoint2d(0, 6000), 0.3);
    pl.addVertexAt(5, AcGePoint2d(0, 3000));
    pl.setClosed(true);
    QzLayer::CreateNewLayer(L"QZ_屋面板边线", QzCls::cad::LayerParam_T());
    outline = Poly(pl);
    QzLayer::SetLayer(outline, L"QZ_屋面板边线");
  }
  std::wstring At(double x, double y) const { return RoofTest::At(outline, x, y); }
  // The database owns the line once it is appended, so the pointer is closed here and never
  // deleted. Callers work with the id.
  AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) {
    AcDbObjectId id;
    auto* l = new AcDbLine(a, b);
    EXPECT_EQ(db.appendToModelSpace(id, l), Acad::eOk);
    l->close();
    return id;
  }
  bool OutlineVisible() {
    // Starts as invisible, so a visibility query that writes nothing reads as hidden and fails the
    // check.
    AcDb::Visibility v = AcDb::kInvisible;
    acdbEntityVisibility(outline, v);
    return v == AcDb::kVisible;
  }
  CCADInterCmnBan& In() { return *CCADInterCmnBan::Instance(); }
  AcDbObjectId outline;
};

// Each good case expects three points: the edge's two ends at the typed height, then the edge's
// midpoint moved 100 into the outline. That third point rises by 100 times the slope or the
// tangent of the angle: 0.5 gives 50, 45 degrees gives 100, and -30 degrees gives about -57.7. The
// case that runs the edge backwards expects the same inward point, so the side must come from the
// outline and not from the edge's direction.
TEST_F(RoofInputTest, TheEaveStepTakesAnAngleOrASlopeAndRisesInward) {
  const double tan30 = std::tan(kPi / 6);
  struct Case {
    const char* name;
    AcGePoint3d s, e;
    std::vector<std::wstring> answers;
    int status;
    AcGePoint3d third;  // z: the rise above 3000
  } cases[] = {
      {"30 degrees", P(0, 0), P(8000, 0), {L"3000", L"30"}, RTNORM, P(4000, 100, 100 * tan30)},
      {"slope 0.5 after I", P(0, 0), P(8000, 0), {L"3000", L"I", L"0.5"}, RTNORM, P(4000, 100, 50)},
      {"A goes back to the angle", P(0, 0), P(8000, 0), {L"3000", L"I", L"A", L"45"}, RTNORM, P(4000, 100, 100)},
      {"Esc at the slope goes back too", P(0, 0), P(8000, 0), {L"3000", L"i", L"*cancel*", L"45"}, RTNORM,
       P(4000, 100, 100)},
      {"Enter at the angle asks again", P(0, 0), P(8000, 0), {L"3000", L"", L"45"}, RTNORM, P(4000, 100, 100)},
      {"90 degrees either way is asked again", P(0, 0), P(8000, 0), {L"3000", L"90", L"-95", L"-30"}, RTNORM,
       P(4000, 100, -100 * tan30)},
      {"the outline on the edge's right", P(8000, 0), P(0, 0), {L"3000", L"I", L"0.5"}, RTNORM, P(4000, 100, 50)},
      {"Esc at the angle", P(0, 0), P(8000, 0), {L"3000", L"*cancel*"}, RTCAN, {}},
      {"a failed angle prompt ends it", P(0, 0), P(8000, 0), {L"3000", L"*error*"}, RTERROR, {}},
      {"Esc at the height", P(0, 0), P(8000, 0), {L"*cancel*"}, RTCAN, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId edge = Line(c.s, c.e);
    Answers(c.answers);
    AcGePoint3dArray points;
    points.append(P(-1, -1, -1));  // the step appends and never clears
    EXPECT_EQ(In().InputWmEdgeSlope(outline, edge, points), c.status);
    // Together with the status this pins the number of questions: a refused 90 has to use up an
    // answer of its own, and an early end must leave none unread.
    EXPECT_EQ(answers->used(), c.answers.size());
    if (c.status != RTNORM) {
      // The height may already have been accepted when the angle is cancelled, yet no partial
      // plane may be appended. The marker point stays alone.
      EXPECT_EQ(points.length(), 1);
      continue;
    }
    // The marker point plus the three of the plane, which is why the checks start at index 1.
    ASSERT_EQ(points.length(), 4);
    EXPECT_TRUE(points[1].isEqualTo(P(c.s.x, c.s.y, 3000)));
    EXPECT_TRUE(points[2].isEqualTo(P(c.e.x, c.e.y, 3000)));
    // The rise is computed through a tangent, so this point is compared with an explicit
    // tolerance.
    EXPECT_TRUE(points[3].isEqualTo(P(c.third.x, c.third.y, 3000 + c.third.z), AcGeTol(1e-9, 1e-12)));
  }
  EXPECT_NE(transcript.find("请输入坡度角:[I-坡度]"), std::string::npos);
  // Not a line: nothing to put the plane on.
  AcDbObjectId arc;
  auto* a = new AcDbArc(P(0, 0), 1000, 0, 1);
  EXPECT_EQ(db.appendToModelSpace(arc, a), Acad::eOk);
  a->close();
  Answers({L"3000", L"30"});
  AcGePoint3dArray points;
  // An entity of the wrong kind gives a plain 0, not RTERROR, and adds no point. A caller that
  // tests for RTERROR alone would take this for success.
  EXPECT_EQ(In().InputWmEdgeSlope(outline, arc, points), 0);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(RoofInputTest, ASingleSlopeEaveIsTheStraightEdgePickedAt) {
  // Where said is null, no message is checked for that case.
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int status;
    const wchar_t* said;
  } cases[] = {
      {"south edge", {At(4000, 0), L"3000", L"30"}, RTNORM, nullptr},
      {"the arc edge", {At(-500, 4500)}, RTERROR, L"不能选择弧形的边"},
      {"a miss is asked again, then Enter", {L"@FFFFF 1,1", L""}, RTNONE, nullptr},
      {"Esc", {L"*cancel*"}, RTCAN, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that a refusal printed in one case is not still there when the
    // next looks for its own.
    transcript.clear();
    // Counted after the fixture's outline is in place and compared after the call. The edges laid
    // out for picking must be gone on success, on refusal, on Enter and on Esc alike.
    const int before = Entities();
    Answers(c.answers);
    AcDbObjectId picked;
    AcGePoint3dArray points;
    EXPECT_EQ(In().InputWmSingleSlope(picked, points), c.status);
    EXPECT_EQ(answers->used(), c.answers.size());
    EXPECT_EQ(Entities(), before) << "the exploded edges are gone";
    EXPECT_TRUE(OutlineVisible());
    EXPECT_FALSE(QzLayer::IsLayerHide(L"0"));
    if (c.said) EXPECT_TRUE(Printed(c.said));
    if (c.status == RTNORM) {
      // The id handed back is the roof outline's, not that of the temporary edge the pick landed
      // on, which no longer exists by now.
      EXPECT_EQ(picked, outline);
      ASSERT_EQ(points.length(), 3);
      EXPECT_TRUE(points[0].isEqualTo(P(0, 0, 3000)));
      EXPECT_TRUE(points[1].isEqualTo(P(8000, 0, 3000)));
    }
  }
}

TEST_F(RoofInputTest, TheSecondEaveIsAnotherStraightEdgeNotNextToTheFirst) {
  // Has to be the last entity created before the input runs, because the handles of the exploded
  // edges are counted on from this one. Adding an entity after it would shift every pick made
  // through edge().
  const AcDbObjectId stray = Line(P(20000, 0), P(21000, 0));
  // The exploded edges get the handles after the stray line's; edge k is the k-th new entity.
  auto edge = [&](int k, double x, double y) {
    // Handles are hexadecimal text, hence base 16. If the stray line were 2F, edge 0 would be 30
    // and edge 4 would be 34.
    const unsigned long long first = std::stoull(std::wstring(stray.handle().text().GetString()), nullptr, 16) + 1;
    wchar_t text[32];
    swprintf(text, 32, L"@%llX %d,%d", first + k, int(x), int(y));
    return std::wstring(text);
  };
  const std::wstring strayPick = std::wstring(L"@") + stray.handle().text().GetString();
  // Eleven answers: three for the first eave, four refused picks, then the accepted edge with its
  // height, keyword and slope. The arc is not a neighbour of edge 0, so its refusal is due to its
  // shape alone.
  Answers({At(4000, 0), L"3000", L"30",
           // the same edge, a neighbour, the arc, a line that is no edge: each asked again
           edge(0, 4000, 0), edge(1, 8000, 3000), edge(4, -450, 4500), strayPick,
           edge(2, 6000, 6000), L"3000", L"I", L"0.5"});
  AcDbObjectId picked;
  AcGePoint3dArray first, second;
  const int before = Entities();
  EXPECT_EQ(In().InputWmTwoSlope(picked, first, second), RTNORM);
  EXPECT_EQ(answers->used(), 11u);
  EXPECT_TRUE(Printed(L"不能选择同一条边"));
  EXPECT_TRUE(Printed(L"不能选择相邻边"));
  EXPECT_TRUE(Printed(L"不能选择弧形的边"));
  ASSERT_EQ(second.length(), 3);
  EXPECT_TRUE(second[0].isEqualTo(P(8000, 6000, 3000)));
  // Edge 2 runs from 8000,6000 to 4000,6000. Its midpoint 6000,6000 moves 100 inward to y 5900,
  // and a slope of 0.5 raises it by 50 over the typed 3000.
  EXPECT_TRUE(second[2].isEqualTo(P(6000, 5900, 3050)));
  EXPECT_EQ(Entities(), before);

  // Esc at the second edge ends the input, though the first plane was given.
  Answers({At(4000, 0), L"3000", L"30", L"*cancel*"});
  // Both arrays are emptied by hand because the eave step appends to what it is given. Otherwise
  // the length checks below would also count the first run's points.
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  // Esc at the second edge comes back as RTERROR, unlike Esc at the first pick of a single slope,
  // which is RTCAN. The first plane stays in its array, so a caller must go by the status and not
  // by whether points were filled in.
  EXPECT_EQ(In().InputWmTwoSlope(picked, first, second), RTERROR);
  EXPECT_EQ(first.length(), 3);
  EXPECT_TRUE(second.isEmpty());
  EXPECT_EQ(Entities(), before);
}

// This input answers 1 or 0 rather than an RT code. Enter without any edge still counts as 1 with
// an empty list, so a caller has to check the number of borders too. The crossing windows sit on
// the middles of the south edge (2000,0) and the east edge (4000,1500), well away from the
// corners, so that each catches one edge.
TEST_F(RoofInputTest, RidgeEdgesArePickedOnTheSlabsOutlineLaidOutForAWhile) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  const std::wstring pick = std::wstring(L"@") + slab.handle().text().GetString() + L" 1000,1000";
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int result;
    int borders;
  } cases[] = {
      {"two edges by crossings", {pick, L"C 1990,-10 2010,10", L"C 3990,1490 4010,1510", L""}, 1, 2},
      {"Enter at the edges", {pick, L""}, 1, 0},
      {"Esc at the edges", {pick, L"*cancel*"}, 0, 0},
      {"Esc at the slab", {L"*cancel*"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Entities();
    Answers(c.answers);
    AcDbObjectId picked;
    CArray<CGeBorder, CGeBorder&> borders;
    EXPECT_EQ(In().SelectBanEdgesForWjx(picked, borders), c.result);
    EXPECT_EQ(answers->used(), c.answers.size());
    ASSERT_EQ(borders.GetSize(), c.borders);
    // The borders must refer to the slab itself, since the temporary edges they were picked from
    // are erased before the call returns.
    for (int i = 0; i < borders.GetSize(); ++i) EXPECT_EQ(borders[i].GetAttachObj(), slab);
    if (c.borders) {
      // The south edge touches 0,0 at one end. Either end is accepted, so the border's direction
      // is left open.
      EXPECT_TRUE(borders[0].GetPointBegin().isEqualTo(P(0, 0)) || borders[0].GetPointEnd().isEqualTo(P(0, 0)));
    }
    EXPECT_EQ(Entities(), before);
    AcDb::Visibility v = AcDb::kInvisible;
    acdbEntityVisibility(slab, v);
    // The slab has to be visible again after Esc and Enter as well as after a full pick.
    EXPECT_EQ(v, AcDb::kVisible);
  }
}

}  // namespace
