// The slab-hole operation as the suite's generic editing calls it: names after the component,
// the link to the slab after a mirror and after a change, and the elevation plane of the slab.
#include "arx/ge/matrix3d.h"
#include "integration/BanOpBase.h"
#include "module/integration/editing_fixture.h"

namespace {

using namespace editing_test;

// Checks how the slab-hole operation names holes, ties them to slabs and reads their elevation.
// The tie is kept on both sides, so the tests look at LinkOf for the hole's slab and at ListOf for
// the slab's holes. Each test places slabs and holes by plan rectangles, calls the operation once
// or more, and then reads the entities again.
class HoleOpsTest : public EditingTest {
 protected:
  CBanHoleOpBase& Op() { return *CBanHoleOpBase::Instance(); }
};

TEST_F(HoleOpsTest, AMirroredHoleIsLinkedToTheOneSlabItLiesIn) {
  Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId right = Slab(Rect(4000, 0, 8000, 3000));
  Slab(Rect(0, 0, 4000, 3000));  // a second slab on the left one
  struct Case {
    const char* name;
    AcDbPolyline outline;
    AcDbObjectId linkAfter;  // null: the old link stays
    int result;
  };
  // None of the outlines lies in this slab, so a link to it after the call can only be the old
  // one, left alone.
  const AcDbObjectId old = Slab(Rect(20000, 0, 24000, 3000));
  const Case cases[] = {
      {"in one slab", Rect(5000, 1000, 6000, 2000), right, 1},
      {"in two slabs", Rect(1000, 1000, 2000, 2000), AcDbObjectId(), 0},
      {"in none", Rect(9000, 1000, 10000, 2000), AcDbObjectId(), 0},
  };
  for (const Case& c : cases) {
    const AcDbObjectId hole = Hole(c.outline, AcDbObjectId(), old);
    // A default matrix is the identity: the hole does not move, and the case is only about which
    // slab is found at its place.
    EXPECT_EQ(Op().MirrorEnt(hole, AcGeMatrix3d()), c.result) << c.name;
    EXPECT_EQ(LinkOf(hole), c.linkAfter.isNull() ? old : c.linkAfter) << c.name;
  }
}

TEST_F(HoleOpsTest, NamesStopAtTheFirstIdThatIsNoHoleAndTheReattachWaits) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId first = Hole(Rect(500, 500, 1000, 1000));
  const AcDbObjectId second = slab;  // its component cannot be read as a hole's
  const AcDbObjectId third = Hole(Rect(2500, 500, 3000, 1000));
  // Holes are named in list order: the first gets BD-1, the slab id ends the run, and the third
  // keeps its empty name.
  EXPECT_EQ(Op().UpDateFromDb(AcArray<AcDbObjectId>{first, second, third}, 8), 0);
  Read<CQzAcBanHole>(first, [](CQzAcBanHole* h) { EXPECT_EQ(h->GetName(), CString(L"BD-1")); });
  Read<CQzAcBanHole>(third, [](CQzAcBanHole* h) { EXPECT_EQ(h->GetName(), CString()); });
  EXPECT_TRUE(LinkOf(first).isNull()) << "no re-attach after a failure";

  // The same holes without the slab id: the run gets through, and only then are both sides of the
  // link written.
  EXPECT_EQ(Op().UpDateFromDb(AcArray<AcDbObjectId>{first, third}, 8), 1);
  EXPECT_EQ(LinkOf(third), slab);
  EXPECT_TRUE(ListOf(slab).contains(first));
  EXPECT_EQ(Op().UpDateFromDb(AcArray<AcDbObjectId>{}, 8), 0);
}

TEST_F(HoleOpsTest, AttachTakesTheSlabsAmongTheOthers) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  // The raft has the slab's outline, so its class alone rules it out.
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 4000, 3000));
  const AcDbObjectId hole = Hole(Rect(500, 500, 1000, 1000));
  Op().UpdateAttach(AcArray<AcDbObjectId>{hole}, AcArray<AcDbObjectId>{raft});
  EXPECT_TRUE(LinkOf(hole).isNull());
  Op().UpdateAttach(AcArray<AcDbObjectId>{hole}, AcArray<AcDbObjectId>{raft, slab});
  EXPECT_EQ(LinkOf(hole), slab);
  EXPECT_TRUE(ListOf(slab).contains(hole));
}

TEST_F(HoleOpsTest, AHoleStandsOnItsSlabsPlane) {
  const AcDbObjectId slab = Sloped(Rect(0, 0, 4000, 3000), 3000, 3300, 3000);
  const AcDbObjectId hole = Hole(Rect(500, 500, 1000, 1000), slab, slab);
  // It lies in the same place as the linked hole, yet gets no plane: the elevation follows the
  // link, not the position.
  const AcDbObjectId loose = Hole(Rect(500, 500, 1000, 1000));
  AcGePoint3dArray points;
  int sloped = 0;
  EXPECT_EQ(Op().GetBG(hole, sloped, points), 1);
  EXPECT_EQ(sloped, 1);
  ASSERT_EQ(points.length(), 3);
  EXPECT_DOUBLE_EQ(points[1].z, 3300);
  EXPECT_EQ(Op().GetBG(loose, sloped, points), 0);
  // The hole still holds the id of the erased slab, so the operation has to cope with a link that
  // no longer opens.
  QzFun::ent::Erase(slab);
  EXPECT_EQ(Op().GetBG(hole, sloped, points), 0) << "its slab was erased";
  EXPECT_EQ(Op().SetBG(hole, 0, points), 0);
  EXPECT_EQ(Op().SetUseDefaultBG(hole), 0);
}

}  // namespace
