// Default elevations by component type, entity elevations and the floor display of elevations.
#include "suite/QzLogicKernel/bg_opr.h"

#include <cmath>

#include "arx/db/database.h"
#include "arx/ge/line3d.h"
#include "arx/ge/plane.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/entity.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

namespace {

// The elevation keys of each type. The modes agree with the entity classes' own defaults, so an
// entity and its component answer alike when the project sets no mode.
constexpr QzBGTypeInfo kTypes[] = {
    {101, L"", L"dbg", CEntBG::kTop},        {102, L"", L"dbg", CEntBG::kTop},
    {104, L"", L"dbg", CEntBG::kTop},        {105, L"", L"dbg", CEntBG::kTop},
    {107, L"", L"dbg", CEntBG::kTop},        {111, L"", L"dbg", CEntBG::kTop},
    {113, L"", L"dbg", CEntBG::kTop},        {201, L"dibg", L"dbg", CEntBG::kBottom},
    {202, L"dibg", L"dbg", CEntBG::kBottom}, {301, L"dibg", L"dbg", CEntBG::kBottom},
    {302, L"dibg", L"dbg", CEntBG::kBottom}, {303, L"dibg", L"dbg", CEntBG::kBottom},
    {304, L"dibg", L"dbg", CEntBG::kBottom}, {305, L"dibg", L"dbg", CEntBG::kBottom},
    {308, L"dibg", L"dbg", CEntBG::kBottom}, {401, L"", L"dbg", CEntBG::kTop},
    {402, L"", L"dbg", CEntBG::kTop},        {403, L"dibg", L"", CEntBG::kBottom},
    {404, L"dibg", L"", CEntBG::kBottom},    {405, L"dibg", L"", CEntBG::kBottom},
    {406, L"dibg", L"dbg", CEntBG::kTop},    {408, L"dibg", L"", CEntBG::kBottom},
    {409, L"", L"dbg", CEntBG::kTop},        {410, L"", L"dbg", CEntBG::kTop},
    {501, L"jdbg", L"", CEntBG::kBottom},    {502, L"jdbg", L"", CEntBG::kBottom},
    {503, L"jdbg", L"", CEntBG::kBottom},    {504, L"jdbg", L"", CEntBG::kBottom},
    {505, L"jdbg", L"", CEntBG::kBottom},    {506, L"jdbg", L"", CEntBG::kBottom},
    {507, L"jdbg", L"", CEntBG::kTop},       {509, L"jdbg", L"", CEntBG::kBottom},
    {510, L"jdbg", L"", CEntBG::kBottom},    {511, L"jdbg", L"", CEntBG::kBottom},
    {701, L"", L"dbg", CEntBG::kTop},        {801, L"", L"dbg", CEntBG::kTop},
    {901, L"", L"dbg", CEntBG::kTop},        {1003, L"", L"dbg", CEntBG::kTop},
    {1301, L"jdbg", L"jcdbg", CEntBG::kBoth}, {1302, L"jdbg", L"dbg", CEntBG::kBoth},
};

// A point this close to an outline lies on it.
constexpr double kOnOutlineTol = 1.0;

double Attribute(int comId, const wchar_t* key, bool& found) {
  CString text;
  found = *key && CComponentsContainer::GetComAttribute(comId, key, text) != 0;
  return found ? _wtof(text) : 0.0;
}

// The project gives levels in metres while elevations here are in mm, so 3.3 becomes 3300. A floor
// without a level gives 0.0, which callers can add without checking `found`.
double FloorBaseMm(int floor, bool& found) {
  double metres = 0.0;
  found = CTKComponentManager::Instance()->GetFloorBaseLevel(floor, metres);
  return found ? metres * 1000.0 : 0.0;
}

// What an entity says about its elevations, read in one open.
struct EntityBG {
  int comId = -1;
  int mode = 0;
  // The mode the project gives the entity's component type (its class's own when none).
  int projectMode = 0;
  // Each value counts only where `mode` has its bit; otherwise EntityBottomTop keeps the
  // component's attribute.
  double di = 0.0, ding = 0.0;
  // Stays false for entities that are not outline entities, so the three points are not used for
  // them.
  bool lean = false;
  AcGePoint3d p1, p2, p3;
};

// Copies out all that is needed and closes the entity before returning, so FollowBG can open the
// same entity for write afterwards. On a failed open `out` is left as it was.
bool ReadEntity(const AcDbObjectId& id, EntityBG& out) {
  CQzAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
  const OdBGData* data = ent->GetBGData();
  out.comId = ent->GetComId();
  out.mode = data->GetBGMode();
  out.projectMode = ent->GetBGModeProject();
  out.di = data->GetDiBG();
  out.ding = data->GetDingBG();
  if (const CQzAcAreaEnt* area = CQzAcAreaEnt::cast(ent)) {
    out.lean = area->IsLean();
    out.p1 = area->GetPtOn1();
    out.p2 = area->GetPtOn2();
    out.p3 = area->GetPtOn3();
  }
  ent->close();
  return true;
}

// Bottom and top of an entity; the point (when given) for a sloped one.
bool EntityBottomTop(const AcDbObjectId& id, const AcGePoint3d* point, int refMode, double& bottom, double& top) {
  EntityBG e;
  if (!ReadEntity(id, e)) return false;
  int comType = CTKComponentManager::Instance()->GetComType(e.comId);
  QzBGTypeInfo type;
  // The result can be ignored: for an unknown type `type` keeps its empty keys, so only the
  // entity's own elevations, and those derived from them, differ from 0.
  QzFun::GetBGTypeInfo(comType, type);
  bool hasBottom = false, hasTop = false, hasHd = false;
  double defBottom = Attribute(e.comId, type.bottomKey, hasBottom);
  double defTop = Attribute(e.comId, type.topKey, hasTop);
  const double hd = Attribute(e.comId, L"hd", hasHd);
  // These flags decide below which side is given and which is derived from "hd". They go by the
  // type's keys, not by whether the attribute was found, so a kept but missing attribute counts as
  // a given 0.0.
  bool keepsBottom = *type.bottomKey != 0, keepsTop = *type.topKey != 0;
  // An entity's own value replaces the component's and counts as given. If the type keeps only a
  // top and the entity holds its own bottom, both sides are then given and "hd" plays no part.
  if (e.mode & CEntBG::kBottom) {
    defBottom = e.di;
    keepsBottom = true;
  }
  if (e.mode & CEntBG::kTop) {
    defTop = e.ding;
    keepsTop = true;
  }
  if (point && e.lean) {
    // The plane carries the entity's reference elevation: its top when its mode (its own, else
    // the project's) gives it by the top, else its bottom.
    AcGePlane plane;
    plane.set(e.p1, e.p2, e.p3);
    AcGePoint3d on;
    // With both bits set the top wins, because kTop is tested first below.
    const int planeMode = (e.mode & CEntBG::kBoth) ? e.mode : e.projectMode;
    // A vertical line through the plan point meets the plane at the elevation sought; the point's
    // own z is ignored. Without a valid plane or an intersection the flat elevations stand.
    if (plane.isValid() && plane.intersectWith(AcGeLine3d(AcGePoint3d(point->x, point->y, 0), AcGeVector3d(0, 0, 1)), on)) {
      if (planeMode & CEntBG::kTop) {
        defTop = on.z;
        keepsTop = true;
        // Clearing the other side forces it to be derived again from "hd", even if it was given,
        // so that it follows the slope. A plane top of 3200 with "hd" 120 gives a bottom of 3080.
        keepsBottom = false;
      } else {
        defBottom = on.z;
        keepsBottom = true;
        keepsTop = false;
      }
    }
  }
  // Only a single given side triggers a derivation: bottom 500 and "hd" 300 give top 800. With
  // both given, or neither, the values stay as they are.
  if (keepsBottom && !keepsTop) defTop = defBottom + hd;
  if (keepsTop && !keepsBottom) defBottom = defTop - hd;
  // The base goes on last and to both sides, so the thickness is unchanged. A floor without a
  // level adds 0.
  if (refMode == 1) {
    bool found = false;
    const double base = FloorBaseMm(CTKComponentManager::Instance()->GetFloorId(e.comId), found);
    defBottom += base;
    defTop += base;
  }
  bottom = defBottom;
  top = defTop;
  return true;
}

// An outline entity has elevations only over its region (its outline within 1.0 included);
// other entities wherever they are asked.
bool CoversPoint(const AcDbObjectId& id, const AcGePoint3d& point) {
  CQzAcAreaEnt* area = nullptr;
  // A failed open as an outline entity answers true, which leaves other entities uncovered by this
  // test and lets ReadEntity refuse an id that names no component entity.
  if (acdbOpenObject(area, id, AcDb::kForRead) != Acad::eOk) return true;
  CGeArea region;
  const bool has = area->GetArea(region) != 0;
  area->close();
  // An outline entity that yields no region counts as covering the point. The z is dropped because
  // the test is made in plan.
  return !has || region.IsPtIn(AcGePoint3d(point.x, point.y, 0.0), kOnOutlineTol) != 0;
}

}  // namespace

namespace QzFun {

bool GetBGTypeInfo(int comType, QzBGTypeInfo& info) {
  // On a miss `info` is not written; EntityBottomTop relies on this to go on with empty keys.
  for (const QzBGTypeInfo& t : kTypes)
    if (t.comType == comType) {
      info = t;
      return true;
    }
  return false;
}

int GetBGDefault(int comId, int& mode, double& bottom, double& top) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  QzComponentInfo com;
  QzBGTypeInfo type;
  // Both lookups come before the first write to an output, which keeps the outputs untouched on
  // failure.
  if (!project->GetComponent(comId, com) || !GetBGTypeInfo(com.type, type)) return 0;
  int projectMode = -1;
  mode = project->GetTypeBGMode(com.type, projectMode) ? projectMode : type.mode;
  bool found = false;
  // Attributes are read as they are, with no derivation from "hd": type 501 has no top key, so its
  // top is 0.0 here, whereas EntityBottomTop would give bottom plus "hd".
  bottom = Attribute(comId, type.bottomKey, found);
  top = Attribute(comId, type.topKey, found);
  return 1;
}

double GetBGDefault(int comId) {
  int mode = 0;
  double bottom = 0.0, top = 0.0;
  if (!GetBGDefault(comId, mode, bottom, top)) return 0.0;
  QzBGTypeInfo type;
  GetBGTypeInfo(CTKComponentManager::Instance()->GetComType(comId), type);
  // Type 1301 with its table mode kBoth gives its top. Type 403 has no top key, so it gives its
  // bottom even when the project's mode is kTop.
  return (mode & CEntBG::kTop) && *type.topKey ? top : bottom;
}

}  // namespace QzFun

namespace BGOpr {

int GetDiBG(const AcDbObjectId& id, double& value, int refMode) {
  double bottom = 0.0, top = 0.0;
  // The null point skips the plane step, so a sloped entity answers with its flat elevations here.
  if (!EntityBottomTop(id, nullptr, refMode, bottom, top)) return 0;
  value = bottom;
  return 1;
}

int GetDingBG(const AcDbObjectId& id, double& value, int refMode) {
  double bottom = 0.0, top = 0.0;
  if (!EntityBottomTop(id, nullptr, refMode, bottom, top)) return 0;
  value = top;
  return 1;
}

int GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode) {
  double bottom = 0.0, top = 0.0;
  // Coverage is checked first, since the plane extends past the outline and would give an
  // elevation there too.
  if (!CoversPoint(id, point) || !EntityBottomTop(id, &point, refMode, bottom, top)) return 0;
  value = bottom;
  return 1;
}

int GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode) {
  double bottom = 0.0, top = 0.0;
  if (!CoversPoint(id, point) || !EntityBottomTop(id, &point, refMode, bottom, top)) return 0;
  value = top;
  return 1;
}

int SetBGToDefault(const AcDbObjectId& id) {
  CQzAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  const int done = ent->ResetBGToDefault(CEntBG::kBoth);
  ent->close();
  return done;
}

int FollowBG(const AcDbObjectId& id, int mode, const AcDbObjectId& refId, int refMode, const AcGePoint3d& origin,
             double offset) {
  // kBoth is refused as well, since one value is set per call.
  if (mode != CEntBG::kBottom && mode != CEntBG::kTop) return 0;
  double refBottom = 0.0, refTop = 0.0, bottom = 0.0, top = 0.0;
  // Both are read with refMode 0, without a floor base, because the result is stored back on the
  // entity in that form. Only the reference is taken at `origin`, so a sloped one gives its height
  // there.
  if (!EntityBottomTop(refId, &origin, 0, refBottom, refTop) || !EntityBottomTop(id, nullptr, 0, bottom, top))
    return 0;
  const double v = (refMode == CEntBG::kTop ? refTop : refBottom) + offset;
  // NaN must be stopped here: its comparisons on the next line are false, so it would pass as
  // valid.
  if (!std::isfinite(v)) return 0;
  // Equal elevations are allowed: for a bottom under a top of 3000, 3000 is accepted and 3100
  // refused.
  if (mode == CEntBG::kBottom ? v > top : v < bottom) return 0;
  CQzAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  const int done = mode == CEntBG::kBottom ? ent->SetDiBG(v) : ent->SetDingBG(v);
  // Without the mode bit EntityBottomTop would ignore the stored value and go on using the
  // component's. It is added only once the value has been accepted.
  if (done) ent->AppendBGMode(mode);
  ent->close();
  return done;
}

}  // namespace BGOpr

namespace TKPubFun {

int GetBGMode(int comType, int& mode, double& base) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  bool found = false;
  const double level = FloorBaseMm(project->GetCurFloorID(), found);
  if (!found) return 0;
  mode = project->GetTypeDisplayMode(comType);
  base = level;
  return 1;
}

int GetBGModeFromComId(int comId, int& mode, double& offset) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  QzComponentInfo com;
  if (!project->GetComponent(comId, com)) return 0;
  mode = project->GetTypeDisplayMode(com.type);
  bool found = false;
  // Mode 0 shows absolute elevations and needs no offset. In mode 1 a floor without a level still
  // succeeds, with offset 0.
  offset = mode == 0 ? 0.0 : FloorBaseMm(com.floor, found);
  return 1;
}

int GetBGModeProject(const AcDbObjectId& id) {
  CQzAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return -1;
  // -1 for a failed open stays distinct from kDefault, which is 0.
  const int mode = ent->GetBGModeProject();
  ent->close();
  return mode;
}

double GetHeight(int comId) {
  bool found = false;
  return Attribute(comId, L"hd", found);
}

}  // namespace TKPubFun
