// The project database over SQLite: opening or building a project, checking it, and the
// component and floor queries. Every query binds its values; no text is ever spliced into SQL.
#include "suite/QzProjectDb/component_manager.h"

#include <sqlite3.h>

#include <cwchar>
#include <string>
#include <unordered_map>
#include <utility>

#include "arx/db/tables.h"
#include "suite/QzProjectDb/project_settings.h"
#include "suite/QzProjectDb/type_bg_modes.h"

namespace {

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

CString FromUtf8(const unsigned char* text) {
  return text ? CString(Utf8ToWide(reinterpret_cast<const char*>(text))) : CString();
}

CString SqliteMessage(sqlite3* db) { return CString(sqlite3_errmsg(db)); }

// Prepared statements kept per connection: the suite asks the same few queries for every entity
// of a drawing, and preparing one costs far more than running it. A statement is reset between
// uses; one still in use (its rows being read while the same query is asked again) is not
// shared, the second use prepares its own.
struct CachedStatement {
  sqlite3_stmt* stmt = nullptr;
  bool busy = false;
};
std::unordered_map<sqlite3*, std::unordered_map<std::string, CachedStatement>>& StatementCache() {
  // Never destroyed: the project manager, a static itself, closes its project at exit after
  // statics made later than it are gone.
  static auto* cache = new std::unordered_map<sqlite3*, std::unordered_map<std::string, CachedStatement>>();
  return *cache;
}

// Before a connection closes.
void ForgetStatements(sqlite3* db) {
  auto it = StatementCache().find(db);
  if (it == StatementCache().end()) return;
  for (auto& entry : it->second) sqlite3_finalize(entry.second.stmt);
  StatementCache().erase(it);
}

// A prepared statement for the span of one query, from the connection's cache when it is free.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    CachedStatement& cached = StatementCache()[db][sql];
    if (cached.stmt && !cached.busy) {
      stmt_ = cached.stmt;
      cached_ = &cached;
      cached.busy = true;
      return;
    }
    if (sqlite3_prepare_v3(db, sql, -1, cached.stmt ? 0 : SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      stmt_ = nullptr;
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
      sqlite3_bind_text(stmt_, index, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  // True while there is a row.
  bool Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
  // Runs a change; false with SQLite's message.
  bool Change(CString& error) {
    if (stmt_ && sqlite3_step(stmt_) == SQLITE_DONE) return true;
    error = Error();
    return false;
  }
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

bool Exec(sqlite3* db, const char* sql, CString& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = CString(message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  return false;
}

bool ReadSettingText(sqlite3* db, const CString& name, CString& value) {
  Statement st(db, "SELECT value FROM settings WHERE name = ?1");
  st.Bind(1, name);
  if (!st.Step() || st.IsNull(0)) return false;
  value = st.Text(0);
  return true;
}

bool ReadSetting(sqlite3* db, const char* name, int& value) {
  CString text;
  if (!ReadSettingText(db, CString(name), text)) return false;
  value = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
  return true;
}

bool RowExists(sqlite3* db, const char* sql, int id) {
  Statement st(db, sql);
  st.Bind(1, id);
  return st.Step();
}

// Component values that would reach the drawing other than the project holds them: a name or
// layer cut at a NUL, a layer name the drawing refuses (its entities would go to layer 0), a
// plank size below zero (the planks would be laid off their edge).
bool CheckComponentValues(sqlite3* db, CString& error) {
  {
    Statement st(db,
                 "SELECT id, instr(CAST(name AS BLOB), x'00') > 0 FROM components "
                 "WHERE instr(CAST(name AS BLOB), x'00') > 0 OR instr(CAST(layer AS BLOB), x'00') > 0 "
                 "ORDER BY id LIMIT 1");
    if (st.Step()) {
      error.Format(L"component %d: its %s holds a NUL character", st.Int(0), st.Int(1) ? L"name" : L"layer");
      return false;
    }
  }
  {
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
  }
  {
    Statement st(db,
                 "SELECT c.id, a.name, a.value FROM components c JOIN component_attributes a ON a.component = c.id "
                 "WHERE c.type = 402 AND a.name IN ('kd', 'cd') AND CAST(a.value AS REAL) < 0 "
                 "ORDER BY c.id, a.name LIMIT 1");
    if (st.Step()) {
      const CString name = st.Text(1);
      error.Format(L"component %d: its plank %s %s \"%s\" is negative", st.Int(0),
                   name == L"kd" ? L"width" : L"length", name.GetString(), st.Text(2).GetString());
      return false;
    }
  }
  return true;
}

}  // namespace

struct CTKComponentManager::Project {
  sqlite3* db = nullptr;
  CString source;
  int curFloor = -1;
  int curCom = -1;
  bool has[kOptionalCount] = {};
  // Components and their attributes as last read, while no row of the project has changed
  // through this connection since (commands ask the same few again and again).
  sqlite3_int64 readAt = -1;
  std::unordered_map<int, std::pair<bool, QzComponentInfo>> components;
  std::unordered_map<std::wstring, std::pair<bool, CString>> attributes;
  void Fresh() {
    const sqlite3_int64 now = sqlite3_total_changes64(db);
    if (now == readAt) return;
    components.clear();
    attributes.clear();
    readAt = now;
  }

  ~Project() {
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
  CString why;
  if (!Exec(candidate->db, "PRAGMA foreign_keys = ON", why)) {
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
    project->has[i] = exists.Step();
    if (!project->has[i]) continue;
    Statement st(db, table.probe);
    if (!st.ok()) {
      error = st.Error();
      return false;
    }
    if (!table.dangling) continue;
    Statement dangling(db, table.dangling);
    if (dangling.Step()) {
      CString msg;
      msg.Format(L"%s names component %d, which the project does not hold", CString(table.name).GetString(),
                 dangling.Int(0));
      error = msg;
      return false;
    }
  }
  // Integrity a file may lack even when its tables are right: dangling floor or component references.
  {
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
      msg.Format(L"attributes name component %d, which the project does not hold", st.Int(0));
      error = msg;
      return false;
    }
  }
  if (!CheckComponentValues(db, error)) return false;
  int floor = -1, com = -1;
  bool hasFloor = ReadSetting(db, "current_floor", floor);
  bool hasCom = ReadSetting(db, "current_component", com);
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
  if (!CQzProjectSettings::Check([db](const CString& name, CString& value) { return ReadSettingText(db, name, value); },
                                 error))
    return false;
  if (!hasCom) com = -1;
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
  project->curFloor = floor;
  project->curCom = com;
  project_ = std::move(project);
  PublishTypeModes();
  return true;
}

void CTKComponentManager::PublishTypeModes() {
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
  Statement st(project_->db,
               "SELECT id FROM components WHERE floor = ?1 AND (?2 = 0 OR type = ?2) ORDER BY id");
  st.Bind(1, floorId).Bind(2, type);
  while (st.Step()) out.push_back(st.Int(0));
  return out;
}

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
  if (!RowExists(project_->db, "SELECT 1 FROM floors WHERE id = ?1", floor)) {
    error.Format(L"the project has no floor %d", floor);
    return false;
  }
  Statement st(project_->db, "INSERT INTO components (type, name, floor, layer) VALUES (?1, ?2, ?3, NULL)");
  st.Bind(1, type).Bind(2, name).Bind(3, floor);
  if (!st.Change(error)) return false;
  id = static_cast<int>(sqlite3_last_insert_rowid(project_->db));
  return true;
}

bool CTKComponentManager::SetComName(int comId, const CString& name, CString& error) {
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
  Statement st(project_->db,
               "INSERT INTO component_graphs (component, vector_id) VALUES (?1, ?2)"
               " ON CONFLICT (component) DO UPDATE SET vector_id = excluded.vector_id");
  st.Bind(1, comId).Bind(2, vectorId);
  return st.Change(error);
}

namespace {

struct AttrName {
  const wchar_t* key;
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
  if (!project->GetFloorId(comId, floor) || !project->GetFloorBaseLevel(floor, metres)) return 0.0;
  return metres * 1000.0;
}

}  // namespace

int CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& value) {
  return CTKComponentManager::Instance()->GetComAttribute(comId, name, value) ? 1 : 0;
}

int CComponentsContainer::GetComAttribute(int comId, int, const CString& name, CString& value) {
  return GetComAttribute(comId, name, value);
}

int CComponentsContainer::GetComAttrDisParmName(int comId, const CString& name, CString& displayName) {
  QzComponentInfo info;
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

double CComponentsContainer::GetLcbg(int comId, double projectElevation) {
  return projectElevation - FloorLevelMm(comId);
}

double CComponentsContainer::GetGcbg(int comId, double stored) { return stored + FloorLevelMm(comId); }
