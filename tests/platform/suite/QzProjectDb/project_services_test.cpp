// The project services the takeoff reads beyond components: section-drawing and
// calculation parameters, bill rows, per-type elevation settings, floor levels,
// and older project files that lack those tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "project_file.h"
#include "suite/QzEntBase/bg_data.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/cal_item_info.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"
#include "suite/QzProjectDb/project_components_opr.h"

namespace {

// Floor 2 has a base level of 3.6, which the elevation conversions for component 11 rest on. The
// bill rows of component 11 are inserted with row 2 before row 1, so reading them in order takes
// the row number and not the order of insertion. Type 404 has a NULL elevation mode beside a
// display mode of 1, which keeps the two settings apart.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
    L"INSERT INTO components VALUES (10, 404, 'GB-1', 1, NULL), (11, 501, 'DJ-1', 2, NULL), (12, 1301, 'DKW', 1, NULL);"
    L"INSERT INTO component_graphs VALUES (10, 41001);"
    L"INSERT INTO component_graph_params VALUES (10, 'gg', '400'), (10, 'gc', '3000'), (10, 'B', '200');"
    L"INSERT INTO component_bill_rows VALUES (11, 2, 'C15垫层', '垫层厚度\\100'), (11, 1, '垫层', '');"
    L"INSERT INTO component_calc_items VALUES (11, '挖土方', '土方底部外伸宽度', '300');"
    L"INSERT INTO type_settings VALUES (1301, 1, 1), (404, NULL, 1);";

// Each test starts with kProject loaded and ends with no project. The static readers under test
// are never handed a project: they answer from the one loaded through pm, so a project left open
// would leak into the next test.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a project
    // that did not load.
    ASSERT_TRUE(pm->LoadProjectSql(kProject, error)) << error.ToUtf8();
  }
  void TearDown() override { pm->CloseProject(); }
  CTKComponentManager* pm = CTKComponentManager::Instance();
};

TEST_F(ServicesTest, ComponentsOfAFloorByType) {
  CUIntArray ids;
  // The 99 is there to be thrown away: a size of 1 after the call proves that the array is
  // replaced and not appended to.
  ids.Add(99);
  EXPECT_EQ(CProjectComponentsOpr::GetComponent_ComIDArr(1, 1301, ids), 1);
  ASSERT_EQ(ids.GetSize(), 1);
  EXPECT_EQ(ids[0], 12u);
  // Component 12 is on floor 1 only. Finding nothing on floor 2 must also empty the array, which
  // still holds 12 from the call before.
  EXPECT_EQ(CProjectComponentsOpr::GetComponent_ComIDArr(2, 1301, ids), 0);
  EXPECT_EQ(ids.GetSize(), 0);
  // No type is no component, not every type.
  EXPECT_EQ(CProjectComponentsOpr::GetComponent_ComIDArr(1, 0, ids), 0);
}

TEST_F(ServicesTest, SectionDrawingParametersComeInDrawingOrder) {
  CParms parms;
  ASSERT_EQ(CreateEntityPubFun::GetGraphInfo(10, parms), 1);
  // The text lists name=value pairs in the order the rows were inserted; sorting by name would not
  // put B last.
  EXPECT_EQ(parms.GetParmsInfo(1), CString(L"gg=400;gc=3000;B=200;"));
  EXPECT_EQ(parms.GetValueAsDouble(L"gc"), 3000.0);
  // A name that is not in the list reads as an empty string, not as an error.
  EXPECT_EQ(parms.GetValue(L"H"), CString());
  EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(10), 41001);
  // A lookup that finds nothing returns 0 and must leave the caller's value alone, so a default
  // set beforehand survives.
  CString value = L"kept";
  EXPECT_EQ(CAccessProject_ComponentsTable::GetVectorParmValue(10, L"zj", value), 0);
  EXPECT_EQ(value, CString(L"kept"));
  EXPECT_EQ(CreateEntityPubFun::GetGraphInfo(99, parms), 0);
  EXPECT_EQ(parms.GetSize(), 3);  // an unknown component leaves the list alone
}

TEST_F(ServicesTest, BillRowsReadInRowOrderWithAnEmptyRowAfterTheLast) {
  CAccessProject_ComponentsTable table;
  NDataModelDataSet* rows = nullptr;
  ASSERT_EQ(table.GetQDDEDataSet(11, rows), 1);
  ASSERT_EQ(rows->GetRowCount(), 2);
  // Row numbers start at 1. Row 1 is the one kProject inserts second.
  EXPECT_EQ(rows->GetAsString(CProject_QDDE_UITable::CFieldInfo::name, 1), CString(L"垫层"));
  EXPECT_EQ(rows->GetAsString(CProject_QDDE_UITable::CFieldInfo::Sections, 2), CString(L"垫层厚度\\100"));
  // Reading one row past the count of 2 gives an empty string, so a caller may run up to the blank
  // row without a check.
  EXPECT_EQ(rows->GetAsString(CProject_QDDE_UITable::CFieldInfo::name, 3), CString());
  // A component without bill rows returns 0 and sets no data set, so the pointer must not be used
  // unless the call returned 1.
  NDataModelDataSet* none = nullptr;
  EXPECT_EQ(table.GetQDDEDataSet(10, none), 0);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ServicesTest, CalculationItemsAndFloorLevels) {
  CCalItemInfo items;
  // The value is stored as the text '300' under component, item and parameter name, and comes back
  // as a number.
  EXPECT_EQ(items.GetSectionParmValue(11, L"挖土方", L"土方底部外伸宽度", CCalItemInfo::kSameParm), 300.0);
  EXPECT_EQ(items.GetDcwscd(11), 300.0);
  // An unknown parameter reads as 0.0, so this call alone cannot tell it from a stored zero.
  EXPECT_EQ(items.GetSectionParmValue(11, L"挖土方", L"other", CCalItemInfo::kSameParm), 0.0);
  double level = -1;
  ASSERT_EQ(CProjectFloorOpr::GetFloorLDMBG(2, level), 1);
  EXPECT_EQ(level, 3.6);
  // An unknown floor is told by the return value 0, so callers have to check that before they use
  // the level.
  EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(9, level), 0);
  // A pit bottom is stored above its floor's base level (mm) and given back as a project elevation.
  EXPECT_DOUBLE_EQ(CComponentsContainer::GetLcbg(11, 1500.0), -2100.0);
  // Component 11 is on floor 2, whose base of 3.6 m is 3600 mm: 1500 - 3600 = -2100 one way, and
  // -2100 + 3600 = 1500 back. The two calls must stay exact inverses.
  EXPECT_DOUBLE_EQ(CComponentsContainer::GetGcbg(11, -2100.0), 1500.0);
}

TEST_F(ServicesTest, TypeElevationModesReachTheEntitiesAndLeaveWithTheProject) {
  int mode = -1;
  ASSERT_TRUE(pm->GetTypeBGMode(1301, mode));
  EXPECT_EQ(mode, 1);
  // The row for type 404 exists but its mode is NULL, which counts as no mode set. The display
  // mode of the same row still reads as 1.
  EXPECT_FALSE(pm->GetTypeBGMode(404, mode));
  EXPECT_EQ(pm->GetTypeDisplayMode(404), 1);
  // This lookup does not go through pm, so loading a project has to hand the modes over and
  // closing it has to take them back; -1 stands for no mode. TearDown then closes a second time,
  // so closing with no project open must do no harm.
  EXPECT_EQ(CQzProjectBGModes::Get(1301), 1);
  pm->CloseProject();
  EXPECT_EQ(CQzProjectBGModes::Get(1301), -1);
}

// The tables an older file has, without those for drawings, bill rows, type settings or layers. It
// is narrow text because WriteProjectFile passes it straight to SQLite.
constexpr const char* kCoreTables =
    "CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL);"
    "CREATE TABLE components (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,"
    "  floor INTEGER NOT NULL, layer TEXT);"
    "CREATE TABLE component_attributes (component INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT);"
    "INSERT INTO floors VALUES (1, 'F1', 0.0);"
    "INSERT INTO components VALUES (5, 404, 'GB', 1, NULL);";

TEST_F(ServicesTest, OlderProjectFileReadsWithoutTheNewerTablesAndAMalformedOneIsRefused) {
  CString error;
  const std::string older = WriteProjectFile("vornik-older.db", kCoreTables);
  ASSERT_TRUE(pm->OpenProjectFile(CString(older.c_str()), error)) << error.ToUtf8();
  // Component 5 exists, but the tables behind these three reads do not. Each read gives the same
  // answer as a table without a matching row.
  EXPECT_EQ(pm->GetComVectorId(5), 0);
  EXPECT_TRUE(pm->GetComBillRows(5).empty());
  EXPECT_EQ(pm->GetTypeDisplayMode(404), 0);

  // A table may be absent, but one that is present must have the expected columns. Here
  // component_graphs has only a column x, so the whole file is refused.
  const std::string malformed =
      WriteProjectFile("vornik-malformed.db", (std::string(kCoreTables) + "CREATE TABLE component_graphs (x);").c_str());
  EXPECT_FALSE(pm->OpenProjectFile(CString(malformed.c_str()), error));
  // The parameter row belongs to component 77, which the components table does not hold. The
  // message has to name that id so that the row can be found in the file.
  const std::string dangling = WriteProjectFile(
      "vornik-dangling.db",
      (std::string(kCoreTables) +
       "CREATE TABLE component_graph_params (component INTEGER, name TEXT, value TEXT);"
       "INSERT INTO component_graph_params VALUES (77, 'gg', '1');")
          .c_str());
  EXPECT_FALSE(pm->OpenProjectFile(CString(dangling.c_str()), error));
  EXPECT_NE(error.Find(L"77"), -1) << error.ToUtf8();
  EXPECT_EQ(pm->GetComType(5), 404);  // the project in use stays
}

TEST_F(ServicesTest, ProjectTextValuesAreCheckedByTheSchema) {
  CString error;
  // The first script adds a valid floor and component, which leaves row number 0 as the reason to
  // refuse it. The others use an elevation mode of 7 and a drawing for component 99, which does
  // not exist.
  for (const wchar_t* bad : {L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
                             L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                             L"INSERT INTO component_bill_rows VALUES (1, 0, 'x', '');",
                             L"INSERT INTO type_settings VALUES (401, 7, 0);",
                             L"INSERT INTO component_graphs VALUES (99, 41001);"}) {
    EXPECT_FALSE(pm->LoadProjectSql(bad, error)) << CString(bad).ToUtf8();
    // Component 10 comes from kProject and from none of these scripts, so finding its drawing
    // shows that a refused load did not replace the project.
    EXPECT_EQ(pm->GetComVectorId(10), 41001);
  }
}

TEST_F(ServicesTest, LayerInformationOfAComponentType) {
  CString error;
  ASSERT_TRUE(pm->LoadProjectSql(L"INSERT INTO layer_info VALUES (401, 'QZ_现浇板', 3, 6, 'QZ_板名称|QZ_板厚度', 9);",
                                 error))
      << error.ToUtf8();
  // The starting values differ from every stored one, so each output must really be written for
  // the checks to pass.
  CString layer = L"-", aux = L"-";
  int num1 = -1, flags = -1, num2 = -1;
  ASSERT_EQ(CAccessProject_LayerInfoTable::GetLayerInfo(401, layer, num1, flags, aux, num2), 1);
  EXPECT_EQ(layer, CString(L"QZ_现浇板"));
  EXPECT_EQ(aux, CString(L"QZ_板名称|QZ_板厚度"));
  EXPECT_EQ(std::make_tuple(num1, flags, num2), std::make_tuple(3, 6, 9));
  layer = L"-";
  // Type 507 has no row: the call returns 0 and the layer name keeps its marker.
  EXPECT_EQ(CAccessProject_LayerInfoTable::GetLayerInfo(507, layer, num1, flags, aux, num2), 0);
  EXPECT_EQ(layer, CString(L"-"));
  // An ordinary SQLite integer column would store the word 'x' as text, so refusing it takes a
  // check beyond the column type.
  EXPECT_FALSE(pm->LoadProjectSql(L"INSERT INTO layer_info VALUES (402, 'QZ_预制板', 0, 'x', '', 0);", error));

  // A project file from before the table has no layer information.
  const std::string older = WriteProjectFile("vornik-older-layers.db", kCoreTables);
  // The project in use until now has a row for type 401. Getting 0 after the switch shows that no
  // layer information is carried over from it.
  ASSERT_TRUE(pm->OpenProjectFile(CString(older.c_str()), error)) << error.ToUtf8();
  EXPECT_EQ(CAccessProject_LayerInfoTable::GetLayerInfo(401, layer, num1, flags, aux, num2), 0);
}

}  // namespace
