// The modeless bars: the manager's hole bar, slab property bar and basement bar, and the
// slab-by-point settings bar with its global functions.
#include "arx/db/tables.h"
#include "arx/ed/input.h"
#include "dialogs/DlgBanProp.h"
#include "dialogs/DlgBaseRoomBGSZ.h"
#include "dialogs/DlgHole.h"
#include "dialogs/DlgJSJPD.h"
#include "dialogs/DlgPtCreate.h"
#include "dialogs/ManageDlgBan.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzProjectDb/access_tables.h"

namespace dialogs_test {
namespace {

using ModelessTest = DialogTest;

// Counts the live dialogs made from one template. Each match adds 1, so a bar created twice gives
// 2 and a destroyed one gives 0. A hidden bar still counts, which lets the tests tell hiding from
// destroying.
int Count(UINT templateId) {
  int n = 0;
  for (UINT t : DialogProbe::LiveDialogs()) n += t == templateId;
  return n;
}

TEST_F(ModelessTest, TheHoleBarIsMadeOnceAndKeepsItsShapeWhileHidden) {
  CManageDlgBan* manager = CManageDlgBan::Instance();
  CWnd* bar = manager->ShowHoleDlg();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar, manager->m_pDlgHole);
  EXPECT_TRUE(DialogProbe::IsVisible(IDD_DLG_HOLE));
  EXPECT_EQ(DialogProbe::Caption(IDD_DLG_HOLE), L"板上开洞");
  EXPECT_EQ(Probe(IDD_DLG_HOLE, IDC_RADIO_HOLE_RECT).check, 1);
  EXPECT_EQ(manager->m_pDlgHole->m_nRect, 1);

  script->Click(IDD_DLG_HOLE, IDC_RADIO_HOLE_CIRCLE);
  // A modeless bar has no DoModal loop to play the script, so the queued click takes effect when
  // it is delivered here. One click was queued, hence 1.
  EXPECT_EQ(script->DeliverModeless(), 1);
  manager->HideAllDlgs();
  EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_HOLE));
  // Hiding must leave the window alive: the chosen shape lives in its radios and has to be there
  // when the bar is shown again.
  EXPECT_TRUE(IsWindow(bar->m_hWnd));

  // The radios are switched off while the bar is hidden, as an interrupted drawing pass could
  // leave them. Showing the bar must enable them again without resetting the choice, so the circle
  // stays checked and the rectangle, the initial shape, stays off.
  manager->m_pDlgHole->EnableShapeRadios(FALSE);
  EXPECT_EQ(manager->ShowHoleDlg(), bar);
  EXPECT_EQ(Count(IDD_DLG_HOLE), 1);
  EXPECT_TRUE(Probe(IDD_DLG_HOLE, IDC_RADIO_HOLE_YX).enabled);
  EXPECT_EQ(Probe(IDD_DLG_HOLE, IDC_RADIO_HOLE_CIRCLE).check, 1);
  EXPECT_EQ(Probe(IDD_DLG_HOLE, IDC_RADIO_HOLE_RECT).check, 0);
  EXPECT_EQ(manager->m_pDlgHole->m_nCircle, 1);
  ExpectCleanRun();
}

TEST_F(ModelessTest, AShapeChosenWhileAPromptWaitsCountsForThatPass) {
  CDlgHole* bar = static_cast<CDlgHole*>(CManageDlgBan::Instance()->ShowHoleDlg());
  ads_point pt;
  // The user clicks "异形" while the slab is asked for, then picks.
  script->Click(IDD_DLG_HOLE, IDC_RADIO_HOLE_YX);
  // Nothing calls DeliverModeless in this test. The queued click reaches the bar while
  // acedGetPoint waits for its answer, so the shape flags have already changed when the prompt
  // returns.
  commandLine->Answer(L"100,100");
  ASSERT_EQ(acedGetPoint(nullptr, L"\n选择板:", pt), RTNORM);
  EXPECT_EQ(bar->m_nYx, 1);
  EXPECT_EQ(bar->m_nRect, 0);

  // While the outline is drawn the radios are off, and a click cannot change the shape.
  bar->EnableShapeRadios(FALSE);
  // The script notes a click on a disabled control as an error. That error is the expected result
  // here, so the test checks the error list itself and does not end with ExpectCleanRun.
  script->Click(IDD_DLG_HOLE, IDC_RADIO_HOLE_RECT);
  commandLine->Answer(L"0,0");
  ASSERT_EQ(acedGetPoint(nullptr, L"\n请输入第一点:", pt), RTNORM);
  EXPECT_EQ(bar->m_nYx, 1);
  EXPECT_EQ(bar->m_nRect, 0);
  ASSERT_EQ(script->Errors().size(), 1u);
  EXPECT_NE(script->Errors()[0].Find(L"disabled"), -1);
}

TEST_F(ModelessTest, AHoleBarThatCannotBeMadeIsReportedAndNotKept) {
  // The refusal covers one creation only. The first ShowHoleDlg fails on it and must leave
  // m_pDlgHole null; the second call at the end then creates the bar normally.
  AfxRefuseNextDialogCreate(IDD_DLG_HOLE);
  CManageDlgBan* manager = CManageDlgBan::Instance();
  EXPECT_EQ(manager->ShowHoleDlg(), nullptr);
  EXPECT_EQ(manager->m_pDlgHole, nullptr);
  EXPECT_NE(transcript.find("不能创建对话框."), std::string::npos);
  EXPECT_NE(manager->ShowHoleDlg(), nullptr);
}

// Goes through the three bars in turn. Showing one hides the one before it but destroys none, so
// three dialogs are live at the end although one is visible.
TEST_F(ModelessTest, EachBarHidesTheOthersAndUnloadDestroysThemAll) {
  CManageDlgBan* manager = CManageDlgBan::Instance();
  ASSERT_NE(manager->ShowHoleDlg(), nullptr);
  CDlgBanProp* prop = manager->ShowBanPropDlg();
  ASSERT_NE(prop, nullptr);
  EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_HOLE));
  EXPECT_TRUE(DialogProbe::IsVisible(IDD_DLG_BANPROP));
  CDlg_BaseRoomBGSZ* basement = manager->ShowBaseRoomBGSZDlg();
  ASSERT_NE(basement, nullptr);
  EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_BANPROP));
  // The property bar was hidden by the basement bar, and asking for it again must return the same
  // object and hide the basement bar in turn.
  EXPECT_EQ(manager->ShowBanPropDlg(), prop);
  EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_BASEROOM_BGSZ));
  EXPECT_EQ(DialogProbe::LiveDialogs().size(), 3u);

  // Dropping the module stands for the unload. The windows must go together with the manager, and
  // the global pointer must be cleared so that nothing reaches a deleted manager through it.
  module.reset();
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
  EXPECT_EQ(g_pManageDlgBan, nullptr);
}

TEST_F(ModelessTest, APropertyOrBasementBarThatCannotBeMadeIsNotKept) {
  // One row per bar: how to show it and where the manager keeps it. The lambdas capture nothing,
  // so they convert to plain function pointers, and their stated CWnd* return type lets both bar
  // classes share one signature.
  struct Case {
    const char* name;
    UINT templateId;
    CWnd* (*show)(CManageDlgBan&);
    CWnd* (*kept)(CManageDlgBan&);
  };
  const Case cases[] = {
      {"slab property", IDD_DLG_BANPROP, [](CManageDlgBan& m) -> CWnd* { return m.ShowBanPropDlg(); },
       [](CManageDlgBan& m) -> CWnd* { return m.m_pDlgBanProp; }},
      {"basement", IDD_DLG_BASEROOM_BGSZ, [](CManageDlgBan& m) -> CWnd* { return m.ShowBaseRoomBGSZDlg(); },
       [](CManageDlgBan& m) -> CWnd* { return m.m_pDlgBaseRoomBGSZ; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The instance is fetched anew in each pass because the pass ends by releasing it; a pointer
    // kept from the pass before would dangle.
    CManageDlgBan* manager = CManageDlgBan::Instance();
    // Without this the message printed for the first bar would also satisfy the search made for
    // the second.
    transcript.clear();
    AfxRefuseNextDialogCreate(c.templateId);
    EXPECT_EQ(c.show(*manager), nullptr);
    EXPECT_EQ(c.kept(*manager), nullptr);
    EXPECT_NE(transcript.find("不能创建对话框."), std::string::npos);
    // Hiding everything right after a refused creation checks that the manager copes with a bar it
    // does not have.
    manager->HideAllDlgs();
    // The next call makes the bar after all.
    CWnd* bar = c.show(*manager);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(c.kept(*manager), bar);
    EXPECT_TRUE(DialogProbe::IsVisible(c.templateId));
    CManageDlgBan::ReleaseInstance();
    EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
  }
}

TEST_F(ModelessTest, HideAllHidesEveryBarAndTheSlopeDialogIsMadeOnceWithoutAWindow) {
  CManageDlgBan* manager = CManageDlgBan::Instance();
  CWnd* hole = manager->ShowHoleDlg();
  CDlg_BaseRoomBGSZ* basement = manager->ShowBaseRoomBGSZDlg();
  CDlgBanProp* prop = manager->ShowBanPropDlg();
  // All three pointers are used below, so the test stops here if one is missing.
  ASSERT_TRUE(hole && basement && prop);
  // Each bar shown again is the same one, made once.
  EXPECT_EQ(manager->ShowBaseRoomBGSZDlg(), basement);
  EXPECT_EQ(manager->ShowHoleDlg(), hole);
  EXPECT_EQ(manager->ShowBanPropDlg(), prop);
  for (UINT t : {IDD_DLG_HOLE, IDD_DLG_BANPROP, IDD_DLG_BASEROOM_BGSZ}) EXPECT_EQ(Count(t), 1) << t;

  // The sump-pit slope dialog: sump-pit mode, no pit, no window.
  CDlgJSJPD* slopes = manager->GetJSJPDDlg();
  ASSERT_NE(slopes, nullptr);
  EXPECT_EQ(manager->GetJSJPDDlg(), slopes);
  EXPECT_EQ(manager->m_pDlgJSJPD, slopes);
  // Unlike the bars, this dialog is handed out as an object without a window, and asking for it
  // twice gives the same object.
  EXPECT_EQ(slopes->m_hWnd, nullptr);
  EXPECT_EQ(slopes->m_nPitMode, 0);
  EXPECT_EQ(slopes->m_nHasEntity, 0);

  // The three bars shown at once (a bar shown by itself hides the others).
  hole->ShowWindow(SW_SHOW);
  // The property bar needs no such call: it was the last one shown through the manager and is
  // still visible.
  basement->ShowWindow(SW_SHOW);
  manager->HideAllDlgs();
  for (UINT t : {IDD_DLG_HOLE, IDD_DLG_BANPROP, IDD_DLG_BASEROOM_BGSZ}) {
    EXPECT_FALSE(DialogProbe::IsVisible(t)) << t;
    // Hidden, not destroyed: each template still has exactly one live dialog.
    EXPECT_EQ(Count(t), 1) << t;
  }

  module.reset();
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
  EXPECT_EQ(g_pManageDlgBan, nullptr);
}

TEST_F(ModelessTest, AManagerThatMadeNothingDestroysNothing) {
  // A bar of the same template that the manager did not make outlives it.
  CDlgBanProp own;
  {
    // The dialog template is found only while the module's resources are in force, so the scope
    // covers the creation and ends straight after it.
    CModuleResourceScope resources;
    ASSERT_TRUE(own.Create(IDD_DLG_BANPROP, nullptr));
  }
  own.ShowWindow(SW_SHOW);
  CManageDlgBan* manager = CManageDlgBan::Instance();
  manager->HideAllDlgs();
  // The manager hides the bars it holds itself. Had it looked for windows by template, this bar
  // would have vanished too.
  EXPECT_TRUE(DialogProbe::IsVisible(IDD_DLG_BANPROP));
  CManageDlgBan::ReleaseInstance();
  EXPECT_TRUE(IsWindow(own.m_hWnd));
  EXPECT_EQ(DialogProbe::FindDialog(IDD_DLG_BANPROP), &own);
  // The test created this window and the manager never held it, so the test destroys it before the
  // object goes out of scope.
  own.DestroyWindow();
}

TEST_F(ModelessTest, TheSlabPropertyBarReadsItsBottomAsANumberOrZero) {
  CDlgBanProp* prop = CManageDlgBan::Instance()->ShowBanPropDlg();
  struct Case {
    const wchar_t* text;
    int numeric;
    double value;
  };
  // Text that is no number, the empty text included, reads as 0.0. IsDiBGNumeric is what tells
  // such a zero from a typed one, so a caller that cares must ask it as well.
  const Case cases[] = {{L"-150", 1, -150.0}, {L"abc", 0, 0.0}, {L"", 0, 0.0}, {L"12.5", 1, 12.5}};
  for (const Case& c : cases) {
    script->SetText(IDD_DLG_BANPROP, IDC_COMBO_BANPROP_DIBG, c.text);
    script->DeliverModeless();
    EXPECT_EQ(prop->IsDiBGNumeric(), c.numeric) << WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(prop->GetDiBG(), c.value) << WideToUtf8(c.text);
  }
  ExpectCleanRun();
}

TEST_F(ModelessTest, BasementElevationsAreRelativeToTheCurrentFloor) {
  // The project holds its floor levels and its outdoor ground in metres.
  const wchar_t* const ground0 =
      L"INSERT INTO floors VALUES (1, 'B1', 0.0); INSERT INTO settings VALUES ('outdoor_ground', '-0.45');";
  const wchar_t* const ground3 =
      L"INSERT INTO floors VALUES (1, 'F2', 3.0); INSERT INTO settings VALUES ('outdoor_ground', '-0.45');";
  // One row of the table: the two texts typed, the project they are read against, and the
  // elevations expected in millimetres after the floor level is taken off.
  struct Case {
    const wchar_t* top;
    const wchar_t* bottom;
    const wchar_t* projectSql;
    double ding, di;
    const wchar_t* refusal;  // the message of a refused OK, which keeps the texts of the row before
    UINT refused;            // the control that then has the focus
  };
  // With the floor at 3.0 m and the ground at -0.45 m, the top is -450 - 3000 = -3450 and a bottom
  // of -1000 becomes -4000. Likewise 2500 gives -500 and -200 gives -3200. The refused rows expect
  // those last two values again, because a refused OK leaves the stored texts alone; so the order
  // of the rows matters. Spaces around a number are accepted, but a space after the ground's name
  // is not.
  const Case cases[] = {
      {L"室外地坪", L"-1000", ground0, -450.0, -1000.0, nullptr, 0},
      {L"室外地坪", L"-1000", ground3, -3450.0, -4000.0, nullptr, 0},
      {L"室外地坪", L"-1000", L"INSERT INTO floors VALUES (1, 'F2', 3.0);", -3000.0, -4000.0, nullptr, 0},  // ground 0
      {L"2500", L"-200", ground3, -500.0, -3200.0, nullptr, 0},
      {L"2500", L"abc", ground3, -500.0, -3200.0, L"底标高必须是数值!", IDC_COMBO_BASEROOM_DI},
      {L"2500", L"", ground3, -500.0, -3200.0, L"底标高必须是数值!", IDC_COMBO_BASEROOM_DI},
      {L"顶板", L"-300", ground3, -500.0, -3200.0, L"顶标高必须是数值或室外地坪!", IDC_COMBO_BASEROOM_DING},
      {L"室外地坪 ", L"-300", ground3, -500.0, -3200.0, L"顶标高必须是数值或室外地坪!", IDC_COMBO_BASEROOM_DING},
      {L" 1800 ", L"-300.5", ground0, 1800.0, -300.5, nullptr, 0},
  };
  CManageDlgBan* manager = CManageDlgBan::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.top) + " / " + WideToUtf8(c.bottom));
    // The project changes under a bar that stays the same object, so the elevations must follow
    // the current floor and ground and not those in force when the bar was made.
    UseProject(c.projectSql, 1);
    // An accepted OK hid the bar in the pass before, so it has to be shown again before the next
    // texts are entered.
    CDlg_BaseRoomBGSZ* bar = manager->ShowBaseRoomBGSZDlg();
    ASSERT_NE(bar, nullptr);
    AfxClearMessageBoxLog();
    script->SetText(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DING, c.top)
        .SetText(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DI, c.bottom)
        .Click(IDD_DLG_BASEROOM_BGSZ, IDOK);
    script->DeliverModeless();
    EXPECT_DOUBLE_EQ(bar->GetDingBG(), c.ding);
    EXPECT_DOUBLE_EQ(bar->GetDiBG(), c.di);
    // An accepted OK hides the bar. A refused one leaves it open with the focus on the control at
    // fault, so that the user can correct the text.
    EXPECT_EQ(DialogProbe::IsVisible(IDD_DLG_BASEROOM_BGSZ), c.refusal != nullptr);
    if (c.refusal) {
      ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
      EXPECT_EQ(AfxMessageBoxLog()[0].text, c.refusal);
      EXPECT_TRUE(Probe(IDD_DLG_BASEROOM_BGSZ, c.refused).focused);
    } else {
      EXPECT_TRUE(AfxMessageBoxLog().empty());
    }
  }
  ExpectCleanRun();

  // A new bar opens with its template's items chosen and takes a new top when one is chosen.
  CManageDlgBan::ReleaseInstance();
  CDlg_BaseRoomBGSZ* bar = CManageDlgBan::Instance()->ShowBaseRoomBGSZDlg();
  EXPECT_EQ(Probe(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DING).text, L"室外地坪");
  EXPECT_EQ(Probe(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DI).items, std::vector<CString>{L"-1000"});
  bar->GetDlgItem(IDC_COMBO_BASEROOM_DING)->SetWindowText(L"1800");
  static_cast<CComboBox*>(bar->GetDlgItem(IDC_COMBO_BASEROOM_DING))->AddString(L"1800");
  // Choosing an item is enough to store the top; no OK is clicked here.
  script->Select(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DING, 0);
  script->DeliverModeless();
  EXPECT_EQ(bar->m_strDingBG, L"1800");
  // Chosen while the bottom is no number, the top is refused with it.
  AfxClearMessageBoxLog();
  // "-1m" is no number, so the newly chosen top is not stored either: the pair is taken together
  // or not at all, and both members keep their earlier texts.
  script->SetText(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DI, L"-1m").Select(IDD_DLG_BASEROOM_BGSZ, IDC_COMBO_BASEROOM_DING, 1);
  script->DeliverModeless();
  EXPECT_EQ(bar->m_strDingBG, L"1800");
  EXPECT_EQ(bar->m_strDiBG, L"-1000");
  ASSERT_EQ(AfxMessageBoxLog().size(), 1u);
  EXPECT_EQ(AfxMessageBoxLog()[0].text, L"底标高必须是数值!");
  ExpectCleanRun();
}

class PtCreateTest : public DialogTest {
 protected:
  // The bar is held behind global functions and not by the manager, so a test that leaves it open
  // must have it destroyed here, before the base fixture takes its environment down. A test that
  // has already destroyed it reaches this call with no bar left.
  void TearDown() override {
    DestroyPtCreateDlg();
    DialogTest::TearDown();
  }
};

TEST_F(PtCreateTest, TheBarIsMadeOnceAndAnswersUntilItIsDestroyed) {
  EXPECT_EQ(CreatePtCreateDlg(1), 1);
  EXPECT_TRUE(DialogProbe::IsVisible(IDD_DLG_PTCREATE));
  // A second call reports success as well but must reuse the bar, which the count below shows.
  EXPECT_EQ(CreatePtCreateDlg(1), 1);
  EXPECT_EQ(Count(IDD_DLG_PTCREATE), 1);
  EXPECT_EQ(Probe(IDD_DLG_PTCREATE, IDC_COMBO_PTCREATE_MODE).items,
            (std::vector<CString>{L"按墙梁中线生成", L"按墙梁内边线生成"}));
  // The check box for showing all boundaries is hidden in the template's normal state, yet its
  // function answers 1 while the bar exists.
  EXPECT_FALSE(Probe(IDD_DLG_PTCREATE, IDC_CHECK_PTCREATE_ALLVISIBLE).visible);
  EXPECT_EQ(PtCreateDlgGenMode(), 0);
  EXPECT_EQ(PtCreateDlgIncludeCadLine(), 0);
  EXPECT_EQ(PtCreateDlgAllBoundVisible(), 1);

  script->Select(IDD_DLG_PTCREATE, IDC_COMBO_PTCREATE_MODE, 1);
  script->DeliverModeless();
  EXPECT_EQ(PtCreateDlgGenMode(), 1);
  ShowPtCreateDlgGenMode(0);
  EXPECT_FALSE(Probe(IDD_DLG_PTCREATE, IDC_COMBO_PTCREATE_MODE).visible);
  EXPECT_FALSE(Probe(IDD_DLG_PTCREATE, IDC_STATIC_PTCREATE_MODE).visible);
  // The result says whether there is a bar to act on, not whether it is visible: hiding gives 1
  // here, and showing after the destruction gives 0.
  EXPECT_EQ(ShowPtCreateDlg(0), 1);
  EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_PTCREATE));

  EXPECT_EQ(DestroyPtCreateDlg(), 1);
  EXPECT_EQ(Count(IDD_DLG_PTCREATE), 0);
  EXPECT_EQ(PtCreateDlgGenMode(), 0);
  // With no bar the functions answer 0. This one answered 1 before, so it is the answer that
  // really shows the bar is gone.
  EXPECT_EQ(PtCreateDlgAllBoundVisible(), 0);
  // Showing does not create: after the destruction CreatePtCreateDlg has to be called first.
  EXPECT_EQ(ShowPtCreateDlg(1), 0);
  ExpectCleanRun();
}

TEST_F(PtCreateTest, ABarWhoseWindowCannotBeMadeLeavesNothingBehind) {
  AfxRefuseNextDialogCreate(IDD_DLG_PTCREATE);
  EXPECT_EQ(CreatePtCreateDlg(1), 0);
  EXPECT_NE(transcript.find("不能创建对话框."), std::string::npos);
  // No windowless bar is left for the next calls to show or read.
  EXPECT_EQ(ShowPtCreateDlg(1), 0);
  // A live bar answers 1 from the start, so 0 means that no object was left behind by the failed
  // creation.
  EXPECT_EQ(PtCreateDlgAllBoundVisible(), 0);
  EXPECT_EQ(CreatePtCreateDlg(1), 1);
  EXPECT_EQ(PtCreateDlgAllBoundVisible(), 1);
}

TEST_F(PtCreateTest, TheCadLineBoxShowsAndHidesThePlainLayersUnderALock) {
  // Both layers start hidden. They differ in the "QZ_" prefix, and the check box must act on the
  // one without it and leave the other hidden.
  for (const wchar_t* name : {L"墙线", L"QZ_现浇板"}) {
    QzLayer::CreateNewLayer(name, QzCls::cad::LayerParam_T());
    QzLayer::HideLayer(name, true);
  }
  ASSERT_EQ(CreatePtCreateDlg(1), 1);
  // Read after the bar is made, so that the comparison below counts the screen updates of the
  // click alone.
  const long displays = AcEdSession::instance().display().updateDisplay;

  script->Click(IDD_DLG_PTCREATE, IDC_CHECK_PTCREATE_CADLINE);
  script->DeliverModeless();
  EXPECT_EQ(PtCreateDlgIncludeCadLine(), 1);
  EXPECT_FALSE(QzLayer::IsLayerHide(L"墙线"));
  EXPECT_TRUE(QzLayer::IsLayerHide(L"QZ_现浇板"));
  EXPECT_EQ(AcEdSession::instance().display().updateDisplay, displays + 1);

  script->Click(IDD_DLG_PTCREATE, IDC_CHECK_PTCREATE_CADLINE);
  script->DeliverModeless();
  EXPECT_EQ(PtCreateDlgIncludeCadLine(), 0);
  EXPECT_TRUE(QzLayer::IsLayerHide(L"墙线"));
  // The layers are changed from a modeless bar, where the document has to be locked first. A count
  // of zero afterwards shows that every lock taken was released.
  EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
  EXPECT_TRUE(acDocManager->stackErrors().empty());
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
