// The haunch generator: which beams get which haunch by their elevations against the slab, the
// strips beside the beams that face the slab (joined where beams cross), the entities made, and
// the slab each haunch keeps; the commands' builders over many slabs through the plan index.
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "arx/db/tables.h"
#include "module/logic/jiaye_fixture.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzArxCore/interact_ent.h"

namespace jiaye_test {
namespace {

// The message is matched word for word, both through Printed and, turned into UTF-8, through
// Count, so a change to its wording or punctuation in the generator must be made here too.
const wchar_t* const kNoHaunch = L"未生成梁板加腋!请检查加腋高度是否超过梁底或梁顶。";

// Counts occurrences that do not overlap, since each search starts behind the last hit. `what`
// must not be empty: the search would then stay at one place and never end.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

// With both kinds listed, a beam through the slab must reach down to 3480 - 150 = 3330 for a
// bottom haunch and up to 3600 + 150 = 3750 for a top one; the limits themselves count, as the
// case 3330 to 3750 shows. A beam that ends within the slab thickness, or less than 1.0 short of
// its underside, is sorted without regard to these heights: 3500 to 3580 still gets "bottom".
TEST_F(JiaYeTest, BeamsSortByTheirRangeAgainstTheSlab) {
  // The slab lies from 3480 to 3600. With both kinds listed, H is 150 below and above; with one,
  // the other's sizes stay -1.0.
  const AcArray<int> both{kBottom, kTop}, bottomOnly{kBottom}, topOnly{kTop};
  struct Case {
    const char* name;
    // The beam's bottom and top elevations; BeamFromTo makes the beam's height from their
    // difference.
    double f, d;
    const AcArray<int>* kinds;
    const char* list;  // "bottom", "top", "both" or "" (taken out)
  } cases[] = {
      {"top within the slab", 3000, 3550, &both, "bottom"},
      {"top at the slab top", 3000, 3600, &both, "bottom"},
      {"thinner than the slab and inside it", 3500, 3580, &both, "bottom"},
      {"bottom within the slab", 3520, 4200, &both, "top"},
      {"through, reaching both heights", 3000, 4000, &both, "both"},
      {"through, exactly both heights", 3330, 3750, &both, "both"},
      {"through, reaching below only", 3000, 3700, &both, "bottom"},
      {"through, reaching above only", 3400, 4000, &both, "top"},
      {"through, reaching neither", 3400, 3700, &both, ""},
      {"top just under the slab, within 1.0", 2879.5, 3479.5, &both, "bottom"},
      {"wholly under the slab", 2000, 3000, &both, ""},
      {"wholly above the slab", 3700, 4300, &both, ""},
      // Without a top haunch its H is -1.0: a beam a hair above the slab top counts as reaching it.
      {"through, top kind missing", 3000, 3600.5, &bottomOnly, "both"},
      {"through, bottom kind missing", 3479.5, 4000, &topOnly, "both"},
  };
  for (const Case& c : cases) {
    CJiaYeLogic_LB generator;
    generator.SetComIds(*c.kinds);
    // This call reads B and H from the components' drawings and must come before the sort, which
    // compares the beams with these heights. Without it both heights would still be -1.0.
    ASSERT_EQ(generator.GetJiaYeBH(), 1) << c.name;
    const AcDbObjectId beam = BeamFromTo(c.f, c.d);
    AcDbObjectIdArray beams{beam};
    // The list is edited in place: a beam that gets no haunch is taken out of it. A caller that
    // still needs the full list has to keep a copy.
    generator.ClassifyLiang(beams, 3480, 3600);
    // The chain stops at the first list that holds the beam, so it alone would not notice a beam
    // entered twice. The sum of the three lengths below settles that.
    const std::string list = generator.GetBottomLiangs().contains(beam) ? "bottom"
                             : generator.GetTopLiangs().contains(beam)  ? "top"
                             : generator.GetBothLiangs().contains(beam) ? "both"
                                                                        : "";
    EXPECT_EQ(list, c.list) << c.name;
    EXPECT_EQ(beams.contains(beam), !list.empty()) << c.name << ": only a beam that gets no haunch leaves the list";
    EXPECT_EQ(generator.GetBottomLiangs().length() + generator.GetTopLiangs().length() +
                  generator.GetBothLiangs().length(),
              list.empty() ? 0 : 1)
        << c.name << ": the lists start empty for every sort";
  }
}

// The drawing number of a component decides which pair of sizes it fills, not its place in the
// list: {kTop, kBottom} gives the same as the other order would. A kind that is not listed keeps
// -1, and a list without a haunch drawing makes the read return 0.
TEST_F(JiaYeTest, HaunchSizesAreReadByDrawing) {
  struct Case {
    const char* name;
    AcArray<int> coms;
    int read;
    double bottomB, bottomH, topB, topH;
  } cases[] = {
      {"none read yet", {}, 0, -1, -1, -1, -1},
      {"bottom only", {kBottom}, 1, 200, 150, -1, -1},
      {"top only", {kTop}, 1, -1, -1, 250, 150},
      {"both", {kTop, kBottom}, 1, 200, 150, 250, 150},
      {"no drawing", {kNoDrawing}, 0, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    CJiaYeLogic_LB generator;
    generator.SetComIds(c.coms);
    // For the empty list the read is not called at all, so that row checks the values a new
    // generator starts with.
    EXPECT_EQ(c.coms.isEmpty() ? 0 : generator.GetJiaYeBH(), c.read) << c.name;
    EXPECT_EQ(generator.GetBottomB(), c.bottomB) << c.name;
    EXPECT_EQ(generator.GetBottomH(), c.bottomH) << c.name;
    EXPECT_EQ(generator.GetTopB(), c.topB) << c.name;
    EXPECT_EQ(generator.GetTopH(), c.topH) << c.name;
  }
}

// A beam holds either elevation of its own or follows its component, and the missing one comes
// from its height: the component's 3600 less 600 gives 3000, an own top of 2000 less 400 gives
// 1600.
TEST_F(JiaYeTest, BeamElevationsByMode) {
  struct Case {
    const char* name;
    // A function rather than an id, so that each beam is made when its case runs and can be set up
    // through the fixture passed in.
    std::function<AcDbObjectId(JiaYeTest&)> make;
    int result;
    double bottom, top;
  } cases[] = {
      {"the component's top, the height below it",
       [](JiaYeTest& t) { return t.Beam(P(0, 0), P(1000, 0)); }, 1, 3000, 3600},
      {"its own bottom", [](JiaYeTest& t) { return t.BeamFromTo(1000, 1500); }, 1, 1000, 1500},
      {"its own top",
       [](JiaYeTest& t) {
         auto* liang = new CQzAcLiang(P(0, 0), P(1000, 0), 300, 400);
         liang->SetDingbg(2000, 2000);
         return t.Put(liang, kFrameBeam);
       },
       1, 1600, 2000},
      {"own bottom and top: neither read",
       [](JiaYeTest& t) {
         // With both elevations set, the call still returns 1 but hands back 0 and 0, not 100 and
         // 900. The return value alone therefore does not tell that the elevations are usable.
         auto* liang = new CQzAcLiang(P(0, 0), P(1000, 0), 300, 400);
         liang->SetDibg(100, 100);
         liang->SetDingbg(900, 900);
         return t.Put(liang, kFrameBeam);
       },
       1, 0, 0},
      {"no beam", [](JiaYeTest& t) { return t.Slab(Rect(0, 0, 10, 10)); }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CJiaYeLogic_LB generator;
    // -7 is none of the expected results, so the zeros expected of the last two cases prove that
    // the call wrote both values, even where it returns 0.
    double bottom = -7, top = -7;
    EXPECT_EQ(generator.GetLiangBG(c.make(*this), bottom, top), c.result) << c.name;
    EXPECT_EQ(bottom, c.bottom) << c.name;
    EXPECT_EQ(top, c.top) << c.name;
  }
}

// Bottom haunches (B 200) over the slab (0, 0)-(6000, 4000) beside frame beams 300 wide.
TEST_F(JiaYeTest, StripsBesideTheBeamSidesThatFaceTheSlab) {
  using Points = std::vector<std::pair<long, long>>;
  struct BeamSpec {
    AcGePoint3d a, b;
    // Half of the width, in whole units, gives the offset of the sides from the axis. For 250.7
    // that is 250 / 2 = 125, and for 251 again 125 rather than 125.5, so both cases expect strips
    // at 2875 and 3125.
    double width = 300.0;
    bool sloped = false;
  };
  // A strip is given by the line along the beam's face, not by its own outline: an axis at x =
  // 3000 and a width of 300 put the lines at 2850 and 3150. The corners are sorted by x, then y,
  // so they don't show the path. The crossing's first strip runs (0, 1850), (2850, 1850), (2850,
  // 0), though (2850, 0) is listed second.
  struct Case {
    const char* name;
    std::vector<BeamSpec> beams;
    int result;
    std::vector<Points> strips;  // each strip's corners, sorted
    std::vector<bool> closed;
  } cases[] = {
      {"a beam across the slab: a strip on each side", {{P(3000, 0), P(3000, 4000)}}, 1,
       {{{2850, 0}, {2850, 4000}}, {{3150, 0}, {3150, 4000}}}, {false, false}},
      {"a beam on the slab edge: its inner side only", {{P(0, 0), P(6000, 0)}}, 1, {{{0, 150}, {6000, 150}}}, {false}},
      {"a beam beside the slab, its face on the edge", {{P(0, -150), P(6000, -150)}}, 0, {}, {}},
      {"a beam running out of the slab: cut at its edge", {{P(3000, 2000), P(3000, 6000)}}, 1,
       {{{2850, 2000}, {2850, 4000}}, {{3150, 2000}, {3150, 4000}}}, {false, false}},
      {"crossing beams: strips joined at the crossings",
       {{P(3000, 0), P(3000, 4000)}, {P(0, 2000), P(6000, 2000)}}, 1,
       {{{0, 1850}, {2850, 0}, {2850, 1850}},
        {{0, 2150}, {2850, 2150}, {2850, 4000}},
        {{3150, 0}, {3150, 1850}, {6000, 1850}},
        {{3150, 2150}, {3150, 4000}, {6000, 2150}}},
       {false, false, false, false}},
      {"beams round the slab: one ring",
       {{P(0, 0), P(6000, 0)}, {P(6000, 0), P(6000, 4000)}, {P(6000, 4000), P(0, 4000)}, {P(0, 4000), P(0, 0)}}, 1,
       {{{150, 150}, {150, 3850}, {5850, 150}, {5850, 3850}}}, {true}},
      {"a width of 250.7 counts as 250", {{P(3000, 0), P(3000, 4000), 250.7}}, 1,
       {{{2875, 0}, {2875, 4000}}, {{3125, 0}, {3125, 4000}}}, {false, false}},
      {"an odd width of 251 moves the sides by 125", {{P(3000, 0), P(3000, 4000), 251.0}}, 1,
       {{{2875, 0}, {2875, 4000}}, {{3125, 0}, {3125, 4000}}}, {false, false}},
      {"a sloped beam gets none", {{P(3000, 0), P(3000, 4000), 300.0, true}}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    // A drawing for each case keeps the haunches of earlier cases out of Haunches(). It has to be
    // the working database before the slab and beams are made, because the builders append to
    // whichever drawing is current.
    AcDbDatabase fresh;
    acdbHostApplicationServices()->setWorkingDatabase(&fresh);
    const AcDbPolyline outline = Rect(0, 0, 6000, 4000);
    const AcDbObjectId slab = Slab(outline);
    AcDbObjectIdArray beams;
    for (const BeamSpec& b : c.beams) {
      beams.append(Beam(b.a, b.b, kFrameBeam, b.width));
      Write<CQzAcLiang>(beams.last(), [&](CQzAcLiang* l) { l->SetXLiang(b.sloped ? 1 : 0); });
    }
    CJiaYeLogic_LB generator;
    generator.SetComIds(AcArray<int>{kBottom});
    AcDbObjectIdArray ids;
    // The beams are handed over by the caller here, and the haunches made come back in `ids`.
    EXPECT_EQ(generator.Create(slab, beams, ids), c.result) << c.name;

    std::vector<std::pair<Points, bool>> got;
    for (const Haunch& h : Haunches()) {
      // Together with the count compared at the end of the case, this ties `ids` to the drawing: a
      // haunch that was made but not reported fails here, a surplus id fails there.
      EXPECT_TRUE(ids.contains(h.id)) << c.name;
      EXPECT_EQ(h.width, 200.0) << c.name;
      // With no width on the left of its line, the whole 200 lies on the right, away from the
      // beam. The direction of the line therefore matters, and the next check but a few tests it,
      // since sorted corners cannot.
      EXPECT_EQ(h.leftWidth, 0.0) << c.name;
      EXPECT_EQ(h.slab, slab.handle()) << c.name;
      EXPECT_EQ(h.comId, kBottom) << c.name;
      EXPECT_EQ(h.layer, CString(L"QZ_梁板加腋")) << c.name;
      ExpectBeamOnLeftAndStripOnSlab(h, beams, outline, c.name);
      got.emplace_back(Corners(h.vertices), h.closed);
    }
    std::vector<std::pair<Points, bool>> want;
    for (size_t i = 0; i < c.strips.size(); ++i) want.emplace_back(c.strips[i], c.closed[i]);
    // Neither the order in which strips are made nor the order in the table is part of what is
    // tested, so both sides are sorted before they are compared.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.name;
    EXPECT_EQ(static_cast<size_t>(ids.length()), want.size()) << c.name;
    // The fixture's drawing must be current again before `fresh` goes out of scope, or the working
    // database would point to a destroyed object.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
}

TEST_F(JiaYeTest, AnArcBeamGetsArcStripsAtItsSides) {
  // An arc of radius 2500 about (3000, -1500) from (1000, 0) over (3000, 1000) to (5000, 0).
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  // The bulge is the rise over half the chord: 0.5 * 2000 = 1000 puts the crown at (3000, 1000),
  // and the radius is (2000² + 1000²) / (2 * 1000) = 2500. The minus sign turns the arc clockwise,
  // so that it rises from left to right.
  const AcDbObjectId beam = Beam(P(1000, 0), P(5000, 0), kFrameBeam, 300.0, 600.0, -0.5);
  CJiaYeLogic_LB generator;
  generator.SetComIds(AcArray<int>{kBottom});
  AcDbObjectIdArray ids;
  ASSERT_EQ(generator.Create(slab, AcDbObjectIdArray{beam}, ids), 1);
  ASSERT_EQ(ids.length(), 2);
  std::vector<double> radii;
  for (const Haunch& h : Haunches()) {
    ASSERT_EQ(h.vertices.size(), 2u);
    AcDbPolyline centre;
    // Haunch keeps the vertices without their bulges, so the line is read once more from the
    // entity.
    Read<CQzAcJiaYe_LB>(h.id, [&](CQzAcJiaYe_LB* j) { j->GetPolyCent(centre); });
    double bulge = 0.0;
    centre.getBulgeAt(0, bulge);
    EXPECT_NE(bulge, 0.0) << "a side of an arc beam is an arc";
    // Radii are compared instead of end points, as the slab edge may shorten a side. The inner one
    // would start at y = 2350 * 0.6 - 1500 = -90, below the slab, yet a point further along the
    // same arc is still 2350 from the centre.
    const double r0 = (AcGePoint2d(3000, -1500) - h.vertices[0]).length();
    const double r1 = (AcGePoint2d(3000, -1500) - h.vertices[1]).length();
    EXPECT_NEAR(r0, r1, 1e-6);
    radii.push_back(r0);
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_NEAR(radii[0], 2350.0, 1e-6);
  EXPECT_NEAR(radii[1], 2650.0, 1e-6);
}

TEST_F(JiaYeTest, ABeamThroughTheSlabGetsBothKindsWhereItReachesBoth) {
  const AcDbPolyline outline = Rect(0, 0, 6000, 4000);
  const AcDbObjectId slab = Slab(outline);
  // The component's top of 4000 and the height of 1000 put the beam from 3000 to 4000, past both
  // 3330 and 3750. Its width of 250 puts the sides at 2000 - 125 = 1875 and 2000 + 125 = 2125.
  const AcDbObjectId through = Beam(P(0, 2000), P(6000, 2000), kSecondary, 250.0, 1000.0);
  // No beams are passed in: the automatic builder finds them in the drawing by itself, unlike
  // DrawBanJiaYeFree, which takes a list.
  Logic()->DrawBanJiaYeAuto(AcArray<AcDbObjectId>{slab}, AcArray<int>{kBottom, kTop});
  std::map<int, std::vector<std::vector<std::pair<long, long>>>> byCom;
  for (const Haunch& h : Haunches()) {
    ExpectBeamOnLeftAndStripOnSlab(h, AcDbObjectIdArray{through}, outline, "through");
    EXPECT_EQ(h.width, h.comId == kBottom ? 200.0 : 250.0);
    byCom[h.comId].push_back(Corners(h.vertices));
  }
  // The two kinds lie on the same beam sides, below and above the slab: no duplicates.
  const std::vector<std::vector<std::pair<long, long>>> sides = {{{0, 1875}, {6000, 1875}}, {{0, 2125}, {6000, 2125}}};
  for (int com : {kBottom, kTop}) {
    std::sort(byCom[com].begin(), byCom[com].end());
    EXPECT_EQ(byCom[com], sides) << com;
  }
  EXPECT_FALSE(Printed(kNoHaunch));
}

TEST_F(JiaYeTest, ASlabRefusedOrWithoutHaunchIsToldOncePerSlab) {
  struct Case {
    const char* name;
    std::function<void(JiaYeTest&)> beams;  // beside the slab (0, 0)-(6000, 4000)
    // What DrawBanJiaYeFree returns for these beams. 1 does not mean that a haunch was made: the
    // upturned beam borders the slab and gives 1, yet the list of new haunches stays empty and the
    // message is printed.
    int result;
  } cases[] = {
      {"no beam touches it", [](JiaYeTest& t) { t.Beam(P(0, 5000), P(6000, 5000)); }, 0},
      {"the beam only rises above it (bottom haunches asked)",
       [](JiaYeTest& t) { t.Beam(P(3000, 0), P(3000, 4000), kUpBeam); }, 1},
      {"the beam is sloped", [](JiaYeTest& t) {
         const AcDbObjectId b = t.Beam(P(3000, 0), P(3000, 4000));
         t.Write<CQzAcLiang>(b, [](CQzAcLiang* l) { l->SetXLiang(1); });
       }, 0},
  };
  for (const Case& c : cases) {
    AcDbObjectIdArray all;
    db.modelSpaceIds(all);
    // All cases share the fixture's drawing, so slabs and beams of the case before are erased
    // first; a beam left over could give the new slab a haunch.
    for (const AcDbObjectId& id : all) QzFun::ent::Erase(id, true);
    transcript.clear();
    const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
    c.beams(*this);
    AcArray<AcDbObjectId> out;
    EXPECT_EQ(Logic()->DrawBanJiaYeFree(slab, AcDbObjectIdArray{}, out), 0) << c.name << ": no beam given";
    // The call without beams may have printed something too. Clearing here makes the count below
    // stand for the second call alone.
    transcript.clear();
    AcDbObjectIdArray beams;
    TKPubFun::GetObjsOfComtype(AcArray<int>{101, 102}, beams);
    EXPECT_EQ(Logic()->DrawBanJiaYeFree(slab, beams, out), c.result) << c.name;
    EXPECT_TRUE(out.isEmpty()) << c.name;
    EXPECT_EQ(Count(transcript, WideToUtf8(kNoHaunch)), 1) << c.name;
    // Over two such slabs the automatic builder says it for each.
    const AcDbObjectId second = Slab(Rect(20000, 0, 26000, 4000));
    transcript.clear();
    // The builder returns 1 although neither slab gets a haunch, so the messages and the drawing
    // have to be checked to learn the outcome.
    EXPECT_EQ(Logic()->DrawBanJiaYeAuto(AcArray<AcDbObjectId>{slab, second}, AcArray<int>{kBottom}), 1) << c.name;
    EXPECT_EQ(Count(transcript, WideToUtf8(kNoHaunch)), 2) << c.name;
    EXPECT_TRUE(Haunches().empty()) << c.name;
  }
}

TEST_F(JiaYeTest, TheAutomaticBuilderPassesOverSlopedSlabsAndWhatIsNoSlab) {
  const AcDbObjectId flat = Slab(Rect(0, 0, 6000, 4000));
  const AcDbObjectId sloped = Slab(Rect(8000, 0, 14000, 4000));
  // Both the sloped flag and three points of the plane are set; the second point lifts the far
  // side by 600.
  Write<CQzAcBan>(sloped, [](CQzAcBan* b) {
    b->SetXBan(1);
    b->SetPtOn(P(8000, 0), AcGePoint3d(14000, 0, 600), P(8000, 4000));
  });
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kRaft, Rect(16000, 0, 22000, 4000));
  // One beam runs across the middle of each of the three areas, so the sloped slab and the raft
  // would show strips as well if they were not passed over. The two haunches expected are the two
  // sides of the beam at x = 3000.
  for (double x : {3000.0, 11000.0, 19000.0}) Beam(P(x, 0), P(x, 4000));
  Logic()->DrawBanJiaYeAuto(AcArray<AcDbObjectId>{flat, sloped, raft}, AcArray<int>{kBottom});
  const std::vector<Haunch> made = Haunches();
  ASSERT_EQ(made.size(), 2u);
  for (const Haunch& h : made) EXPECT_EQ(h.slab, flat.handle());
  EXPECT_FALSE(Printed(kNoHaunch)) << "a slab passed over is not told about";
}

TEST_F(JiaYeTest, HaunchesMadeAgainAreTakenAwayByTheDuplicateCheck) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  Beam(P(3000, 0), P(3000, 4000));
  Beam(P(0, 0), P(6000, 0));
  const AcArray<AcDbObjectId> slabs{slab};
  Logic()->DrawBanJiaYeAuto(slabs, AcArray<int>{kBottom});
  const size_t first = Haunches().size();
  ASSERT_EQ(first, 2u) << "two L-shaped strips beside the beam across, joined with the edge beam's";
  // The same again, and again with the wider bottom haunch on the same sides: all lie on those there.
  Logic()->DrawBanJiaYeAuto(slabs, AcArray<int>{kBottom});
  // The lines of the wider haunches lie on the same beam faces as those already there, as the
  // width is not part of the line. Thus a B of 300 in place of 200 does not make them new, and the
  // older ones stay.
  Logic()->DrawBanJiaYeAuto(slabs, AcArray<int>{kBottom2});
  EXPECT_EQ(Haunches().size(), first);
  // Top haunches stand elsewhere: they stay beside the bottom ones.
  Beam(P(0, 2000), P(6000, 2000), kSecondary, 250.0, 1000.0);
  // Two more, not four: the frame beams end at the slab top of 3600 and call for no top haunch.
  // The new beam reaches 4000, past 3750, and gets one strip on each side.
  Logic()->DrawBanJiaYeAuto(slabs, AcArray<int>{kTop});
  EXPECT_EQ(Haunches().size(), first + 2);
}

// The steps of the generator are called one by one here, because the failure has to be brought in
// between building the outlines and making the entities.
TEST_F(JiaYeTest, AHaunchThatCannotBeAppendedOrRefusesItsComponentIsDeletedAndTold) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  const AcDbObjectId beam = Beam(P(3000, 0), P(3000, 4000));
  struct Case {
    const char* name;
    int comId;
    bool modelSpaceHeld;
    const char* told;
  } cases[] = {
      {"model space held open by another reader", kBottom, true, "梁板加腋加入图形失败!"},
      {"a slab component", kSlab, false, "不是此类构件,不能创建！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript.clear();
    CJiaYeLogic_LB generator;
    generator.SetComIds(AcArray<int>{kBottom});
    ASSERT_EQ(generator.GetJiaYeBH(), 1);
    ASSERT_EQ(generator.CollectLiangBorders(slab, AcDbObjectIdArray{beam}), 1);
    AcArray<AcDbPolyline*> outlines;
    // The outlines belong to the caller: CreateJiaYeEnts does not free them, so they are deleted
    // below after it has returned 0.
    generator.BuildJiaYeOutlines(slab, outlines, 1);
    ASSERT_EQ(outlines.length(), 2);
    AcDbBlockTableRecord* ms = nullptr;
    // Appending needs model space open for writing, which an open reader prevents. It must be
    // closed again before Haunches() and the next case use the drawing.
    if (c.modelSpaceHeld) ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray ids;
    EXPECT_EQ(generator.CreateJiaYeEnts(c.comId, slab, outlines, 1, ids), 0);
    if (ms) ms->close();
    for (AcDbPolyline* pl : outlines) delete pl;
    EXPECT_TRUE(ids.isEmpty());
    // One message for each of the two outlines: a failure at the first strip does not stop the
    // second from being tried.
    EXPECT_EQ(Count(transcript, c.told), 2);
    EXPECT_TRUE(Haunches().empty());
  }
}

// A haunch refers to its slab by handle. The update keeps that handle while the slab is among the
// candidates and under the haunch, otherwise takes the first candidate under it, and clears the
// handle if there is none.
TEST_F(JiaYeTest, EachHaunchKeepsItsSlabWhileItStillLiesOnIt) {
  const AcDbObjectId a = Slab(Rect(0, 0, 6000, 4000));
  const AcDbObjectId b = Slab(Rect(0, 0, 6000, 4000));  // on the same place, listed first
  const AcDbObjectId far = Slab(Rect(20000, 0, 26000, 4000));
  Beam(P(3000, 0), P(3000, 4000));
  AcArray<AcDbObjectId> made;
  ASSERT_EQ(Logic()->DrawBanJiaYeFree(a, AcDbObjectIdArray{}, made), 0);
  AcDbObjectIdArray beams;
  TKPubFun::GetObjsOfComtype(AcArray<int>{101}, beams);
  ASSERT_EQ(Logic()->DrawBanJiaYeFree(a, beams, made), 1);
  ASSERT_EQ(made.length(), 2);
  const AcDbObjectId haunch = made[0];
  auto host = [&] {
    AcDbHandle h;
    Read<CQzAcJiaYe_LB>(haunch, [&](CQzAcJiaYe_LB* j) { h = j->GetBanHandle(); });
    return h;
  };
  struct Case {
    const char* name;
    AcArray<AcDbObjectId> slabs;
    // The handle is set to `before` ahead of each update, so a case does not depend on what the
    // one before it left. In the third case it names b, which is not a candidate, and so it must
    // be cleared.
    AcDbHandle before, after;
  } cases[] = {
      {"the host is still a candidate, though another comes first", {b, a, far}, a.handle(), a.handle()},
      {"the host is gone: the first slab it lies on", {far, b}, a.handle(), b.handle()},
      {"no slab under it: none", {far}, b.handle(), AcDbHandle()},
      {"no candidate at all: none", {}, a.handle(), AcDbHandle()},
  };
  for (const Case& c : cases) {
    Write<CQzAcJiaYe_LB>(haunch, [&](CQzAcJiaYe_LB* j) { j->SetBanHandle(c.before); });
    EXPECT_EQ(Logic()->UpdateJiaYeBanHandle(AcArray<AcDbObjectId>{haunch}, c.slabs), 1) << c.name;
    EXPECT_EQ(host(), c.after) << c.name;
  }
  // 0 stands for an empty list of haunches. An update that finds no slab and clears the handle
  // still returns 1, as the table shows.
  EXPECT_EQ(Logic()->UpdateJiaYeBanHandle(AcArray<AcDbObjectId>{}, AcArray<AcDbObjectId>{a}), 0);
  // A haunch that cannot be read is passed over; the others are still seen to.
  Write<CQzAcJiaYe_LB>(haunch, [&](CQzAcJiaYe_LB* j) { j->SetBanHandle(AcDbHandle()); });
  // `far` is a slab, so it cannot be opened as a haunch; it is put first to show that the loop
  // goes on to the real one.
  EXPECT_EQ(Logic()->UpdateJiaYeBanHandle(AcArray<AcDbObjectId>{far, haunch}, AcArray<AcDbObjectId>{a}), 1);
  EXPECT_EQ(host(), a.handle());
}

// A floor of slabs with beams of every kind at random places, some just touching a slab, some
// just off it, arcs among them.
void RandomFloor(JiaYeTest& t, std::mt19937& rng, AcArray<AcDbObjectId>& slabs) {
  std::uniform_real_distribution<double> nudge(-2.5, 2.5);
  // Six equal outcomes: 0 to 2 make a frame beam, 3 and 4 a secondary beam, 5 an upturned one. The
  // heights follow the component, so that the secondary beam passes through the slab from 3000 to
  // 4000.
  std::uniform_int_distribution<int> pick(0, 5);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) {
      const double x = i * 6000.0, y = j * 4000.0;
      slabs.append(t.Slab(Rect(x, y, x + 6000, y + 4000)));
      const int kind = pick(rng);
      const int com = kind < 3 ? kFrameBeam : (kind < 5 ? kSecondary : kUpBeam);
      t.Beam(P(x + 3000 + nudge(rng), y), P(x + 3000, y + 4000 + nudge(rng)), com, 300.0, com == kSecondary ? 1000 : 600);
      // An edge beam whose face lies within a hair of the slab edge, inside or out.
      t.Beam(P(x, y - 150 + nudge(rng)), P(x + 6000, y - 150), kFrameBeam);
      // About one bay in six also gets an arc. The bulge of 0.3 over half the chord of 2000 lifts
      // its crown by 600 to y + 2600, inside the slab and across the beam at the middle.
      if (pick(rng) == 0) t.Beam(P(x + 1000, y + 2000), P(x + 5000, y + 2000), kFrameBeam, 300.0, 600.0, -0.3);
    }
}

TEST_F(JiaYeTest, TheNearSearchesGiveWhatTestingEveryBeamAndHaunchGives) {
  // The automatic builder, which takes the beams near each slab from the drawing's plan index and
  // the haunches near each new one from the outlines it keeps, in one drawing; in another built
  // alike, the generator over every beam of the drawing and the duplicate check over every haunch
  // of the operation.
  auto run = [this](bool indexed) {
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    // The fixed seed gives both runs the same floor. The comparison rests on this, as does the
    // repeatability of a failure.
    std::mt19937 rng(7);
    AcArray<AcDbObjectId> slabs;
    RandomFloor(*this, rng, slabs);
    // Half the floor twice over: the second pass finds its haunches there already.
    AcArray<AcDbObjectId> again;
    // Takes slabs 0, 2, 4 and so on, 10 of the 20.
    for (int i = 0; i < slabs.length(); i += 2) again.append(slabs[i]);
    for (const AcArray<AcDbObjectId>* list : {&slabs, &again}) {
      if (indexed) {
        Logic()->DrawBanJiaYeAuto(*list, AcArray<int>{kBottom, kTop});
        continue;
      }
      AcDbObjectIdArray beams;
      TKPubFun::GetObjsOfComtype(AcArray<int>{101, 102}, beams);
      // One generator serves all slabs of the pass, so this run also depends on Create leaving
      // nothing of one slab behind for the next.
      CJiaYeLogic_LB generator;
      generator.SetComIds(AcArray<int>{kBottom, kTop});
      for (const AcDbObjectId& slab : *list) {
        AcDbObjectIdArray ids;
        generator.Create(slab, beams, ids);
        CCheckRepeat check;
        // The check runs after each slab, not once at the end, so that new haunches are compared
        // with those that have survived so far.
        check.CheckMLineRepeat(CRegistOpSingle::OP_JIAYE_LB, ids, 1, 1);
      }
    }
    std::vector<std::pair<std::vector<std::pair<long, long>>, std::string>> made;
    // Handles from two drawings can be compared as text because the slabs and beams are made in
    // the same order before the first haunch. Haunches() lists in order of making and nothing is
    // sorted here, so the equality below also demands the same order.
    for (const Haunch& h : Haunches())
      made.emplace_back(Corners(h.vertices), std::to_string(h.comId) + " " + h.slab.text().ToUtf8());
    // Has to come before the return, since `drawing` is destroyed when the lambda ends.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    return made;
  };
  const auto indexed = run(true);
  const auto every = run(false);
  // Two empty lists would be equal as well. More than 40 haunches on 20 slabs shows that the floor
  // really puts the searches to work.
  EXPECT_GT(indexed.size(), 40u);
  EXPECT_EQ(indexed, every);
}

}  // namespace
}  // namespace jiaye_test
