// Helpers every subsystem of the module shares: removing ids from a list, the
// scope that makes the module's resources current for a dialog or a load, the
// scope that draws on a component's layer, the rectangle outline the hole
// inputs draw, the walls and area outlines of the automatic inputs, and the point
// check of the pick-point commands.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"

// Removes from `ids` every entry equal to an entry of `unwanted`; the rest keep their order.
void RemoveIds(AcDbObjectIdArray& ids, const AcDbObjectIdArray& unwanted);

// Ends a module-resource scope: pops the handle its start pushed.
void PopModuleResource();

// Pushes the module's resource handle onto the host's resource stack for its
// span and pops it at the end, also when an exception leaves the scope.
// Scopes nest strictly: each end undoes the latest start.
class CModuleResourceScope {
 public:
  CModuleResourceScope();
  ~CModuleResourceScope();
  CModuleResourceScope(const CModuleResourceScope&) = delete;
  CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;
};

// For its span, a component's layer is the current layer of the working drawing (created with the
// component's appearance when missing); the layer current before is current again at the end.
// Without such a component nothing changes.
class CComLayerScope {
 public:
  // The current component's layer.
  CComLayerScope();
  // The layer of the first component of the type on the current floor, else the type's default.
  static CComLayerScope OfType(int comType);
  // The component's layer, else its type's default.
  static CComLayerScope OfComponent(int comId);
  CComLayerScope(const CComLayerScope&) = delete;
  CComLayerScope& operator=(const CComLayerScope&) = delete;

  const CString& Name() const { return record_.layerName; }
  // Whether the layer became current.
  bool IsSet() const { return scope_.IsSet(); }

 private:
  explicit CComLayerScope(const TKPubCls::GjLayerParam_T& record);

  TKPubCls::GjLayerParam_T record_;
  TKPubCls::CSetMyLayer scope_;
};

// The corners of a rectangle ("\n请输入第一点:", then a corner from it, "\n请输入第二点:") and
// the closed rectangle P1, (P2.x, P1.y), P2, (P1.x, P2.y) appended on the current layer.
// RTNORM with its id and P1; the status of the prompt that ended the input, or RTERROR when
// the rectangle cannot be appended (nothing is left in the drawing then).
int InputRectOutline(AcGePoint3d& p1, AcDbObjectId& id);

// True, with "请点在点构件外(如:如柱承台等)" told, when the point lies inside a point component
// (a column, a pile cap) among `candidates`: a pick-point command asks for another point then.
bool IsPtInPointComponent(const AcGePoint3d& pt, const AcArray<AcDbObjectId>& candidates);

// The walls the user picks ("\n请选择墙:"): the selection's status, the walls appended to `walls`
// on RTNORM.
int SelectWalls(AcArray<AcDbObjectId>& walls);

// Each area's outline appended to the working drawing as a polyline on the current layer, its id
// to `ids`; an outline the drawing refuses is left out.
void AppendAreaOutlines(const CGeAreaArray& areas, AcArray<AcDbObjectId>& ids);
