// The project database over SQLite: opening or building a project, checking it, and the
// component and floor queries. Every query binds its values; no text is ever spliced into SQL.
#include "suite/QzProjectDb/component_manager.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <cwchar>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "arx/db/tables.h"
#include "suite/QzProjectDb/project_settings.h"
#include "suite/QzProjectDb/type_bg_modes.h"

namespace {

// Keeps one project at a time in SQLite and answers the suite's component, floor and setting
// queries from it. A candidate connection, opened from a file or built in memory from kSchema,
// goes through Adopt, which checks tables, values and references before it replaces the current
// project; a refused one leaves the current project in place. Queries run through Statement, which
// shares prepared statements, a step limit and a first-error note per connection. Since a failed
// query reads as no row, Adopt looks at that note before it accepts. CComponentsContainer at the
// end wraps the same single manager.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS floors (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  base_level REAL NOT NULL CHECK (typeof(base_level) IN ('real', 'integer'))
);
CREATE TABLE IF NOT EXISTS components (
  id INTEGER PRIMARY KEY,
  type INTEGER NOT NULL CHECK (typeof(type) = 'integer'),
  name TEXT NOT NULL,
  floor INTEGER NOT NULL REFERENCES floors(id),
  layer TEXT
);
CREATE TABLE IF NOT EXISTS component_attributes (
  component INTEGER NOT NULL REFERENCES components(id),
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (component, name)
);
CREATE TABLE IF NOT EXISTS settings (
  name TEXT PRIMARY KEY,
  value TEXT
);
CREATE TABLE IF NOT EXISTS component_graph_params (
  component INTEGER NOT NULL REFERENCES components(id),
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (component, name)
);
CREATE TABLE IF NOT EXISTS component_bill_rows (
  component INTEGER NOT NULL REFERENCES components(id),
  row INTEGER NOT NULL CHECK (typeof(row) = 'integer' AND row >= 1),
  name TEXT NOT NULL,
  sections TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (component, row)
);
CREATE TABLE IF NOT EXISTS component_calc_items (
  component INTEGER NOT NULL REFERENCES components(id),
  section TEXT NOT NULL,
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (component, section, name)
);
CREATE TABLE IF NOT EXISTS type_settings (
  type INTEGER PRIMARY KEY,
  bg_mode INTEGER CHECK (bg_mode IS NULL OR bg_mode BETWEEN 0 AND 3),
  display_mode INTEGER NOT NULL DEFAULT 0 CHECK (display_mode IN (0, 1))
);
CREATE TABLE IF NOT EXISTS layer_info (
  type INTEGER PRIMARY KEY,
  layer TEXT NOT NULL,
  num1 INTEGER NOT NULL DEFAULT 0 CHECK (typeof(num1) = 'integer'),
  flags INTEGER NOT NULL DEFAULT 0 CHECK (typeof(flags) = 'integer'),
  aux_layers TEXT NOT NULL DEFAULT '',
  num2 INTEGER NOT NULL DEFAULT 0 CHECK (typeof(num2) = 'integer')
);
)sql";

// Also made in an older project file when a component is first given a drawing.
constexpr const char* kGraphsTable = R"sql(
CREATE TABLE IF NOT EXISTS component_graphs (
  component INTEGER PRIMARY KEY REFERENCES components(id),
  vector_id INTEGER NOT NULL CHECK (typeof(vector_id) = 'integer')
);
)sql";

// The tables an older project may lack, with the query that proves their columns and the query
// that finds a row naming a component the project does not hold (none for type_settings).
struct OptionalTable {
  const char* name;
  const char* probe;
  const char* dangling;
};
constexpr OptionalTable kOptionalTables[] = {
    {"component_graphs", "SELECT component, vector_id FROM component_graphs LIMIT 0",
     "SELECT t.component FROM component_graphs t LEFT JOIN components c ON c.id = t.component "
     "WHERE c.id IS NULL ORDER BY t.component LIMIT 1"},
    {"component_graph_params", "SELECT component, name, value FROM component_graph_params LIMIT 0",
     "SELECT t.component FROM component_graph_params t LEFT JOIN components c ON c.id = t.component "
     "WHERE c.id IS NULL ORDER BY t.component LIMIT 1"},
    {"component_bill_rows", "SELECT component, row, name, sections FROM component_bill_rows LIMIT 0",
     "SELECT t.component FROM component_bill_rows t LEFT JOIN components c ON c.id = t.component "
     "WHERE c.id IS NULL ORDER BY t.component LIMIT 1"},
    {"component_calc_items", "SELECT component, section, name, value FROM component_calc_items LIMIT 0",
     "SELECT t.component FROM component_calc_items t LEFT JOIN components c ON c.id = t.component "
     "WHERE c.id IS NULL ORDER BY t.component LIMIT 1"},
    {"type_settings", "SELECT type, bg_mode, display_mode FROM type_settings LIMIT 0", nullptr},
    {"settings", "SELECT name, value FROM settings LIMIT 0", nullptr},
    {"layer_info", "SELECT type, layer, num1, flags, aux_layers, num2 FROM layer_info LIMIT 0", nullptr},
};
// Indexes both kOptionalTables and Project::has, so the order here must be the order of the rows
// above: has[kCalcItems] is has[3], filled from the fourth row, component_calc_items.
// kOptionalCount stays last because it sizes has and bounds Adopt's loops. A new table needs its
// row and its name at the same place in both.
enum OptionalIndex {
  kGraphs, kGraphParams, kBillRows, kCalcItems, kTypeSettings, kSettings, kLayerInfo, kOptionalCount
};

// Each query the service makes, prepared against a candidate before it is adopted, so a project
// whose tables lack a column is refused at open instead of failing later.
constexpr const char* kProbes[] = {
    "SELECT id, name, base_level FROM floors LIMIT 0",
    "SELECT id, type, name, floor, layer FROM components LIMIT 0",
    "SELECT component, name, value FROM component_attributes LIMIT 0",
};

// SQLite gives a null pointer for a NULL column, which becomes an empty text here. A caller that
// must tell NULL from empty asks Statement::IsNull first, as ReadSettingText does.
CString FromUtf8(const unsigned char* text) {
  return text ? CString(Utf8ToWide(reinterpret_cast<const char*>(text))) : CString();
}

// Prepared statements kept per connection: the suite asks the same few queries for every entity
// of a drawing, and preparing one costs far more than running it. A statement is reset between
// uses; one still in use (its rows being read while the same query is asked again) is not
// shared, the second use prepares its own.
struct CachedStatement {
  sqlite3_stmt* stmt = nullptr;
  bool busy = false;
};
// Keyed by connection, then by the full SQL text. Statement keeps a pointer to its entry while
// other queries add entries; that works because unordered_map does not move its elements when it
// grows.
std::unordered_map<sqlite3*, std::unordered_map<std::string, CachedStatement>>& StatementCache() {
  // Never destroyed: the project manager, a static itself, closes its project at exit after
  // statics made later than it are gone.
  static auto* cache = new std::unordered_map<sqlite3*, std::unordered_map<std::string, CachedStatement>>();
  return *cache;
}

// What a connection's statements have run into: the progress ticks of the statement running now,
// and whether a statement failed (an error must never read as "no row").
struct ConnectionState {
  long ticks = 0;
  bool failed = false;
  CString error;
};
std::unordered_map<sqlite3*, ConnectionState>& Connections() {
  static auto* states = new std::unordered_map<sqlite3*, ConnectionState>();
  return *states;
}

// A statement of a project may not run without end (a recursive query, a view over one): past
// this many virtual-machine steps it is stopped and the project refused.
constexpr int kProgressEvery = 1000;
constexpr long kTickLimit = 20000;  // 2e7 steps, a second of work; a large project needs far fewer

// SQLite calls it every kProgressEvery steps with the connection's state; a nonzero answer makes
// the running statement fail with SQLITE_INTERRUPT. Tick 20000 still passes, tick 20001 stops.
int StopRunaway(void* context) { return ++static_cast<ConnectionState*>(context)->ticks > kTickLimit ? 1 : 0; }

// Must run before the connection's first statement, so that the limit covers all of them. The
// handler keeps the address of the map's element, which stays put while other connections come and
// go and is good until ForgetStatements erases it.
void BoundStatements(sqlite3* db) {
  ConnectionState& state = Connections()[db];
  sqlite3_progress_handler(db, kProgressEvery, StopRunaway, &state);
}

void StartStatement(sqlite3* db) {
  // Without this restart the ticks of many short queries would add up on the connection and stop
  // an ordinary one. A connection that is not in the map is left alone rather than added.
  auto it = Connections().find(db);
  if (it != Connections().end()) it->second.ticks = 0;
}

CString SqliteMessage(sqlite3* db) {
  if (sqlite3_errcode(db) == SQLITE_INTERRUPT) {
    CString text;
    text.Format(L"a statement ran past %ld million steps and was stopped", kTickLimit * kProgressEvery / 1000000);
    return text;
  }
  return CString(sqlite3_errmsg(db));
}

void NoteFailure(sqlite3* db) {
  ConnectionState& state = Connections()[db];
  if (state.failed) return;
  state.failed = true;
  state.error = SqliteMessage(db);
}

// Before a connection closes.
void ForgetStatements(sqlite3* db) {
  Connections().erase(db);
  // Finalizing must come before sqlite3_close, which refuses to close a connection that still has
  // statements. The entries must go too: a later connection may get the same address and would
  // otherwise be handed statements of the closed one.
  auto it = StatementCache().find(db);
  if (it == StatementCache().end()) return;
  for (auto& entry : it->second) sqlite3_finalize(entry.second.stmt);
  StatementCache().erase(it);
}

// A prepared statement for the span of one query, from the connection's cache when it is free.
class Statement {
 public:
  // Three outcomes: the cached statement is free and taken; it is busy and a private one is
  // prepared; or there is none yet and the new one is cached. A failed prepare leaves stmt_ null
  // and notes the error, after which Bind does nothing and Step gives no row, so a query can be
  // bound and stepped without testing ok() first.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    StartStatement(db);
    CachedStatement& cached = StatementCache()[db][sql];
    if (cached.stmt && !cached.busy) {
      stmt_ = cached.stmt;
      cached_ = &cached;
      cached.busy = true;
      return;
    }
    if (sqlite3_prepare_v3(db, sql, -1, cached.stmt ? 0 : SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      stmt_ = nullptr;
      NoteFailure(db);
      return;
    }
    if (!cached.stmt) {
      cached.stmt = stmt_;
      cached.busy = true;
      cached_ = &cached;
    }
  }
  ~Statement() {
    if (!cached_) {
      sqlite3_finalize(stmt_);
      return;
    }
    sqlite3_reset(stmt_);
    // Resetting keeps the bound values, so they are cleared apart; otherwise the next user of the
    // same text would start with this query's parameters. busy falls last, once the statement is
    // ready to be taken again.
    sqlite3_clear_bindings(stmt_);
    cached_->busy = false;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  Statement& Bind(int index, int value) {
    if (stmt_) sqlite3_bind_int(stmt_, index, value);
    return *this;
  }
  Statement& Bind(int index, const CString& value) {
    if (stmt_) {
      std::string utf8 = value.ToUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since utf8 is gone at the end of
      // this block while the statement runs later. The length is passed along, so the bound text
      // does not end at a NUL.
      sqlite3_bind_text(stmt_, index, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  // True while there is a row; an error ends the rows and is noted on the connection.
  bool Step() {
    if (!stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // SQLITE_DONE is the ordinary end. An error returns false just the same, so the caller sees no
    // difference; only the note left here lets Failed tell it from an empty answer.
    if (rc != SQLITE_DONE) NoteFailure(db_);
    return false;
  }
  // Runs a change; false with SQLite's message.
  bool Change(CString& error) {
    // Only SQLITE_DONE counts as success, so this suits statements that return no rows. An error
    // in the step is given to the caller and not noted on the connection, so a refused insert does
    // not mark the project's reads as failed.
    if (stmt_ && sqlite3_step(stmt_) == SQLITE_DONE) return true;
    error = Error();
    return false;
  }
  // SQLite converts rather than refuses: text becomes a number, and an integer beyond 32 bits
  // keeps its low bits, 4294967298 reading as 2. CheckWholeColumns rejects such values at open,
  // which is what lets the queries read ids and types with Int.
  int Int(int column) const { return sqlite3_column_int(stmt_, column); }
  double Double(int column) const { return sqlite3_column_double(stmt_, column); }
  CString Text(int column) const { return FromUtf8(sqlite3_column_text(stmt_, column)); }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  CString Error() const { return SqliteMessage(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  CachedStatement* cached_ = nullptr;
};

// Holds a project text to data statements: the schema is ours, and a text must not reach files
// beyond the in-memory project (ATTACH) or change the connection (PRAGMA).
int DataOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*) {
  // SQLite asks this while it prepares a statement. A denied action makes the prepare fail, so
  // Exec stops at that statement before it has run. Transaction statements are let through because
  // LoadProjectSql's own BEGIN and COMMIT run under this authorizer as well.
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

// Runs a text of statements one by one, each within the step limit.
bool Exec(sqlite3* db, const char* sql, CString& error) {
  // The prepare call moves rest past the statement it compiled, so each turn takes the next one.
  // Statements already run are not undone here when a later one fails; LoadProjectSql begins a
  // transaction before it passes a project text in.
  const char* rest = sql;
  while (rest && *rest) {
    sqlite3_stmt* stmt = nullptr;
    StartStatement(db);
    if (sqlite3_prepare_v2(db, rest, -1, &stmt, &rest) != SQLITE_OK) {
      error = SqliteMessage(db);
      return false;
    }
    if (!stmt) continue;  // blanks or a comment
    int rc;
    do rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) error = SqliteMessage(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

// The failure a query of the connection met, if any.
bool Failed(sqlite3* db, CString& error) {
  auto it = Connections().find(db);
  if (it == Connections().end() || !it->second.failed) return false;
  error = it->second.error;
  return true;
}

// A refusal; a query that failed on the way is the reason rather than what it seemed to find.
bool Refuse(sqlite3* db, CString& error) {
  // Failed overwrites error only when a failure was noted. A check that took a stopped query for
  // an answer thus gives way to SQLite's own message.
  Failed(db, error);
  return false;
}

// A damaged file reads as fewer rows than it holds unless it is checked whole first.
bool CheckIntegrity(sqlite3* db, CString& error) {
  Statement st(db, "PRAGMA integrity_check(1)");
  if (!st.Step()) {
    Failed(db, error);
    if (error.IsEmpty()) error = L"the file cannot be checked";
    return false;
  }
  const CString verdict = st.Text(0);
  if (verdict == L"ok") return true;
  error = CString(L"the file is damaged: ") + verdict;
  return false;
}

bool ReadSettingText(sqlite3* db, const CString& name, CString& value) {
  Statement st(db, "SELECT value FROM settings WHERE name = ?1");
  st.Bind(1, name);
  if (!st.Step() || st.IsNull(0)) return false;
  value = st.Text(0);
  return true;
}

// A setting that holds an id; false with the reason when it holds something else.
bool ReadSetting(sqlite3* db, const char* name, int& value, bool& found, CString& error) {
  CString text;
  found = ReadSettingText(db, CString(name), text);
  if (!found) return true;
  CString trimmed = text;
  trimmed.Trim();
  wchar_t* end = nullptr;
  errno = 0;
  // Parsed as long long so that 3000000000 is seen and refused by the range test instead of being
  // squeezed into an int. After the trim " 12 " gives 12, while "12a" leaves end on the a and is
  // refused. An empty text needs its own test, since end then already stands on the NUL.
  const long long id = std::wcstoll(trimmed.GetString(), &end, 10);
  if (trimmed.IsEmpty() || *end != L'\0' || errno == ERANGE || id < INT_MIN || id > INT_MAX) {
    error.Format(L"the setting %s is \"%s\", not a whole number within 32 bits", CString(name).GetString(),
                 text.GetString());
    return false;
  }
  value = static_cast<int>(id);
  return true;
}


bool RowExists(sqlite3* db, const char* sql, int id) {
  Statement st(db, sql);
  st.Bind(1, id);
  return st.Step();
}

// Values the project holds that the suite would read as another value: a whole number read into
// 32 bits, a number read by a parser that stops at the first character it does not know, a text
// read up to a NUL. Each is refused with the row and the field it is in.
struct WholeColumn {
  int optional;  // the index of the optional table, or -1
  const char* table;
  const wchar_t* subject;
  const char* key;
  const char* column;
  const wchar_t* field;
  bool nullable;
  long long min, max;
};
constexpr long long kIntMin = INT_MIN, kIntMax = INT_MAX;
// The component columns of the optional tables are not listed: Adopt looks each of them up in
// components with its dangling query instead. A row with the full int range gets the "within 32
// bits" message, a narrower one has its bounds printed.
constexpr WholeColumn kWholeColumns[] = {
    {-1, "floors", L"floor", "id", "id", L"id", false, kIntMin, kIntMax},
    {-1, "components", L"component", "id", "id", L"id", false, kIntMin, kIntMax},
    {-1, "components", L"component", "id", "type", L"type", false, kIntMin, kIntMax},
    {-1, "components", L"component", "id", "floor", L"floor", false, kIntMin, kIntMax},
    {-1, "component_attributes", L"attributes of component", "component", "component", L"component", false, kIntMin,
     kIntMax},
    {kGraphs, "component_graphs", L"component", "component", "vector_id", L"drawing vector_id", false, kIntMin,
     kIntMax},
    {kBillRows, "component_bill_rows", L"component", "component", "row", L"bill row", false, 1, kIntMax},
    {kTypeSettings, "type_settings", L"type settings of type", "type", "type", L"type", false, kIntMin, kIntMax},
    {kTypeSettings, "type_settings", L"type settings of type", "type", "bg_mode", L"bg_mode", true, 0, 3},
    {kTypeSettings, "type_settings", L"type settings of type", "type", "display_mode", L"display_mode", false, 0, 1},
    {kLayerInfo, "layer_info", L"layer info of type", "type", "type", L"type", false, kIntMin, kIntMax},
    {kLayerInfo, "layer_info", L"layer info of type", "type", "num1", L"num1", false, kIntMin, kIntMax},
    {kLayerInfo, "layer_info", L"layer info of type", "type", "flags", L"flags", false, kIntMin, kIntMax},
    {kLayerInfo, "layer_info", L"layer info of type", "type", "num2", L"num2", false, kIntMin, kIntMax},
};

struct TextColumn {
  int optional;
  const char* table;
  const wchar_t* subject;
  const char* key;
  const char* column;
  const char* detail;    // a column named in the field, or nullptr
  const wchar_t* field;  // "%s" takes the detail
  bool nullable;
};
// Where detail is set, that column's text is printed into field to single out the row: an
// attribute value with detail "name" is reported as "its attribute hd" when the attribute is hd.
constexpr TextColumn kTextColumns[] = {
    {-1, "floors", L"floor", "id", "name", nullptr, L"its name", false},
    {-1, "components", L"component", "id", "name", nullptr, L"its name", false},
    {-1, "components", L"component", "id", "layer", nullptr, L"its layer", true},
    {-1, "component_attributes", L"component", "component", "name", nullptr, L"the name of an attribute", false},
    {-1, "component_attributes", L"component", "component", "value", "name", L"its attribute %s", false},
    {kGraphParams, "component_graph_params", L"component", "component", "name", nullptr,
     L"the name of a drawing parameter", false},
    {kGraphParams, "component_graph_params", L"component", "component", "value", "name", L"its drawing parameter %s",
     false},
    {kBillRows, "component_bill_rows", L"component", "component", "name", "row", L"the name of its bill row %s", false},
    {kBillRows, "component_bill_rows", L"component", "component", "sections", "row",
     L"the sections of its bill row %s", false},
    {kCalcItems, "component_calc_items", L"component", "component", "section", nullptr,
     L"the section of a calculation item", false},
    {kCalcItems, "component_calc_items", L"component", "component", "name", "section",
     L"the name of a calculation item of %s", false},
    {kCalcItems, "component_calc_items", L"component", "component", "value", "name", L"its calculation item %s",
     false},
    {kSettings, "settings", L"setting", "name", "name", nullptr, L"its name", false},
    {kSettings, "settings", L"setting", "name", "value", nullptr, L"its value", true},
};

// The attributes and drawing parameters the suite reads as numbers, with what they mean; a
// size cannot be below zero, an elevation or a rise can.
struct NumberName {
  const wchar_t* name;
  const wchar_t* field;
  bool signedValue;
};
// A name that is not listed here is not checked as a number, so an attribute the suite starts to
// read as one needs a row. The comparison heeds case, hence both Width and width.
constexpr NumberName kNumberAttributes[] = {
    {L"dbg", L"top elevation", true},         {L"dibg", L"bottom elevation", true},
    {L"jdbg", L"base elevation", true},       {L"jdibg", L"base elevation", true},
    {L"jcdbg", L"foundation top elevation", true}, {L"hd", L"thickness", false},
    {L"kd", L"width", false},                 {L"cd", L"length", false},
    {L"Width", L"width", false},              {L"width", L"width", false},
    {L"gzmk", L"working-face width", false},  {L"FPXS", L"slope coefficient", false},
    {L"KS", L"depth", false},
};
constexpr NumberName kNumberGraphParams[] = {
    {L"B", L"section width", false}, {L"H", L"section height", false}, {L"gc", L"chord", false},
    {L"gg", L"rise", true},          {L"zj", L"diameter", false},
};
// No coordinate, size or elevation of a drawing goes beyond this (mm).
constexpr double kNumberLimit = 1e9;
constexpr int kPlankType = 402;
constexpr int kHaunchType = 410;

const NumberName* FindNumber(const NumberName* begin, const NumberName* end, const CString& name) {
  for (const NumberName* n = begin; n != end; ++n)
    if (name == n->name) return n;
  return nullptr;
}

// A decimal number and nothing else (blanks around it aside): no unit, no thousands comma, no
// "nan", "inf" or hexadecimal form, which the suite's parsers would read otherwise.
bool ParseNumber(const CString& text, double& value) {
  // Walks the form by hand: blanks, a sign, digits with an optional point, an optional exponent,
  // blanks. " -1.5e3 " gives -1500, and ".5" and "5." pass. "12mm" stops at the m, "1,200" at the
  // comma and "0x10" at the x, so all three are refused, with value untouched.
  const wchar_t* p = text.GetString();
  while (std::iswspace(*p)) ++p;
  const wchar_t* start = p;
  if (*p == L'+' || *p == L'-') ++p;
  bool digits = false;
  while (std::iswdigit(*p)) ++p, digits = true;
  if (*p == L'.') {
    ++p;
    while (std::iswdigit(*p)) ++p, digits = true;
  }
  if (!digits) return false;
  if (*p == L'e' || *p == L'E') {
    ++p;
    if (*p == L'+' || *p == L'-') ++p;
    if (!std::iswdigit(*p)) return false;
    while (std::iswdigit(*p)) ++p;
  }
  while (std::iswspace(*p)) ++p;
  if (*p != L'\0') return false;
  // The whole text is already known to fit, so wcstod can start at the sign and needs no end
  // check. An exponent that is too large, as in 1e999, comes back infinite and is left to
  // NumberFault.
  value = std::wcstod(start, nullptr);
  return true;
}

// Why a number the suite reads is refused; empty when it is sound.
CString NumberFault(const CString& text, bool signedValue) {
  double value = 0.0;
  if (!ParseNumber(text, value)) return L"is not a number";
  // The limit itself passes: 1e9 is taken, 1000000001 is not. The order of the tests decides the
  // wording, so -2e9 for a size is reported as beyond the limit, not as negative.
  if (!std::isfinite(value) || std::fabs(value) > kNumberLimit) return L"is beyond the limit of 1e9";
  if (!signedValue && value < 0.0) return L"is negative";
  return CString();
}

bool CheckWholeColumns(sqlite3* db, const bool* has, CString& error) {
  for (const WholeColumn& c : kWholeColumns) {
    if (c.optional >= 0 && !has[c.optional]) continue;
    // Built from the constants above only.
    const std::string col(c.column), key(c.key);
    // Finds the lowest key whose value breaks the rule. typeof gives 'null' for NULL, so a NULL in
    // a column that is not nullable matches too, and the third result column tells it apart for
    // the message. For bg_mode the range is 0 to 3: a 5 stored for type 12 is reported as "type
    // settings of type 12: its bg_mode "5" is not a whole number from 0 to 3".
    const std::string text = "SELECT CAST(" + key + " AS TEXT), CAST(" + col + " AS TEXT), " + col + " IS NULL FROM " +
                             c.table + " WHERE " + (c.nullable ? col + " IS NOT NULL AND " : std::string()) +
                             "(typeof(" + col + ") != 'integer' OR " + col + " < " + std::to_string(c.min) + " OR " +
                             col + " > " + std::to_string(c.max) + ") ORDER BY " + key + " LIMIT 1";
    Statement st(db, text.c_str());
    // No row means that the column is in order or that the query failed; a failure is noted on the
    // connection, and Adopt turns it into a refusal before it accepts the project.
    if (!st.Step()) continue;
    const CString row = st.Text(0), value = st.Text(1);
    if (st.Int(2)) {
      error.Format(L"%s %s: its %s holds no value", c.subject, row.GetString(), c.field);
    } else if (c.min == kIntMin && c.max == kIntMax) {
      error.Format(L"%s %s: its %s \"%s\" is not a whole number within 32 bits", c.subject, row.GetString(), c.field,
                   value.GetString());
    } else {
      error.Format(L"%s %s: its %s \"%s\" is not a whole number from %lld to %lld", c.subject, row.GetString(),
                   c.field, value.GetString(), c.min, c.max);
    }
    return false;
  }
  return true;
}

bool CheckTextColumns(sqlite3* db, const bool* has, CString& error) {
  for (const TextColumn& c : kTextColumns) {
    if (c.optional >= 0 && !has[c.optional]) continue;
    const std::string col(c.column), key(c.key);
    // The cast to BLOB makes instr compare bytes, so a NUL inside the text is found like any other
    // byte. For a NULL value instr yields NULL, which is no match, so a nullable column passes and
    // the others are caught by their IS NULL test.
    const std::string text = "SELECT CAST(" + key + " AS TEXT), " + (c.detail ? c.detail : "NULL") + ", " + col +
                             " IS NULL FROM " + c.table + " WHERE " + (c.nullable ? std::string() : col + " IS NULL OR ") +
                             "instr(CAST(" + col + " AS BLOB), x'00') > 0 ORDER BY " + key + " LIMIT 1";
    Statement st(db, text.c_str());
    if (!st.Step()) continue;
    CString field;
    field.Format(c.field, st.Text(1).GetString());
    error.Format(st.Int(2) ? L"%s %s: %s holds no value" : L"%s %s: %s holds a NUL character", c.subject,
                 st.Text(0).GetString(), field.GetString());
    return false;
  }
  return true;
}

bool CheckNumbers(sqlite3* db, const bool* has, CString& error) {
  {
    // The 1e6 metres allowed here are the 1e9 millimetres of kNumberLimit, since FloorLevelMm
    // multiplies the level by 1000.
    Statement st(db, "SELECT CAST(id AS TEXT), CAST(base_level AS TEXT), base_level IS NULL FROM floors "
                     "WHERE typeof(base_level) NOT IN ('integer', 'real') OR abs(base_level) > 1e6 ORDER BY id LIMIT 1");
    if (st.Step()) {
      if (st.Int(2))
        error.Format(L"floor %s: its base level holds no value", st.Text(0).GetString());
      else
        error.Format(L"floor %s: its base level \"%s\" is not a level in metres within 1e6", st.Text(0).GetString(),
                     st.Text(1).GetString());
      return false;
    }
  }
  {
    // Reads every attribute and picks the numeric ones in code. The join supplies the component's
    // type, which decides the haunch and plank cases; an attribute whose component is missing
    // drops out of the join and is refused later in Adopt.
    Statement st(db, "SELECT a.component, a.name, a.value, c.type FROM component_attributes a "
                     "JOIN components c ON c.id = a.component ORDER BY a.component, a.name");
    while (st.Step()) {
      const CString name = st.Text(1), value = st.Text(2);
      const NumberName* n = FindNumber(std::begin(kNumberAttributes), std::end(kNumberAttributes), name);
      if (!n) continue;
      // A haunch's top may be a formula ("H+50"): the haunch then takes its top from its slab.
      double unused = 0.0;
      // Only a top that is no number at all is let through: "H+50" passes, but "2e9" parses, goes
      // on to NumberFault and is refused as it would be for another component.
      if (st.Int(3) == kHaunchType && name == L"dbg" && !ParseNumber(value, unused)) continue;
      const CString fault = NumberFault(value, n->signedValue);
      if (fault.IsEmpty()) continue;
      const bool plank = st.Int(3) == kPlankType && (name == L"kd" || name == L"cd");
      error.Format(L"component %d: its %s%s %s \"%s\" %s", st.Int(0), plank ? L"plank " : L"", n->field,
                   name.GetString(), value.GetString(), fault.GetString());
      return false;
    }
  }
  if (has[kGraphParams]) {
    Statement st(db, "SELECT component, name, value FROM component_graph_params ORDER BY component, rowid");
    while (st.Step()) {
      const CString name = st.Text(1), value = st.Text(2);
      const NumberName* n = FindNumber(std::begin(kNumberGraphParams), std::end(kNumberGraphParams), name);
      if (!n) continue;
      const CString fault = NumberFault(value, n->signedValue);
      if (fault.IsEmpty()) continue;
      error.Format(L"component %d: its drawing's %s %s \"%s\" %s", st.Int(0), n->field, name.GetString(),
                   value.GetString(), fault.GetString());
      return false;
    }
  }
  if (has[kCalcItems]) {
    // Every calculation-item parameter is read as a number.
    Statement st(db, "SELECT component, section, name, value FROM component_calc_items ORDER BY component, section, name");
    while (st.Step()) {
      const CString value = st.Text(3);
      // Passing true lets negative values through; the form and the 1e9 limit are still checked. A
      // text such as "300mm" would otherwise be cut to 300 by the _wtof in GetSectionParmValue.
      const CString fault = NumberFault(value, true);
      if (fault.IsEmpty()) continue;
      error.Format(L"component %d: its calculation item %s / %s \"%s\" %s", st.Int(0), st.Text(1).GetString(),
                   st.Text(2).GetString(), value.GetString(), fault.GetString());
      return false;
    }
  }
  return true;
}

// Layers: one the drawing refuses would send the component's entities to layer 0.
bool CheckLayers(sqlite3* db, CString& error) {
  Statement st(db, "SELECT id, layer FROM components WHERE layer IS NOT NULL ORDER BY id");
  while (st.Step()) {
    // Blanks around a layer are dropped where it is used, and an empty one means the default.
    CString layer = st.Text(1);
    layer.Trim();
    if (!layer.IsEmpty() && !acdbIsValidSymbolName(layer.GetString())) {
      error.Format(L"component %d: its layer \"%s\" is not a valid layer name", st.Int(0), layer.GetString());
      return false;
    }
  }
  return true;
}

// The order matters: CheckNumbers and CheckLayers read component ids and types with Int, which is
// only right once CheckWholeColumns has proved that those of the components table fit 32 bits. The
// first fault ends the chain, so error holds one reason.
bool CheckComponentValues(sqlite3* db, const bool* has, CString& error) {
  return CheckWholeColumns(db, has, error) && CheckTextColumns(db, has, error) && CheckNumbers(db, has, error) &&
         CheckLayers(db, error);
}

}  // namespace

struct CTKComponentManager::Project {
  sqlite3* db = nullptr;
  CString source;
  // -1 stands for none, here and in curCom. Both live in memory: SetCurFloorID and SetCurComID do
  // not write them to the settings table.
  int curFloor = -1;
  int curCom = -1;
  // Filled by Adopt. A false entry makes the getters for that table answer as if it were empty,
  // without a query that would fail to prepare.
  bool has[kOptionalCount] = {};
  // Components and their attributes as last read, while no row of the project has changed
  // through this connection since (commands ask the same few again and again).
  sqlite3_int64 readAt = -1;
  // The bool is false for an id that was looked up and not found, so a missing component is
  // remembered as well. attributes works the same way for a pair of id and name.
  std::unordered_map<int, std::pair<bool, QzComponentInfo>> components;
  std::unordered_map<std::wstring, std::pair<bool, CString>> attributes;
  void Fresh() {
    // SQLite's running count of rows changed through this connection. An insert, update or delete
    // of a row raises it, so AddComponent and SetComName need not clear the caches themselves.
    // readAt starts at -1, which no count equals, so the first call sets it.
    const sqlite3_int64 now = sqlite3_total_changes64(db);
    if (now == readAt) return;
    components.clear();
    attributes.clear();
    readAt = now;
  }

  ~Project() {
    // Statements go first: with one not finalized, sqlite3_close would refuse and leave the
    // connection behind. Both calls accept the null db of a project that never got a connection.
    ForgetStatements(db);
    sqlite3_close(db);
  }
};

CTKComponentManager* CTKComponentManager::Instance() {
  static CTKComponentManager manager;
  return &manager;
}

CTKComponentManager::CTKComponentManager() = default;
CTKComponentManager::~CTKComponentManager() = default;

bool CTKComponentManager::OpenProjectFile(const CString& path, CString& error) {
  auto candidate = std::make_unique<Project>();
  candidate->source = path;
  // No SQLITE_OPEN_CREATE: a missing file is an error, not a new empty project.
  int rc = sqlite3_open_v2(path.ToUtf8().c_str(), &candidate->db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    error = CString(L"cannot open project \"") + path + L"\": " +
            (candidate->db ? SqliteMessage(candidate->db) : CString(sqlite3_errstr(rc)));
    return false;
  }
  BoundStatements(candidate->db);
  CString why;
  // SQLite keeps foreign keys as a setting of the connection, not of the file, so each open turns
  // them on. The integrity check comes before Adopt, whose row checks could miss rows that a
  // damaged page hides.
  if (!Exec(candidate->db, "PRAGMA foreign_keys = ON", why) || !CheckIntegrity(candidate->db, why)) {
    error = CString(L"cannot open project \"") + path + L"\": " + why;
    return false;
  }
  if (!Adopt(std::move(candidate), why)) {
    error = CString(L"cannot open project \"") + path + L"\": " + why;
    return false;
  }
  return true;
}

bool CTKComponentManager::LoadProjectSql(const CString& sqlText, CString& error) {
  auto candidate = std::make_unique<Project>();
  candidate->source = L"<memory>";
  if (sqlite3_open_v2(":memory:", &candidate->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = L"cannot build the project: out of memory";
    return false;
  }
  BoundStatements(candidate->db);
  CString why;
  if (!Exec(candidate->db, "PRAGMA foreign_keys = ON", why) || !Exec(candidate->db, kSchema, why) ||
      !Exec(candidate->db, kGraphsTable, why)) {
    error = CString(L"cannot build the project: ") + why;
    return false;
  }
  sqlite3_set_authorizer(candidate->db, DataOnlyAuthorizer, nullptr);
  // One transaction: a text that fails halfway leaves no half-loaded project behind (and the
  // candidate is dropped anyway).
  bool loaded = Exec(candidate->db, "BEGIN", why);
  if (loaded) loaded = Exec(candidate->db, sqlText.ToUtf8().c_str(), why);
  if (loaded) loaded = Exec(candidate->db, "COMMIT", why);
  // Taken off whether or not the load succeeded, and before Adopt: it belongs to the connection
  // and would go on judging the suite's own later statements.
  sqlite3_set_authorizer(candidate->db, nullptr, nullptr);
  if (!loaded) {
    error = CString(L"project text refused: ") + why;
    return false;
  }
  if (!Adopt(std::move(candidate), why)) {
    error = CString(L"project text refused: ") + why;
    return false;
  }
  return true;
}

// Checks a candidate and, when it is sound, makes it the current project.
bool CTKComponentManager::Adopt(std::unique_ptr<Project> project, CString& error) {
  // The project is passed by value, so an early return destroys the candidate and closes its
  // connection, after the local Statement objects have let go of theirs. project_ is not touched
  // until every check has passed.
  sqlite3* db = project->db;
  for (const char* probe : kProbes) {
    Statement st(db, probe);
    if (!st.ok()) {
      error = st.Error();
      return false;
    }
  }
  for (int i = 0; i < kOptionalCount; ++i) {
    const OptionalTable& table = kOptionalTables[i];
    Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    exists.Bind(1, CString(table.name));
    // Only a real table counts; a view of the same name leaves has false, and the getters answer
    // as for a missing table. An optional table may be absent, but one that is there must have its
    // columns.
    project->has[i] = exists.Step();
    if (!project->has[i]) continue;
    Statement st(db, table.probe);
    if (!st.ok()) {
      error = st.Error();
      return false;
    }
  }
  if (!CheckComponentValues(db, project->has, error)) return Refuse(db, error);
  for (int i = 0; i < kOptionalCount; ++i) {
    const OptionalTable& table = kOptionalTables[i];
    if (!project->has[i] || !table.dangling) continue;
    Statement dangling(db, table.dangling);
    if (dangling.Step()) {
      CString msg;
      msg.Format(L"%s names component %s, which the project does not hold", CString(table.name).GetString(),
                 dangling.Text(0).GetString());
      error = msg;
      return false;
    }
  }
  // Integrity a file may lack even when its tables are right: dangling floor or component references.
  {
    // Asked by query because SQLite enforces foreign keys when rows change. Rows already stored in
    // a file, perhaps written with enforcement off, are not checked against them at open.
    Statement st(db,
                 "SELECT c.id FROM components c LEFT JOIN floors f ON f.id = c.floor WHERE f.id IS NULL "
                 "ORDER BY c.id LIMIT 1");
    if (st.Step()) {
      CString msg;
      msg.Format(L"component %d is on a floor the project does not hold", st.Int(0));
      error = msg;
      return false;
    }
  }
  {
    Statement st(db,
                 "SELECT a.component FROM component_attributes a LEFT JOIN components c ON c.id = a.component "
                 "WHERE c.id IS NULL ORDER BY a.component LIMIT 1");
    if (st.Step()) {
      CString msg;
      msg.Format(L"attributes name component %s, which the project does not hold", st.Text(0).GetString());
      error = msg;
      return false;
    }
  }
  int floor = -1, com = -1;
  bool hasFloor = false, hasCom = false;
  if (project->has[kSettings] && (!ReadSetting(db, "current_floor", floor, hasFloor, error) ||
                                  !ReadSetting(db, "current_component", com, hasCom, error)))
    return Refuse(db, error);
  if (hasFloor && floor != -1 && !RowExists(db, "SELECT 1 FROM floors WHERE id = ?1", floor)) {
    CString msg;
    msg.Format(L"the current floor %d is not in the project", floor);
    error = msg;
    return false;
  }
  if (hasCom && com != -1 && !RowExists(db, "SELECT 1 FROM components WHERE id = ?1", com)) {
    CString msg;
    msg.Format(L"the current component %d is not in the project", com);
    error = msg;
    return false;
  }
  const bool settings = project->has[kSettings];
  // The reader goes straight to the candidate, because GetSetting would still answer from the
  // project about to be replaced. Without a settings table it finds nothing for each name asked.
  if (!CQzProjectSettings::Check(
          [db, settings](const CString& name, CString& value) { return settings && ReadSettingText(db, name, value); },
          error))
    return Refuse(db, error);
  if (!hasCom) com = -1;
  // Settles the current floor. A stored id stays as it is, even when the current component is on
  // another floor. Without one, or with -1, the floor of the current component is used: component
  // 7 on floor 2 gives 2. With no component either, a missing setting falls back to the lowest
  // floor id, while a stored -1 stays none.
  if (!hasFloor || floor == -1) {
    floor = -1;
    if (com != -1) {
      Statement st(db, "SELECT floor FROM components WHERE id = ?1");
      st.Bind(1, com);
      if (st.Step()) floor = st.Int(0);
    } else if (!hasFloor) {
      Statement st(db, "SELECT id FROM floors ORDER BY id LIMIT 1");
      if (st.Step()) floor = st.Int(0);
    }
  }
  // A query that failed read as "no row" above; the project is not what it seems.
  if (Failed(db, error)) return false;
  project->curFloor = floor;
  project->curCom = com;
  // The previous project is destroyed here, which closes its connection along with its caches and
  // statements. PublishTypeModes has to follow, because it reads project_.
  project_ = std::move(project);
  PublishTypeModes();
  return true;
}

void CTKComponentManager::PublishTypeModes() {
  // Takes back what the last project published before adding the new modes, so none outlives its
  // project. After a project with modes for types 5 and 7, one that sets only 7 leaves 5 at -1.
  // Without a project or its type_settings table, this is all that happens.
  for (int type : publishedModes_) CQzProjectBGModes::Set(type, -1);
  publishedModes_.clear();
  if (!project_ || !project_->has[kTypeSettings]) return;
  Statement st(project_->db, "SELECT type, bg_mode FROM type_settings WHERE bg_mode IS NOT NULL ORDER BY type");
  while (st.Step()) {
    CQzProjectBGModes::Set(st.Int(0), st.Int(1));
    publishedModes_.push_back(st.Int(0));
  }
}

void CTKComponentManager::CloseProject() {
  // Reset first: PublishTypeModes then sees no project and only withdraws the modes published
  // before.
  project_.reset();
  PublishTypeModes();
}

bool CTKComponentManager::HasProject() const { return project_ != nullptr; }

CString CTKComponentManager::GetProjectSource() const { return project_ ? project_->source : CString(); }

int CTKComponentManager::GetCurComID() const { return project_ ? project_->curCom : -1; }

bool CTKComponentManager::SetCurComID(int comId) {
  if (!project_) return comId == -1;
  if (comId != -1 && !RowExists(project_->db, "SELECT 1 FROM components WHERE id = ?1", comId)) return false;
  project_->curCom = comId;
  return true;
}

int CTKComponentManager::GetCurFloorID() const { return project_ ? project_->curFloor : -1; }

bool CTKComponentManager::SetCurFloorID(int floorId) {
  if (!project_) return floorId == -1;
  if (floorId != -1 && !RowExists(project_->db, "SELECT 1 FROM floors WHERE id = ?1", floorId)) return false;
  project_->curFloor = floorId;
  return true;
}

// Answers from the cache when it can, a remembered miss included; Fresh has to come before the
// lookup, as it drops what was read before the last change. info is written only when the
// component exists, so a caller's defaults survive a false.
bool CTKComponentManager::GetComponent(int comId, QzComponentInfo& info) const {
  if (!project_) return false;
  project_->Fresh();
  auto known = project_->components.find(comId);
  if (known != project_->components.end()) {
    if (known->second.first) info = known->second.second;
    return known->second.first;
  }
  Statement st(project_->db, "SELECT id, type, name, floor, layer FROM components WHERE id = ?1");
  st.Bind(1, comId);
  QzComponentInfo row;
  const bool found = st.Step();
  if (found) {
    row.id = st.Int(0);
    row.type = st.Int(1);
    row.name = st.Text(2);
    row.floor = st.Int(3);
    row.layer = st.IsNull(4) ? CString() : st.Text(4);
    info = row;
  }
  project_->components.emplace(comId, std::make_pair(found, row));
  return found;
}

int CTKComponentManager::GetComType(int comId) const {
  QzComponentInfo info;
  return GetComponent(comId, info) ? info.type : 0;
}

int CTKComponentManager::GetFloorId(int comId) const {
  int floor = -1000;
  GetFloorId(comId, floor);
  return floor;
}

bool CTKComponentManager::GetFloorId(int comId, int& floor) const {
  QzComponentInfo info;
  if (!GetComponent(comId, info)) return false;
  floor = info.floor;
  return true;
}

CString CTKComponentManager::GetComName(int comId) const {
  QzComponentInfo info;
  return GetComponent(comId, info) ? info.name : CString();
}

bool CTKComponentManager::GetComName(int comId, CString& name) const {
  QzComponentInfo info;
  if (!GetComponent(comId, info)) return false;
  name = info.name;
  return true;
}

bool CTKComponentManager::GetComLayer(int comId, CString& layer) const {
  QzComponentInfo info;
  if (!GetComponent(comId, info)) return false;
  layer = info.layer;
  return true;
}

bool CTKComponentManager::GetComAttribute(int comId, const CString& name, CString& value) const {
  if (!project_) return false;
  project_->Fresh();
  // The id part holds no line feed, so the first one ends it and no two pairs of id and name share
  // a key: component 12 with "hd" is "12", a line feed, "hd".
  const std::wstring key = std::to_wstring(comId) + L'\n' + name.GetString();
  auto known = project_->attributes.find(key);
  if (known != project_->attributes.end()) {
    if (known->second.first) value = known->second.second;
    return known->second.first;
  }
  Statement st(project_->db, "SELECT value FROM component_attributes WHERE component = ?1 AND name = ?2");
  st.Bind(1, comId).Bind(2, name);
  const bool found = st.Step();
  CString text;
  if (found) {
    text = st.Text(0);
    value = text;
  }
  project_->attributes.emplace(key, std::make_pair(found, text));
  return found;
}

std::vector<std::pair<CString, CString>> CTKComponentManager::GetComAttributes(int comId) const {
  std::vector<std::pair<CString, CString>> out;
  if (!project_) return out;
  Statement st(project_->db, "SELECT name, value FROM component_attributes WHERE component = ?1 ORDER BY name");
  st.Bind(1, comId);
  while (st.Step()) out.emplace_back(st.Text(0), st.Text(1));
  return out;
}

std::vector<int> CTKComponentManager::GetComponentIds(int floorId, int type) const {
  std::vector<int> out;
  if (!project_) return out;
  // A type of 0 makes the first half of the OR true and so takes the floor's components of every
  // type.
  Statement st(project_->db,
               "SELECT id FROM components WHERE floor = ?1 AND (?2 = 0 OR type = ?2) ORDER BY id");
  st.Bind(1, floorId).Bind(2, type);
  while (st.Step()) out.push_back(st.Int(0));
  return out;
}

// Here 0 has no special meaning, unlike in GetComponentIds: it finds only components whose type is
// 0.
std::vector<int> CTKComponentManager::GetComponentIdsOfType(int type) const {
  std::vector<int> out;
  if (!project_) return out;
  Statement st(project_->db, "SELECT id FROM components WHERE type = ?1 ORDER BY id");
  st.Bind(1, type);
  while (st.Step()) out.push_back(st.Int(0));
  return out;
}

bool CTKComponentManager::GetFloor(int floorId, QzFloorInfo& info) const {
  if (!project_) return false;
  Statement st(project_->db, "SELECT id, name, base_level FROM floors WHERE id = ?1");
  st.Bind(1, floorId);
  if (!st.Step()) return false;
  info.id = st.Int(0);
  info.name = st.Text(1);
  info.baseLevel = st.Double(2);
  return true;
}

bool CTKComponentManager::GetFloorBaseLevel(int floorId, double& metres) const {
  QzFloorInfo info;
  if (!GetFloor(floorId, info)) return false;
  metres = info.baseLevel;
  return true;
}

std::vector<QzFloorInfo> CTKComponentManager::GetFloors() const {
  std::vector<QzFloorInfo> out;
  if (!project_) return out;
  Statement st(project_->db, "SELECT id, name, base_level FROM floors ORDER BY id");
  while (st.Step()) out.push_back(QzFloorInfo{st.Int(0), st.Text(1), st.Double(2)});
  return out;
}

int CTKComponentManager::GetComVectorId(int comId) const {
  if (!project_ || !project_->has[kGraphs]) return 0;
  Statement st(project_->db, "SELECT vector_id FROM component_graphs WHERE component = ?1");
  st.Bind(1, comId);
  return st.Step() ? st.Int(0) : 0;
}

std::vector<std::pair<CString, CString>> CTKComponentManager::GetComGraphParams(int comId) const {
  std::vector<std::pair<CString, CString>> out;
  if (!project_ || !project_->has[kGraphParams]) return out;
  // Rowid order, which for rows added one after another is normally the order they went in, so the
  // parameters keep their sequence instead of being sorted by name.
  Statement st(project_->db, "SELECT name, value FROM component_graph_params WHERE component = ?1 ORDER BY rowid");
  st.Bind(1, comId);
  while (st.Step()) out.emplace_back(st.Text(0), st.Text(1));
  return out;
}

bool CTKComponentManager::GetComGraphParam(int comId, const CString& name, CString& value) const {
  if (!project_ || !project_->has[kGraphParams]) return false;
  Statement st(project_->db, "SELECT value FROM component_graph_params WHERE component = ?1 AND name = ?2");
  st.Bind(1, comId).Bind(2, name);
  if (!st.Step()) return false;
  value = st.Text(0);
  return true;
}

std::vector<QzBillRow> CTKComponentManager::GetComBillRows(int comId) const {
  std::vector<QzBillRow> out;
  if (!project_ || !project_->has[kBillRows]) return out;
  Statement st(project_->db, "SELECT name, sections FROM component_bill_rows WHERE component = ?1 ORDER BY row");
  st.Bind(1, comId);
  while (st.Step()) out.push_back(QzBillRow{st.Text(0), st.Text(1)});
  return out;
}

bool CTKComponentManager::GetComCalcItem(int comId, const CString& section, const CString& name,
                                         CString& value) const {
  if (!project_ || !project_->has[kCalcItems]) return false;
  Statement st(project_->db,
               "SELECT value FROM component_calc_items WHERE component = ?1 AND section = ?2 AND name = ?3");
  st.Bind(1, comId).Bind(2, section).Bind(3, name);
  if (!st.Step()) return false;
  value = st.Text(0);
  return true;
}

// A row with a NULL bg_mode and a missing row both answer false and leave mode untouched; the
// project then sets no mode for the type.
bool CTKComponentManager::GetTypeBGMode(int comType, int& mode) const {
  if (!project_ || !project_->has[kTypeSettings]) return false;
  Statement st(project_->db, "SELECT bg_mode FROM type_settings WHERE type = ?1 AND bg_mode IS NOT NULL");
  st.Bind(1, comType);
  if (!st.Step()) return false;
  mode = st.Int(0);
  return true;
}

int CTKComponentManager::GetTypeDisplayMode(int comType) const {
  if (!project_ || !project_->has[kTypeSettings]) return 0;
  Statement st(project_->db, "SELECT display_mode FROM type_settings WHERE type = ?1");
  st.Bind(1, comType);
  return st.Step() ? st.Int(0) : 0;
}

bool CTKComponentManager::GetTypeLayerInfo(int comType, CString& layer, int& num1, int& flags, CString& auxLayers,
                                           int& num2) const {
  if (!project_ || !project_->has[kLayerInfo]) return false;
  Statement st(project_->db, "SELECT layer, num1, flags, aux_layers, num2 FROM layer_info WHERE type = ?1");
  st.Bind(1, comType);
  if (!st.Step()) return false;
  layer = st.Text(0);
  num1 = st.Int(1);
  flags = st.Int(2);
  auxLayers = st.Text(3);
  num2 = st.Int(4);
  return true;
}

bool CTKComponentManager::GetSetting(const CString& name, CString& value) const {
  return project_ && project_->has[kSettings] && ReadSettingText(project_->db, name, value);
}

int CTKComponentManager::GetProjectGangJinMode() {
  return static_cast<int>(CQzProjectSettings::GetNumber(CQzProjectSettings::kRebarMode));
}

bool CTKComponentManager::AddComponent(int type, const CString& name, int floor, int& id, CString& error) {
  if (!project_) {
    error = L"no project is open";
    return false;
  }
  // Asked beforehand to give a clear reason; the foreign key alone would fail the insert with
  // SQLite's general text.
  if (!RowExists(project_->db, "SELECT 1 FROM floors WHERE id = ?1", floor)) {
    error.Format(L"the project has no floor %d", floor);
    return false;
  }
  // In the schema id is an INTEGER PRIMARY KEY, so SQLite assigns it when the insert leaves it
  // out, and it is the rowid read back below. GetComponent turns the NULL layer into an empty
  // text, which means the default layer.
  Statement st(project_->db, "INSERT INTO components (type, name, floor, layer) VALUES (?1, ?2, ?3, NULL)");
  st.Bind(1, type).Bind(2, name).Bind(3, floor);
  if (!st.Change(error)) return false;
  id = static_cast<int>(sqlite3_last_insert_rowid(project_->db));
  return true;
}

bool CTKComponentManager::SetComName(int comId, const CString& name, CString& error) {
  // No project and an unknown id give the same message. The test is needed because an UPDATE that
  // matches no row still counts as a success to SQLite.
  if (!project_ || !RowExists(project_->db, "SELECT 1 FROM components WHERE id = ?1", comId)) {
    error.Format(L"the project has no component %d", comId);
    return false;
  }
  Statement st(project_->db, "UPDATE components SET name = ?2 WHERE id = ?1");
  st.Bind(1, comId).Bind(2, name);
  return st.Change(error);
}

bool CTKComponentManager::SetComVectorId(int comId, int vectorId, CString& error) {
  if (!project_ || !RowExists(project_->db, "SELECT 1 FROM components WHERE id = ?1", comId)) {
    error.Format(L"the project has no component %d", comId);
    return false;
  }
  // An older project without drawings gets the table the schema gives.
  if (!project_->has[kGraphs]) {
    if (!Exec(project_->db, kGraphsTable, error)) return false;
    project_->has[kGraphs] = true;
  }
  // One row per component: a first call inserts, a later one runs into the primary key and changes
  // vector_id in place. Setting 3 and then 5 for component 7 leaves the single row 7, 5.
  Statement st(project_->db,
               "INSERT INTO component_graphs (component, vector_id) VALUES (?1, ?2)"
               " ON CONFLICT (component) DO UPDATE SET vector_id = excluded.vector_id");
  st.Bind(1, comId).Bind(2, vectorId);
  return st.Change(error);
}

namespace {

struct AttrName {
  const wchar_t* key;
  // Several keys share one label, as kd, Width and width do, so a label does not lead back to its
  // key.
  const wchar_t* display;
};

// The names the suite shows component attributes under.
constexpr AttrName kAttrNames[] = {
    {L"dbg", L"顶标高"},       {L"dibg", L"底标高"},     {L"jdbg", L"基底标高"},  {L"jcdbg", L"基础顶标高"},
    {L"hd", L"厚度"},          {L"kd", L"宽度"},         {L"cd", L"长度"},        {L"Width", L"宽度"},
    {L"width", L"宽度"},       {L"gzmk", L"工作面宽度"}, {L"FPXS", L"放坡系数"},  {L"KS", L"深度"},
    {L"jdibg", L"基底标高"},
};

// The base level of the component's floor in millimetres; 0 when it has none.
double FloorLevelMm(int comId) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  int floor = -1000;
  double metres = 0.0;
  // An unknown component, or no project, gives 0, so the two elevation methods below then return
  // their input unchanged.
  if (!project->GetFloorId(comId, floor) || !project->GetFloorBaseLevel(floor, metres)) return 0.0;
  return metres * 1000.0;
}

}  // namespace

int CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& value) {
  return CTKComponentManager::Instance()->GetComAttribute(comId, name, value) ? 1 : 0;
}

// The second argument is ignored; the answer is that of the three-argument form.
int CComponentsContainer::GetComAttribute(int comId, int, const CString& name, CString& value) {
  return GetComAttribute(comId, name, value);
}

int CComponentsContainer::GetComAttrDisParmName(int comId, const CString& name, CString& displayName) {
  QzComponentInfo info;
  // The component must exist, though its data is not used. For one that does the result is 1
  // whatever the name: an unlisted name is shown as it stands.
  if (!CTKComponentManager::Instance()->GetComponent(comId, info)) return 0;
  for (const AttrName& a : kAttrNames)
    if (name == a.key) {
      displayName = a.display;
      return 1;
    }
  displayName = name;
  return 1;
}

int CComponentsContainer::GetComParms_VectorID(int comId) {
  return CTKComponentManager::Instance()->GetComVectorId(comId);
}

// Subtracts the floor's level, all in millimetres: 5000 on a floor at 3.6 m gives 5000 - 3600 =
// 1400. GetGcbg adds the level back, 1400 + 3600 = 5000, so the two undo each other while the
// component's floor and its level stay the same.
double CComponentsContainer::GetLcbg(int comId, double projectElevation) {
  return projectElevation - FloorLevelMm(comId);
}

double CComponentsContainer::GetGcbg(int comId, double stored) { return stored + FloorLevelMm(comId); }
