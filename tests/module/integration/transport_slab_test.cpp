// The slab family as the suite's calculation gets it: the property list of every form, key by key
// with its type and value, the parameter objects of the same slabs, the outlines refused, the
// holes each exported once, and the arc of an arched slab.
#include <cmath>
#include <functional>

#include "module/integration/transport_fixture.h"
#include "suite/QzArxCore/interact_ent.h"

namespace {

using namespace transport_test;

// These tests build slabs and holes in a drawing, run the transport's export on them, and compare
// the result as text, so a changed key, type, order or value shows up in the failure. The same
// builders feed two routes: the property list filled by GetComProp, and the parameter object made
// for the same entity. Case tables hold callbacks that take the fixture, so an entity is created
// only when its case runs. Within one test the cases share one drawing, so the results also show
// that a slab takes only the holes tied to it, not those that merely lie inside its outline.
class SlabTransportTest : public TransportTest {
 public:
  // A slab of 6000 x 4000 with two holes, each listed by the slab and linked to it.
  AcDbObjectId FlatWithTwoHoles() {
    // The order of the two Hole calls matters to the tests: the hole added last is expected as
    // BDPOLY///0 and the first one as BDPOLY///1.
    const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
    // The slab is passed twice, once as the slab that lists the hole and once as the one it is
    // linked to. Such a hole can be reached by both routes and must still be exported once.
    Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
    Hole(Rect(3000, 1000, 4000, 2000), slab, slab);
    return slab;
  }
  // Rising 0.1 along x and y from 3000 at the origin.
  AcDbObjectId SlopedSlab() {
    // Three corners fix the plane, and the fourth follows from it: at (4000, 3000) the height is
    // 3000 + 400 + 300 = 3700, which the tests expect as the topmost point.
    return Sloped(Rect(0, 0, 4000, 3000), P(0, 0, 3000), P(4000, 0, 3400), P(0, 3000, 3300));
  }
  // The chord runs along the middle of the 4000 deep outline, at y = 2000. With both ends at one
  // height the bulge is the rise over half the chord, 600 / 3000 = 0.2.
  AcDbObjectId Irregular(double startBG, double endBG) {
    return IrregularArch(Rect(0, 0, 6000, 4000), P(0, 2000), P(6000, 2000), startBG, endBG, 600);
  }
  // Edges 1 and 3 are arcs, edges 0 and 2 lines (edges counts) ; corner elevations 3000 .. 3600.
  AcDbObjectId LxSlab(int edges = 4, bool arcs = true) {
    // Without arcs every bulge is 0, so the outline keeps four edges and fails only the check for
    // two opposite arcs.
    const double b = arcs ? 0.2 : 0.0;
    // The five-edged outline keeps its two arcs, on edges 1 and 4, so that it is refused for its
    // number of edges and not for lacking arcs.
    AcDbPolyline outline = edges == 4
                               ? Loop({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {0, b, 0, b})
                               : Loop({{0, 0}, {6000, 0}, {6000, 4000}, {3000, 5000}, {0, 4000}}, {0, b, 0, 0, b});
    return Lx(outline, P(0, 0, 3000), P(6000, 0, 3200), P(6000, 4000, 3400), P(0, 4000, 3600));
  }
  // The first edge, (0, 0) to (1000, 1000), and the third, (1000, 0) to (0, 1000), cross at (500,
  // 500).
  static AcDbPolyline Bowtie() { return Loop({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}); }
};

struct FormCase {
  const char* name;
  std::function<AcDbObjectId(SlabTransportTest&)> make;
  // The whole list in export order: the vectors are compared as they are, so an extra, missing or
  // moved key fails the case.
  std::vector<std::string> props;
};

// The arcs' numbers can be checked by hand. The regular arch has bulge 1100 / 3000 = 0.366667 and
// top 3000 + 1100 = 4100; the dome's top is 2800 + 2000 = 4800. In the "LX" slab, edge 3 runs from
// (0, 4000) to (0, 0) with bulge 0.2, but Arc2 is given from (0, 0) to (0, 4000), so its bulge
// changes sign. BG1 to BG4 are the heights at the ends of Arc1, then of Arc2, in the direction
// each is written.
TEST_F(SlabTransportTest, PropertyListOfEachForm) {
  const FormCase cases[] = {
      {"flat slab with two holes, the last listed first",
       [](SlabTransportTest& t) { return t.FlatWithTwoHoles(); },
       {"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "needCalLiangBan int = 0",
        "TOPBG/// double = 3600", "BANTYPE/// int = 0", "BDNUM/// int = 2",
        "BDPOLY///0 polyline = closed 4: (3000, 1000) (4000, 1000) (4000, 2000) (3000, 2000)",
        "BDPOLY///1 polyline = closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)"}},
      {"sloped slab: its top is its lowest point",
       [](SlabTransportTest& t) { return t.SlopedSlab(); },
       {"JMPOLY polyline = closed 4: (0, 0) (4000, 0) (4000, 3000) (0, 3000)", "needCalLiangBan int = 0",
        "TOPBG/// double = 3000", "BANTYPE/// int = 1", "PTBASE1/// point3d = (0, 0, 3000)",
        "PTBASE2/// point3d = (4000, 0, 3400)", "PTBASE3/// point3d = (0, 3000, 3300)",
        "PTTOPMOST/// point3d = (4000, 3000, 3700)", "PTBOTTOMMOST/// point3d = (0, 0, 3000)",
        "MostHighBG double = 3700", "MostLowBG double = 3000", "BDNUM/// int = 0"}},
      {"regular arched slab: chord 6000 across its first edge, rise 1100",
       [](SlabTransportTest& t) { return t.RegularArch(P(0, 0), P(4000, 0)); },
       {"JMPOLY polyline = closed 4: (0, 0) (4000, 0) (4000, 6000) (0, 6000)", "needCalLiangBan int = 0",
        "TOPBG/// double = 0", "BANTYPE/// int = 2", "REGULARARC/// int = 1",
        "GBAN_PTBEGIN/// point3d = (0, 3000, 3000)", "GBAN_PTEND/// point3d = (0, -3000, 3000)",
        "GBAN_GG/// double = 1100", "GBAN_BULGE/// double = 0.366667", "GBAN_PTFAR/// point2d = (0, 0)",
        "GBAN_PTNEAR/// point2d = (4000, 0)", "MostHighBG double = 4100", "MostLowBG double = 3000",
        "BDNUM/// int = 0"}},
      {"irregular arched slab: chord 6000 along x, rise 600",
       [](SlabTransportTest& t) { return t.Irregular(3000, 3000); },
       {"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "needCalLiangBan int = 0",
        "TOPBG/// double = 0", "BANTYPE/// int = 2", "REGULARARC/// int = 0",
        "GBAN_PTBEGIN/// point3d = (0, 2000, 3000)", "GBAN_PTEND/// point3d = (6000, 2000, 3000)",
        "GBAN_GG/// double = 600", "GBAN_BULGE/// double = 0.2", "GBAN_PTFAR/// point2d = (3000, 4000)",
        "GBAN_PTNEAR/// point2d = (3000, 0)", "MostHighBG double = 3600", "MostLowBG double = 3000",
        "BDNUM/// int = 0"}},
      {"spherical slab",
       [](SlabTransportTest& t) { return t.Dome(); },
       {"JMPOLY polyline = closed 2: (4000, 0 b1) (-4000, 0 b1)", "needCalLiangBan int = 0", "TOPBG/// double = 0",
        "BANTYPE/// int = 3", "PTINSERT/// point3d = (4000, 0, 2800)", "RADIUS/// double = 4000",
        "GG/// double = 2000", "MostHighBG double = 4800", "MostLowBG double = 2800", "BDNUM/// int = 0"}},
      {"\"LX\" slab whose edge 0 is a line: the arcs are edges 1 and 3",
       [](SlabTransportTest& t) { return t.LxSlab(); },
       {"JMPOLY polyline = closed 4: (0, 0) (6000, 0 b0.2) (6000, 4000) (0, 4000 b0.2)", "needCalLiangBan int = 0",
        "TOPBG/// double = 3600", "BANTYPE/// int = 6", "Arc1/// polyline = open 2: (6000, 0 b0.2) (6000, 4000)",
        "Arc2/// polyline = open 2: (0, 0 b-0.2) (0, 4000)", "BG1/// double = 3200", "BG2/// double = 3400",
        "BG3/// double = 3000", "BG4/// double = 3600", "BDNUM/// int = 0"}},
      {"precast plank with a self-crossing outline: taken as laid",
       [](SlabTransportTest& t) { return t.Precast(Bowtie()); },
       {"JMPOLY polyline = closed 4: (0, 0) (1000, 1000) (1000, 0) (0, 1000)", "needCalLiangBan int = 0",
        "TOPBG/// double = 3500", "BANTYPE/// int = 0", "BDNUM/// int = 0"}},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop erases nothing, so the forms overlap in the drawing. The sloped slab must report
    // BDNUM 0 although a hole of the first case, at (1000, 1000) to (2000, 2000), lies within its
    // outline.
    EXPECT_EQ(Props(c.make(*this)), c.props);
  }
}

// A self-crossing outline is refused before any key is written, while the "LX" checks come later,
// once the keys common to the forms are there. The precast plank in the test above has the same
// crossing outline and passes, so the crossing check must not be extended to it.
TEST_F(SlabTransportTest, OutlinesTheCalculationCannotTakeAreRefused) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(SlabTransportTest&)> make;
    std::string message;
    // In the accepted "LX" list four entries stand before Arc1///, which is where the refused
    // slabs stop.
    size_t keysLeft;  // what the export wrote before it refused
  } cases[] = {
      {"self-crossing cast slab", [](SlabTransportTest& t) { return t.Slab(Bowtie()); }, "板存在自相交", 0},
      {"self-crossing irregular arched slab",
       [](SlabTransportTest& t) { return t.IrregularArch(Bowtie(), P(0, 0), P(1000, 0), 3000, 3000, 100); },
       "板存在自相交", 0},
      {"\"LX\" slab of five edges", [](SlabTransportTest& t) { return t.LxSlab(5); },
       "4点变螺旋板GetComProp错误:不是4条边", 4},
      {"\"LX\" slab without two opposite arcs", [](SlabTransportTest& t) { return t.LxSlab(4, false); },
       "4点变螺旋板GetComProp错误:不存在两条弧形对边", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.make(*this), c.message, c.keysLeft);
  }
}

struct ParmCase {
  const char* name;
  std::function<AcDbObjectId(SlabTransportTest&)> make;
  const char* cls;
  // Only the members named here are compared, unlike the property lists, which must match in full.
  // A member left out of a case is not checked by it.
  std::vector<std::pair<const wchar_t*, std::string>> members;
};

// The parameter object must agree with the property list of the same slab, with some differences
// in shape: farPt and nearPt have three coordinates here and two there, and the four arc heights
// come as one array. For the irregular arch the chord is measured in space: its length is
// sqrt(6000² + 200²) = 6003.33, so the bulge is 600 / 3001.67 = 0.199889 and not 0.2.
TEST_F(SlabTransportTest, ParameterObjectOfEachForm) {
  const ParmCase cases[] = {
      {"flat slab with two holes", [](SlabTransportTest& t) { return t.FlatWithTwoHoles(); }, "CBanParm",
       {{L"outline", "closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)"},
        {L"arrBanSub", "1"},
        {L"elevation", "3600"},
        {L"banKind", "0"},
        {L"bdNum", "2"},
        {L"bd0", "closed 4: (3000, 1000) (4000, 1000) (4000, 2000) (3000, 2000)"},
        {L"bd1", "closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)"}}},
      {"sloped slab", [](SlabTransportTest& t) { return t.SlopedSlab(); }, "CBanParm",
       {{L"banKind", "1"},
        {L"elevation", "3000"},
        {L"planePt2", "(4000, 0, 3400)"},
        {L"topMost", "(4000, 3000, 3700)"},
        {L"bottomMost", "(0, 0, 3000)"},
        {L"bgHighMost", "3700"},
        {L"bgLowMost", "3000"}}},
      {"regular arched slab", [](SlabTransportTest& t) { return t.RegularArch(P(0, 0), P(4000, 0)); }, "CGBanParm",
       {{L"banKind", "2"},
        {L"regular", "1"},
        {L"beginPt", "(0, 3000, 3000)"},
        {L"endPt", "(0, -3000, 3000)"},
        {L"bulge", "0.366667"},
        {L"rise", "1100"},
        {L"farPt", "(0, 0, 3000)"},
        {L"nearPt", "(4000, 0, 0)"},
        {L"bgHighMost", "4100"},
        {L"bgLowMost", "3000"}}},
      {"irregular arched slab ending below its start", [](SlabTransportTest& t) { return t.Irregular(3200, 3000); },
       "CGBanParm",
       {{L"regular", "0"},
        {L"beginPt", "(0, 2000, 3200)"},
        {L"endPt", "(6000, 2000, 3000)"},
        {L"bulge", "0.199889"},  // the chord rises by 200 over its 6000
        {L"bgHighMost", "3600"},
        {L"bgLowMost", "3000"}}},
      {"spherical slab", [](SlabTransportTest& t) { return t.Dome(); }, "CQBanParm",
       {{L"banKind", "3"},
        {L"outline", "closed 2: (4000, 0 b1) (-4000, 0 b1)"},
        {L"insertPt", "(4000, 0, 2800)"},
        {L"mouthRadius", "4000"},
        {L"rise", "2000"},
        {L"bgHighMost", "4800"},
        {L"bgLowMost", "2800"}}},
      {"\"LX\" slab", [](SlabTransportTest& t) { return t.LxSlab(); }, "CBanParm",
       {{L"banKind", "6"},
        {L"arc1", "open 2: (6000, 0 b0.2) (6000, 4000)"},
        {L"arc2", "open 2: (0, 0 b-0.2) (0, 4000)"},
        {L"arcBG", "[3200, 3400, 3000, 3600]"}}},
      {"precast plank with a self-crossing outline", [](SlabTransportTest& t) { return t.Precast(Bowtie()); },
       "CBanParm", {{L"outline", "closed 4: (0, 0) (1000, 1000) (1000, 0) (0, 1000)"}, {L"elevation", "3500"}}},
  };
  for (const ParmCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parm = Parm(c.make(*this));
    // The next lines dereference the object, so a null one ends the test here and the remaining
    // forms are not run.
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetClassName().ToUtf8(), c.cls);
    // The member's name is added to the message because the trace names only the form.
    for (const auto& [name, value] : c.members) EXPECT_EQ(Member(*parm, name), value) << CString(name).ToUtf8();
  }
}

// The calculation reads BDPOLY///0 .. BDNUM-1: every outline once, and no index without one.
TEST_F(SlabTransportTest, HolesAreCountedAsWrittenAndEachWrittenOnce) {
  // Four holes are offered and two must come out: one reached by both routes, one by its link
  // alone. The hole without an outline and the one linked to another slab are passed over without
  // leaving a gap in the numbering.
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  const AcDbObjectId own = Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
  const AcDbObjectId linked = Hole(Rect(3000, 1000, 4000, 2000), AcDbObjectId(), slab);
  // No outline is set on this hole, so it is a valid relation with nothing to export.
  auto* bare = new CQzAcBanHole();
  const AcDbObjectId noOutline = Add(bare, kHole);
  Link(noOutline, slab);
  // This hole lies inside the first slab's outline but is linked to the second slab. The link
  // decides, not the position.
  const AcDbObjectId toOther = Hole(Rect(4500, 1000, 5000, 2000), AcDbObjectId(), Slab(Rect(10000, 0, 12000, 2000)));

  CPropVariants props;
  // The related ids are an input that the caller puts in the list before the call. The array names
  // all four holes, including the one the slab already lists, so GetComProp has to drop both the
  // repeated and the unsuitable ones.
  props.AddValue(L"GJRelation", AcDbObjectIdArray{own, noOutline, linked, toOther});
  ASSERT_EQ(transport.GetComProp(slab, props), 1);
  // The input key stays at the head of the list. The hole known only from the relation comes
  // before the one listed by the slab.
  EXPECT_EQ(Lines(props), (std::vector<std::string>{
                              "GJRelation id[] = [" + QzFun::cad::Handle2Str(own).ToUtf8() + ", " +
                                  QzFun::cad::Handle2Str(noOutline).ToUtf8() + ", " +
                                  QzFun::cad::Handle2Str(linked).ToUtf8() + ", " +
                                  QzFun::cad::Handle2Str(toOther).ToUtf8() + "]",
                              "JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)",
                              "needCalLiangBan int = 0", "TOPBG/// double = 3600", "BANTYPE/// int = 0",
                              "BDNUM/// int = 2",
                              "BDPOLY///0 polyline = closed 4: (3000, 1000) (4000, 1000) (4000, 2000) (3000, 2000)",
                              "BDPOLY///1 polyline = closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)"}));

  // The parameter object finds the linked holes through the drawing's relations.
  const auto parm = Parm(slab);
  ASSERT_NE(parm, nullptr);
  // No GJRelation is handed over here, yet the count and the order must equal those of the
  // property list.
  EXPECT_EQ(parm->GetBDNum(), 2);
  EXPECT_EQ(Member(*parm, L"bd0"), "closed 4: (3000, 1000) (4000, 1000) (4000, 2000) (3000, 2000)");
  EXPECT_EQ(Member(*parm, L"bd1"), "closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)");
}

// The calculation deducts each hole outline it gets: it gets what of each hole lies on the slab.
TEST_F(SlabTransportTest, HolesAreWrittenAsWhatOfThemLiesOnTheSlab) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  // Wholly on the slab, so it is exported with its vertices as drawn.
  Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
  // Reaches 1000 past the slab on two sides: x 5000 to 7000 is cut at 6000, and y 3000 to 5000 at
  // 4000.
  Hole(Rect(5000, 3000, 7000, 5000), slab, slab);
  // Does not touch the slab, so nothing of it is left and it must not be counted: four holes give
  // BDNUM 3.
  Hole(Rect(20000, 20000, 21000, 21000), slab, slab);
  // Sticks out on the left, so x runs from 0 to 500 after the cut. It is known only through the
  // relation and therefore comes first.
  const AcDbObjectId linked = Hole(Rect(-1000, 1000, 500, 2000), AcDbObjectId(), slab);

  CPropVariants props;
  props.AddValue(L"GJRelation", AcDbObjectIdArray{linked});
  ASSERT_EQ(transport.GetComProp(slab, props), 1);
  const std::vector<std::string> lines = Lines(props);
  // Skips GJRelation, JMPOLY, needCalLiangBan, TOPBG and BANTYPE, so that the comparison starts at
  // BDNUM. A new key before the holes would shift this offset.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
            (std::vector<std::string>{
                "BDNUM/// int = 3",
                "BDPOLY///0 polyline = closed 4: (500, 2000) (0, 2000) (0, 1000) (500, 1000)",
                "BDPOLY///1 polyline = closed 4: (5000, 3000) (6000, 3000) (6000, 4000) (5000, 4000)",
                "BDPOLY///2 polyline = closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)"}));
}

TEST_F(SlabTransportTest, HolesOfCurvedSlabsArePushedOutwardWhereThatCanBeDone) {
  // Works out as 616.67 + 10 = 626.67, so the hole's edge at x = 0 is expected at x = -626.67.
  const double dArch = 100.0 / (3000.0 / 18500.0) + 10.0;  // GetBanOutlineExpanded's push for GB-1
  struct Case {
    const char* name;
    int comId;
    double left;  // of the hole's outline as exported
  } cases[] = {
      {"arched slab: the edge on its outline goes out", kGBan, -dArch},
      {"arched slab whose curve would pull the hole shut: the hole as drawn", kGBanThin, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId slab = RegularArch(P(0, 0), P(10000, 0), c.comId);
    // The hole's left edge lies on the slab's outline at x = 0, and that is the edge expected to
    // move.
    Hole(Rect(0, 1000, 1000, 2000), slab, slab);
    CPropVariants props;
    // A hole that cannot be pushed must not make the export refuse the slab: both cases have to
    // end without a message.
    const std::string refused = Refusal([&] { EXPECT_EQ(transport.GetComProp(slab, props), 1); });
    ASSERT_EQ(refused, "");
    ASSERT_EQ(props.GetValue(L"BDNUM///")->GetAsInt(), 1);
    const AcDbPolyline* hole = props.GetValue(L"BDPOLY///0")->GetAsPolyline();
    ASSERT_NE(hole, nullptr);
    // The pushed outline may have more vertices than the drawn rectangle, so the test looks for
    // the leftmost one instead of comparing vertex by vertex.
    ASSERT_GE(hole->numVerts(), 4u);
    double left = 1e9;
    for (unsigned i = 0; i < hole->numVerts(); ++i) {
      AcGePoint2d p;
      hole->getPointAt(i, p);
      left = std::min(left, p.x);
    }
    EXPECT_NEAR(left, c.left, 1e-6);
    const auto parm = Parm(slab);
    ASSERT_EQ(parm->GetBDNum(), 1);
    // The parameter object must hold the same outline as the export, pushed or not.
    EXPECT_EQ(QzParmText::Poly(parm->GetBD(0)), QzParmText::Poly(*hole));
  }
}

// With half chord h and rise s the bulge is s / h, the radius (h² + s²) / (2s), and the centre
// lies at height s minus the radius. For the shallow arc this gives 600 / 3000 = 0.2, a radius of
// 7800 and a centre at 600 - 7800 = -7200. For rise 2000 over half chord 1000 the radius is 1250
// and the centre at 750, above the chord.
TEST_F(SlabTransportTest, ArcOverAChord) {
  struct Case {
    const char* name;
    AcGePoint3d p1, p2;
    double rise;
    // With 0 the outputs are still written: the bulge is 0 and the centre is the middle of the
    // chord.
    int result;
    double bulge;
    AcGePoint3d centre;
  } cases[] = {
      {"shallow", P(0, 0), P(6000, 0), 600, 1, 0.2, P(3000, 0, -7200)},
      {"half circle: rise equal to the half chord", P(0, 0), P(2000, 0), 1000, 1, 1.0, P(1000, 0, 0)},
      {"rise above the half chord: more than half a circle", P(0, 0), P(2000, 0), 2000, 1, 2.0, P(1000, 0, 750)},
      {"no rise", P(0, 0), P(2000, 0), 0, 0, 0.0, P(1000, 0, 0)},
      {"falling", P(0, 0), P(2000, 0), -300, 0, 0.0, P(1000, 0, 0)},
      {"chord of no length", P(500, 500), P(500, 500), 300, 0, 0.0, P(500, 500, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value no case expects, so a call that fails without setting the bulge is
    // noticed.
    double bulge = -1;
    AcGeVector3d direction;
    AcGePoint3d centre;
    EXPECT_EQ(transport.GetArcBulge(c.p1, c.p2, c.rise, bulge, direction, centre), c.result);
    EXPECT_NEAR(bulge, c.bulge, 1e-12);
    EXPECT_NEAR(centre.distanceTo(c.centre), 0.0, 1e-9) << QzParmText::Point(centre).ToUtf8();
    const AcGeVector3d chord = c.p2 - c.p1;
    // The direction is the chord turned a quarter to the left in plan, at the chord's own length:
    // (6000, 0, 0) gives (0, 6000, 0), and a chord of no length gives a zero vector.
    EXPECT_EQ(QzParmText::Vector(direction), QzParmText::Vector(AcGeVector3d(-chord.y, chord.x, 0)));
  }
}

TEST_F(SlabTransportTest, HoleParameterSpansItsSlab) {
  // Thickness 120 for the cast slabs; the sloped one rises 0.1 along x and y.
  CString error;
  // Loaded before the first slab is built, because the expected bottoms depend on this thickness:
  // 3600 - 120 = 3480 for the flat slab.
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
      (TransportSql() + L"INSERT INTO component_attributes VALUES (1, 'Width', '120');").c_str(), error));
  // About 121.19. The top at (1000, 1000) is 3000 + 100 + 100 = 3200, so the low point is near
  // 3078.81, while the high point at (2000, 2000) is 3400.
  const double across = 120.0 * std::sqrt(1.02);  // the thickness taken vertically on the slope
  struct Case {
    const char* name;
    std::function<AcDbObjectId(SlabTransportTest&)> slab;
    std::string low, high, normal;
  } cases[] = {
      {"flat slab: from its bottom to its top at the hole's first vertex",
       [](SlabTransportTest& t) { return t.Slab(Rect(0, 0, 6000, 4000)); }, "(1000, 1000, 3480)",
       "(1000, 1000, 3600)", "(0, 0, 1)"},
      {"sloped slab: the hole's lowest point on the bottom, its highest on the top",
       [](SlabTransportTest& t) { return t.SlopedSlab(); },
       QzParmText::Point(P(1000, 1000, 3200 - across)).ToUtf8(), "(2000, 2000, 3400)",
       QzParmText::Vector(AcGeVector3d(-0.1, -0.1, 1).normal()).ToUtf8()},
      {"arched slab: from its bottom up by its rise", [](SlabTransportTest& t) { return t.RegularArch(P(0, 0), P(4000, 0)); },
       "(1000, 1000, 3000)", "(1000, 1000, 4100)", "(0, 0, 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId slab = c.slab(*this);
    // The same hole is made for each slab, and the slabs overlap near the origin, so the hole has
    // to find its own slab through the ids given here.
    const AcDbObjectId hole = Hole(Rect(1000, 1000, 2000, 2000), slab, slab);
    const auto parm = Parm(hole);
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetClassName().ToUtf8(), "CBanHoleParm");
    EXPECT_EQ(Member(*parm, L"outline"), "closed 4: (1000, 1000) (2000, 1000) (2000, 2000) (1000, 2000)");
    EXPECT_EQ(Member(*parm, L"lowPt"), c.low);
    EXPECT_EQ(Member(*parm, L"highPt"), c.high);
    EXPECT_EQ(Member(*parm, L"normal"), c.normal);
  }

  // A slab that holds both its elevations gives its holes no parameter object (and keeps none).
  const AcDbObjectId both = Slab(Rect(10000, 0, 12000, 2000));
  // The mode is set before the hole is made and asked for its object, since it is the slab's state
  // that decides the answer.
  Write<CQzAcBan>(both, [](CQzAcBan* ban) { ban->SetBGMode(OdBGData::kBGBoth); });
  EXPECT_EQ(Parm(Hole(Rect(10500, 500, 11000, 1000), both, both)), nullptr);
  // A hole that belongs to no slab keeps its outline, at its own height.
  const auto alone = Parm(Hole(Rect(20000, 0, 20500, 500)));
  ASSERT_NE(alone, nullptr);
  // With no slab to span, the low point is the first vertex of the outline at height 0.
  EXPECT_EQ(Member(*alone, L"lowPt"), "(20000, 0, 0)");
}

}  // namespace
