// The raft commands run from a short script: the variable section marks its rafts for the 3D
// view by the project's mode, the raft by a picked point sees only the layers in sight, and the
// layout dialog leads to the raft input of its mode.
#include <algorithm>
#include <vector>

#include "arx/db/curves.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "integration/GenCommandBan.h"
#include "suite/QzEntData/object_data.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/mtjc_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

using mtjc_test::Rect;

class MtjcCmdsTest : public dialogs_test::DialogTest {
 protected:
  void Project(const wchar_t* more = L"") {
    UseProject((std::wstring(mtjc_test::ProjectSql()) + more).c_str(), 1);
    CTKComponentManager::Instance()->SetCurComID(mtjc_test::kRaft);
  }
  AcDbObjectId Add(AcDbEntity* ent, const wchar_t* layer) {
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    if (layer) {
      QzLayer::CreateNewLayer(layer, QzCls::cad::LayerParam_T());
      EXPECT_TRUE(QzLayer::SetLayer(id, layer));
    }
    return id;
  }
  AcDbObjectId Raft(const AcDbPolyline& outline, int comId) {
    auto* raft = new CQzAcMtjc(outline);
    EXPECT_TRUE(raft->SetComId(comId));
    return Add(raft, nullptr);
  }
  static std::wstring At(AcDbObjectId id) { return std::wstring(L"@") + id.handle().text().GetString(); }
  std::vector<AcDbObjectId> Rafts() {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    std::vector<AcDbObjectId> rafts;
    for (const AcDbObjectId& id : all)
      if (id.objectClass()->isDerivedFrom(CQzAcMtjc::desc())) rafts.push_back(id);
    return rafts;
  }
  CCmdsBanCommands& commands = *CCmdsBanCommands::Instance();
};

TEST_F(MtjcCmdsTest, AStoredSectionMarksBothRaftsWhenThe3DViewFollowsChanges) {
  struct Case {
    const wchar_t* mode;
    bool marked;
  };
  const Case cases[] = {{L"0", false}, {L"1", true}, {L"2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.mode));
    Project((std::wstring(L"INSERT INTO settings VALUES ('show_3d', '") + c.mode + L"');").c_str());
    const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000), mtjc_test::kRaft);
    const AcDbObjectId b = Raft(Rect(6000, 0, 12000, 4000), mtjc_test::kLowRaft);
    TKPubFun::Clear3DModifiedLog();
    AfxClearMessageBoxLog();
    // The same raft twice is told and asked again.
    for (const std::wstring& line : {At(a), At(a), At(a), At(b)}) commandLine->Answer(line);
    script->Click(IDD_DLG_FBBJMDY, IDOK);
    commands.BanSetMtjcBjm();
    ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
    EXPECT_EQ(AfxMessageBoxLog()[0].text, L"不能选择同一块板!");
    EXPECT_EQ(AfxMessageBoxLog()[0].type, static_cast<UINT>(MB_ICONINFORMATION));
    using Marks = std::vector<std::pair<AcDbObjectId, int>>;
    Marks marks;
    for (const auto& m : TKPubFun::Get3DModifiedLog()) marks.push_back({m.id, m.flag});
    const Marks want = c.marked ? Marks{{a, 1}, {b, 1}} : Marks{};
    EXPECT_EQ(marks, want);
  }
  // Esc at a pick marks nothing.
  TKPubFun::Clear3DModifiedLog();
  commandLine->Answer(L"*cancel*");
  commands.BanSetMtjcBjm();
  EXPECT_TRUE(TKPubFun::Get3DModifiedLog().empty());
  ExpectCleanRun();
}

TEST_F(MtjcCmdsTest, ThePickedPointsRaftIsBoundedOnlyByWhatIsInSightAndTheLayersComeBack) {
  Project();
  // A 6000 x 4000 room of 240 walls, halved by a drawing line on a layer that is off, and a
  // slab layer that is on.
  const mtjc_test::Com wall = mtjc_test::kWall;
  const AcGePoint3d c[] = {mtjc_test::P(0, 0), mtjc_test::P(6000, 0), mtjc_test::P(6000, 4000), mtjc_test::P(0, 4000)};
  for (int i = 0; i < 4; ++i) {
    auto* w = new CQzAcWall(c[i], c[(i + 1) % 4], 240.0);
    w->SetCaps(false, false);
    EXPECT_TRUE(w->SetComId(wall));
    Add(w, L"QZ_砼外墙");
  }
  Add(new AcDbLine(mtjc_test::P(3000, -500), mtjc_test::P(3000, 4500)), L"hidden plan");
  ASSERT_TRUE(QzLayer::HideLayer(L"hidden plan", true));
  QzLayer::CreateNewLayer(L"QZ_现浇板", QzCls::cad::LayerParam_T());

  commandLine->Answer(L"1500,2000");
  commandLine->Answer(L"*cancel*");
  commands.MtjcDrawPt();
  const std::vector<AcDbObjectId> rafts = Rafts();
  ASSERT_EQ(rafts.size(), 1u);
  AcDbPolyline outline;
  ASSERT_TRUE(TKPubFun::GetBound(rafts[0], outline));
  CGeArea area;
  area.ResignFrom(outline);
  EXPECT_NEAR(area.GetArea(), 6000.0 * 4000.0, 1.0);
  EXPECT_TRUE(QzLayer::IsLayerHide(L"hidden plan"));
  EXPECT_FALSE(QzLayer::IsLayerHide(L"QZ_现浇板"));
  EXPECT_FALSE(QzLayer::IsLayerHide(L"QZ_砼外墙"));
  ExpectCleanRun();
}

TEST_F(MtjcCmdsTest, TheLayoutDialogLeadsToTheRaftInputOfItsMode) {
  Project();
  // The walls' own operation, which the automatic layout selects them by.
  struct ForeignOps {
    ForeignOps() { QzForeignOps::Register(); }
    ~ForeignOps() { QzForeignOps::Unregister(); }
  } foreignOps;
  // A 6000 x 4000 room of 240 walls on their centre lines, joined at its corners, for the
  // automatic layout.
  const AcGePoint3d c[] = {mtjc_test::P(0, 0), mtjc_test::P(6000, 0), mtjc_test::P(6000, 4000), mtjc_test::P(0, 4000)};
  std::vector<CQzAcWall*> room;
  for (int i = 0; i < 4; ++i) room.push_back(new CQzAcWall(c[i], c[(i + 1) % 4], 240.0));
  ASSERT_EQ(CQzAcWall::JoinWalls(room), 1);
  for (CQzAcWall* w : room) {
    EXPECT_TRUE(w->SetComId(mtjc_test::kWall));
    Add(w, L"QZ_砼外墙");
  }
  struct Case {
    const char* name;
    std::vector<UINT> clicks;  // in the dialog, the last one OK or Cancel
    std::vector<std::wstring> answers;
    const char* prompt;  // asked only by the input of that mode
    double area;         // of the one raft made; 0 for none
  };
  const Case cases[] = {
      // The walls' outer outline (6240 x 4240) moved 120 out.
      {"automatic", {IDOK}, {L"W -1000,-1000 7000,5000", L"", L""}, "偏移距离<120>:", 6480.0 * 4480.0},
      {"manual",
       {IDC_RADIO_MTJC_HAND, IDOK},
       {L"0,-9000", L"3000,-9000", L"3000,-7000", L"0,-7000", L"C", L"*cancel*"},
       "请输入下一点[圆弧(A)/回退(U)]:",
       3000.0 * 2000.0},
      {"rectangle", {IDC_RADIO_MTJC_RECT, IDOK}, {L"4000,-9000", L"8000,-7000", L"*cancel*"}, "请输入第二点:",
       4000.0 * 2000.0},
      {"cancelled", {IDC_RADIO_MTJC_RECT, IDCANCEL}, {}, nullptr, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::vector<AcDbObjectId> before = Rafts();
    transcript.clear();
    for (UINT id : k.clicks) script->Click(IDD_DLG_DRAWMTJC, id);
    for (const std::wstring& a : k.answers) commandLine->Answer(a);
    commands.MtjcDrawByDlg();
    ExpectCleanRun();
    std::vector<AcDbObjectId> made;
    for (const AcDbObjectId& id : Rafts())
      if (std::find(before.begin(), before.end(), id) == before.end()) made.push_back(id);
    if (!k.prompt) {
      EXPECT_TRUE(made.empty());
      EXPECT_EQ(transcript.find("请"), std::string::npos) << transcript;
      continue;
    }
    EXPECT_NE(transcript.find(k.prompt), std::string::npos) << transcript;
    ASSERT_EQ(made.size(), 1u);
    AcDbPolyline outline;
    ASSERT_TRUE(TKPubFun::GetBound(made[0], outline));
    CGeArea area;
    area.ResignFrom(outline);
    EXPECT_NEAR(area.GetArea(), k.area, 1.0);
    // Made on the current component, as its command makes it.
    int comId = -1;
    EXPECT_TRUE(CGenCommandBan::Instance()->GetComId(made[0], comId));
    EXPECT_EQ(comId, mtjc_test::kRaft);
  }
}

TEST_F(MtjcCmdsTest, TheRepairIsToldOnlyWhenItWasWritten) {
  Project();
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000), mtjc_test::kRaft);
  const AcDbObjectId b = Raft(Rect(6000, 0, 12000, 4000), mtjc_test::kLowRaft);
  QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
  store.SetHandleArr(1, AcArray<AcDbHandle>{b.handle(), b.handle()});
  store.SetIntArray(2, AcArray<int>{1, 2});
  store.SetIntArray(3, AcArray<int>{3, 4});
  store.SetIntArray(4, AcArray<int>{5, 6});
  ASSERT_EQ(store.SetDataToObj(a), Acad::eOk);
  auto entries = [&] {
    QZData_Im::CDataOP now(DATA_NAME::MTJCOfBJM);
    now.GetDataFromObj(a);
    AcArray<AcDbHandle> handles;
    now.GetHandleArr(1, handles);
    return handles.length();
  };
  // Held open elsewhere, the raft cannot take the repaired record: nothing is told.
  AcDbObject* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, a, AcDb::kForRead), Acad::eOk);
  commandLine->Answer(At(a));
  commandLine->Answer(L"");
  commands.CorrectMtjcBjm();
  held->close();
  EXPECT_EQ(transcript.find("修正满基"), std::string::npos);
  EXPECT_EQ(entries(), 2);
  commandLine->Answer(At(a));
  commandLine->Answer(L"");
  commands.CorrectMtjcBjm();
  EXPECT_NE(transcript.find("修正满基<句柄>:" + WideToUtf8(a.handle().text().GetString())), std::string::npos);
  EXPECT_EQ(entries(), 1);
  ExpectCleanRun();
}

}  // namespace
