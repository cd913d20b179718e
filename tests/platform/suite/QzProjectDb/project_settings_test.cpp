// The project's own values in its settings table, what a project without them reads, the settings
// a project is refused for, and the component changes the suite's dialogs write.
#include "suite/QzProjectDb/project_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project_file.h"
#include "suite/QzCommonUi/bg_limit.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzLogicKernel/project_var.h"

namespace {

// Load puts these floors before every script. Tests rely on floors 1 and 2 existing and on floor 9
// not existing.
const wchar_t* kFloors = L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);";

// Unlike a fixture that loads in SetUp, this one starts with no project, so tests can also check
// what is read when none is open.
class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { pm->CloseProject(); }
  // A failed ASSERT_TRUE returns from Load only; the calling test runs on with the failure
  // recorded. Calling Load again without closing replaces the project in use.
  void Load(const std::wstring& sql) {
    CString error;
    ASSERT_TRUE(pm->LoadProjectSql((std::wstring(kFloors) + sql).c_str(), error)) << error.ToUtf8();
  }
  CTKComponentManager* pm = CTKComponentManager::Instance();
};

// This has neither a settings table nor a component_graphs table, so it serves both the test of
// the defaults and the test that adds the drawing table later.
constexpr const char* kTablesWithoutSettings =
    "CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL);"
    "CREATE TABLE components (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,"
    "  floor INTEGER NOT NULL, layer TEXT);"
    "CREATE TABLE component_attributes (component INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);"
    "INSERT INTO floors VALUES (1, 'F1', 0.0);"
    "INSERT INTO components VALUES (5, 410, 'JY-1', 1, NULL);";

TEST_F(SettingsTest, LimitsAndOutdoorGroundAreTheProjectsOrTheDefaults) {
  struct Case {
    const char* name;
    const wchar_t* sql;  // null: no project at all
    double lowestMm, highestMm;
    const wchar_t* outdoor;
  };
  // Limits are stored in metres and checked in millimetres: '-12.5' becomes -12500. Each limit
  // falls back on its own, to -100 m or 500 m, as the case with only the highest set to 40 shows.
  // The outdoor level comes back as tidied text, '-0.450' as "-0.45", and as "0" when it is not
  // set.
  const Case cases[] = {
      {"set", L"INSERT INTO settings VALUES ('elevation_lowest', '-12.5'), ('elevation_highest', '80'),"
              L" ('outdoor_ground', '-0.450');",
       -12500.0, 80000.0, L"-0.45"},
      {"one limit set", L"INSERT INTO settings VALUES ('elevation_highest', '40');", -100000.0, 40000.0, L"0"},
      {"none set", L"", -100000.0, 500000.0, L"0"},
      {"no project", nullptr, -100000.0, 500000.0, L"0"},
  };
  for (const Case& c : cases) {
    // Closing first gives the case with null SQL no project at all, and keeps the limits of the
    // case before from passing for defaults.
    pm->CloseProject();
    if (c.sql) Load(c.sql);
    const CBgLimitOpr& limits = CBgLimitOpr::GetInstance();
    // Both limits belong to the allowed range. Half a millimetre beyond either one is refused:
    // -12500 passes and -12500.5 does not.
    EXPECT_TRUE(limits.CheckdBgMM(c.lowestMm)) << c.name;
    EXPECT_TRUE(limits.CheckdBgMM(c.highestMm)) << c.name;
    EXPECT_FALSE(limits.CheckdBgMM(c.lowestMm - 0.5)) << c.name;
    EXPECT_FALSE(limits.CheckdBgMM(c.highestMm + 0.5)) << c.name;
    EXPECT_EQ(CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG(), c.outdoor) << c.name;
  }
  // The hint is built from the limits of the project in use, in millimetres, so -5 and 5 show as
  // -5000 and 5000.
  Load(L"INSERT INTO settings VALUES ('elevation_lowest', '-5'), ('elevation_highest', '5');");
  EXPECT_EQ(CBgLimitOpr::GetInstance().GetHintMsg(), L"标高超出范围,应在-5000mm至5000mm之间!");
}

TEST_F(SettingsTest, ThreeDShowAndRebarModeAreTheProjectsOrZero) {
  EXPECT_EQ(CProjectVar::Instance()->Get3DShow(), 0);
  Load(L"INSERT INTO settings VALUES ('show_3d', '2'), ('rebar_mode', '1');");
  EXPECT_EQ(CProjectVar::Instance()->Get3DShow(), 2);
  EXPECT_EQ(CTKComponentManager::GetProjectGangJinMode(), 1);
  pm->CloseProject();
  // This project has no settings rows. Both values must drop to 0 and not stay at the 2 and 1 of
  // the project before.
  Load(L"");
  EXPECT_EQ(CProjectVar::Instance()->Get3DShow(), 0);
  EXPECT_EQ(CTKComponentManager::GetProjectGangJinMode(), 0);
}

TEST_F(SettingsTest, AProjectWhoseSettingsDoNotReadIsRefusedAndTheOneInUseStays) {
  // This is the project that must outlive every refusal below; its '-0.3' is in none of the
  // refused scripts.
  Load(L"INSERT INTO settings VALUES ('outdoor_ground', '-0.3');");
  struct Case {
    const char* name;
    const wchar_t* sql;
    const wchar_t* named;  // in the message
  };
  // A number must fill the whole text, so '-0.45m' fails, and an empty text is an error although
  // an absent row means the default. With both limits set to 10 and 5 the message names the
  // highest. With only the lowest set to 600 it is compared with the default 500 and named itself,
  // being the one row the user can correct.
  const Case cases[] = {
      {"a word", L"INSERT INTO settings VALUES ('elevation_lowest', 'low');", L"elevation_lowest"},
      {"a number with a unit", L"INSERT INTO settings VALUES ('outdoor_ground', '-0.45m');", L"outdoor_ground"},
      {"empty", L"INSERT INTO settings VALUES ('elevation_highest', '');", L"elevation_highest"},
      {"lowest above highest",
       L"INSERT INTO settings VALUES ('elevation_lowest', '10'), ('elevation_highest', '5');", L"elevation_highest"},
      {"lowest above the highest's default", L"INSERT INTO settings VALUES ('elevation_lowest', '600');",
       L"elevation_lowest"},
      {"a 3D show mode the view has not", L"INSERT INTO settings VALUES ('show_3d', '3');", L"show_3d"},
      {"a 3D show mode between two", L"INSERT INTO settings VALUES ('show_3d', '1.5');", L"show_3d"},
      {"a rebar mode below 0", L"INSERT INTO settings VALUES ('rebar_mode', '-1');", L"rebar_mode"},
      {"a floor that is a word", L"INSERT INTO settings VALUES ('shown_floors', '1,F2');", L"shown_floors"},
      {"a floor left out between commas", L"INSERT INTO settings VALUES ('shown_floors', '1,,2');", L"shown_floors"},
      {"no floor", L"INSERT INTO settings VALUES ('shown_floors', '');", L"shown_floors"},
  };
  for (const Case& c : cases) {
    CString error;
    EXPECT_FALSE(pm->LoadProjectSql((std::wstring(kFloors) + c.sql).c_str(), error)) << c.name;
    EXPECT_NE(error.Find(c.named), -1) << c.name << ": " << error.ToUtf8();
    // Checked after every case, since a load that failed halfway could already have changed the
    // values in use.
    EXPECT_EQ(CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG(), L"-0.3") << c.name;
  }
  // A setting the suite does not know is the project's business.
  CString error;
  // Only names the suite knows are checked, so other tools can keep their own rows in the table.
  EXPECT_TRUE(pm->LoadProjectSql((std::wstring(kFloors) + L"INSERT INTO settings VALUES ('owner', 'x');").c_str(), error))
      << error.ToUtf8();
}

TEST_F(SettingsTest, TheFloorsShownAreTheProjectsList) {
  struct Case {
    const char* name;
    const wchar_t* sql;
    bool set;
    std::vector<int> floors;
  } cases[] = {
      {"not set: every floor", L"", false, {}},
      {"one floor", L"INSERT INTO settings VALUES ('shown_floors', '2');", true, {2}},
      {"a list with blanks", L"INSERT INTO settings VALUES ('shown_floors', ' 2 , 1,7');", true, {2, 1, 7}},
  };
  for (const Case& c : cases) {
    Load(c.sql);
    // The 99 shows both outcomes: it stays when the setting is absent and the call returns false,
    // and it is replaced, not added to, when a list is read.
    std::vector<int> floors{99};
    EXPECT_EQ(CQzProjectSettings::GetShownFloors(floors), c.set) << c.name;
    EXPECT_EQ(floors, c.set ? c.floors : std::vector<int>{99}) << c.name;
  }
}

TEST_F(SettingsTest, AFileWithoutTheSettingsTableOpensWithTheDefaults) {
  const std::string path = WriteProjectFile("vornik-no-settings.db", kTablesWithoutSettings);
  CString error;
  ASSERT_TRUE(pm->OpenProjectFile(CString(path.c_str()), error)) << error.ToUtf8();
  // With no stored choice the current floor is 1, the only floor in the file, and -1 means that no
  // component is current.
  EXPECT_EQ(pm->GetCurFloorID(), 1);
  EXPECT_EQ(pm->GetCurComID(), -1);
  EXPECT_DOUBLE_EQ(CBgLimitOpr::GetInstance().GetHighestMM(), 500000.0);
  EXPECT_EQ(CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG(), L"0");
  CString value = L"kept";
  // Asking for a setting when the table does not exist returns false and leaves the caller's value
  // as it was.
  EXPECT_FALSE(pm->GetSetting(L"current_floor", value));
  EXPECT_EQ(value, L"kept");
}

TEST_F(SettingsTest, ComponentChangesAreWrittenAndRefusedOnesChangeNothing) {
  Load(L"INSERT INTO components VALUES (10, 410, 'JY-1', 1, NULL);");
  int id = -1;
  CString error;
  ASSERT_TRUE(pm->AddComponent(410, L"JY-2", 2, id, error)) << error.ToUtf8();
  // The new id is one above the 10 already in use, and the caller learns it through the output
  // argument.
  EXPECT_EQ(id, 11);
  EXPECT_EQ(pm->GetComponentIds(2, 410), std::vector<int>{11});
  ASSERT_TRUE(pm->SetComName(10, L"JY-底", error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetComName(10), L"JY-底");
  // The first call gives the component a drawing it did not have and the second replaces it, so
  // setting must work both with and without a row already there.
  ASSERT_TRUE(pm->SetComVectorId(10, 41001, error)) << error.ToUtf8();
  ASSERT_TRUE(pm->SetComVectorId(10, 41002, error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetComVectorId(10), 41002);

  // Floor 9 does not exist, so the component is refused. The id is reset first to show that a
  // refused call does not write one.
  id = -1;
  EXPECT_FALSE(pm->AddComponent(410, L"JY-3", 9, id, error));
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(pm->SetComName(99, L"x", error));
  EXPECT_FALSE(pm->SetComVectorId(99, 41001, error));
  EXPECT_NE(error.Find(L"99"), -1) << error.ToUtf8();
  // The list holds the first component and JY-2 only, so the refused JY-3 left no row behind.
  EXPECT_EQ(pm->GetComponentIdsOfType(410), (std::vector<int>{10, 11}));
}

TEST_F(SettingsTest, AnOlderFileGetsItsDrawingTableWhenAComponentIsFirstGivenADrawing) {
  const std::string path = WriteProjectFile("vornik-no-graphs.db", kTablesWithoutSettings);
  CString error;
  ASSERT_TRUE(pm->OpenProjectFile(CString(path.c_str()), error)) << error.ToUtf8();
  // The file was opened without a component_graphs table, so this call has to create the table
  // before it can store the drawing.
  ASSERT_TRUE(pm->SetComVectorId(5, 41002, error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetComVectorId(5), 41002);
  // Written to the file: it opens again with the drawing.
  pm->CloseProject();
  ASSERT_TRUE(pm->OpenProjectFile(CString(path.c_str()), error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetComVectorId(5), 41002);
}

}  // namespace
