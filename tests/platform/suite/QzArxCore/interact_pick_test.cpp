// The line-and-arc pick takes only lines and arcs the user can see, in pick order and once each,
// and tells Enter with nothing from Enter after picks.
#include "suite/QzArxCore/interact_pick.h"

#include "arx/db/curves.h"
#include "arx/db/tables.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"

namespace {

using interact_test::InteractTest;

// Scripts picks by handle and by crossing window against a line, an arc, a polyline and a second
// line, then compares status, ids and the number of answers used. The status carries the ending:
// RTNORM with picks, RTNONE for Enter with none, RTCAN for Esc. Entities that are not lines or
// arcs, or that lie on a layer turned off, are passed over without ending the pick.
class PickTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    line = Line(0, 0, 3000, 0);
    // A half circle with its ends at (0, 0) and (3000, 0), those of the line, so that one small
    // crossing around the origin meets both.
    arc = Append(new AcDbArc(AcGePoint3d(1500, 0, 0), 1500, 0.0, 3.14159265358979));
    poly = Poly(Rect(5000, 0, 6000, 1000));
    other = Line(0, -500, 3000, -500);
  }
  AcDbObjectId line, arc, poly, other;
};

TEST_F(PickTest, EndingsOfThePick) {
  struct Run {
    const char* name;
    std::vector<std::wstring> answers;
    bool single;
    int status;
    AcDbObjectIdArray picked;
  };
  // In the second run one answer names both the line and the arc already picked; the arc keeps its
  // first place and is not added again. The crossing reaches down to y = -600 and so takes the
  // second line too, but not the polyline at x = 5000.
  const Run runs[] = {
      {"Enter at once", {L""}, false, RTNONE, {}},
      {"picks in order, each once, then Enter", {Handle(arc), Handle(line) + L" " + Handle(arc), L""}, false, RTNORM,
       {arc, line}},
      {"a polyline is no line or arc", {Handle(poly), L""}, false, RTNONE, {}},
      {"Esc after picks drops them", {Handle(line), L"*cancel*"}, false, RTCAN, {}},
      {"a crossing takes the lines and arcs it meets", {L"C -100,-600 100,100", L""}, false, RTNORM, {line, arc, other}},
      {"single ends at the first answer that takes one", {Handle(poly), Handle(other)}, true, RTNORM, {other}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    answers = std::make_unique<interact_test::LineAnswers>(r.answers);
    // The session uses the answers through a plain pointer, so it must be told of the new object
    // whenever the old one is replaced.
    AcEdSession::instance().setInputSource(answers.get());
    AcDbObjectIdArray ids;
    EXPECT_EQ(QzFun::cad::SelectLineAndArcFromUser(ids, CString(), r.single), r.status);
    EXPECT_EQ(ids, r.picked);
    // Shows that the pick went through the whole script: the single pick, for example, passes over
    // the polyline and takes the second answer.
    EXPECT_EQ(answers->used(), r.answers.size());
  }
}

TEST_F(PickTest, WhatTheUserCannotSeeCannotBePicked) {
  AcDbObjectId hidden = Line(0, 500, 3000, 500);
  QzLayer::CreateNewLayer(L"off", QzCls::cad::LayerParam_T());
  // The layer has to exist before the line is put on it, and it is turned off only afterwards.
  ASSERT_TRUE(QzLayer::SetLayer(hidden, L"off"));
  ASSERT_TRUE(QzLayer::HideLayer(L"off", true));
  Answers({Handle(hidden), L""});
  AcDbObjectIdArray ids;
  EXPECT_EQ(QzFun::cad::SelectLineAndArcFromUser(ids, L"\n选边:", false), RTNONE);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_NE(transcript.find("选边:"), std::string::npos);
}

}  // namespace
