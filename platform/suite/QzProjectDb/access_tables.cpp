// The component table's readers over the project database.
#include "suite/QzProjectDb/access_tables.h"

#include "suite/QzClassCore/string_list.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/project_settings.h"

// Answers the takeoff's table reads by forwarding them to the one CTKComponentManager (or to
// CQzProjectSettings for the ground level) and turning the answers into the 1/0, list-text and
// data-set forms its callers take. Nothing is cached here, so an answer follows the project open
// at the call. The exception is a bill data set, a copy which the components table keeps and which
// later project changes do not reach.
int CAccessProject_ComponentsTable::GetVectorParmValue(int comId, const CString& name, CString& value) {
  return CTKComponentManager::Instance()->GetComGraphParam(comId, name, value) ? 1 : 0;
}

int CAccessProject_ComponentsTable::GetQDDEDataSet(int comId, NDataModelDataSet*& dataSet) {
  const std::vector<QzBillRow> rows = CTKComponentManager::Instance()->GetComBillRows(comId);
  if (rows.empty()) return 0;
  auto set = std::make_unique<NDataModelDataSet>();
  set->AddField(CProject_QDDE_UITable::CFieldInfo::name, nftString, 255);
  set->AddField(CProject_QDDE_UITable::CFieldInfo::Sections, nftText, 0);
  for (const QzBillRow& r : rows) {
    const int row = set->InsertRow(0);
    set->SetAsString(CProject_QDDE_UITable::CFieldInfo::name, row, r.name);
    set->SetAsString(CProject_QDDE_UITable::CFieldInfo::Sections, row, r.sections);
  }
  // Held through unique_ptr, so growth of the vector moves the pointers but not the sets, and a
  // dataSet handed out by an earlier call stays good. Each successful call adds another set, even
  // for the same component, until the table object dies.
  sets_.push_back(std::move(set));
  dataSet = sets_.back().get();
  return 1;
}

BOOL CAccessProject_ComponentsTable::GetComsListData(CString& text, int floor, int type) {
  text.Empty();
  CTKComponentManager* project = CTKComponentManager::Instance();
  if (!project->HasProject()) return FALSE;
  for (int id : project->GetComponentIds(floor, type)) {
    CString item;
    item.Format(L"%s\\%d;", qzcommon::EscapeListField(project->GetComName(id)).GetString(), id);
    text += item;
  }
  return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComsListData(int floor, int type, AcArray<int>& ids, CStringArray& names) {
  ids.setLogicalLength(0);
  names.RemoveAll();
  CTKComponentManager* project = CTKComponentManager::Instance();
  if (!project->HasProject()) return FALSE;
  for (int id : project->GetComponentIds(floor, type)) {
    ids.append(id);
    names.Add(project->GetComName(id));
  }
  return TRUE;
}

BOOL CAccessProject_ComponentsTable::InsertGJ(int type, int floor, const CString& name, int& id) {
  if (name.IsEmpty()) return FALSE;
  int made = -1;
  CString error;
  // The manager's reason in error is dropped, and made stays local, so a refused insert leaves the
  // caller's id as it was.
  if (!CTKComponentManager::Instance()->AddComponent(type, name, floor, made, error)) return FALSE;
  id = made;
  return TRUE;
}

CString CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG() {
  return CQzProjectSettings::GetText(CQzProjectSettings::kOutdoorGround);
}

int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layerName, int& num1, int& flags,
                                                CString& auxLayers, int& num2, int) {
  return CTKComponentManager::Instance()->GetTypeLayerInfo(comType, layerName, num1, flags, auxLayers, num2) ? 1 : 0;
}
