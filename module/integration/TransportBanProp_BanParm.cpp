// The slab family's calculation parameters: CBanParm for cast-in-place,
// precast, sloped and "LX" slabs, CQBanParm, CGBanParm, and CBanHoleParm for a
// hole with its lowest and highest point on its slab. A builder that cannot
// finish frees what it made.
#include <algorithm>
#include <cmath>
#include <memory>

#include "arx/ge/plane.h"
#include "frame/TypedOpenGuard.h"
#include "integration/TransportBanProp.h"
#include "integration/TransportBanSlab.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzCalcParm/ban_parm.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/ent_exdata.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

#define OPEN_HERE CString(L"TransportBanProp"), __LINE__

using namespace BanTransport;

namespace {

// The outline as the calculation takes it: a precast plank's as laid, any other closed and sound.
void TakeOutline(CBanParm& parm, AcDbPolyline& outline, bool precast, AcDbObjectId id) {
  if (!precast) {
    if (QzPoly::IsSelfIntersect(outline)) Refuse(kSelfIntersect);
    outline.setClosed(true);
  }
  parm.outline = outline;
  parm.SetArrBanSub(outline);
  parm.banKind = GetBanKind(id);
}

void AppendHoles(CQzEntParm& parm, AcDbObjectId slab, bool curved) {
  AcDbObjectIdArray related;
  CEntExDataManager::GetRelative(slab, related);
  for (const AcDbPolyline& outline : HoleOutlines(slab, related.isEmpty() ? nullptr : &related, curved))
    parm.AppendBD(outline);
}

}  // namespace

CBanParm* CTransportBanProp::CreateBanParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CBanParm>();
  bool lx = false, precast = false;
  AcGePoint3dArray lxPoints;
  AcGePoint3d p1, p2, p3;
  AcDbPolyline outline, plan;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
    lx = ban->IsLx();
    AcGePoint3d q1, q2, q3, q4;
    ban->GetLxPt(q1, q2, q3, q4);
    lxPoints = {q1, q2, q3, q4};
    ban->GetBound(outline);
    precast = ban->isKindOf(CQzAcYzBan::desc());
    parm->beamSlab = ban->IsBanLiangZS();
    ban->GetPoly(plan);
    p1 = ban->GetPtOn1();
    p2 = ban->GetPtOn2();
    p3 = ban->GetPtOn3();
  }
  TakeOutline(*parm, outline, precast, id);
  double top = 0.0, other = 0.0;
  CCompLogicBan::Instance()->GetBanBG(id, top, other);
  parm->elevation = top;
  const int kind = parm->banKind;
  if (lx) parm->banKind = 6;
  if (lx) {
    LxArcs arcs;
    ReadLxArcs(*this, id, lxPoints, arcs);
    parm->arc1 = arcs.arc1;
    parm->arc2 = arcs.arc2;
    std::copy(arcs.bg, arcs.bg + 4, parm->arcBG);
  }
  if (kind == 1) {
    parm->planePt1 = p1;
    parm->planePt2 = p2;
    parm->planePt3 = p3;
    AcGePlane plane;
    plane.set(p1, p2, p3);
    CCompLogicBan::Instance()->GetPolyHighLowOnPlane(plan, plane, parm->topMost, parm->bottomMost);
    parm->SetBGHighMost(parm->topMost.z);
    parm->SetBGLowMost(parm->bottomMost.z);
  }
  AppendHoles(*parm, id, false);
  return parm.release();
}

CQBanParm* CTransportBanProp::CreateQBanParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CQBanParm>();
  AcGePoint3d centre;
  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcQBan> guard;
    CQzAcQBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
    ban->getPointAt(0, centre);
    parm->mouthRadius = ban->GetMouthRadius();
    parm->rise = ban->GetGG();
    ban->GetBound(outline);
  }
  TakeOutline(*parm, outline, false, id);
  double bottom = 0.0, rise = 0.0;
  CCompLogicBan::Instance()->GetQBanBG(id, bottom, rise);
  parm->insertPt = AcGePoint3d(centre.x, centre.y, bottom);
  parm->SetBGHighMost(parm->rise + bottom);
  parm->SetBGLowMost(bottom);
  AppendHoles(*parm, id, true);
  return parm.release();
}

CGBanParm* CTransportBanProp::CreateGBanParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CGBanParm>();
  ArchForm form;
  AcDbPolyline outline;
  if (!ReadArch(*this, id, form, outline)) return nullptr;
  TakeOutline(*parm, outline, false, id);
  parm->regular = form.regular;
  parm->beginPt = form.begin;
  parm->endPt = form.end;
  parm->rise = form.rise;
  parm->bulge = form.bulge;
  parm->farPt = form.farPt;
  parm->nearPt = form.nearPt;
  parm->SetBGHighMost(form.high);
  parm->SetBGLowMost(form.low);
  AppendHoles(*parm, id, true);
  return parm.release();
}

namespace {

// What the hole cuts through of one slab: the slab's thickness, or the rise of an arched or
// spherical slab over its bottom.
double ArchRise(const CQzAcBan* ban) {
  if (const CQzAcQBan* dome = CQzAcQBan::cast(ban)) return dome->GetGG();
  if (const CQzAcGBan* arch = CQzAcGBan::cast(ban)) {
    if (!arch->IsRegular()) return arch->GetGGSelf();
    CParms graph;
    CreateEntityPubFun::GetGraphInfo(arch->GetComId(), graph);
    return _wtof(graph.GetValue(L"gg"));
  }
  CString text;
  CComponentsContainer::GetComAttribute(ban->GetComId(), CComParmsSet_ParmName::TK_ParmType, L"Width", text);
  return _wtof(text);
}

// The point of the outline farthest down the plane's slope (or up it, for the high side), lifted
// onto the plane; `slope` gets |n.z| of the plane's upward unit normal n.
AcGePoint3d GetLeanFarPoint(const AcDbPolyline& outline, const AcGePlane& plane, bool high, double& slope) {
  AcGeVector3d n = plane.normal();
  if (n.z < 0) n = -n;
  slope = std::fabs(n.z);
  const AcGeVector2d down(n.x, n.y);
  const AcGePoint3d far = QzPoly::GetFarPoint(outline, high ? -down : down);
  const AcGePoint3d origin = plane.pointOnPlane();
  const double z = slope > 0.0 ? origin.z - (n.x * (far.x - origin.x) + n.y * (far.y - origin.y)) / n.z : origin.z;
  return AcGePoint3d(far.x, far.y, z);
}

// The lowest and highest point of the hole in one slab and the slab's upward normal. 1 done, 0
// when the slab holds both its elevations itself, -1 when it has no outline elevation data.
struct HoleSpan {
  AcGePoint3d low, high;
  AcGeVector3d normal{0, 0, 1};
};
int SpanInSlab(const CQzAcBan* ban, const AcDbPolyline& hole, HoleSpan& span) {
  const OdBGArea* data = dynamic_cast<const OdBGArea*>(ban->GetBGData());
  if (!data) return -1;
  const int mode = data->GetBGMode();
  if (mode == OdBGData::kBGBoth) return 0;
  const double thickness = ArchRise(ban);
  AcGePoint3d at;
  hole.getPointAt(0, at);
  if (data->IsLean()) {
    AcGePlane plane;
    plane.set(data->GetPtOn1(), data->GetPtOn2(), data->GetPtOn3());
    double slope = 1.0;
    span.low = GetLeanFarPoint(hole, plane, false, slope);
    span.high = GetLeanFarPoint(hole, plane, true, slope);
    // The plane is the slab's top; its thickness is taken across the plane.
    span.low.z -= slope > 0.0 ? thickness / slope : 0.0;
    span.normal = plane.normal();
    if (span.normal.z < 0) span.normal = -span.normal;
    return 1;
  }
  if (data->IsLx()) {
    const double zs[4] = {data->GetPtOn1().z, data->GetPtOn2().z, data->GetPtOn3().z, data->GetPtOn4().z};
    span.low = AcGePoint3d(at.x, at.y, *std::min_element(zs, zs + 4) - thickness);
    span.high = AcGePoint3d(at.x, at.y, *std::max_element(zs, zs + 4));
    return 1;
  }
  double bottom = 0.0, top = 0.0;
  int given = mode;
  if (mode == OdBGData::kBGDing) top = data->GetDingBG();
  else if (mode == OdBGData::kBGDi) bottom = data->GetDiBG();
  else QzFun::GetBGDefault(ban->GetComId(), given, bottom, top);
  if (given & OdBGData::kBGDing) bottom = top - thickness;
  else top = bottom + thickness;
  span.low = AcGePoint3d(at.x, at.y, bottom);
  span.high = AcGePoint3d(at.x, at.y, top);
  return 1;
}

}  // namespace

CBanHoleParm* CTransportBanProp::CreateBanHoleParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CBanHoleParm>();
  QzFun::GetPoly(id, parm->outline);
  AcDbObjectIdArray slabs;
  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcBanHole> guard;
    CQzAcBanHole* hole = nullptr;
    if (guard.OpenObject(hole, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return parm.release();
    hole->GetBan(slabs);
    hole->GetBound(outline);
  }
  AcGePoint3d start;
  outline.getPointAt(0, start);
  parm->lowPt = parm->highPt = start;
  bool first = true;
  for (const AcDbObjectId& slab : slabs) {
    HoleSpan span;
    int read = -1;
    {
      TQzAcDbOpenAcTion<CQzAcBan> guard;
      CQzAcBan* ban = nullptr;
      if (guard.OpenObject(ban, slab, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) continue;
      read = SpanInSlab(ban, outline, span);
    }
    if (read < 0) break;
    if (read == 0) return nullptr;
    // A hole through several slabs reaches from the lowest of them to the highest.
    if (first || span.low.z < parm->lowPt.z) parm->lowPt = span.low;
    if (first || span.high.z > parm->highPt.z) parm->highPt = span.high;
    if (first) parm->normal = span.normal;
    first = false;
  }
  return parm.release();
}
