// CDeBound's border collection: wall faces and caps, the closing of uncapped ends, columns on
// request, beams as lines or outlines, and the joints between touching beams.
#include "debound_fixture.h"

namespace {

using debound_test::BoundTest;
using debound_test::Pt;

class CollectTest : public BoundTest {
 protected:
  // The options go in before CollectBorders so that they count for that run. The reference
  // returned belongs to the fixture's one `bound`; a test that wants a second form of the same
  // drawing makes a CDeBound of its own.
  const CGeBorderArray& Collect(int includeColumns = 1, int beamsAsCentreLines = 0) {
    bound.SetIncludeColumns(includeColumns);
    bound.m_beamsAsCentreLines = beamsAsCentreLines;
    bound.SetIds(ids);
    bound.CollectBorders();
    return bound.GetBorders();
  }
  // Borders with a null attached id, such as the connectors between beams, count for no entity
  // here.
  static int CountFrom(const CGeBorderArray& borders, const AcDbObjectId& id) {
    int n = 0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) n += borders[i].GetAttachObj() == id ? 1 : 0;
    return n;
  }
  // Direction matters: a border running from b to a is not found. Where the direction is open, a
  // test has to ask both ways.
  static bool Has(const CGeBorderArray& borders, AcGePoint3d a, AcGePoint3d b) {
    for (INT_PTR i = 0; i < borders.GetSize(); ++i)
      if (borders[i].GetPointBegin().distanceTo(a) < 1e-6 && borders[i].GetPointEnd().distanceTo(b) < 1e-6) return true;
    return false;
  }
  CDeBound bound;
};

TEST_F(CollectTest, FreeStandingWallGivesBothFacesAndBothCaps) {
  const AcDbObjectId wall = Wall(Pt(0, 0), Pt(3000, 0), 200);
  const CGeBorderArray& borders = Collect();
  // Two faces and two caps. With a thickness of 200 the faces lie 100 either side of the centre
  // line.
  ASSERT_EQ(borders.GetSize(), 4);
  EXPECT_EQ(CountFrom(borders, wall), 4);
  EXPECT_TRUE(Has(borders, Pt(0, 100), Pt(3000, 100)));
  EXPECT_TRUE(Has(borders, Pt(0, -100), Pt(3000, -100)));
}

TEST_F(CollectTest, UncappedEndClosesEachFaceToTheCentreLineEnd) {
  const AcDbObjectId wall = Wall(Pt(0, 0), Pt(3000, 0), 200, true, false);
  const CGeBorderArray& borders = Collect();
  // Two faces, the one cap at the beginning, and two short closers at x = 3000, each running from
  // a face's end to the centre line: 2 + 1 + 2 = 5.
  ASSERT_EQ(borders.GetSize(), 5);
  EXPECT_EQ(CountFrom(borders, wall), 5);
  EXPECT_TRUE(Has(borders, Pt(3000, 100), Pt(3000, 0)));
  EXPECT_TRUE(Has(borders, Pt(3000, -100), Pt(3000, 0)));
}

// A wall that gives no faces (no centre line) or faces of no width must add nothing it cannot
// stand behind, and never stop the collection of the others.
TEST_F(CollectTest, WallWithoutFacesAddsNothingAndTheOthersStillCount) {
  Append(new CQzAcWall());
  // At thickness 0 the closers of the uncapped ends would have no length, so they must be dropped
  // and only the two faces remain.
  const AcDbObjectId thin = Wall(Pt(0, 0), Pt(3000, 0), 0, false, false);
  const AcDbObjectId line = Line(Pt(0, 500), Pt(3000, 500));
  const CGeBorderArray& borders = Collect();
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) EXPECT_GT(borders[i].GetLength(), 1e-6);
  EXPECT_EQ(CountFrom(borders, thin), 2);  // the two faces, lying on the centre line
  EXPECT_EQ(CountFrom(borders, line), 1);
  // Two from the thin wall and one from the line, which leaves none for the wall without a centre
  // line.
  EXPECT_EQ(borders.GetSize(), 3);
}

TEST_F(CollectTest, ColumnsCountOnlyWhenAskedFor) {
  const AcDbObjectId column = Column(Pt(0, 0));
  EXPECT_EQ(CollectTest::Collect(0).GetSize(), 0);
  // This object never calls SetIncludeColumns and still gets the column's four sides: columns are
  // in unless a 0 takes them out.
  CDeBound withColumns;
  withColumns.SetIds(ids);
  withColumns.CollectBorders();
  EXPECT_EQ(CountFrom(withColumns.GetBorders(), column), 4);
}

TEST_F(CollectTest, CurvesGiveTheirSegmentsAttachedToThemselves) {
  const AcDbObjectId line = Line(Pt(0, 0), Pt(1000, 0));
  const AcDbObjectId pl = Polyline({{0, 100}, {1000, 100}, {1000, 600}}, false);
  // Both ends are the same point, so there is no segment to give.
  const AcDbObjectId zero = Line(Pt(50, 50), Pt(50, 50));
  const CGeBorderArray& borders = Collect();
  EXPECT_EQ(CountFrom(borders, line), 1);
  EXPECT_EQ(CountFrom(borders, pl), 2);
  EXPECT_EQ(CountFrom(borders, zero), 0);
}

TEST_F(CollectTest, BeamGivesItsOutlineOrItsCentreLine) {
  const AcDbObjectId beam = Beam(Pt(0, 0), Pt(4000, 0), 300);
  {
    const CGeBorderArray& outline = Collect(1, 0);
    EXPECT_EQ(CountFrom(outline, beam), 4);
    // Half of the 300 width puts this side at y = -150. Either direction will do for an outline.
    EXPECT_TRUE(Has(outline, Pt(0, -150), Pt(4000, -150)) || Has(outline, Pt(4000, -150), Pt(0, -150)));
  }
  CDeBound centre;
  centre.m_beamsAsCentreLines = 1;
  centre.SetIds(ids);
  centre.CollectBorders();
  ASSERT_EQ(centre.GetBorders().GetSize(), 1);
  EXPECT_TRUE(Has(centre.GetBorders(), Pt(0, 0), Pt(4000, 0)));
  EXPECT_EQ(centre.GetBorders()[0].GetAttachObj(), beam);
}

TEST_F(CollectTest, ParallelBeamsSideBySideGetOneConnector) {
  Beam(Pt(0, 0), Pt(1000, 0));
  // The centre lines are 200 apart, which is two half widths of 100, so the beams touch along y =
  // 100 between x = 500 and x = 1000.
  Beam(Pt(500, 200), Pt(1500, 200));
  const CGeBorderArray& borders = Collect(1, 1);
  ASSERT_EQ(borders.GetSize(), 3);
  // The connector goes from the first beam's end straight across to the second's centre line. It
  // comes last and belongs to no beam.
  EXPECT_TRUE(Has(borders, Pt(1000, 0), Pt(1000, 200)));
  EXPECT_TRUE(borders[2].GetAttachObj().isNull());
}

TEST_F(CollectTest, AngledBeamsStoppingShortAreLengthenedToMeet) {
  const AcDbObjectId a = Beam(Pt(0, 0), Pt(1000, 0));
  // The centre lines would cross at (1050, 0). Beam a is 50 short of it in x and b 50 short in y,
  // so both are moved there and no connector is added.
  const AcDbObjectId b = Beam(Pt(1050, 50), Pt(1050, 1000));
  const CGeBorderArray& borders = Collect(1, 1);
  ASSERT_EQ(borders.GetSize(), 2);
  EXPECT_TRUE(Has(borders, Pt(0, 0), Pt(1050, 0)));
  EXPECT_TRUE(Has(borders, Pt(1050, 0), Pt(1050, 1000)));
  EXPECT_EQ(CountFrom(borders, a), 1);
  EXPECT_EQ(CountFrom(borders, b), 1);
}

TEST_F(CollectTest, CrossingBeamsAreLeftAlone) {
  Beam(Pt(0, 0), Pt(1000, 0));
  Beam(Pt(500, -500), Pt(500, 500));
  const CGeBorderArray& borders = Collect(1, 1);
  // They cross at (500, 0) in mid-span, and neither is cut there nor given a connector.
  ASSERT_EQ(borders.GetSize(), 2);
  EXPECT_TRUE(Has(borders, Pt(0, 0), Pt(1000, 0)));
  EXPECT_TRUE(Has(borders, Pt(500, -500), Pt(500, 500)));
}

// The joint connectors come with either form of the beams.
TEST_F(CollectTest, JointsComeWithBeamOutlinesToo) {
  Beam(Pt(0, 0), Pt(1000, 0));
  Beam(Pt(500, 200), Pt(1500, 200));
  const CGeBorderArray& borders = Collect(1, 0);
  // Two outlines of four sides and one connector make 9.
  EXPECT_EQ(borders.GetSize(), 9);
  EXPECT_TRUE(Has(borders, Pt(1000, 0), Pt(1000, 200)));
}

TEST_F(CollectTest, BeamListedTwiceIsOneBeam) {
  Beam(Pt(0, 0), Pt(1000, 0));
  // The same id twice must not give two borders, or a joint of the beam with itself.
  ids.append(ids[0]);
  EXPECT_EQ(Collect(1, 1).GetSize(), 1);
}

}  // namespace
