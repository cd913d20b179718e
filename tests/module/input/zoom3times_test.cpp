// The temporary zoom: it changes the view only when the entities are not on screen (or it is
// forced), shows 1.5 times the window, is undone by exactly one zoom-previous, and leaves the
// user's views alone when the host refuses the view it asks for.
#include "input/Zoom3times.h"

#include "arx/ed/view.h"
#include "platform/suite/QzArxCore/interact_fixture.h"

namespace {

using interact_test::InteractTest;

struct Box {
  double minX, minY, maxX, maxY;
};

class Zoom3timesTest : public InteractTest {
 protected:
  static Box Current() {
    const AcEdView::Window& w = AcEdView::current();
    return {w.minX, w.minY, w.maxX, w.maxY};
  }
  static void ExpectBox(const Box& got, const Box& want, const char* name) {
    EXPECT_DOUBLE_EQ(got.minX, want.minX) << name;
    EXPECT_DOUBLE_EQ(got.minY, want.minY) << name;
    EXPECT_DOUBLE_EQ(got.maxX, want.maxX) << name;
    EXPECT_DOUBLE_EQ(got.maxY, want.maxY) << name;
  }
  static int SetTileMode(short v) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = v;
    return acedSetVar(L"TILEMODE", &rb);
  }
};

TEST_F(Zoom3timesTest, TheViewChangesOnlyWhenTheEdgesAreNotOnScreenOrWhenForced) {
  struct Case {
    const char* name;
    Box edges;  // one line from corner to corner
    char force;
    bool zooms;
    Box view;  // the view while the scope lives
  } cases[] = {
      {"on screen", {1000, 1000, 3000, 2000}, 0, false, {0, 0, 10000, 10000}},
      // The window runs from the screen's first corner to the extents' maximum: 14000 by 12000
      // about (7000, 6000), shown 1.5 times over.
      {"max corner off screen", {5000, 5000, 14000, 12000}, 0, true, {-3500, -3000, 17500, 15000}},
      {"min corner off screen", {-4000, -2000, 2000, 2000}, 0, true, {-7500, -5000, 13500, 13000}},
      {"both corners off screen", {-1000, -1000, 11000, 11000}, 0, true, {-4000, -4000, 14000, 14000}},
      {"forced on screen", {1000, 1000, 3000, 2000}, 1, true, {500, 750, 3500, 2250}},
      {"extents given the other way round", {3000, 2000, 1000, 1000}, 1, true, {500, 750, 3500, 2250}},
  };
  for (const Case& c : cases) {
    AcEdView::reset();
    AcEdView::set(0, 0, 10000, 10000);
    const AcDbObjectId edge = Line(c.edges.minX, c.edges.minY, c.edges.maxX, c.edges.maxY);
    {
      Zoom3times zoom(AcDbObjectIdArray{edge}, c.force);
      ExpectBox(Current(), c.view, c.name);
      EXPECT_EQ(AcEdView::historyDepth(), c.zooms ? 2u : 1u) << c.name;
    }
    ExpectBox(Current(), {0, 0, 10000, 10000}, c.name);
    EXPECT_EQ(AcEdView::historyDepth(), 1u) << c.name << ": one zoom-previous for one change";
  }
}

TEST_F(Zoom3timesTest, AViewTheHostRefusesLeavesTheUsersEarlierViewInPlace) {
  // Edges on one vertical line give a window without width, which the host takes as no view: the
  // scope must then not zoom back over the user's own last change either.
  struct Case {
    const char* name;
    double x;
    char force;
  } cases[] = {{"forced on screen", 1000, 1}, {"off screen", 20000, 0}};
  for (const Case& c : cases) {
    AcEdView::reset();
    AcEdView::set(-50000, -50000, 50000, 50000);
    AcEdView::set(0, 0, 10000, 10000);
    const AcDbObjectId edge = Line(c.x, 1000, c.x, 3000);
    {
      Zoom3times zoom(AcDbObjectIdArray{edge}, c.force);
      ExpectBox(Current(), {0, 0, 10000, 10000}, c.name);
    }
    ExpectBox(Current(), {0, 0, 10000, 10000}, c.name);
    EXPECT_EQ(AcEdView::historyDepth(), 2u) << c.name;
  }
}

TEST_F(Zoom3timesTest, APaperSpaceViewIsMarkedSoAndUnclipped) {
  struct Case {
    const char* name;
    short tileMode;
    bool paper;
    double frontZ;
  } cases[] = {
      {"model space keeps the clip distances", 1, false, 250},
      {"paper space clips at 0", 0, true, 0},
  };
  for (const Case& c : cases) {
    AcEdView::reset();
    ASSERT_EQ(SetTileMode(c.tileMode), RTNORM) << c.name;
    AcDbViewTableRecord clipped;
    clipped.setCenterPoint(AcGePoint2d(5000, 5000));
    clipped.setWidth(10000);
    clipped.setHeight(10000);
    clipped.setFrontClipDistance(250);
    clipped.setIsPaperspaceView(c.paper);
    ASSERT_EQ(acedSetCurrentView(&clipped, nullptr), Acad::eOk) << c.name;
    const AcDbObjectId edge = Line(1000, 1000, 3000, 2000);
    Zoom3times zoom(AcDbObjectIdArray{edge}, 1);
    EXPECT_EQ(AcEdView::historyDepth(), 2u) << c.name;
    EXPECT_EQ(AcEdView::current().paperspace, c.paper) << c.name;
    EXPECT_DOUBLE_EQ(AcEdView::current().frontZ, c.frontZ) << c.name;
  }
}

}  // namespace
