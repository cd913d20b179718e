// The slab queries: kind codes over every kind, hole areas last listed first, the holes tied to a
// slab by their link, the outline of an arched or spherical slab pushed outward, a stair slab's
// elevation, a haunch's slab and the sloped test.
#include <cmath>
#include <functional>

#include "arx/db/curves.h"
#include "module/logic/hole_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/bg_opr.h"

namespace {

using namespace hole_test;

// Builds small entities in the fixture's drawing, puts one slab query to them and compares the
// answer with a value worked out by hand. The fixture's makers hand back an id, so they can be
// nested, and the table tests keep them as lambdas that run when the loop reaches the case.
// Outputs often hold a value before the call, which shows whether a query that finds nothing
// clears its output, as the hole queries do, or leaves it alone, as the elevation and haunch
// queries do.
constexpr double kPi = 3.14159265358979323846;

class SlabQueryTest : public HoleTest {
 public:
  // Sets only the lean flag and stores no plane points, which is enough for GetBanKind and
  // IsBanLean to see a slope. Returning the id it was given lets it wrap another maker.
  AcDbObjectId Sloped(AcDbObjectId id) {
    CQzAcAreaEnt* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->SetLean(1);
    ent->close();
    return id;
  }
  // The two points lie 4000 apart along X, and with kGBan the outline test takes 0 to 4000 by 0 to
  // 6000 as the slab's own outline. The arched cases differ only in comId, so it is the component
  // that decides whether a distance can be worked out.
  AcDbObjectId Arched(int comId) {
    auto* ban = new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
    ban->SetRegular(1);
    return Add(ban, comId);
  }
  // The mouth circle of radius 4000 about the origin.
  static AcDbPolyline Mouth() {
    AcDbPolyline circle;
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle,
    // anticlockwise because it is positive. Two vertices and the closing segment make the whole
    // circle; left open, it would be the upper half alone.
    circle.addVertexAt(0, AcGePoint2d(4000, 0), 1.0);
    circle.addVertexAt(1, AcGePoint2d(-4000, 0), 1.0);
    circle.setClosed(true);
    return circle;
  }
  AcDbObjectId Dome(int comId) {
    auto* ban = new CQzAcQBan();
    ban->SetBound(Mouth());
    EXPECT_TRUE(ban->SetComId(comId));
    // These two values give a sphere radius of (4000² + 2000²) / (2 × 2000) = 5000, the R that
    // dDome is worked out with.
    ban->SetMouthRadius(4000);
    ban->SetGG(2000);
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ban), Acad::eOk);
    ban->close();
    return id;
  }
  AcDbObjectId StairSlab() {
    auto* slab = new CQzAcTiBan();
    slab->SetInsertPt(AcGePoint3d(0, 0, 0));
    return Add(slab, kTiBan);
  }
  // The area has to include the arcs: the chords of the two-vertex mouth circle enclose nothing,
  // so the spherical cases depend on the bulges being counted.
  static double PolyArea(const AcDbPolyline& pl) {
    CGeArea area;
    area.ResignFrom(pl);
    return area.GetArea();
  }
};

// A slope turns the code of a flat or precast slab from 0 to 1 and that of a raft from 0 to 4, but
// an arched slab stays 2. Whatever is no slab or raft, or is no longer there, gives -1.
TEST_F(SlabQueryTest, KindCodeOfEveryKind) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(SlabQueryTest&)> make;
    int kind;
  } cases[] = {
      {"flat slab", [](SlabQueryTest& t) { return t.Slab(Rect(0, 0, 10, 10)); }, 0},
      {"sloped slab", [](SlabQueryTest& t) { return t.Sloped(t.Slab(Rect(0, 0, 10, 10))); }, 1},
      {"precast", [](SlabQueryTest& t) { return t.Add(new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan); }, 0},
      {"sloped precast", [](SlabQueryTest& t) {
         return t.Sloped(t.Add(new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan)); }, 1},
      {"arched", [](SlabQueryTest& t) { return t.Arched(kGBan); }, 2},
      {"sloped arched", [](SlabQueryTest& t) { return t.Sloped(t.Arched(kGBan)); }, 2},
      {"spherical", [](SlabQueryTest& t) { return t.Dome(kQBan); }, 3},
      {"flat raft", [](SlabQueryTest& t) { return t.Slab<CQzAcMtjc>(Rect(0, 0, 10, 10), kMtjc); }, 0},
      {"sloped raft", [](SlabQueryTest& t) { return t.Sloped(t.Slab<CQzAcMtjc>(Rect(0, 0, 10, 10), kMtjc)); }, 4},
      {"hole", [](SlabQueryTest& t) { return t.Hole(Rect(0, 0, 10, 10)); }, -1},
      {"stair", [](SlabQueryTest& t) {
         auto* stair = new CQzAcLouTi();
         stair->SetInsertPt(AcGePoint3d(0, 0, 0));
         return t.Add(stair, kLouTi); }, -1},
      {"stair slab", [](SlabQueryTest& t) { return t.StairSlab(); }, -1},
      {"line", [](SlabQueryTest& t) {
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
         AcDbObjectId id;
         t.db.appendToModelSpace(id, line);
         line->close();
         return id; }, -1},
      {"erased slab", [](SlabQueryTest& t) {
         const AcDbObjectId id = t.Slab(Rect(0, 0, 10, 10));
         // The id stays non-null after this, so the case tests an erased entity apart from the
         // null id below.
         QzFun::ent::Erase(id);
         return id; }, -1},
      {"null id", [](SlabQueryTest&) { return AcDbObjectId(); }, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBanKind(c.make(*this)), c.kind) << c.name;
}

TEST_F(SlabQueryTest, HoleAreasComeLastListedFirstWithoutSubEntitiesOrOtherObjects) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000));
  Hole(Rect(100, 100, 200, 200), slab);                   // A: 10000
  // Despite its name this holds a raft. Listed between A and B, it must be passed over without
  // ending the walk through the list.
  const AcDbObjectId line = Slab<CQzAcMtjc>(Rect(0, 0, 5, 5), kMtjc);
  List(slab, line);                                        // no hole
  Hole(Rect(300, 300, 500, 500), slab);                   // B: 40000
  // Counting C would add an area of 90000 and make the size 3.
  Hole(Rect(600, 600, 900, 900), slab, AcDbObjectId(), true);  // C: a sub-entity
  CGeAreaArray areas;
  // Three entries are there beforehand, so a size of 2 afterwards shows that the query replaces
  // the old contents.
  areas.SetSize(3);
  GetBanHoleAreas(slab, areas);
  ASSERT_EQ(areas.GetSize(), 2);
  EXPECT_NEAR(areas[0].GetArea(), 40000.0, 1e-6) << "B, the later hole, first";
  EXPECT_NEAR(areas[1].GetArea(), 10000.0, 1e-6);

  for (const AcDbObjectId& notASlab : {line, AcDbObjectId()}) {
    GetBanHoleAreas(notASlab, areas);
    EXPECT_EQ(areas.GetSize(), 0);
    // The array starts with an entry, so finding it empty shows that the query clears its output
    // even when there is nothing to look up.
    AcDbObjectIdArray holes{slab};
    GetBanHoles(notASlab, holes);
    EXPECT_TRUE(holes.isEmpty());
  }
}

TEST_F(SlabQueryTest, LinkedHolesAreTheCandidatesWhoseLinkNamesTheSlab) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 10000, 10000)), other = Slab(Rect(20000, 0, 30000, 10000));
  const AcDbObjectId mine1 = Hole(Rect(100, 100, 200, 200), AcDbObjectId(), slab);
  // Listed on the slab but linked to the other one. List and link are separate, and here the link
  // decides.
  const AcDbObjectId toOther = Hole(Rect(300, 300, 400, 400), slab, other);
  const AcDbObjectId unlinked = Hole(Rect(500, 500, 600, 600), slab);
  // The link is right, but the last argument makes this hole a sub-entity, which keeps it out.
  const AcDbObjectId sub = Hole(Rect(700, 700, 800, 800), AcDbObjectId(), slab, true);
  const AcDbObjectId mine2 = Hole(Rect(900, 900, 1000, 1000), AcDbObjectId(), slab);
  AcDbObjectIdArray holes;
  GetLinkedBanHoles(slab, AcDbObjectIdArray{other, mine1, toOther, unlinked, sub, mine2}, holes);
  // The comparison is ordered: the holes come out in the order of the candidates.
  EXPECT_EQ(holes, (AcDbObjectIdArray{mine1, mine2}));
}

TEST_F(SlabQueryTest, OutlinePushedByWhatTheSlabsCurveAdds) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(SlabQueryTest&)> make;
    // The outline handed to the query, which need not be the slab's own: the 2000 wide rectangle
    // has its edge at x = 2000 inside the arched slab, so that edge stays while the other three
    // move.
    AcDbPolyline outline;
    double expandedArea;
  };
  // 3000 / 18500 is 0.16216, and 100 / 0.16216 + 10 gives 626.67. The radius follows from g and b
  // as (6000² + 1000²) / (2 × 1000) = 18500.
  const double dArch = 100.0 / (3000.0 / 18500.0) + 10.0;  // W 200, g 6000, r 1100: b 1000, R 18500
  const double dDome = 75.0 / (4000.0 / 5000.0) + 10.0;     // W 150, z 8000, R 5000
  ASSERT_NEAR(dArch, 626.67, 0.005);
  ASSERT_NEAR(dDome, 103.75, 1e-9);
  const AcDbPolyline circle = Mouth();
  const Case cases[] = {
      {"flat slab: no edge moves", [](SlabQueryTest& t) { return t.Slab(Rect(0, 0, 4000, 6000)); },
       Rect(0, 0, 4000, 6000), 4000.0 * 6000.0},
      {"arched: every edge on its outline", [](SlabQueryTest& t) { return t.Arched(kGBan); }, Rect(0, 0, 4000, 6000),
       (4000 + 2 * dArch) * (6000 + 2 * dArch)},
      {"arched: the inner edge stays", [](SlabQueryTest& t) { return t.Arched(kGBan); }, Rect(0, 0, 2000, 6000),
       (2000 + dArch) * (6000 + 2 * dArch)},
      {"spherical", [](SlabQueryTest& t) { return t.Dome(kQBan); }, circle, kPi * (4000 + dDome) * (4000 + dDome)},
      {"arched whose rise is half its width: no distance", [](SlabQueryTest& t) { return t.Arched(kGBanFlat); },
       Rect(0, 0, 4000, 6000), 4000.0 * 6000.0},
      {"spherical without its mouth size: no distance", [](SlabQueryTest& t) { return t.Dome(kQBanNoMouth); }, circle,
       kPi * 4000 * 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId slab = c.make(*this);
    AcDbPolyline expanded;
    // The result is 1 even when no distance can be worked out; the outline then comes back with
    // its area unchanged.
    EXPECT_EQ(GetBanOutlineExpanded(slab, c.outline, expanded), 1);
    // The tolerance is a millionth of the expected area, for example 24 on the 4000 by 6000
    // rectangle.
    EXPECT_NEAR(PolyArea(expanded), c.expandedArea, c.expandedArea * 1e-6);
    QzFun::ent::Erase(slab);
  }
  AcDbPolyline untouched;
  EXPECT_EQ(GetBanOutlineExpanded(AcDbObjectId(), Rect(0, 0, 10, 10), untouched), 0);
  EXPECT_EQ(untouched.numVerts(), 0u);
}

TEST_F(SlabQueryTest, StairSlabElevationFollowsItsComponentUntilSet) {
  const AcDbObjectId slab = StairSlab();
  double elevation = -1;
  ASSERT_EQ(GetTiBanBG(slab, elevation), 1);
  EXPECT_DOUBLE_EQ(elevation, QzFun::GetBGDefault(kTiBan));
  EXPECT_DOUBLE_EQ(elevation, 200.0);

  ASSERT_EQ(SetTiBanBG(slab, 450.0), 1);
  ASSERT_EQ(GetTiBanBG(slab, elevation), 1);
  EXPECT_DOUBLE_EQ(elevation, 450.0);
  CQzAcTiBan* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, slab, AcDb::kForRead), Acad::eOk);
  // Setting a value takes the elevation off the component's default and records it in the
  // project's elevation mode.
  EXPECT_EQ(ent->GetBGData()->GetBGMode(), ent->GetBGModeProject());
  EXPECT_FALSE(ent->GetBGData()->IsDefault());
  ent->close();

  const AcDbObjectId notStairSlab = Slab(Rect(0, 0, 10, 10));
  // A value that no slab here has, so a failed query that wrote to its output would show.
  elevation = -7;
  EXPECT_EQ(GetTiBanBG(notStairSlab, elevation), 0);
  EXPECT_EQ(GetTiBanBG(AcDbObjectId(), elevation), 0);
  EXPECT_EQ(elevation, -7);
  EXPECT_EQ(SetTiBanBG(notStairSlab, 1.0), 0);
}

TEST_F(SlabQueryTest, HaunchSlabIsFoundOnlyWhileItIsThere) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 1000, 1000)), gone = Slab(Rect(2000, 0, 3000, 1000));
  auto haunchOf = [this](AcDbObjectId of) {
    auto* haunch = new CQzAcJiaYe_LB();
    // The haunch keeps the slab's handle, which outlives the slab. The query therefore has to
    // check that the slab is still there, as the onGone case shows.
    haunch->SetBanHandle(of.handle());
    return Add(haunch, kJiaYe);
  };
  const AcDbObjectId onSlab = haunchOf(slab), onGone = haunchOf(gone);
  QzFun::ent::Erase(gone);
  AcDbObjectId found;
  ASSERT_EQ(GetJiaYeBan(onSlab, found), 1);
  EXPECT_EQ(found, slab);
  AcDbObjectId untouched = slab;
  EXPECT_EQ(GetJiaYeBan(onGone, untouched), 0);
  EXPECT_EQ(GetJiaYeBan(slab, untouched), 0) << "a slab is no haunch";
  EXPECT_EQ(untouched, slab);
}

// A result of 1 does not prove a slope: a flat raft and a null id give it too, although GetBanKind
// gives 0 and -1 for them.
TEST_F(SlabQueryTest, LeanIsOneForAnythingButAFlatSlab) {
  const AcDbObjectId flat = Slab(Rect(0, 0, 10, 10)), sloped = Sloped(Slab(Rect(0, 0, 10, 10)));
  const AcDbObjectId raft = Slab<CQzAcMtjc>(Rect(0, 0, 10, 10), kMtjc);
  EXPECT_EQ(IsBanLean(flat), 0);
  EXPECT_EQ(IsBanLean(sloped), 1);
  EXPECT_EQ(IsBanLean(raft), 1);
  EXPECT_EQ(IsBanLean(AcDbObjectId()), 1);
}

}  // namespace
