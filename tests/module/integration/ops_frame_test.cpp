// The operation objects over one entity of every class: which entities and component type each
// claims, what its selection filter selects, the component id read and set (with the refresh
// that follows), and the slab's and raft's elevation planes and refresh by flags.
#include <map>
#include <set>

#include "arx/db/resbuf.h"
#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "module/integration/kinds_fixture.h"
#include "arx/ed/selection.h"

namespace {

using namespace logic_test;

// Holds one operation object of each class and puts the fixture's entities before all of them. The
// map `ops` gives each object a short name, so the tests can cross every operation with every
// entity or component type and the case tables can pick pairs. The tests go from claiming and
// filtering to reading and setting the component, then to elevation planes and refresh by flags.
// An operation acts only on what it claims in most of these, and refusals are checked for leaving
// labels, components and outputs as they were.
class OpsTest : public KindsFixture {
 protected:
  CBanOpBase ban;
  CPTBanOpBase pt;
  CYZBanOpBase yz;
  CGBanOpBase g;
  CQBanOpBase q;
  CLXBanOpBase lx;
  CBanHoleOpBase hole;
  CMTJCOpBase mtjc;
  CSTJSJOpBase stjsj;
  CLTOpBase lt;
  CTBOpBase tb;
  CDKWOpBase dkw;
  CBaseRoomOpBase baseRoom;
  CWjxOpBase wjx;
  CJiaYe_LB_OpBase jiaye;
  const std::map<std::string, CGjOp*> ops = {
      {"Ban", &ban},   {"PT", &pt},       {"YZ", &yz},   {"G", &g},         {"Q", &q},
      {"LX", &lx},     {"Hole", &hole},   {"MTJC", &mtjc}, {"STJSJ", &stjsj}, {"LT", &lt},
      {"TB", &tb},     {"DKW", &dkw},     {"BaseRoom", &baseRoom}, {"Wjx", &wjx}, {"JiaYe", &jiaye},
  };

  // Every operation is asked, without stopping at the first that agrees, so an entity claimed
  // twice shows up as a set of two names.
  std::set<std::string> Claimants(AcDbObjectId id) const {
    std::set<std::string> names;
    for (const auto& [name, op] : ops)
      if (op->IsMyEntity(id)) names.insert(name);
    return names;
  }
  CString NameOf(AcDbObjectId id) {
    CString name;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { name = e->GetName(); });
    return name;
  }
  // -2 is no component id, so a read that never reached the callback cannot pass for an expected
  // value.
  int ComOf(AcDbObjectId id) {
    int com = -2;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* e) { com = e->GetComId(); });
    return com;
  }
};

TEST_F(OpsTest, EachEntityIsClaimedByItsKindsOperationAlone) {
  // "Ban" and "LX" are in no set: the base claims no entity, and the "LX" slab belongs to "PT".
  // Every entity of the fixture needs a row, because at() throws for a missing name.
  const std::map<std::string, std::set<std::string>> expected = {
      {"slab", {"PT"}},        {"sloped slab", {"PT"}},  {"precast", {"YZ"}},    {"precast LX", {"YZ"}},
      {"arched", {"G"}},       {"spherical", {"Q"}},     {"LX", {"PT"}},         {"raft", {"MTJC"}},
      {"stair", {"LT"}},       {"sump pit", {"STJSJ"}},  {"stair slab", {"TB"}}, {"excavation", {"DKW"}},
      {"basement", {"BaseRoom"}}, {"ridge line", {"Wjx"}}, {"haunch", {"JiaYe"}}, {"hole", {"Hole"}},
      {"wall", {}},            {"null id", {}},
  };
  for (const Entity& e : entities) EXPECT_EQ(Claimants(e.id), expected.at(e.name)) << e.name;
}

TEST_F(OpsTest, EachOperationTakesOneComponentTypeAndTheSlabBaseNone) {
  const std::map<std::string, int> typeOf = {
      {"Ban", 0},   {"PT", 401},    {"YZ", 402},    {"G", 404},     {"Q", 405},         {"LX", 406},
      {"Hole", 407}, {"MTJC", 507}, {"STJSJ", 511}, {"LT", 403},    {"TB", 408},        {"DKW", 1301},
      {"BaseRoom", 1302}, {"Wjx", 409}, {"JiaYe", 410},
  };
  // All 15 operations are asked about all 14 real types. "Ban" has type 0 in the table, which is
  // never asked, so it must answer 0 to each of them; "LX" answers to 406 although it claims no
  // entity.
  for (const auto& [name, op] : ops)
    for (const auto& [other, type] : typeOf)
      if (type != 0) EXPECT_EQ(op->IsMyComType(type), name == other ? 1 : 0) << name << " asked " << type;
}

// What a filter selects over the whole drawing.
std::set<std::string> Selected(const resbuf* filter, const std::vector<Entity>& entities) {
  ads_name ss;
  AcDbObjectIdArray ids;
  // "X" searches the whole drawing, whatever is on screen or selected. When nothing matches, the
  // call does not return RTNORM, there is no set to free, and the result stays empty.
  if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name ent;
      AcDbObjectId id;
      // The names in a selection set are valid only for the session, so each is turned into an
      // object id that can be compared with the fixture's.
      if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk) ids.append(id);
    }
    acedSSFree(ss);
  }
  std::set<std::string> names;
  // Only the fixture's entities can be named here; anything else the filter selects would not show
  // in the result.
  for (const Entity& e : entities)
    if (!e.id.isNull() && ids.contains(e.id)) names.insert(e.name);
  return names;
}

TEST_F(OpsTest, EachFilterSelectsWhatItsOperationClaims) {
  for (const auto& [name, op] : ops) {
    // These two break the rule of this test: the base selects slabs it does not claim, and "LX"
    // hands out no filter. The next test holds them to that.
    if (name == "Ban" || name == "LX") continue;
    resbuf* filter = nullptr;
    ASSERT_EQ(op->GetSelFilter(filter), 1) << name;
    AcRbHolder hold(filter);
    std::set<std::string> claimed;
    for (const Entity& e : entities)
      if (op->IsMyEntity(e.id)) claimed.insert(e.name);
    EXPECT_EQ(Selected(filter, entities), claimed) << name;
  }
}

TEST_F(OpsTest, SlabBaseFilterTakesEverySlabKindAndTheLxOperationHandsOutNone) {
  resbuf* filter = nullptr;
  ASSERT_EQ(ban.GetSelFilter(filter), 1);
  AcRbHolder hold(filter);
  EXPECT_EQ(Selected(filter, entities),
            (std::set<std::string>{"slab", "sloped slab", "precast", "precast LX", "arched", "spherical", "LX"}));

  // Any non-null value will do; it is never followed. It shows that the operation writes nullptr
  // itself and does not just leave the argument alone.
  resbuf* none = reinterpret_cast<resbuf*>(0x1);
  EXPECT_EQ(lx.GetSelFilter(none), 0);
  EXPECT_EQ(none, nullptr);
}

TEST_F(OpsTest, ComponentIdIsReadOnlyForClaimedEntities) {
  struct Case {
    const char* op;
    const char* entity;
    int comId;  // -1: refused
  } cases[] = {
      {"PT", "slab", kBan},        {"PT", "LX", kLxBan},       {"PT", "precast", -1},  {"Ban", "slab", -1},
      {"YZ", "precast", kYzBan},   {"G", "arched", kGBan},     {"Q", "spherical", kQBan},
      {"Hole", "hole", kHole},     {"Hole", "slab", -1},       {"MTJC", "raft", kMtjc}, {"MTJC", "stair", -1},
      {"STJSJ", "sump pit", kSTJSJ}, {"LT", "stair", kLouTi},  {"LT", "stair slab", -1},
      {"TB", "stair slab", kTiBan}, {"TB", "null id", -1},
  };
  // Refusal has two parts: the result is 0 and the output keeps its -777. The "LX" slab is read
  // through "PT" and still gives its own component, kLxBan.
  for (const Case& c : cases) {
    int comId = -777;
    EXPECT_EQ(ops.at(c.op)->GetComId(Named(c.entity).id, comId), c.comId >= 0 ? 1 : 0) << c.op << " " << c.entity;
    EXPECT_EQ(comId, c.comId >= 0 ? c.comId : -777) << c.op << " " << c.entity;
  }
}

TEST_F(OpsTest, SettingTheComponentRefreshesTheLabelExceptForHoles) {
  struct Case {
    const char* op;
    const char* entity;
    int comId;
    const wchar_t* name;  // the label afterwards
  } cases[] = {
      {"PT", "slab", kBanOwnLayer, L"B-150"}, {"YZ", "precast", kYzBan, L"YB-1"}, {"MTJC", "raft", kMtjcUpper, L"MJ-2"},
      {"STJSJ", "sump pit", kSTJSJ, L"JSJ-1"}, {"LT", "stair", kLouTi, L"LT-1"}, {"TB", "stair slab", kTiBan, L"TB-1"},
      {"Hole", "hole", kHole, L""},
  };
  // The fixture leaves the labels empty, so a label found here was made by SetComId. Setting the
  // component an entity already has, as for the precast slab, refreshes the label too.
  for (const Case& c : cases) {
    const AcDbObjectId id = Named(c.entity).id;
    EXPECT_EQ(ops.at(c.op)->SetComId(id, c.comId), 1) << c.op;
    EXPECT_EQ(ComOf(id), c.comId) << c.op;
    EXPECT_EQ(NameOf(id), CString(c.name)) << c.op;
  }
}

TEST_F(OpsTest, RefusedComponentChangesNothing) {
  struct Case {
    const char* op;
    const char* entity;
    int comId;
    int before;
  } cases[] = {
      {"PT", "precast", kBan, kYzBan},     // not a cast-in-place slab
      {"Ban", "slab", kBanOwnLayer, kBan},  // the base claims no slab
      {"MTJC", "slab", kMtjc, kBan},       // not a raft
      {"Hole", "slab", kHole, kBan},
      {"PT", "slab", 999, kBan},           // no such component
      {"LT", "stair", 999, kLouTi},
  };
  // The first four rows fail on the entity, the last two on the component, since 999 does not
  // exist. Both must leave the component and the empty label as they were.
  for (const Case& c : cases) {
    const AcDbObjectId id = Named(c.entity).id;
    EXPECT_EQ(ops.at(c.op)->SetComId(id, c.comId), 0) << c.op << " " << c.entity;
    EXPECT_EQ(ComOf(id), c.before) << c.op << " " << c.entity;
    EXPECT_EQ(NameOf(id), CString()) << c.op << " " << c.entity;
  }
}

// ---- Elevation planes ----

TEST_F(OpsTest, SlabPlaneStandsAtTheSlabsElevationUnlessSloped) {
  Write<CQzAcBan>(Named("sloped slab").id, [](CQzAcBan* b) {
    b->SetPtOn(AcGePoint3d(0, 0, 100), AcGePoint3d(100, 0, 200), AcGePoint3d(0, 100, 300));
  });
  // The four heights differ from each other and from the component's 3600, so the result shows
  // which points are replaced: the first three come back as 3600, the fourth as the 4 set here.
  Write<CQzAcBan>(Named("LX").id, [](CQzAcBan* b) {
    b->SetLxPt(AcGePoint3d(0, 0, 1), AcGePoint3d(100, 0, 2), AcGePoint3d(100, 100, 3), AcGePoint3d(0, 100, 4));
  });
  struct Case {
    const char* entity;
    int sloped;
    std::vector<double> z;  // one per point handed out
  } cases[] = {
      {"slab", 0, {6000, 6000, 6000}},          // the component's top elevation
      {"sloped slab", 1, {100, 200, 300}},
      {"LX", 0, {3600, 3600, 3600, 4}},         // the "LX" top; the fourth point as set
      {"precast", 0, {3500, 3500, 3500}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(-1, -1, -1));  // handed out points are appended
    int sloped = -1;
    // The precast slab gets a plane from "PT" as well, although "PT" does not claim it: reading a
    // plane takes more classes than claiming does.
    ASSERT_EQ(pt.GetBG(Named(c.entity).id, sloped, points), 1) << c.entity;
    EXPECT_EQ(sloped, c.sloped) << c.entity;
    // The point put in first stays at index 0, so the plane starts at index 1. For "LX" that makes
    // 4 + 1 = 5 points.
    ASSERT_EQ(points.length(), static_cast<int>(c.z.size()) + 1) << c.entity;
    EXPECT_EQ(points[0], AcGePoint3d(-1, -1, -1));
    for (size_t i = 0; i < c.z.size(); ++i) EXPECT_DOUBLE_EQ(points[static_cast<int>(i) + 1].z, c.z[i]) << c.entity << " " << i;
  }
  // The plan positions of a flat slab's points are kept.
  AcGePoint3d p1;
  Read<CQzAcBan>(Named("slab").id, [&](CQzAcBan* b) { p1 = b->GetPtOn1(); });
  AcGePoint3dArray points;
  int sloped = 0;
  pt.GetBG(Named("slab").id, sloped, points);
  EXPECT_EQ(points[0], AcGePoint3d(p1.x, p1.y, 6000));
}

TEST_F(OpsTest, OwnElevationOfAFlatSlabIsItsPlane) {
  const AcDbObjectId id = Named("slab").id;
  CQZBanEnt record;
  // The record is filled from the slab first, so that writing it back changes only the two fields
  // set below.
  record.ReadFromEnt(id);
  // With the flag left at 1 the slab would go on following its component and stand at 6000, not at
  // 4200.
  record.useDefault = 0;
  record.bg = 4200;
  record.WriteToEnt(id);
  AcGePoint3dArray points;
  int sloped = 0;
  ASSERT_EQ(pt.GetBG(id, sloped, points), 1);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(points[i].z, 4200);
}

TEST_F(OpsTest, RaftPlaneIsALevelTriangleUnlessSloped) {
  const AcDbObjectId raft = Named("raft").id;
  AcGePoint3dArray points;
  int sloped = -1;
  ASSERT_EQ(mtjc.GetBG(raft, sloped, points), 1);
  EXPECT_EQ(sloped, 0);
  ASSERT_EQ(points.length(), 3);
  EXPECT_EQ(points[0], AcGePoint3d(0, 0, -1500));
  EXPECT_EQ(points[1], AcGePoint3d(3000, 0, -1500));
  EXPECT_EQ(points[2], AcGePoint3d(0, 3000, -1500));

  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    m->SetXMTJC(1);
    m->SetPtOn(AcGePoint3d(0, 0, -1000), AcGePoint3d(4000, 0, -1200), AcGePoint3d(0, 3000, -900));
  });
  // Cleared so that the count below is that of this call alone.
  points.removeAll();
  ASSERT_EQ(mtjc.GetBG(raft, sloped, points), 1);
  EXPECT_EQ(sloped, 1);
  ASSERT_EQ(points.length(), 3);
  EXPECT_EQ(points[1], AcGePoint3d(4000, 0, -1200));

  // The raft is still marked as sloped from the step before; the "LX" points take over all the
  // same, and there are four of them in place of three.
  Write<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    m->SetLx(1);
    m->SetLxPt(AcGePoint3d(0, 0, 1), AcGePoint3d(4000, 0, 2), AcGePoint3d(4000, 3000, 3), AcGePoint3d(0, 3000, 4));
  });
  points.removeAll();
  ASSERT_EQ(mtjc.GetBG(raft, sloped, points), 1);
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[3], AcGePoint3d(0, 3000, 4));
}

TEST_F(OpsTest, PlaneOfAnEntityOfAnotherClassIsRefused) {
  // Both outputs must stay as they were: no point is added, and the flag keeps its -7 and does not
  // turn into a valid 0.
  for (const auto& [op, entity] : std::vector<std::pair<CAreaTypeOpBase*, const char*>>{
           {&pt, "raft"}, {&mtjc, "slab"}, {&pt, "null id"}, {&mtjc, "stair"}}) {
    AcGePoint3dArray points;
    int sloped = -7;
    EXPECT_EQ(op->GetBG(Named(entity).id, sloped, points), 0) << entity;
    EXPECT_EQ(points.length(), 0) << entity;
    EXPECT_EQ(sloped, -7) << entity;
  }
}

// ---- Refresh by flags ----

TEST_F(OpsTest, SlabRefreshByFlags) {
  // The flags are bits: 1 or 2 makes the name again, 4 puts the label back to its computed place,
  // and 5 = 4 + 1 does both. With 0 the result is 0, yet the slab is still redrawn.
  struct Case {
    int flags;
    int result;
    bool renamed;
    bool labelBack;
  } cases[] = {
      {0, 0, false, false}, {1, 1, true, false}, {2, 1, true, false}, {4, 1, false, true}, {5, 1, true, true},
  };
  const AcDbObjectId id = Named("slab").id;
  for (const Case& c : cases) {
    AcGePoint3d computed;
    int drawnBefore = 0;
    // All cases share one slab, so its name and label are spoilt again each time; otherwise a
    // refresh from an earlier case would pass for this one.
    Write<CQzAcBan>(id, [&](CQzAcBan* b) {
      b->SetName(L"old");
      computed = b->CalTextPos();
      b->SetTextPos(computed + AcGeVector3d(500, 500, 0));  // moved by the user
      // Read after the setters, so that redraws they cause are not taken for the refresh's own.
      drawnBefore = b->graphicsModifiedCount();
    });
    EXPECT_EQ(pt.UpDateFromDbImp(id, c.flags), c.result) << c.flags;
    Read<CQzAcBan>(id, [&](CQzAcBan* b) {
      EXPECT_EQ(b->GetName(), CString(c.renamed ? L"B-120" : L"old")) << c.flags;
      EXPECT_EQ(b->GetTextPos().isEqualTo(computed), c.labelBack) << c.flags;
      EXPECT_GT(b->graphicsModifiedCount(), drawnBefore) << c.flags;  // redrawn in every case
    });
  }
}

TEST_F(OpsTest, RaftRefreshByFlagsAndTheListFormReachesEachEntity) {
  const AcDbObjectId raft = Named("raft").id;
  AcGePoint3d computed;
  Write<CQzAcMtjc>(raft, [&](CQzAcMtjc* m) {
    computed = m->CalTextPos();
    m->SetTextPos(computed + AcGeVector3d(500, 0, 0));
  });
  // With no flag set the raft gets no name; the list call below passes 5, which brings both the
  // name and the label's place.
  EXPECT_EQ(mtjc.UpDateFromDbImp(raft, 0), 0);
  EXPECT_EQ(NameOf(raft), CString());
  // The kernel's list entry point reaches the per-entity refresh.
  EXPECT_EQ(mtjc.UpDateFromDb(AcArray<AcDbObjectId>{raft}, 5), 1);
  EXPECT_EQ(NameOf(raft), CString(L"MJ-1"));
  Read<CQzAcMtjc>(raft, [&](CQzAcMtjc* m) { EXPECT_TRUE(m->GetTextPos().isEqualTo(computed)); });
  // Two entities in one list: the label of the second shows that the loop does not stop after the
  // first.
  EXPECT_EQ(pt.UpDateFromDb(AcArray<AcDbObjectId>{Named("slab").id, Named("LX").id}, 1), 1);
  EXPECT_EQ(NameOf(Named("LX").id), CString(L"LXB-1"));
}

TEST_F(OpsTest, RefreshOfAnEntityTheOperationDoesNotClaimDoesNothing) {
  const AcDbObjectId raft = Named("raft").id;
  EXPECT_EQ(pt.UpDateFromDbImp(raft, 5), 0);
  EXPECT_EQ(mtjc.UpDateFromDbImp(Named("slab").id, 5), 0);
  // The base claims no entity, so even a plain slab is left alone.
  EXPECT_EQ(ban.UpDateFromDbImp(Named("slab").id, 5), 0);
  EXPECT_EQ(NameOf(raft), CString());
  EXPECT_EQ(NameOf(Named("slab").id), CString());
}

}  // namespace
