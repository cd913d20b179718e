// The elevation record: writing it by entity class, reading the records of
// older drawings (sound, short, mistyped), and the upgrade of an older drawing
// that is loaded, upgraded, saved and loaded again.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "arx/db/dictionary.h"
#include "arx/db/xrecord.h"
#include "arx/dxf/dxf_file.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;

// Puts an older settings record into the entity's extension dictionary.
void AddLegacy(AcDbObjectId id, const wchar_t* name, resbuf* chain) {
  AcRbHolder hold(chain);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  if (obj->extensionDictionary().isNull()) {
    ASSERT_EQ(obj->createExtensionDictionary(), Acad::eOk);
  }
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbXrecord();
  AcDbObjectId recordId;
  ASSERT_EQ(dict->setAt(name, record, recordId), Acad::eOk);
  ASSERT_EQ(record->setFromRbChain(*hold.get()), Acad::eOk);
  record->close();
  dict->close();
}

// "COMMON": kind, follow flag, elevation, then the old boundary forms (name, type, a, b).
resbuf* Common(int kind, int follow, double bg, std::vector<std::tuple<const wchar_t*, int, double, double>> forms = {}) {
  resbuf* head = acutBuildList(70, kind, 70, follow, 40, bg, 70, static_cast<int>(forms.size()), 0);
  resbuf* tail = head;
  while (tail->rbnext) tail = tail->rbnext;
  for (const auto& [name, type, a, b] : forms) {
    tail->rbnext = acutBuildList(1, name, 70, type, 40, a, 41, b, 0);
    while (tail->rbnext) tail = tail->rbnext;
  }
  return head;
}

bool HasLegacy(AcDbObjectId id, const wchar_t* name) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = dict->has(name);
  dict->close();
  return has;
}

class RecordTest : public LogicTest {
 protected:
  void TearDown() override {
    CQzProjectBGModes::Clear();
    LogicTest::TearDown();
  }
  int Mode(AcDbObjectId id) {
    int mode = -1;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { mode = e->GetBGData()->GetBGMode(); });
    return mode;
  }
  double Top(AcDbObjectId id) {
    double v = 0;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { v = e->GetDingBG(); });
    return v;
  }
  double Bottom(AcDbObjectId id) {
    double v = 0;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { v = e->GetDiBG(); });
    return v;
  }
  AcDbObjectId OwnSlab(double top) {
    const AcDbObjectId id = AddArea<CQzAcBan>(kBan);
    Write<CQzAcBan>(id, [&](CQzAcBan* b) {
      b->SetBGMode(OdBGData::kBGDing);
      b->SetDingBG(top);
    });
    return id;
  }
};

TEST_F(RecordTest, FreshRecordMakesASlabFollowItsComponent) {
  const AcDbObjectId id = OwnSlab(4200);
  CQZBanEnt().WriteToEnt(id);
  EXPECT_EQ(Mode(id), 0);
}

TEST_F(RecordTest, SlopedKindsWriteNothing) {
  const AcDbObjectId slab = OwnSlab(4200), raft = AddArea<CQzAcMtjc>(kMtjc);
  CQZBanEnt sloped;
  sloped.kind = CQZBanEnt::kXBan;
  sloped.WriteToEnt(slab);
  sloped.kind = CQZBanEnt::kXMtjc;
  sloped.WriteToEnt(raft);
  EXPECT_EQ(Mode(slab), OdBGData::kBGDing);
  EXPECT_EQ(Top(slab), 4200);
  EXPECT_EQ(Mode(raft), 0);
}

TEST_F(RecordTest, FlatValueIsStoredUnderTheProjectsMode) {
  struct Case {
    int mode;
    double top, bottom;
  } cases[] = {{OdBGData::kBGDing, 3900, 0}, {OdBGData::kBGDi, 0, 3900}, {OdBGData::kBGBoth, 0, 0}};
  for (const Case& c : cases) {
    CQzProjectBGModes::Set(401, c.mode);
    const AcDbObjectId id = AddArea<CQzAcBan>(kBan);
    CQZBanEnt record;
    record.useDefault = 0;
    record.bg = 3900;
    record.WriteToEnt(id);
    EXPECT_EQ(Mode(id), c.mode);
    EXPECT_EQ(Top(id), c.top) << c.mode;
    EXPECT_EQ(Bottom(id), c.bottom) << c.mode;
  }
}

TEST_F(RecordTest, RaftUnderTheBottomModeGetsTheModeAndNoValue) {
  CQzProjectBGModes::Set(507, OdBGData::kBGDi);
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  CQZBanEnt record;
  record.useDefault = 0;
  record.bg = -1800;
  record.WriteToEnt(raft);
  EXPECT_EQ(Mode(raft), OdBGData::kBGDi);
  EXPECT_EQ(Bottom(raft), 0);
}

TEST_F(RecordTest, IrregularArchedSlabKeepsItsOwnValuesEvenWhenFollowing) {
  auto* flat = new CQzAcBan();
  flat->SetBound(Rect(0, 0, 6000, 3000));
  const AcDbObjectId id = Add(new CQzAcGBan(*flat), kGBan);
  delete flat;
  CQZBanEnt record;
  record.gbanStartBG = 2900;
  record.gbanEndBG = 3100;
  record.gbanRise = 350;
  record.WriteToEnt(id);
  Read<CQzAcGBan>(id, [](CQzAcGBan* g) {
    EXPECT_EQ(g->GetStartBGSelf(), 2900);
    EXPECT_EQ(g->GetEndBGSelf(), 3100);
    EXPECT_EQ(g->GetGGSelf(), 350);
  });
}

TEST_F(RecordTest, OlderRecordsAreReadByPositionAndType) {
  struct Case {
    const char* name;
    int entity;  // 0 slab, 1 raft, 2 spherical slab
    std::vector<std::pair<const wchar_t*, resbuf*>> records;
    int result;
    bool damaged;
    std::function<void(const CQZBanEnt&)> check;
  };
  std::vector<Case> cases;
  cases.push_back({"no older records", 0, {}, 0, false, [](const CQZBanEnt& r) {
                     EXPECT_EQ(r.useDefault, 1);
                     EXPECT_EQ(r.bg, 0.0);
                   }});
  cases.push_back({"forms emptied by N = 0", 1, {{L"COMMON", Common(0, 0, -1600)}}, 1, false, [](const CQZBanEnt& r) {
                     EXPECT_EQ(r.pdNames.GetSize(), 0);
                     EXPECT_EQ(r.bg, -1600);
                     EXPECT_EQ(r.useDefault, 0);
                   }});
  cases.push_back({"spherical bottom", 2, {{L"VERSION", acutBuildList(70, 2, 0)}, {L"COMMON", Common(3, 0, 0)},
                                          {L"QXBAN", acutBuildList(40, 2950.0, 0)}},
                   1, false, [](const CQZBanEnt& r) { EXPECT_EQ(r.qbanBottom, 2950); }});
  cases.push_back({"earthwork pairs on a slab are not read", 0,
                   {{L"COMMON", Common(0, 1, 0)}, {L"TFFP", acutBuildList(70, 1, 40, 300.0, 41, 0.5, 0)}}, 1, false,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.tffpValues1.length(), 0); }});
  cases.push_back({"earthwork pairs on a raft", 1,
                   {{L"COMMON", Common(0, 1, 0)}, {L"TFFP", acutBuildList(70, 1, 40, 300.0, 41, 0.5, 0)}}, 1, false,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.tffpValues2.length(), 1); }});
  cases.push_back({"count beyond the chain", 1,
                   {{L"COMMON", acutBuildList(70, 0, 70, 0, 40, 5.0, 70, 3, 1, L"A", 70, 1, 40, 1.0, 41, 2.0, 0)}}, 0,
                   true, [](const CQZBanEnt& r) {
                     EXPECT_EQ(r.bg, 0.0);
                     EXPECT_EQ(r.useDefault, 1);
                   }});
  cases.push_back({"real where a short belongs", 0, {{L"COMMON", acutBuildList(40, 1.0, 70, 0, 40, 5.0, 70, 0, 0)}},
                   0, true, [](const CQZBanEnt& r) { EXPECT_EQ(r.kind, 0); }});
  cases.push_back({"negative count", 1, {{L"COMMON", acutBuildList(70, 0, 70, 0, 40, 5.0, 70, -2, 0)}}, 0, true,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.bg, 0.0); }});
  cases.push_back({"short plane record", 0, {{L"COMMON", Common(1, 0, 0)}, {L"XXBAN", acutBuildList(40, 1.0, 0)}}, 1,
                   true, [](const CQZBanEnt& r) { EXPECT_EQ(r.planeZ1, 0.0); }});
  for (Case& c : cases) {
    transcript.clear();
    const AcDbObjectId id = c.entity == 0   ? AddArea<CQzAcBan>(kBan)
                            : c.entity == 1 ? AddArea<CQzAcMtjc>(kMtjc)
                                            : AddArea<CQzAcQBan>(kQBan);
    for (auto& [name, chain] : c.records) AddLegacy(id, name, chain);
    CQZBanEnt record;
    EXPECT_EQ(record.ReadFromXData(id), c.result) << c.name;
    c.check(record);
    EXPECT_EQ(Printed(L"已损坏"), c.damaged) << c.name << ": " << transcript;
  }
}

TEST_F(RecordTest, UpgradeWithoutOlderDataChangesNothing) {
  const AcDbObjectId slab = OwnSlab(4200);
  Write<CQzAcBan>(slab, [](CQzAcBan* b) {
    b->SetPtOn(AcGePoint3d(0, 0, 1000), AcGePoint3d(4000, 0, 1400), AcGePoint3d(0, 3000, 1000));
    b->SetXBan(1);
  });
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) { m->AddPD(CBjsz(1, L"D", 1, 50, 60)); });
  // An extension dictionary that holds something else is no older data either.
  AddLegacy(raft, L"OTHER", acutBuildList(70, 1, 0));
  for (AcDbObjectId id : {slab, raft}) EXPECT_EQ(CQZBanEnt().UpgradeFromXData(id), 0);
  EXPECT_EQ(Top(slab), 4200);
  EXPECT_EQ(CCompLogicBan::Instance()->IsXEnt(slab), 1);
  Read<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    CBjsz form;
    EXPECT_EQ(m->GetPD(1, form), 1);
    EXPECT_EQ(form.GetBjsz(), CString(L"D"));
  });
}

TEST_F(RecordTest, RaftUpgradeReplacesOnlyTheEdgesTheOlderFormsName) {
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    m->AddPD(CBjsz(3, L"D", 1, 50, 60));
    m->AddTFFP(CTffp(2, 300, 0.5));
    CStringArray names;
    AcArray<int> vertices;
    for (auto [name, vertex] : {std::pair{L"A", 0}, {L"C", 1}, {L"B", 2}, {L"A", 9}}) {
      names.Add(name);
      vertices.append(vertex);
    }
    m->SetPDOld(names, vertices);
  });
  AddLegacy(raft, L"COMMON", Common(0, 0, -1600, {{L"A", 1, 100, 200}, {L"B", 2, 300, 400}}));
  ASSERT_EQ(CQZBanEnt().UpgradeFromXData(raft), 1);
  Read<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    CArray<CBjsz, const CBjsz&> forms;
    m->GetPD(forms);
    ASSERT_EQ(forms.GetSize(), 3);  // edge 3 kept; edges 0 and 2 from the older forms
    CBjsz form;
    ASSERT_EQ(m->GetPD(0, form), 1);
    EXPECT_EQ(form.GetA(), 100);
    ASSERT_EQ(m->GetPD(2, form), 1);
    EXPECT_EQ(form.GetBjsz(), CString(L"B"));
    EXPECT_EQ(m->GetPD(1, form), 0);  // its name is not among the older forms
    CTffp slope;
    EXPECT_EQ(m->GetTFFP(2, slope), 1);
    EXPECT_EQ(slope.GetTFFPXS(), 0.5);
  });
  EXPECT_FALSE(HasLegacy(raft, L"COMMON"));
}

TEST_F(RecordTest, DamagedRecordIsSkippedAndStaysForALaterLook) {
  const AcDbObjectId slab = OwnSlab(4200);
  AddLegacy(slab, L"COMMON", acutBuildList(70, 0, 70, 0, 0));
  EXPECT_EQ(CQZBanEnt().UpgradeFromXData(slab), 0);
  EXPECT_TRUE(Printed(L"旧版标高数据\"COMMON\"已损坏"));
  EXPECT_EQ(Top(slab), 4200);
  EXPECT_TRUE(HasLegacy(slab, L"COMMON"));
}

// ---- An older drawing ----

const char* kFixture = VORNIK_TEST_DATA "/module/integration/fixtures/older-elevation-records.dxf";

// Builds the older drawing: entities of every kind the record reads, each with the records an
// older version kept for it. Run with VORNIK_WRITE_FIXTURES=1 to write it anew.
void BuildOlderDrawing(std::function<AcDbObjectId(CQzAcEntity*, int)> add) {
  const auto rect = [](CQzAcAreaEnt* e) { e->SetBound(Rect(0, 0, 4000, 3000)); };
  auto* slab = new CQzAcBan();
  rect(slab);
  const AcDbObjectId s = add(slab, kBan);
  AddLegacy(s, L"VERSION", acutBuildList(70, 3, 0));
  AddLegacy(s, L"COMMON", Common(0, 0, 4100));

  auto* sloped = new CQzAcBan();
  rect(sloped);
  sloped->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), AcGePoint3d(0, 3000, 0));
  const AcDbObjectId x = add(sloped, kBan);
  AddLegacy(x, L"COMMON", Common(1, 0, 0));
  AddLegacy(x, L"XXBAN", acutBuildList(40, 1000.0, 40, 1400.0, 40, 1000.0, 0));

  auto* dome = new CQzAcQBan();
  rect(dome);
  const AcDbObjectId q = add(dome, kQBan);
  AddLegacy(q, L"COMMON", Common(3, 0, 0));
  AddLegacy(q, L"QXBAN", acutBuildList(40, 2950.0, 0));

  const AcDbObjectId g = add(new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), kGBan);
  AddLegacy(g, L"COMMON", Common(2, 0, 0));
  AddLegacy(g, L"GXBAN", acutBuildList(40, 2900.0, 40, 2900.0, 40, 0.0, 0));

  auto* lx = new CQzAcBan();
  rect(lx);
  lx->SetLx(1);
  const AcDbObjectId l = add(lx, kLxBan);
  AddLegacy(l, L"COMMON", Common(5, 0, 0));
  AddLegacy(l, L"LXBAN", acutBuildList(40, 3000.0, 40, 3700.0, 0));

  auto* raft = new CQzAcMtjc();
  rect(raft);
  raft->AddPD(CBjsz(3, L"D", 1, 50, 60));
  CStringArray names;
  AcArray<int> vertices;
  names.Add(L"A");
  vertices.append(0);
  names.Add(L"B");
  vertices.append(2);
  raft->SetPDOld(names, vertices);
  const AcDbObjectId m = add(raft, kMtjc);
  AddLegacy(m, L"COMMON", Common(0, 0, -1600, {{L"A", 1, 100, 200}, {L"B", 2, 300, 400}}));
  AddLegacy(m, L"TFFP", acutBuildList(70, 1, 40, 300.0, 40, 0.5, 0));

  auto* stair = new CQzAcLouTi();
  stair->SetInsertPt(AcGePoint3d(9000, 0, 0));
  const AcDbObjectId st = add(stair, kLouTi);
  AddLegacy(st, L"COMMON", Common(0, 0, 150));

  auto* damaged = new CQzAcBan();
  rect(damaged);
  damaged->SetBGMode(OdBGData::kBGDing);
  damaged->SetDingBG(3333);
  const AcDbObjectId d = add(damaged, kBan);
  AddLegacy(d, L"COMMON", acutBuildList(70, 0, 70, 0, 40, 1.0, 70, 5, 0));
}

// Upgrades every entity of the drawing; the drawing's text afterwards.
std::string UpgradeAndSave(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  for (int i = 0; i < ids.length(); ++i) CQZBanEnt().UpgradeFromXData(ids[i]);
  std::string text;
  EXPECT_TRUE(dxf::WriteDrawing(db, text).ok);
  return text;
}

TEST_F(LogicTest, OlderDrawingLoadsUpgradesAndSavesAndASecondLoadChangesNothing) {
  if (std::getenv("VORNIK_WRITE_FIXTURES")) {
    BuildOlderDrawing([this](CQzAcEntity* e, int com) { return Add(e, com); });
    ASSERT_TRUE(dxf::WriteDrawingFile(&db, kFixture).ok);
  }
  std::unique_ptr<AcDbDatabase> older;
  const dxf::Status read = dxf::ReadDrawingFile(kFixture, older);
  ASSERT_TRUE(read.ok) << read.error;
  acdbHostApplicationServices()->setWorkingDatabase(older.get());
  const std::string first = UpgradeAndSave(older.get());
  EXPECT_TRUE(Printed(L"旧版标高数据\"COMMON\"已损坏")) << transcript;

  AcDbObjectIdArray ids;
  older->modelSpaceIds(ids);
  ASSERT_EQ(ids.length(), 8);
  CCompLogicBan* logic = CCompLogicBan::Instance();
  double a = 0, b = 0, c = 0;
  logic->GetBG(ids[0], a, b);
  EXPECT_EQ(a, 4100);
  logic->GetBG(ids[1], a, b);
  EXPECT_NEAR(a, 1000, 1e-9);
  EXPECT_NEAR(b, 1400, 1e-9);
  logic->GetBG(ids[2], a, b);
  EXPECT_EQ(a, 2950);
  logic->GetGBanBG(ids[3], a, b, c);
  EXPECT_EQ(a, 2900);
  logic->GetBG(ids[4], a, b);
  EXPECT_EQ(a, 3700);
  EXPECT_EQ(b, 3000);
  logic->GetBG(ids[5], a, b);
  EXPECT_EQ(a, -1600);
  logic->GetBG(ids[6], a, b);
  EXPECT_EQ(a, 150);
  logic->GetBG(ids[7], a, b);
  EXPECT_EQ(a, 3333);  // damaged: it keeps its own data
  {
    CQzAcMtjc* raft = nullptr;
    ASSERT_EQ(acdbOpenObject(raft, ids[5], AcDb::kForRead), Acad::eOk);
    CArray<CBjsz, const CBjsz&> forms;
    raft->GetPD(forms);
    EXPECT_EQ(forms.GetSize(), 3);
    raft->close();
  }

  std::unique_ptr<AcDbDatabase> again;
  ASSERT_TRUE(dxf::ReadDrawing(first, again).ok);
  acdbHostApplicationServices()->setWorkingDatabase(again.get());
  EXPECT_EQ(UpgradeAndSave(again.get()), first);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
