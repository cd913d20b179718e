// The kernel's side of the suite's generic editing: what the operation base does itself (the
// component id, the outline as a polyline, the upgrade entry), the erase notification, the copy
// map, the fresh lookups of the checks, and the SUITE_ commands that drive registered operations.
#include <string>
#include <vector>

#include "arx/db/id_mapping.h"
#include "arx/ed/command_stack.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/ent_in_view.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/relate_op.h"
#include "suite/QzLogicKernel/suite_commands.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

namespace {

using interact_test::InteractTest;

// Drives the suite's generic editing through two recording operations, one for slabs and one for
// circles, which the fixture registers before a test and takes out again after it. A test places
// entities in the fixture's drawing, then either calls the kernel directly or queues answers and
// runs a SUITE_ command by its global name. Afterwards it compares three things: what the
// operations recorded, what the drawing still holds, and what was printed. The operations are
// members of the fixture, so the kernel works on the very objects the test inspects.
bool IsOf(AcDbObjectId id, AcRxClass* cls) { return id.objectClass() && id.objectClass()->isDerivedFrom(cls); }

// Slabs, with a triangle for an outline when asked, the circles standing in them as dependants
// that go with them, and a record of what the suite asked.
class SlabOp : public CAreaTypeOpBase {
 public:
  using CGjOp::GetBoundary;
  int IsMyEntity(AcDbObjectId id) override { return IsOf(id, CQzAcBan::desc()); }
  // Gives 0 until triangle is set, which sends the base to the entity's own outline. The id is
  // ignored, so once triangle is set this would answer for a circle as well. The one bulge that is
  // not zero sits at index 1, so a shifted bulge shows.
  int GetBoundary(AcDbObjectId, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override {
    if (!triangle) return 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}}) points.append(AcGePoint3d(x, y, 0));
    bulges.append(0.0);
    bulges.append(0.5);
    bulges.append(0.0);
    return 1;
  }
  // Records the ids before the dependants are added, so erased holds exactly what was handed over.
  // The 1 reports the erase as done, where CircleOp's 0 leaves it to the caller.
  int EraseImp(const AcArray<AcDbObjectId>& ids) override {
    erased.push_back(ids);
    AcDbObjectIdArray all = ids;
    all.append(dependants);
    QzFun::ent::Erase(all);
    return 1;
  }
  int UpdateXDataToEntImp(AcDbObjectId id) override {
    upgraded.append(id);
    return 1;
  }
  int GetSizeInfoImp(AcDbObjectId, CString& text) override {
    text = L"4000;3600";
    return 1;
  }
  // Three points at the current level with x = 0, 1 and 2. At the starting level they print as
  // (0,0,3600) (1,0,3600) (2,0,3600), the text the info test looks for.
  int GetBG(AcDbObjectId, int& sloped, AcGePoint3dArray& points) override {
    sloped = 0;
    for (int i = 0; i < 3; ++i) points.append(AcGePoint3d(i, 0, level));
    return 1;
  }
  // Takes a flat level only, given by at least three points, and keeps the z of the first. The
  // length is tested before points[0] is read.
  int SetBG(AcDbObjectId, int sloped, const AcGePoint3dArray& points) override {
    if (sloped || points.length() < 3) return 0;
    level = points[0].z;
    return 1;
  }
  // The pair holds the source first and the targets second, the reverse of the parameter order.
  int CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) override {
    copied.push_back({source, targets});
    return 1;
  }
  int MirrorEntImp(AcDbObjectId id, AcGeMatrix3d) override {
    mirrored.append(id);
    return 1;
  }
  int AfterCopyFloorImp(const AcDbIdMapping& mapping) override {
    copiedFloor = mapping.numPairs();
    return 1;
  }

  bool triangle = false;
  double level = 3600.0;
  AcDbObjectIdArray dependants;
  std::vector<AcArray<AcDbObjectId>> erased;
  AcDbObjectIdArray upgraded;
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> copied;
  AcDbObjectIdArray mirrored;
  // Starts at -1 so that a hook that was not called differs from one called with an empty mapping,
  // which would leave 0.
  int copiedFloor = -1;
};

// Circles, which it does not erase itself.
class CircleOp : public CGjOp {
 public:
  int IsMyEntity(AcDbObjectId id) override { return IsOf(id, AcDbCircle::desc()); }
  // Records the ids and leaves the drawing as it is; the 0 tells the caller that the circles are
  // still to be erased.
  int EraseImp(const AcArray<AcDbObjectId>& ids) override {
    handed.push_back(ids);
    return 0;
  }
  std::vector<AcArray<AcDbObjectId>> handed;
};

class SuiteEditingTest : public InteractTest {
 protected:
  // Each operation is registered twice: under a key, and in the list the erase notification goes
  // through. The record of erase calls is cleared last, so TimesAsked counts from zero in each
  // test.
  void SetUp() override {
    InteractTest::SetUp();
    ASSERT_EQ(CRegistOpSingle::RegistMe(20, &slabs), 1);
    ASSERT_EQ(CRegistOpSingle::RegistMe(91, &circles), 1);
    CRegisterForCmd::RegistForDeletCmd(&slabs);
    CRegisterForCmd::RegistForDeletCmd(&circles);
    QzSuiteCommands::Register();
    QzFun::ent::ClearEraseCalls();
  }
  // Undoes SetUp before the base fixture is torn down. The operations are destroyed together with
  // the fixture, so a registration left behind would point at dead objects in the next test.
  void TearDown() override {
    QzSuiteCommands::Unregister();
    CRegisterForCmd::UnRegistForDeleteCmd(&slabs);
    CRegisterForCmd::UnRegistForDeleteCmd(&circles);
    CRegistOpSingle::UnRegistMe(20, &slabs);
    CRegistOpSingle::UnRegistMe(91, &circles);
    InteractTest::TearDown();
  }
  // A negative comId, the default, appends the slab without a component; from 0 up the slab goes
  // through Component with that id.
  AcDbObjectId Slab(double x1, double y1, double x2, double y2, int comId = -1) {
    auto* s = new CQzAcBan();
    EXPECT_TRUE(s->SetBound(Rect(x1, y1, x2, y2)));
    return comId < 0 ? Append(s) : Component(s, comId);
  }
  AcDbObjectId Circle(double x, double y) { return Append(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d(0, 0, 1), 100)); }
  // The ASSERT leaves this helper only, not the test that called it: an unknown command is
  // recorded as a failure and the test runs on.
  void Run(const wchar_t* command) {
    AcEdCommand* cmd = acedRegCmds->lookupGlobalCmd(command);
    ASSERT_NE(cmd, nullptr) << WideToUtf8(command);
    cmd->functionAddr()();
  }
  bool Printed(const wchar_t* text) const { return transcript.find(WideToUtf8(text)) != std::string::npos; }
  // Counts the recorded calls for this id that have the erase flag set; a call with the flag off
  // is not counted.
  int TimesAsked(AcDbObjectId id) const {
    int n = 0;
    for (const auto& call : QzFun::ent::EraseCalls())
      if (call.id == id && call.erase) ++n;
    return n;
  }

  SlabOp slabs;
  CircleOp circles;
};

TEST_F(SuiteEditingTest, TheBaseReadsTheComponentOfAnyComponentEntity) {
  CGjOp plain;
  const AcDbObjectId slab = Slab(0, 0, 10, 10, 1);
  const AcDbObjectId bare = Slab(0, 0, 10, 10);
  int comId = -7;
  EXPECT_EQ(plain.GetComId(slab, comId), 1);
  EXPECT_EQ(comId, 1);
  // Set back to the marker, since the call before wrote 1. The two failing calls that follow must
  // leave it at -7.
  comId = -7;
  EXPECT_EQ(plain.GetComId(bare, comId), 0) << "no component";
  EXPECT_EQ(plain.GetComId(Line(0, 0, 1, 1), comId), 0);
  EXPECT_EQ(comId, -7);
}

TEST_F(SuiteEditingTest, OutlineAsAPolylineFromTheKindOrTheEntity) {
  const AcDbObjectId slab = Slab(0, 0, 4000, 3000);
  AcDbPolyline pl;
  EXPECT_EQ(slabs.GetBoundary(slab, pl), 1);
  EXPECT_EQ(pl.numVerts(), 4u) << "the slab's own outline";
  slabs.triangle = true;
  // The polyline still holds the four vertices of the call before, so a count of 3 shows that it
  // is refilled; adding to it would give 7.
  EXPECT_EQ(slabs.GetBoundary(slab, pl), 1);
  ASSERT_EQ(pl.numVerts(), 3u);
  EXPECT_TRUE(pl.isClosed());
  double bulge = 0.0;
  pl.getBulgeAt(1, bulge);
  EXPECT_DOUBLE_EQ(bulge, 0.5);
  AcDbPolyline untouched = Rect(0, 0, 1, 1);
  // triangle is still set, and the override would answer for a circle too. The 0 therefore has to
  // come from the check of whose entity it is, and the four vertices passed in must survive it.
  EXPECT_EQ(slabs.GetBoundary(Circle(0, 0), untouched), 0) << "not the operation's";
  EXPECT_EQ(untouched.numVerts(), 4u);
}

TEST_F(SuiteEditingTest, TheUpgradeEntryReachesTheKindsUpgrade) {
  const AcDbObjectId slab = Slab(0, 0, 10, 10);
  EXPECT_EQ(slabs.UpdateXDataToEnt(slab), 1);
  EXPECT_EQ(slabs.upgraded, AcDbObjectIdArray{slab});
}

TEST_F(SuiteEditingTest, AnEraseHandsEachOperationWhatItClaimsOnce) {
  const AcDbObjectId slab = Slab(0, 0, 4000, 3000);
  const AcDbObjectId dependant = Circle(1000, 1000);
  const AcDbObjectId loose = Circle(9000, 1000);
  const AcDbObjectId line = Line(0, 0, 5, 5);
  slabs.dependants.append(dependant);
  AcDbObjectIdArray unclaimed;
  // The dependant stands before the slab in the list, yet the circles' operation must get only the
  // loose circle. That holds only if the slabs' operation has its turn first and the dependant,
  // erased along with the slab, is then dropped from what is still to be handed out.
  EXPECT_EQ(CRegisterForCmd::NotifyErase(AcDbObjectIdArray{line, dependant, slab, loose}, unclaimed), 2);
  ASSERT_EQ(slabs.erased.size(), 1u);
  EXPECT_EQ(slabs.erased[0], (AcArray<AcDbObjectId>{slab}));
  ASSERT_EQ(circles.handed.size(), 1u);
  EXPECT_EQ(circles.handed[0], (AcArray<AcDbObjectId>{loose})) << "the slab's dependant went with it";
  EXPECT_FALSE(QzFun::ent::IsObjectValid(loose)) << "what an operation does not erase goes plainly";
  EXPECT_EQ(unclaimed, AcDbObjectIdArray{line});
  // The dependant can be reached two ways, from the list and from the slab operation's EraseImp,
  // and must still be asked to erase only once.
  for (const AcDbObjectId& id : {slab, dependant, loose}) EXPECT_EQ(TimesAsked(id), 1);
}

TEST_F(SuiteEditingTest, CopyMapGivesTheCopiesOfAClass) {
  const AcDbObjectId a = Slab(0, 0, 10, 10), aCopy = Slab(0, 0, 10, 10);
  const AcDbObjectId b = Slab(0, 0, 10, 10);
  const AcDbObjectId line = Line(0, 0, 1, 1), lineCopy = Line(0, 0, 1, 1);
  AcDbIdMapping mapping;
  // This pair is a true copy like the slab's, so only the class passed to the lookup keeps it out
  // of the result.
  mapping.assign(AcDbIdPair(line, lineCopy, true));
  mapping.assign(AcDbIdPair(a, aCopy, true, true));
  mapping.assign(AcDbIdPair(b, b, false));  // there already, not made by the copy
  AcDbObjectIdArray sources, created;
  EXPECT_EQ(TKPubFun::GetIdsCreateInCloneMap(mapping, CQzAcBan::desc(), sources, created), 1);
  EXPECT_EQ(sources, AcDbObjectIdArray{a});
  EXPECT_EQ(created, AcDbObjectIdArray{aCopy});
}

TEST_F(SuiteEditingTest, ChecksGatherTheObjectsOfAKeyAnewAndTheSeenOnesInAnOutline) {
  const AcDbObjectId inside = Slab(100, 100, 200, 200);
  const AcDbObjectId outside = Slab(5000, 0, 6000, 1000);
  const AcDbObjectId hidden = Slab(300, 300, 400, 400);
  QzLayer::SetLayer(hidden, L"QZ_隐藏");
  QzLayer::HideLayer(L"QZ_隐藏", true);
  // The array starts with the id of a line, to show that ReGet replaces what it is given: the
  // three slabs come back without it.
  AcDbObjectIdArray ids{Line(0, 0, 1, 1)};
  // Key 20 is the one the slabs' operation is registered under. The slab on the hidden layer
  // counts here, unlike in the view lookup below.
  EXPECT_EQ(CRelateOp::Instance()->ReGet(20, ids), 3);
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, outside, hidden}));
  // Nothing is registered under key 77. The result is 0 and the three ids of the call before are
  // cleared.
  EXPECT_EQ(CRelateOp::Instance()->ReGet(77, ids), 0);
  EXPECT_TRUE(ids.isEmpty());

  AcDbObjectIdArray found;
  // Two slabs lie within 0 to 1000, but one is on the hidden layer, and the third begins at x =
  // 5000. That leaves one.
  EXPECT_EQ(QzFun::ent::GetObjInView(Rect(0, 0, 1000, 1000), found), 1);
  EXPECT_EQ(found, AcDbObjectIdArray{inside});
}

TEST_F(SuiteEditingTest, SuiteEraseGoesThroughTheOperations) {
  const AcDbObjectId slab = Slab(0, 0, 4000, 3000);
  const AcDbObjectId dependant = Circle(1000, 1000);
  const AcDbObjectId line = Line(0, 0, 5, 5);
  slabs.dependants.append(dependant);
  // The first answer picks two objects at once, and the empty one ends the selection.
  Answers({Handle(slab) + L" " + Handle(line), L""});
  Run(L"SUITE_ERASE");
  EXPECT_TRUE(Live().isEmpty());
  // Two objects were picked but three are reported: the slab, the line no operation claims, and
  // the circle that went with the slab.
  EXPECT_TRUE(Printed(L"删除了 3 个对象"));
}

TEST_F(SuiteEditingTest, SuiteCopyFormatHandsTheSourcesOperationItsOwnTargets) {
  const AcDbObjectId source = Slab(0, 0, 10, 10);
  const AcDbObjectId target = Slab(20, 0, 30, 10);
  const AcDbObjectId circle = Circle(50, 50);
  // The first answer is the source, the second the targets, and the empty one ends them. The
  // circle belongs to another operation and the source is among its own targets, so both must be
  // dropped and one target is left.
  Answers({Handle(source), Handle(target) + L" " + Handle(circle) + L" " + Handle(source), L""});
  Run(L"SUITE_COPYFORMAT");
  ASSERT_EQ(slabs.copied.size(), 1u);
  EXPECT_EQ(slabs.copied[0].first, source);
  EXPECT_EQ(slabs.copied[0].second, (AcArray<AcDbObjectId>{target}));

  // No operation claims a line, so the command has to stop at the source; no answer is queued for
  // targets.
  Answers({Handle(Line(0, 0, 1, 1))});
  Run(L"SUITE_COPYFORMAT");
  EXPECT_TRUE(Printed(L"所选对象不是构件"));
}

TEST_F(SuiteEditingTest, SuiteInfoAndSetBGAskTheOperation) {
  const AcDbObjectId slab = Slab(0, 0, 10, 10);
  // One queue serves both commands: the first handle goes to SUITE_INFO, and the second handle,
  // the level and the closing empty answer go to SUITE_SETBG. The order of the two runs matters,
  // since the info must still print 3600.
  Answers({Handle(slab), Handle(slab), L"4200", L""});
  Run(L"SUITE_INFO");
  Run(L"SUITE_SETBG");
  EXPECT_TRUE(Printed(L"尺寸: 4000;3600"));
  EXPECT_TRUE(Printed(L"提示: 无"));
  EXPECT_TRUE(Printed(L"标高: 平 (0,0,3600) (1,0,3600) (2,0,3600)"));
  EXPECT_TRUE(Printed(L"标高已设置"));
  EXPECT_DOUBLE_EQ(slabs.level, 4200);
}

TEST_F(SuiteEditingTest, SuiteMirrorTellsEachCopyItsMirror) {
  const AcDbObjectId slab = Slab(0, 0, 100, 50);
  // The slab and the end of the selection, then two points that set the axis x = 200; the last,
  // empty answer keeps the source.
  Answers({Handle(slab), L"", L"200,0", L"200,100", L""});
  Run(L"SUITE_MIRROR");
  ASSERT_EQ(slabs.mirrored.length(), 1);
  EXPECT_TRUE(QzFun::ent::IsObjectValid(slab)) << "the source stays unless asked";
  CQzAcBan* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, slabs.mirrored[0], AcDb::kForRead), Acad::eOk);
  AcDbExtents ext;
  copy->getGeomExtents(ext);
  copy->close();
  // Mirrored about x = 200, an x becomes 400 - x, so 0 to 100 turns into 300 to 400. MirrorEntImp
  // above only records the id, so the geometry has to be mirrored by the command itself.
  EXPECT_NEAR(ext.minPoint().x, 300, 1e-6);
  EXPECT_NEAR(ext.maxPoint().x, 400, 1e-6);
}

TEST_F(SuiteEditingTest, SuiteCopyFloorCopiesOntoTheComponentOfTheSameName) {
  int upper = -1;
  CString error;
  // Gives floor 2 the counterpart that the slab of component 1 must find by name. Its id comes
  // back in upper and is compared with the copy's at the end.
  ASSERT_TRUE(CTKComponentManager::Instance()->AddComponent(401, L"B-120", 2, upper, error)) << WideToUtf8(error.GetString());
  Slab(0, 0, 100, 50, 1);
  Component(new CQzAcYzBan(), 3);  // YB-1: floor 2 has none of that name
  // The source floor, then the target floor.
  Answers({L"1", L"2"});
  Run(L"SUITE_COPYFLOOR");
  EXPECT_EQ(slabs.copiedFloor, 1);
  EXPECT_TRUE(Printed(L"目标楼层没有构件 YB-1, 未复制"));
  const AcDbObjectIdArray live = Live();
  // Two sources and one copy: the plank had no component to go to. The copy is the newest entity
  // and so is read as the last one.
  ASSERT_EQ(live.length(), 3);
  CQzAcBan* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, live.last(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(copy->GetComId(), upper);
  copy->close();
}

}  // namespace
