// Every entity kind of the library, made far from the origin with its name label showing: its
// extents and what it draws stay round its own shape, and a window selection that just holds
// what it draws finds it, one beside it does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arx/db/curves.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/selection.h"
#include "arx/ed/view.h"
#include "ent_fixture.h"

namespace {

// The shapes lie in this box; a label may reach past its top right corner.
constexpr double kX0 = 20000, kY0 = 10000, kX1 = 26000, kY1 = 14000;
// Only the upper limits get this room: with it a drawing may reach x = 30000 and y = 18000, while
// the lower limits stay at the box itself less one unit of slack.
constexpr double kLabelRoom = 4000;

// Offsets count from the box's lower left corner, so P(3000, 0) is (23000, 10000, 0). The z is
// passed on unshifted: a height given here is the real height.
AcGePoint3d P(double x, double y, double z = 0) { return AcGePoint3d(kX0 + x, kY0 + y, z); }
AcDbPolyline Box(double x0, double y0, double x1, double y1) {
  // Corners run counter-clockwise from the lower left. The third number of each is the bulge, and
  // 0 keeps the edge to the next corner straight.
  return Outline({{kX0 + x0, kY0 + y0, 0}, {kX0 + x1, kY0 + y0, 0}, {kX0 + x1, kY0 + y1, 0}, {kX0 + x0, kY0 + y1, 0}});
}

class EntityExtentsTest : public EntTest {
 protected:
  void SetUp() override {
    EntTest::SetUp();
    // The view is static state that outlives a fixture, so it is put back before and after each
    // test; otherwise one test's view would carry over into the next.
    AcEdView::reset();
  }
  void TearDown() override {
    AcEdView::reset();
    EntTest::TearDown();
  }
  // A component entity named after its component, as the factories leave it.
  static AcDbEntity* Of(CQzAcEntity* e, int comId) {
    // The function returns a value, so it cannot use ASSERT, which needs a void function. The
    // component must be set first because UpdateFromDb reads the shape and name from it.
    EXPECT_EQ(e->SetComId(comId), 1);
    e->UpdateFromDb(1);
    return e;
  }
  // One of another module's entities, with a name to show.
  static AcDbEntity* Named(CQzAcEntity* e) {
    // The kinds made this way get no component in this test, so nothing else would give them the
    // name that their label shows.
    e->SetName(L"QT-1");
    return e;
  }
  std::vector<AcDbObjectId> Window(double minX, double minY, double maxX, double maxY) {
    const double a[3] = {minX, minY, 0}, b[3] = {maxX, maxY, 0};
    ads_name ss = {0, 0};
    // Any status but RTNORM ends as an empty list, so a failed call looks like a window that found
    // nothing. The positive check in the test is what shows that selecting works at all.
    if (acedSSGet(L"W", a, b, nullptr, ss) != RTNORM) return {};
    // The ids are copied out before the set is freed, as the set's name means nothing afterwards.
    std::vector<AcDbObjectId> ids = AcEdSelection::members(ss);
    acedSSFree(ss);
    return ids;
  }
};

TEST_F(EntityExtentsTest, EachKindIsFoundByAWindowRoundWhatItDrawsAndNotBeside) {
  struct Kind {
    const char* name;
    // A factory rather than a ready entity: each one is made in its own turn of the loop, so a
    // single entity stands in the drawing at a time.
    std::function<AcDbEntity*()> make;
  };
  const Kind kinds[] = {
      {"slab", [] { auto* e = new CQzAcBan(); e->SetBound(Box(0, 0, 6000, 4000)); return Of(e, kBan); }},
      {"precast slab", [] { return Of(new CQzAcYzBan(P(3000, 0), AcGeVector3d(0, 600, 0)), kYzBan); }},
      {"arched slab", [] { return Of(new CQzAcGBan(P(0, 0), P(3000, 0)), kGBan); }},
      {"spherical slab",
       [] {
         // One vertex gives the centre, and the component gives the mouth radius of 4000. Centred
         // at (24000, 14000), the circle touches x = 20000 and y = 10000 and reaches up to y =
         // 18000, which is exactly the upper limit with the label's room.
         auto* e = new CQzAcQBan();
         e->addVertexAt(0, AcGePoint2d(kX0 + 4000, kY0 + 4000));
         return Of(e, kQBan);
       }},
      {"slab hole", [] { auto* e = new CQzAcBanHole(); e->SetBound(Box(0, 0, 2000, 1000)); return Of(e, kHole); }},
      {"raft", [] { return Of(new CQzAcMtjc(Box(0, 0, 6000, 4000)), kMtjc); }},
      {"large excavation",
       [] { auto* e = new CQzAcDkw(); e->SetBound(Box(500, 500, 5500, 3500)); return Of(e, kDkw); }},
      {"basement range",
       [] { auto* e = new CQzAcBaseRoom(); e->SetBound(Box(0, 0, 6000, 4000)); return Of(e, kBaseRoom); }},
      {"pit of a well", [] { auto* e = new CQzAcPitOfWell(); e->SetBound(Box(0, 0, 2000, 1500)); return Named(e); }},
      {"sump pit",
       [] {
         AcArray<double> slopes;
         // One slope per edge of the pit's outline, hence four for the rectangle.
         for (int i = 0; i < 4; ++i) slopes.append(CQzAcSTJSJ::kVertical);
         return Of(new CQzAcSTJSJ(Box(1000, 1000, 2000, 2000), slopes, -2000), kStjsj);
       }},
      {"sump pit of two pits",
       [] {
         const AcDbPolyline first = Box(1000, 1000, 2000, 2000), second = Box(3000, 1000, 4000, 2000);
         auto* e = new CQzAcSTJSJ(&first);
         CQzAcSTJSJ other(&second);
         // The second pit's entity is a local that ends with this factory, so what the merge
         // leaves in the first must not point back into it.
         e->Merge(&other);
         return Of(e, kStjsj);
       }},
      {"stair", [] { auto* e = new CQzAcLouTi(); e->SetInsertPt(P(1000, 2000)); return Of(e, kLouTi); }},
      {"stair slab", [] { auto* e = new CQzAcTiBan(); e->SetInsertPt(P(1000, 2000)); return Of(e, kTiBan); }},
      {"ridge line",
       [] {
         auto* e = new CQzAcWjx();
         e->AddBorder(P(0, 2000, 3000), P(5000, 2000, 3000));
         e->SetInsertPt(P(0, 2000, 3000));
         return Of(e, kWjx);
       }},
      {"haunch",
       [] {
         auto* e = new CQzAcJiaYe_LB();
         AcDbPolyline centre;
         centre.addVertexAt(0, AcGePoint2d(kX0, kY0 + 2000));
         centre.addVertexAt(1, AcGePoint2d(kX0 + 5000, kY0 + 2000));
         e->SetPolyCent(centre);
         e->setWidth(300);
         return Of(e, kJiaYe);
       }},
      {"wall", [] { return Named(new CQzAcWall(P(0, 2000), P(6000, 2000), 250)); }},
      {"beam", [] { return Named(new CQzAcLiang(P(0, 2000), P(6000, 2000), 300, 600)); }},
      {"hidden beam", [] { return Named(new CQzAcAnLiang(P(0, 2000), P(6000, 2000), 300, 600)); }},
      {"lintel", [] { return Named(new CQzAcGuoLiang(P(0, 2000), P(6000, 2000), 300, 600)); }},
      {"link beam", [] { return Named(new CQzAcLianLiang(P(0, 2000), P(6000, 2000), 300, 600)); }},
      {"ring beam", [] { return Named(new CQzAcQuanLiang(P(0, 2000), P(6000, 2000), 300, 600)); }},
      {"column", [] { return Named(new CQzAcPole(P(1000, 1000), 500, 500)); }},
      {"isolated foundation", [] { return Named(new CQzAcDljc(P(2000, 2000), 2000, 2000)); }},
      {"strip foundation", [] { return Named(new CQzAcTxjc(P(0, 2000), P(6000, 2000), 1000)); }},
      {"outer wall outline", [] { return Named(new CQzAcWQWBX(Box(0, 0, 6000, 4000))); }},
      {"slab rebar", [] { return Named(new CQzAcBanJin(Box(0, 0, 6000, 4000))); }},
      {"floor finish", [] { auto* e = new CQzAcLouDiMian(); e->SetBound(Box(0, 0, 6000, 4000)); return Named(e); }},
      {"ceiling", [] { auto* e = new CQzAcTianPeng(); e->SetBound(Box(0, 0, 6000, 4000)); return Named(e); }},
      {"roof finish", [] { auto* e = new CQzAcWuMian(); e->SetBound(Box(0, 0, 6000, 4000)); return Named(e); }},
      {"line", [] { return new AcDbLine(P(0, 0), P(6000, 4000)); }},
      {"circle", [] { return new AcDbCircle(P(3000, 2000), AcGeVector3d::kZAxis, 1000); }},
      {"polyline", [] { return new AcDbPolyline(Box(0, 0, 6000, 4000)); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const AcDbObjectId id = Append(k.make());
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    AcDbExtents ext;
    {
      AcDbEntity* e = nullptr;
      ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
      // The drawn box is taken from the entity itself while it is open. It is the measure for
      // everything below: the limits, the extents and both windows.
      ASSERT_TRUE(AcEdDrawnExtents(*e, minX, minY, maxX, maxY)) << "it draws nothing";
      EXPECT_EQ(e->getGeomExtents(ext), Acad::eOk);
      e->close();
    }
    // What it draws and its extents stay by its shape: nothing reaches back to the origin.
    EXPECT_GE(minX, kX0 - 1);
    EXPECT_GE(minY, kY0 - 1);
    EXPECT_LE(maxX, kX1 + kLabelRoom);
    EXPECT_LE(maxY, kY1 + kLabelRoom);
    // The extents must lie within the drawn box, with a unit of slack. They may be smaller than
    // it, but never reach past it.
    EXPECT_GE(ext.minPoint().x, minX - 1);
    EXPECT_GE(ext.minPoint().y, minY - 1);
    EXPECT_LE(ext.maxPoint().x, maxX + 1);
    EXPECT_LE(ext.maxPoint().y, maxY + 1);

    // Comparing with a list of exactly one id also shows that nothing from an earlier kind is left
    // in the drawing.
    EXPECT_EQ(Window(minX - 1, minY - 1, maxX + 1, maxY + 1), std::vector<AcDbObjectId>{id});
    // The full width of the first window, its margins included, so the second begins where the
    // first ends. Drawn from 20000 to 26000, the first spans 19999 to 26001, w is 6002 and the
    // second spans 26001 to 32003.
    const double w = maxX - minX + 2;
    EXPECT_TRUE(Window(minX - 1 + w, minY - 1, maxX + 1 + w, maxY + 1).empty());
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    // Erased so that the next kind's windows, which cover much the same place, find only their own
    // entity.
    e->erase();
    e->close();
  }
}

}  // namespace
