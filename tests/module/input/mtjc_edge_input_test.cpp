// The raft edge inputs answered from a short script: the boundary form written to the picked
// edges or taken off them, the earthwork slope and roll-up presets by the first picked edge, and
// how each ends.
#include "arx/db/curves.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/mtjc_fixture.h"

namespace {

using mtjc_test::Rect;

class MtjcEdgeInputTest : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(mtjc_test::ProjectSql(), 1);
    CTKComponentManager::Instance()->SetCurComID(mtjc_test::kRaft);
    auto* ent = new CQzAcMtjc(Rect(0, 0, 6000, 4000));
    EXPECT_TRUE(ent->SetComId(mtjc_test::kRaft));
    ent->AddPD(CBjsz(1, L"甲", 2, 300, 150));
    ent->AddTFFP(CTffp(2, 450, 0.25));
    ent->AddQj(CQj(3, 120));
    EXPECT_EQ(db->appendToModelSpace(raft, ent), Acad::eOk);
    ent->close();
  }
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    DialogTest::TearDown();
  }
  static std::wstring At(AcDbObjectId id) { return std::wstring(L"@") + id.handle().text().GetString(); }
  std::vector<std::pair<int, std::wstring>> Forms() {
    CArray<CBjsz, CBjsz&> list;
    CCompLogicBan::Instance()->GetMtjcBjsz(raft, list);
    std::vector<std::pair<int, std::wstring>> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back({list[i].GetEdge(), list[i].GetBjsz().GetString()});
    return out;
  }
  // The raft's outline as edge pieces, as the command method lays it out.
  std::unique_ptr<CEdgePieceScope> Pieces() {
    AcDbPolyline outline;
    EXPECT_TRUE(TKPubFun::GetBound(raft, outline));
    return std::make_unique<CEdgePieceScope>(raft, outline);
  }
  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
  AcDbObjectId raft;
};

TEST_F(MtjcEdgeInputTest, TheChosenFormGoesOntoEachPickedEdgeAndNoSlopeOutTakesThemOff) {
  commandLine->Answer(At(raft));
  // Each edge picked by a crossing at its midpoint; edges 0 and 2 get "甲", the form of edge 1
  // (picked first), with which the dialog opens.
  for (const wchar_t* a : {L"C 5900,1900 6100,2100", L"C 2900,-100 3100,100", L"C 2900,3900 3100,4100", L""})
    commandLine->Answer(a);
  script->Inspect(IDD_DLG_SETMJBJ, [] {
    EXPECT_EQ(Probe(IDD_DLG_SETMJBJ, IDC_GRID_MJBJ_PARMS).rows,
              (std::vector<std::vector<CString>>{{L"a", L"300"}, {L"b", L"150"}}));
  });
  script->Click(IDD_DLG_SETMJBJ, IDOK);
  // Then edge 1 loses its form: no slope-out.
  commandLine->Answer(L"C 5900,1900 6100,2100");
  commandLine->Answer(L"");
  script->GridRow(IDD_DLG_SETMJBJ, IDC_GRID_MJBJ_FORMS, 0).Click(IDD_DLG_SETMJBJ, IDOK);
  commandLine->Answer(L"");
  AcDbObjectId picked;
  EXPECT_EQ(input.InputMtjcBjsz(picked), 1);
  EXPECT_EQ(picked, raft);
  EXPECT_EQ(Forms(), (std::vector<std::pair<int, std::wstring>>{{0, L"甲"}, {2, L"甲"}}));
  ExpectCleanRun();
}

TEST_F(MtjcEdgeInputTest, EarthworkAndRollUpPresetsComeFromTheFirstPickedEdge) {
  auto pieces = Pieces();
  const AcArray<AcDbObjectId>& edges = pieces->GetPieces();
  // Edge 2 has its own slope: the dialog shows it and does not follow the component.
  commandLine->Answer(At(edges[2]) + L" " + At(edges[0]));
  commandLine->Answer(L"");
  script->Inspect(IDD_DLG_TFFP, [] {
    EXPECT_EQ(Probe(IDD_DLG_TFFP, IDC_GRID_TFFP).rows,
              (std::vector<std::vector<CString>>{{L"土方工作宽度(mm)", L"450"}, {L"放坡系数(0~1)", L"0.25"}}));
    EXPECT_EQ(Probe(IDD_DLG_TFFP, IDC_CHECK_TFFP_WITHATTR).check, 0);
  });
  script->Click(IDD_DLG_TFFP, IDCANCEL);
  AcArray<int> indices;
  int follow = 9;
  CString width, coefficient;
  EXPECT_EQ(input.InputMtjcTffp(raft, edges, indices, follow, width, coefficient), 0);
  EXPECT_EQ(indices, (AcArray<int>{2, 0}));
  EXPECT_EQ(follow, 0);
  EXPECT_EQ(width, L"450.000");  // a cancelled dialog leaves the presets
  EXPECT_EQ(coefficient, L"0.250");

  // Edge 0 has none: the component's sizes, following the component.
  commandLine->Answer(At(edges[0]));
  commandLine->Answer(L"");
  script->Click(IDD_DLG_TFFP, IDOK);
  indices.setLogicalLength(0);
  EXPECT_EQ(input.InputMtjcTffp(raft, edges, indices, follow, width, coefficient), 1);
  EXPECT_EQ(follow, 1);

  struct Case {
    std::vector<std::wstring> answers;
    int result;
    const wchar_t* height;
    const char* prompt;
  };
  const Case cases[] = {
      {{At(edges[3]), L"", L""}, 1, L"120", " 请输入起卷高度<120>:"},
      {{At(edges[1]), L"", L""}, 1, L"0", " 请输入起卷高度<0>:"},
      {{At(edges[1]), L"", L"-35.5"}, 1, L"-35.5", nullptr},
      {{At(edges[1]), L"", L"*cancel*"}, 0, L"", nullptr},
  };
  for (const Case& c : cases) {
    transcript.clear();
    for (const std::wstring& a : c.answers) commandLine->Answer(a);
    indices.setLogicalLength(0);
    CString height;
    EXPECT_EQ(input.InputMtjcQj(raft, edges, indices, height), c.result);
    EXPECT_EQ(height, c.height);
    if (c.prompt) EXPECT_NE(transcript.find(c.prompt), std::string::npos) << transcript;
  }
  ExpectCleanRun();
}

TEST_F(MtjcEdgeInputTest, HowTheEdgeInputsEnd) {
  AcDbObjectId stray;
  auto* line = new AcDbLine(AcGePoint3d(1000, 1000, 0), AcGePoint3d(2000, 1000, 0));
  ASSERT_EQ(db->appendToModelSpace(stray, line), Acad::eOk);
  line->close();
  auto pieces = Pieces();
  const AcArray<AcDbObjectId>& edges = pieces->GetPieces();
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int result;
    int indices;
  };
  const Case cases[] = {
      {"Enter at once", {L""}, 1, 0},
      {"Esc", {L"*cancel*"}, 0, 0},
      {"only what is no edge", {At(stray), L""}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool tffp : {true, false}) {
      for (const std::wstring& a : c.answers) commandLine->Answer(a);
      AcArray<int> indices;
      int follow = 1;
      CString width, coefficient, height;
      const int result = tffp ? input.InputMtjcTffp(raft, edges, indices, follow, width, coefficient)
                              : input.InputMtjcQj(raft, edges, indices, height);
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(indices.length(), c.indices);
    }
  }
  // The boundary-form input opens its dialog also when no edge was picked; its OK writes nothing.
  for (const std::wstring& a : {At(raft), At(stray), std::wstring()}) commandLine->Answer(a);
  script->GridRow(IDD_DLG_SETMJBJ, IDC_GRID_MJBJ_FORMS, 1).Click(IDD_DLG_SETMJBJ, IDOK);
  commandLine->Answer(L"*cancel*");
  pieces.reset();
  AcDbObjectId picked;
  EXPECT_EQ(input.InputMtjcBjsz(picked), 0);
  EXPECT_EQ(Forms(), (std::vector<std::pair<int, std::wstring>>{{1, L"甲"}}));
  ExpectCleanRun();
}

}  // namespace
