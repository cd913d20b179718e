// Elevations of the module's entities: one getter per kind and the dispatcher by
// kind code, the setter through the elevation record, the sloped and "LX" flags,
// a slab's plane, the floor base level and the extreme heights of an outline on
// a sloped plane. A getter that cannot open its entity writes nothing.
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/line3d.h"
#include "arx/ge/vector2d.h"
#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzArxCore/plane_dirc.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

namespace {

// A component attribute as a number; one the component lacks reads as 0.0.
double Attribute(int comId, const wchar_t* key) {
  // _wtof stops at the first character it can't read as part of a number, so "-1200abc" gives
  // -1200 and text with no leading number gives 0.0. A zero from here can therefore mean a real
  // zero, an absent attribute or unreadable text.
  CString text;
  CComponentsContainer::GetComAttribute(comId, key, text);
  return _wtof(text);
}

// What the slab and raft getters read while the entity is open.
struct Outline {
  int sloped = 0;
  int comId = -1;
  AcGePoint3d p1, p2, p3;
  AcDbPolyline bound;
};

// The flag getter comes in as a member pointer because the slab and raft classes name theirs
// differently (IsXBan, IsXMTJC), while the other calls have the same names in both. On a false
// return, out still holds its initial values.
template <class T>
bool ReadOutline(AcDbObjectId id, Outline& out, int (T::*slopedFlag)() const) {
  // The guard is local, so the entity's open state ends with this function; everything the callers
  // need later has to be copied into out here.
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return false;
  out.sloped = (ent->*slopedFlag)();
  out.comId = ent->GetComId();
  out.p1 = ent->GetPtOn1();
  out.p2 = ent->GetPtOn2();
  out.p3 = ent->GetPtOn3();
  ent->GetBound(out.bound);
  return true;
}

// The lowest and highest elevation of a sloped outline on its plane.
void LowHighOnPlane(CCompLogicBan& logic, const Outline& o, double& low, double& high) {
  // The three points define the plane, and the outline only bounds the region on it where the
  // extremes are sought.
  AcGePlane plane;
  plane.set(o.p1, o.p2, o.p3);
  AcGePoint3d highest, lowest;
  logic.GetPolyHighLowOnPlane(o.bound, plane, highest, lowest);
  low = lowest.z;
  high = highest.z;
}

}  // namespace

// The meaning of the pair depends on the kind. A sloped slab or raft gives lowest then highest, an
// LX slab gives top then bottom, a QBan gives its bottom elevation and then a rise, and flat kinds
// give the same value twice. Callers can't assume that first is the lower one. The last two cases
// only print a message and leave both values as they came in.
void CCompLogicBan::GetBG(AcDbObjectId id, double& first, double& second) {
  double third = 0.0;
  switch (CGenCommandBan::Instance()->GetKindCode(id)) {
    case kBanKindBan:
      GetBanBG(id, first, second);
      break;
    case kBanKindYzBan:
      GetYzBanBG(id, first, second);
      break;
    case kBanKindGBan:
      // The third value, the rise, has no place in this signature and is dropped; call GetGBanBG
      // directly to get it.
      GetGBanBG(id, first, second, third);
      break;
    case kBanKindQBan:
      GetQBanBG(id, first, second);
      break;
    case kBanKindLxBan:
      GetLxBanBG(id, first, second);
      break;
    case kBanKindMtjc:
      GetMtjcBG(id, first, second);
      break;
    case kBanKindLouTi:
      GetLouTiBG(id, first);
      second = first;
      break;
    case kBanKindSTJSJ:
      acutPrintf(L"\n 暂未实现集水井的标高函数");
      break;
    case kBanKindTiBan:
      GetTiBanBG(id, first);
      second = first;
      break;
    default:
      acutPrintf(L"\n 未知类型，无标高函数");
      break;
  }
}

// This selects by component type, not by the kind code GetBG uses. The whole record is read, a few
// fields are changed and it is written back, so the remaining fields keep their values. Both
// returns of 0 come before WriteToEnt and leave the entity unchanged. Only type 406 uses second.
int CCompLogicBan::SetBG(AcDbObjectId id, double first, double second) {
  const int comId = TKPubFun::GetComIdFromObjId(id);
  const int comType = CTKComponentManager::Instance()->GetComType(comId);
  CQZBanEnt record;
  record.ReadFromEnt(id);
  switch (comType) {
    case 401:
    case 402:
    case 403:
    case 408:
    case 507:
      // A sloped slab or raft keeps its heights in its plane: a flat value has nowhere to go.
      if (record.kind == CQZBanEnt::kXBan || record.kind == CQZBanEnt::kXMtjc) return 0;
      // One flat value replaces the top and bottom pair, so the record must stop being marked as
      // LX; type 406 below does the reverse and sets that mark.
      if (record.kind == CQZBanEnt::kLxBan) record.kind = CQZBanEnt::kPlain;
      record.bg = first;
      break;
    case 404:
      // Both ends take the same value, so a GBan set through here becomes level whatever its two
      // ends were before.
      record.gbanStartBG = record.gbanEndBG = first;
      break;
    case 405:
      record.qbanBottom = first;
      break;
    case 406:
      // In the getters' order (top first), so a value read and stored again stays in place.
      record.lxTopBG = first;
      record.lxBottomBG = second;
      record.kind = CQZBanEnt::kLxBan;
      break;
    default:
      return 0;
  }
  // Without this the getters would go on reading the component's attribute and ignore the value
  // just stored.
  record.useDefault = 0;
  record.WriteToEnt(id);
  return 1;
}

void CCompLogicBan::GetBanBG(AcDbObjectId id, double& first, double& second) {
  Outline o;
  if (!ReadOutline<CQzAcBan>(id, o, &CQzAcBan::IsXBan)) return;
  CQZBanEnt record;
  record.ReadFromEnt(id);
  // The slope is tested first: for a sloped slab the plane decides, and neither the record's
  // elevation nor its default flag is looked at.
  if (o.sloped) {
    LowHighOnPlane(*this, o, first, second);
  } else if (record.useDefault) {
    first = second = Attribute(o.comId, CComParmsSet_ParmName::Topbg);
  } else {
    first = second = record.bg;
  }
}

void CCompLogicBan::GetYzBanBG(AcDbObjectId id, double& first, double& second) {
  CQZBanEnt record;
  record.ReadFromEnt(id);
  if (record.useDefault) {
    int comId = 0;
    CGenCommandBan::Instance()->GetComId(id, comId);
    first = second = Attribute(comId, CComParmsSet_ParmName::Topbg);
  } else {
    first = second = record.bg;
  }
}

void CCompLogicBan::GetLxBanBG(AcDbObjectId id, double& first, double& second) {
  int comId = -1;
  {
    // The inner block ends the guard's life before the record is read; only the component id is
    // carried out of it.
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    comId = ban->GetComId();
  }
  CQZBanEnt record;
  record.ReadFromEnt(id);
  if (record.useDefault) {
    first = Attribute(comId, CComParmsSet_ParmName::Topbg);
    second = Attribute(comId, CComParmsSet_ParmName::Bottombg);
  } else {
    first = record.lxTopBG;
    second = record.lxBottomBG;
  }
}

void CCompLogicBan::GetGBanBG(AcDbObjectId id, double& first, double& second, double& third) {
  int regular = 0, comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcGBan> guard;
    CQzAcGBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    regular = ban->IsRegular();
    comId = ban->GetComId();
  }
  CQZBanEnt record;
  record.ReadFromEnt(id);
  // An irregular GBan takes all three values from its record, regardless of useDefault.
  if (!regular) {
    first = record.gbanStartBG;
    second = record.gbanEndBG;
    third = record.gbanRise;
    return;
  }
  if (record.useDefault) {
    first = second = Attribute(comId, L"dibg");
  } else {
    first = record.gbanStartBG;
    second = record.gbanEndBG;
  }
  // For a regular GBan the rise comes from the component's graph parameters even when its
  // elevations are its own, so useDefault has no influence on it.
  CParms parms;
  CreateEntityPubFun::GetGraphInfo(comId, parms);
  third = _wtof(parms.GetValue(L"gg"));
}

void CCompLogicBan::GetQBanBG(AcDbObjectId id, double& first, double& second) {
  int comId = -1;
  double rise = 0.0;
  {
    TQzAcDbOpenAcTion<CQzAcQBan> guard;
    CQzAcQBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    comId = ban->GetComId();
    rise = ban->GetGG();
  }
  CQZBanEnt record;
  record.ReadFromEnt(id);
  first = record.useDefault ? Attribute(comId, L"dibg") : record.qbanBottom;
  // This is a height difference, not an elevation; the top would be first plus second.
  second = rise;
}

int CCompLogicBan::GetMtjcBG(AcDbObjectId id, double& first, double& second) {
  Outline o;
  if (!ReadOutline<CQzAcMtjc>(id, o, &CQzAcMtjc::IsXMTJC)) return 0;
  CQZBanEnt record;
  record.ReadFromEnt(id);
  if (o.sloped) {
    LowHighOnPlane(*this, o, first, second);
  } else if (record.useDefault) {
    // The jdbg attribute is absolute, while this getter's results are relative to the floor's base
    // level. With jdbg at -1500 and a base level of -3000 the result is 1500, and GetMtjcAbsBG
    // adds -3000 to get back to -1500.
    first = second = Attribute(o.comId, L"jdbg") - GetFloorLdmBG(id);
  } else {
    first = second = record.bg;
  }
  return 1;
}

int CCompLogicBan::GetMtjcAbsBG(AcDbObjectId id, double& first, double& second) {
  // Working on copies keeps the caller's values intact when GetMtjcBG fails, and the level is
  // added only after a successful read.
  double low = first, high = second;
  if (!GetMtjcBG(id, low, high)) return 0;
  const double level = GetFloorLdmBG(id);
  first = low + level;
  second = high + level;
  return 1;
}

void CCompLogicBan::GetLouTiBG(AcDbObjectId id, double& first) {
  int comId = -1;
  // No stair behind the id: nothing to read, and the caller's value stands.
  if (!CGenCommandBan::Instance()->GetComId(id, comId)) return;
  CQZBanEnt record;
  record.ReadFromEnt(id);
  first = record.useDefault ? Attribute(comId, CComParmsSet_ParmName::Bottombg) : record.bg;
}

void CCompLogicBan::GetTiBanBG(AcDbObjectId id, double& first) {
  CQzAcTiBan* slab = nullptr;
  if (acdbOpenObject(slab, id, AcDb::kForRead) != Acad::eOk) return;
  const OdBGData* data = slab->GetBGData();
  // data was obtained from the open slab, so both it and the component id are read before close().
  first = data->IsDefault() ? Attribute(slab->GetComId(), CComParmsSet_ParmName::Bottombg) : data->GetBG();
  slab->close();
}

int CCompLogicBan::GetDkwBG(AcDbObjectId id, double& top, double& bottom) {
  CQzAcAreaEnt* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  const OdBGData* data = ent->GetBGData();
  const int own = data->GetBGMode();
  int defMode = 0;
  if (QzFun::GetBGDefault(ent->GetComId(), defMode, bottom, top)) {
    // The entity's own value replaces the one from GetBGDefault only where the bit is set in both
    // modes. If defMode has just the kBGDi bit, an own top elevation is ignored even when the
    // entity's mode asks for it.
    if ((defMode & OdBGData::kBGDi) && (own & OdBGData::kBGDi)) bottom = data->GetDiBG();
    if ((defMode & OdBGData::kBGDing) && (own & OdBGData::kBGDing)) top = data->GetDingBG();
  }
  ent->close();
  return 1;
}

namespace {

// The sloped (or "LX") flag of a slab or raft, 0 for anything else.
int SlabOrRaftFlag(AcDbObjectId id, bool lx) {
  CQzAcDbOpenAction action;
  AcDbEntity* ent = nullptr;
  if (action.OpenEntity(ent, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  int flag = 0;
  // cast gives null for an entity of another class, so anything that is neither slab nor raft
  // falls through with 0. The LX flag is reduced to 0 or 1, while the sloped flag is passed on as
  // the entity returns it.
  if (const CQzAcBan* ban = CQzAcBan::cast(ent))
    flag = lx ? (ban->IsLx() ? 1 : 0) : ban->IsXBan();
  else if (const CQzAcMtjc* raft = CQzAcMtjc::cast(ent))
    flag = lx ? (raft->IsLx() ? 1 : 0) : raft->IsXMTJC();
  action.CloseAction();
  return flag;
}

}  // namespace

int CCompLogicBan::IsXEnt(AcDbObjectId id) { return SlabOrRaftFlag(id, false); }

int CCompLogicBan::IsLxEnt(AcDbObjectId id) { return SlabOrRaftFlag(id, true); }

void CCompLogicBan::GetBanPlane(AcDbObjectId id, AcGePlane& plane) {
  Outline o;
  // The slab is closed again before the elevation getter opens it itself.
  if (!ReadOutline<CQzAcBan>(id, o, &CQzAcBan::IsXBan)) return;
  // Exactly 1 means the three points define the plane. Any other nonzero value leaves the caller's
  // plane untouched, and 0 goes on to build a plane from the outline.
  if (o.sloped == 1) {
    plane.set(o.p1, o.p2, o.p3);
    return;
  }
  if (o.sloped != 0) return;
  AcDbPolyline outline;
  if (!TKPubFun::GetBound(id, outline) || outline.numVerts() == 0) return;
  AcGePoint3d origin;
  outline.getPointAt(0, origin);
  // Seeding with the vertex's own height means the plane passes through the outline itself if
  // GetBanBG writes nothing.
  double first = origin.z, second = origin.z;
  GetBanBG(id, first, second);
  origin.z = first;
  plane.set(origin, outline.normal());
}

// A failed lookup at any stage gives 0.0, which makes relative and absolute elevations coincide
// for the callers that add or subtract it. A stored level of -3.6 comes back as -3600.
double CCompLogicBan::GetFloorLdmBG(AcDbObjectId id) {
  int comId = -1;
  if (!CGenCommandBan::Instance()->GetComId(id, comId)) return 0.0;
  int floor = -1000;
  if (!CTKComponentManager::Instance()->GetFloorId(comId, floor)) return 0.0;
  double metres = 0.0;
  if (!CProjectFloorOpr::GetFloorLDMBG(floor, metres)) return 0.0;
  // The project keeps base levels in metres; elevations are millimetres.
  return metres * 1000.0;
}

void CCompLogicBan::GetPolyHighLowOnPlane(const AcDbPolyline& outline, const AcGePlane& plane, AcGePoint3d& highest,
                                          AcGePoint3d& lowest) {
  // Height on a plane changes linearly, so its extremes over the outline lie at the points
  // farthest along and against the slope direction. If z = 0.1x and the outline runs from x = 0 to
  // x = 5000, those points give heights 0 and 500.
  const AcGeVector3d d = QzFun::geo::GetPlaneDirc(plane);
  if (d.x == 0.0 && d.y == 0.0) {
    AcGePoint3d p;
    outline.getPointAt(0, p);
    // With no horizontal component the plane is level and every point on it has the same z, so the
    // first vertex at that height serves as both extremes. It also avoids searching along a zero
    // direction.
    p.z = plane.pointOnPlane().z;
    highest = lowest = p;
    return;
  }
  // Only x and y of the far point are used: a vertical line through them is cut with the plane,
  // because the outline's own z need not lie on it.
  const auto onPlane = [&](const AcGeVector2d& dir) {
    AcGePoint3d far;
    QzPoly::GetFarPoint(outline, dir, far);
    AcGePoint3d on(0, 0, 0);
    if (!plane.intersectWith(AcGeLine3d(AcGePoint3d(far.x, far.y, 0.0), AcGeVector3d(0, 0, 1)), on, AcGeContext::gTol))
      on = AcGePoint3d(0, 0, 0);
    return on;
  };
  const AcGePoint3d p1 = onPlane(AcGeVector2d(d.x, d.y));
  const AcGePoint3d p2 = onPlane(AcGeVector2d(-d.x, -d.y));
  // Comparing the heights makes the result independent of whether d points uphill or downhill.
  if (p2.z > p1.z) {
    highest = p2;
    lowest = p1;
  } else {
    highest = p1;
    lowest = p2;
  }
}
