// What the in-view selection and the window selections take: the view window, layers that are
// off, hidden entities and type filters.
#include "suite/QzArxCore/interact_selset.h"

#include <random>
#include <set>
#include <string>

#include "arx/db/resbuf.h"
#include "arx/ed/entity_geometry.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/ban.h"

namespace {

using interact_test::InteractTest;

// Builds drawings with entities inside, outside and across a window, plus some that are off or
// invisible, and checks which ids the selections return. Simple cases use fixed drawings and name
// the expected ids in creation order. The parameterised test instead compares the selection with a
// plain scan over random drawings that are edited between rounds, so that stale index entries
// would show. A final test covers the difference between a component's region and a bare outline.
class SelSetTest : public InteractTest {
 protected:
  // Members are appended in a fixed order, which the expected lists rely on. The layer is created
  // before a line is put on it and turned off once the line is in the drawing.
  void SetUp() override {
    InteractTest::SetUp();
    inside = Line(100, 100, 400, 100);
    outside = Line(2000, 2000, 2500, 2000);
    crossing = Line(900, 500, 1500, 500);
    box = Poly(Rect(200, 200, 300, 300));
    QzLayer::CreateNewLayer(L"off", QzCls::cad::LayerParam_T());
    auto* onOff = new AcDbLine(AcGePoint3d(100, 600, 0), AcGePoint3d(300, 600, 0));
    onOff->setLayer(L"off");
    offLayer = Append(onOff);
    QzLayer::HideLayer(L"off", true);
    auto* hiddenLine = new AcDbLine(AcGePoint3d(100, 700, 0), AcGePoint3d(300, 700, 0));
    hiddenLine->setVisibility(AcDb::kInvisible);
    hidden = Append(hiddenLine);
  }

  // Checks the status inside and returns the ids, so an empty result can be told apart as none
  // found or as a filter refused.
  AcDbObjectIdArray InView(const resbuf* filter, QzFun::cad::ArxDbgSelSet::SelSetStatus expect) {
    QzFun::cad::ArxDbgSelSet set;
    EXPECT_EQ(set.SelEntInView(filter), expect);
    AcDbObjectIdArray ids;
    set.asArray(ids);
    return ids;
  }

  AcDbObjectId inside, outside, crossing, box, offLayer, hidden;
};

TEST_F(SelSetTest, InViewTakesWhatTheUserSeesInTheWindow) {
  AcEdView::set(0, 0, 1000, 1000);
  // The crossing line runs from x = 900 to 1500 and is taken although only its first 100 units are
  // in view.
  EXPECT_EQ(InView(nullptr, QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing, box}));
}

TEST_F(SelSetTest, UnboundedViewShowsEverythingVisible) {
  // No window has been set here: the fixture resets the view, which leaves it without bounds.
  EXPECT_EQ(InView(nullptr, QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, outside, crossing, box}));
}

// An entity with extents that draws nothing: the plan index holds a box for it, yet an unbounded
// view, which sees what draws something, does not show it.
class CExtentsOnly : public AcDbEntity {
 public:
  RX_DECLARE_RUNTIME(CExtentsOnly);

 protected:
  // Reports success without drawing a line or a face, so the entity has a box but no geometry.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kTrue; }
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents.set(AcGePoint3d(100, 800, 0), AcGePoint3d(300, 900, 0));
    return Acad::eOk;
  }
};
RX_DEFINE_RUNTIME(CExtentsOnly, AcDbEntity, 0, 0, 0, L"TESTEXTENTSONLY", L"test")

TEST_F(SelSetTest, UnboundedViewDoesNotShowWhatDrawsNothingThoughItHasABox) {
  const AcDbObjectId blank = Append(new CExtentsOnly());
  AcDbPlanBox b;
  // Makes sure the index does hold a box for the entity; otherwise the check below would pass
  // without testing anything.
  ASSERT_TRUE(acdbEntityPlanBox(blank, b));
  EXPECT_EQ(InView(nullptr, QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, outside, crossing, box}));
}

TEST_F(SelSetTest, TypeFilterNamesTheDxfTypesInAnyCase) {
  AcEdView::set(0, 0, 1000, 1000);
  AcRbHolder lines(acutBuildList(RTDXF0, L"line", 0));
  EXPECT_EQ(InView(lines.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing}));
  // The -4 groups bracket a choice: either type will do. The closing 0 ends the argument list and
  // must be present, since the function cannot know how many values it was given.
  AcRbHolder either(acutBuildList(-4, L"<or", RTDXF0, L"lwPolyline", RTDXF0, L"arc", -4, L"or>", 0));
  EXPECT_EQ(InView(either.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{box}));
  AcRbHolder circles(acutBuildList(RTDXF0, L"CIRCLE", 0));
  EXPECT_TRUE(InView(circles.get(), QzFun::cad::ArxDbgSelSet::kNone).isEmpty());
  // The pattern matches LINE as well as LWPOLYLINE, so the box joins the two lines.
  AcRbHolder pattern(acutBuildList(RTDXF0, L"L*", 0));
  EXPECT_EQ(InView(pattern.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing, box}));
  // Group 8 is the layer name. Groups listed side by side must all match, unlike those inside the
  // "or" brackets.
  AcRbHolder linesOnLayer(acutBuildList(RTDXF0, L"LINE", 8, L"0", 0));
  EXPECT_EQ(InView(linesOnLayer.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing}));
}

TEST_F(SelSetTest, FilterOnAGroupTheSelectionCannotTestIsRejectedNotEmpty) {
  ads_point origin = {0, 0, 0};
  // Group 10 is a point. A filter that cannot be judged has to be told from one that matches
  // nothing, which gives kNone.
  AcRbHolder byPoint(acutBuildList(10, origin, 0));
  EXPECT_TRUE(InView(byPoint.get(), QzFun::cad::ArxDbgSelSet::kRejected).isEmpty());
}

TEST_F(SelSetTest, WindowTakesWhatLiesInsideCrossingAlsoWhatPassesThrough) {
  AcEdView::set(0, 0, 3000, 3000);
  QzFun::cad::ArxDbgSelSet set;
  AcDbObjectIdArray ids;
  EXPECT_EQ(set.windowSelect(AcGePoint3d(50, 50, 0), AcGePoint3d(1000, 1000, 0)), QzFun::cad::ArxDbgSelSet::kSelected);
  set.asArray(ids);
  // The crossing line starts inside the window but ends at x = 1500, so it is left out. The lines
  // at y = 600 and 700 lie fully inside and are left out because of their layer and visibility.
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, box}));
  // Both the set and the array are used again, so the array is emptied before the second result is
  // read into it.
  ids.removeAll();
  EXPECT_EQ(set.crossingSelect(AcGePoint3d(50, 50, 0), AcGePoint3d(1000, 1000, 0)), QzFun::cad::ArxDbgSelSet::kSelected);
  set.asArray(ids);
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, crossing, box}));
}

// The in-view selection against a scan that looks at every entity, over random drawings and their
// edits: the plan index may only spare the looking, never change what is taken.
struct InViewCase {
  const char* name;
  // A fixed seed repeats the same drawing and edits on the next run, so a failing round can be
  // looked at again.
  unsigned seed;
};
// Found by the test library by its name and signature; it prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const InViewCase& c, std::ostream* os) { *os << c.name; }

class InViewAsScan : public InteractTest, public ::testing::WithParamInterface<InViewCase> {
 protected:
  // Both ends are included. All numbers come from one generator, so adding or removing a draw
  // changes everything drawn after it.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // Lines, arcs, outlines and slabs whose label may sit off their outline, on a 10 m field; some
  // on a layer that is off, some invisible.
  AcDbObjectId Add() {
    const double x = Int(0, 10000), y = Int(0, 10000);
    AcDbEntity* e = nullptr;
    switch (Int(0, 3)) {
      case 0:
        e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + Int(-900, 900), y + Int(-900, 900), 0));
        break;
      case 1:
        // The angles are 7 degrees past a multiple of 15 (0 * 15 + 7 = 7, 0 * 15 + 97 = 97), so an
        // arc never ends exactly on an axis direction.
        e = new AcDbArc(AcGePoint3d(x, y, 0), Int(10, 700), (Int(0, 23) * 15 + 7) * 3.14159265358979323846 / 180,
                        (Int(0, 23) * 15 + 97) * 3.14159265358979323846 / 180);
        break;
      case 2:
        e = new AcDbPolyline(Rect(x, y, x + Int(10, 900), y + Int(10, 900)));
        break;
      default: {
        auto* ban = new CQzAcBan();
        ban->SetBound(Rect(x, y, x + Int(100, 900), y + Int(100, 900)));
        ban->SetName(L"B1");
        // The outline reaches at most 900 from its corner but the label up to 1500, so the two can
        // be far apart with empty space between them inside the extents.
        ban->SetTextPos(AcGePoint3d(x + Int(-1500, 1500), y + Int(-1500, 1500), 0));
        e = ban;
        break;
      }
    }
    // One draw decides both: of ten values, 0 puts the entity on the layer that is off and 1 makes
    // it invisible, so no entity gets both.
    const int roll = Int(0, 9);
    if (roll == 0) e->setLayer(L"off", true, true);
    if (roll == 1) e->setVisibility(AcDb::kInvisible);
    return Append(e);
  }

  // What the in-view selection takes, judged by looking at each entity: visible, on a shown
  // layer, and its extents inside the view or its drawing touching it.
  static bool Seen(const AcDbObjectId& id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    const AcEdView::Window& view = AcEdView::current();
    bool seen = e->visibility() == AcDb::kVisible && AcEdLayerShown(*e);
    AcDbExtents ext;
    // Lying fully inside can be told from two opposite corners. Without a bounded view this is
    // false, and the drawn geometry decides alone.
    const bool inside = view.bounded && e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty() &&
                        view.contains(ext.minPoint().x, ext.minPoint().y) && view.contains(ext.maxPoint().x, ext.maxPoint().y);
    // Overlapping extents are not enough here: a slab whose label is far off may have a view fall
    // in the gap, so what is really drawn is tested.
    if (seen && !inside) {
      AcEdEntityGeometry g;
      AcEdCollectGeometry(*e, g);
      seen = g.touchesView();
    }
    // Closed on the one path that opened it; the fixture counts open objects at teardown.
    e->close();
    return seen;
  }

  // An empty set of types means no type filter. Names are compared exactly, so callers pass them
  // in capitals as the classes state them.
  AcDbObjectIdArray Scan(const std::set<std::wstring>& types, bool onLayerZero) {
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : Live()) {
      const ACHAR* dxf = id.objectClass()->dxfName();
      if (!types.empty() && types.count(dxf) == 0) continue;
      if (onLayerZero) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool zero = e->layerName().CompareNoCase(L"0") == 0;
        e->close();
        if (!zero) continue;
      }
      // Live gives creation order, so comparing this list with the selection checks the order too,
      // not just the members.
      if (Seen(id)) out.append(id);
    }
    return out;
  }

  AcDbObjectIdArray InView(const resbuf* filter) {
    QzFun::cad::ArxDbgSelSet set;
    // The status is not looked at, because a random view may well hold nothing.
    set.SelEntInView(filter);
    AcDbObjectIdArray ids;
    set.asArray(ids);
    return ids;
  }

  AcDbObjectIdArray InViewNear(const AcDbPlanBox& near, const resbuf* filter) {
    QzFun::cad::ArxDbgSelSet set;
    set.SelEntInViewNear(near, filter);
    AcDbObjectIdArray ids;
    set.asArray(ids);
    return ids;
  }

  // Those of `ids` whose plan box meets `near`, and those without a box.
  static AcDbObjectIdArray Meeting(const AcDbObjectIdArray& ids, const AcDbPlanBox& near) {
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : ids) {
      AcDbPlanBox b;
      // Boxes that only touch count as meeting: one ending at x = 100 meets a rectangle starting
      // at 100. An entity without a box cannot be ruled out by position and is kept.
      if (!acdbEntityPlanBox(id, b) ||
          (b.minX <= near.maxX && near.minX <= b.maxX && b.minY <= near.maxY && near.minY <= b.maxY))
        out.append(id);
    }
    return out;
  }

  // Erases one live entity in about a quarter of the calls and otherwise moves it, then sometimes
  // adds another. It needs a drawing that is not empty: 80 entities at the start and at most one
  // erased in each of 30 rounds leave at least 50.
  void Edit() {
    const AcDbObjectIdArray live = Live();
    const AcDbObjectId id = live[Int(0, live.length() - 1)];
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    if (Int(0, 3) == 0) e->erase();
    else e->transformBy(AcGeMatrix3d::translation(AcGeVector3d(Int(-2000, 2000), Int(-2000, 2000), 0)));
    // An erased entity still has to be closed, and the change is complete only then.
    e->close();
    if (Int(0, 2) == 0) Add();
  }

  std::mt19937 rng;
};

TEST_P(InViewAsScan, TakesWhatLookingAtEveryEntityTakes) {
  // Seeding comes before the first Add, as that already draws numbers.
  rng.seed(GetParam().seed);
  QzLayer::CreateNewLayer(L"off", QzCls::cad::LayerParam_T());
  QzLayer::HideLayer(L"off", true);
  for (int i = 0; i < 80; ++i) Add();
  AcRbHolder lines(acutBuildList(-4, L"<or", RTDXF0, L"line", RTDXF0, L"QZACBAN", -4, L"or>", 0));
  AcRbHolder onZero(acutBuildList(8, L"0", 0));
  // Stops after the first round that fails, since later rounds would mostly repeat the same
  // difference.
  for (int round = 0; round < 30 && !HasFailure(); ++round) {
    // Lines and outlines have whole coordinates while the view's edges end in .5, so no vertex
    // lies exactly on an edge, where rounding could decide the result.
    const double x = Int(-500, 8000) + 0.5, y = Int(-500, 8000) + 0.5;
    // Rounds 4, 9, 14 and so on run without a bounded view, which is judged by drawn geometry
    // alone.
    if (round % 5 == 4) AcEdView::reset();
    else AcEdView::set(x, y, x + Int(500, 6000), y + Int(500, 6000));
    EXPECT_EQ(InView(nullptr), Scan({}, false)) << "round " << round;
    EXPECT_EQ(InView(lines.get()), Scan({L"LINE", L"QZACBAN"}, false)) << "round " << round;
    EXPECT_EQ(InView(onZero.get()), Scan({}, true)) << "round " << round;
    // Near a rectangle, part inside the view or all outside it: what the whole selection takes there.
    const double nx = Int(-3000, 9000) + 0.25, ny = Int(-3000, 9000) + 0.25;
    // An extent may come out as 0, which makes the rectangle a line or a point. The .25 keeps its
    // edges off both the whole coordinates and the view's edges.
    const AcDbPlanBox near{nx, ny, nx + Int(0, 3000), ny + Int(0, 3000)};
    // The narrowed selection must equal the full one cut down afterwards; being near a rectangle
    // adds nothing that is out of view.
    EXPECT_EQ(InViewNear(near, nullptr), Meeting(InView(nullptr), near)) << "round " << round;
    EXPECT_EQ(InViewNear(near, lines.get()), Meeting(InView(lines.get()), near)) << "round " << round;
    EXPECT_EQ(InViewNear(near, onZero.get()), Meeting(InView(onZero.get()), near)) << "round " << round;
    // The edit comes last, so the next round queries the index after a move, an erasure or an
    // addition.
    Edit();
  }
}

// The last argument names the runs after their cases, so a failure reads "first" instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Drawings, InViewAsScan,
                         ::testing::Values(InViewCase{"first", 31}, InViewCase{"second", 32}, InViewCase{"third", 33}),
                         [](const ::testing::TestParamInfo<InViewCase>& info) { return std::string(info.param.name); });


TEST_F(SelSetTest, CrossingInsideAComponentsRegionTakesItButNotAPlainOutline) {
  auto* slab = new CQzAcBan();
  ASSERT_TRUE(slab->SetBound(Rect(5000, 5000, 9000, 8000)));
  const AcDbObjectId region = Component(slab, 1);
  // Has the same outline as the slab, so any difference in the result comes from the kind of
  // entity.
  const AcDbObjectId plain = Poly(Rect(5000, 5000, 9000, 8000));
  struct Case {
    const char* name;
    double x, y, half;
    AcDbObjectIdArray taken;
  };
  // The first box is 1500 or more from every edge and can only meet the slab's region. The second
  // spans x = 4998.5 to 5001.5 and cuts both outlines; the third ends at 4999.5, half a unit short
  // of them.
  const Case cases[] = {
      {"well inside", 7000, 6500, 1.5, {region}},
      {"on the edges of both", 5000, 6500, 1.5, {region, plain}},
      {"just outside", 4998, 6500, 1.5, {}},
  };
  for (const Case& c : cases) {
    QzFun::cad::ArxDbgSelSet set;
    set.crossingSelect(AcGePoint3d(c.x - c.half, c.y - c.half, 0), AcGePoint3d(c.x + c.half, c.y + c.half, 0));
    AcDbObjectIdArray ids;
    set.asArray(ids);
    EXPECT_EQ(ids, c.taken) << c.name;
  }
}

}  // namespace
