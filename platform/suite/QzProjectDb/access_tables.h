// The project's component table as the takeoff reads it: section-drawing parameters and the
// bill data of a component (its items and norms, one row each). REAL over CTKComponentManager's
// project.
#pragma once

#include <memory>
#include <vector>

#include "arx/acarray.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "suite/QzRecordSet/dataset.h"

// The fields of a bill data set.
class CProject_QDDE_UITable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* name = L"name";
    static constexpr const wchar_t* Sections = L"Sections";
  };
};

class CAccessProject_ComponentsTable {
 public:
  // The components of `type` on `floor`, in id order, as "name\id;" items with each name escaped
  // (qzcommon::EscapeListField); FALSE (and an empty text) without a project.
  static BOOL GetComsListData(CString& text, int floor, int type);
  // The same as two lists at one position each (ids and names, replaced); FALSE (both emptied)
  // without a project.
  static BOOL GetComsListData(int floor, int type, AcArray<int>& ids, CStringArray& names);
  // A new component of `type` named `name` on `floor`, written to the project: TRUE with its id,
  // FALSE (id untouched) without a project, for an unknown floor or an empty name.
  static BOOL InsertGJ(int type, int floor, const CString& name, int& id);
  // A parameter of the component's section drawing: 1 and its text, 0 (value untouched) when absent.
  static int GetVectorParmValue(int comId, const CString& name, CString& value);
  // The component's bill data, one row per item or norm with the fields CFieldInfo::name and
  // CFieldInfo::Sections: 1 with the set (owned by this table object, valid while it lives), 0
  // (set untouched) for an unknown component or one without bill rows.
  int GetQDDEDataSet(int comId, NDataModelDataSet*& dataSet);

 private:
  std::vector<std::unique_ptr<NDataModelDataSet>> sets_;
};

// The project's layer table: per component type the layer its entities are drawn on, the display
// flags of their labels (bit 0 the name; bits 1 to 5 the values the labels add, under which the
// type's auxiliary layers are shown) and the names of those auxiliary layers, "|" between names.
class CAccessProject_LayerInfoTable {
 public:
  // 1 with the type's row; 0 (outputs untouched) when the project has none. The table holds one
  // row per type for every floor; floorId -1000 is the suite's "no floor in particular".
  static int GetLayerInfo(int comType, CString& layerName, int& num1, int& flags, CString& auxLayers, int& num2,
                          int floorId = -1000);
};

// The project's information: its settings (suite/QzProjectDb/project_settings.h).
class CAccessProject_ProjectInfoTable {
 public:
  // The outdoor design ground level in metres, as text ("0" when the project sets none).
  static CString GetProjectSWSJDPBG();
};
