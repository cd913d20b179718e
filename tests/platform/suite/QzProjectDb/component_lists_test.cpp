// The project's component lists and floor levels as texts, as the dialogs read them.
#include <gtest/gtest.h>

#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"

namespace {

// Loads small projects from SQL text into the shared component manager and reads them back through
// the static table and floor functions, once as a single text and once as parallel arrays. Those
// functions take no project argument, so a test must load one first and closes it at the end,
// after which the list calls are expected to fail.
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
  // Each entry is the name, a backslash, the id and a semicolon, in order of id though 21 was
  // inserted first. The doubled quote in the SQL is one quote in the name. Component 22 drops out
  // by type and 23 by floor.
  EXPECT_EQ(list, L"洞'0\\20;洞1\\21;");
  // The project has no floor 3, but that is no failure: the call succeeds with an empty text. Only
  // the closed project below gives false.
  EXPECT_TRUE(CAccessProject_ComponentsTable::GetComsListData(list, 3, 407));
  EXPECT_EQ(list, L"");
  CString level(L"untouched");
  EXPECT_TRUE(CProjectFloorOpr::GetFloorLDMBG(2, level));
  EXPECT_EQ(level, L"3.6");
  EXPECT_FALSE(CProjectFloorOpr::GetFloorLDMBG(9, level));
  EXPECT_EQ(level, L"3.6");
  CTKComponentManager::Instance()->CloseProject();
  EXPECT_FALSE(CAccessProject_ComponentsTable::GetComsListData(list, 1, 407));
}

TEST(SuiteServices, AFloorsComponentsOfATypeAsListsAndANewOneInserted) {
  CString error;
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
      L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '二层', 3.6);"
      L"INSERT INTO components VALUES (31, 409, 'WJX-1', 1, NULL), (30, 409, 'WJX-3', 1, NULL),"
      L" (32, 401, '板', 1, NULL), (33, 409, 'WJX-1', 2, NULL);",
      error))
      << error.ToUtf8();
  AcArray<int> ids;
  CStringArray names;
  // A leftover id that must be gone after the call, as exactly two are expected.
  ids.append(99);
  ASSERT_TRUE(CAccessProject_ComponentsTable::GetComsListData(1, 409, ids, names));
  ASSERT_EQ(ids.length(), 2);
  ASSERT_EQ(names.GetSize(), 2);
  // Ids and names run in parallel, ordered by id: WJX-3 with id 30 comes before WJX-1 with id 31,
  // against both the names and the order of insertion.
  EXPECT_EQ(ids[0], 30);
  EXPECT_EQ(names[0], L"WJX-3");
  EXPECT_EQ(ids[1], 31);

  int id = -1;
  ASSERT_TRUE(CAccessProject_ComponentsTable::InsertGJ(409, 1, L"WJX-2", id));
  EXPECT_EQ(CTKComponentManager::Instance()->GetComType(id), 409);
  EXPECT_EQ(CTKComponentManager::Instance()->GetFloorId(id), 1);
  EXPECT_EQ(CTKComponentManager::Instance()->GetComName(id), L"WJX-2");
  ASSERT_TRUE(CAccessProject_ComponentsTable::GetComsListData(1, 409, ids, names));
  EXPECT_EQ(ids.length(), 3);

  int untouched = -1;
  EXPECT_FALSE(CAccessProject_ComponentsTable::InsertGJ(409, 9, L"WJX-4", untouched)) << "no such floor";
  // An empty name is refused like a missing floor, and in both cases the id passed in keeps its
  // -1.
  EXPECT_FALSE(CAccessProject_ComponentsTable::InsertGJ(409, 1, L"", untouched));
  EXPECT_EQ(untouched, -1);
  CTKComponentManager::Instance()->CloseProject();
  EXPECT_FALSE(CAccessProject_ComponentsTable::GetComsListData(1, 409, ids, names));
  // The failing call still empties the ids, which held three entries before it.
  EXPECT_EQ(ids.length(), 0);
}

}  // namespace
