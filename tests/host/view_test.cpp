// The current view set from a view record: what the host refuses, the view variables that follow
// the view, zoom-previous back to the view before, and paper space while TILEMODE is 0.
#include "arx/ed/view.h"

#include <gtest/gtest.h>

#include <functional>

#include "arx/ed/sysvars.h"

namespace {

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acedResetSysVars();
    AcEdView::reset();
  }
  void TearDown() override {
    acedResetSysVars();
    AcEdView::reset();
  }
  static AcDbViewTableRecord PlanView(double cx, double cy, double w, double h) {
    AcDbViewTableRecord v;
    v.setCenterPoint(AcGePoint2d(cx, cy));
    v.setWidth(w);
    v.setHeight(h);
    return v;
  }
  static double Real(const wchar_t* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb.resval.rreal;
  }
  static short Short(const wchar_t* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb.resval.rint;
  }
  static int SetShort(const wchar_t* name, short v) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = v;
    return acedSetVar(name, &rb);
  }
};

TEST_F(ViewTest, ARecordBecomesTheWindowAroundItsCentre) {
  AcDbViewTableRecord v = PlanView(1000, 500, 4000, 2000);
  v.setFrontClipDistance(250);
  v.setBackClipDistance(-40);
  v.setLensLength(35);
  ASSERT_EQ(acedSetCurrentView(&v, nullptr), Acad::eOk);
  const AcEdView::Window& w = AcEdView::current();
  EXPECT_TRUE(w.bounded);
  EXPECT_DOUBLE_EQ(w.minX, -1000);
  EXPECT_DOUBLE_EQ(w.maxX, 3000);
  EXPECT_DOUBLE_EQ(w.minY, -500);
  EXPECT_DOUBLE_EQ(w.maxY, 1500);
  EXPECT_DOUBLE_EQ(Real(L"FRONTZ"), 250);
  EXPECT_DOUBLE_EQ(Real(L"BACKZ"), -40);
  EXPECT_DOUBLE_EQ(Real(L"LENSLENGTH"), 35);
  // Zoom-previous gives back the unbounded view and the plan defaults with it.
  EXPECT_TRUE(AcEdView::previous());
  EXPECT_FALSE(AcEdView::current().bounded);
  EXPECT_DOUBLE_EQ(Real(L"FRONTZ"), 0);
  EXPECT_DOUBLE_EQ(Real(L"LENSLENGTH"), 50);
}

TEST_F(ViewTest, WhatTheHostCannotShowIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(AcDbViewTableRecord&)> change;
  } cases[] = {
      {"no height", [](AcDbViewTableRecord& v) { v.setHeight(0); }},
      {"no width", [](AcDbViewTableRecord& v) { v.setWidth(0); }},
      {"negative width", [](AcDbViewTableRecord& v) { v.setWidth(-10); }},
      {"sideways", [](AcDbViewTableRecord& v) { v.setViewDirection(AcGeVector3d(1, 0, 1)); }},
      {"from below", [](AcDbViewTableRecord& v) { v.setViewDirection(AcGeVector3d(0, 0, -1)); }},
      {"target off the origin", [](AcDbViewTableRecord& v) { v.setTarget(AcGePoint3d(10, 0, 0)); }},
      {"twisted", [](AcDbViewTableRecord& v) { v.setViewTwist(0.5); }},
      {"perspective", [](AcDbViewTableRecord& v) { v.setPerspectiveEnabled(true); }},
      {"paper space in model space", [](AcDbViewTableRecord& v) { v.setIsPaperspaceView(true); }},
  };
  AcEdView::set(0, 0, 100, 100);
  for (const Case& c : cases) {
    AcDbViewTableRecord v = PlanView(0, 0, 500, 500);
    c.change(v);
    EXPECT_EQ(acedSetCurrentView(&v, nullptr), Acad::eInvalidInput) << c.name;
    EXPECT_DOUBLE_EQ(AcEdView::current().maxX, 100) << c.name;
    EXPECT_EQ(AcEdView::historyDepth(), 1u) << c.name;
  }
  EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eInvalidInput);
}

TEST_F(ViewTest, TileModeZeroIsPaperSpaceWhoseViewsArePaperSpaceViews) {
  EXPECT_EQ(Short(L"CVPORT"), 2);
  ASSERT_EQ(SetShort(L"TILEMODE", 0), RTNORM);
  EXPECT_EQ(Short(L"CVPORT"), 1);
  EXPECT_EQ(SetShort(L"TILEMODE", 2), RTERROR);
  EXPECT_EQ(SetShort(L"CVPORT", 2), RTERROR) << "the viewport follows the space";

  AcDbViewTableRecord model = PlanView(0, 0, 500, 500);
  EXPECT_EQ(acedSetCurrentView(&model, nullptr), Acad::eInvalidInput);
  AcDbViewTableRecord paper = model;
  paper.setIsPaperspaceView(true);
  ASSERT_EQ(acedSetCurrentView(&paper, nullptr), Acad::eOk);
  EXPECT_TRUE(AcEdView::current().paperspace);

  ASSERT_EQ(SetShort(L"TILEMODE", 1), RTNORM);
  EXPECT_EQ(Short(L"CVPORT"), 2);
  EXPECT_EQ(acedSetCurrentView(&model, nullptr), Acad::eOk);
}

}  // namespace
