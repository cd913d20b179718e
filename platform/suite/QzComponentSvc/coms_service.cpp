// The components service's layer records, read from the current project.
#include "suite/QzComponentSvc/coms_service.h"

#include <cmath>

#include "suite/QzProjectDb/component_manager.h"
#include "win/wide_crt.h"

namespace {

// Answers questions about layers, floor levels and attributes from the current project, keeping no
// data of its own. Layer requests by current component or by type are narrowed to one component id
// and end in GetGjLayerParamByComId; a type without components gets its default layer name.
// Methods returning int give 1 on success and 0 when nothing was found, with results in the
// reference arguments.
struct TypeName {
  int type;
  const wchar_t* name;
};

// The component types whose entities the suite draws, with the names their layers take.
constexpr TypeName kTypeNames[] = {
    {401, L"现浇板"},   {402, L"预制板"},     {403, L"楼梯"},       {404, L"拱板"},
    {405, L"球板"},     {406, L"LX板"},       {407, L"板洞"},       {408, L"梯板"},
    {409, L"屋脊线"},   {410, L"梁板加腋"},   {507, L"满堂基础"},   {510, L"井坑"},
    {511, L"集水井"},   {1003, L"屋面板边线"}, {1301, L"大开挖"},    {1302, L"地下室范围"},
};

}  // namespace

CComsService* CComsService::Instance() {
  static CComsService service;
  return &service;
}

CString CComsService::ComTypeName(int comType) {
  for (const TypeName& t : kTypeNames)
    if (t.type == comType) return CString(t.name);
  return CString();
}

CString CComsService::DefaultLayerName(int comType) {
  CString name = ComTypeName(comType);
  // A type missing from the table gives an empty name rather than a bare "QZ_", and callers test
  // for that; type 409 gives "QZ_屋脊线".
  return name.IsEmpty() ? name : CString(L"QZ_") + name;
}

int CComsService::GetCurGjLayerParam(TKPubCls::GjLayerParam_T& record, int floor) {
  int comId = CTKComponentManager::Instance()->GetCurComID();
  if (comId == -1) return 0;
  return GetGjLayerParamByComId(comId, record, floor);
}

int CComsService::GetGjLayerParamByComType(int comType, TKPubCls::GjLayerParam_T& record, int floor) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  std::vector<int> ids;
  // -1000 stands for the current floor. When there is none, the type's components are taken from
  // the whole project.
  if (floor == -1000) {
    int current = project->GetCurFloorID();
    ids = current == -1 ? project->GetComponentIdsOfType(comType) : project->GetComponentIds(current, comType);
  } else {
    ids = project->GetComponentIds(floor, comType);
  }
  // The first component speaks for its type, and its result is final, even when it is 0.
  if (!ids.empty()) return GetGjLayerParamByComId(ids.front(), record, floor);
  CString name = DefaultLayerName(comType);
  if (name.IsEmpty()) return 0;
  record.layerName = name;
  record.param = QzCls::cad::LayerParam_T();
  return 1;
}

// The floor is not used, since the id alone settles the component.
int CComsService::GetGjLayerParamByComId(int comId, TKPubCls::GjLayerParam_T& record, int) {
  QzComponentInfo info;
  if (!CTKComponentManager::Instance()->GetComponent(comId, info)) return 0;
  CString name = info.layer;
  // A layer name of blanks counts as none and gives way to the type's default.
  name.Trim();
  if (name.IsEmpty()) name = DefaultLayerName(info.type);
  if (name.IsEmpty()) return 0;
  record.layerName = name;
  // Resets the parameters, so nothing from the caller's earlier use of the record remains.
  record.param = QzCls::cad::LayerParam_T();
  return 1;
}

int CComsService::GetCurFloorBGInfo_ComType(int comType, int floor, int& floorBG, int& mode) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  if (floor == -1000) floor = project->GetCurFloorID();
  double metres = 0.0;
  // On failure the caller's floorBG and mode are left as they were.
  if (!project->GetFloorBaseLevel(floor, metres)) return 0;
  // Rounded, not cut off: 1.005 * 1000.0 lands just below 1005 in binary, and a plain cast would
  // give 1004.
  floorBG = static_cast<int>(std::lround(metres * 1000.0));
  mode = project->GetTypeDisplayMode(comType);
  return 1;
}

int CComsService::GetGJDisAttParm(int comId, CParms& parms) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  QzComponentInfo info;
  if (!project->GetComponent(comId, info)) return 0;
  // Cleared only once the component is known to exist, so a failed call keeps the caller's list.
  parms.RemoveAll();
  for (const auto& attr : project->GetComAttributes(comId)) {
    // Fresh for each attribute, so a display name cannot carry over from the one before.
    CString display;
    CComponentsContainer::GetComAttrDisParmName(comId, attr.first, display);
    parms.Add(attr.first, attr.second, display);
  }
  return 1;
}

int CComsService::GetMTJ_WTFFJCC(int comId, double& width, double& coefficient, int& flag) {
  CString w, k;
  const bool hasWidth = CComponentsContainer::GetComAttribute(comId, L"gzmk", w) != 0;
  const bool hasCoefficient = CComponentsContainer::GetComAttribute(comId, L"FPXS", k) != 0;
  if (hasWidth) width = _wtof(w);
  if (hasCoefficient) coefficient = _wtof(k);
  // The flag needs both values, the return value just one. With a width of "1000" and no
  // coefficient, width becomes 1000, coefficient keeps the caller's value, flag is 0 and the
  // result is 1.
  flag = hasWidth && hasCoefficient ? 1 : 0;
  return hasWidth || hasCoefficient ? 1 : 0;
}
