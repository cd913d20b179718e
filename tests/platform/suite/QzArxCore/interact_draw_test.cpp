// Drawing a polyline, a circle and a rectangle at the command line: what is drawn, what is
// refused, and that Esc at any step leaves the drawing as it was.
#include "suite/QzArxCore/interact_draw.h"

#include <cmath>
#include <functional>

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"

namespace {

using interact_test::InteractTest;

// Drives the drawing commands with scripted answers and inspects the polyline each leaves behind.
// Results are read from a copy, so the entity is closed again before the checks, and the fixture
// finds no open object at teardown. Refused input shows up twice: as a message in the transcript
// and as a vertex that is missing from the result.
class DrawTest : public InteractTest {
 protected:
  // The only new entity, as a polyline.
  AcDbPolyline Drawn(const AcDbObjectId& id) {
    // Comparing the whole model space with this one id also catches leftovers, such as a preview
    // entity that was never removed.
    EXPECT_EQ(Live(), AcDbObjectIdArray{id});
    AcDbPolyline* pl = nullptr;
    AcDbPolyline copy;
    if (acdbOpenObject(pl, id, AcDb::kForRead) == Acad::eOk) {
      copy = *pl;
      pl->close();
    }
    return copy;
  }
  static AcGePoint2d Vertex(const AcDbPolyline& pl, unsigned i) {
    AcGePoint2d p;
    pl.getPointAt(i, p);
    return p;
  }
  static double Bulge(const AcDbPolyline& pl, unsigned i) {
    double b = 0;
    pl.getBulgeAt(i, b);
    return b;
  }
};

TEST_F(DrawTest, PolylineWithAnArcAndAnUndoneSlipClosesOnC) {
  // The third answer is about 0.7 from the second point and is refused as the same point. 400,400
  // is accepted and then taken back by U. A switches to an arc given by a point on it and its end,
  // and C closes, which leaves three vertices.
  Answers({L"0,0", L"1000,0", L"1000.5,0.5", L"400,400", L"U", L"A", L"1500,500", L"1000,1000", L"C"});
  CDrawZx draw;
  ASSERT_EQ(draw.DoLxDraw(), 1);
  AcDbPolyline pl = Drawn(draw.GetZxId());
  ASSERT_EQ(pl.numVerts(), 3u);
  EXPECT_TRUE(pl.isClosed());
  EXPECT_EQ(Vertex(pl, 1), AcGePoint2d(1000, 0));
  // A bulge is the tangent of a quarter of the arc's angle: 180 / 4 = 45 degrees gives 1, positive
  // for counter-clockwise. It sits on the vertex where the arc starts.
  EXPECT_NEAR(Bulge(pl, 1), 1.0, 1e-9);  // the half circle through (1500, 500), counter-clockwise
  EXPECT_EQ(Vertex(pl, 2), AcGePoint2d(1000, 1000));
  EXPECT_NE(transcript.find("与上一点重合"), std::string::npos);
}

TEST_F(DrawTest, EnterEndsAnOpenLineButNotBeforeItsSecondPoint) {
  // The first Enter comes with one point only, so it is answered with a message and the prompt
  // goes on; the second ends the line.
  Answers({L"0,0", L"", L"500,0", L""});
  CDrawZx draw;
  ASSERT_EQ(draw.DoLxDraw(), 1);
  AcDbPolyline pl = Drawn(draw.GetZxId());
  EXPECT_EQ(pl.numVerts(), 2u);
  EXPECT_FALSE(pl.isClosed());
  EXPECT_NE(transcript.find("至少需要两个点"), std::string::npos);
}

TEST_F(DrawTest, KeptPolylineIsNotAppended) {
  Answers({L"0,0", L"100,0", L"100,100", L"C"});
  CDrawLX draw;
  ASSERT_EQ(draw.DoLxDraw(), 1);
  AcDbPolyline pl;
  // The shape is handed over by copy from the drawing object, as nothing of it reaches model
  // space.
  ASSERT_EQ(draw.GetAsPoly(pl), 1);
  EXPECT_EQ(pl.numVerts(), 3u);
  EXPECT_TRUE(Live().isEmpty());
}

TEST_F(DrawTest, CircleIsTwoHalfArcsOfTheRadiusGivenAsNumberOrPoint) {
  struct Case {
    const wchar_t* radius;
    // The second radius is given as a point: (500, 800) is 300 away from the centre (500, 500).
    double r;
  } cases[] = {{L"250", 250.0}, {L"500,800", 300.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.radius));
    // The circle of the previous case has to go first, because Drawn accepts a single live entity.
    for (const AcDbObjectId& id : Live()) QzFun::ent::Erase(id);
    // The radius 0 is refused with the message checked at the end, and the prompt is repeated.
    Answers({L"500,500", L"0", c.radius});
    CDrawCircle circle(L"\n 请输入圆心:", L"\n 输入半径:");
    ASSERT_EQ(circle.DoDrawCircle(), 1);
    AcDbPolyline pl = Drawn(circle.GetId());
    ASSERT_EQ(pl.numVerts(), 2u);
    EXPECT_TRUE(pl.isClosed());
    EXPECT_DOUBLE_EQ(Bulge(pl, 0), 1.0);
    EXPECT_DOUBLE_EQ(Bulge(pl, 1), 1.0);
    double area = 0;
    pl.getArea(area);
    EXPECT_NEAR(area, M_PI * c.r * c.r, 1e-6);
  }
  EXPECT_NE(transcript.find("Value must be positive and nonzero."), std::string::npos);
}

TEST_F(DrawTest, RectangleKeepsCornerOrderAndRefusesASliver) {
  // The second answer would make a rectangle only 0.4 high, so it is refused and the corner is
  // asked for again.
  Answers({L"1000,800", L"0,800.4", L"0,0"});
  CDrawRec rec;
  ASSERT_EQ(rec.DoDrawRec(), 1);
  AcDbPolyline pl = Drawn(rec.GetId());
  ASSERT_EQ(pl.numVerts(), 4u);
  EXPECT_EQ(Vertex(pl, 0), AcGePoint2d(1000, 800));
  // The second vertex takes x from the second corner and y from the first, so the order follows
  // the picks and is not sorted to start at the lower left.
  EXPECT_EQ(Vertex(pl, 1), AcGePoint2d(0, 800));
  EXPECT_EQ(Vertex(pl, 2), AcGePoint2d(0, 0));
  EXPECT_EQ(Vertex(pl, 3), AcGePoint2d(1000, 0));
  EXPECT_NE(transcript.find("矩形过窄"), std::string::npos);
}

TEST_F(DrawTest, EscAtAnyStepDrawsNothing) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    std::function<int()> draw;
  };
  const Case cases[] = {
      {"line, first point", {L"*cancel*"}, [] { CDrawZx d; return d.DoLxDraw(); }},
      {"line, next point", {L"0,0", L"100,0", L"*cancel*"}, [] { CDrawZx d; return d.DoLxDraw(); }},
      {"line, arc point", {L"0,0", L"100,0", L"A", L"*cancel*"}, [] { CDrawZx d; return d.DoLxDraw(); }},
      {"line, arc end", {L"0,0", L"100,0", L"A", L"150,50", L"*cancel*"}, [] { CDrawZx d; return d.DoLxDraw(); }},
      {"line, answers run out", {L"0,0", L"100,0"}, [] { CDrawZx d; return d.DoLxDraw(); }},
      {"circle, centre", {L"*cancel*"}, [] { CDrawCircle d; return d.DoDrawCircle(); }},
      {"circle, radius", {L"0,0", L"*cancel*"}, [] { CDrawCircle d; return d.DoDrawCircle(); }},
      {"circle, Enter at radius", {L"0,0", L""}, [] { CDrawCircle d; return d.DoDrawCircle(); }},
      {"rectangle, first corner", {L"*cancel*"}, [] { CDrawRec d; return d.DoDrawRec(); }},
      {"rectangle, second corner", {L"0,0", L"*cancel*"}, [] { CDrawRec d; return d.DoDrawRec(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answers(c.answers);
    // Running out of answers and Enter at the radius prompt count as giving up too, just like Esc.
    // The drawing is shared by the cases, so an entity left by one would fail those after it.
    EXPECT_EQ(c.draw(), 0);
    EXPECT_TRUE(Live().isEmpty());
  }
}

}  // namespace
