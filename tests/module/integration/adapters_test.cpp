// The generic-command adapters over one entity of every kind: the selection context, the
// height adjustment's parameters and their apply, the surface elevation of a slab, and the
// selection adapter run by the suite's manager on the user's picks.
#include <map>
#include <memory>

#include "integration/CommandSelectBan.h"
#include "integration/GenCommandGDTZBan.h"
#include "integration/GenCommandSBTGBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/integration/kinds_fixture.h"
#include "platform/suite/QzArxCore/interact_fixture.h"

namespace {

using namespace logic_test;

// KindsFixture supplies one entity of each kind under a name, "null id" among them. The helpers
// here drive one adapter directly, without the suite's manager; the last tests go through the
// manager with scripted picks.
class AdaptersTest : public KindsFixture {
 protected:
  // The keys the selection adapter fills for the entity, in order; the context itself in `out`.
  std::vector<CString> SelectContext(const std::string& name, CGenCommandContext* out = nullptr) {
    CCommandSelectBan select;
    select.SetObjId(Named(name).id);
    // The result is 1 for every kind, also for those that fill no key, so an empty key list and
    // not the result tells that an entity gives no context.
    EXPECT_EQ(select.DoOPImp(), 1) << name;
    if (out) select.GetValues(*out);
    return select.GetContext().Keys();
  }
  // Both elevations as the logic reads them.
  std::pair<double, double> BG(AcDbObjectId id) {
    // An elevation that GetBG does not set stays at -1.
    double a = -1, b = -1;
    CCompLogicBan::Instance()->GetBG(id, a, b);
    return {a, b};
  }
  // The height adjustment as the suite runs it: parameters listed, then the values and the follow
  // flag confirmed, then applied. The apply's result.
  int Adjust(AcDbObjectId id, const AcArray<double>& values, int follow) {
    CGenCommandGDTZBan heights;
    heights.SetObjId(id);
    heights.CollectObjParms();
    // Has to come after CollectObjParms, which fills the same array with the entity's present
    // elevations; set earlier, the values would not be the ones applied.
    heights.GetParmValues() = values;
    heights.SetFollow(follow);
    return heights.DoOPImp();
  }
  // The script line that picks the entity.
  std::wstring Pick(const std::string& name) const {
    // "@" and the entity's handle; several of these joined by spaces make one answer.
    return std::wstring(L"@") + Named(name).id.handle().text().GetString();
  }
  // Gives the entity an elevation of its own in place of its component's. The record is read first
  // so that its other fields are written back as they were.
  void OwnElevation(AcDbObjectId id, double bg) {
    CQZBanEnt record;
    record.ReadFromEnt(id);
    record.useDefault = 0;
    record.bg = bg;
    record.WriteToEnt(id);
  }
};

// The order counts, since the lists are compared whole. The slope flag comes last in both, under a
// different key for slabs and rafts, and the test below reads it through keys.back().
const std::vector<CString> kSlabKeys = {L"comid", L"pton1", L"pton2", L"pton3", L"TOPBG", L"ISXBAN"};
const std::vector<CString> kRaftKeys = {L"comid", L"pton1", L"pton2", L"pton3", L"TOPBG", L"ISXMTJC"};

TEST_F(AdaptersTest, SelectionContextByKind) {
  struct Case {
    const char* entity;
    std::vector<CString> keys;
    // Null marks a kind for which the context stays empty, and its values are not looked up.
    const wchar_t* comId;  // for a filled context
    double top;
    int sloped;
  } cases[] = {
      {"slab", kSlabKeys, L"1", 6000, 0},
      {"sloped slab", kSlabKeys, L"1", 6000, 1},
      {"precast", kSlabKeys, L"2", 3500, 0},
      {"precast LX", kSlabKeys, L"2", 3500, 0},
      {"arched", kSlabKeys, L"3", 0, 0},  // its component keeps no top elevation
      {"spherical", kSlabKeys, L"4", 0, 0},
      {"LX", {}, nullptr, 0, 0},
      {"raft", kRaftKeys, L"7", -1500, 0},
      {"stair", {L"comid"}, L"8", 0, 0},
      {"sump pit", {}, nullptr, 0, 0},
      {"stair slab", {}, nullptr, 0, 0},
      {"excavation", {}, nullptr, 0, 0},
      {"basement", {}, nullptr, 0, 0},
      {"ridge line", {}, nullptr, 0, 0},
      {"haunch", {}, nullptr, 0, 0},
      {"hole", {}, nullptr, 0, 0},
      {"wall", {}, nullptr, 0, 0},
      {"null id", {}, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    CGenCommandContext context;
    EXPECT_EQ(SelectContext(c.entity, &context), c.keys) << c.entity;
    if (!c.comId) continue;
    CString com;
    EXPECT_TRUE(context.GetValue(CMD_PARAM::PARAM_COMID, com)) << c.entity;
    EXPECT_EQ(com, CString(c.comId)) << c.entity;
    // A stair gives its component id and nothing else, so there is no elevation or slope to read.
    if (c.keys.size() == 1) continue;
    double top = -1;
    EXPECT_TRUE(context.GetValue(L"TOPBG", top)) << c.entity;
    EXPECT_DOUBLE_EQ(top, c.top) << c.entity;
    int sloped = -1;
    EXPECT_TRUE(context.GetValue(c.keys.back(), sloped)) << c.entity;
    EXPECT_EQ(sloped, c.sloped) << c.entity;
  }
}

TEST_F(AdaptersTest, SelectionContextTakesOwnElevationsAndPlanePoints) {
  const AcDbObjectId raft = Named("raft").id;
  // The raft's component has -1500, as the table above shows, so -900 can only come from the
  // entity's own record.
  OwnElevation(raft, -900);
  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    m->SetPtOn(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9));
  });
  CGenCommandContext context;
  SelectContext("raft", &context);
  double top = 0;
  EXPECT_TRUE(context.GetValue(L"TOPBG", top));
  EXPECT_DOUBLE_EQ(top, -900);
  AcGePoint3d p2;
  EXPECT_TRUE(context.GetValue(L"pton2", p2));
  EXPECT_EQ(p2, AcGePoint3d(4, 5, 6));

  // A stair of no component says so.
  AcDbObjectId stray;
  auto* stair = new CQzAcLouTi();
  ASSERT_EQ(db.appendToModelSpace(stray, stair), Acad::eOk);
  // Closed before the adapter runs, since an object still open for write cannot be opened by
  // others.
  stair->close();
  CCommandSelectBan select;
  select.SetObjId(stray);
  select.DoOPImp();
  CString com;
  EXPECT_TRUE(select.GetContext().GetValue(CMD_PARAM::PARAM_COMID, com));
  EXPECT_EQ(com, CString(L"-1"));
}

// The test is not symmetric: a precast or arched slab as the reference accepts a plain slab, but a
// slab does not accept a precast one, because only the reference's class is followed up to its
// bases. "slab" and "LX" accept each other, so they share a class and differ only by component. A
// null id on either side gives 0.
TEST_F(AdaptersTest, SameKindWhenTheReferenceIsOfTheOthersClassOrDerivesFromIt) {
  struct Case {
    const char* reference;
    const char* other;
    int same;
  } cases[] = {
      {"precast", "slab", 1}, {"slab", "precast", 0}, {"arched", "slab", 1}, {"slab", "spherical", 0},
      {"slab", "LX", 1},      {"LX", "slab", 1},      {"raft", "slab", 0},   {"null id", "slab", 0},
      {"slab", "null id", 0},
  };
  for (const Case& c : cases) {
    CCommandSelectBan select;
    select.SetObjId(Named(c.reference).id);
    EXPECT_EQ(select.IsSameKindObj(Named(c.other).id), c.same) << c.reference << " / " << c.other;
  }
  CGenCommandGDTZBan heights;
  heights.SetObjId(Named("slab").id);
  // The height adjustment is stricter than the selection: with a slab as reference it takes the
  // sloped slab, but the precast one is refused.
  EXPECT_EQ(heights.IsSameKindObj(Named("sloped slab").id), 1);  // by kind code
  EXPECT_EQ(heights.IsSameKindObj(Named("precast").id), 0);
  EXPECT_EQ(heights.IsSameComObj(Named("sloped slab").id), 1);
}

// ---- Height adjustment ----

TEST_F(AdaptersTest, HeightParametersByKind) {
  struct Case {
    const char* entity;
    std::vector<CString> names;
    std::vector<double> values;
  } cases[] = {
      {"slab", {L"顶标高"}, {6000}},
      {"sloped slab", {L"顶标高"}, {50}},  // its lowest point on its plane
      {"precast", {L"顶标高"}, {3500}},
      {"arched", {L"底标高"}, {3000}},
      {"spherical", {L"底标高"}, {2800}},
      {"LX", {L"顶标高", L"底标高"}, {3600, 3000}},
      {"raft", {L"基底标高"}, {-1500}},
      {"stair", {L"底标高"}, {100}},
      {"stair slab", {L"底标高"}, {200}},
      {"sump pit", {}, {}},
      {"excavation", {}, {}},
      {"basement", {}, {}},
      {"ridge line", {}, {}},
      {"haunch", {}, {}},
      {"hole", {}, {}},
      {"null id", {}, {}},
  };
  Write<CQzAcBan>(Named("sloped slab").id, [](CQzAcBan* b) {
    // The plane is lowest at z = 50, which is what gets listed, not the 6000 of the slab's
    // component.
    b->SetPtOn(AcGePoint3d(0, 0, 50), AcGePoint3d(100, 0, 150), AcGePoint3d(0, 100, 50));
  });
  for (const Case& c : cases) {
    CGenCommandGDTZBan heights;
    heights.SetObjId(Named(c.entity).id);
    // 0 means there is nothing to ask for; the names and values are then both empty.
    EXPECT_EQ(heights.CollectObjParms(), c.names.empty() ? 0 : 1) << c.entity;
    std::vector<CString> names;
    for (int i = 0; i < heights.GetParmNames().GetSize(); ++i) names.push_back(heights.GetParmNames()[i]);
    EXPECT_EQ(names, c.names) << c.entity;
    std::vector<double> values(heights.GetParmValues().begin(), heights.GetParmValues().end());
    EXPECT_EQ(values, c.values) << c.entity;
    // Following the component is the starting state, also for kinds without parameters, so a
    // caller that wants its values applied has to clear the flag.
    EXPECT_EQ(heights.GetFollow(), 1) << c.entity;
  }
}

TEST_F(AdaptersTest, HeightApplyByKind) {
  struct Case {
    const char* entity;
    AcArray<double> values;
    // -1 in `second` leaves that elevation unchecked.
    double first, second;  // the elevations afterwards
  } cases[] = {
      {"slab", {4200}, 4200, 4200},
      {"sloped slab", {4100}, 4100, 4100},  // made flat
      {"precast", {3300}, 3300, 3300},
      {"arched", {3200}, 3200, 3200},       // one value for both ends
      {"spherical", {2500}, 2500, -1},
      {"LX", {3700, 2900}, 3700, 2900},
      {"raft", {-1800}, -1800, -1800},     // made flat, the value stored under the project's mode
      {"stair", {150}, 150, 150},
      {"stair slab", {250}, 250, 250},
  };
  // The raft is made sloped first, so that the IsXEnt check below shows the apply flattening it.
  Write<CQzAcMtjc>(Named("raft").id, [](CQzAcMtjc* m) { m->SetXMTJC(1); });
  for (const Case& c : cases) {
    const AcDbObjectId id = Named(c.entity).id;
    // Follow is 0, so the values count. For "LX" the first one, 3700, becomes the top and the
    // second, 2900, the bottom.
    EXPECT_EQ(Adjust(id, c.values, 0), 1) << c.entity;
    const auto [first, second] = BG(id);
    EXPECT_DOUBLE_EQ(first, c.first) << c.entity;
    if (c.second != -1) EXPECT_DOUBLE_EQ(second, c.second) << c.entity;
    // Holds for every kind in the table: applying a height always leaves the entity flat,
    // including the two that were sloped before.
    EXPECT_EQ(CCompLogicBan::Instance()->IsXEnt(id), 0) << c.entity;
  }
}

TEST_F(AdaptersTest, FollowFlagPutsTheEntityBackOnItsComponent) {
  for (const char* entity : {"slab", "stair", "stair slab"}) {
    const AcDbObjectId id = Named(entity).id;
    // Read while the entity still follows its component, so this is the elevation it has to return
    // to.
    const auto before = BG(id);
    OwnElevation(id, 1234);
    // Makes sure the entity has really left its component; otherwise the last check would hold
    // without the apply doing anything.
    ASSERT_DOUBLE_EQ(BG(id).first, 1234) << entity;
    // A stair slab that follows reads no value.
    const AcArray<double> values = std::string(entity) == "stair slab" ? AcArray<double>() : AcArray<double>{999};
    EXPECT_EQ(Adjust(id, values, 1), 1) << entity;
    EXPECT_DOUBLE_EQ(BG(id).first, before.first) << entity;
  }
}

// The number of values is checked before anything is written. "LX" needs two and gets one, and its
// top must not become 3700 on the strength of that one alone.
TEST_F(AdaptersTest, TooFewValuesApplyNothing) {
  struct Case {
    const char* entity;
    AcArray<double> values;
  } cases[] = {
      {"slab", {}}, {"arched", {}}, {"spherical", {}}, {"LX", {3700}}, {"raft", {}}, {"stair", {}}, {"stair slab", {}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = Named(c.entity).id;
    const auto before = BG(id);
    EXPECT_EQ(Adjust(id, c.values, 0), 0) << c.entity;
    EXPECT_EQ(BG(id), before) << c.entity;
    CQZBanEnt record;
    record.ReadFromEnt(id);
    // Still following its component: the record must not be switched to an elevation of its own
    // when the apply fails.
    EXPECT_EQ(record.useDefault, 1) << c.entity;
  }
}

TEST_F(AdaptersTest, KindsWithoutElevationParametersChangeNothing) {
  for (const char* entity : {"sump pit", "excavation", "basement", "ridge line", "haunch", "hole", "null id"}) {
    // Having nothing to adjust counts as success, 1, unlike too few values, which gives 0.
    EXPECT_EQ(Adjust(Named(entity).id, AcArray<double>{99}, 0), 1) << entity;
  }
  double dkwTop = 0, dkwBottom = 0;
  // The excavation's top and bottom are read through a call of their own; neither may have picked
  // up the 99 passed in.
  CCompLogicBan::Instance()->GetDkwBG(Named("excavation").id, dkwTop, dkwBottom);
  EXPECT_NE(dkwBottom, 99);
  EXPECT_NE(dkwTop, 99);
}

TEST_F(AdaptersTest, EntityThatCannotBeOpenedForWriteKeepsItsRecord) {
  const AcDbObjectId id = Named("sloped slab").id;
  CQzAcBan* reader = nullptr;
  // Held open for read across the apply, so that the adapter's attempt to open the slab for write
  // fails.
  ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(Adjust(id, AcArray<double>{4100}, 0), 0);
  reader->close();
  // Still sloped: the flattening did not happen.
  EXPECT_EQ(CCompLogicBan::Instance()->IsXEnt(id), 1);
  CQZBanEnt record;
  record.ReadFromEnt(id);
  // The record is untouched as well. Were it written although the entity could not be changed, the
  // slab would have an elevation of its own and still keep its old slope.
  EXPECT_EQ(record.useDefault, 1);
}

// ---- Surface elevation ----

TEST_F(AdaptersTest, SlabSurfaceForTheEntitiesThatFollowIt) {
  Write<CQzAcBan>(Named("sloped slab").id, [](CQzAcBan* b) {
    // Three different heights, so that each point's own z can be told apart in the result.
    b->SetPtOn(AcGePoint3d(0, 0, 50), AcGePoint3d(100, 0, 150), AcGePoint3d(0, 100, 70));
  });
  struct Case {
    const char* entity;
    int result;
    int sloped;
    double elevation;
    // A flat slab gives its elevation three times. A sloped one gives the z of its three plane
    // points, while GetElevation still returns the 6000 of its component. Anything that is not a
    // slab gives 0 and no points.
    std::vector<double> z;
  } cases[] = {
      {"slab", 1, 0, 6000, {6000, 6000, 6000}},
      {"sloped slab", 1, 1, 6000, {50, 150, 70}},
      {"raft", 0, 0, 0, {}},
      {"null id", 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    CGenCommandSBTGBan surface;
    // Already 1 before an entity is set, so it comes from construction and does not depend on
    // DoOPImp.
    EXPECT_EQ(surface.GetIsBan(), 1);
    surface.SetObjId(Named(c.entity).id);
    EXPECT_EQ(surface.DoOPImp(), c.result) << c.entity;
    EXPECT_EQ(surface.GetSloped(), c.sloped) << c.entity;
    EXPECT_DOUBLE_EQ(surface.GetElevation(), c.elevation) << c.entity;
    std::vector<double> z;
    for (const AcGePoint3d& p : surface.GetPoints()) z.push_back(p.z);
    EXPECT_EQ(z, c.z) << c.entity;
  }
}

// ---- Run by the suite's manager ----

TEST_F(AdaptersTest, AdaptersAreMadeByTheirClassAndReportTheKernelBase) {
  struct Case {
    CRuntimeClass* cls;
    const char* name;
    CRuntimeClass* base;
  } cases[] = {
      {RUNTIME_CLASS(CCommandSelectBan), "CCommandSelectBan", RUNTIME_CLASS(CGenCommandSelect)},
      {RUNTIME_CLASS(CGenCommandGDTZBan), "CGenCommandGDTZBan", RUNTIME_CLASS(CGenCommandGDTZ)},
      {RUNTIME_CLASS(CGenCommandSBTGBan), "CGenCommandSBTGBan", RUNTIME_CLASS(CGenCommandSBTG)},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
    EXPECT_EQ(c.cls->m_pBaseClass, c.base) << c.name;
    // CreateObject hands over a new object, which the unique_ptr deletes.
    std::unique_ptr<CObject> made(c.cls->CreateObject());
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_EQ(made->GetRuntimeClass(), c.cls) << c.name;
  }
  std::unique_ptr<CObject> surface(RUNTIME_CLASS(CGenCommandSBTGBan)->CreateObject());
  // Read through the kernel's base class, the way a caller that does not know the derived adapter
  // sees it.
  EXPECT_EQ(static_cast<CGenCommandSBTG*>(surface.get())->GetIsBan(), 1);
}

TEST_F(AdaptersTest, SuiteRunsTheSelectionAdapterOnThePicksItSuits) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  ASSERT_EQ(manager->RegisterCommand(new CCommandSelectBan(), CMD_NAME::Ban::SelectBan), 1);
  // Four picks in one answer; the empty answer after it ends the selection.
  interact_test::LineAnswers answers({Pick("slab") + L" " + Pick("precast") + L" " + Pick("LX") + L" " + Pick("raft"), L""});
  AcEdSession::instance().setInputSource(&answers);
  // The word after the command's name narrows the choice: with PBAN the precast slab and the raft
  // are dropped, and the slab and "LX" stay.
  EXPECT_EQ(manager->Docommand(CString(CMD_NAME::Ban::SelectBan) + L" PBAN", L"\n选择板"), 1);
  // `answers` is local to the test, so the session must let go of it before it is destroyed.
  AcEdSession::instance().setInputSource(nullptr);
  AcDbObjectIdArray ids;
  manager->GetObjIdsSelected(ids);
  EXPECT_EQ(ids, (AcDbObjectIdArray{Named("slab").id, Named("LX").id}));
  AcArray<CGenCommand*> ran;
  manager->GetCurrentCommands(ran);
  // One command runs for each entity kept, and they are read in the order of the picks: the first
  // is the slab's.
  ASSERT_EQ(ran.length(), 2);
  CGenCommandContext context;
  ran[0]->GetValues(context);
  EXPECT_EQ(context.Keys(), kSlabKeys);
  // The manager is shared between tests; its selection and commands are cleared so that the next
  // one starts without them.
  manager->Clear();
}

TEST_F(AdaptersTest, SuiteAdjustsHeightsWithTheValuesTheUserGives) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  ASSERT_EQ(manager->RegisterCommand(new CGenCommandGDTZBan(), CMD_NAME::GJOP_GDTZ), 1);
  // The sump pit does not suit; the slab takes a value, the raft keeps its listed one.
  interact_test::LineAnswers answers(
      {Pick("slab") + L" " + Pick("sump pit") + L" " + Pick("raft"), L"", L"4500", L""});
  AcEdSession::instance().setInputSource(&answers);
  EXPECT_EQ(manager->Docommand(CMD_NAME::GJOP_GDTZ, L"\n选择构件:"), 1);
  AcEdSession::instance().setInputSource(nullptr);
  EXPECT_TRUE(answers.failures.empty());
  EXPECT_DOUBLE_EQ(BG(Named("slab").id).first, 4500);
  EXPECT_DOUBLE_EQ(BG(Named("raft").id).first, -1500);
  CQZBanEnt raft;
  raft.ReadFromEnt(Named("raft").id);
  EXPECT_EQ(raft.useDefault, 1);  // Enter: it still follows its component
  // The prompt shows the parameter's name with the present value in angle brackets, so 6000 was
  // listed before 4500 was given.
  EXPECT_TRUE(Printed(L"顶标高<6000>:"));
  EXPECT_TRUE(Printed(L"基底标高<-1500>:"));
  manager->Clear();
}

TEST_F(AdaptersTest, SuiteTakesTheSurfaceOfACastInPlaceSlabOnly) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  ASSERT_EQ(manager->RegisterCommand(new CGenCommandSBTGBan(), CMD_NAME::GJOP_AREASBTG), 1);
  // The arched slab counts as the same kind as a slab in the selection adapter, yet here it is
  // left out along with the precast one.
  interact_test::LineAnswers answers({Pick("precast") + L" " + Pick("arched") + L" " + Pick("slab"), L""});
  AcEdSession::instance().setInputSource(&answers);
  EXPECT_EQ(manager->Docommand(CMD_NAME::GJOP_AREASBTG, L"\n选择板:"), 1);
  AcEdSession::instance().setInputSource(nullptr);
  AcArray<CGenCommand*> ran;
  manager->GetCurrentCommands(ran);
  ASSERT_EQ(ran.length(), 1);
  // The manager returns the general command type; the cast is checked because the lines below rely
  // on the surface adapter's own getters.
  auto* surface = dynamic_cast<CGenCommandSBTG*>(ran[0]);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetObjectW(), Named("slab").id);
  EXPECT_DOUBLE_EQ(surface->GetElevation(), 6000);
  // The three points that fix the surface's plane, given for a flat slab too.
  EXPECT_EQ(surface->GetPoints().length(), 3);
  manager->Clear();
}

}  // namespace
