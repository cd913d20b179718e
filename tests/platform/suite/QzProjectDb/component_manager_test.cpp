// The project database: loading a project text or file, refusing a bad one without losing the
// project in use, and the component queries the module makes.
#include "suite/QzProjectDb/component_manager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "project_file.h"

namespace {

// Exercises the project manager through its two ways in, SQL text and a database file, and through
// the queries on components and floors. The manager is one shared instance, so the fixture loads
// this small project before each of its tests and closes it afterwards. The refusal tests rest on
// that: they offer a bad text or file and then check that component 10 is still current, with its
// name unchanged. The bad inputs are kept as tables of cases for parameterised tests, many with
// the message the refusal must contain.
const wchar_t* kSmallProject =
    L"INSERT INTO floors (id, name, base_level) VALUES (1, 'F1', 0.0), (2, 'F2', 3.6);"
    L"INSERT INTO components (id, type, name, floor, layer) VALUES"
    L"  (10, 401, 'B-120', 1, NULL), (11, 507, 'MJ-1', 1, 'QZ_基础'), (20, 401, 'B-100', 2, '');"
    L"INSERT INTO component_attributes (component, name, value) VALUES (10, 'hd', '120'), (10, 'dbg', '3600');"
    L"INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '10');";

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(pm->LoadProjectSql(kSmallProject, error)) << error.ToUtf8();
  }
  void TearDown() override { pm->CloseProject(); }
  CTKComponentManager* pm = CTKComponentManager::Instance();
};

TEST_F(ProjectTest, OpensWithTheStoredSelection) {
  // Both selections come from the settings rows of the text, not from a default: floor 1 and
  // component 10.
  EXPECT_EQ(pm->GetCurFloorID(), 1);
  EXPECT_EQ(pm->GetCurComID(), 10);
  EXPECT_EQ(pm->GetComType(10), 401);
  EXPECT_EQ(pm->GetComName(11), CString(L"MJ-1"));
  EXPECT_EQ(pm->GetFloorId(20), 2);
  double level = 0;
  ASSERT_TRUE(pm->GetFloorBaseLevel(2, level));
  EXPECT_DOUBLE_EQ(level, 3.6);
  CString value;
  ASSERT_EQ(CComponentsContainer::GetComAttribute(10, L"hd", value), 1);
  EXPECT_EQ(value, CString(L"120"));
  // With a type the list is narrowed to it; without one it holds the whole floor, 10 and 11.
  // Component 20 is on floor 2 and appears in neither.
  EXPECT_EQ(pm->GetComponentIds(1, 401), (std::vector<int>{10}));
  EXPECT_EQ(pm->GetComponentIds(1), (std::vector<int>{10, 11}));
}

TEST_F(ProjectTest, UnknownIdsGiveTheFailureValuesAndLeaveOutputsAlone) {
  EXPECT_EQ(pm->GetComType(99), 0);
  // An unknown component gives -1000 as its floor but 0 as its type. The overload with an output
  // reports false instead and leaves the output as it was.
  EXPECT_EQ(pm->GetFloorId(99), -1000);
  int floor = 7;
  EXPECT_FALSE(pm->GetFloorId(99, floor));
  EXPECT_EQ(floor, 7);
  CString value = L"kept";
  EXPECT_EQ(CComponentsContainer::GetComAttribute(10, L"HD", value), 0);  // names are exact
  EXPECT_EQ(CComponentsContainer::GetComAttribute(99, L"hd", value), 0);
  EXPECT_EQ(value, CString(L"kept"));
}

TEST_F(ProjectTest, AnswersFollowEveryChangeOfTheProject) {
  // Each asked first, so that an answer kept from before a change would show.
  EXPECT_EQ(pm->GetComName(10), CString(L"B-120"));
  QzComponentInfo info;
  EXPECT_FALSE(pm->GetComponent(12, info));
  CString value;
  ASSERT_EQ(CComponentsContainer::GetComAttribute(10, L"hd", value), 1);
  CString error;
  ASSERT_TRUE(pm->SetComName(10, L"B-150", error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetComName(10), CString(L"B-150"));
  int id = -1;
  ASSERT_TRUE(pm->AddComponent(401, L"B-200", 1, id, error)) << error.ToUtf8();
  ASSERT_TRUE(pm->GetComponent(id, info));
  EXPECT_EQ(info.name, CString(L"B-200"));
  // Another project with the same ids.
  ASSERT_TRUE(pm->LoadProjectSql(
      L"INSERT INTO floors VALUES (1, 'F1', 0);"
      L"INSERT INTO components VALUES (10, 507, 'MJ-9', 1, NULL);"
      L"INSERT INTO component_attributes VALUES (10, 'hd', '400');",
      error))
      << error.ToUtf8();
  EXPECT_EQ(pm->GetComType(10), 507);
  ASSERT_EQ(CComponentsContainer::GetComAttribute(10, L"hd", value), 1);
  EXPECT_EQ(value, CString(L"400"));
}

TEST_F(ProjectTest, CurrentComponentAndFloorRefuseUnknownIds) {
  EXPECT_FALSE(pm->SetCurComID(99));
  EXPECT_EQ(pm->GetCurComID(), 10);
  EXPECT_TRUE(pm->SetCurComID(20));
  EXPECT_EQ(pm->GetCurComID(), 20);
  // -1 stands for no current component and is accepted, unlike 99, which is merely unknown.
  EXPECT_TRUE(pm->SetCurComID(-1));
  EXPECT_EQ(pm->GetCurComID(), -1);
  // The project holds floors 1 and 2 only.
  EXPECT_FALSE(pm->SetCurFloorID(3));
  EXPECT_TRUE(pm->SetCurFloorID(2));
  EXPECT_EQ(pm->GetCurFloorID(), 2);
}

TEST_F(ProjectTest, AQuoteInANameStaysData) {
  // The name travels as a bound value in both directions, so the quote and the SQL after it are text.
  CString error;
  // Inside an SQL literal two quotes stand for one, so the first name is a single text that runs
  // on past the quote to the closing dashes. Nothing after the quote is a statement of its own.
  ASSERT_TRUE(pm->LoadProjectSql(
      L"INSERT INTO floors VALUES (1, 'F1', 0);"
      L"INSERT INTO components VALUES (1, 401, 'O''Brien''); DROP TABLE floors; --', 1, NULL);"
      L"INSERT INTO component_attributes VALUES (1, 'note', 'x''); DELETE FROM components; --');",
      error))
      << error.ToUtf8();
  EXPECT_EQ(pm->GetComName(1), CString(L"O'Brien'); DROP TABLE floors; --"));
  CString value;
  ASSERT_EQ(CComponentsContainer::GetComAttribute(1, L"note", value), 1);
  // Pasted into a query, this name would make the condition true for other rows as well. Bound as
  // a value it is just the name of an attribute that does not exist, hence 0.
  EXPECT_EQ(CComponentsContainer::GetComAttribute(1, L"note' OR '1'='1", value), 0);
  // The floor is still there and the component keeps its type, so neither the DROP nor the DELETE
  // held in the texts was run.
  EXPECT_EQ(pm->GetFloors().size(), 1u);
  EXPECT_EQ(pm->GetComType(1), 401);
}

// One refused text: what names the case and becomes the test's name, and sql is the text that is
// loaded.
struct BadText {
  const char* what;
  const wchar_t* sql;
  const wchar_t* message = nullptr;  // a part of the refusal, where it names the component and field
};

// Inherits the project fixture, so that the small project is in use when the bad text arrives and
// there is something to lose.
class BadProjectText : public ProjectTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadProjectText, IsRefusedAndThePreviousProjectStays) {
  CString error;
  EXPECT_FALSE(pm->LoadProjectSql(GetParam().sql, error));
  EXPECT_FALSE(error.IsEmpty());
  // Cases without a message only need some error text. The others need their part to appear in it,
  // as Find gives -1 when it does not.
  if (GetParam().message) {
    EXPECT_NE(error.Find(GetParam().message), -1) << error.ToUtf8();
  }
  EXPECT_EQ(pm->GetCurComID(), 10);
  EXPECT_EQ(pm->GetComName(10), CString(L"B-120"));
  // Two floors are the small project's. Texts that insert a floor before failing insert just one,
  // so a partly loaded text would show here as a different count.
  EXPECT_EQ(pm->GetFloors().size(), 2u);
}

// The ids beyond 32 bits are chosen so that cutting them would hide the fault: 4294967297 is 2^32
// + 1 and would become 1, and 4294967697 would become type 401. The NUL cases work alike: cut at
// the NUL, '36', NUL, '00' would read as a plausible 36. 1e400 overflows a double, yet it must be
// reported as beyond the limit and not as no number.
INSTANTIATE_TEST_SUITE_P(
    Project, BadProjectText,
    ::testing::Values(
        BadText{"syntax error", L"INSERT INTO floors VALUES (1, 'F1', 0); INSERT INTO oops;"},
        BadText{"failure after good rows", L"INSERT INTO floors VALUES (5, 'F5', 0); INSERT INTO floors VALUES (5, 'x', 0);"},
        BadText{"component on a missing floor", L"INSERT INTO components VALUES (1, 401, 'B', 9, NULL);"},
        BadText{"type that is not a number", L"INSERT INTO floors VALUES (1, 'F1', 0);"
                                             L"INSERT INTO components VALUES (1, 'slab', 'B', 1, NULL);"},
        BadText{"current component not in the project", L"INSERT INTO settings VALUES ('current_component', '4');"},
        BadText{"schema change", L"DROP TABLE floors;"},
        BadText{"pragma", L"PRAGMA foreign_keys = OFF;"},
        // Values that would reach the drawing otherwise than the project holds them.
        BadText{"name holding a NUL", L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B' || char(0) || '-120', 1, NULL);",
                L"component 1: its name holds a NUL character"},
        BadText{"layer holding a NUL", L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, 'QZ' || char(0) || 'x');",
                L"component 1: its layer holds a NUL character"},
        BadText{"layer that is no layer name",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, 'L''; DROP TABLE components; --');",
                L"component 1: its layer \"L'; DROP TABLE components; --\" is not a valid layer name"},
        BadText{"layer with a slash", L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, 'QZ_板/洞');",
                L"component 1: its layer \"QZ_板/洞\""},
        BadText{"negative plank width",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (3, 402, 'YB-1', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (3, 'kd', '-600'), (3, 'cd', '3900');",
                L"component 3: its plank width kd \"-600\" is negative"},
        BadText{"negative plank length",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (3, 402, 'YB-1', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (3, 'kd', '600'), (3, 'cd', '-1e3');",
                L"component 3: its plank length cd \"-1e3\" is negative"},
        BadText{"thickness that is no number",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', 'abc');",
                L"component 1: its thickness hd \"abc\" is not a number"},
        BadText{"thickness with a unit",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', '120mm');",
                L"component 1: its thickness hd \"120mm\" is not a number"},
        BadText{"top that is no number",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'dbg', 'abc');",
                L"component 1: its top elevation dbg \"abc\" is not a number"},
        BadText{"top with a thousands comma",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'dbg', '3,600');",
                L"component 1: its top elevation dbg \"3,600\" is not a number"},
        BadText{"thickness nan",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', 'nan');",
                L"component 1: its thickness hd \"nan\" is not a number"},
        BadText{"thickness in hexadecimal",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', '0x78');",
                L"component 1: its thickness hd \"0x78\" is not a number"},
        BadText{"thickness beyond a double",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', '1e400');",
                L"component 1: its thickness hd \"1e400\" is beyond the limit of 1e9"},
        BadText{"thickness beyond the limit",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', '1e308');",
                L"component 1: its thickness hd \"1e308\" is beyond the limit of 1e9"},
        BadText{"top beyond the limit",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'dbg', '-2e9');",
                L"component 1: its top elevation dbg \"-2e9\" is beyond the limit of 1e9"},
        BadText{"negative thickness",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd', '-120');",
                L"component 1: its thickness hd \"-120\" is negative"},
        BadText{"attribute value holding a NUL",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'dbg', '36' || char(0) || '00');",
                L"component 1: its attribute dbg holds a NUL character"},
        BadText{"attribute name holding a NUL",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (1, 'hd' || char(0) || 'x', '120');",
                L"component 1: the name of an attribute holds a NUL character"},
        BadText{"haunch top that is a number beyond the limit",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (11, 410, 'JY-1', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (11, 'dbg', '99999999999');",
                L"component 11: its top elevation dbg \"99999999999\" is beyond the limit of 1e9"},
        BadText{"negative haunch width",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (11, 410, 'JY-1', 1, NULL);"
                L"INSERT INTO component_graph_params VALUES (11, 'B', '-300'), (11, 'H', '150');",
                L"component 11: its drawing's section width B \"-300\" is negative"},
        BadText{"plank width beyond the limit",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (3, 402, 'YB-1', 1, NULL);"
                L"INSERT INTO component_attributes VALUES (3, 'kd', '1e308'), (3, 'cd', '3900');",
                L"component 3: its plank width kd \"1e308\" is beyond the limit of 1e9"},
        BadText{"calculation item that is no number",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (12, 507, 'MJ-1', 1, NULL);"
                L"INSERT INTO component_calc_items VALUES (12, '挖土方', '土方底部外伸宽度', '300mm');",
                L"component 12: its calculation item 挖土方 / 土方底部外伸宽度 \"300mm\" is not a number"},
        BadText{"floor name holding a NUL",
                L"INSERT INTO floors VALUES (1, 'F' || char(0) || '1', 0);",
                L"floor 1: its name holds a NUL character"},
        BadText{"floor id beyond 32 bits",
                L"INSERT INTO floors VALUES (4294967297, 'F1', 0);",
                L"floor 4294967297: its id \"4294967297\" is not a whole number within 32 bits"},
        BadText{"component id beyond 32 bits",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (4294967297, 401, 'B', 1, NULL);",
                L"component 4294967297: its id \"4294967297\" is not a whole number within 32 bits"},
        BadText{"type beyond 32 bits",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (2, 4294967697, 'B', 1, NULL);",
                L"component 2: its type \"4294967697\" is not a whole number within 32 bits"},
        BadText{"current component beyond 32 bits",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                L"INSERT INTO settings VALUES ('current_component', '4294967297');",
                L"the setting current_component is \"4294967297\", not a whole number within 32 bits"},
        BadText{"current floor that is no number",
                L"INSERT INTO floors VALUES (1, 'F1', 0);"
                L"INSERT INTO settings VALUES ('current_floor', '1st');",
                L"the setting current_floor is \"1st\", not a whole number within 32 bits"},
        BadText{"floor level beyond the limit",
                L"INSERT INTO floors VALUES (1, 'F1', 1e300);",
                L"floor 1: its base level \"1.0e+300\" is not a level in metres within 1e6"},
        BadText{"query without end",
                L"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c;",
                L"a statement ran past 20 million steps and was stopped"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so other characters become
      // underscores: "type beyond 32 bits" gives type_beyond_32_bits. The names must also differ
      // within the suite, so two cases may not share a description. The cast is needed because
      // isalnum is undefined for a negative char.
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(ProjectTest, AttachedFileIsNeverCreated) {
  CString error;
  // Removes what an earlier run may have left, so that the check below speaks of this run alone.
  std::remove("/tmp/vornik-attach-test.db");
  EXPECT_FALSE(pm->LoadProjectSql(L"ATTACH DATABASE '/tmp/vornik-attach-test.db' AS other;", error));
  // access gives 0 when the file exists. A refusal alone would not be enough here, since attaching
  // a missing database is able to create its file.
  EXPECT_NE(access("/tmp/vornik-attach-test.db", F_OK), 0);
}

TEST_F(ProjectTest, OpensAProjectFileAndRefusesOthers) {
  // A file with the four tables that hold floors, components, attributes and settings is enough to
  // open. The settings table is left empty on purpose, to see what is selected when nothing is
  // stored.
  std::string good = WriteProjectFile(
      "vornik-good.db",
      "CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL);"
      "CREATE TABLE components (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,"
      "  floor INTEGER NOT NULL, layer TEXT);"
      "CREATE TABLE component_attributes (component INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);"
      "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT);"
      "INSERT INTO floors VALUES (3, 'B1', -4.5);"
      "INSERT INTO components VALUES (30, 1301, 'DKW', 3, NULL);");
  std::string noTables = WriteProjectFile("vornik-empty.db", "CREATE TABLE other (x);");
  std::string notSqlite = ::testing::TempDir() + "vornik-text.db";
  // The stream is a temporary that ends with this statement, so the text is written and the file
  // closed before the manager opens it.
  std::ofstream(notSqlite) << "this is not a database file, just some text that is long enough\n";

  CString error;
  // Three ways for a file to be no project: a database without the needed tables, a file that is
  // no database, and a path with nothing there. The message must name the path each time, and the
  // current component must survive each failure.
  for (const std::string& bad : {noTables, notSqlite, ::testing::TempDir() + "vornik-missing.db"}) {
    EXPECT_FALSE(pm->OpenProjectFile(CString(bad.c_str()), error)) << bad;
    EXPECT_NE(error.Find(CString(bad.c_str())), -1) << error.ToUtf8();
    EXPECT_EQ(pm->GetCurComID(), 10);
  }
  // SQLite's plain open creates a missing file, so a refused path must also be checked for a new
  // empty file.
  EXPECT_NE(access((::testing::TempDir() + "vornik-missing.db").c_str(), F_OK), 0);

  ASSERT_TRUE(pm->OpenProjectFile(CString(good.c_str()), error)) << error.ToUtf8();
  // No component is stored as current, and none is chosen in its place: -1. The floor is treated
  // differently, as the next check shows.
  EXPECT_EQ(pm->GetCurComID(), -1);
  EXPECT_EQ(pm->GetCurFloorID(), 3);  // no stored floor: the first one
  EXPECT_EQ(pm->GetComType(30), 1301);
}

// The tables as a file made without the schema's constraints holds them.
const char* kPlainSchema =
    "CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL);"
    "CREATE TABLE components (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,"
    "  floor INTEGER NOT NULL, layer TEXT);"
    "CREATE TABLE component_attributes (component INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);"
    "INSERT INTO floors VALUES (1, 'F1', 0);";

// In SQLite a column's INTEGER is only a preference: 'slab' cannot be turned into a number and is
// stored as text. The insert therefore succeeds, and the refusal has to come from the manager's
// own check when it reads the file.
std::string TypeAsText() {
  return WriteProjectFile("vornik-type-text.db", (std::string(kPlainSchema) +
                                                  "INSERT INTO components VALUES (1, 'slab', 'B', 1, NULL);")
                                                     .c_str());
}

// Puts a view in the place of the components table. Its columns have the expected names, but the
// recursion has no stopping condition and yields ids 1, 2, 3 and so on for ever. Only the limit on
// steps ends the reading.
std::string ComponentsViewWithoutEnd() {
  return WriteProjectFile(
      "vornik-endless-view.db",
      "CREATE TABLE floors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL);"
      "CREATE VIEW components AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
      "  SELECT x AS id, 401 AS type, 'B' AS name, 1 AS floor, NULL AS layer FROM c;"
      "CREATE TABLE component_attributes (component INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);"
      "INSERT INTO floors VALUES (1, 'F1', 0);");
}

// The header byte of the attributes' b-tree page flipped, as a damaged disk leaves it.
std::string AttributesPageDamaged() {
  std::string path = WriteProjectFile(
      "vornik-damaged.db", (std::string(kPlainSchema) +
                            "INSERT INTO components VALUES (1, 401, 'B', 1, NULL);"
                            "INSERT INTO component_attributes VALUES (1, 'hd', '120'), (1, 'dbg', '3600');")
                               .c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  // Asks SQLite itself where the attributes table begins and how large a page is, so that the
  // damage lands in the right place whatever page size or layout the file was given.
  sqlite3_prepare_v2(db,
                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                     "WHERE name = 'component_attributes'",
                     -1, &st, nullptr);
  long root = 0, size = 0;
  if (sqlite3_step(st) == SQLITE_ROW) {
    root = sqlite3_column_int(st, 0);
    size = sqlite3_column_int(st, 1);
  }
  sqlite3_finalize(st);
  // The connection is closed before the file is changed by hand, so SQLite holds no page of it in
  // memory or open while the bytes are edited.
  sqlite3_close(db);
  // Page 1 holds the file header and the schema, and damage there would be refused for another
  // reason. A root of 0 would mean that the query found no table.
  EXPECT_GT(root, 1);
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  // Pages are numbered from 1, so page n starts at (n - 1) times the page size: with pages of 4096
  // bytes, root 4 starts at 12288.
  std::fseek(file, (root - 1) * size, SEEK_SET);
  const int flag = std::fgetc(file);
  // Reading moved the position on by one byte, so it is set back to overwrite the same byte. C
  // also requires such a positioning call between reading and writing on one stream.
  std::fseek(file, (root - 1) * size, SEEK_SET);
  // Inverts each bit of the byte that tells the kind of page. A table's leaf page has 0x0d there,
  // which becomes 0xf2, no kind SQLite knows.
  std::fputc(flag ^ 0xff, file);
  std::fclose(file);
  return path;
}

// One refused file. make is a function and not a path, so the file is written when the test runs
// and not when the cases are listed. The message is compared in each case, so it may not be null
// as it may in BadText, and what serves as the test's name unchanged, hence its underscores.
struct BadFile {
  const char* what;
  std::string (*make)();
  const wchar_t* message;
};

// Needs the small project loaded first, for the same reason as the bad texts.
class BadProjectFile : public ProjectTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadProjectFile, IsRefusedAndThePreviousProjectStays) {
  const std::string path = GetParam().make();
  CString error;
  EXPECT_FALSE(pm->OpenProjectFile(CString(path.c_str()), error));
  // The error must say both which file was refused and why, so the path and the reason are looked
  // for separately.
  EXPECT_NE(error.Find(CString(path.c_str())), -1) << error.ToUtf8();
  EXPECT_NE(error.Find(GetParam().message), -1) << error.ToUtf8();
  EXPECT_EQ(pm->GetCurComID(), 10);
  EXPECT_EQ(pm->GetComName(10), CString(L"B-120"));
  // The checks above do not end the test when they fail, so the file is removed in that case too.
  std::remove(path.c_str());
}

// The type held as text must give the very wording used for a number beyond 32 bits in a project
// text, and the endless view the same step limit as an endless query. So both ways in are held to
// the same rules. The damaged page must be told as damage to the file, not as a fault of a
// component.
INSTANTIATE_TEST_SUITE_P(
    Project, BadProjectFile,
    ::testing::Values(BadFile{"type_held_as_text", TypeAsText,
                              L"component 1: its type \"slab\" is not a whole number within 32 bits"},
                      BadFile{"components_a_view_without_end", ComponentsViewWithoutEnd,
                              L"a statement ran past 20 million steps and was stopped"},
                      BadFile{"attributes_page_damaged", AttributesPageDamaged, L"the file is damaged"}),
    [](const auto& info) { return std::string(info.param.what); });

// Runs without the fixture, so no project is loaded beforehand and the test closes its own at the
// end.
TEST(ProjectDemo, ExampleProjectLoads) {
  std::ifstream in(std::string(VORNIK_TEST_DATA) + "/../examples/demo.sql");
  // A stream that could not be opened tests false. Stopping here names the missing file, where
  // going on would load an empty text.
  ASSERT_TRUE(in) << "examples/demo.sql";
  std::stringstream text;
  text << in.rdbuf();
  CTKComponentManager* pm = CTKComponentManager::Instance();
  CString error;
  ASSERT_TRUE(pm->LoadProjectSql(CString(text.str().c_str()), error)) << error.ToUtf8();
  EXPECT_EQ(pm->GetCurFloorID(), 1);
  // Nests two queries: the example must store a current component, and it must be of type 401.
  // Without a selection the inner call would give -1, and its type would not match.
  EXPECT_EQ(pm->GetComType(pm->GetCurComID()), 401);
  double level = 0;
  ASSERT_TRUE(pm->GetFloorBaseLevel(2, level));
  EXPECT_DOUBLE_EQ(level, 3.6);
  // The example must hold at least one component of each type listed, on whichever floor. The type
  // is printed on failure, since the loop would otherwise not show which one is lacking.
  for (int type : {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 507, 510, 511, 1003, 1301, 1302})
    EXPECT_FALSE(pm->GetComponentIdsOfType(type).empty()) << type;
  pm->CloseProject();
}

}  // namespace
