// Rafts as the suite's calculation gets them: the property list of each form key by key, the
// earthwork slopes kept on their edges when the exported outline loses a vertex, the parameter
// objects of the same rafts, and the outlines refused.
#include <functional>

#include "module/integration/transport_fixture.h"
#include "suite/QzCalcParm/area_parm.h"

namespace {

using namespace transport_test;

// Builders add a plain raft first and then write its attributes to the stored entity through
// Write. A raft without a height of its own comes out at -1500, which is the bottom the flat cases
// expect.
class RaftTransportTest : public TransportTest {
 public:
  AcDbObjectId Raft(const AcDbPolyline& outline) { return AddArea<CQzAcMtjc>(kMtjc, outline); }
  // 6 x 4 m with a needless vertex halfway along its south edge (vertex 1): slopes on both halves of
  // that edge (the first half's, listed first, is the joined edge's own) and on the east edge (edge
  // 2 as drawn), a boundary form at vertex 3, a roll-up on edge 4.
  AcDbObjectId WithNeedlessVertex() {
    // Edge i runs from vertex i to the next. The export drops vertex 1, so drawn edges 0 and 1
    // become exported edge 0 and drawn edge 2 becomes exported edge 1. The slope lists therefore
    // have four entries, [100, 300, 0, 0], and the 700 of the second half is gone. The parameter
    // object keeps all five.
    const AcDbObjectId id = Raft(Loop({{0, 0}, {3000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
    Write<CQzAcMtjc>(id, [](CQzAcMtjc* raft) {
      raft->AddTFFP(CTffp(0, 100, 0.1));
      raft->AddTFFP(CTffp(1, 700, 0.7));
      raft->AddTFFP(CTffp(2, 300, 0.5));
      // Form 2 with the lengths 250 and 200 lands at index 3 of the boundary arrays. These keep
      // five entries in the property list too, so they do not line up with its four-vertex
      // outline.
      raft->AddPD(CBjsz(3, L"上部放坡", 2, 250, 200));
      // The roll-up's 600 shows only in the parameter object, at index 4 of qjHeights; the
      // property list has no key for it.
      raft->AddQj(CQj(4, 600));
    });
    return id;
  }
  // Sloped through three points of the given heights at (0, 0), (6000, 0) and (0, 4000).
  AcDbObjectId SlopedRaft(double z1, double z2, double z3) {
    const AcDbObjectId id = Raft(Rect(0, 0, 6000, 4000));
    Write<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) {
      // Three points fix the plane, and the fourth corner follows from it. With -1500, -900 and
      // -1500 the corner (6000, 4000) lies at -900 as well, level with (6000, 0). The expected
      // Pt_top is (6000, 0), so the first vertex wins a tie, and Pt_Bottom is (0, 0) rather than
      // (0, 4000) for the same reason.
      raft->SetPtOn(P(0, 0, z1), P(6000, 0, z2), P(0, 4000, z3));
      // Setting the points alone does not say which form the raft has; this flag goes with the
      // expected mode 1, as SetLx does with mode 2.
      raft->SetXMTJC(1);
    });
    return id;
  }
  // "LX": edges 1 and 3 arcs (or none), corners from -1500 to -900.
  AcDbObjectId LxRaft(int edges = 4) {
    // The five-edge outline has its arcs on edges 1 and 4 and exists only to be refused. It gets
    // the same four corner heights, so the number of edges is what sets it apart.
    const AcDbPolyline outline = edges == 4
                                     ? Loop({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {0, 0.2, 0, 0.2})
                                     : Loop({{0, 0}, {6000, 0}, {6000, 4000}, {3000, 5000}, {0, 4000}}, {0, 0.2, 0, 0, 0.2});
    const AcDbObjectId id = Raft(outline);
    Write<CQzAcMtjc>(id, [](CQzAcMtjc* raft) {
      raft->SetLx(1);
      // The heights are given by vertex, 0 to 3, but exported by arc: start and end of the first
      // arc, then of the second. Vertices 1, 2, 0 and 3 give -1300, -1100, -1500 and -900.
      raft->SetLxPt(P(0, 0, -1500), P(6000, 0, -1300), P(6000, 4000, -1100), P(0, 4000, -900));
    });
    return id;
  }
  // Joined by a variable section to a raft east of it.
  AcDbObjectId Joined() {
    const AcDbObjectId id = Raft(Rect(0, 0, 6000, 4000));
    // The two rafts share the edge at x = 6000. The neighbour's id is kept in the fixture because
    // the builder can return only one, and the test needs both.
    neighbour = Raft(Rect(6000, 0, 12000, 4000));
    // The record takes the angle in degrees while the export gives radians: 45 becomes 0.785398.
    // The 500 is expected back as the top value and the 300 as the bottom one.
    EXPECT_EQ(CCompLogicBan::Instance()->SetMtjcBjmRecord(id, neighbour, 500, 300, 45), 1);
    return id;
  }

  // Set by Joined alone; in a test that does not call it, this stays a null id.
  AcDbObjectId neighbour;
};

// A raft joined to no other still exports the four section keys, with empty arrays, so a reader
// can rely on finding them.
const std::vector<std::string> kNoSections = {"IDS_BJM_MTJC/// id[] = []", "iArr_BJM_TopCD/// int[] = []",
                                              "iArr_BJM_BottomCD/// int[] = []", "dArr_BJM_Ang/// double[] = []"};

// The first list is taken by value, which lets it be extended and returned without touching the
// caller's. The order matters, as the results are compared entry by entry.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct RaftCase {
  const char* name;
  std::function<AcDbObjectId(RaftTransportTest&)> make;
  std::vector<std::string> props;
};

// Every form starts with the same ten keys and the four section keys. A flat raft ends there, a
// sloped one adds its three plane points with the top and bottom, and the "LX" one adds two arcs
// and four elevations. The face direction stays (0, 0, 1) even on the sloped raft. Arc2 is edge 3
// run backwards, from (0, 0) to (0, 4000), which turns its bulge from 0.2 to -0.2.
TEST_F(RaftTransportTest, PropertyListOfEachForm) {
  const RaftCase cases[] = {
      {"flat raft without attributes", [](RaftTransportTest& t) { return t.Raft(Rect(0, 0, 6000, 4000)); },
       Join({"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "i_MTJMode/// int = 0",
             "d_jdbg/// double = -1500", "v_JMDir/// vector = (0, 0, 1)", "iArr_FPMode/// int[] = [0, 0, 0, 0]",
             "dArr_ALength/// double[] = [0, 0, 0, 0]", "dArr_BLength/// double[] = [0, 0, 0, 0]",
             "iArr_WTFMode/// int[] = [0, 0, 0, 0]", "dArr_WTF_GClength/// double[] = [0, 0, 0, 0]",
             "dArr_WTF_XSLength/// double[] = [0, 0, 0, 0]"},
            kNoSections)},
      {"a needless vertex: the outline loses it, the slopes stay on their edges, the boundary forms on the "
       "raft's own vertices",
       [](RaftTransportTest& t) { return t.WithNeedlessVertex(); },
       Join({"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "i_MTJMode/// int = 0",
             "d_jdbg/// double = -1500", "v_JMDir/// vector = (0, 0, 1)", "iArr_FPMode/// int[] = [0, 0, 0, 2, 0]",
             "dArr_ALength/// double[] = [0, 0, 0, 250, 0]", "dArr_BLength/// double[] = [0, 0, 0, 200, 0]",
             "iArr_WTFMode/// int[] = [1, 1, 0, 0]", "dArr_WTF_GClength/// double[] = [100, 300, 0, 0]",
             "dArr_WTF_XSLength/// double[] = [0.1, 0.5, 0, 0]"},
            kNoSections)},
      {"sloped raft on a level plane: its top and bottom the first vertex at the plane's height",
       [](RaftTransportTest& t) { return t.SlopedRaft(-1000, -1000, -1000); },
       Join(Join({"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "i_MTJMode/// int = 1",
                  "d_jdbg/// double = -1000", "v_JMDir/// vector = (0, 0, 1)", "iArr_FPMode/// int[] = [0, 0, 0, 0]",
                  "dArr_ALength/// double[] = [0, 0, 0, 0]", "dArr_BLength/// double[] = [0, 0, 0, 0]",
                  "iArr_WTFMode/// int[] = [0, 0, 0, 0]", "dArr_WTF_GClength/// double[] = [0, 0, 0, 0]",
                  "dArr_WTF_XSLength/// double[] = [0, 0, 0, 0]"},
                 kNoSections),
            {"Pt_Plane1/// point3d = (0, 0, -1000)", "Pt_Plane2/// point3d = (6000, 0, -1000)",
             "Pt_Plane3/// point3d = (0, 4000, -1000)", "Pt_top/// point3d = (0, 0, -1000)",
             "Pt_Bottom/// point3d = (0, 0, -1000)"})},
      {"sloped raft rising eastward", [](RaftTransportTest& t) { return t.SlopedRaft(-1500, -900, -1500); },
       Join(Join({"JMPOLY polyline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "i_MTJMode/// int = 1",
                  "d_jdbg/// double = -1500", "v_JMDir/// vector = (0, 0, 1)", "iArr_FPMode/// int[] = [0, 0, 0, 0]",
                  "dArr_ALength/// double[] = [0, 0, 0, 0]", "dArr_BLength/// double[] = [0, 0, 0, 0]",
                  "iArr_WTFMode/// int[] = [0, 0, 0, 0]", "dArr_WTF_GClength/// double[] = [0, 0, 0, 0]",
                  "dArr_WTF_XSLength/// double[] = [0, 0, 0, 0]"},
                 kNoSections),
            {"Pt_Plane1/// point3d = (0, 0, -1500)", "Pt_Plane2/// point3d = (6000, 0, -900)",
             "Pt_Plane3/// point3d = (0, 4000, -1500)", "Pt_top/// point3d = (6000, 0, -900)",
             "Pt_Bottom/// point3d = (0, 0, -1500)"})},
      {"\"LX\" raft: its arcs are edges 1 and 3", [](RaftTransportTest& t) { return t.LxRaft(); },
       Join(Join({"JMPOLY polyline = closed 4: (0, 0) (6000, 0 b0.2) (6000, 4000) (0, 4000 b0.2)",
                  "i_MTJMode/// int = 2", "d_jdbg/// double = -1500", "v_JMDir/// vector = (0, 0, 1)",
                  "iArr_FPMode/// int[] = [0, 0, 0, 0]", "dArr_ALength/// double[] = [0, 0, 0, 0]",
                  "dArr_BLength/// double[] = [0, 0, 0, 0]", "iArr_WTFMode/// int[] = [0, 0, 0, 0]",
                  "dArr_WTF_GClength/// double[] = [0, 0, 0, 0]", "dArr_WTF_XSLength/// double[] = [0, 0, 0, 0]"},
                 kNoSections),
            {"Arc1/// polyline = open 2: (6000, 0 b0.2) (6000, 4000)", "Arc2/// polyline = open 2: (0, 0 b-0.2) (0, 4000)",
             "BG1/// double = -1300", "BG2/// double = -1100", "BG3/// double = -1500", "BG4/// double = -900"})},
  };
  for (const RaftCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Props(c.make(*this)), c.props);
  }
}

// In the first case (3000, 0) goes and the outline starts at (6000, 0). Drawn edge 2 becomes edge
// 1 and keeps its 300, and drawn edges 4 and 0 join into the closing edge 3, which takes the 100
// of edge 0. In the second, the 0.5 between two vertices counts as no length: the later vertex
// stays, the 200 of that short edge is lost, and drawn edge 3 becomes edge 2 with its 400.
TEST_F(RaftTransportTest, EarthworkSlopesFollowTheirEdgesThroughTheCleanUp) {
  struct Case {
    const char* name;
    AcDbPolyline outline;
    std::vector<CTffp> slopes;
    std::string jmpoly, modes, firsts;
  } cases[] = {
      {"a needless first vertex: its edge is now the closing one",
       Loop({{3000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}, {0, 0}}), {CTffp(0, 100, 0.1), CTffp(2, 300, 0.5)},
       "closed 4: (6000, 0) (6000, 4000) (0, 4000) (0, 0)", "[0, 1, 0, 1]", "[0, 300, 0, 100]"},
      {"a vertex on the next one: its edge of no length goes, the edge before keeps its own",
       Loop({{0, 0}, {6000, 0}, {6000, 0.5}, {6000, 4000}, {0, 4000}}), {CTffp(0, 100, 0.1), CTffp(1, 200, 0.2),
       CTffp(3, 400, 0.4)},
       "closed 4: (0, 0) (6000, 0.5) (6000, 4000) (0, 4000)", "[1, 0, 1, 0]", "[100, 0, 400, 0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = Raft(c.outline);
    Write<CQzAcMtjc>(id, [&](CQzAcMtjc* raft) {
      for (const CTffp& slope : c.slopes) raft->AddTFFP(slope);
    });
    CPropVariants props;
    // An ASSERT, because the lookups below dereference what they find and need a complete list.
    ASSERT_EQ(transport.GetComProp(id, props), 1);
    EXPECT_EQ(props.GetValue(L"JMPOLY")->GetText().ToUtf8(), c.jmpoly);
    EXPECT_EQ(props.GetValue(L"iArr_WTFMode///")->GetText().ToUtf8(), c.modes);
    EXPECT_EQ(props.GetValue(L"dArr_WTF_GClength///")->GetText().ToUtf8(), c.firsts);
  }
}

TEST_F(RaftTransportTest, VariableSectionsToTheJoinedRafts) {
  const AcDbObjectId id = Joined();
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(id, props), 1);
  // The four section arrays run in parallel: entry 0 of each describes the joint to the same
  // neighbour.
  EXPECT_EQ(props.GetValue(L"IDS_BJM_MTJC///")->GetAsIdArray(), AcDbObjectIdArray{neighbour});
  EXPECT_EQ(props.GetValue(L"iArr_BJM_TopCD///")->GetText(), CString(L"[500]"));
  EXPECT_EQ(props.GetValue(L"iArr_BJM_BottomCD///")->GetText(), CString(L"[300]"));
  EXPECT_EQ(props.GetValue(L"dArr_BJM_Ang///")->GetText(), CString(L"[0.785398]"));
  const auto parm = Parm(id);
  ASSERT_NE(parm, nullptr);
  // The property list names the neighbour by object id, the parameter object by handle, so the
  // expected text is built from the handle.
  EXPECT_EQ(Member(*parm, L"bjmRafts"), "[" + QzParmText::Handle(neighbour.handle()).ToUtf8() + "]");
  EXPECT_EQ(Member(*parm, L"bjmTop"), "[500]");
  EXPECT_EQ(Member(*parm, L"bjmBottom"), "[300]");
  EXPECT_EQ(Member(*parm, L"bjmAngles"), "[0.785398]");
}

// No class name is needed per case, since all forms of raft share the one parameter class checked
// in the loop.
struct RaftParmCase {
  const char* name;
  std::function<AcDbObjectId(RaftTransportTest&)> make;
  std::vector<std::string> members;  // after the base part, in declaration order
};

TEST_F(RaftTransportTest, ParameterObjectOfEachForm) {
  // The section members sit between the slopes and the roll-up heights, with the members of the
  // sloped or "LX" form after those, so each expected list is joined in that order.
  const std::vector<std::string> none = {"bjmRafts = []", "bjmTop = []", "bjmBottom = []", "bjmAngles = []"};
  const RaftParmCase cases[] = {
      {"flat raft without attributes", [](RaftTransportTest& t) { return t.Raft(Rect(0, 0, 6000, 4000)); },
       Join(Join({"outline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "mode = 0", "bottomBG = -1500",
                  "direction = (0, 0, 1)", "fpTypes = [0, 0, 0, 0]", "fpA = [0, 0, 0, 0]", "fpB = [0, 0, 0, 0]",
                  "wtfModes = [0, 0, 0, 0]", "wtfFirst = [0, 0, 0, 0]", "wtfSecond = [0, 0, 0, 0]"},
                 none),
            {"qjHeights = [0, 0, 0, 0]"})},
      {"a needless vertex: the raft's own outline, every array by its vertices",
       [](RaftTransportTest& t) { return t.WithNeedlessVertex(); },
       Join(Join({"outline = closed 5: (0, 0) (3000, 0) (6000, 0) (6000, 4000) (0, 4000)", "mode = 0",
                  "bottomBG = -1500", "direction = (0, 0, 1)", "fpTypes = [0, 0, 0, 2, 0]", "fpA = [0, 0, 0, 250, 0]",
                  "fpB = [0, 0, 0, 200, 0]", "wtfModes = [1, 1, 1, 0, 0]", "wtfFirst = [100, 700, 300, 0, 0]",
                  "wtfSecond = [0.1, 0.7, 0.5, 0, 0]"},
                 none),
            {"qjHeights = [0, 0, 0, 0, 600]"})},
      {"sloped raft on a level plane", [](RaftTransportTest& t) { return t.SlopedRaft(-1000, -1000, -1000); },
       Join(Join({"outline = closed 4: (0, 0) (6000, 0) (6000, 4000) (0, 4000)", "mode = 1", "bottomBG = -1000",
                  "direction = (0, 0, 1)", "fpTypes = [0, 0, 0, 0]", "fpA = [0, 0, 0, 0]", "fpB = [0, 0, 0, 0]",
                  "wtfModes = [0, 0, 0, 0]", "wtfFirst = [0, 0, 0, 0]", "wtfSecond = [0, 0, 0, 0]"},
                 none),
            {"qjHeights = [0, 0, 0, 0]", "plane pt1 = (0, 0, -1000)", "plane pt2 = (6000, 0, -1000)",
             "plane pt3 = (0, 4000, -1000)", "plane pt4 = (0, 0, -1000)", "plane pt5 = (0, 0, -1000)"})},
      {"\"LX\" raft", [](RaftTransportTest& t) { return t.LxRaft(); },
       Join(Join({"outline = closed 4: (0, 0) (6000, 0 b0.2) (6000, 4000) (0, 4000 b0.2)", "mode = 2",
                  "bottomBG = -1500", "direction = (0, 0, 1)", "fpTypes = [0, 0, 0, 0]", "fpA = [0, 0, 0, 0]",
                  "fpB = [0, 0, 0, 0]", "wtfModes = [0, 0, 0, 0]", "wtfFirst = [0, 0, 0, 0]",
                  "wtfSecond = [0, 0, 0, 0]"},
                 none),
            {"qjHeights = [0, 0, 0, 0]", "lx arc1 = open 2: (6000, 0 b0.2) (6000, 4000)",
             "lx arc2 = open 2: (0, 0 b-0.2) (0, 4000)", "lx bg = [-1300, -1100, -1500, -900]"})},
  };
  for (const RaftParmCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parm = Parm(c.make(*this));
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetClassName().ToUtf8(), "CMtjcParm");
    const std::vector<std::string> members = Members(*parm);
    // Skips the six texts of the base part, which this test does not compare.
    EXPECT_EQ(std::vector<std::string>(members.begin() + 6, members.end()), c.members);
  }
}

TEST_F(RaftTransportTest, OutlinesTheCalculationCannotTakeAreRefused) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(RaftTransportTest&)> make;
    std::string message;
    // A refusal does not clear the list, so a caller must go by the result and not by whether keys
    // are present. The self-crossing raft stops after one key. The five-edge raft gets through the
    // ten common and four section keys, 14 in all, and fails only where its arcs would follow.
    size_t keysLeft;  // what the export wrote before it refused
  } cases[] = {
      {"self-crossing raft",
       [](RaftTransportTest& t) { return t.Raft(Loop({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}})); },
       "板存在自相交", 1},
      {"\"LX\" raft of five edges", [](RaftTransportTest& t) { return t.LxRaft(5); },
       "4点变螺旋板GetComProp错误:不是4条边", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.make(*this), c.message, c.keysLeft);
  }
}

// The plane getter is tried along with the raft getter, as it can be called on its own and has to
// turn away a slab by itself. One zero count at the end covers both calls.
TEST_F(RaftTransportTest, EntitiesOfAnotherClassGiveNothing) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 1000, 1000));
  CPropVariants props;
  EXPECT_EQ(transport.GetMtjcComProp(slab, props), 0);
  EXPECT_EQ(transport.GetXMtjcPlaneProp(slab, props), 0);
  EXPECT_EQ(props.GetCount(), 0);
  EXPECT_EQ(transport.CreateMtjcParm(0, slab), nullptr);
}

}  // namespace
