// The hole-component dialog over the project's hole components of the current floor.
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/DlgBDProp.h"
#include "dialogs_fixture.h"
#include "frame/BanComn.h"

namespace dialogs_test {
namespace {

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '二层', 3.6);"
    L"INSERT INTO components VALUES (11, 407, '洞口A', 1, NULL), (12, 407, '洞口B', 1, NULL),"
    L" (13, 407, '二层洞', 2, NULL), (14, 401, '现浇板', 1, NULL);";

class BDPropTest : public DialogTest {
 protected:
  INT_PTR Run(CDlgBDProp& dlg) {
    CModuleResourceScope resources;
    return dlg.DoModal();
  }
};

TEST_F(BDPropTest, ListsTheFloorsHoleComponentsAndReturnsTheOneChosen) {
  UseProject(kProject, 1);
  script->Inspect(IDD_DLG_BDPROP, [] {
    const auto list = Probe(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE);
    EXPECT_EQ(list.items, (std::vector<CString>{L"洞口A", L"洞口B"}));
    EXPECT_EQ(list.itemData, (std::vector<DWORD_PTR>{11, 12}));
    EXPECT_EQ(list.curSel, 0);
  });
  script->Select(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE, 1).Click(IDD_DLG_BDPROP, IDOK);
  CDlgBDProp dlg;
  EXPECT_EQ(Run(dlg), IDOK);
  EXPECT_EQ(dlg.GetComId(), 12);
  ExpectCleanRun();
}

TEST_F(BDPropTest, WithoutHoleComponentsOkIsRefusedAndCancelChoosesNothing) {
  UseProject(L"INSERT INTO floors VALUES (1, '首层', 0.0);", 1);
  script->Click(IDD_DLG_BDPROP, IDOK).Box(IDOK);
  script->Inspect(IDD_DLG_BDPROP, [] { EXPECT_NE(DialogProbe::FindDialog(IDD_DLG_BDPROP), nullptr); });
  script->Click(IDD_DLG_BDPROP, IDCANCEL);
  CDlgBDProp dlg;
  EXPECT_EQ(Run(dlg), IDCANCEL);
  EXPECT_EQ(dlg.GetComId(), 0);
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"没有板洞类型");
  EXPECT_EQ(boxes[0].type, 0u);
  ExpectCleanRun();
}

TEST_F(BDPropTest, AComponentDefinedThroughItsPropertiesIsListedAfterwards) {
  UseProject(kProject, 1);
  script->Click(IDD_DLG_BDPROP, IDC_BUTTON_BDPROP_PROPERTIES);
  // The suite's component dialog: the floor's hole components, while the hole dialog is hidden.
  script->Inspect(IDD_QZUI_GJXX, [] {
    EXPECT_FALSE(DialogProbe::IsVisible(IDD_DLG_BDPROP));
    const auto list = Probe(IDD_QZUI_GJXX, IDC_QZUI_GJXX_LIST);
    EXPECT_EQ(list.items, (std::vector<CString>{L"洞口A", L"洞口B"}));
    EXPECT_TRUE(list.selected.empty());
  });
  script->SetText(IDD_QZUI_GJXX, IDC_QZUI_GJXX_NAME, L"洞口C").Click(IDD_QZUI_GJXX, IDC_QZUI_GJXX_NEW);
  script->Click(IDD_QZUI_GJXX, IDOK);
  script->Select(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE, 2).Click(IDD_DLG_BDPROP, IDOK);
  CDlgBDProp dlg;
  EXPECT_EQ(Run(dlg), IDOK);
  EXPECT_EQ(dlg.GetComId(), 15);
  EXPECT_EQ(CTKComponentManager::Instance()->GetComName(15), L"洞口C");
  EXPECT_EQ(CTKComponentManager::Instance()->GetComType(15), 407);
  ExpectCleanRun();
}

// Names holding the list's separators or its escape character are listed as the project holds
// them, and each hands back its own component's id.
TEST_F(BDPropTest, NamesWithSeparatorsKeepTheirNameAndId) {
  struct Case {
    int id;
    const wchar_t* name;
  };
  const Case cases[] = {{11, L"BD\\7"}, {12, L"洞;口"}, {13, L"a\\b\\c"}, {14, L"100%"},
                        {15, L"%5C"}, {16, L"\\"}, {17, L";9"}, {18, L"普通"}};
  std::wstring project = L"INSERT INTO floors VALUES (1, '首层', 0.0);";
  std::vector<CString> names;
  std::vector<DWORD_PTR> ids;
  for (const Case& c : cases) {
    project += L"INSERT INTO components VALUES (" + std::to_wstring(c.id) + L", 407, '" + c.name + L"', 1, NULL);";
    names.push_back(c.name);
    ids.push_back(static_cast<DWORD_PTR>(c.id));
  }
  UseProject(project.c_str(), 1);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    script->Inspect(IDD_DLG_BDPROP, [&] {
      const auto list = Probe(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE);
      EXPECT_EQ(list.items, names);
      EXPECT_EQ(list.itemData, ids);
    });
    script->Select(IDD_DLG_BDPROP, IDC_COMBO_BDPROP_TYPE, i).Click(IDD_DLG_BDPROP, IDOK);
    CDlgBDProp dlg;
    EXPECT_EQ(Run(dlg), IDOK);
    EXPECT_EQ(dlg.GetComId(), cases[i].id) << WideToUtf8(cases[i].name);
  }
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
