// CComsService: the suite's components service, answering layer records for components and
// component types, the floor's elevation display, the attributes a component shows and the
// earthwork sizes of a raft, from the current project. REAL over CTKComponentManager's project.
#pragma once

#include "mfc/cstring.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzProjectDb/parms.h"

class CComsService {
 public:
  static CComsService* Instance();

  // `floor` -1000 means the current floor. Each answers 1 and fills `record`, or 0 and leaves it.
  // The current component's layer record; 0 when no component is current.
  int GetCurGjLayerParam(TKPubCls::GjLayerParam_T& record, int floor = -1000);
  // The layer record of the first component (lowest id) of `comType` on the floor; without one,
  // the type's default layer; 0 for a type that has neither.
  int GetGjLayerParamByComType(int comType, TKPubCls::GjLayerParam_T& record, int floor = -1000);
  // The component's layer, or its type's default when it has none; 0 for an unknown component.
  int GetGjLayerParamByComId(int comId, TKPubCls::GjLayerParam_T& record, int floor = -1000);

  // How elevations of a component type are shown on a floor (-1000: the current one): 1 with the
  // floor's base level (mm, rounded) and the type's display mode (1 above the floor, 0 absolute);
  // 0 (outputs untouched) when there is no such floor.
  int GetCurFloorBGInfo_ComType(int comType, int floor, int& floorBG, int& mode);
  // The attributes the component shows, in name order, each under its display name. 1, or 0 (parms
  // untouched) for an unknown component.
  int GetGJDisAttParm(int comId, CParms& parms);
  // A raft's earthwork sizes: working-face width "gzmk" and slope coefficient "FPXS". Each one the
  // component holds replaces its output; flag is 1 when it holds both. 1 when it holds either.
  int GetMTJ_WTFFJCC(int comId, double& width, double& coefficient, int& flag);

  // The default layer of a component type: "QZ_" + the type's name; empty for an unknown type.
  static CString DefaultLayerName(int comType);
  // The name of a component type ("现浇板" for 401, ...); empty for an unknown type.
  static CString ComTypeName(int comType);

 private:
  CComsService() = default;
};
