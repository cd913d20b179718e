// The haunch inputs with the module loaded: beams and one flat slab picked by hand, and the
// haunch dialog's components and range, with slabs of floors not shown left out and nothing
// taken from a run that did not end with OK.
#include <vector>

#include "dialogs/DlgAutoJY_LB.h"
#include "dialogs/ManageDlgBan.h"
#include "input/CADInterCmnBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/logic_fixture.h"
#include "resources/BanResources.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzTakeoffUi/tk_ui_function.h"

namespace dialogs_test {
namespace {

constexpr UINT D = IDD_DLG_AUTOJY_LB;

// Slabs of the first floor's slab component and of the second floor's; only the first floor is
// shown. Haunch components 41 (bottom) and 42 (top), the first current.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '第2层', 3.6);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (2, 401, 'B-2F', 2, NULL),"
    L" (34, 101, 'KL-300', 1, NULL), (41, 410, 'JY-底', 1, NULL), (42, 410, 'JY-面', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');"
    L"INSERT INTO component_graphs VALUES (41, 41001), (42, 41002);"
    L"INSERT INTO settings VALUES ('current_component', '41'), ('shown_floors', '1');";

class JiaYeInputTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    QzForeignOps::Register();
    flat = Slab(0, 1);
    sloped = Slab(8000, 1);
    CQzAcBan* ban = nullptr;
    ASSERT_EQ(acdbOpenObject(ban, sloped, AcDb::kForWrite), Acad::eOk);
    ban->SetXBan(1);
    ban->SetPtOn(AcGePoint3d(8000, 0, 0), AcGePoint3d(14000, 0, 600), AcGePoint3d(8000, 4000, 0));
    ban->close();
    upper = Slab(16000, 2);
    beam = Put(new CQzAcLiang(AcGePoint3d(3000, 0, 0), AcGePoint3d(3000, 4000, 0), 300, 600), 34);
    edge = Put(new CQzAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 300, 600), 34);
  }
  AcDbObjectId Put(CQzAcEntity* ent, int comId) {
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId Slab(double x, int comId) {
    auto* ban = new CQzAcBan();
    ban->SetBound(logic_test::Rect(x, 0, x + 6000, 4000));
    return Put(ban, comId);
  }
  static std::wstring Pick(const AcDbObjectId& id) { return L"@" + id.handle().text().str(); }
  // The haunch dialog takes the bottom haunch component.
  void AddBottom() {
    script->Click(D, IDC_BUTTON_JY_ADD);
    script->ListClick(IDD_TKUI_SELECT_COM, IDC_TKUI_COM_LIST, 0).Click(IDD_TKUI_SELECT_COM, IDOK);
  }

  AcDbObjectId flat, sloped, upper, beam, edge;
};

TEST_F(JiaYeInputTest, BeamsThenOneFlatSlab) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int status;
    AcDbObjectIdArray beams;
    AcDbObjectId slab;
    int sloped;
    bool slabAsked;
  } cases[] = {
      {"two beams and a flat slab", {Pick(beam), Pick(edge), L"", Pick(flat)}, RTNORM, {beam, edge}, flat, 0, true},
      {"a sloped slab", {Pick(beam), L"", Pick(sloped)}, RTNORM, {beam}, sloped, 1, true},
      {"a slab is no beam", {Pick(flat), L"*cancel*"}, RTCAN, {}, AcDbObjectId(), -1, false},
      {"Esc at the beams", {L"*cancel*"}, RTCAN, {}, AcDbObjectId(), -1, false},
      {"Enter at the beams", {L""}, RTNONE, {}, AcDbObjectId(), -1, false},
      {"Esc at the slab", {Pick(beam), L"", L"*cancel*"}, RTCAN, {beam}, AcDbObjectId(), -1, true},
      {"a beam is no slab", {Pick(beam), L"", Pick(edge), L"*cancel*"}, RTCAN, {beam}, AcDbObjectId(), -1, true},
  };
  for (const Case& c : cases) {
    transcript.clear();
    for (const std::wstring& a : c.answers) commandLine->Answer(a);
    AcArray<AcDbObjectId> beams;
    AcDbObjectId slab;
    int isSloped = -1;
    EXPECT_EQ(CCADInterCmnBan::Instance()->SelectLiangAndBanForJiaYe(beams, slab, isSloped), c.status) << c.name;
    EXPECT_EQ(beams, c.beams) << c.name;
    EXPECT_EQ(slab, c.slab) << c.name;
    EXPECT_EQ(isSloped, c.sloped) << c.name;
    EXPECT_NE(transcript.find("请选择《框架梁/次梁》:"), std::string::npos) << c.name;
    EXPECT_EQ(transcript.find("请选择平板:") != std::string::npos, c.slabAsked) << c.name;
  }
  ExpectCleanRun();
}

TEST_F(JiaYeInputTest, TheDialogsRangeLessTheFloorsNotShown) {
  struct Case {
    const char* name;
    bool pick;
    AcArray<AcDbObjectId> slabs;
  } cases[] = {
      // The second floor's slab is not shown; the sloped one is the builder's to pass over.
      {"the whole drawing", false, {flat, sloped}},
      {"the slabs picked", true, {sloped}},
  };
  for (const Case& c : cases) {
    AddBottom();
    if (c.pick) {
      script->Click(D, IDC_BUTTON_JY_PICK);
      commandLine->Answer(Pick(sloped));
      commandLine->Answer(L"");
    }
    script->Click(D, IDOK);
    AcArray<AcDbObjectId> slabs{upper};
    AcArray<int> coms{7};
    EXPECT_EQ(CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(slabs, coms), 1) << c.name;
    EXPECT_EQ(slabs, c.slabs) << c.name;
    EXPECT_EQ(coms, AcArray<int>{41}) << c.name;
  }
  // OK without a component: the builder gets an empty list.
  script->Click(D, IDOK);
  AcArray<AcDbObjectId> slabs;
  AcArray<int> coms{7};
  EXPECT_EQ(CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(slabs, coms), 1);
  EXPECT_TRUE(coms.isEmpty());
  EXPECT_EQ(slabs, (AcArray<AcDbObjectId>{flat, sloped}));
  ExpectCleanRun();
}

TEST_F(JiaYeInputTest, OnlyAnOkGoesOn) {
  // A run with a component and a pick.
  AddBottom();
  script->Click(D, IDC_BUTTON_JY_PICK);
  commandLine->Answer(Pick(flat));
  commandLine->Answer(L"");
  script->Click(D, IDOK);
  AcArray<AcDbObjectId> slabs;
  AcArray<int> coms;
  ASSERT_EQ(CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(slabs, coms), 1);
  ASSERT_EQ(slabs, AcArray<AcDbObjectId>{flat});

  // Cancel.
  AddBottom();
  script->Click(D, IDCANCEL);
  AcArray<AcDbObjectId> kept{upper};
  AcArray<int> keptComs{7};
  EXPECT_EQ(CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(kept, keptComs), 0);
  EXPECT_EQ(kept, AcArray<AcDbObjectId>{upper});
  EXPECT_EQ(keptComs, AcArray<int>{7});

  // A run whose window cannot be made (the module's dialogs are not there): nothing of the run
  // before, whose pick may be gone from the drawing by now, is taken for an answer.
  WithdrawBanResources(frame_test::ModuleInstance());
  const int status = CCADInterCmnBan::Instance()->GetBansForJiaYeAuto(kept, keptComs);
  PublishBanResources(frame_test::ModuleInstance());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kept, AcArray<AcDbObjectId>{upper});
  EXPECT_EQ(keptComs, AcArray<int>{7});
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
