// CComsService: the suite's components service, answering layer records for components and
// component types from the current project. REAL over CTKComponentManager's project.
#pragma once

#include "mfc/cstring.h"
#include "suite/QzArxCore/layer.h"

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

  // The default layer of a component type: "QZ_" + the type's name; empty for an unknown type.
  static CString DefaultLayerName(int comType);
  // The name of a component type ("现浇板" for 401, ...); empty for an unknown type.
  static CString ComTypeName(int comType);

 private:
  CComsService() = default;
};
