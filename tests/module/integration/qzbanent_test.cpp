// The elevation record: writing it by entity class, reading the records of
// older drawings (sound, short, mistyped), and the upgrade of an older drawing
// that is loaded, upgraded, saved and loaded again.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "arx/db/dictionary.h"
#include "arx/db/xrecord.h"
#include "arx/dxf/dxf_file.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/integration/legacy_records.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;
using legacy_test::AddLegacy;
using legacy_test::Common;

// Tests CQZBanEnt in three steps: writing a record into entities, reading older records from an
// extension dictionary, and the upgrade that moves those older records into the entity and takes
// them out of the dictionary. AddLegacy plants the records, HasLegacy tells which ones are still
// there, and `transcript` collects the messages about damaged ones. The last test does the same
// for a whole drawing from a file and upgrades the saved text once more, which must change
// nothing.
bool HasLegacy(AcDbObjectId id, const wchar_t* name) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  // An entity without an extension dictionary has a null id here, the open fails, and the record
  // counts as absent. A check for a removed record therefore also holds when there is no
  // dictionary at all.
  if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = dict->has(name);
  dict->close();
  return has;
}

class RecordTest : public LogicTest {
 protected:
  void TearDown() override {
    // The project's modes are kept outside the drawing, so a mode set by one test would decide
    // where the next one's values are stored.
    CQzProjectBGModes::Clear();
    LogicTest::TearDown();
  }
  int Mode(AcDbObjectId id) {
    int mode = -1;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { mode = e->GetBGData()->GetBGMode(); });
    return mode;
  }
  // Starts from 0, which is also what an elevation never set reads as; the tests on modes rely on
  // that when they expect 0.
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
  // A fresh record has useDefault = 1, so writing it removes the slab's own elevation: the mode
  // goes from the top mode to 0.
  CQZBanEnt().WriteToEnt(id);
  EXPECT_EQ(Mode(id), 0);
}

TEST_F(RecordTest, SlopedKindsWriteNothing) {
  const AcDbObjectId slab = OwnSlab(4200), raft = AddArea<CQzAcMtjc>(kMtjc);
  CQZBanEnt sloped;
  // The kind alone stops the write. Since useDefault is still 1, a write that went through would
  // have reset the slab's mode to 0, as in the test above.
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
  // The mode decides the side: 3900 becomes the top under the top mode and the bottom under the
  // bottom mode. With both sides kept, one value cannot fill them, so the mode is stored and both
  // stay 0.
  for (const Case& c : cases) {
    // 401 is the component type of cast-in-place slabs. The mode must be set before the write,
    // which is when it is looked up.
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
  // 507 is the type of rafts. A slab would store the value as its bottom under this mode; a raft
  // takes over the mode, but -1800 is dropped.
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
  // Only the arched slab made from it goes into the drawing, so this one still belongs to the
  // test.
  delete flat;
  // useDefault stays at its 1, so the record says "follow"; the start, end and rise are written
  // nevertheless.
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
  // `result` and `damaged` are separate: a damaged record still gives 1, and the damage shows only
  // in the message and in the fields left at their defaults.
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
  // The follow flag 0 turns into useDefault = 0, and the elevation is taken even though no forms
  // come after it.
  cases.push_back({"forms emptied by N = 0", 1, {{L"COMMON", Common(0, 0, -1600)}}, 1, false, [](const CQZBanEnt& r) {
                     EXPECT_EQ(r.pdNames.GetSize(), 0);
                     EXPECT_EQ(r.bg, -1600);
                     EXPECT_EQ(r.useDefault, 0);
                   }});
  cases.push_back({"spherical bottom", 2, {{L"VERSION", acutBuildList(70, 2, 0)}, {L"COMMON", Common(3, 0, 0)},
                                          {L"QXBAN", acutBuildList(40, 2950.0, 0)}},
                   1, false, [](const CQZBanEnt& r) { EXPECT_EQ(r.qbanBottom, 2950); }});
  // The same two records are put on a slab here and on a raft in the next case; only the raft
  // reads the pairs.
  cases.push_back({"earthwork pairs on a slab are not read", 0,
                   {{L"COMMON", Common(0, 1, 0)}, {L"TFFP", acutBuildList(70, 1, 40, 300.0, 41, 0.5, 0)}}, 1, false,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.tffpValues1.length(), 0); }});
  cases.push_back({"earthwork pairs on a raft", 1,
                   {{L"COMMON", Common(0, 1, 0)}, {L"TFFP", acutBuildList(70, 1, 40, 300.0, 41, 0.5, 0)}}, 1, false,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.tffpValues2.length(), 1); }});
  // The count says three forms but one follows. The elevation 5.0 and the follow flag 0 before it
  // were sound, yet neither is kept: a record is taken whole or not at all.
  cases.push_back({"count beyond the chain", 1,
                   {{L"COMMON", acutBuildList(70, 0, 70, 0, 40, 5.0, 70, 3, 1, L"A", 70, 1, 40, 1.0, 41, 2.0, 0)}}, 1,
                   true, [](const CQZBanEnt& r) {
                     EXPECT_EQ(r.bg, 0.0);
                     EXPECT_EQ(r.useDefault, 1);
                   }});
  cases.push_back({"real where a short belongs", 0, {{L"COMMON", acutBuildList(40, 1.0, 70, 0, 40, 5.0, 70, 0, 0)}},
                   1, true, [](const CQZBanEnt& r) { EXPECT_EQ(r.kind, 0); }});
  cases.push_back({"negative count", 1, {{L"COMMON", acutBuildList(70, 0, 70, 0, 40, 5.0, 70, -2, 0)}}, 1, true,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.bg, 0.0); }});
  // One height out of three is there, and even that one is dropped: planeZ1 stays 0 and not 1.
  cases.push_back({"short plane record", 0, {{L"COMMON", Common(1, 0, 0)}, {L"XXBAN", acutBuildList(40, 1.0, 0)}}, 1,
                   true, [](const CQZBanEnt& r) { EXPECT_EQ(r.planeZ1, 0.0); }});
  // A dictionary is enough for the result 1 here, even if it holds none of the older records; with
  // no dictionary at all, as in the first case, it is 0.
  cases.push_back({"a dictionary without older records", 1, {{L"OTHER", acutBuildList(70, 1, 0)}}, 1, false,
                   [](const CQZBanEnt& r) { EXPECT_EQ(r.useDefault, 1); }});
  for (Case& c : cases) {
    // The transcript gathers over the whole test, so the message of an earlier case would
    // otherwise count for this one.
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

// ---- The upgrade of one entity ----

// A raft's per-edge lists as the upgrade finds and leaves them.
struct RaftLists {
  std::vector<std::pair<int, CString>> forms;           // edge, name
  std::vector<std::tuple<int, double, double>> slopes;  // edge, width, coefficient
  // EXPECT_EQ compares through this, element by element and in order, so both lists have to be
  // sorted the same way on either side.
  bool operator==(const RaftLists&) const = default;
};

// GoogleTest finds this by its name and the type's namespace and uses it to show both sides when a
// comparison fails.
void PrintTo(const RaftLists& lists, std::ostream* os) {
  *os << "forms {";
  for (const auto& [edge, name] : lists.forms) *os << " " << edge << ":" << name.ToUtf8();
  *os << " } slopes {";
  for (const auto& [edge, width, coefficient] : lists.slopes) *os << " " << edge << ":" << width << "/" << coefficient;
  *os << " }";
}

class UpgradeTest : public RecordTest {
 protected:
  // A raft with a form on edge 3 and a slope on edge 2 of its own, and the old assignments of
  // names to vertices: A at 0, C at 1, B at 2, and A at vertex 9, beyond its four.
  AcDbObjectId CurrentRaft() {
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
      // The two arrays go together by index: names[i] is the form on vertex vertices[i]. A appears
      // twice, so a name does not stand for one vertex only.
      m->SetPDOld(names, vertices);
    });
    return raft;
  }
  RaftLists Lists(AcDbObjectId raft) {
    RaftLists lists;
    Read<CQzAcMtjc>(raft, [&](CQzAcMtjc* m) {
      CArray<CBjsz, const CBjsz&> forms;
      m->GetPD(forms);
      for (const CBjsz& f : forms) lists.forms.emplace_back(f.GetEdge(), f.GetBjsz());
      CArray<CTffp, const CTffp&> slopes;
      m->GetTFFP(slopes);
      for (const CTffp& t : slopes) lists.slopes.emplace_back(t.GetEdge(), t.GetTFGZ(), t.GetTFFPXS());
    });
    // The order in which the raft holds its entries is of no interest here; sorted by edge they
    // can be compared with lists written by hand.
    std::sort(lists.forms.begin(), lists.forms.end());
    std::sort(lists.slopes.begin(), lists.slopes.end());
    return lists;
  }
  // A sloped entity whose plane rises from 1000 to 1400.
  template <class T>
  AcDbObjectId Sloped(int comId) {
    const AcDbObjectId id = AddArea<T>(comId);
    Write<T>(id, [](T* e) {
      e->SetPtOn(AcGePoint3d(0, 0, 1000), AcGePoint3d(4000, 0, 1400), AcGePoint3d(0, 3000, 1000));
      // Together with the three points this makes IsXEnt answer 1; ExpectPlaneKept checks that as
      // well as the heights.
      e->SetLean(1);
    });
    return id;
  }
  void ExpectPlaneKept(AcDbObjectId id) {
    EXPECT_EQ(CCompLogicBan::Instance()->IsXEnt(id), 1);
    Read<CQzAcAreaEnt>(id, [](CQzAcAreaEnt* e) {
      // The heights differ from the 2000 of the older plane records in the cases, so a plane
      // overwritten from such a record would show.
      EXPECT_EQ(e->GetPtOn1().z, 1000);
      EXPECT_EQ(e->GetPtOn2().z, 1400);
    });
  }
  // "TFFP": the count, then the pairs (width, coefficient).
  static resbuf* Tffp(std::vector<std::pair<double, double>> pairs) {
    resbuf* head = acutBuildList(70, static_cast<int>(pairs.size()), 0);
    resbuf* tail = head;
    for (auto [width, coefficient] : pairs) {
      tail->rbnext = acutBuildList(40, width, 40, coefficient, 0);
      // Each pair adds two links to the chain, so the tail moves on by two. Without pairs the
      // chain is just the count 0.
      tail = tail->rbnext->rbnext;
    }
    return head;
  }
};

TEST_F(UpgradeTest, OlderRecordsReplaceWhatTheyHoldAndOnlyThat) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId()> make;
    std::vector<std::pair<const wchar_t*, resbuf*>> records;
    // 1 when at least one older record was taken over, else 0. A damaged record beside a sound one
    // still gives 1.
    int result;
    const wchar_t* damaged;            // the record reported as damaged
    std::vector<const wchar_t*> left;  // older records still in the dictionary afterwards
    std::vector<const wchar_t*> gone;  // records the upgrade took out
    std::function<void(AcDbObjectId)> check;
  };
  // What CurrentRaft sets up on its own. A case that expects it, or one of its two lists, says
  // that the upgrade did not touch that part.
  const RaftLists current{{{3, L"D"}}, {{2, 300, 0.5}}};
  const auto raft = [this] { return CurrentRaft(); };
  const auto ownSlab = [this] { return OwnSlab(4200); };
  const auto topStays = [this](AcDbObjectId id) { EXPECT_EQ(Top(id), 4200); };
  const auto listsAre = [this](RaftLists expected) {
    // `expected` is copied into the lambda, as it is a parameter that is gone by the time the case
    // runs.
    return [this, expected](AcDbObjectId id) { EXPECT_EQ(Lists(id), expected); };
  };
  const auto planeKept = [this](AcDbObjectId id) { ExpectPlaneKept(id); };
  std::vector<Case> cases;
  cases.push_back({"no extension dictionary",
                   [this] {
                     const AcDbObjectId id = Sloped<CQzAcBan>(kBan);
                     Write<CQzAcBan>(id, [](CQzAcBan* b) {
                       b->SetBGMode(OdBGData::kBGDing);
                       b->SetDingBG(4200);
                     });
                     return id;
                   },
                   {}, 0, nullptr, {}, {},
                   [&](AcDbObjectId id) {
                     topStays(id);
                     planeKept(id);
                   }});
  // Here the result is 0, while ReadFromXData gives 1 for the same kind of dictionary: the upgrade
  // counts only records it took over. The foreign record stays in place.
  cases.push_back({"a dictionary without older records", raft, {{L"OTHER", acutBuildList(70, 1, 0)}}, 0, nullptr,
                   {L"OTHER"}, {}, listsAre(current)});
  // The chain ends after two values, before the elevation. The slab keeps its 4200, and the
  // damaged record is left in the dictionary.
  cases.push_back({"damaged settings", ownSlab, {{L"COMMON", acutBuildList(70, 0, 70, 0, 0)}}, 0, L"COMMON",
                   {L"COMMON"}, {}, topStays});
  // The slab's own 4200 gives way to the older 4100, and the version record goes out together with
  // the settings.
  cases.push_back({"flat slab's own elevation", ownSlab,
                   {{L"VERSION", acutBuildList(70, 3, 0)}, {L"COMMON", Common(0, 0, 4100)}}, 1, nullptr, {},
                   {L"VERSION", L"COMMON"}, [](AcDbObjectId id) {
                     double top = 0, bottom = 0;
                     CCompLogicBan::Instance()->GetBG(id, top, bottom);
                     EXPECT_EQ(top, 4100);
                   }});
  // A name not among the older forms (C) and a vertex beyond the raft (9) are dropped; the
  // raft's own form on edge 3 goes with the rest; the slopes are not the settings' business.
  cases.push_back({"raft's forms replaced whole", raft,
                   {{L"COMMON", Common(0, 0, -1600, {{L"A", 1, 100, 200}, {L"B", 2, 300, 400}})}}, 1, nullptr, {},
                   {L"COMMON"}, listsAre({{{0, L"A"}, {2, L"B"}}, {{2, 300, 0.5}}})});
  // A sound record with no forms is a statement too: it removes the raft's form on edge 3. Only a
  // missing or damaged record leaves the forms alone.
  cases.push_back({"settings without forms clear them", raft, {{L"COMMON", Common(0, 1, 0)}}, 1, nullptr, {},
                   {L"COMMON"}, listsAre({{}, {{2, 300, 0.5}}})});
  // Four edges: the fifth pair has none; the forms are not the earthwork record's business.
  cases.push_back({"raft's slopes replaced by the older pairs", raft,
                   {{L"TFFP", Tffp({{250, 0.3}, {260, 0.4}, {270, 0.6}, {280, 0.7}, {290, 0.8}})}}, 1, nullptr, {},
                   {L"TFFP"},
                   listsAre({{{3, L"D"}}, {{0, 250, 0.3}, {1, 260, 0.4}, {2, 270, 0.6}, {3, 280, 0.7}}})});
  cases.push_back({"an earthwork record without pairs clears the slopes", raft, {{L"TFFP", Tffp({})}}, 1, nullptr,
                   {}, {L"TFFP"}, listsAre({{{3, L"D"}}, {}})});
  // The count is 2 but only one pair follows. Each record is judged by itself: the settings are
  // applied and removed, while the earthwork record stays and the raft keeps its slope.
  cases.push_back({"damaged earthwork record", raft,
                   {{L"COMMON", Common(0, 1, 0, {{L"A", 1, 100, 200}})},
                    {L"TFFP", acutBuildList(70, 2, 40, 1.0, 40, 2.0, 0)}},
                   1, L"TFFP", {L"TFFP"}, {L"COMMON"}, listsAre({{{0, L"A"}}, {{2, 300, 0.5}}})});
  // The plane record is neither used nor removed, and it is not reported as damaged: the heights
  // remain 1000 and 1400.
  cases.push_back({"sloped slab keeps its plane", [this] { return Sloped<CQzAcBan>(kBan); },
                   {{L"COMMON", Common(1, 0, 0)}, {L"XXBAN", acutBuildList(40, 2000.0, 40, 2000.0, 40, 2000.0, 0)}},
                   1, nullptr, {L"XXBAN"}, {L"COMMON"}, planeKept});
  // The plane of a sloped raft is left alone as for the slab, but the forms in the settings are
  // still taken: A was assigned to vertex 1, so it ends up on edge 1.
  cases.push_back({"sloped raft keeps its plane and gets its forms",
                   [this] {
                     const AcDbObjectId id = Sloped<CQzAcMtjc>(kMtjc);
                     Write<CQzAcMtjc>(id, [](CQzAcMtjc* m) {
                       CStringArray names;
                       names.Add(L"A");
                       AcArray<int> vertices;
                       vertices.append(1);
                       m->SetPDOld(names, vertices);
                     });
                     return id;
                   },
                   {{L"COMMON", Common(4, 0, 0, {{L"A", 1, 100, 200}})},
                    {L"XMTJC", acutBuildList(40, 2000.0, 40, 2000.0, 40, 2000.0, 0)}},
                   1, nullptr, {L"XMTJC"}, {L"COMMON"},
                   [&](AcDbObjectId id) {
                     planeKept(id);
                     EXPECT_EQ(Lists(id), (RaftLists{{{1, L"A"}}, {}}));
                   }});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript.clear();
    // The entity is made only now, so each case works on one of its own.
    const AcDbObjectId id = c.make();
    for (auto& [name, chain] : c.records) AddLegacy(id, name, chain);
    // A new record object each time, so nothing read for one entity can reach the next.
    EXPECT_EQ(CQZBanEnt().UpgradeFromXData(id), c.result);
    c.check(id);
    EXPECT_EQ(Printed(L"已损坏"), c.damaged != nullptr) << transcript;
    // The message must name the right record, which matters where an entity has a sound one and a
    // damaged one.
    if (c.damaged) {
      EXPECT_TRUE(Printed((L"旧版标高数据\"" + std::wstring(c.damaged) + L"\"已损坏").c_str())) << transcript;
    }
    for (const wchar_t* name : c.left) EXPECT_TRUE(HasLegacy(id, name)) << CString(name).ToUtf8();
    for (const wchar_t* name : c.gone) EXPECT_FALSE(HasLegacy(id, name)) << CString(name).ToUtf8();
  }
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
  // The plane is level at 0, while the older record gives 1000, 1400 and 1000, so the test can
  // tell whether those heights were used.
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
  // The bottom comes first and the top second: the test reads back 3700 as the top and 3000 as the
  // bottom.
  AddLegacy(l, L"LXBAN", acutBuildList(40, 3000.0, 40, 3700.0, 0));

  auto* raft = new CQzAcMtjc();
  rect(raft);
  // The raft has a form of its own on edge 3, so that the upgrade has something to replace and not
  // just to add.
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
  // Five forms are announced and none follows, which makes the record damaged. The elevation 1.0
  // in it must not replace the slab's own 3333.
  AddLegacy(d, L"COMMON", acutBuildList(70, 0, 70, 0, 40, 1.0, 70, 5, 0));
}

// Upgrades every entity of the drawing; the drawing's text afterwards.
std::string UpgradeAndSave(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  // Results are ignored: a drawing may well hold entities with nothing to upgrade, and what counts
  // is the text saved afterwards.
  for (int i = 0; i < ids.length(); ++i) CQZBanEnt().UpgradeFromXData(ids[i]);
  std::string text;
  EXPECT_TRUE(dxf::WriteDrawing(db, text).ok);
  return text;
}

TEST_F(LogicTest, OlderDrawingLoadsUpgradesAndSavesAndASecondLoadChangesNothing) {
  // With the variable set, the test writes the file first and then reads that same file; without
  // it, the stored drawing is the input.
  if (std::getenv("VORNIK_WRITE_FIXTURES")) {
    BuildOlderDrawing([this](CQzAcEntity* e, int com) { return Add(e, com); });
    ASSERT_TRUE(dxf::WriteDrawingFile(&db, kFixture).ok);
  }
  std::unique_ptr<AcDbDatabase> older;
  const dxf::Status read = dxf::ReadDrawingFile(kFixture, older);
  ASSERT_TRUE(read.ok) << read.error;
  // The loaded drawing has to be the working one while its entities are upgraded and read. It is
  // swapped again for the second load and set back to the fixture's at the end, since both loaded
  // drawings are destroyed with this test.
  acdbHostApplicationServices()->setWorkingDatabase(older.get());
  const std::string first = UpgradeAndSave(older.get());
  // This comes from the last slab, the only one whose settings record is cut short.
  EXPECT_TRUE(Printed(L"旧版标高数据\"COMMON\"已损坏")) << transcript;

  AcDbObjectIdArray ids;
  older->modelSpaceIds(ids);
  // Guards the fixed indexes below: one entity for each `add` in BuildOlderDrawing.
  ASSERT_EQ(ids.length(), 8);
  CCompLogicBan* logic = CCompLogicBan::Instance();
  double a = 0, b = 0, c = 0;
  logic->GetBG(ids[0], a, b);
  EXPECT_EQ(a, 4100);
  // The sloped slab's plane is the slope operations' business: the older heights stay unused.
  EXPECT_EQ(logic->IsXEnt(ids[1]), 0);
  {
    CQzAcBan* sloped = nullptr;
    // Still 0 and not the 1400 of the older record, which agrees with IsXEnt giving 0.
    ASSERT_EQ(acdbOpenObject(sloped, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(sloped->GetPtOn2().z, 0.0);
    sloped->close();
  }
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
    EXPECT_EQ(forms.GetSize(), 2);  // the older forms on edges 0 and 2, in place of the raft's own
    CTffp slope;
    EXPECT_EQ(raft->GetTFFP(0, slope), 1);  // the older earthwork pair
    EXPECT_EQ(slope.GetTFGZ(), 300);
    EXPECT_EQ(slope.GetTFFPXS(), 0.5);
    raft->close();
  }

  std::unique_ptr<AcDbDatabase> again;
  // Loads the text just saved, so the drawing in the file stays the older one for the next run.
  ASSERT_TRUE(dxf::ReadDrawing(first, again).ok);
  acdbHostApplicationServices()->setWorkingDatabase(again.get());
  // The damaged record and the unused plane heights are still in this drawing and are met again,
  // but the saved text must come out the same to the last character.
  EXPECT_EQ(UpgradeAndSave(again.get()), first);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
