// The suite's list texts as the dialogs read them: splitting and the floor's component lists.
#include <gtest/gtest.h>

#include <vector>

#include "suite/QzLogicData/dlg_suite_services.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

std::vector<CString> Pieces(const CString& text, const CString& separator) {
  CStringArray parts;
  const int n = qzcommon::Split(text, separator, parts);
  std::vector<CString> out;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) out.push_back(parts[i]);
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return out;
}

TEST(SuiteServices, SplitKeepsInnerEmptyPiecesButNotTheOneAfterAFinalSeparator) {
  struct Case {
    const wchar_t* text;
    const wchar_t* separator;
    std::vector<CString> pieces;
  };
  const Case cases[] = {
      {L"", L";", {}},
      {L"a\\11;b\\12;", L";", {L"a\\11", L"b\\12"}},
      {L"a;;b", L";", {L"a", L"", L"b"}},
      {L"洞口\\7", L"\\", {L"洞口", L"7"}},
      {L"名称", L"\\", {L"名称"}},
      {L"x, y", L", ", {L"x", L"y"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pieces(c.text, c.separator), c.pieces) << WideToUtf8(c.text);
}

TEST(SuiteServices, ComponentListsAndFloorLevelsComeFromTheProject) {
  CString error;
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
      L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '二层', 3.6);"
      L"INSERT INTO components VALUES (21, 407, '洞1', 1, NULL), (20, 407, '洞''0', 1, NULL), (22, 401, '板', 1, NULL),"
      L" (23, 407, '洞2', 2, NULL);",
      error))
      << error.ToUtf8();
  CString list;
  EXPECT_TRUE(CAccessProject_ComponentsTable::GetComsListData(list, 1, 407));
  EXPECT_EQ(list, L"洞'0\\20;洞1\\21;");
  EXPECT_TRUE(CAccessProject_ComponentsTable::GetComsListData(list, 3, 407));
  EXPECT_EQ(list, L"");
  CString level(L"untouched");
  EXPECT_TRUE(CProjectFloorOpr::GetFloorLDMBG(2, level));
  EXPECT_EQ(level, L"3600");
  EXPECT_FALSE(CProjectFloorOpr::GetFloorLDMBG(9, level));
  EXPECT_EQ(level, L"3600");
  CTKComponentManager::Instance()->CloseProject();
  EXPECT_FALSE(CAccessProject_ComponentsTable::GetComsListData(list, 1, 407));
}

}  // namespace
