// Stairs, stair slabs, sump pits, excavations, basement ranges, ridge lines and haunches as the
// suite's calculation gets them: each property list key by key with its type and value, the
// parameter objects of the same entities, and the direction of a haunch's first segment.
#include <functional>

#include "arx/db/filer.h"
#include "arx/ge/line3d.h"
#include "module/integration/transport_fixture.h"
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzCalcParm/dot_parm.h"

namespace {

using namespace transport_test;

// The builders are public because the case tables hold lambdas that take a KindsTransportTest&;
// code in a derived test class could not reach protected members through a reference to its base.
// Each builder makes one entity, stores it in the test's database and returns its id, and the
// tests then export that id.
class KindsTransportTest : public TransportTest {
 public:
  using TransportTest::AddArea;
  // A stair at (1000, 1000), its insertion point lifted off its elevation, turned by `x`.
  AcDbObjectId Stair(bool mirrored, const AcGeVector3d& x = AcGeVector3d(1, 0, 0)) {
    // The z of 777 differs on purpose from the expected BASEPT z of 100, so an export that took
    // the entity's own height would fail. It shows up only in the mirrored stair's MATRIX, where z
    // goes to 1554 - z, and 1554 = 2 * 777.
    return Placed<CQzAcLouTi>(kLouTi, P(1000, 1000, 777), x, mirrored);
  }
  AcDbObjectId StairSlab(bool mirrored) {
    // The X direction (1, 1, 0) is not of unit length. The export must still give the angle
    // 0.785398 (45 degrees) and a unit Y of (-0.707107, 0.707107, 0), which the mirror turns to
    // its opposite.
    return Placed<CQzAcTiBan>(kTiBan, P(5000, 0, 50), AcGeVector3d(1, 1, 0), mirrored);
  }
  template <class T>
  AcDbObjectId Placed(int comId, const AcGePoint3d& at, const AcGeVector3d& x, bool mirrored) {
    auto* ent = new T();
    ent->SetInsertPt(at);
    // Position and direction are set before the mirroring. The mirror plane passes through the
    // insertion point and contains X, so neither changes: a mirrored case expects the same BASEPT
    // and rotateAngle as the plain one, and only its Y side differs.
    ent->SetVctX(x);
    // Mirrored in plan about the line through the insertion point along its X direction.
    if (mirrored) ent->transformBy(AcGeMatrix3d::mirroring(AcGePlane(at, x.crossProduct(AcGeVector3d::kZAxis))));
    return Add(ent, comId);
  }

  // Pit 0: a square with its own slopes and bottom on the raft 2A; each further one a circle with
  // vertical sides.
  static CQzAcSTJSJ* Pits(int count) {
    // The constructor below already brings pit 0 with it, so an entity without pits has to come
    // from the default constructor. The caller owns the returned object until it hands it to Add.
    if (count == 0) return new CQzAcSTJSJ();
    auto* ent = new CQzAcSTJSJ(Rect(0, 0, 1000, 1000), AcArray<double>{1.0, 1.2, 1.4, CQzAcSTJSJ::kVertical}, -3100);
    ent->SetMjHdlAt(0, L"2A");
    for (int i = 1; i < count; ++i) {
      // Two vertices with bulge 1 on both edges are two half circles, together a full circle of
      // diameter 600. Pit 1 runs from x = 2000 to 2600, pit 10 from 20000 to 20600, so the
      // expected texts follow from the index.
      const AcDbPolyline circle = Loop({{2000.0 * i, 0}, {2000.0 * i + 600, 0}}, {1, 1});
      CQzAcSTJSJ one(&circle);
      ent->Merge(&one);
    }
    return ent;
  }
  AcDbObjectId SumpPit(int count) { return Add(Pits(count), kSTJSJ); }
  // Two pits as a drawing holds them when the second pit's outline was filed without its closed
  // flag: the drawing reads, the pit does not.
  AcDbObjectId SumpPitDamaged() {
    // This undamaged entity serves only as the source of the DXF groups. It does not enter the
    // database, so the unique_ptr frees it.
    std::unique_ptr<CQzAcSTJSJ> good(Pits(2));
    AcDbMemDxfFiler written;
    EXPECT_EQ(good->dxfOutFields(&written), Acad::eOk);
    AcDbMemDxfFiler damaged;
    bool inPits = false;
    int flags = 0;  // the record's version, then each pit's closed flag
    for (int i = 0; i < written.numItems(); ++i) {
      resbuf item = *written.itemAt(i).rb;
      // A group 100 starts the section of a class. Counting 70s only inside this class's section
      // keeps those written by its base classes from shifting the count.
      if (item.restype == 100) inPits = CString(item.resval.rstring) == L"CQzAcSTJSJ";
      // The increment runs only for a 70 inside the section, so the third hit is the second pit's
      // closed flag: version, pit 0, pit 1. A change in the order or number of 70 groups the class
      // writes would make this hit another value.
      if (inPits && item.restype == 70 && ++flags == 3) item.resval.rint = 0;
      damaged.append(item, written.itemAt(i).planar);
    }
    // The filer stands at its end after the appends, so it has to go back to the first group
    // before the entity reads from it.
    damaged.rewind();
    auto* ent = new CQzAcSTJSJ();
    // Both checks pin down that loading accepts the damaged outline and still counts two pits. The
    // failure the test is after can then come only from reading the pit itself, not from a drawing
    // that would not load.
    EXPECT_EQ(ent->dxfInFields(&damaged), Acad::eOk);
    EXPECT_EQ(ent->GetSingleJSJNum(), 2);
    return Add(ent, kSTJSJ);
  }

  AcDbObjectId Excavation(bool slopeOnEdge0) {
    auto* dkw = new CQzAcDkw();
    // A bound of 4000 by 3000 comes out as (-300, -300) to (4300, 3300) in the parameter object,
    // which is the bound moved out by the gzmkWidth of 300 on each side.
    EXPECT_TRUE(dkw->SetBound(Rect(0, 0, 4000, 3000)));
    EXPECT_TRUE(dkw->SetComId(kDkw));
    EXPECT_TRUE(dkw->UpdateFromDb(1));
    if (slopeOnEdge0) {
      CDkwEdgeInfo info;
      // Only the type and the first zh value are set, so edge 0 must read "type 1 zh 2 0 0 0 0 0"
      // and go on like a fresh record, while edges 1 to 3 stay wholly fresh.
      info.SetType(1);
      info.SetZh1(2);
      EXPECT_TRUE(dkw->AddDKW(0, info));
    }
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, dkw), Acad::eOk);
    // An object appended to the database stays open until it is closed, and it must be closed
    // before the export can open it through its id.
    dkw->close();
    return id;
  }
  AcDbObjectId RidgeLine() {
    auto* wjx = new CQzAcWjx();
    // The two borders share the point (2000, 0, 3500). Their four end points must therefore come
    // out as three vertices, with the tops 3000, 3500 and 3500 taken from their z.
    wjx->AddBorder(P(0, 0, 3000), P(2000, 0, 3500));
    wjx->AddBorder(P(2000, 0, 3500), P(2000, 2000, 3500));
    wjx->SetInsertPt(P(0, 0, 3000));
    return Add(wjx, kWjx);
  }
  AcDbObjectId Haunch(const AcDbPolyline& centre) {
    auto* haunch = new CQzAcJiaYe_LB();
    EXPECT_TRUE(haunch->SetPolyCent(centre));
    return Add(haunch, kJiaYe);
  }
  static AcDbPolyline Open(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges = {}) {
    AcDbPolyline pl = Loop(pts, bulges);
    pl.setClosed(false);
    return pl;
  }
};

struct KindCase {
  const char* name;
  // Called only when the loop reaches the case, because the table is built before any of its
  // entities exist. The test passes itself as the argument.
  std::function<AcDbObjectId(KindsTransportTest&)> make;
  std::vector<std::string> props;
};

TEST_F(KindsTransportTest, PropertyListOfStairsAndSumpPits) {
  const KindCase cases[] = {
      {"stair: its base at the elevation the logic gives, not its own z",
       [](KindsTransportTest& t) { return t.Stair(false); },
       {"BASEPT/// point3d = (1000, 1000, 100)", "rotateAngle/// double = 0", "bMirror/// int = 0"}},
      {"stair turned a quarter", [](KindsTransportTest& t) { return t.Stair(false, AcGeVector3d(0, 1, 0)); },
       {"BASEPT/// point3d = (1000, 1000, 100)", "rotateAngle/// double = 1.570796", "bMirror/// int = 0"}},
      {"mirrored stair: the world Y as its mirror turns it, and the mirror",
       [](KindsTransportTest& t) { return t.Stair(true); },
       {"BASEPT/// point3d = (1000, 1000, 100)", "rotateAngle/// double = 0", "bMirror/// int = 1",
        "vctPerpY/// vector = (0, -1, 0)",
        "MATRIX matrix = [1, 0, 0, 0] [0, -1, 0, 2000] [0, 0, -1, 1554] [0, 0, 0, 1]"}},
      {"stair slab: always its own Y direction",
       [](KindsTransportTest& t) { return t.StairSlab(false); },
       {"BASEPT/// point3d = (5000, 0, 200)", "rotateAngle/// double = 0.785398", "bMirror/// int = 0",
        "vctPerpY/// vector = (-0.707107, 0.707107, 0)"}},
      {"mirrored stair slab: no mirror", [](KindsTransportTest& t) { return t.StairSlab(true); },
       {"BASEPT/// point3d = (5000, 0, 200)", "rotateAngle/// double = 0.785398", "bMirror/// int = 1",
        "vctPerpY/// vector = (0.707107, -0.707107, 0)"}},
      {"sump pit without pits", [](KindsTransportTest& t) { return t.SumpPit(0); }, {"i_SingleJSJNum/// int = 0"}},
      {"sump pit of two pits, the second on no raft", [](KindsTransportTest& t) { return t.SumpPit(2); },
       {"i_SingleJSJNum/// int = 2", "Polyline///0 polyline = closed 4: (0, 0) (1000, 0) (1000, 1000) (0, 1000)",
        "Pitches///0 double[] = [1, 1.2, 1.4, 1.570796]", "d_Depth///0 double = -3100", "str_mj_hdl///0 string = \"2A\"",
        "Polyline///1 polyline = closed 2: (2000, 0 b1) (2600, 0 b1)", "Pitches///1 double[] = [1.570796, 1.570796]",
        "d_Depth///1 double = 0", "str_mj_hdl///1 string = \"\""}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared at once, so a missing key, an extra key, another order or another
    // value type fails as well as a wrong value.
    EXPECT_EQ(Props(c.make(*this)), c.props);
  }
}

TEST_F(KindsTransportTest, PitsOfTenAndMoreAreNumberedWithoutPadding) {
  CPropVariants props;
  ASSERT_EQ(transport.GetComProp(SumpPit(11), props), 1);
  // One count key plus four keys per pit gives 45. It is an ASSERT because the step back of four
  // lines from the end needs at least that many. Those four lines belong to the last pit, index
  // 10.
  ASSERT_EQ(props.GetCount(), 1 + 11 * 4);
  EXPECT_EQ(props.GetValue(L"i_SingleJSJNum///")->GetAsInt(), 11);
  const std::vector<std::string> lines = Lines(props);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"Polyline///10 polyline = closed 2: (20000, 0 b1) (20600, 0 b1)",
                                      "Pitches///10 double[] = [1.570796, 1.570796]", "d_Depth///10 double = 0",
                                      "str_mj_hdl///10 string = \"\""}));
  const auto parm = Parm(SumpPit(11));
  ASSERT_NE(parm, nullptr);
  EXPECT_EQ(Member(*parm, L"pitCount"), "11");
  EXPECT_EQ(Member(*parm, L"pit10 outline"), "closed 2: (20000, 0 b1) (20600, 0 b1)");
}

TEST_F(KindsTransportTest, ASumpPitWithAPitThatCannotBeReadGivesNothing) {
  const AcDbObjectId id = SumpPitDamaged();
  CPropVariants props;
  EXPECT_EQ(transport.GetComProp(id, props), 0);
  // The first pit is readable, yet not even its keys or the count may stay behind: the failure of
  // one pit leaves the list empty.
  EXPECT_EQ(props.GetCount(), 0);
  EXPECT_EQ(Parm(id), nullptr);
}

// The getters and creators of each kind are called directly here, with an entity of the wrong
// class, so their own class check is what must answer. The list is shared by the three getter
// calls, and its zero count at the end covers them all.
TEST_F(KindsTransportTest, EntitiesOfAnotherClassGiveNothing) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 1000, 1000));
  CPropVariants props;
  EXPECT_EQ(transport.GetLouTiComProp(slab, props), 0);
  EXPECT_EQ(transport.GetTiBanComProp(Stair(false), props), 0);
  EXPECT_EQ(transport.GetSTJSJComProp(slab, props), 0);
  EXPECT_EQ(props.GetCount(), 0);
  EXPECT_EQ(transport.CreateLouTiParm(0, slab), nullptr);
  EXPECT_EQ(transport.CreateTiBanParm(0, Stair(false)), nullptr);
  EXPECT_EQ(transport.CreateSTJSJParm(0, slab), nullptr);
  EXPECT_EQ(transport.CreateDkwParm(0, slab), nullptr);
  EXPECT_EQ(transport.CreateBaseRoomParm(0, slab), nullptr);
  EXPECT_EQ(transport.CreateWjxParm(0, slab), nullptr);
  EXPECT_EQ(transport.CreateJiaYe_LBParm(0, slab), nullptr);
}

struct KindParmCase {
  const char* name;
  std::function<AcDbObjectId(KindsTransportTest&)> make;
  const char* cls;
  std::vector<std::string> members;  // after the base part, in declaration order
};

TEST_F(KindsTransportTest, ParameterObjectOfEachKind) {
  // An edge record nobody has written to. It is the expected text for every edge of the excavation
  // except the one given a slope.
  const std::string fresh = "type 0 zh 0 0 0 0 0 0 zhys 0 wtsd 0 0 0 k 0 0 0 zd 0 0";
  const std::string widened = "closed 4: (-300, -300) (4300, -300) (4300, 3300) (-300, 3300)";
  const KindParmCase cases[] = {
      {"stair: Y left as made", [](KindsTransportTest& t) { return t.Stair(false, AcGeVector3d(0, 1, 0)); },
       "CLouTiParm", {"basePt = (1000, 1000, 100)", "rotateAngle = 1.570796", "vctY = (0, 1, 0)"}},
      {"mirrored stair", [](KindsTransportTest& t) { return t.Stair(true); }, "CLouTiParm",
       {"basePt = (1000, 1000, 100)", "rotateAngle = 0", "vctY = (0, -1, 0)"}},
      {"stair slab", [](KindsTransportTest& t) { return t.StairSlab(false); }, "CTiBanParm",
       {"basePt = (5000, 0, 200)", "rotateAngle = 0.785398", "vctY = (-0.707107, 0.707107, 0)"}},
      {"mirrored stair slab", [](KindsTransportTest& t) { return t.StairSlab(true); }, "CTiBanParm",
       {"basePt = (5000, 0, 200)", "rotateAngle = 0.785398", "vctY = (0.707107, -0.707107, 0)"}},
      {"sump pit without pits", [](KindsTransportTest& t) { return t.SumpPit(0); }, "CSTJSJParm",
       {"pitCount = 0"}},
      {"sump pit of two pits", [](KindsTransportTest& t) { return t.SumpPit(2); }, "CSTJSJParm",
       {"pitCount = 2", "pit0 outline = closed 4: (0, 0) (1000, 0) (1000, 1000) (0, 1000)",
        "pit0 slopes = [1, 1.2, 1.4, 1.570796]", "pit0 depth = -3100", "pit0 host = 2A",
        "pit1 outline = closed 2: (2000, 0 b1) (2600, 0 b1)", "pit1 slopes = [1.570796, 1.570796]",
        "pit1 depth = 0", "pit1 host = 0"}},
      {"excavation with a slope set on its edge 0", [](KindsTransportTest& t) { return t.Excavation(true); },
       "CDkwParm",
       {"gzmkWidth = 300", "gzmkOutline = " + widened, "outline = " + widened, "edgeInfoNum = 4",
        "edgeInfo0 = type 1 zh 2 0 0 0 0 0 zhys 0 wtsd 0 0 0 k 0 0 0 zd 0 0", "edgeInfo1 = " + fresh,
        "edgeInfo2 = " + fresh, "edgeInfo3 = " + fresh}},
      {"excavation without slopes", [](KindsTransportTest& t) { return t.Excavation(false); }, "CDkwParm",
       {"gzmkWidth = 300", "gzmkOutline = " + widened, "outline = " + widened, "edgeInfoNum = 4",
        "edgeInfo0 = " + fresh, "edgeInfo1 = " + fresh, "edgeInfo2 = " + fresh, "edgeInfo3 = " + fresh}},
      {"basement range", [](KindsTransportTest& t) { return t.AddArea<CQzAcBaseRoom>(kBaseRoom); },
       "CBaseRoomParm", {}},
  };
  for (const KindParmCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parm = Parm(c.make(*this));
    // A null object ends the whole test rather than just this case, since the lines below
    // dereference it.
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetClassName().ToUtf8(), c.cls);
    std::vector<std::string> members = Members(*parm);
    // The base part is left as made.
    EXPECT_EQ(std::vector<std::string>(members.begin(), members.begin() + 6),
              (std::vector<std::string>{"comId = -1", "comType = 0", "handle = 0", "bgHighMost = 0", "bgLowMost = 0",
                                        "bdNum = 0"}));
    // The first six texts are the base part checked above, so each kind's own members start at
    // index 6. The basement range has none, hence its empty list.
    EXPECT_EQ(std::vector<std::string>(members.begin() + 6, members.end()), c.members);
  }
}

TEST_F(KindsTransportTest, RidgeLineParameterIsWhatItWritesAboutItself) {
  const AcDbObjectId id = RidgeLine();
  const auto parm = Parm(id);
  ASSERT_NE(parm, nullptr);
  EXPECT_EQ(parm->GetClassName().ToUtf8(), "CWjxParm");
  // The ids are read from the "data" members, which hold what the ridge line wrote about itself,
  // rather than from the object's base part.
  EXPECT_EQ(Member(*parm, L"data comId"), "33");
  EXPECT_EQ(Member(*parm, L"data comType"), "409");
  EXPECT_EQ(Member(*parm, L"data handle"), QzParmText::Handle(id.handle()).ToUtf8());
  EXPECT_EQ(Member(*parm, L"data vertices"), "[(0, 0, 3000), (2000, 0, 3500), (2000, 2000, 3500)]");
  EXPECT_EQ(Member(*parm, L"data tops"), "[3000, 3500, 3500]");
}

TEST_F(KindsTransportTest, HaunchParameterKeepsItsCentreLineOnlyWithADirection) {
  struct Case {
    const char* name;
    AcDbPolyline centre;
    std::string centreLine, direction;
  } cases[] = {
      {"straight", Open({{0, 0}, {3000, 4000}, {6000, 4000}}), "open 3: (0, 0) (3000, 4000) (6000, 4000)",
       "(0.6, 0.8, 0)"},
      {"first segment an arc: its tangent at the start, not its chord", Open({{0, 0}, {2000, 0}}, {1}),
       "open 2: (0, 0 b1) (2000, 0)", "(0, -1, 0)"},
      {"first segment of no length: as made", Open({{500, 500}, {500, 500}, {2000, 500}}), "open 0:", "(0, 0, 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = Haunch(c.centre);
    const auto parm = Parm(id);
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->GetClassName().ToUtf8(), "CJiaye_LBParm");
    // Unlike the kinds in the table test above, which leave the base part as made, the haunch's
    // object carries its component id, type and handle. They are filled even in the case whose
    // centre line and direction are dropped.
    EXPECT_EQ(parm->GetComId(), kJiaYe);
    EXPECT_EQ(parm->GetComtype(), 410);
    EXPECT_EQ(parm->GetHandle(), id.handle());
    EXPECT_EQ(Member(*parm, L"centreLine"), c.centreLine);
    EXPECT_EQ(Member(*parm, L"direction"), c.direction);
  }
}

// An arc's start tangent is its chord direction turned back by half the included angle,
// counter-clockwise being positive. The half circle gives 0 - 90 = -90 degrees, so (0, -1, 0). The
// bulge -0.4142 is -tan(90 / 4 degrees), a clockwise quarter: 45 + 45 = 90 degrees, so (0, 1, 0).
TEST_F(KindsTransportTest, DirectionOfAPolylinesFirstSegment) {
  struct Case {
    const char* name;
    AcDbPolyline pl;
    int result;
    AcGeVector3d direction;
  } cases[] = {
      {"line", Open({{100, 100}, {100, 2100}}), 1, AcGeVector3d(0, 1, 0)},
      {"counter-clockwise half circle", Open({{0, 0}, {2000, 0}}, {1}), 1, AcGeVector3d(0, -1, 0)},
      {"clockwise quarter circle", Open({{0, 0}, {1000, 1000}}, {-0.414213562373095}), 1, AcGeVector3d(0, 1, 0)},
      {"closed loop: its first edge", Loop({{0, 0}, {0, -500}, {500, -500}}), 1, AcGeVector3d(0, -1, 0)},
      {"no length", Open({{500, 500}, {500, 500}}), 0, AcGeVector3d(7, 7, 7)},
      {"one vertex", Open({{500, 500}}), 0, AcGeVector3d(7, 7, 7)},
      {"no vertex", AcDbPolyline(), 0, AcGeVector3d(7, 7, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A value no case could yield as a direction: when the call returns 0, finding 7, 7, 7 again
    // proves that the output was left untouched.
    AcGeVector3d direction(7, 7, 7);
    EXPECT_EQ(transport.GetFirstSegDir(c.pl, direction), c.result);
    // Compared as text, so that the rounding of the printed form absorbs the last digits of the
    // arc calculation.
    EXPECT_EQ(QzParmText::Vector(direction), QzParmText::Vector(c.direction));
  }
}

}  // namespace
