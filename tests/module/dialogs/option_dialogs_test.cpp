// The modal option dialogs: automatic slab forming, the slope method and the raft layout mode,
// and the resource scope every dialog of the module needs.
#include "dialogs/DlgAutoGenBan.h"
#include "dialogs/DlgDrawMTJC.h"
#include "dialogs/DlgSetXBan.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"

namespace dialogs_test {
namespace {

using OptionTest = DialogTest;

// The first DoModal returns -1, MFC's value for a dialog that could not be created, and uses no
// script step. The same object then opens normally once the scope exists, so a failed attempt does
// not spoil it.
TEST_F(OptionTest, ADialogMadeOutsideTheModuleResourcesFails) {
  CDlgSetXBan dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(script->Events().empty());
  // Queued after the failed attempt, so the check for an empty event list concerns that attempt
  // alone.
  script->Enter(IDD_DLG_SETXBAN);
  CModuleResourceScope resources;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ExpectCleanRun();
}

TEST_F(OptionTest, FormingModeIsTheWallLineOrTheBeamLineOrBoth) {
  struct Case {
    const char* name;
    // An index into the kind list: 0 is walls and beams, 1 walls, 2 beams. In all three selection
    // fields -1 means that no step is scripted, so the dialog's own starting choice counts.
    int kind;  // -1: untouched
    int wall;
    int beam;
    int code;
  };
  // The mode is the wall code, 1 to 7, combined with a beam code from higher bits. Untouched gives
  // 1 | 16 = 17, and second entries in both boxes give 2 | 32 = 34. The part for a kind that is
  // not chosen is left out: beams alone give 32, not 33.
  const Case cases[] = {
      {"untouched", -1, -1, -1, 17},
      {"beams, outer faces", 2, -1, 1, 32},
      {"walls, outer and centre", 1, 6, -1, 7},
      {"both, inner edges", 0, 1, 1, 2 | 32},
  };
  for (const Case& c : cases) {
    CDialogScript run;
    // The kind has to come first because it enables or disables the two line boxes, and a step on
    // a disabled box is an error.
    if (c.kind >= 0) run.Select(IDD_DLG_AUTOGENBAN, IDC_LIST_GEN_KIND, c.kind);
    if (c.wall >= 0) run.Select(IDD_DLG_AUTOGENBAN, IDC_COMBO_WALL_LINE, c.wall);
    if (c.beam >= 0) run.Select(IDD_DLG_AUTOGENBAN, IDC_COMBO_BEAM_LINE, c.beam);
    run.Click(IDD_DLG_AUTOGENBAN, IDOK);
    CDlgAutoGenBan dlg;
    CModuleResourceScope resources;
    EXPECT_EQ(dlg.DoModal(), IDOK) << c.name;
    EXPECT_EQ(dlg.GetGenMode(), c.code) << c.name;
    EXPECT_TRUE(run.Errors().empty()) << c.name;
  }
}

TEST_F(OptionTest, OnlyTheChosenMembersLinesCanBeChosen) {
  // Reads the live control, so it may be called only from inspections that run while the dialog is
  // open.
  auto enabled = [](UINT id) { return Probe(IDD_DLG_AUTOGENBAN, id).enabled; };
  script->Inspect(IDD_DLG_AUTOGENBAN, [&] {
    EXPECT_EQ(Probe(IDD_DLG_AUTOGENBAN, IDC_LIST_GEN_KIND).items,
              (std::vector<CString>{L"墙梁混合生成", L"按墙生成", L"按梁生成"}));
    EXPECT_EQ(Probe(IDD_DLG_AUTOGENBAN, IDC_COMBO_WALL_LINE).itemData,
              (std::vector<DWORD_PTR>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Probe(IDD_DLG_AUTOGENBAN, IDC_COMBO_BEAM_LINE).text, L"按梁中线生成");
  });
  script->Select(IDD_DLG_AUTOGENBAN, IDC_LIST_GEN_KIND, 1).Inspect(IDD_DLG_AUTOGENBAN, [&] {
    EXPECT_TRUE(enabled(IDC_STATIC_WALL_LINE) && enabled(IDC_COMBO_WALL_LINE));
    EXPECT_FALSE(enabled(IDC_STATIC_BEAM_LINE) || enabled(IDC_COMBO_BEAM_LINE));
  });
  script->Select(IDD_DLG_AUTOGENBAN, IDC_LIST_GEN_KIND, 2).Inspect(IDD_DLG_AUTOGENBAN, [&] {
    EXPECT_FALSE(enabled(IDC_STATIC_WALL_LINE) || enabled(IDC_COMBO_WALL_LINE));
    EXPECT_TRUE(enabled(IDC_STATIC_BEAM_LINE) && enabled(IDC_COMBO_BEAM_LINE));
  });
  // A disabled box cannot be used: the run is cancelled and nothing is chosen.
  script->Select(IDD_DLG_AUTOGENBAN, IDC_COMBO_WALL_LINE, 3);
  CDlgAutoGenBan dlg;
  CModuleResourceScope resources;
  // No OK is scripted. The refused step itself ends the dialog, and the mode stays 0 because
  // nothing was confirmed.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetGenMode(), 0);
  // The size is asserted first so that the next line never indexes an empty list.
  ASSERT_EQ(script->Errors().size(), 1u);
  EXPECT_NE(script->Errors()[0].Find(L"disabled"), -1);
}

TEST_F(OptionTest, RadioDialogsKeepExactlyOneChoice) {
  struct Case {
    const char* name;
    std::vector<UINT> clicks;
    // Exactly one of the two is 1 in each case. The last click decides, and without clicks the
    // three-point method stands.
    int threePoint, baseLine;
  };
  const Case slopes[] = {
      {"at once", {}, 1, 0},
      {"base line", {IDC_RADIO_XBAN_BASELINE}, 0, 1},
      {"and back", {IDC_RADIO_XBAN_BASELINE, IDC_RADIO_XBAN_3PT}, 1, 0},
  };
  // One scope serves both loops, since every dialog below is created and run inside it.
  CModuleResourceScope resources;
  for (const Case& c : slopes) {
    CDialogScript run;
    for (UINT id : c.clicks) run.Click(IDD_DLG_SETXBAN, id);
    run.Click(IDD_DLG_SETXBAN, IDOK);
    CDlgSetXBan dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK) << c.name;
    EXPECT_EQ(dlg.m_nThreePoint, c.threePoint) << c.name;
    EXPECT_EQ(dlg.m_nBaseLine, c.baseLine) << c.name;
  }

  struct RaftCase {
    const char* name;
    std::vector<UINT> clicks;
    std::vector<int> flags;  // automatic, manual, rectangle
  };
  const RaftCase rafts[] = {
      {"at once", {}, {1, 0, 0}},
      {"manual", {IDC_RADIO_MTJC_HAND}, {0, 1, 0}},
      {"rectangle", {IDC_RADIO_MTJC_RECT}, {0, 0, 1}},
      {"and back", {IDC_RADIO_MTJC_RECT, IDC_RADIO_MTJC_AUTO}, {1, 0, 0}},
      {"manual, then rectangle", {IDC_RADIO_MTJC_HAND, IDC_RADIO_MTJC_RECT}, {0, 0, 1}},
  };
  for (const RaftCase& c : rafts) {
    CDialogScript run;
    for (UINT id : c.clicks) run.Click(IDD_DLG_DRAWMTJC, id);
    // The radios show the flags.
    run.Inspect(IDD_DLG_DRAWMTJC, [&] {
      EXPECT_EQ((std::vector<int>{Probe(IDD_DLG_DRAWMTJC, IDC_RADIO_MTJC_AUTO).check,
                                  Probe(IDD_DLG_DRAWMTJC, IDC_RADIO_MTJC_HAND).check,
                                  Probe(IDD_DLG_DRAWMTJC, IDC_RADIO_MTJC_RECT).check}),
                c.flags)
          << c.name;
    });
    run.Enter(IDD_DLG_DRAWMTJC);
    CDlgDrawMTJC dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK) << c.name;
    EXPECT_EQ((std::vector<int>{dlg.m_nAuto, dlg.m_nHand, dlg.m_nRect}), c.flags) << c.name;
    EXPECT_TRUE(run.Errors().empty()) << c.name;
  }
}

}  // namespace
}  // namespace dialogs_test
