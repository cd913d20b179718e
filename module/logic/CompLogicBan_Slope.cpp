// Sloped slabs and rafts (three support points, a base line with an angle, a roof facet), arched
// slabs drawn new or made from a flat slab, and stairs and stair slabs placed at a point.
#include <cmath>
#include <memory>

#include "arx/db/database.h"
#include "arx/ed/print.h"
#include "arx/ge/line2d.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/geo_line.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr double kPi = 3.141592653589793;
// Points this close in plan fix no line.
constexpr double kCollinearTol = 0.001;
// Base points closer than this fix no base line.
constexpr double kMinBaseLength = 1.0;
constexpr int kSlopedColour = 160;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The three plane points, each at its elevation; false unless there are at least `least` of both
// (exactly three when `exact`) and the points fix a plane that is not vertical.
bool SupportPoints(const AcGePoint3dArray& points, const CArray<double>& elevations, bool exact,
                   AcGePoint3d p[3]) {
  const int n = points.length();
  if (n != static_cast<int>(elevations.GetSize()) || n < 3 || (exact && n != 3)) return false;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(elevations[i])) return false;
    p[i] = AcGePoint3d(points[i].x, points[i].y, elevations[i]);
  }
  return !QzFun::geo::IsSameLine(p[0], p[1], p[2], kCollinearTol);
}

// The base-line form as three support points: both base points at h, the side point at h plus
// its plan distance from the base line times the slope. False for base points that fix no line
// and for an angle that is no slope (90 degrees or more either way).
bool BaseLinePoints(AcGePoint3d b1, AcGePoint3d b2, double h, double angle, AcGePoint3d side,
                    AcGePoint3dArray& points, CArray<double>& elevations) {
  const AcGePoint2d p1(b1.x, b1.y), p2(b2.x, b2.y), s(side.x, side.y);
  if (!(p1.distanceTo(p2) >= kMinBaseLength) || !(std::fabs(angle) < 90.0)) return false;
  const AcGeLine2d base(p1, p2);
  const double d = s.distanceTo(base.closestPointTo(s));
  points.append(b1);
  points.append(b2);
  points.append(side);
  elevations.Add(h);
  elevations.Add(h);
  elevations.Add(h + d * std::tan(angle / 180.0 * kPi));
  return true;
}

// Gives the open slab or raft (its sloped flag set) its plane. The plane is the entity's own
// elevation from now on: it holds the elevations its project mode gives it, so that its record
// reads back as sloped and not as following the component.
void SetPlane(CQzAcAreaEnt* ent, const AcGePoint3d p[3]) {
  ent->SetPtOn(p[0], p[1], p[2]);
  ent->SetBGMode(ent->GetBGModeProject());
}

void WriteSlopedRecord(AcDbObjectId id, int kind, const AcGePoint3d p[3]) {
  CQZBanEnt record;
  record.kind = kind;
  record.useDefault = 0;
  record.planeZ1 = p[0].z;
  record.planeZ2 = p[1].z;
  record.planeZ3 = p[2].z;
  record.WriteToEnt(id);
}

// Slopes the slab through the points; colour 160 when `colour` is set.
void SlopeBan(CCompLogicBan& logic, AcDbObjectId id, const AcGePoint3d p[3], bool colour) {
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    ban->SetXBan(1);
    SetPlane(ban, p);
    if (colour) ban->setColorIndex(kSlopedColour);
  }
  WriteSlopedRecord(id, CQZBanEnt::kXBan, p);
  logic.UpdateBanFromCom(id);
}

// A new placed entity of the component at the point, appended and closed; 1 with id set, 0 when
// the component is refused or the append fails (the entity is then gone).
template <class T>
int CreatePlaced(int comId, AcGePoint3d point, const CString* layer, AcDbObjectId& id) {
  auto ent = std::make_unique<T>();
  if (!ent->SetComId(comId)) {
    CCompLogicBan::TellComRefused(comId);
    return 0;
  }
  ent->SetInsertPt(point);
  ent->SetVctX(AcGeVector3d(1, 0, 0));
  if (layer) {
    AcCmColor byLayer;
    byLayer.setColorMethod(AcCmEntityColor::kByLayer);
    QzLayer::SetLayer(ent.get(), *layer, byLayer);
  }
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(ent.get(), added, WorkingDb())) return 0;
  ent.release()->close();
  id = added;
  return 1;
}

}  // namespace

void CCompLogicBan::SetXBanByPoints(AcDbObjectId id, const AcGePoint3dArray& points) {
  if (points.length() < 3) return;
  AcGePoint3d p[3] = {points[0], points[1], points[0]};
  int third = -1;
  for (int i = 2; i < points.length() && third < 0; ++i)
    if (!QzFun::geo::IsSameLine(p[0], p[1], points[i], kCollinearTol)) third = i;
  // Every vertex on the line of the first two: the facet is vertical or no facet at all.
  if (third < 0) return;
  p[2] = points[third];
  SlopeBan(*this, id, p, false);
}

void CCompLogicBan::SetXBanBy3Pt(AcDbObjectId id, const AcGePoint3dArray& points,
                                 const CArray<double>& elevations) {
  AcGePoint3d p[3];
  if (!SupportPoints(points, elevations, false, p)) return;
  SlopeBan(*this, id, p, true);
}

void CCompLogicBan::SetXBanByBaseLine(AcDbObjectId id, AcGePoint3d b1, AcGePoint3d b2, double h, double angle,
                                      AcGePoint3d side) {
  AcGePoint3dArray points;
  CArray<double> elevations;
  if (BaseLinePoints(b1, b2, h, angle, side, points, elevations)) SetXBanBy3Pt(id, points, elevations);
}

void CCompLogicBan::SetXMtjcBy3Pt(AcDbObjectId id, const AcGePoint3dArray& points,
                                  const CArray<double>& elevations) {
  AcGePoint3d p[3];
  if (!SupportPoints(points, elevations, true, p)) return;
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    raft->SetXMTJC(1);
    SetPlane(raft, p);
  }
  WriteSlopedRecord(id, CQZBanEnt::kXMtjc, p);
  UpdateMtjcFromCom(id);
}

void CCompLogicBan::SetXMtjcByBaseLine(AcDbObjectId id, AcGePoint3d b1, AcGePoint3d b2, double h, double angle,
                                       AcGePoint3d side) {
  AcGePoint3dArray points;
  CArray<double> elevations;
  if (BaseLinePoints(b1, b2, h, angle, side, points, elevations)) SetXMtjcBy3Pt(id, points, elevations);
}

void CCompLogicBan::DrawGBan(AcGePoint3d start, AcGePoint3d end, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  AcDbObjectId id;
  if (CreateGBan(GetCurComID(), start, end, id) != kRtNorm) return;
  CQZBanEnt record;
  record.kind = CQZBanEnt::kGBan;
  record.WriteToEnt(id);
  out.append(id);
}

void CCompLogicBan::PBan2GBan(AcDbObjectId flatId, AcGePoint3d start, double startBG, AcGePoint3d end, double endBG,
                              double rise, AcDbObjectId& id) {
  CComLayerScope layer;
  AcArray<AcDbObjectId> holes;
  GetHolesOfBan(flatId, holes);
  AcDbObjectId arcId;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* flat = nullptr;
    if (guard.OpenObject(flat, flatId, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
    // Only a slab of the plain class becomes an arched one; the other kinds have shapes of their own.
    if (flat->isA() != CQzAcBan::desc()) return;
    auto arched = std::make_unique<CQzAcGBan>(*flat);
    if (!arched->SetComId(GetCurComID())) {
      acutPrintf(L"\n创建拱板失败！");
      return;
    }
    // It is a component of its own: on that component's layer, not on the flat slab's.
    if (layer.IsSet()) {
      AcCmColor byLayer;
      byLayer.setColorMethod(AcCmEntityColor::kByLayer);
      QzLayer::SetLayer(arched.get(), layer.Name(), byLayer);
    }
    arched->SetPtOnBegin(start);
    arched->SetPtOnEnd(end);
    arched->SetStartBGSelf(startBG);
    arched->SetEndBGSelf(endBG);
    arched->SetGGSelf(rise);
    if (!TKPubFun::AppendToDb(arched.get(), arcId, WorkingDb())) {
      acutPrintf(L"\n创建拱板失败！");
      return;
    }
    arched.release()->close();
  }
  QzFun::ent::Erase(flatId, true);
  CQZBanEnt record;
  record.kind = CQZBanEnt::kGBan;
  record.useDefault = 0;
  record.gbanStartBG = startBG;
  record.gbanEndBG = endBG;
  record.gbanRise = rise;
  record.WriteToEnt(arcId);
  // The holes of the flat slab now belong to the arched one, which has the same outline.
  if (!holes.isEmpty()) {
    AcArray<AcDbObjectId> slabs;
    slabs.append(arcId);
    AttachHolesToBan(holes, slabs);
  }
  UpdateBanFromCom(arcId);
  id = arcId;
}

int CCompLogicBan::CreateLouTi(int comId, AcGePoint3d point, AcDbObjectId& id) {
  AcDbObjectId added;
  if (!CreatePlaced<CQzAcLouTi>(comId, point, nullptr, added)) return 0;
  UpdateLouTiFromCom(added);
  id = added;
  return 1;
}

int CCompLogicBan::CreateTiBan(int comId, AcGePoint3d point, AcDbObjectId& id) {
  const CString layer = ComAct::GetComLayer(comId, L"QZ_梯板");
  AcDbObjectId added;
  if (!CreatePlaced<CQzAcTiBan>(comId, point, &layer, added)) return 0;
  UpdateTiBanFromCom(added);
  id = added;
  return 1;
}
