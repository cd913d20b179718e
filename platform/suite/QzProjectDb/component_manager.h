// The project-database service: the current project (floors, components with their
// type, name, layer and attributes) and the current floor and component. REAL stand-in over SQLite.
//
// A project is an SQLite database with this schema (every statement against it is parameterised):
//
//   floors(id INTEGER PRIMARY KEY, name TEXT NOT NULL, base_level REAL NOT NULL)
//       base_level: the floor's base level in metres (drawings are in millimetres; callers scale).
//   components(id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,
//              floor INTEGER NOT NULL REFERENCES floors(id), layer TEXT)
//       type: the suite's component-type code (401 cast-in-place slab, 507 raft, ...);
//       layer: the drawing layer of the component's entities; NULL or '' means the type's default.
//   component_attributes(component INTEGER NOT NULL REFERENCES components(id), name TEXT NOT NULL,
//                        value TEXT NOT NULL, PRIMARY KEY (component, name))
//       name: the attribute key as the module asks for it ("hd", "dbg", "Width", ...); value: its text.
//
// Tables a project may lack (an older project file without them reads as if they were empty; one
// that has them with other columns is refused):
//   settings(name TEXT PRIMARY KEY, value TEXT)
//       'current_floor' and 'current_component': the selection the project opens with; the
//       project's own values (elevation limits, outdoor design ground): project_settings.h.
//   component_graphs(component INTEGER PRIMARY KEY REFERENCES components(id), vector_id INTEGER NOT NULL)
//       the section drawing of a component (41001, 50701, ...).
//   component_graph_params(component, name, value)  PRIMARY KEY (component, name)
//       the drawing's parameters ("gc", "gg", "zj", "B", "H"), in the order they were inserted.
//   component_bill_rows(component, row INTEGER >= 1, name, sections)  PRIMARY KEY (component, row)
//       the component's bill items and norms, one per row; sections: "key\value;key\value;...".
//   component_calc_items(component, section, name, value)  PRIMARY KEY (component, section, name)
//       parameters of the component's calculation items ("挖土方" / "土方底部外伸宽度").
//   type_settings(type INTEGER PRIMARY KEY, bg_mode INTEGER NULL 0..3, display_mode INTEGER 0 or 1)
//       per component type: which elevations its components are given by (1 bottom, 2 top, 3 both;
//       NULL: the type's own), and whether elevations are shown above the floor (1) or absolute (0).
//   layer_info(type INTEGER PRIMARY KEY, layer TEXT NOT NULL, num1 INTEGER, flags INTEGER,
//              aux_layers TEXT, num2 INTEGER)
//       per component type: its layer, the display flags of its entities' labels and the layers
//       drawn with it, "|" between names (see CAccessProject_LayerInfoTable).
//
// A project text (LoadProjectSql) holds data only: the schema above is created first, and the text may
// insert, update and delete rows but not change the schema, attach other files or set pragmas.
// The current floor and component are a session's state: they start from `settings` and changing them
// is never written back to the project.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cstring.h"

// A floor as the project holds it.
struct QzFloorInfo {
  int id = -1;
  CString name;
  double baseLevel = 0.0;  // metres
};

// One bill row of a component.
struct QzBillRow {
  CString name;
  CString sections;
};

// A component as the project holds it; `layer` is empty when the component uses its type's default.
struct QzComponentInfo {
  int id = -1;
  int type = 0;
  CString name;
  int floor = -1;
  CString layer;
};

class CTKComponentManager {
 public:
  static CTKComponentManager* Instance();

  // Opens an existing project file. On failure `error` says why, and the previous project stays.
  bool OpenProjectFile(const CString& path, CString& error);
  // Builds an in-memory project from a project text (data over the schema above).
  // On failure `error` says why (with SQLite's message), and the previous project stays.
  bool LoadProjectSql(const CString& sqlText, CString& error);
  // Drops the current project; afterwards there is no floor and no component.
  void CloseProject();
  bool HasProject() const;
  // Where the project came from: the file path, or "<memory>" for a project text; empty without one.
  CString GetProjectSource() const;

  // Current component: -1 when none.
  int GetCurComID() const;
  // Makes `comId` current; -1 clears. An id the project does not hold is refused and changes nothing.
  bool SetCurComID(int comId);
  // Current floor: -1 when none.
  int GetCurFloorID() const;
  // Makes `floorId` current; -1 clears. An unknown floor is refused and changes nothing.
  bool SetCurFloorID(int floorId);

  // Component queries. The int-returning forms give the failure value when the component is unknown:
  // GetComType 0, GetFloorId -1000 (the suite's "no floor"), GetComName an empty text.
  int GetComType(int comId) const;
  int GetFloorId(int comId) const;
  bool GetFloorId(int comId, int& floor) const;
  CString GetComName(int comId) const;
  bool GetComName(int comId, CString& name) const;
  // The component's own layer name; empty (and true) when it uses its type's default.
  bool GetComLayer(int comId, CString& layer) const;
  bool GetComponent(int comId, QzComponentInfo& info) const;
  // Attribute text by name (exact match); false and `value` untouched when absent.
  bool GetComAttribute(int comId, const CString& name, CString& value) const;
  // Every attribute of the component, in name order.
  std::vector<std::pair<CString, CString>> GetComAttributes(int comId) const;
  // Components of a floor, optionally of one type (type 0 = all types), in id order.
  std::vector<int> GetComponentIds(int floorId, int type = 0) const;
  // Components of a type on any floor, in id order.
  std::vector<int> GetComponentIdsOfType(int type) const;

  // The component's section drawing: its vector id (0 when it has none) and its parameters in
  // drawing order; a lookup by name answers false (value untouched) when absent.
  int GetComVectorId(int comId) const;
  std::vector<std::pair<CString, CString>> GetComGraphParams(int comId) const;
  bool GetComGraphParam(int comId, const CString& name, CString& value) const;
  // The component's bill rows in row order (empty for an unknown component or one without bill data).
  std::vector<QzBillRow> GetComBillRows(int comId) const;
  // A parameter of one of the component's calculation items; false (value untouched) when absent.
  bool GetComCalcItem(int comId, const CString& section, const CString& name, CString& value) const;

  // Component-type settings. The elevation mode the project sets for a type (OdBGData::BGMODE
  // bits); false when it sets none.
  bool GetTypeBGMode(int comType, int& mode) const;
  // 1 when elevations of the type are shown above the floor's base level, 0 (also unset) absolute.
  int GetTypeDisplayMode(int comType) const;
  // The type's row of layer_info; false (outputs untouched) when the project has none.
  bool GetTypeLayerInfo(int comType, CString& layer, int& num1, int& flags, CString& auxLayers, int& num2) const;

  // A value of the settings table by name; false (value untouched) when the project sets none.
  bool GetSetting(const CString& name, CString& value) const;
  // The current project's rebar mode (its setting "rebar_mode", 0 without one).
  static int GetProjectGangJinMode();

  // What a user changes in the suite's component dialogs, written to the project at once. False
  // with `error` (and the project unchanged) without a project, for an unknown component or floor,
  // or when the database refuses the change.
  // A new component of `type` on `floor`, with the next free id.
  bool AddComponent(int type, const CString& name, int floor, int& id, CString& error);
  bool SetComName(int comId, const CString& name, CString& error);
  // The component's section drawing.
  bool SetComVectorId(int comId, int vectorId, CString& error);

  // Floor queries.
  bool GetFloor(int floorId, QzFloorInfo& info) const;
  // Base level of the floor in metres; false when the floor is unknown.
  bool GetFloorBaseLevel(int floorId, double& metres) const;
  std::vector<QzFloorInfo> GetFloors() const;

  ~CTKComponentManager();

 private:
  CTKComponentManager();
  CTKComponentManager(const CTKComponentManager&) = delete;
  CTKComponentManager& operator=(const CTKComponentManager&) = delete;

  struct Project;
  bool Adopt(std::unique_ptr<Project> project, CString& error);
  // Hands the project's per-type elevation modes to the entities (and withdraws the previous ones).
  void PublishTypeModes();
  std::unique_ptr<Project> project_;
  std::vector<int> publishedModes_;
};

// The suite's per-component data access; reads the current project of CTKComponentManager.
class CComponentsContainer {
 public:
  // 1 and the text when the component has the attribute, 0 (value untouched) otherwise.
  static int GetComAttribute(int comId, const CString& name, CString& value);
  // The same, asked by attribute category (CComParmsSet_ParmName::TK_ParmType); the project keeps
  // one attribute list per component, so every category reads it.
  static int GetComAttribute(int comId, int parmType, const CString& name, CString& value);
  // The name the attribute is shown under ("顶标高" for "dbg"); the key itself for a key the suite
  // does not name. 0 (name untouched) for an unknown component.
  static int GetComAttrDisParmName(int comId, const CString& name, CString& displayName);
  // The component's section-drawing id, 0 when it has none.
  static int GetComParms_VectorID(int comId);
  // A pit bottom as the component stores it (relative to its floor's base level, mm) from the
  // project elevation entered (mm), and back. A component without a floor level converts by 0.
  static double GetLcbg(int comId, double projectElevation);
  static double GetGcbg(int comId, double stored);
};
