// Elevations as the suite's takeoff reads them: the default elevations of a component (from its
// attributes, by its type), an entity's bottom and top (its own where it holds them, else its
// component's), tying one entity's elevation to another's, and how a type's elevations are shown
// on a floor. REAL over the project and the entities' elevation data. Elevations are in mm.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/cstring.h"

// The elevation modes of the takeoff (the same bits as OdBGData::BGMODE).
class CEntBG {
 public:
  enum BGMODE { kDefault = 0, kBottom = 1, kTop = 2, kBoth = 3 };
};

// Where a component type keeps its elevations: its bottom and top attribute keys (empty when the
// type has none) and the elevations its entities are given by when the project sets no mode.
struct QzBGTypeInfo {
  int comType = 0;
  const wchar_t* bottomKey = L"";
  const wchar_t* topKey = L"";
  int mode = CEntBG::kDefault;
};

namespace QzFun {

// The type's elevation keys; false for a type without elevations.
bool GetBGTypeInfo(int comType, QzBGTypeInfo& info);
// The component's default elevations: mode the elevations its entities are given by (the
// project's mode for the type, else the type's), bottom and top its elevation attributes (0.0
// for one it lacks or the type does not keep). 1, or 0 (outputs untouched) for an unknown
// component or a type without elevations.
int GetBGDefault(int comId, int& mode, double& bottom, double& top);
// The component's reference elevation: its top when its entities are given by the top and the
// type keeps one, else its bottom; 0.0 when GetBGDefault fails.
double GetBGDefault(int comId);

}  // namespace QzFun

namespace BGOpr {

// An entity's bottom and top (mm): its own where its elevation data holds that one, else its
// component's default; an elevation the type does not keep is the other one minus or plus the
// component's thickness "hd". refMode 0 gives them as stored, 1 with the base level of the
// component's floor added (project elevations). 1, or 0 (value untouched) when the id names no
// component entity.
int GetDiBG(const AcDbObjectId& id, double& value, int refMode);
int GetDingBG(const AcDbObjectId& id, double& value, int refMode);
// The same at a plan point: a sloped outline entity carries its reference elevation on its plane.
// An outline entity has elevations only over its region (points within 1.0 of its outline count
// as on it): 0 (value untouched) for a point outside it.
int GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode);
int GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode);
// The entity follows its component's elevations again. 1, or 0 when it cannot be opened for write.
int SetBGToDefault(const AcDbObjectId& id);
// Makes the elevation `mode` (1 bottom, 2 top) of the entity its own, equal to the elevation
// `refMode` of the reference entity at `origin` plus offset. Refused (0, nothing changed) when
// either cannot be read, or when the entity's bottom would come above its top.
int FollowBG(const AcDbObjectId& id, int mode, const AcDbObjectId& refId, int refMode, const AcGePoint3d& origin,
             double offset);

}  // namespace BGOpr

namespace TKPubFun {

// How elevations of a component type are shown on the current floor: mode 1 above the floor
// (base: the floor's base level, mm), 0 absolute (base still given). 1, or 0 (outputs untouched)
// without a current floor.
int GetBGMode(int comType, int& mode, double& base);
// The display mode of the component's type and the offset it adds to the elevations it shows:
// the base level of the component's floor (mm) in mode 1, 0 in mode 0. 1, or 0 (outputs
// untouched) for an unknown component.
int GetBGModeFromComId(int comId, int& mode, double& offset);
// The elevation mode the project gives the entity (OdBGData::BGMODE bits); -1 when the id names
// no component entity.
int GetBGModeProject(const AcDbObjectId& id);
// The component's height (its thickness "hd", mm): what lies between its bottom and its top
// where only one of them is given. 0.0 for a component without one (or an unknown component).
double GetHeight(int comId);

}  // namespace TKPubFun
