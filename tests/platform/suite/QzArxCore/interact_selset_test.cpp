// What the in-view selection and the window selections take: the view window, layers that are
// off, hidden entities and type filters.
#include "suite/QzArxCore/interact_selset.h"

#include "arx/db/resbuf.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/ban.h"

namespace {

using interact_test::InteractTest;

class SelSetTest : public InteractTest {
 protected:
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
  EXPECT_EQ(InView(nullptr, QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing, box}));
}

TEST_F(SelSetTest, UnboundedViewShowsEverythingVisible) {
  EXPECT_EQ(InView(nullptr, QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, outside, crossing, box}));
}

TEST_F(SelSetTest, TypeFilterNamesTheDxfTypesInAnyCase) {
  AcEdView::set(0, 0, 1000, 1000);
  AcRbHolder lines(acutBuildList(RTDXF0, L"line", 0));
  EXPECT_EQ(InView(lines.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing}));
  AcRbHolder either(acutBuildList(-4, L"<or", RTDXF0, L"lwPolyline", RTDXF0, L"arc", -4, L"or>", 0));
  EXPECT_EQ(InView(either.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{box}));
  AcRbHolder circles(acutBuildList(RTDXF0, L"CIRCLE", 0));
  EXPECT_TRUE(InView(circles.get(), QzFun::cad::ArxDbgSelSet::kNone).isEmpty());
  AcRbHolder pattern(acutBuildList(RTDXF0, L"L*", 0));
  EXPECT_EQ(InView(pattern.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing, box}));
  AcRbHolder linesOnLayer(acutBuildList(RTDXF0, L"LINE", 8, L"0", 0));
  EXPECT_EQ(InView(linesOnLayer.get(), QzFun::cad::ArxDbgSelSet::kSelected), (AcDbObjectIdArray{inside, crossing}));
}

TEST_F(SelSetTest, FilterOnAGroupTheSelectionCannotTestIsRejectedNotEmpty) {
  ads_point origin = {0, 0, 0};
  AcRbHolder byPoint(acutBuildList(10, origin, 0));
  EXPECT_TRUE(InView(byPoint.get(), QzFun::cad::ArxDbgSelSet::kRejected).isEmpty());
}

TEST_F(SelSetTest, WindowTakesWhatLiesInsideCrossingAlsoWhatPassesThrough) {
  AcEdView::set(0, 0, 3000, 3000);
  QzFun::cad::ArxDbgSelSet set;
  AcDbObjectIdArray ids;
  EXPECT_EQ(set.windowSelect(AcGePoint3d(50, 50, 0), AcGePoint3d(1000, 1000, 0)), QzFun::cad::ArxDbgSelSet::kSelected);
  set.asArray(ids);
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, box}));
  ids.removeAll();
  EXPECT_EQ(set.crossingSelect(AcGePoint3d(50, 50, 0), AcGePoint3d(1000, 1000, 0)), QzFun::cad::ArxDbgSelSet::kSelected);
  set.asArray(ids);
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, crossing, box}));
}

TEST_F(SelSetTest, CrossingInsideAComponentsRegionTakesItButNotAPlainOutline) {
  auto* slab = new CQzAcBan();
  ASSERT_TRUE(slab->SetBound(Rect(5000, 5000, 9000, 8000)));
  const AcDbObjectId region = Component(slab, 1);
  const AcDbObjectId plain = Poly(Rect(5000, 5000, 9000, 8000));
  struct Case {
    const char* name;
    double x, y, half;
    AcDbObjectIdArray taken;
  };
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
