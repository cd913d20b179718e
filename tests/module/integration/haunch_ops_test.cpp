// The haunch and ridge-line operations as the suite's generic editing calls them: a haunch's
// tops over its own data, its drawing, its slab and its component's "dbg"; the tops it is given;
// the slab each haunch is tied to again after a change; a ridge line's elevation.
#include <string>
#include <vector>

#include "integration/BanOpBase.h"
#include "module/integration/editing_fixture.h"

namespace {

using namespace editing_test;

// Drives the haunch and ridge-line operations over entities built inside each test and compares
// what they hand back with heights worked out by hand. Haunch adds a haunch, tied to a slab by
// handle when one is given; Tops reads its elevations through the operation's GetBG, and HostOf
// reads back which slab it is tied to. The operations are reached through Instance(), so one
// object serves the whole suite, while the haunches and slabs are made anew in each test.
class HaunchOpsTest : public EditingTest {
 protected:
  CJiaYe_LB_OpBase& Op() { return *CJiaYe_LB_OpBase::Instance(); }
  // A haunch of three vertices along y = 1000, tied to `slab` when given.
  AcDbObjectId Haunch(int comId, AcDbObjectId slab = AcDbObjectId(), double x = 500) {
    auto* haunch = new CQzAcJiaYe_LB();
    AcDbPolyline centre;
    // With the default x of 500 the vertices stand at 500, 1500 and 2500, inside a slab from 0 to
    // 4000; x = 10500 puts them inside one from 10000 to 14000.
    for (double dx : {0.0, 1000.0, 2000.0}) centre.addVertexAt(centre.numVerts(), AcGePoint2d(x + dx, 1000));
    EXPECT_TRUE(haunch->SetPolyCent(centre));
    haunch->setWidth(200);
    if (!slab.isNull()) haunch->SetBanHandle(slab.handle());
    return Add(haunch, comId);
  }
  AcDbHandle HostOf(AcDbObjectId haunch) {
    AcDbHandle handle;
    Read<CQzAcJiaYe_LB>(haunch, [&](CQzAcJiaYe_LB* h) { handle = h->GetBanHandle(); });
    return handle;
  }
  // The array starts with a -1 in it and the flag at -1, so the exact comparisons also show that
  // GetBG drops earlier content and sets the flag to 0, even when it refuses the entity.
  std::vector<double> Tops(AcDbObjectId id, int expected = 1) {
    AcGeDoubleArray values;
    values.append(-1);
    int flag = -1;
    EXPECT_EQ(Op().GetBG(id, flag, values), expected);
    EXPECT_EQ(flag, 0);
    return std::vector<double>(values.begin(), values.end());
  }
};

TEST_F(HaunchOpsTest, TopsByOwnDataDrawingSlabAndComponent) {
  // The slab stands from 2850 to 3000; "H" is 200 above it.
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000), kBanThick);
  const AcDbObjectId ownTops = Haunch(kJyAbove, slab);
  // Three tops, one per vertex, must come back as they are. The next haunch is given a single top,
  // 3150, which has to be repeated for its three vertices.
  Write<CQzAcJiaYe_LB>(ownTops, [](CQzAcJiaYe_LB* h) {
    h->SetBGMode(OdBGData::kBGDing);
    h->GetBGLine().SetDingBGArr(AcGeDoubleArray{3100, 3200, 3300});
  });
  const AcDbObjectId ownTop = Haunch(kJyAbove, slab);
  Write<CQzAcJiaYe_LB>(ownTop, [](CQzAcJiaYe_LB* h) {
    h->SetBGMode(OdBGData::kBGDing);
    h->SetDingBG(3150);
  });
  struct Case {
    const char* name;
    AcDbObjectId id;
    double top;  // at every vertex
  };
  // Above the slab the result is 3000 + 200 = 3200; below it, the slab's bottom, 2850. A "dbg"
  // that is a number wins over both, one that is no number falls back to 3200. Without a slab H is
  // not added either: the top is 3000.
  const std::vector<Case> cases = {
      {"own top", ownTop, 3150},
      {"below its slab: the slab's bottom", Haunch(kJyBelow, slab), 2850},
      {"below, no slab", Haunch(kJyBelow), 3000},
      {"below, \"dbg\" a number", Haunch(kJyBelowDbg, slab), 2700},
      {"above its slab: the slab's top and H", Haunch(kJyAbove, slab), 3200},
      {"above, no slab", Haunch(kJyAbove), 3000},
      {"above, \"dbg\" a number", Haunch(kJyAboveDbg, slab), 3333},
      {"above, \"dbg\" no number", Haunch(kJyAboveText, slab), 3200},
      {"above, no slab, \"dbg\" no number", Haunch(kJyAboveText), 3000},
      {"no drawing", Haunch(kJyPlain, slab), 3000},
  };
  for (const Case& c : cases) EXPECT_EQ(Tops(c.id), std::vector<double>(3, c.top)) << c.name;
  EXPECT_EQ(Tops(ownTops), (std::vector<double>{3100, 3200, 3300})) << "own tops per vertex";
  EXPECT_EQ(Tops(slab, 0), std::vector<double>{}) << "a slab is no haunch";
}

TEST_F(HaunchOpsTest, TopsAreSetOnePerVertex) {
  const AcDbObjectId haunch = Haunch(kJyBelow);
  int flag = 0;
  // The array must hold exactly one top per vertex, here three. Two tops or none are refused
  // whole, not filled up.
  EXPECT_EQ(Op().SetBG(haunch, flag, AcGeDoubleArray{3100, 3200}), 0) << "one fewer than the vertices";
  EXPECT_EQ(Op().SetBG(haunch, flag, AcGeDoubleArray{}), 0);
  EXPECT_EQ(Tops(haunch), std::vector<double>(3, 3000)) << "nothing changed";
  EXPECT_EQ(Op().SetBG(haunch, flag, AcGeDoubleArray{3100, 3250, 3200}), 1);
  EXPECT_EQ(Tops(haunch), (std::vector<double>{3100, 3250, 3200}));
  Read<CQzAcJiaYe_LB>(haunch, [](CQzAcJiaYe_LB* h) {
    EXPECT_TRUE(h->GetBGData()->GetBGMode() & OdBGData::kBGDing);
    // 3250 is the highest of the three tops and stands in the middle, so neither the first nor the
    // last one would pass here.
    EXPECT_DOUBLE_EQ(h->GetBGData()->GetDingBG(), 3250) << "the one top other readers take";
  });
  EXPECT_EQ(Op().SetBG(Slab(Rect(0, 0, 4000, 3000)), flag, AcGeDoubleArray{1, 2, 3, 4, 5}), 0);
}

TEST_F(HaunchOpsTest, EachHaunchIsTiedAgainToAFlatCastInPlaceSlab) {
  const AcDbObjectId first = Slab(Rect(0, 0, 4000, 3000));
  // It has the same outline as `first`, so only the order of the search decides which of the two
  // the haunch gets.
  const AcDbObjectId later = Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId sloped = Sloped(Rect(10000, 0, 14000, 3000), 3000, 3300, 3000);
  const AcDbObjectId onBoth = Haunch(kJyBelow);
  // It is tied to `first` but lies wholly over the sloped slab, so the update has to clear the old
  // handle and not just leave it.
  const AcDbObjectId onSloped = Haunch(kJyBelow, first, 10500);  // its slab is gone from under it
  EXPECT_EQ(Op().UpDateFromDb(AcArray<AcDbObjectId>{}, 0), 0);
  // The result is 1 although one of the two haunches ends up without a slab.
  EXPECT_EQ(Op().UpDateFromDb(AcArray<AcDbObjectId>{onBoth, onSloped}, 0), 1);
  EXPECT_EQ(HostOf(onBoth), later.handle()) << "the drawing's slabs are met last first";
  EXPECT_EQ(HostOf(onSloped), AcDbHandle()) << "a sloped slab takes no haunch";

  // Among given ones: a precast slab and a sloped one are passed over.
  const AcDbObjectId precast = Add(new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan);
  const AcDbObjectId haunch = Haunch(kJyBelow);
  // Only the given slabs count here: `later`, which the search over the drawing took, is not among
  // them, so `first` is taken.
  Op().UpdateAttach(AcArray<AcDbObjectId>{haunch}, AcArray<AcDbObjectId>{precast, sloped, first});
  EXPECT_EQ(HostOf(haunch), first.handle());
}

TEST_F(HaunchOpsTest, RidgeLineStandsAtItsHighestVertex) {
  auto ridge = [&](std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments) {
    auto* w = new CQzAcWjx();
    for (const auto& [a, b] : segments) EXPECT_TRUE(w->AddBorder(a, b));
    return Foreign(w);
  };
  // Both segments meet at 4500 and end at 3000, so the highest vertex is an inner one.
  const AcDbObjectId hip =
      ridge({{AcGePoint3d(0, 0, 3000), AcGePoint3d(2000, 2000, 4500)}, {AcGePoint3d(2000, 2000, 4500), AcGePoint3d(4000, 0, 3000)}});
  CWjxOpBase& op = *CWjxOpBase::Instance();
  double value = -1;
  EXPECT_EQ(op.GetBG(hip, value), 1);
  EXPECT_DOUBLE_EQ(value, 4500);
  // Reset so that the -1 below shows both refusals left the value alone.
  value = -1;
  EXPECT_EQ(op.GetBG(ridge({}), value), 0) << "no vertices";
  EXPECT_EQ(op.GetBG(Slab(Rect(0, 0, 4000, 3000)), value), 0);
  EXPECT_DOUBLE_EQ(value, -1);
  // A ridge line takes no elevation; it is read again to show that 4500 stayed.
  EXPECT_EQ(op.SetBG(hip, 5000), 0);
  EXPECT_EQ(op.GetBG(hip, value), 1);
  EXPECT_DOUBLE_EQ(value, 4500);
}

}  // namespace
