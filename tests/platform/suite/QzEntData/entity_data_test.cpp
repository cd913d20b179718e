// The per-edge records and the object-data stores: filing both ways, refusal of a cut-off record,
// and a store's trip through an entity of the drawing.
#include <gtest/gtest.h>

#include <functional>

#include "../QzEntBase/ent_fixture.h"
#include "suite/QzEntData/edge_records.h"
#include "suite/QzEntData/object_data.h"

namespace {

// Type counts from zero, so 2 puts all three tiers in use. The Wtsd, K and Zd values differ within
// each group, so a filer that swaps two of them fails the round trip.
CDkwEdgeInfo ThreeTiers() {
  CDkwEdgeInfo info;
  info.SetType(2);
  info.SetZh1(1);
  info.SetZh6(4);
  info.SetZhys(2);
  info.SetWtsd1(1000);
  info.SetWtsd2(800);
  info.SetWtsd3(600);
  info.SetK1(0.5);
  info.SetK2(0.75);
  info.SetK3(1);
  info.SetZd1(1200);
  info.SetZd2(900);
  return info;
}

// Writes a record into both filers and reads it back into a fresh one.
template <class R>
void ExpectRoundTrip(const R& record, const char* name) {
  AcDbMemDwgFiler dwg;
  record.dwgOut(&dwg);
  dwg.rewind();
  QzFile::DwgIn din(&dwg);
  // A fresh record, so a match can only come from what was read, not from values left in the
  // original.
  R fromDwg;
  EXPECT_TRUE(fromDwg.dwgIn(din)) << name;
  EXPECT_EQ(fromDwg, record) << name;
  // Equality alone would miss a value that was written but never read, for example one equal to
  // its default.
  EXPECT_EQ(dwg.remaining(), 0) << name << " left values unread";

  AcDbMemDxfFiler dxf;
  record.dxfOut(&dxf);
  dxf.rewind();
  QzFile::DxfIn xin(&dxf, L"record");
  R fromDxf;
  EXPECT_TRUE(fromDxf.dxfIn(xin)) << name;
  EXPECT_EQ(fromDxf, record) << name;
  EXPECT_TRUE(dxf.atEOF()) << name << " left groups unread";
}

TEST(EdgeRecords, EachKindKeepsItsFieldsThroughBothFilers) {
  ExpectRoundTrip(CBjsz(3, L"上部放坡", 1, 250.5, 200), "CBjsz");
  ExpectRoundTrip(CTffp(1, 300, 0.33), "CTffp");
  ExpectRoundTrip(CQj(4, -50), "CQj");
  ExpectRoundTrip(ThreeTiers(), "CDkwEdgeInfo");
}

TEST(EdgeRecords, ACutOffRecordIsRefusedAndLeavesTheTargetAlone) {
  // Each case pairs a writer of a damaged record with a read into one of the targets declared
  // below. The reads capture by reference, so the targets must outlive the table.
  struct Case {
    const char* name;
    std::function<void(AcDbMemDwgFiler&)> write;
    std::function<bool(QzFile::DwgIn&)> read;
  };
  // Values unlike those in the streams: if the fields were stored as they are read, 7 would
  // already be 1 when the missing coefficient is noticed.
  CTffp slope(7, 1, 2);
  CDkwEdgeInfo info;
  const Case cases[] = {
      {"CTffp without its coefficient", [](AcDbMemDwgFiler& f) { f.writeInt32(1); f.writeDouble(300); },
       [&](QzFile::DwgIn& in) { return slope.dwgIn(in); }},
      {"CDkwEdgeInfo with four tiers",
       [](AcDbMemDwgFiler& f) {
         // A type of 3 would mean four tiers, one past the largest that is taken.
         f.writeInt32(3);
         for (int i = 0; i < 6; ++i) f.writeInt32(0);
         for (int i = 0; i < 9; ++i) f.writeDouble(0);
       },
       [&](QzFile::DwgIn& in) { return info.dwgIn(in); }},
      {"CTffp with a text where the width belongs", [](AcDbMemDwgFiler& f) { f.writeInt32(1); f.writeString(L"x"); f.writeDouble(2); },
       [&](QzFile::DwgIn& in) { return slope.dwgIn(in); }},
  };
  for (const Case& c : cases) {
    AcDbMemDwgFiler filer;
    c.write(filer);
    filer.rewind();
    QzFile::DwgIn in(&filer);
    EXPECT_FALSE(c.read(in)) << c.name;
    // The reader has to carry an error status as well as return false.
    EXPECT_NE(in.status(), Acad::eOk) << c.name;
  }
  // Compared after the loop, so the slope has been through both of its failed reads by now.
  EXPECT_EQ(slope, CTffp(7, 1, 2));
  EXPECT_EQ(info, CDkwEdgeInfo());
}

TEST(EdgeRecords, TheTotalDepthCountsTheTiersInUse) {
  CDkwEdgeInfo info = ThreeTiers();
  EXPECT_DOUBLE_EQ(info.GetTotalHeight(), 2400);
  // Each tier adds its depth times its coefficient, and both Zd values come on top: 500 + 600 +
  // 600 + 1200 + 900 = 3800.
  EXPECT_DOUBLE_EQ(info.GetOutReach(), 1000 * 0.5 + 800 * 0.75 + 600 * 1 + 1200 + 900);
  // One tier is left in use. The depths of the other two are not reset, yet only the first 1000
  // counts.
  info.SetType(0);
  EXPECT_DOUBLE_EQ(info.GetTotalHeight(), 1000);
  info.SetType(5);
  EXPECT_EQ(info.GetType(), 0) << "a tier count beyond three is not taken";
  info.ClearInfo();
  EXPECT_EQ(info, CDkwEdgeInfo());
}

TEST_F(EntTest, AStoreTravelsThroughItsEntity) {
  auto* raft = new CQzAcMtjc(Outline({{0, 0, 0}, {6000, 0, 0}, {6000, 5000, 0}, {0, 5000, 0}}));
  auto* neighbour = new CQzAcMtjc(Outline({{6000, 0, 0}, {9000, 0, 0}, {9000, 5000, 0}}));
  const AcDbObjectId raftId = Append(raft), otherId = Append(neighbour);
  AcDbObjectId lineId;
  {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    lineId = Append(line);
  }

  // The name identifies the store on the entity; reading or replacing it later needs the same
  // name.
  QZData_Im::CDataOP store(L"MTJCOfBJM");
  EXPECT_EQ(store.GetDataFromObj(raftId), 0) << "no store yet";
  store.SetObjIdArr(1, AcDbObjectIdArray{otherId});
  store.SetIntArray(2, AcArray<int>{500});
  EXPECT_EQ(store.SetDataToObj(raftId), Acad::eOk);
  EXPECT_EQ(store.SetDataToObj(lineId), Acad::eNotApplicable) << "a plain line keeps no stores";

  // A second object under the same name, so what it returns came from the entity and not from the
  // memory of the one that wrote it.
  QZData_Im::CDataOP read(L"MTJCOfBJM");
  ASSERT_NE(read.GetDataFromObj(raftId), 0);
  EXPECT_EQ(read.GetDatabase(), &db);
  AcArray<AcDbHandle> handles;
  ASSERT_NE(read.GetHandleArr(1, handles), 0);
  EXPECT_EQ(handles, (AcArray<AcDbHandle>{otherId.handle()})) << "ids are kept as their handles";
  // Filled beforehand, because an empty array could not show whether the failed call had cleared
  // it.
  AcArray<int> ints{42};
  EXPECT_EQ(read.GetIntArray(3, ints), 0);
  EXPECT_EQ(ints, (AcArray<int>{42})) << "a key without an array leaves the output alone";
  QZData_Im::CDataOP other(L"BanOfGjModel");
  EXPECT_EQ(other.GetDataFromObj(raftId), 0) << "stores are kept apart by name";

  // A neighbour that is gone drops out of the ids but stays among the handles.
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, otherId, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  obj->close();
  AcDbObjectIdArray ids;
  // The store was loaded before the neighbour was erased, so handles are turned into ids at the
  // time of this call. The key is still there, hence a nonzero result with an empty array.
  ASSERT_NE(read.GetObjIdArr(1, ids), 0);
  EXPECT_TRUE(ids.isEmpty());

  // An entity held open by someone else cannot take a store.
  AcDbObject* held = nullptr;
  // Open for read is enough to block the store, since writing it needs the entity open for write.
  // It must be closed again before the removal below can succeed.
  ASSERT_EQ(acdbOpenObject(held, raftId, AcDb::kForRead), Acad::eOk);
  EXPECT_NE(store.SetDataToObj(raftId), Acad::eOk);
  held->close();

  // Writing an empty store removes it.
  QZData_Im::CDataOP empty(L"MTJCOfBJM");
  EXPECT_EQ(empty.SetDataToObj(raftId), Acad::eOk);
  // The same 0 as before the first store was written.
  EXPECT_EQ(read.GetDataFromObj(raftId), 0);
}

TEST(ObjectDataStores, AStoreWithATwiceGivenKeyIsRefused) {
  AcDbMemDxfFiler dxf;
  dxf.writeInt32(90, 2);
  for (int i = 0; i < 2; ++i) {
    // Both entries carry key 1; the second one is what gets the record refused.
    dxf.writeInt32(91, 1);
    dxf.writeInt32(92, 0);
  }
  dxf.writeInt32(90, 0);
  dxf.rewind();
  QzFile::DxfIn in(&dxf, L"store");
  CQzObjectData data;
  // Key 5 does not occur in the stream, so it survives only if a failed read leaves the old
  // contents in place.
  data.SetInts(5, AcArray<int>{1});
  EXPECT_FALSE(data.dxfIn(in));
  AcArray<int> kept;
  EXPECT_TRUE(data.GetInts(5, kept)) << "the store keeps what it had";
  // The message must name the repeated key as the reason, so a refusal on other grounds does not
  // pass.
  EXPECT_NE(std::wstring(dxf.errorMessage()).find(L"twice"), std::wstring::npos);
}

}  // namespace
