// Entity kinds and filters: one entity of each class through the kind code, the
// component id, the class tests and the suitability for the running generic command.
#include "integration/GenCommandBan.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzLogicKernel/gen_command.h"

namespace {

using namespace logic_test;

CGenCommandBan* Kinds() { return CGenCommandBan::Instance(); }

struct Entity {
  const char* name;
  AcDbObjectId id;
  int kind;
  int comId;  // -1: GetComId refuses it
};

class KindsTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    auto* sloped = new CQzAcBan();
    sloped->SetBound(Rect(0, 0, 100, 100));
    sloped->SetXBan(1);
    auto* lx = new CQzAcBan();
    lx->SetBound(Rect(0, 0, 100, 100));
    lx->SetLx(1);
    auto* lxPrecast = new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0));
    lxPrecast->SetLx(1);
    auto* jiaye = new CQzAcJiaYe_LB();
    AcDbPolyline line;
    line.addVertexAt(0, AcGePoint2d(0, 0));
    line.addVertexAt(1, AcGePoint2d(1000, 0));
    jiaye->SetPolyCent(line);
    entities = {
        {"slab", AddArea<CQzAcBan>(kBan), 0, kBan},
        {"sloped slab", Add(sloped, kBan), 0, kBan},
        {"precast", Add(new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan), 1, kYzBan},
        {"precast LX", Add(lxPrecast, kYzBan), 1, kYzBan},
        {"arched", Add(new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), kGBan), 2, kGBan},
        {"spherical", AddArea<CQzAcQBan>(kQBan), 3, kQBan},
        {"LX", Add(lx, kLxBan), 4, kLxBan},
        {"raft", AddArea<CQzAcMtjc>(kMtjc), 5, kMtjc},
        {"stair", AddDot<CQzAcLouTi>(kLouTi), 6, kLouTi},
        {"sump pit", AddDot<CQzAcSTJSJ>(kSTJSJ), 7, kSTJSJ},
        {"stair slab", AddDot<CQzAcTiBan>(kTiBan), 8, kTiBan},
        {"excavation", AddArea<CQzAcDkw>(kDkw), 9, -1},
        {"basement", AddArea<CQzAcBaseRoom>(kBaseRoom), 10, -1},
        {"ridge line", AddDot<CQzAcWjx>(kWjx), 11, -1},
        {"haunch", Add(jiaye, kJiaYe), 12, -1},
        {"hole", AddArea<CQzAcBanHole>(kHole), 13, kHole},
        {"wall", Add(new CQzAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200), kBan), 13, -1},
        {"null id", AcDbObjectId(), 13, -1},
    };
  }
  const Entity& Named(const char* name) const {
    for (const Entity& e : entities)
      if (std::string(e.name) == name) return e;
    throw std::runtime_error(name);
  }
  std::vector<Entity> entities;
};

TEST_F(KindsTest, KindCodeAndComponentOfEveryClass) {
  for (const Entity& e : entities) {
    EXPECT_EQ(Kinds()->GetKindCode(e.id), e.kind) << e.name;
    int comId = -777;
    EXPECT_EQ(Kinds()->GetComId(e.id, comId), e.comId >= 0 ? 1 : 0) << e.name;
    EXPECT_EQ(comId, e.comId >= 0 ? e.comId : -777) << e.name;
  }
}

TEST_F(KindsTest, ErasedEntityIsOfNoKind) {
  const AcDbObjectId id = Named("raft").id;
  Write<CQzAcMtjc>(id, [](CQzAcMtjc* m) { m->erase(); });
  EXPECT_EQ(Kinds()->GetKindCode(id), 13);
  EXPECT_EQ(Kinds()->IsMtjc(id), 0);
}

TEST_F(KindsTest, SlabFlagsAndTheClassTestsThatTakeDerivedKinds) {
  EXPECT_EQ(Kinds()->IsXBan(Named("sloped slab").id), 1);
  EXPECT_EQ(Kinds()->IsXBan(Named("slab").id), 0);
  EXPECT_EQ(Kinds()->IsLxBan(Named("LX").id), 1);
  EXPECT_EQ(Kinds()->IsBan(Named("spherical").id), 1);
  EXPECT_EQ(Kinds()->IsTB(Named("stair slab").id), 1);
  EXPECT_EQ(Kinds()->IsTiBan(Named("stair").id), 0);
}

TEST_F(KindsTest, SameComponentNeedsAComponentOnBothSides) {
  const AcDbObjectId dkw2 = AddArea<CQzAcDkw>(kDkw);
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
  for (const Case& c : cases) {
    CStringArray args;
    if (c.arg) args.Add(c.arg);
    CGenCommandManager::Instance()->SetCurrent(c.command, args);
    EXPECT_EQ(Kinds()->IsSuitObj(Named(c.entity).id), c.suits)
        << CString(c.command).ToUtf8() << " " << (c.arg ? CString(c.arg).ToUtf8() : "") << " " << c.entity;
  }
  CGenCommandManager::Instance()->SetCurrent(L"", CStringArray());
}

}  // namespace
