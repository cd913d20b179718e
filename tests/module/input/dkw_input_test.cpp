// Excavation and basement input run as a user runs it: the foundations offered to each excavation
// command, the basement ranges formed from the outer-wall outlines, and the slope sets of picked
// excavation edges through the slope dialog.
#include "arx/db/curves.h"
#include "input/CADInterCmnBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/dkw_fixture.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace dialogs_test {
namespace {

using namespace dkw_test;
using Rows = std::vector<std::vector<CString>>;

// Answers and dialog steps are queued before a command is called, because the call returns only
// when the whole interaction is over. What the command did is then read back from the database,
// the transcript and the message box log.
class DkwInputTest : public DialogTest {
 protected:
  // The base fixture comes first because the later steps use what it prepares. The current
  // component is set after the project is loaded, and a test that loads another project sets it
  // again.
  void SetUp() override {
    DialogTest::SetUp();
    QzForeignOps::Register();
    UseProject(ProjectSql(), 1);
    CTKComponentManager::Instance()->SetCurComID(kDkw);
  }
  // Undoes SetUp in reverse, with the base fixture last. The member input must not be used after
  // the release.
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    QzForeignOps::Unregister();
    DialogTest::TearDown();
  }
  // The component id is set before the entity joins the database. After close() the raw pointer is
  // finished with, so callers go on with the returned id.
  AcDbObjectId Add(CQzAcEntity* ent, int comId) {
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  // A 6000 x 4000 excavation with these slope sets by edge.
  AcDbObjectId Excavation(std::vector<std::pair<int, CDkwEdgeInfo>> records) {
    // Only the listed edges get a record. The others stay without one, which GetDKWEdges later
    // shows.
    auto* dkw = new CQzAcDkw();
    EXPECT_TRUE(dkw->SetBound(Rect(0, 0, 6000, 4000)));
    EXPECT_TRUE(dkw->SetComId(kDkw));
    dkw->UpdateFromDb(1);
    for (const auto& [edge, info] : records) dkw->AddDKW(edge, info);
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, dkw), Acad::eOk);
    dkw->close();
    return id;
  }
  CDkwEdgeInfo RecordOf(AcDbObjectId dkw, int edge) {
    CDkwEdgeInfo info;
    CQzAcDkw* d = nullptr;
    EXPECT_EQ(acdbOpenObject(d, dkw, AcDb::kForRead), Acad::eOk);
    // A fatal ASSERT cannot be used in a function that returns a value, so this check keeps a
    // failed open from using a null pointer. The caller then compares against a default record.
    if (d) {
      d->GetDKW(edge, info);
      d->close();
    }
    return info;
  }
  // The scripted command line takes an entity as "@" followed by its handle.
  static std::wstring Pick(AcDbObjectId id) { return (L"@" + QzFun::cad::Id2Handle(id)).GetString(); }
  // Must run while the dialog is open, hence from an Inspect step. Rows without exactly two cells
  // are passed over, and "(none)" tells a missing row from an empty value.
  static CString ViewValue(const CString& name) {
    for (const auto& row : Probe(IDD_DLG_DKW_TFSZ, IDC_VECTOR_DKW).rows)
      if (row.size() == 2 && row[0] == name) return row[1];
    return L"(none)";
  }
  // Bound when the fixture object is constructed, which is before SetUp runs. GoogleTest builds a
  // new fixture for each test, so the instance is fetched anew each time.
  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
};

// The type is left at its default, for which the dialog opens on tab 0.
CDkwEdgeInfo OneTier(double k1) {
  CDkwEdgeInfo info;
  info.SetWtsd1(2700);
  info.SetK1(k1);
  return info;
}

CDkwEdgeInfo ThreeTiers() {
  CDkwEdgeInfo info;
  // The type counts from zero: 2 stands for three tiers and opens tab 2. The values below differ
  // from one another, so a field written to the wrong place shows up in the comparison.
  info.SetType(2);
  info.SetWtsd1(1000);
  info.SetWtsd2(900);
  info.SetWtsd3(800);
  info.SetK1(0.3);
  info.SetK2(0.4);
  info.SetK3(0.5);
  info.SetZd1(600);
  info.SetZd2(700);
  info.SetZh5(3);
  return info;
}

// Edge 0 is picked first but has one tier, so the dialog must open on edge 1's record. OK writes
// that record to both edges, and edge 0 loses its K1 of 0.2.
TEST_F(DkwInputTest, EdgesWhoseTiersDifferAskFirstAndYesOpensOnTheRecordWithTheMostTiers) {
  const AcDbObjectId dkw = Excavation({{0, OneTier(0.2)}, {1, ThreeTiers()}});
  AcDbPolyline outline = Rect(0, 0, 6000, 4000);
  CEdgePieceScope pieces(dkw, outline);
  commandLine->Answer(Pick(pieces.GetPieces()[0]));
  commandLine->Answer(Pick(pieces.GetPieces()[1]));
  // The empty answer is Enter, which ends the selection.
  commandLine->Answer(L"");
  script->Box(IDYES);
  script->Inspect(IDD_DLG_DKW_TFSZ, [] {
    EXPECT_EQ(Probe(IDD_DLG_DKW_TFSZ, IDC_TAB_DKW_TIERS).curSel, 2);
    EXPECT_EQ(ViewValue(L"wtsd3"), L"800");
    EXPECT_EQ(ViewValue(L"zh5"), L"支护3");
    // wtsd1 to wtsd3 are 1000, 900 and 800, and 2700 is their sum.
    EXPECT_EQ(ViewValue(L"wtsd"), L"2700");
  });
  script->Click(IDD_DLG_DKW_TFSZ, IDOK);
  AcArray<int> indices;
  // OK, No and Cancel all end in 0, so the result does not tell whether anything was written. The
  // records have to be read back.
  EXPECT_EQ(input.InputDkwFp(dkw, pieces.GetPieces(), indices), 0);
  ExpectCleanRun();
  EXPECT_EQ(indices, (AcArray<int>{0, 1}));
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  EXPECT_EQ(AfxMessageBoxLog()[0].text, CString(L"所选边线阶数不一致，是否继续？"));
  EXPECT_EQ(AfxMessageBoxLog()[0].type, 68u);
  EXPECT_EQ(RecordOf(dkw, 0), ThreeTiers());
  EXPECT_EQ(RecordOf(dkw, 1), ThreeTiers());
}

TEST_F(DkwInputTest, NoToTheQuestionLeavesTheEdgesAsTheyWere) {
  const AcDbObjectId dkw = Excavation({{2, ThreeTiers()}});
  AcDbPolyline outline = Rect(0, 0, 6000, 4000);
  CEdgePieceScope pieces(dkw, outline);
  // Edge 3 has no record of its own: one tier.
  commandLine->Answer(Pick(pieces.GetPieces()[3]) + L" " + Pick(pieces.GetPieces()[2]));
  commandLine->Answer(L"");
  script->Box(IDNO);
  AcArray<int> indices;
  EXPECT_EQ(input.InputDkwFp(dkw, pieces.GetPieces(), indices), 0);
  ExpectCleanRun();
  // No result recorded for the dialog means that it never opened.
  EXPECT_TRUE(script->Results(IDD_DLG_DKW_TFSZ).empty());
  EXPECT_EQ(RecordOf(dkw, 2), ThreeTiers());
  // Comparing edge 2 alone would miss a default record written to edge 3, so the list of edges
  // that have records is checked too.
  AcArray<int> edges;
  CQzAcDkw* d = nullptr;
  ASSERT_EQ(acdbOpenObject(d, dkw, AcDb::kForRead), Acad::eOk);
  d->GetDKWEdges(edges);
  d->close();
  EXPECT_EQ(edges, (AcArray<int>{2}));
}

// Edge 3 is picked before edge 1, so K1 must read 0.6. Going by the lowest edge index would give
// 0.2.
TEST_F(DkwInputTest, EqualTiersOpenOnTheFirstPickedEdgesRecordWithoutAsking) {
  const AcDbObjectId dkw = Excavation({{1, OneTier(0.2)}, {3, OneTier(0.6)}});
  AcDbPolyline outline = Rect(0, 0, 6000, 4000);
  CEdgePieceScope pieces(dkw, outline);
  commandLine->Answer(Pick(pieces.GetPieces()[3]) + L" " + Pick(pieces.GetPieces()[1]));
  commandLine->Answer(L"");
  script->Inspect(IDD_DLG_DKW_TFSZ, [] {
    EXPECT_EQ(Probe(IDD_DLG_DKW_TFSZ, IDC_TAB_DKW_TIERS).curSel, 0);
    EXPECT_EQ(ViewValue(L"K1"), L"0.6");
  });
  script->Escape(IDD_DLG_DKW_TFSZ);
  AcArray<int> indices;
  EXPECT_EQ(input.InputDkwFp(dkw, pieces.GetPieces(), indices), 0);
  ExpectCleanRun();
  EXPECT_TRUE(AfxMessageBoxLog().empty());
  EXPECT_EQ(RecordOf(dkw, 1), OneTier(0.2)) << "Cancel writes nothing";
}

TEST_F(DkwInputTest, APickWithoutEdgesOpensNoDialog) {
  const AcDbObjectId dkw = Excavation({});
  AcDbPolyline outline = Rect(0, 0, 6000, 4000);
  CEdgePieceScope pieces(dkw, outline);
  // A real entity outside the outline, so the pick itself finds something but matches none of the
  // pieces.
  auto* stray = new AcDbLine(AcGePoint3d(-500, -500, 0), AcGePoint3d(-500, 500, 0));
  AcDbObjectId strayId;
  ASSERT_EQ(db->appendToModelSpace(strayId, stray), Acad::eOk);
  stray->close();
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int result;
  };
  const Case cases[] = {
      {"Enter at once", {L""}, 1},
      {"a line that is no edge", {Pick(strayId), L""}, 0},
      {"Esc", {L"*cancel*"}, 0},
  };
  // Only Enter at once gives 1. A selection that yields no edge and a cancelled one both give 0,
  // and the index list is empty in all three cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& a : c.answers) commandLine->Answer(a);
    AcArray<int> indices;
    EXPECT_EQ(input.InputDkwFp(dkw, pieces.GetPieces(), indices), c.result);
    EXPECT_TRUE(indices.isEmpty());
  }
  ExpectCleanRun();
  EXPECT_TRUE(script->Results(IDD_DLG_DKW_TFSZ).empty());
}

TEST_F(DkwInputTest, EachExcavationCommandOffersItsFoundationsOnly) {
  const AcDbObjectId isolated = Add(new CQzAcDljc(AcGePoint3d(0, 0, 0), 2000, 2000), kDljc);
  const AcDbObjectId pileCap = Add(new CQzAcDljc(AcGePoint3d(4000, 0, 0), 1500, 1500), kPileCap);
  const AcDbObjectId strip = Add(new CQzAcTxjc(AcGePoint3d(0, 4000, 0), AcGePoint3d(6000, 4000, 0), 1000), kTxjc);
  // This beam and the foundation beam below are of the same class and differ in component id, so a
  // filter by class alone would offer both.
  const AcDbObjectId frameBeam = Add(new CQzAcLiang(AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0), 300, 600), kFrameBeam);
  const AcDbObjectId footBeam = Add(new CQzAcLiang(AcGePoint3d(0, 8000, 0), AcGePoint3d(6000, 8000, 0), 400, 700), kJcl);
  auto* raftEnt = new CQzAcMtjc(Rect(8000, 0, 12000, 4000));
  const AcDbObjectId raft = Add(raftEnt, kRaft);
  struct Case {
    const char* name;
    // A member pointer lets one loop run the four commands through the same checks.
    int (CCADInterCmnBan::*select)(AcArray<AcDbObjectId>&);
    const char* prompt;
    AcArray<AcDbObjectId> offered;
  };
  const Case cases[] = {
      {"rafts", &CCADInterCmnBan::SelectMtjcForDkw, "请选择满堂基础:", {raft}},
      {"isolated foundations and pile caps", &CCADInterCmnBan::SelectDljcForDkw, "请选择独立基础、承台:",
       {isolated, pileCap}},
      {"strip foundations", &CCADInterCmnBan::SelectTxjcForDkw, "请选择条形基础:", {strip}},
      {"foundation beams", &CCADInterCmnBan::SelectJiChuLiangForDkw, "请选择基础梁:", {footBeam}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that a prompt left by the previous case cannot satisfy the search below.
    transcript.clear();
    // The window encloses every entity added above, so what is left out is left out by the filter
    // and not by position.
    commandLine->Answer(L"W -2000,-2000 14000,10000");
    commandLine->Answer(L"");
    // The list starts with an entity that no command offers. The length check below then proves
    // that the selection replaces the old contents instead of adding to them.
    AcArray<AcDbObjectId> ids{frameBeam};
    EXPECT_EQ((input.*c.select)(ids), RTNORM);
    EXPECT_EQ(ids.length(), c.offered.length());
    for (const AcDbObjectId& id : c.offered) EXPECT_TRUE(ids.contains(id));
    EXPECT_NE(transcript.find(c.prompt), std::string::npos);
    // Esc: 5000 and an empty list.
    commandLine->Answer(L"*cancel*");
    EXPECT_EQ((input.*c.select)(ids), RTNONE);
    // The list still held the selection made above, so this shows that cancelling clears it.
    EXPECT_TRUE(ids.isEmpty());
  }
}

TEST_F(DkwInputTest, BasementRangesAreFormedInTheOuterWallOutlinesOfTheFloorsShown) {
  const AcDbObjectId a = Add(new CQzAcWQWBX(Rect(0, 0, 12000, 8000)), kOuterWall);
  Add(new CQzAcWQWBX(Rect(20000, 0, 28000, 6000)), kOuterWall);
  (void)a;
  CTKComponentManager::Instance()->SetCurComID(kBaseRoom);
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(input.GenBaseRoomAuto(ids), 1);
  ASSERT_EQ(ids.length(), 2);
  // The areas are summed so that the test does not depend on the order of the ids: 96,000,000 +
  // 48,000,000 = 144,000,000.
  double total = 0.0;
  for (const AcDbObjectId& id : ids) {
    CQzAcBaseRoom* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(r->GetComId(), kBaseRoom);
    EXPECT_EQ(r->IsFreedomDraw(), 0);
    ACHAR* layer = r->layer();  // the caller's copy
    EXPECT_EQ(CString(layer), CString(L"QZ_地下室范围"));
    acutDelString(layer);
    CGeArea area;
    AcDbPolyline pl;
    r->GetBound(pl);
    r->close();
    area.ResignFrom(pl);
    total += area.GetArea();
  }
  EXPECT_NEAR(total, 12000.0 * 8000 + 8000.0 * 6000, 1e-3);
  EXPECT_TRUE(AfxMessageBoxLog().empty());

  // Outlines on a floor that is not shown are as good as none.
  UseProject((std::wstring(ProjectSql()) + L"INSERT INTO settings VALUES ('shown_floors', '2');").c_str(), 1);
  CTKComponentManager::Instance()->SetCurComID(kDkw);
  AcArray<AcDbObjectId> none;
  script->Box(IDOK);
  // The result is 1 here as well, although nothing was formed. Only the empty list and the message
  // tell the two outcomes apart.
  EXPECT_EQ(input.GenBaseRoomAuto(none), 1);
  EXPECT_TRUE(none.isEmpty());
  ExpectCleanRun();
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  EXPECT_EQ(AfxMessageBoxLog()[0].text, CString(L"请先形成外墙外边线!"));
  EXPECT_EQ(AfxMessageBoxLog()[0].type, 0u);
}

TEST_F(DkwInputTest, APointLikeOutlineMakesNoBasementRangeAndNoMessage) {
  // A square of 0.4 by 0.4, closed and well formed but too small to count as an outline.
  AcDbPolyline dot = Rect(100, 100, 100.4, 100.4);
  AcDbObjectId id;
  EXPECT_EQ(input.CreateBaseRoomFromPoly(kBaseRoom, dot, id), RTERROR);
  EXPECT_TRUE(id.isNull());
  // The whole model space is checked, since a null id alone would not rule out an entity left
  // behind.
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  EXPECT_TRUE(all.isEmpty());
  EXPECT_EQ(transcript, "");
}

TEST_F(DkwInputTest, AnOutlineOnAComponentOfAnotherKindMakesNoBasementRangeAndSaysSo) {
  AcDbObjectId id;
  // The outline has an ordinary size, so the refusal comes from the component kind, and unlike the
  // point-like case it is reported on the command line.
  EXPECT_EQ(input.CreateBaseRoomFromPoly(kDkw, Rect(0, 0, 6000, 4000), id), RTERROR);
  EXPECT_TRUE(id.isNull());
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  EXPECT_TRUE(all.isEmpty());
  EXPECT_NE(transcript.find("不是此类构件,不能创建！"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace dialogs_test
