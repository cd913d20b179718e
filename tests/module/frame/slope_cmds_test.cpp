// The sloped, arched, spherical slab and stair commands from the slope-method dialog to the
// finished entities: every picked slab gets one plane, under the module's resources and with no
// lock; what is aligned and what is not; labels of stairs and stair slabs after their turn.
#include <string>
#include <vector>

#include "arx/ap/documents.h"
#include "dialogs/DlgSetXBan.h"
#include "frame/CmdsBanCommands.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/logic_fixture.h"
#include "resources/DlgResources.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_axis.h"

namespace dialogs_test {
namespace {

// The tests refer to these components by the id in the first column: 1 for flat slabs, 3 for
// arched and 5 for spherical ones, 8 for the stair, 9 for the stair slab and 12 for the raft.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (3, 404, 'GB-1', 1, NULL), (5, 405, 'QB-1', 1, NULL),"
    L" (8, 403, 'LT-1', 1, NULL), (9, 408, 'TB-1', 1, NULL), (12, 507, 'MJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (3, 'gc', '3000'), (5, 'zj', '4000'),"
    L" (5, 'gg', '500'), (8, 'kd', '1200'), (8, 'cd', '3000'), (9, 'kd', '1200'), (9, 'cd', '2000'),"
    L" (12, 'jdbg', '-1500'), (12, 'hd', '500');";

// The command line; at every prompt it notes whose resources are current and whether the
// document is locked.
class WatchedLine : public CommandLine {
 public:
  using CommandLine::CommandLine;
  // Notes the state only for prompts that got an answer. Both lists grow together, so index i in
  // one belongs to the same prompt as index i in the other.
  bool next(AcEdAnswer& answer) override {
    const bool took = CommandLine::next(answer);
    if (took) {
      moduleResources.push_back(acDocManager->topResourceHandle() == frame_test::ModuleInstance());
      locks.push_back(acDocManager->curDocument()->lockCount());
    }
    return took;
  }
  std::vector<bool> moduleResources;
  std::vector<int> locks;
};

// Runs the commands against a scripted dialog and a scripted command line. A test places its
// entities with Area, scripts the dialog, queues the answers with Say, calls the command and then
// inspects the entities with Read and the recorded alignment calls. Answers must be queued
// beforehand because the command runs to its end within the one call.
class SlopeCommands : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    line = std::make_unique<WatchedLine>(*script);
    // Done after the base set-up so that the watched line is the source the prompts reach.
    AcEdSession::instance().setInputSource(line.get());
    CCorrectByAxis::ClearCalls();
  }
  void TearDown() override {
    // The session holds a bare pointer to the line, so it is detached before the line is
    // destroyed.
    AcEdSession::instance().setInputSource(nullptr);
    line.reset();
    DialogTest::TearDown();
  }
  // Takes a new entity, gives it a rectangular bound and a component, and appends it to the model
  // space, after which the database owns it. It is closed here so that the command can open it for
  // write; only the id is kept.
  AcDbObjectId Area(CQzAcAreaEnt* e, int comId, double x0, double y0, double x1, double y1) {
    EXPECT_TRUE(e->SetBound(logic_test::Rect(x0, y0, x1, y1)));
    EXPECT_TRUE(e->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, e), Acad::eOk);
    e->close();
    return id;
  }
  void Say(std::initializer_list<std::wstring> answers) {
    for (const std::wstring& a : answers) line->Answer(a);
  }
  // Names an entity in the script by "@" and its handle, which picks it without depending on
  // coordinates.
  static std::wstring Pick(const AcDbObjectId& id) { return std::wstring(L"@") + id.handle().text().GetString(); }
  // Opens the entity as T, runs the checks and closes it. A failed open ends only this helper, not
  // the calling test, and an assertion that returns early from the callback still reaches the
  // close.
  template <class T, class F>
  void Read(AcDbObjectId id, F read) {
    T* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    read(ent);
    ent->close();
  }
  AcDbObjectIdArray Live() const {
    AcDbObjectIdArray ids;
    db->modelSpaceIds(ids);
    return ids;
  }

  CCmdsBanCommands& cmds = *CCmdsBanCommands::Instance();
  std::unique_ptr<WatchedLine> line;
};

TEST_F(SlopeCommands, EverySlabPickedGetsTheSamePlaneUnderTheModulesResourcesWithoutALock) {
  const AcDbObjectId a = Area(new CQzAcBan(), 1, 0, 0, 4000, 3000), b = Area(new CQzAcBan(), 1, 5000, 0, 9000, 3000);
  script->Enter(IDD_DLG_SETXBAN);
  // Both slabs are picked and confirmed with Enter, then three points follow, each with its
  // height: 0 at (0,0), 0 at (4000,0) and 300 at (0,3000). The plane thus rises 300 over 3000 in y
  // and stays level in x.
  Say({Pick(a) + L" " + Pick(b), L"", L"0,0", L"0", L"4000,0", L"0", L"0,3000", L"300"});
  cmds.SetXBan();
  ExpectCleanRun();
  // Slab b lies outside the triangle of the three points and must still carry the same third point
  // as slab a: the plane is not worked out again for each slab.
  for (const AcDbObjectId& id : {a, b})
    Read<CQzAcBan>(id, [](CQzAcBan* ban) {
      EXPECT_EQ(ban->IsXBan(), 1);
      EXPECT_TRUE(ban->GetPtOn3().isEqualTo(AcGePoint3d(0, 3000, 300)));
      EXPECT_EQ(ban->colorIndex(), 160);
    });
  // The loop below proves nothing when no prompt was recorded, so that is ruled out first.
  ASSERT_FALSE(line->moduleResources.empty());
  for (size_t i = 0; i < line->locks.size(); ++i) {
    EXPECT_TRUE(line->moduleResources[i]) << "prompt " << i;
    EXPECT_EQ(line->locks[i], 0) << "prompt " << i;
  }
  EXPECT_NE(acDocManager->topResourceHandle(), frame_test::ModuleInstance()) << "the scope ends with the command";
  EXPECT_TRUE(CCorrectByAxis::Calls().empty()) << "sloped slabs are not aligned";
}

TEST_F(SlopeCommands, TheDialogCancelledChangesNothing) {
  const AcDbObjectId a = Area(new CQzAcBan(), 1, 0, 0, 4000, 3000);
  script->Escape(IDD_DLG_SETXBAN);
  // This answer is there to be left over: if the command asked for slabs despite the cancelled
  // dialog, it would be taken and show up in the recorded prompts.
  Say({Pick(a)});
  cmds.SetXBan();
  ExpectCleanRun();
  EXPECT_TRUE(line->locks.empty()) << "nothing is asked";
  Read<CQzAcBan>(a, [](CQzAcBan* ban) { EXPECT_EQ(ban->IsXBan(), 0); });
}

TEST_F(SlopeCommands, ARaftAlongABaseLineAtAngleZeroIsLevelAndSloped) {
  const AcDbObjectId raft = Area(new CQzAcMtjc(), 12, 0, -6000, 4000, -3000);
  // Switches the dialog to the base line method before accepting it; the other test of an accepted
  // dialog leaves the method as it opens.
  script->Click(IDD_DLG_SETXBAN, IDC_RADIO_XBAN_BASELINE).Enter(IDD_DLG_SETXBAN);
  // After the raft come the two ends of the base line, its height 1200, Enter for the angle, which
  // gives zero, and a point at (0,-3000).
  Say({Pick(raft), L"0,-6000", L"4000,-6000", L"1200", L"", L"0,-3000"});
  cmds.LeanMtjc();
  ExpectCleanRun();
  Read<CQzAcMtjc>(raft, [](CQzAcMtjc* m) {
    EXPECT_EQ(m->IsXMTJC(), 1);
    // With no incline the three points share the base line's height, yet the raft counts as
    // sloped: the flag tells that a plane was set, not that it is tilted.
    for (const AcGePoint3d& p : {m->GetPtOn1(), m->GetPtOn2(), m->GetPtOn3()}) EXPECT_DOUBLE_EQ(p.z, 1200);
  });
  EXPECT_TRUE(CCorrectByAxis::Calls().empty());
}

TEST_F(SlopeCommands, AnArchedSlabIsAlignedOnlyWhenOneWasMade) {
  const AcDbObjectId flat = Area(new CQzAcBan(), 1, 0, 0, 4000, 3000);
  // The same answers serve both runs, so the outcomes differ only by the current component.
  const std::initializer_list<std::wstring> answers = {Pick(flat), L"0,1500", L"", L"4000,1500", L"", L"500"};
  // No component to give it: nothing made, the flat slab kept, nothing aligned.
  CTKComponentManager::Instance()->SetCurComID(-1);
  Say(answers);
  cmds.PBan2GBan();
  EXPECT_NE(transcript.find("创建拱板失败！"), std::string::npos);
  EXPECT_EQ(Live(), AcDbObjectIdArray{flat});
  EXPECT_TRUE(CCorrectByAxis::Calls().empty());

  CTKComponentManager::Instance()->SetCurComID(3);
  Say(answers);
  cmds.PBan2GBan();
  const AcDbObjectIdArray live = Live();
  ASSERT_EQ(live.length(), 1);
  // The arched slab replaces the flat one under a new id; one live entity alone would not tell
  // that from an unchanged drawing.
  EXPECT_NE(live[0], flat);
  // The calls are not cleared between the two runs, so a count of one covers both.
  ASSERT_EQ(CCorrectByAxis::Calls().size(), 1u);
  EXPECT_EQ(CCorrectByAxis::Calls()[0].ids, live);
}

TEST_F(SlopeCommands, NewArchedAndSphericalSlabsAreAligned) {
  CTKComponentManager::Instance()->SetCurComID(3);
  Say({L"0,0", L"6000,0"});
  cmds.DrawGBan();
  CTKComponentManager::Instance()->SetCurComID(5);
  Say({L"20000,0"});
  cmds.DrawQBan();
  const AcDbObjectIdArray live = Live();
  ASSERT_EQ(live.length(), 2);
  ASSERT_EQ(CCorrectByAxis::Calls().size(), 2u);
  // Each command makes its own call with just its own slab; the second call does not repeat the
  // first slab. The check relies on the model space listing entities in the order they were added.
  EXPECT_EQ(CCorrectByAxis::Calls()[0].ids, AcDbObjectIdArray{live[0]});
  EXPECT_EQ(CCorrectByAxis::Calls()[1].ids, AcDbObjectIdArray{live[1]});
  Read<CQzAcQBan>(live[1], [](CQzAcQBan* q) { EXPECT_EQ(q->GetName(), CString(L"QB-1")); });
}

TEST_F(SlopeCommands, StairsAndStairSlabsAreLabelledAfterTheirTurnAndAligned) {
  CTKComponentManager::Instance()->SetCurComID(8);
  Say({L"3000,2000", L"90"});
  cmds.DrawStair();
  CTKComponentManager::Instance()->SetCurComID(9);
  // A turn cancelled still labels the stair slab; Esc in the jig ends the command.
  Say({L"10000,2000", L"0", L"15000,2000", L"*cancel*", L"*cancel*"});
  cmds.BanDrawTiBan();
  const AcDbObjectIdArray live = Live();
  ASSERT_EQ(live.length(), 3);
  ASSERT_EQ(CCorrectByAxis::Calls().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CCorrectByAxis::Calls()[static_cast<size_t>(i)].ids, AcDbObjectIdArray{live[i]});
    // Read through the base class that the stair and the stair slabs share. The stored label
    // position must equal a freshly computed one, which fails if the label was placed before the
    // turn and not moved afterwards.
    Read<CQzAcDotEnt>(live[i], [&](CQzAcDotEnt* e) {
      EXPECT_DOUBLE_EQ(e->GetTextHeight(), 100.0) << i;
      EXPECT_TRUE(e->GetTextPos().isEqualTo(e->CalTextPos())) << i;
    });
  }
  Read<CQzAcLouTi>(live[0], [](CQzAcLouTi* stair) {
    // The answer 90 turns the x direction (1, 0) to (0, 1).
    EXPECT_TRUE(stair->GetVctX().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(stair->layerName(), CString(L"QZ_楼梯")) << "the component's layer was current";
  });
  // The component's layer is current only while a command runs; afterwards the drawing's own one
  // is back.
  EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"0"));
}

}  // namespace
}  // namespace dialogs_test
