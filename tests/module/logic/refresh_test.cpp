// The refresh after a component change: the label offset by height, the label a
// user moved, the precast rebuild, the excavation's own width, the name kept when
// the project no longer knows the component, and the kinds each routine refuses.
#include <chrono>
#include <cmath>
#include <limits>

#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;

CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

struct OffsetCase {
  double e1, e2, offset;
};

// The expected values fit (average - 3000) x 800 / 3000, brought back in steps of 800 until it
// lies within 880 of zero. An average of 6300 gives 880 and stays; 7500 gives 1200, then 400;
// 12600 gives 2560, then 1760, 960 and 160.
TEST(LabelOffset, FollowsTheAverageElevationInBoundedSteps) {
  // The pair 0 and 6000 shows that the average counts and not either end: it averages 3000, which
  // gives 0. Negative elevations mirror the rule, as -6000 gives -2400, then -1600 and -800.
  const OffsetCase cases[] = {
      {3000, 3000, 0},    {6000, 6000, 800},  {9000, 9000, 800},  {7500, 7500, 400},
      {6300, 6300, 880},  {0, 0, -800},       {0, 6000, 0},       {-300, -300, -880},
      {9300, 9300, 880},   {12600, 12600, 160}, {-6000, -6000, -800},
  };
  for (const OffsetCase& c : cases)
    EXPECT_NEAR(Logic()->GetBanTextOffsetY(c.e1, c.e2), c.offset, 1e-9) << c.e1 << " " << c.e2;
}

// Stepping by 800 can't bring such values back: at 1e300 a double doesn't change when 800 is
// subtracted, and 3e9 would take about a million steps. The routine has to finish with a finite
// offset inside the same bounds.
TEST(LabelOffset, AbsurdElevationsEndAtOnceWithinTheBounds) {
  const double inf = std::numeric_limits<double>::infinity();
  const auto start = std::chrono::steady_clock::now();
  for (double e : {1e300, -1e300, 1e17, -4.5e15, 3e9, inf, -inf, std::nan("")}) {
    const double offset = Logic()->GetBanTextOffsetY(e, e);
    EXPECT_TRUE(std::isfinite(offset)) << e;
    EXPECT_LE(std::fabs(offset), 880.0 + 1e-9) << e;
  }
  // With one infinite end the average is infinite too, and here the result must be exactly 0, not
  // merely bounded.
  EXPECT_EQ(Logic()->GetBanTextOffsetY(inf, 0), 0.0);
  // The one second covers all nine calls together.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Label reads the position stored in the entity and Calculated the one its shape gives, so the
// difference between them is the offset a refresh applied.
class RefreshTest : public LogicTest {
 protected:
  AcGePoint3d Label(AcDbObjectId id) {
    AcGePoint3d p;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { p = e->GetTextPos(); });
    return p;
  }
  AcGePoint3d Calculated(AcDbObjectId id) {
    AcGePoint3d p;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { p = e->CalTextPos(); });
    return p;
  }
  // Starts the label at its calculated place, the state of a label no user has moved, so that a
  // refresh is free to shift it.
  AcDbObjectId AtCalculatedPlace(CQzAcEntity* ent, int comId) {
    EXPECT_TRUE(ent->SetComId(comId));  // a component may give the shape the label sits in
    ent->InitTextPosition(300.0);
    return Add(ent, comId);
  }
};

TEST_F(RefreshTest, SlabLabelMovesByItsHeightOnceAndTheNameFollowsTheComponent) {
  auto* ban = new CQzAcBan();
  ban->SetBound(Rect(0, 0, 4000, 3000));
  ban->SetName(L"old");
  const AcDbObjectId id = AtCalculatedPlace(ban, kBan);  // "dbg" 6000: +800
  // Read before the first refresh and used for both comparisons. If the second refresh added its
  // offset to the first, the label would stand 1600 above this point instead of 800.
  const AcGePoint3d calc = Calculated(id);
  ASSERT_EQ(Logic()->UpdateBanFromCom(id), 1);
  EXPECT_TRUE(Label(id).isEqualTo(calc + AcGeVector3d(0, 800, 0)));
  Read<CQzAcBan>(id, [](CQzAcBan* b) { EXPECT_EQ(b->GetName(), CString(L"B-120")); });
  ASSERT_EQ(Logic()->UpdateBanFromCom(id), 1);
  EXPECT_TRUE(Label(id).isEqualTo(calc + AcGeVector3d(0, 800, 0)));
}

TEST_F(RefreshTest, ArchedSphericalAndPrecastSlabsCountAsHeightZero) {
  // Their components give a top elevation, which a flat slab's label would follow.
  CString error;
  std::wstring sql = ProjectSql();
  // Followed as a flat slab would, a top elevation of 6000 would put the label at +800. The test
  // expects -800, the offset for elevation 0.
  sql += L"INSERT INTO component_attributes VALUES (3, 'dbg', '6000'), (4, 'dbg', '6000');";
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << error.ToUtf8();
  auto* dome = new CQzAcQBan();
  dome->SetBound(Rect(0, 0, 4000, 4000));
  // The list is built before the first pass, so all three entities exist by then, and each passes
  // to the drawing in its own turn. The first pair spells out its type so that the shorter braces
  // after it can convert to it.
  for (auto [ent, comId] : {std::pair<CQzAcEntity*, int>{new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), kGBan},
                            {new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan},
                            {dome, kQBan}}) {
    const AcDbObjectId id = AtCalculatedPlace(ent, comId);
    const AcGePoint3d calc = Calculated(id);
    ASSERT_EQ(Logic()->UpdateBanFromCom(id), 1);
    EXPECT_NEAR(Label(id).y - calc.y, -800.0, 1e-6) << comId;
  }
}

TEST_F(RefreshTest, LabelTheUserMovedStaysWhereItIs) {
  auto* ban = new CQzAcBan();
  ban->SetBound(Rect(0, 0, 4000, 3000));
  // The position is set by hand and InitTextPosition is not called, since that would put the label
  // back at its calculated place. The component's elevation would otherwise lift it by 800.
  ban->SetTextPos(AcGePoint3d(123, 456, 0));
  const AcDbObjectId id = Add(ban, kBan);
  ASSERT_EQ(Logic()->UpdateBanFromCom(id), 1);
  EXPECT_TRUE(Label(id).isEqualTo(AcGePoint3d(123, 456, 0)));
}

TEST_F(RefreshTest, PrecastSlabIsRebuiltFromItsComponentOnEveryRefresh) {
  AcDbObjectId plank;
  ASSERT_EQ(Logic()->CreateYzBan(kYzBan, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0), plank), 5100);
  double before = 0;
  Read<CQzAcYzBan>(plank, [&](CQzAcYzBan* p) { before = p->GetAreaValue(); });
  // The component's plank length changes from 3900 to 4200.
  CString error;
  // Only the project is loaded again; the drawing keeps the plank under the same id. The UPDATE
  // must follow the inserts it changes. The area should then grow from 600 x 3900 = 2,340,000 to
  // 600 x 4200 = 2,520,000.
  std::wstring sql = ProjectSql();
  sql += L"UPDATE component_attributes SET value = '4200' WHERE component = 2 AND name = 'cd';";
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << error.ToUtf8();
  ASSERT_EQ(Logic()->UpdateBanFromCom(plank), 1);
  double after = 0;
  Read<CQzAcYzBan>(plank, [&](CQzAcYzBan* p) { after = p->GetAreaValue(); });
  EXPECT_NEAR(before, 600.0 * 3900.0, 1e-3);
  EXPECT_NEAR(after, 600.0 * 4200.0, 1e-3);
}

// A component the project no longer knows gives no name: the label keeps the one it had.
TEST_F(RefreshTest, NameStaysWhenTheProjectDoesNotKnowTheComponent) {
  // Holding the routine as a member pointer lets one loop run all six, each on an entity of its
  // own kind.
  struct Case {
    const char* name;
    AcDbObjectId id;
    int (CCompLogicBan::*refresh)(AcDbObjectId);
  };
  // The entities are made while the project still knows their components; the smaller project is
  // loaded only afterwards.
  const Case cases[] = {
      {"slab", AddArea<CQzAcBan>(kBan), &CCompLogicBan::UpdateBanFromCom},
      {"raft", AddArea<CQzAcMtjc>(kMtjc), &CCompLogicBan::UpdateMtjcFromCom},
      {"excavation", AddArea<CQzAcDkw>(kDkw), &CCompLogicBan::UpdateDkwFromCom},
      {"hole", AddArea<CQzAcBanHole>(kHole), &CCompLogicBan::UpdateBanHoleFromCom},
      {"stair", AddDot<CQzAcLouTi>(kLouTi), &CCompLogicBan::UpdateLouTiFromCom},
      {"stair slab", AddDot<CQzAcTiBan>(kTiBan), &CCompLogicBan::UpdateTiBanFromCom},
  };
  // A name unlike the component's, so that any overwriting by the refresh would show.
  for (const Case& c : cases) Write<CQzAcEntity>(c.id, [](CQzAcEntity* e) { e->SetName(L"kept"); });
  CString error;
  // This project has a floor but no components, so the ids the entities still carry lead to
  // nothing.
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(L"INSERT INTO floors VALUES (1, '首层', 0.0);", error))
      << error.ToUtf8();
  for (const Case& c : cases) {
    // An unknown component is not a refusal: the routine still returns 1. The parentheses are
    // needed because a call binds tighter than ->*.
    EXPECT_EQ((Logic()->*c.refresh)(c.id), 1) << c.name;
    Read<CQzAcEntity>(c.id, [&](CQzAcEntity* e) { EXPECT_EQ(e->GetName().ToUtf8(), "kept") << c.name; });
  }
}

// A refusal is the return value 0, and a null id gets the same answer. The raft accepted by its
// own routine shows that the 0 above comes from the kind of entity and not from this raft.
TEST_F(RefreshTest, EachRoutineRefusesTheKindsItDoesNotRefresh) {
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  const AcDbObjectId slab = AddArea<CQzAcBan>(kBan);
  EXPECT_EQ(Logic()->UpdateBanFromCom(raft), 0);
  EXPECT_EQ(Logic()->UpdateMtjcFromCom(slab), 0);
  EXPECT_EQ(Logic()->UpdateMtjcFromCom(raft), 1);
  EXPECT_EQ(Logic()->UpdateLouTiFromCom(slab), 0);
  EXPECT_EQ(Logic()->UpdateDkwFromCom(slab), 0);
  EXPECT_EQ(Logic()->UpdateBanFromCom(AcDbObjectId()), 0);
}

// Both routines accept all three kinds, so each entity goes through both in turn, while a slab is
// still refused.
TEST_F(RefreshTest, PlacedRefreshTakesStairsStairSlabsAndSumpPits) {
  for (AcDbObjectId id : {AddDot<CQzAcLouTi>(kLouTi), AddDot<CQzAcTiBan>(kTiBan), AddDot<CQzAcSTJSJ>(kSTJSJ)}) {
    EXPECT_EQ(Logic()->UpdateLouTiFromCom(id), 1);
    EXPECT_EQ(Logic()->UpdateTiBanFromCom(id), 1);
  }
  EXPECT_EQ(Logic()->UpdateLouTiFromCom(AddArea<CQzAcBan>(kBan)), 0);
}

TEST_F(RefreshTest, ExcavationGetsItsComponentsWidthAgainOnlyWhenItUsesItsOwn) {
  const AcDbObjectId own = AddArea<CQzAcDkw>(kDkw);
  const AcDbObjectId plain = AddArea<CQzAcDkw>(kDkw);
  // The second argument says whether the excavation uses its own width. Both start at 100, which
  // differs from the component's 800, so a width fetched again is visible: the first returns to
  // 800 and the second keeps 100.
  Write<CQzAcDkw>(own, [](CQzAcDkw* d) { d->SetWskd(100, 1); });
  Write<CQzAcDkw>(plain, [](CQzAcDkw* d) { d->SetWskd(100, 0); });
  ASSERT_EQ(Logic()->UpdateDkwFromCom(own), 1);
  ASSERT_EQ(Logic()->UpdateDkwFromCom(plain), 1);
  Read<CQzAcDkw>(own, [](CQzAcDkw* d) {
    EXPECT_EQ(d->GetWskd(), 800.0);  // the calculation item's outward width
    EXPECT_EQ(d->GetName(), CString(L"DKW-1"));
  });
  Read<CQzAcDkw>(plain, [](CQzAcDkw* d) {
    EXPECT_EQ(d->GetWskd(), 100.0);
    EXPECT_EQ(d->IsUseWskd(), 0);
    EXPECT_EQ(d->GetGZMK(), 300.0);  // the component's working-face width
  });
}

}  // namespace
