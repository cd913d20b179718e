// Every entity class keeps every field through a drawing file and through a copy, and a damaged
// record is refused with a message instead of being read past.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "arx/dxf/dxf_file.h"
#include "ent_fixture.h"

namespace {

// One sample of each concrete class, every field set away from its default.
class FilingTest : public EntTest {
 protected:
  void SetUp() override {
    EntTest::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function only, so it has to be
    // asked for here before the database is used.
    if (HasFatalFailure()) return;
    // Extended data can only be kept under a registered application name, so the name is
    // registered before any sample is made.
    ASSERT_EQ(db.registerApp(L"BANHOLE"), Acad::eOk);

    auto* hole = new CQzAcBanHole();
    ASSERT_TRUE(hole->SetBound(Outline({{100, 100, 0}, {300, 100, 0}, {300, 300, 0}, {100, 300, 0}})));
    ASSERT_TRUE(hole->SetComId(kHole));
    hole->SetSubEnt(1);
    // The hole goes into the drawing first, because the slab below lists it by its object id.
    holeId = Add(hole);

    auto* ban = new CQzAcBan();
    // The bulge of 0.25 makes the edge from (4000, 0) to (4000, 3000) an arc of about 56 degrees
    // (4 times atan 0.25), so that a lost bulge shows and not just a lost point.
    ASSERT_TRUE(ban->SetBound(Outline({{0, 0, 0}, {4000, 0, 0.25}, {4000, 3000, 0}, {0, 3000, 0}})));
    ASSERT_TRUE(ban->SetComId(kBan));
    // A character outside ASCII, so that the name also has to pass through the file's text
    // encoding.
    ban->SetName(L"B-120 板");
    ban->SetShowInfo(3);
    ban->InitTextPosition(250.0);
    ban->SetXBan(1);
    // The three heights differ, and so do the twelve coordinates given to SetLxPt below. Points
    // filed in the wrong order would change the fingerprint.
    ban->SetPtOn(AcGePoint3d(0, 0, 10), AcGePoint3d(4000, 0, 20), AcGePoint3d(0, 3000, 30));
    ban->SetLx(1);
    ban->SetLxPt(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9), AcGePoint3d(10, 11, 12));
    ban->SetBGMode(2);
    ban->SetDingBG(3600.5);
    ban->SetDiBG(3480.25);
    ban->AppendHole(holeId);
    ban->SetBanLiangZS(1);
    ban->setColorIndex(3);
    CQzObjectData store;
    // One store with two kinds of value under the keys 1 and 2. The handles are read back by name
    // and key in ReadBackEntitiesAnswerAsTheyWereBuilt; the negative integer checks that the sign
    // is kept.
    store.SetHandles(1, AcArray<AcDbHandle>{AcDbHandle(0x2F), AcDbHandle(0x30)});
    store.SetInts(2, AcArray<int>{500, -7});
    ban->SetObjectData(L"BanOfGjModel", store);
    Add(ban);

    auto* yz = new CQzAcYzBan(AcGePoint3d(0, 5000, 100), AcGeVector3d(0, 600, 0));
    ASSERT_TRUE(yz->SetComId(kYzBan));
    // Builds the plank's outline from its component before filing, so the sample holds a real
    // shape.
    yz->UpdateFromDb(1);
    Add(yz);

    auto* gban = new CQzAcGBan(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0));
    ASSERT_TRUE(gban->SetComId(kGBan));
    gban->SetStartBGSelf(3000);
    gban->SetEndBGSelf(3100);
    gban->SetGGSelf(450);
    Add(gban);

    // An arched slab made from a slab takes over its outline and is irregular, unlike the one
    // above that is built from two points. Both forms of the class are therefore filed.
    auto* irregular = new CQzAcGBan(*ban);
    irregular->SetPtOnBegin(AcGePoint3d(0, 0, 1));
    irregular->SetPtOnEnd(AcGePoint3d(4000, 0, 2));
    irregular->SetGGSelf(300);
    Add(irregular);

    auto* qban = new CQzAcQBan();
    // Both vertices are the same point, the centre. The size of the dome comes from the component.
    qban->addVertexAt(0, AcGePoint2d(20000, 0));
    qban->addVertexAt(1, AcGePoint2d(20000, 0));
    ASSERT_TRUE(qban->SetComId(kQBan));
    Add(qban);

    auto* raft = new CQzAcMtjc(Outline({{0, -9000, 0}, {6000, -9000, 0}, {6000, -4000, 0}, {0, -4000, 0}}));
    ASSERT_TRUE(raft->SetComId(kMtjc));
    // Records for edges 2 and 0, added out of order and with edges 1 and 3 left without any: the
    // edge number must be filed with each record, as its place in the list does not tell it.
    raft->AddPD(CBjsz(2, L"放坡1", 1, 250, 200));
    raft->AddPD(CBjsz(0, L"放坡2", 2, 100.5, 50));
    raft->AddTFFP(CTffp(1, 300, 0.5));
    raft->AddQj(CQj(3, -50));
    CStringArray oldNames;
    oldNames.Add(L"旧");
    raft->SetPDOld(oldNames, AcArray<int>{2});
    raft->SetXMTJC(1);
    Add(raft);

    auto* dkw = new CQzAcDkw();
    ASSERT_TRUE(dkw->SetBound(Outline({{10000, -9000, 0}, {12000, -9000, 0}, {12000, -7000, 0}, {10000, -7000, 0}})));
    ASSERT_TRUE(dkw->SetComId(kDkw));
    dkw->UpdateFromDb(1);
    // The own width comes after UpdateFromDb and differs from the 300 that the component gives, so
    // a reader that fell back to the component's width would be noticed.
    dkw->SetWskd(450, 1);
    dkw->SetWskdFromJc(1);
    // Each field gets a value that no other field of the record has, so two fields swapped between
    // writing and reading cannot cancel out.
    CDkwEdgeInfo info;
    info.SetType(1);
    info.SetZh3(2);
    info.SetWtsd1(1200);
    info.SetWtsd2(800);
    info.SetK1(0.5);
    info.SetK2(0.75);
    info.SetZd1(1000);
    info.SetZhys(3);
    dkw->AddDKW(2, info);
    Add(dkw);

    auto* room = new CQzAcBaseRoom();
    ASSERT_TRUE(room->SetBound(Outline({{0, 20000, 0}, {5000, 20000, 0}, {5000, 25000, 0}})));
    ASSERT_TRUE(room->SetComId(kBaseRoom));
    room->SetFreedomDraw(0);
    Add(room);

    AcDbPolyline pit1 = Outline({{0, 30000, 0}, {1000, 30000, 0}, {1000, 31000, 0}, {0, 31000, 0}});
    // Four slopes for four edges, the last with all the digits of a double: the text of the file
    // must carry enough of them to give back the same number.
    auto* pit = new CQzAcSTJSJ(pit1, AcArray<double>{1.0, 1.2, 1.4, 1.5707963267948966}, -3100);
    ASSERT_TRUE(pit->SetComId(kStjsj));
    pit->SetMjHdlAt(0, L"2A");
    // Two vertices are enough here because the second has a bulge of 1: a straight edge out and a
    // half circle back. The merged entity thus holds two pits with different vertex counts.
    AcDbPolyline pit2 = Outline({{3000, 30000, 0}, {4000, 30000, 1}});
    CQzAcSTJSJ other(&pit2);
    pit->Merge(&other);
    Add(pit);

    auto* well = new CQzAcPitOfWell();
    ASSERT_TRUE(well->SetBound(Outline({{0, 40000, 0}, {800, 40000, 0}, {800, 40800, 0}, {0, 40800, 0}})));
    Add(well);

    auto* stair = new CQzAcLouTi();
    ASSERT_TRUE(stair->SetComId(kLouTi));
    stair->SetInsertPt(AcGePoint3d(30000, 0, 0));
    stair->SetVctX(AcGeVector3d(0, 1, 0));
    // The insert point lies on the mirror line and stays, while the x axis turns from (0, 1, 0) to
    // (0, -1, 0). A mirrored placement is thereby filed as well as the plain one of the stair slab
    // below.
    stair->transformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(30000, 0, 0), AcGeVector3d(1, 0, 0))));
    stair->SetDiBG(-50);
    stair->SetBGMode(1);
    Add(stair);

    auto* tiban = new CQzAcTiBan();
    ASSERT_TRUE(tiban->SetComId(kTiBan));
    tiban->SetInsertPt(AcGePoint3d(35000, 0, 0));
    tiban->SetVctX(AcGeVector3d(1, 1, 0));
    Add(tiban);

    auto* wjx = new CQzAcWjx();
    wjx->AddBorder(AcGePoint3d(0, 50000, 3000), AcGePoint3d(2000, 50000, 3500));
    wjx->AddBorder(AcGePoint3d(2000, 50000, 3500), AcGePoint3d(2000, 52000, 3500));
    ASSERT_TRUE(wjx->SetComId(kWjx));
    wjx->SetInsertPt(AcGePoint3d(0, 50000, 3000));
    Add(wjx);

    auto* jy = new CQzAcJiaYe_LB();
    ASSERT_TRUE(jy->SetComId(kJiaYe));
    // An open centre line whose second segment is an arc. The three elevations set below match its
    // three vertices in number.
    jy->SetPolyCent(Outline({{0, 60000, 0}, {3000, 60000, 0.3}, {6000, 60000, 0}}, false));
    jy->setWidth(300);
    jy->SetLeftWidth(100);
    jy->SetBanHandle(AcDbHandle(0x1F));
    jy->GetBGLine().SetDingBGArr(AcGeDoubleArray{3000, 3100, 3200});
    jy->SetBGMode(2);
    Add(jy);

    auto* wall = new CQzAcWall(AcGePoint3d(0, 70000, 0), AcGePoint3d(5000, 70000, 0), 240, 120);
    // Joined at an L to one wall and in line to a narrower one: face ends run on, stop short
    // and step.
    auto* corner = new CQzAcWall(AcGePoint3d(0, 70000, 0), AcGePoint3d(0, 73000, 0), 240);
    auto* narrower = new CQzAcWall(AcGePoint3d(5000, 70000, 0), AcGePoint3d(9000, 70000, 0), 200);
    // Joined before they are added, while they can still be changed through these pointers without
    // being opened. The first wall meets the corner at (0, 70000) and the narrower one, 200
    // against 240 thick, at (5000, 70000).
    ASSERT_EQ(CQzAcWall::JoinWalls({wall, corner, narrower}), 1);
    wall->SetLeanAng(0.1, 0);
    wall->SetDibg(-100, -50);
    Add(wall);
    Add(corner);
    Add(narrower);

    Add(new CQzAcLiang(AcGePoint3d(0, 80000, 0), AcGePoint3d(5000, 80000, 0), 300, 600, 100, 0.1));
    auto* an = new CQzAcAnLiang(AcGePoint3d(0, 81000, 0), AcGePoint3d(5000, 81000, 0), 250, 500);
    an->SetXLiang(1);
    an->SetDingbg(3000, 3300);
    Add(an);
    Add(new CQzAcGuoLiang(AcGePoint3d(0, 82000, 0), AcGePoint3d(1000, 82000, 0), 200, 300));
    Add(new CQzAcLianLiang(AcGePoint3d(0, 83000, 0), AcGePoint3d(1000, 83000, 0), 200, 300));
    Add(new CQzAcQuanLiang(AcGePoint3d(0, 84000, 0), AcGePoint3d(1000, 84000, 0), 200, 300));
    Add(new CQzAcPole(AcGePoint3d(0, 90000, 0), 500, 600));
    Add(new CQzAcDljc(AcGePoint3d(2000, 90000, 0), 1500, 1200));
    Add(new CQzAcTxjc(AcGePoint3d(0, 92000, 0), AcGePoint3d(6000, 92000, 0), 1000, 400));
    Add(new CQzAcWQWBX(Outline({{0, 95000, 0}, {9000, 95000, 0}, {9000, 99000, 0}})));
    Add(new CQzAcBanJin(Outline({{0, 99500, 0}, {9000, 99500, 0}}, false)));

    // The finishes and the roof of the other modules, the roof sloped.
    auto* floorFinish = new CQzAcLouDiMian();
    ASSERT_TRUE(floorFinish->SetBound(Outline({{0, 110000, 0}, {3000, 110000, 0}, {3000, 113000, 0}})));
    Add(floorFinish);
    auto* ceiling = new CQzAcTianPeng();
    ASSERT_TRUE(ceiling->SetBound(Outline({{4000, 110000, 0}, {7000, 110000, 0}, {7000, 113000, 0}})));
    ceiling->SetBGMode(2);
    ceiling->SetDingBG(2800);
    Add(ceiling);
    auto* roof = new CQzAcWuMian();
    ASSERT_TRUE(roof->SetBound(Outline({{8000, 110000, 0}, {11000, 110000, 0}, {11000, 113000, 0}})));
    roof->SetLean(1);
    // The plane rises from 9000 to 10000 over 3000 in y and is level in x.
    roof->SetPtOn(AcGePoint3d(8000, 110000, 9000), AcGePoint3d(11000, 110000, 9000), AcGePoint3d(8000, 113000, 10000));
    Add(roof);
  }

  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id = Append(ent);
    // Every sample must be added through here: the drawing file test checks the number of entities
    // against this list, and the copy test walks it.
    ids.append(id);
    return id;
  }

  // Fingerprints by handle of every sample in a database.
  static std::map<std::string, std::pair<std::string, std::string>> Prints(AcDbDatabase& from) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    AcDbObjectIdArray all;
    from.modelSpaceIds(all);
    for (const AcDbObjectId& id : all) {
      AcDbObject* obj = nullptr;
      EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
      // An object that does not open is left out of the map, which the caller then notices as a
      // wrong count or a missing handle.
      if (!obj) continue;
      out[WideToUtf8(id.handle().text().GetString())] = {WideToUtf8(obj->isA()->name()), Fingerprint(obj)};
      obj->close();
    }
    return out;
  }

  AcDbObjectIdArray ids;
  AcDbObjectId holeId;
};

TEST_F(FilingTest, EveryClassKeepsEveryFieldThroughADrawingFile) {
  std::string text;
  // The drawing goes into a string and comes back from it, so the test leaves no file behind.
  dxf::Status st = dxf::WriteDrawing(&db, text);
  ASSERT_TRUE(st.ok) << st.error;
  std::unique_ptr<AcDbDatabase> back;
  st = dxf::ReadDrawing(text, back);
  ASSERT_TRUE(st.ok) << st.error;

  const auto before = Prints(db), after = Prints(*back);
  // Without this, two empty maps would agree and the test would pass on nothing. It also shows
  // that no two samples share a handle.
  ASSERT_EQ(before.size(), static_cast<size_t>(ids.length()));
  for (const auto& [handle, entry] : before) {
    auto it = after.find(handle);
    ASSERT_NE(it, after.end()) << entry.first << " " << handle << " is missing after reading";
    // The class is compared on its own, so a record read back as another class is told apart from
    // one that lost a field.
    EXPECT_EQ(it->second.first, entry.first);
    EXPECT_EQ(it->second.second, entry.second) << entry.first << " changed on its way through the file";
  }
  // Neither the reading nor the walk in Prints may leave an entity open.
  EXPECT_EQ(back->countOpenObjects(), 0);
}

TEST_F(FilingTest, ACopyKeepsEveryField) {
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    // The clone is in no database, so nothing but this pointer would free it.
    std::unique_ptr<AcRxObject> copy(obj->clone());
    ASSERT_TRUE(copy) << WideToUtf8(obj->isA()->name());
    // Source and copy are both fingerprinted while the source is still open for read, since the
    // source may not be read once it is closed.
    EXPECT_EQ(Fingerprint(static_cast<AcDbObject*>(copy.get())), Fingerprint(obj)) << WideToUtf8(obj->isA()->name());
    obj->close();
  }
}

TEST_F(FilingTest, ReadBackEntitiesAnswerAsTheyWereBuilt) {
  std::string text;
  ASSERT_TRUE(dxf::WriteDrawing(&db, text).ok);
  std::unique_ptr<AcDbDatabase> back;
  ASSERT_TRUE(dxf::ReadDrawing(text, back).ok);
  AcDbObjectIdArray all;
  back->modelSpaceIds(all);
  for (const AcDbObjectId& id : all) {
    CQzAcBan* ban = nullptr;
    // Doubles as the filter: entities that are no slab fail to open as one and are passed over.
    if (acdbOpenObject(ban, id, AcDb::kForRead) != Acad::eOk) continue;
    // Precast, arched and spherical slabs derive from this class and open as it too. Only the
    // plain slab was given the hole and the store, so the exact class is asked for.
    if (ban->isA() == CQzAcBan::desc()) {
      AcDbObjectIdArray holes;
      ban->GetHole(holes);
      ASSERT_EQ(holes.length(), 1);
      EXPECT_EQ(holes[0].handle(), holeId.handle());
      // The hole's id must have been turned into one of the new database. The handle alone would
      // also match if the id still pointed into the old drawing.
      EXPECT_EQ(holes[0].database(), back.get());
      QZData_Im::CDataOP store(L"BanOfGjModel");
      AcArray<AcDbHandle> handles;
      // The store is read through the object's id, not through this pointer, so the slab is closed
      // first. The continue below then skips the close at the end of the loop, which would be a
      // second one.
      ban->close();
      ASSERT_NE(store.GetDataFromObj(id), 0);
      ASSERT_NE(store.GetHandleArr(1, handles), 0);
      EXPECT_EQ(handles, (AcArray<AcDbHandle>{AcDbHandle(0x2F), AcDbHandle(0x30)}));
      continue;
    }
    ban->close();
  }
}

// The raft's record of one drawing, to be damaged in place.
class DamagedRecordTest : public EntTest {
 protected:
  void SetUp() override {
    EntTest::SetUp();
    if (HasFatalFailure()) return;
    auto* raft = new CQzAcMtjc(Outline({{0, 0, 0}, {6000, 0, 0}, {6000, 5000, 0}, {0, 5000, 0}}));
    // Two boundary forms and an outline of four vertices: the damaged counts further down are
    // chosen against these numbers.
    raft->AddPD(CBjsz(1, L"A", 1, 250, 200));
    raft->AddPD(CBjsz(2, L"B", 2, 100, 50));
    Append(raft);
    ASSERT_TRUE(dxf::WriteDrawing(&db, text).ok);
  }
  // Replaces the value line of the first group `code` after the subclass marker `after`.
  bool SetValueAfter(const std::string& after, int code, const std::string& value) {
    size_t at = text.find("100\n" + after + "\n");
    if (at == std::string::npos) return false;
    // Group codes are padded to three places, as in "  5", " 70" and "291". The line breaks on
    // both sides make the search match a whole line and not part of a longer value.
    const std::string key = "\n" + std::string(code < 10 ? "  " : code < 100 ? " " : "") + std::to_string(code) + "\n";
    // The search begins at the marker but does not end with its subclass, so the caller must name
    // a code that the subclass really files.
    at = text.find(key, at);
    if (at == std::string::npos) return false;
    const size_t begin = at + key.size();
    const size_t end = text.find('\n', begin);
    // Only the value is exchanged. Code and value lines stay paired, so the text remains well
    // formed and the damage lies in the record's meaning alone.
    text.replace(begin, end - begin, value);
    return true;
  }
  std::string text;
};

// The counterpart to the test below: it shows that the undamaged text reads, so a refusal there
// comes from the changed value.
TEST_F(DamagedRecordTest, AnIntactRecordReads) {
  std::unique_ptr<AcDbDatabase> back;
  dxf::Status st = dxf::ReadDrawing(text, back);
  EXPECT_TRUE(st.ok) << st.error;
}

TEST_F(DamagedRecordTest, DamageIsRefusedNotReadPast) {
  struct Case {
    const char* name;
    const char* after;
    int code;
    const char* value;
  };
  // Each value is a proper integer for its group, so it must be the entity's own check that
  // refuses it. For example, the raft holds 2 boundary forms and the first case claims 3, which
  // would send the reader past the end of the list.
  const Case cases[] = {
      {"more boundary forms than the record holds", "CQzAcMtjc", 91, "3"},
      {"a count that is negative", "CQzAcMtjc", 91, "-1"},
      {"more outline vertices than given", "CQzAcAreaEnt", 90, "9"},
      {"a version this library does not know", "CQzAcEntity", 70, "7"},
      {"elevation data of a kind that does not exist", "CQzAcEntity", 78, "5"},
      {"an elevation mode beyond both elevations", "CQzAcEntity", 77, "4"},
  };
  const std::string intact = text;
  for (const Case& c : cases) {
    // Starts again from the undamaged text, so that each refusal has one cause and not the sum of
    // the cases before.
    text = intact;
    ASSERT_TRUE(SetValueAfter(c.after, c.code, c.value)) << c.name;
    std::unique_ptr<AcDbDatabase> back;
    dxf::Status st = dxf::ReadDrawing(text, back);
    EXPECT_FALSE(st.ok) << c.name;
    // A refusal for another reason would also give a status that is not ok. The message shows that
    // it was the record that was refused.
    EXPECT_NE(st.error.find("record cannot be read"), std::string::npos) << c.name << ": " << st.error;
  }
}

// Excavations filed before they kept where their own width came from (record version 1, without
// group 291) still read, their width the component's to refresh.
TEST_F(EntTest, AnExcavationOfTheFirstRecordVersionReads) {
  auto* dkw = new CQzAcDkw();
  ASSERT_TRUE(dkw->SetBound(Outline({{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}, {0, 2000, 0}})));
  ASSERT_TRUE(dkw->SetComId(kDkw));
  dkw->SetWskd(450, 1);
  // Sets the flag, so that group 291 is filed with the value 1. That is the text searched for
  // below, and it lets the last check tell a default from a value that was read.
  dkw->SetWskdFromJc(1);
  Append(dkw);
  std::string text;
  ASSERT_TRUE(dxf::WriteDrawing(&db, text).ok);
  const size_t marker = text.find("100\nCQzAcDkw\n");
  ASSERT_NE(marker, std::string::npos);
  // Searched from the subclass marker on, because other subclasses file a version under group 70
  // as well.
  const size_t version = text.find(" 70\n2\n", marker);
  const size_t flag = text.find("291\n1\n", marker);
  ASSERT_NE(version, std::string::npos);
  ASSERT_NE(flag, std::string::npos);
  // The group goes out whole, code line and value line. Half of it left behind would shift every
  // pair that follows.
  text.erase(flag, std::string("291\n1\n").size());
  text.replace(version, std::string(" 70\n2\n").size(), " 70\n1\n");
  std::unique_ptr<AcDbDatabase> back;
  const dxf::Status st = dxf::ReadDrawing(text, back);
  ASSERT_TRUE(st.ok) << st.error;
  AcDbObjectIdArray all;
  back->modelSpaceIds(all);
  ASSERT_EQ(all.length(), 1);
  CQzAcDkw* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, all[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->IsUseWskd(), 1);
  EXPECT_DOUBLE_EQ(read->GetWskd(), 450.0);
  // It was 1 when the excavation was made. A record without the group leaves it at 0, while the
  // width and its use, which the first version did file, are kept.
  EXPECT_EQ(read->IsWskdFromJc(), 0);
  read->close();
}

}  // namespace
