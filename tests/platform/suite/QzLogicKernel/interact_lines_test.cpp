// The duplicate check of line components (a new haunch lying on one of its operation), entities of
// several component types, the candidate that overlaps an outline most, and the floors shown.
#include <gtest/gtest.h>

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

using interact_test::InteractTest;

// Slab 1 lies from 3480 to 3600 on floor 1, slab 2 on floor 2. Haunch components: 41 and 43 of
// the bottom drawing, 42 of the top one, 44 of none.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6), (3, 'F3', 7.2);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (2, 401, 'B-2F', 2, NULL),"
    L" (34, 101, 'KL-300', 1, NULL), (35, 102, 'CL-250', 2, NULL), (41, 410, 'JY-底', 1, NULL),"
    L" (42, 410, 'JY-面', 1, NULL), (43, 410, 'JY-底2', 1, NULL), (44, 410, 'JY-X', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');"
    L"INSERT INTO component_graphs VALUES (41, 41001), (42, 41002), (43, 41001);";

// Stands in for the haunch operation under key 90, so that the key form of the duplicate check can
// find the haunches in the drawing. A null id has no class, hence the test before isDerivedFrom.
class HaunchOp : public CGjOp {
 public:
  int IsMyEntity(AcDbObjectId id) override {
    return id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcJiaYe_LB::desc());
  }
};

// Loads the project text before each test, so component ids resolve to types and floors, and
// registers the haunch operation for the span of the test. The operation is a member of the
// fixture, so it has to leave the registry before the fixture is destroyed.
class LinesTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    CString error;
    // A failed load returns from SetUp here with registered still false, and TearDown then leaves
    // the registry alone.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << error.ToUtf8();
    // Only a registration that answered 1 is undone in TearDown, so an operation that already held
    // the key would not be removed by this fixture.
    registered = CRegistOpSingle::RegistMe(90, &op) == 1;
  }
  void TearDown() override {
    if (registered) CRegistOpSingle::UnRegistMe(90, &op);
    InteractTest::TearDown();
  }
  AcDbObjectId Slab(const AcDbPolyline& outline, int comId = 1) {
    auto* s = new CQzAcBan();
    EXPECT_TRUE(s->SetBound(outline));
    return Component(s, comId);
  }
  // With a left width of 0 the whole width lies to the right of the direction from one point to
  // the other. Going from (6000, 150) to (0, 150) with width 200 covers y 150 to 350; the same
  // line drawn the other way covers y -50 to 150. The order of the two points therefore matters as
  // much as their position.
  AcDbObjectId Haunch(int comId, AcGePoint2d from, AcGePoint2d to, double width, const AcDbObjectId& slab) {
    auto* h = new CQzAcJiaYe_LB();
    AcDbPolyline centre;
    centre.addVertexAt(0, from);
    centre.addVertexAt(1, to);
    EXPECT_TRUE(h->SetPolyCent(centre));
    h->setWidth(width);
    h->SetLeftWidth(0.0);
    h->SetBanHandle(slab.handle());
    return Component(h, comId);
  }
  HaunchOp op;
  bool registered = false;
};

TEST_F(LinesTest, ANewHaunchLyingOnOneOfTheSameFaceIsErased) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  // Beside an edge beam along y = 0: the strip from y 150 to 350, the beam on the centre line's left.
  const AcDbObjectId there = Haunch(41, {6000, 150}, {0, 150}, 200, slab);
  // Component 44 has no drawing, so this one is the partner for the last case. Running towards
  // negative x, it covers y 3850 to 4050.
  const AcDbObjectId plain = Haunch(44, {6000, 4000 - 150}, {0, 4000 - 150}, 200, slab);
  struct Case {
    const char* name;
    int comId;
    AcGePoint2d from, to;
    double width;
    bool erased;
  } cases[] = {
      {"the same strip again", 41, {6000, 150}, {0, 150}, 200, true},
      {"another bottom haunch, wider, on the same side", 43, {6000, 150}, {0, 150}, 300, true},
      {"along half of it", 41, {3000, 150}, {0, 150}, 200, true},
      {"a top haunch on the same side", 42, {6000, 150}, {0, 150}, 250, false},
      {"crossing it", 41, {3150, 0}, {3150, 4000}, 200, false},
      {"meeting its end", 41, {9000, 150}, {6000, 150}, 200, false},
      {"the other side of its centre line", 41, {0, 150}, {6000, 150}, 200, false},
      {"a haunch of no drawing stands as its own elevations say", 44, {6000, 3850}, {0, 3850}, 200, true},
  };
  // The strips behind the cases: the wider one covers y 150 to 450 and so contains the one there;
  // the crossing one covers x 3150 to 3350 and shares a 200 by 200 square with it, which is not
  // enough; the one meeting its end shares only the edge at x 6000, and the one on the other side
  // only the line y 150. The top haunch overlaps fully and stays because its face differs.
  for (const Case& c : cases) {
    const AcDbObjectId fresh = Haunch(c.comId, c.from, c.to, c.width, slab);
    CCheckRepeat check;
    check.SetLineBoundStyle(1);
    EXPECT_EQ(check.CheckMLineRepeat(90, AcDbObjectIdArray{fresh}, 1, 1), c.erased ? 1 : 0) << c.name;
    EXPECT_EQ(fresh.isErased(), c.erased) << c.name;
    EXPECT_FALSE(there.isErased() || plain.isErased()) << c.name;
    // Haunches that passed the check are still in the drawing. Left there, they would be found
    // under key 90 by the next case and change its result.
    QzFun::ent::Erase(fresh);
  }
  // The given others only: what is not among them is not held against the new one.
  const AcDbObjectId again = Haunch(41, {6000, 150}, {0, 150}, 200, slab);
  CCheckRepeat check;
  // The haunch under check is in its own list of others and is not counted against itself; the one
  // it does lie on is not in the list, so the answer is 0.
  EXPECT_EQ(check.CheckMLineRepeat(AcDbObjectIdArray{again}, AcDbObjectIdArray{again, plain}, 1, 1), 0);
  EXPECT_EQ(check.CheckMLineRepeat(AcDbObjectIdArray{again}, AcDbObjectIdArray{plain, there}, 1, 1), 1);
  EXPECT_TRUE(again.isErased());
}

TEST_F(LinesTest, OneCheckKeepingWhatItReadAnswersAsFreshOnesWhileHaunchesComeAndGo) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  // One after the other, as a run over many slabs checks each slab's new haunches: what the kept
  // check read of a haunch that has since been erased holds nothing against a new one.
  struct Step {
    // The first haunch stands, and the second and third are erased as its duplicates. It is then
    // erased itself, so the fourth step finds nothing alive on the strip and stands, and the fifth
    // is a duplicate of the fourth.
    const char* name;
    AcGePoint2d from, to;
    bool eraseFirstAfter;  // the first haunch erased once this step is checked
    bool erased;
  } steps[] = {
      {"the first", {6000, 150}, {0, 150}, false, false},
      {"the same strip again", {6000, 150}, {0, 150}, false, true},
      {"along half of it; then the first goes", {3000, 150}, {0, 150}, true, true},
      {"the first strip again, all before it gone", {6000, 150}, {0, 150}, false, false},
      {"and once more, on the one before", {6000, 150}, {0, 150}, false, true},
      {"elsewhere", {6000, 3850}, {0, 3850}, false, false},
  };
  CCheckRepeat kept;
  kept.SetLineBoundStyle(1);
  // From here the check holds on to what it read between calls. The list of others still contains
  // the erased haunches, so a kept reading must not count once its haunch is gone.
  kept.KeepReadings();
  // Every haunch made so far is among the others, the erased ones too.
  AcDbObjectIdArray made;
  for (const Step& step : steps) {
    const AcDbObjectId fresh = Haunch(41, step.from, step.to, 200, slab);
    made.append(fresh);
    CCheckRepeat once;
    once.SetLineBoundStyle(1);
    // Asked of a fresh check first, which erases nothing, then of the kept one.
    EXPECT_EQ(once.CheckMLineRepeat(AcDbObjectIdArray{fresh}, made, 1, 0), step.erased ? 1 : 0) << step.name;
    EXPECT_EQ(kept.CheckMLineRepeat(AcDbObjectIdArray{fresh}, made, 1, 1), step.erased ? 1 : 0) << step.name;
    EXPECT_EQ(fresh.isErased(), step.erased) << step.name;
    // Erased only after both checks have answered, so this step is still judged against the first
    // haunch and the next one is not.
    if (step.eraseFirstAfter) QzFun::ent::Erase(made[0]);
  }
}

TEST_F(LinesTest, EntitiesOfAnyOfTheComponentTypes) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 100, 100));
  const AcDbObjectId upper = Slab(Rect(0, 0, 100, 100), 2);
  const AcDbObjectId frame = Component(new CQzAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 300, 600), 34);
  const AcDbObjectId secondary = Component(new CQzAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), 250, 600), 35);
  // Has no component, so no list of types may bring it in.
  Line(0, 0, 10, 10);
  struct Case {
    const char* name;
    AcArray<int> types;
    AcDbObjectIdArray ids;
  } cases[] = {
      {"both beam types", {101, 102}, {frame, secondary}},
      {"slabs", {401}, {slab, upper}},
      {"a type nothing is of", {999}, {}},
      {"none asked", {}, {}},
  };
  for (const Case& c : cases) {
    AcDbObjectIdArray ids;
    // The answer is the number of ids found. The ids are compared in order as well, which here is
    // the order in which the entities were made.
    EXPECT_EQ(TKPubFun::GetObjsOfComtype(c.types, ids), c.ids.length()) << c.name;
    EXPECT_EQ(ids, c.ids) << c.name;
  }
}

TEST_F(LinesTest, TheCandidateThatOverlapsMost) {
  const AcDbObjectId left = Slab(Rect(0, 0, 1000, 1000));
  const AcDbObjectId right = Slab(Rect(1000, 0, 3000, 1000));
  const AcDbObjectId same = Slab(Rect(1000, 0, 3000, 1000));
  const AcDbObjectId line = Line(0, 0, 5000, 5000);
  struct Case {
    const char* name;
    AcDbPolyline outline;
    AcDbObjectIdArray candidates;
    AcDbObjectId best;
  } cases[] = {
      {"more on the right", Rect(800, 100, 1500, 200), {left, right}, right},
      {"equal overlaps: the first", Rect(900, 100, 1100, 200), {left, right}, left},
      {"two alike: the first of them", Rect(1500, 100, 1600, 200), {line, same, right}, same},
      {"only touching", Rect(3000, 0, 4000, 1000), {left, right}, AcDbObjectId()},
      {"no area", AcDbPolyline(), {left, right}, AcDbObjectId()},
  };
  // The overlaps behind the cases: 200 by 100 on the left against 500 by 100 on the right; 100 by
  // 100 on each side, where the earlier candidate wins; and two slabs of one outline, where the
  // line listed first encloses nothing and is passed over. Sharing only the edge at x 3000, or
  // having no outline, gives a null id.
  for (const Case& c : cases) EXPECT_EQ(TKPubFun::GetLargeIntersect(c.outline, c.candidates), c.best) << c.name;
}

TEST_F(LinesTest, FloorsShownAreThoseTheProjectShows) {
  const AcDbObjectId first = Slab(Rect(0, 0, 100, 100));
  const AcDbObjectId second = Slab(Rect(0, 0, 100, 100), 2);
  const AcDbObjectId line = Line(0, 0, 10, 10);
  struct Case {
    const char* name;
    const wchar_t* setting;  // null: not set
    bool first, second;
  } cases[] = {
      {"not set: every floor", nullptr, true, true},
      {"the first floor", L"1", true, false},
      {"the second and third", L"2,3", false, true},
      {"a floor of nothing", L"3", false, false},
  };
  for (const Case& c : cases) {
    CString error;
    // The whole project is loaded again for each case, so a setting from the case before does not
    // carry over. The slabs keep their component ids and are looked up anew in the loaded project.
    std::wstring sql = kProject;
    if (c.setting) sql += std::wstring(L"INSERT INTO settings VALUES ('shown_floors', '") + c.setting + L"');";
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << error.ToUtf8();
    EXPECT_EQ(TKPubFun::IsEntOnLevelShowed(first), c.first) << c.name;
    EXPECT_EQ(TKPubFun::IsEntOnLevelShowed(second), c.second) << c.name;
    EXPECT_TRUE(TKPubFun::IsEntOnLevelShowed(line)) << c.name << ": no component, no floor to hide";
    AcDbObjectIdArray ids{first, line, second};
    const int dropped = TKPubFun::RemoveEntNotLevelShowed(ids);
    // One is counted for each slab on a hidden floor, so 2 for floor 3 alone. The line is in the
    // list too and adds nothing to the count.
    EXPECT_EQ(dropped, (c.first ? 0 : 1) + (c.second ? 0 : 1)) << c.name;
    EXPECT_EQ(ids.contains(first), c.first) << c.name;
    EXPECT_EQ(ids.contains(second), c.second) << c.name;
  }
}

}  // namespace
