// Entity kinds and filters: one entity of each class through the kind code, the
// component id, the class tests and the suitability for the running generic command.
#include "integration/GenCommandBan.h"
#include "module/integration/kinds_fixture.h"
#include "suite/QzLogicKernel/gen_command.h"

namespace {

using namespace logic_test;

// Runs the fixture's entities through the CGenCommandBan singleton: kind code, component id, class
// tests and the comparison of two entities. The last test also sets the running command in
// CGenCommandManager, state that IsSuitObj reads and that outlives a test unless it is cleared.
CGenCommandBan* Kinds() { return CGenCommandBan::Instance(); }

using KindsTest = KindsFixture;

TEST_F(KindsTest, KindCodeAndComponentOfEveryClass) {
  for (const Entity& e : entities) {
    EXPECT_EQ(Kinds()->GetKindCode(e.id), e.kind) << e.name;
    // No component has this value, so finding it afterwards shows that a refused call left the
    // output alone.
    int comId = -777;
    EXPECT_EQ(Kinds()->GetComId(e.id, comId), e.comId >= 0 ? 1 : 0) << e.name;
    EXPECT_EQ(comId, e.comId >= 0 ? e.comId : -777) << e.name;
  }
}

TEST_F(KindsTest, ErasedEntityIsOfNoKind) {
  const AcDbObjectId id = Named("raft").id;
  Write<CQzAcMtjc>(id, [](CQzAcMtjc* m) { m->erase(); });
  // 13 is also the code of holes, walls and null ids, so the code alone does not tell a hole.
  EXPECT_EQ(Kinds()->GetKindCode(id), 13);
  EXPECT_EQ(Kinds()->IsMtjc(id), 0);
}

TEST_F(KindsTest, SlabFlagsAndTheClassTestsThatTakeDerivedKinds) {
  EXPECT_EQ(Kinds()->IsXBan(Named("sloped slab").id), 1);
  EXPECT_EQ(Kinds()->IsXBan(Named("slab").id), 0);
  EXPECT_EQ(Kinds()->IsLxBan(Named("LX").id), 1);
  // The class test is wider than the kind code: a spherical slab has code 3, a plain slab 0, and
  // both are slabs here.
  EXPECT_EQ(Kinds()->IsBan(Named("spherical").id), 1);
  EXPECT_EQ(Kinds()->IsTB(Named("stair slab").id), 1);
  EXPECT_EQ(Kinds()->IsTiBan(Named("stair").id), 0);
}

TEST_F(KindsTest, SameComponentNeedsAComponentOnBothSides) {
  const AcDbObjectId dkw2 = AddArea<CQzAcDkw>(kDkw);
  // Both were added with kDkw and share kind 9, but the filter gives excavations no component, and
  // two missing ones do not count as equal.
  EXPECT_EQ(Kinds()->IsSameCom(Named("excavation").id, dkw2), 0);
  EXPECT_EQ(Kinds()->IsSameKind(Named("excavation").id, dkw2), 1);
  EXPECT_EQ(Kinds()->IsSameCom(Named("slab").id, Named("sloped slab").id), 1);
  EXPECT_EQ(Kinds()->IsSameKind(Named("slab").id, Named("precast").id), 0);
}

TEST_F(KindsTest, SuitabilityForTheRunningGenericCommand) {
  struct Case {
    const wchar_t* command;
    const wchar_t* arg;  // nullptr: no arguments
    const char* entity;
    int suits;
  } cases[] = {
      {CMD_NAME::Ban::SelectBan, nullptr, "spherical", 1},
      {CMD_NAME::Ban::SelectBan, nullptr, "raft", 0},
      {CMD_NAME::Ban::SelectBan, L"XBAN", "sloped slab", 1},
      {CMD_NAME::Ban::SelectBan, L"XBAN", "slab", 0},
      {CMD_NAME::Ban::SelectBan, L"xban", "slab", 1},
      {CMD_NAME::Ban::SelectBan, L"PBAN", "LX", 1},
      {CMD_NAME::Ban::SelectBan, L"PBAN", "precast", 0},
      {CMD_NAME::GJOP_SBTG, nullptr, "sloped slab", 1},
      {CMD_NAME::GJOP_AREASBTG, nullptr, "arched", 0},
      {CMD_NAME::Ban::SelectMTJC, nullptr, "raft", 1},
      {CMD_NAME::Ban::SelectLT, nullptr, "stair slab", 0},
      {CMD_NAME::Ban::SelectSTJSJ, nullptr, "sump pit", 1},
      {L"ANY_OTHER", nullptr, "stair slab", 1},
      {L"ANY_OTHER", nullptr, "sump pit", 0},
      {L"ANY_OTHER", nullptr, "stair", 1},
  };
  // The argument is matched with its case: "XBAN" keeps only sloped slabs, while "xban" narrows
  // nothing, so the flat slab still suits.
  for (const Case& c : cases) {
    CStringArray args;
    if (c.arg) args.Add(c.arg);
    CGenCommandManager::Instance()->SetCurrent(c.command, args);
    EXPECT_EQ(Kinds()->IsSuitObj(Named(c.entity).id), c.suits)
        << CString(c.command).ToUtf8() << " " << (c.arg ? CString(c.arg).ToUtf8() : "") << " " << c.entity;
  }
  // The manager is shared, so the last command would otherwise still be running for the tests that
  // follow.
  CGenCommandManager::Instance()->SetCurrent(L"", CStringArray());
}

}  // namespace
