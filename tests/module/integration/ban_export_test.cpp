// The exported functions other modules call: slabs made for them, slab and raft planes, the
// beam-slab flag, and each duplicate check on the smallest drawing that shows what it finds.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "integration/BanExport.h"
#include "integration/QZBanEnt.h"
#include "module/integration/editing_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"

namespace {

using namespace editing_test;

using Pairs = std::vector<std::pair<AcDbObjectId, AcDbObjectId>>;

// The order of ids matters in these tests: Run's result is compared as a whole, so a check that
// swaps the two ids of a pair, or finds the pairs in another order, fails.
class ExportTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    QzForeignOps::Register();  // the pits of wells (key 74)
  }
  // Undone in the reverse order of SetUp, so the foreign operations go while the fixture's drawing
  // and registrations still stand.
  void TearDown() override {
    QzForeignOps::Unregister();
    EditingTest::TearDown();
  }
  static Pairs Found(const std::vector<TKPubFun::ErrorInfo>& errors) {
    Pairs pairs;
    for (const TKPubFun::ErrorInfo& e : errors) {
      EXPECT_EQ(e.text, CString(L"构件重复"));
      EXPECT_EQ(e.ids.length(), 2);
      // ASSERT_EQ cannot be used in a function that returns a value, so the length is tested again
      // here; a report of another length fails the test and is left out instead of being indexed
      // past its end.
      if (e.ids.length() == 2) pairs.emplace_back(e.ids[0], e.ids[1]);
    }
    return pairs;
  }
  // A template, so that it takes both the plain exported functions and the lambdas that bind an
  // operation key.
  template <class Check>
  Pairs Run(Check check) {
    std::vector<TKPubFun::ErrorInfo> errors;
    check(errors);
    return Found(errors);
  }
  AcDbObjectId Lx(const AcDbPolyline& outline) {
    const AcDbObjectId id = Slab(outline, kLxBan);
    Write<CQzAcBan>(id, [](CQzAcBan* b) { b->SetLx(1); });
    return id;
  }
  // A square arched slab of side `size`. The record is read before it is changed, so that writing
  // it back keeps its other fields, and useDefault is cleared so that the given start and end
  // count and not the component's 3000.
  AcDbObjectId Arch(double x, double y, double start, double end, double size = 4000) {
    auto* g = new CQzAcGBan();
    g->SetBound(Rect(x, y, x + size, y + size));
    const AcDbObjectId id = Add(g, kGBan);
    CQZBanEnt r;
    r.ReadFromEnt(id);
    r.useDefault = 0;
    r.gbanStartBG = start;
    r.gbanEndBG = end;
    r.WriteToEnt(id);
    return id;
  }
};

TEST_F(ExportTest, FlatAreaDuplicatesNeedTheSameOutlineKindAndElevation) {
  const AcDbObjectId a = Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId b = Slab(Rect(0, 0, 4000, 3000));
  // The precast component stands at 3500 and a plain slab at 3600. The plank's own outline is read
  // back for the slab under it, which is then set to 3500, so outline and elevation both agree and
  // only the class differs.
  const AcDbObjectId precast = Add(new CQzAcYzBan(AcGePoint3d(20000, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan);
  AcDbPolyline plank;
  Read<CQzAcYzBan>(precast, [&](CQzAcYzBan* p) { p->GetBound(plank); });
  const AcDbObjectId underPlank = Slab(plank);
  OwnElevation(underPlank, 3500);
  Slab(Rect(10000, 0, 14000, 3000));
  OwnElevation(Slab(Rect(10000, 0, 14000, 3000)), 3590);  // 10 below: not the same elevation
  Slab(Rect(30000, 0, 34000, 3000));
  Sloped(Rect(30000, 0, 34000, 3000), 3600, 3600, 3600);  // never compared with a flat one
  const AcDbObjectId lx1 = Lx(Rect(40000, 0, 44000, 3000));
  // Shifted by 1000 against lx1 and still expected as a pair: two "LX" slabs need only overlap
  // here, while flat ones need the same outline.
  const AcDbObjectId lx2 = Lx(Rect(41000, 0, 45000, 3000));
  Slab(Rect(40000, 0, 44000, 3000));  // flat, under the "LX" one

  // The plain slab is named before the precast one although it was added later, so a pair does not
  // follow the order of creation.
  EXPECT_EQ(Run(CBanExport::GetBanRepeated), (Pairs{{a, b}, {underPlank, precast}, {lx1, lx2}}));
}

TEST_F(ExportTest, EveryOutlineIsTidiedAndTheCallersListGrows) {
  AcDbPolyline extra;
  // (2000, 0) lies on the straight edge from (0, 0) to (4000, 0). The check removes it from the
  // slab in the drawing, so five vertices become four even where nothing is reported.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2000.0, 0.0}, {4000.0, 0.0}, {4000.0, 3000.0}, {0.0, 3000.0}})
    extra.addVertexAt(extra.numVerts(), AcGePoint2d(x, y));
  extra.setClosed(true);
  const AcDbObjectId alone = Slab(extra);
  // Called without Run, which starts from an empty list: the one entry already there must survive,
  // and a lone slab adds none.
  std::vector<TKPubFun::ErrorInfo> errors(1);
  CBanExport::GetBanRepeated(errors);
  EXPECT_EQ(errors.size(), 1u);
  Read<CQzAcBan>(alone, [](CQzAcBan* b) { EXPECT_EQ(b->numVerts(), 4u); });
}

TEST_F(ExportTest, SlabsByTheirOperationsPlanesAreNamedFromBothSides) {
  const AcDbObjectId a = Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId near = Slab(Rect(1000, 0, 5000, 3000));
  // 5 above the other slab's 3600 and shifted by 1000, yet a duplicate for this check;
  // GetBanRepeated would ask for the same outline.
  OwnElevation(near, 3605);
  Slab(Rect(10000, 0, 14000, 3000));
  OwnElevation(Slab(Rect(11000, 0, 15000, 3000)), 4200);  // overlapping, far apart in elevation
  Sloped(Rect(20000, 0, 24000, 3000), 3600, 3600, 3600);
  Slab(Rect(21000, 0, 25000, 3000));  // flat, on the sloped one
  EXPECT_EQ(Run([](auto& e) { CBanExport::GetRepeated_Cmn88(CRegistOpSingle::OP_PTBAN, e); }), (Pairs{{a, near}, {near, a}}));
  // An operation that cannot read the slabs' planes (the holes') compares nothing.
  EXPECT_EQ(Run([](auto& e) { CBanExport::GetRepeated_Cmn88(CRegistOpSingle::OP_BANHOLE, e); }), Pairs{});
}

TEST_F(ExportTest, ArchedSlabsInsideEachOtherDuplicateBelow10Apart) {
  const AcDbObjectId big = Arch(0, 0, 3000, 3200);
  // The starts are 9.99 apart and the ends 100 apart, so the ends do not keep the two from being a
  // duplicate. In the next pair the starts differ by exactly 10, which is already too far.
  const AcDbObjectId inside = Arch(1000, 1000, 3009.99, 3100, 1000);
  Arch(10000, 0, 3000, 3000);
  Arch(11000, 1000, 3010, 3100, 1000);  // inside it, 10 apart
  EXPECT_EQ(Run(CBanExport::GetGBanRepeated), (Pairs{{big, inside}}));
  // A key whose bottoms the check does not read: every neighbour is a duplicate.
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 4000, 3000));
  // The components' jdbg are -1500 and -1200, 300 apart, and this one has no jdibg, so the pair
  // cannot come from matching elevations.
  const AcDbObjectId raftInside = AddArea<CQzAcMtjc>(kMtjcNoBottom, Rect(1000, 1000, 2000, 2000));
  EXPECT_EQ(Run([](auto& e) { CBanExport::GetRepeated_Cmn_YX(CRegistOpSingle::OP_MTJC, e); }), (Pairs{{raft, raftInside}}));
}

TEST_F(ExportTest, SphericalSlabsInsideEachOtherDuplicateBelow10Apart) {
  auto dome = [&](double x, double size, double bottom) {
    auto* q = new CQzAcQBan();
    q->SetBound(Rect(x, 0, x + size, size));
    const AcDbObjectId id = Add(q, kQBan);
    CQZBanEnt r;
    r.ReadFromEnt(id);
    // With the default in use both inner domes would stand at the component's 2800, and the one
    // meant to be 10 apart would be reported too.
    r.useDefault = 0;
    r.qbanBottom = bottom;
    r.WriteToEnt(id);
    return id;
  };
  const AcDbObjectId big = dome(0, 8000, 2800);
  const AcDbObjectId inside = dome(1000, 2000, 2809.99);
  dome(20000, 8000, 2800);
  dome(21000, 2000, 2810);  // inside it, 10 apart
  EXPECT_EQ(Run(CBanExport::GetQBanRepeated), (Pairs{{big, inside}}));
}

TEST_F(ExportTest, StairsAtOnePlaceDuplicateBelow10Apart) {
  const AcDbObjectId a = AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(1000, 1000, 0));
  const AcDbObjectId near = AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(1000, 1000, 0));
  // Asserted because a refused change would leave the stair at the component's 100, where the pair
  // is found anyway and the 9.99 limit goes untested.
  ASSERT_EQ(CLTOpBase::Instance()->SetBG(near, 109.99), 1);
  AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(20000, 1000, 0));
  ASSERT_EQ(CLTOpBase::Instance()->SetBG(AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(20000, 1000, 0)), 110), 1);
  AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(40000, 1000, 0));  // alone
  EXPECT_EQ(Run(CBanExport::GetLTRepeated), (Pairs{{a, near}}));
}

TEST_F(ExportTest, RaftsAndExcavationsByTheirOutlinesAndElevations) {
  const AcDbObjectId a = AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 4000, 3000));
  const AcDbObjectId b = AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 4000, 3000));
  AddArea<CQzAcMtjc>(kMtjc, Rect(10000, 0, 14000, 3000));
  OwnElevation(AddArea<CQzAcMtjc>(kMtjc, Rect(10000, 0, 14000, 3000)), -1000);  // 500 above
  AddArea<CQzAcMtjc>(kMtjc, Rect(20000, 0, 24000, 3000));
  const AcDbObjectId sloped = AddArea<CQzAcMtjc>(kMtjc, Rect(20000, 0, 24000, 3000));
  Write<CQzAcMtjc>(sloped, [](CQzAcMtjc* m) {
    m->SetXMTJC(1);
    // All three points lie at -1500, the flat raft's own elevation, so only the sloped flag keeps
    // these two apart.
    m->SetPtOn(AcGePoint3d(20000, 0, -1500), AcGePoint3d(24000, 0, -1500), AcGePoint3d(20000, 3000, -1500));
  });
  EXPECT_EQ(Run(CBanExport::GetMTJCRepeated), (Pairs{{a, b}}));

  // On the same outline as rafts a and b, which must not turn up in the excavations' result.
  const AcDbObjectId e = AddArea<CQzAcDkw>(kDkw, Rect(0, 0, 4000, 3000));
  const AcDbObjectId f = AddArea<CQzAcDkw>(kDkw, Rect(0, 0, 4000, 3000));
  AddArea<CQzAcDkw>(kDkw, Rect(10000, 0, 14000, 3000));
  // Emptied so that the message looked for below can only come from the excavation check.
  transcript.clear();
  EXPECT_EQ(Run(CBanExport::GetDKWRepeated), (Pairs{{e, f}}));
  EXPECT_TRUE(Printed(L"\n 未知类型，无标高函数")) << "the logic has no elevation getter of its own for them";
}

TEST_F(ExportTest, TheLxOperationClaimsNoSlabSoItsCheckFindsNone) {
  // Two "LX" slabs on one outline, which GetBanRepeated would pair; the empty result comes from
  // the operation, not from the drawing.
  Lx(Rect(0, 0, 4000, 3000));
  Lx(Rect(0, 0, 4000, 3000));
  EXPECT_EQ(Run(CBanExport::GetLXBanRepeated), Pairs{});
}

TEST_F(ExportTest, SumpPitsWithoutReadableAreasAreNotCompared) {
  const AcDbPolyline outline = Rect(0, 0, 2000, 2000);
  Add(new CQzAcSTJSJ(), kSTJSJ);  // no single pit: no areas
  const AcDbObjectId a = Add(new CQzAcSTJSJ(&outline), kSTJSJ);
  const AcDbPolyline smaller = Rect(500, 500, 1500, 1500);
  const AcDbObjectId inside = Add(new CQzAcSTJSJ(&smaller), kSTJSJ);
  const AcDbPolyline apart = Rect(5000, 0, 6000, 1000);
  Add(new CQzAcSTJSJ(&apart), kSTJSJ);
  EXPECT_EQ(Run(CBanExport::GetSTJSJRepeated), (Pairs{{a, inside}}));
}

TEST_F(ExportTest, PitsOfWellsOverlappingAreNamedOnce) {
  const AcDbObjectId a = Pit(Rect(0, 0, 2000, 2000));
  const AcDbObjectId b = Pit(Rect(1000, 0, 3000, 2000));
  // b ends at x = 3000 where this one begins, so the shared area is zero. a and b share a strip
  // 1000 wide.
  Pit(Rect(3000, 0, 5000, 2000));  // meets b along an edge only
  EXPECT_EQ(Run(CBanExport::GetJKRepeated), (Pairs{{a, b}}));
}

TEST_F(ExportTest, AreaCoverNeedsEveryAreaCovered) {
  CArray<CGeArea, CGeArea&> big, parts, none;
  CGeArea a, b, c;
  a.ResignFrom(Rect(0, 0, 10, 10));
  b.ResignFrom(Rect(1, 1, 5, 5));
  c.ResignFrom(Rect(8, 8, 12, 12));
  big.Add(a);
  parts.Add(b);
  EXPECT_EQ(CBanExport::IsAreaCover(big, parts), 1);
  // c reaches to 12, past the big area's 10, so one uncovered area turns the answer to 0 although
  // b is still inside.
  parts.Add(c);
  EXPECT_EQ(CBanExport::IsAreaCover(big, parts), 0);
  EXPECT_EQ(CBanExport::IsAreaCover(parts, big), 0);
  // With nothing to cover the answer is 1, so callers must handle an empty second list themselves
  // if it means something else to them.
  EXPECT_EQ(CBanExport::IsAreaCover(big, none), 1);
}

TEST_F(ExportTest, PlanesOfSlabsAndRafts) {
  const AcDbObjectId flat = Slab(Rect(0, 0, 4000, 3000));
  // The heights go to vertices 0, 1 and 3. From the second point the edges are (-4000, 0, -2000)
  // and (-4000, 3000, -2000); their cross product is (6000000, 0, -12000000), which is (1, 0, -2)
  // over the root of 5. This normal points down, while a flat slab's points up.
  const AcDbObjectId sloped = Sloped(Rect(0, 0, 4000, 3000), 0, 2000, 0);
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  AcGeVector3d n(9, 9, 9);
  int s = -1;
  EXPECT_EQ(CBanExport::GetBanInfo(flat, n, s), 1);
  EXPECT_EQ(n, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(s, 0);
  EXPECT_EQ(CBanExport::GetBanInfo(sloped, n, s), 1);
  EXPECT_EQ(s, 1);
  // Through (0,0,0), (4000,0,2000), (0,3000,0) with the second point as origin.
  EXPECT_TRUE(n.isEqualTo(AcGeVector3d(1, 0, -2) / std::sqrt(5.0))) << n.x << " " << n.y << " " << n.z;
  // Values no plane would give, so that a refused call can be seen to leave both outputs alone.
  n.set(9, 9, 9);
  s = -1;
  EXPECT_EQ(CBanExport::GetBanInfo(raft, n, s), 0);
  EXPECT_EQ(n, AcGeVector3d(9, 9, 9));
  EXPECT_EQ(s, -1);
  EXPECT_EQ(CBanExport::GetMTJCInfo(raft, n, s), 1);
  EXPECT_EQ(n, AcGeVector3d(0, 0, 1));
}

TEST_F(ExportTest, BeamSlabFlagIsReadWhileAnotherReaderHoldsTheSlab) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  // Set before the slab is held, since an object open for reading cannot be opened for writing.
  // Reading the flag must therefore open it for reading only.
  CBanExport::SetBanLiangZS(slab, 1);
  CQzAcBan* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, slab, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(CBanExport::IsBanLiangZS(slab), 1);
  held->close();
  EXPECT_EQ(CBanExport::IsBanLiangZS(AddArea<CQzAcMtjc>(kMtjc)), 0);
}

TEST_F(ExportTest, ASlabMadeForAnotherModuleGoesOnItsComponentsLayer) {
  AcDbPolyline outline = Rect(0, 0, 4000, 3000);
  AcDbObjectId id;
  EXPECT_EQ(CBanExport::CreateBan(kBan, outline, id), 1);
  EXPECT_EQ(QzLayer::GetEntLayer(id), CString(L"QZ_现浇板"));
  // A fresh id, because the one above is already set and could not show that a component the
  // project lacks leaves it null.
  AcDbObjectId untouched;
  EXPECT_EQ(CBanExport::CreateBan(999, outline, untouched), 0);
  EXPECT_TRUE(untouched.isNull());
}

}  // namespace
