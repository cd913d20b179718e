// Ridge lines between neighbouring slabs and from picked slab edges: ridges on the current
// component, valleys on the component named next to it (made when missing), edges whose planes
// part by more than 10.0 dropped, touching ridge lines joined into one.
#include <optional>

#include "module/logic/roof_fixture.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzProjectDb/access_tables.h"

namespace {

using namespace roof_test;

// Two slabs side by side along x = 4000, each rising or falling towards the common edge.
const AcGePoint3dArray kRisesEast = Pts({P(0, 0, 3000), P(0, 6000, 3000), P(4000, 0, 5000)});
// Three points fix a slab's plane. This one is 3000 high at x = 8000 and 5000 at x = 4000, where
// it meets kRisesEast at the same height and forms a ridge.
const AcGePoint3dArray kFallsWest = Pts({P(8000, 0, 3000), P(8000, 6000, 3000), P(4000, 6000, 5000)});
// Falls from 5000 at x = 0 to 3000 at x = 4000. Together with kRisesWest the low sides meet at
// 3000, which makes the common edge a valley.
const AcGePoint3dArray kFallsEast = Pts({P(0, 0, 5000), P(0, 6000, 5000), P(4000, 0, 3000)});
const AcGePoint3dArray kRisesWest = Pts({P(8000, 0, 5000), P(8000, 6000, 5000), P(4000, 6000, 3000)});

class WjxTest : public RoofTest {
 protected:
  // Ridges go to the current component, so this has to run after the project is opened and before
  // anything is generated.
  void UseRidgeComponent() { ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kWjx)); }
};

TEST_F(WjxTest, APairOfSlabsGivesARidgeAValleyOrNothing) {
  // Where the line is expected: nowhere, on the current component, on the next component that the
  // project already has, or on a next component that the call has to add.
  enum class On { kNothing, kCurrent, kNextFound, kNextMade };
  // z is the height of both ends, as the common edge is level in these cases. In the step cases
  // the second plane reaches 5020 or 5008 at x = 4000 against 5000 for the first. A gap of 20 is
  // over the limit of 10 and gives no line; a gap of 8 gives one, expected at 5000. In the last
  // case both slabs climb 2000 over 4000, so there is no fold to draw.
  struct Case {
    const char* name;
    AcGePoint3dArray a, b;  // empty: flat
    bool withNext;
    On on;
    double z;
  } cases[] = {
      {"gable ridge", kRisesEast, kFallsWest, false, On::kCurrent, 5000},
      {"valley, next component found", kFallsEast, kRisesWest, true, On::kNextFound, 3000},
      {"valley, next component made", kFallsEast, kRisesWest, false, On::kNextMade, 3000},
      {"a step of 20 dropped", kRisesEast, Pts({P(8000, 0, 3000), P(8000, 6000, 3000), P(4000, 6000, 5020)}), false,
       On::kNothing, 0},
      {"a step of 8 kept", kRisesEast, Pts({P(8000, 0, 3000), P(8000, 6000, 3000), P(4000, 6000, 5008)}), false,
       On::kCurrent, 5000},
      {"flat beside flat", {}, {}, false, On::kNothing, 0},
      {"one plane over both", kRisesEast, Pts({P(4000, 0, 5000), P(4000, 6000, 5000), P(8000, 0, 7000)}), false,
       On::kNothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing and project are both renewed for each case, so that neither an old ridge line nor a
    // component added by an earlier case is counted.
    ClearDrawing();
    Open(c.withNext);
    Slab(Rect(0, 0, 4000, 6000), c.a);
    Slab(Rect(4000, 0, 8000, 6000), c.b);
    UseRidgeComponent();
    // Counted after Open and just before the call, so the difference is what GenWjxAuto itself
    // added.
    const int before = static_cast<int>(CTKComponentManager::Instance()->GetComponentIds(1, 409).size());
    AcArray<AcDbObjectId> ids;
    // The result is 1 even where no line is made; an empty ids is what tells the caller so.
    EXPECT_EQ(Logic()->GenWjxAuto(ids), 1);
    const std::vector<Ridge> ridges = Ridges();
    const int after = static_cast<int>(CTKComponentManager::Instance()->GetComponentIds(1, 409).size());
    EXPECT_EQ(after - before, c.on == On::kNextMade ? 1 : 0);
    if (c.on == On::kNothing) {
      EXPECT_TRUE(ridges.empty());
      EXPECT_EQ(ids.length(), 0);
      continue;
    }
    ASSERT_EQ(ridges.size(), 1u);
    EXPECT_EQ(ids, AcArray<AcDbObjectId>{ridges[0].id});
    const Ridge& r = ridges[0];
    switch (c.on) {
      case On::kCurrent: EXPECT_EQ(r.comId, kWjx); break;
      case On::kNextFound: EXPECT_EQ(r.comId, kWjxNext); break;
      // Reached for kNextMade alone, since kNothing has left the loop body above. The new
      // component must have the next name in the series as well as the floor and type of the
      // current one.
      default:
        EXPECT_EQ(CTKComponentManager::Instance()->GetComName(r.comId), L"WJX-2");
        EXPECT_EQ(CTKComponentManager::Instance()->GetFloorId(r.comId), 1);
        EXPECT_EQ(CTKComponentManager::Instance()->GetComType(r.comId), 409);
    }
    EXPECT_EQ(r.layer, L"QZ_屋脊线");
    ASSERT_EQ(r.segments.size(), 1u);
    EXPECT_TRUE(Joins(r.segments[0], P(4000, 0, c.z), P(4000, 6000, c.z)));
  }
}

TEST_F(WjxTest, AHipRoofGivesOneRidgeLineOfItsRidgeAndFourHips) {
  // Four faces over 8000 x 4000 at slope 0.5 from eaves at 3000: the ridge at 4000.
  Slab(Outline({{0, 0}, {8000, 0}, {6000, 2000}, {2000, 2000}}), Pts({P(0, 0, 3000), P(8000, 0, 3000), P(2000, 2000, 4000)}));
  // The four faces share five edges: the ridge between the two long faces and a hip at each
  // corner. The eaves are 2000 away from the ridge in plan, so slope 0.5 lifts it by 1000, from
  // 3000 to 4000.
  Slab(Outline({{8000, 0}, {8000, 4000}, {6000, 2000}}), Pts({P(8000, 0, 3000), P(8000, 4000, 3000), P(6000, 2000, 4000)}));
  Slab(Outline({{8000, 4000}, {0, 4000}, {2000, 2000}, {6000, 2000}}),
       Pts({P(8000, 4000, 3000), P(0, 4000, 3000), P(6000, 2000, 4000)}));
  Slab(Outline({{0, 4000}, {0, 0}, {2000, 2000}}), Pts({P(0, 4000, 3000), P(0, 0, 3000), P(2000, 2000, 4000)}));
  UseRidgeComponent();
  AcArray<AcDbObjectId> ids;
  Logic()->GenWjxAuto(ids);
  const std::vector<Ridge> ridges = Ridges();
  ASSERT_EQ(ridges.size(), 1u) << "the pieces that touched were joined and erased";
  EXPECT_EQ(ids, AcArray<AcDbObjectId>{ridges[0].id});
  const auto& s = ridges[0].segments;
  ASSERT_EQ(s.size(), 5u);
  const std::pair<AcGePoint3d, AcGePoint3d> expected[] = {
      {P(2000, 2000, 4000), P(6000, 2000, 4000)}, {P(0, 0, 3000), P(2000, 2000, 4000)},
      {P(8000, 0, 3000), P(6000, 2000, 4000)},    {P(8000, 4000, 3000), P(6000, 2000, 4000)},
      {P(0, 4000, 3000), P(2000, 2000, 4000)},
  };
  // The order of the segments is left open. Exactly one match per edge rules out a missing edge as
  // well as one taken in twice.
  for (const auto& e : expected) {
    int found = 0;
    for (const auto& seg : s) found += Joins(seg, e.first, e.second) ? 1 : 0;
    EXPECT_EQ(found, 1) << e.first.x << "," << e.first.y << " - " << e.second.x << "," << e.second.y;
  }
  // The pieces taken in were moved, not copied: an erased one holds no segments, so a line that
  // grows slab after slab leaves no copy of itself behind at each step.
  AcDbObjectIdArray all;
  // With true the erased entities are listed too; they are what the loop below is after.
  db.modelSpaceIds(all, true);
  int erased = 0;
  for (const AcDbObjectId& id : all) {
    CQzAcWjx* w = nullptr;
    // The last argument lets an erased object be opened. Live entities are skipped before the
    // open, and whatever is not a CQzAcWjx fails it, so no object stays open on this path.
    if (!id.isErased() || acdbOpenObject(w, id, AcDb::kForRead, true) != Acad::eOk) continue;
    ++erased;
    EXPECT_TRUE(w->isErased());
    EXPECT_EQ(w->GetBorderNum(), 0);
    w->close();
  }
  // Without this the loop could pass by finding no erased line at all.
  EXPECT_GT(erased, 0);
}

TEST_F(WjxTest, PickedEdgesMakeOneRidgeLineOnTheSlabsPlaneJoinedWithWhatTouchesIt) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 6000), kRisesEast);
  UseRidgeComponent();
  // Ridge lines already there: one of the component touching the picked edges' end, one of the
  // component far away, one of another component touching.
  auto existing = [&](int comId, AcGePoint3d a, AcGePoint3d b) {
    auto* w = new CQzAcWjx();
    w->AddBorder(a, b);
    AcDbObjectId id;
    EXPECT_EQ(Logic()->AppendWjx(comId, w, id), 5100);
    return id;
  };
  // Starts at (4000, 6000, 5000), the corner where the two picked edges meet, on the same
  // component as the line to be made.
  const AcDbObjectId touching = existing(kWjx, P(4000, 6000, 5000), P(6000, 8000, 5000));
  const AcDbObjectId far = existing(kWjx, P(20000, 0, 0), P(21000, 0, 0));
  // Touches the start of the east edge, but its component is another one, so it has to stay out of
  // the join.
  const AcDbObjectId other = existing(kWjxOtherFloor, P(4000, 0, 5000), P(5000, -1000, 5000));

  CArray<CGeBorder, CGeBorder&> edges;
  // Heights come from the slab's plane: 5000 at x = 4000 and 3000 at x = 0. The east edge
  // therefore becomes level at 5000, and the north edge falls from 5000 to 3000.
  CGeBorder east(P(4000, 0), P(4000, 6000));
  CGeBorder north(P(4000, 6000), P(0, 6000), 0.2);  // an arc: its chord
  edges.Add(east);
  edges.Add(north);
  AcDbObjectId id;
  ASSERT_EQ(Logic()->GenWjxByBanEdge(slab, edges, id), 1);
  std::optional<Ridge> made;
  std::vector<AcDbObjectId> left;
  // Collects the ids of the lines still standing and picks out the new one by its id, so that one
  // pass serves both checks.
  for (const Ridge& r : Ridges()) {
    left.push_back(r.id);
    if (r.id == id) made = r;
  }
  ASSERT_TRUE(made);
  EXPECT_EQ(made->comId, kWjx);
  ASSERT_EQ(made->segments.size(), 3u);
  EXPECT_TRUE(Joins(made->segments[0], P(4000, 0, 5000), P(4000, 6000, 5000)));
  EXPECT_TRUE(Joins(made->segments[1], P(4000, 6000, 5000), P(0, 6000, 3000)));
  EXPECT_TRUE(Joins(made->segments[2], P(4000, 6000, 5000), P(6000, 8000, 5000)));
  // The list follows the order of creation, so the new line is last.
  EXPECT_EQ(left, (std::vector<AcDbObjectId>{far, other, id})) << "the touching one of the component was taken in";
  (void)touching;

  // With no edges the call returns 0, leaves the id null and adds nothing: the three lines from
  // before are still there.
  CArray<CGeBorder, CGeBorder&> none;
  AcDbObjectId untouched;
  EXPECT_EQ(Logic()->GenWjxByBanEdge(slab, none, untouched), 0);
  EXPECT_TRUE(untouched.isNull());
  EXPECT_EQ(Ridges().size(), 3u);
}

}  // namespace
