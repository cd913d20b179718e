// Roof edges and roofs: roof edge lines offset from wall outlines, and roof slabs inclined in
// the plane of one eave, split along the ridge of two eaves, or one per face of a multi-slope
// roof.
#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/line2d.h"
#include "arx/ge/line3d.h"
#include "arx/ge/plane.h"
#include "arx/ge/tol.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_param.h"
#include "suite/QzArxCore/geo_rect.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr int kRtError = -5001;
constexpr int kComTypeRoofEdge = 1003;
// The split line reaches this far beyond the outline at both ends.
constexpr double kRidgeReach = 100.0;
const CString kSource = CString(__FILE__);

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

AcGeTol PointTolerance(double equalPoint) {
  AcGeTol tol;
  tol.setEqualPoint(equalPoint);
  return tol;
}

// The current component's layer, current for the span of a roof build.
class CCurComLayerScope {
 public:
  CCurComLayerScope() : record_(Record()), scope_(record_) {}

 private:
  static TKPubCls::GjLayerParam_T Record() {
    TKPubCls::GjLayerParam_T record;
    CComsService::Instance()->GetCurGjLayerParam(record, -1000);
    return record;
  }
  TKPubCls::GjLayerParam_T record_;
  TKPubCls::CSetMyLayer scope_;
};

int CannotForm() {
  acutPrintf(L"\n不能形成板");
  return kRtError;
}

// Whether the point lies on the slab's outline in plan (within 1.0): the eave points stand at the
// eave height, the outline at the slab's own elevation.
bool OnOutlineInPlan(const AcDbObjectId& slab, const AcGePoint3d& pt) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return true;
  AcDbPolyline outline;
  if (!ban->GetBound(outline)) return true;
  guard.CloseAction();
  AcGePoint3d atOutline(pt.x, pt.y, outline.elevation());
  double param = 0.0;
  return QzFun::ent::GetParamAtPoint(outline, atOutline, param, 1.0) == 1;
}

}  // namespace

int CCompLogicBan::DrawWmEdgeAuto(AcArray<AcDbObjectId> outlines, double offset) {
  TKPubCls::GjLayerParam_T layer;
  CComsService::Instance()->GetGjLayerParamByComType(kComTypeRoofEdge, layer, -1000);
  TKPubCls::CSetMyLayer layerScope(layer);
  QzCls::ent::CEraseEnt eraseInputs(outlines);
  for (const AcDbObjectId& id : outlines) {
    AcDbPolyline copy;
    {
      TQzAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* source = nullptr;
      if (guard.OpenObject(source, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) continue;
      QzPoly::AssignPoly(*source, copy);
    }
    QzPoly::RemoveVertexNotNeed(copy, PointTolerance(1.0), 3);
    auto edge = std::make_unique<AcDbPolyline>();
    if (!CQZGeoOpr::Instance()->MoveSimplePoly_Spec(copy, offset, edge.get())) continue;
    QzPoly::RemoveVertexNotNeed(*edge, PointTolerance(1.0), 3);
    CGeLineOpr::Instance()->DealWithSelfIntersect(*edge);
    AcDbObjectId added;
    // One that the drawing refuses is deleted with the pointer.
    if (TKPubFun::AppendToDb(edge.get(), added, WorkingDb())) edge.release()->close();
  }
  return 1;
}

int CCompLogicBan::DrawWmSingleSlope(AcDbObjectId outline, AcGePoint3dArray& points) {
  CCurComLayerScope layer;
  AcDbObjectId id;
  const int rc = CreateBanFromEnt(GetCurComID(), outline, id);
  if (rc != kRtNorm) return rc;
  SetXBanByPoints(id, points);
  return kRtNorm;
}

int CCompLogicBan::DrawWmTwoSlope(AcDbObjectId outline, AcGePoint3dArray& points1, AcGePoint3dArray& points2) {
  CCurComLayerScope layer;
  const int comId = GetCurComID();
  if (points1.length() < 3 || points2.length() < 3) return CannotForm();
  AcDbObjectId whole;
  const int rc = CreateBanFromEnt(comId, outline, whole);
  if (rc != kRtNorm) return rc;
  QzCls::ent::CEraseWhenQuit eraseWhole(whole);

  const AcGePlane a(points1[0], points1[1], points1[2]);
  const AcGePlane b(points2[0], points2[1], points2[2]);
  AcGeLine3d ridge;
  if (!a.intersectWith(b, ridge, AcGeContext::gTol)) return CannotForm();
  AcGeVector3d d = ridge.direction();
  d.normalize(AcGeContext::gTol);

  AcGePoint3d far1, far2;
  {
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    if (guard.OpenObject(pl, outline, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return kRtError;
    far1 = QzPoly::GetFarPoint(*pl, AcGeVector2d(d.x, d.y));
    far2 = QzPoly::GetFarPoint(*pl, AcGeVector2d(-d.x, -d.y));
  }
  AcGePoint3dArray samples;
  ridge.getSamplePoints(2, samples);
  const AcGeLine2d plan(AcGePoint2d(samples[0].x, samples[0].y), AcGePoint2d(samples[1].x, samples[1].y));
  const AcGeVector2d reach(d.x * kRidgeReach, d.y * kRidgeReach);
  const AcGePoint2d q1 = QzFun::geo::GetProjectionPoint(AcGePoint2d(far1.x, far1.y), plan) + reach;
  const AcGePoint2d q2 = QzFun::geo::GetProjectionPoint(AcGePoint2d(far2.x, far2.y), plan) - reach;

  auto line = std::make_unique<AcDbPolyline>();
  line->addVertexAt(0, q1, 0.0, -1.0, -1.0);
  line->addVertexAt(1, q2, 0.0, -1.0, -1.0);
  AcDbObjectId split;
  // A line the drawing refuses is deleted with the pointer.
  if (!TKPubFun::AppendToDb(line.get(), split, WorkingDb())) return CannotForm();
  line.release()->close();
  QzCls::ent::CEraseWhenQuit eraseSplit(split);

  CGeAreaArray areas;
  CAreaOprFast opr;
  opr.SplitAreas(AcDbObjectIdArray{whole}, AcDbObjectIdArray{split}, areas);
  if (areas.IsEmpty()) return CannotForm();
  AcArray<AcDbObjectId> pieces;
  CreateBanFromAreasCurCom(areas, pieces);
  if (pieces.length() < 2) {
    // A failed roof leaves nothing of its own behind, so the outline can be tried again.
    QzFun::ent::Erase(pieces);
    return CannotForm();
  }
  const bool firstTakesA = OnOutlineInPlan(pieces[0], points1[0]);
  SetXBanByPoints(pieces[0], firstTakesA ? points1 : points2);
  SetXBanByPoints(pieces[1], firstTakesA ? points2 : points1);
  return kRtNorm;
}
