// Roof edges and roofs: roof edge lines offset from wall outlines, and roof slabs inclined in
// the plane of one eave, split along the ridge of two eaves, or one per face of a multi-slope
// roof.
#include <memory>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/line2d.h"
#include "arx/ge/line3d.h"
#include "arx/ge/plane.h"
#include "arx/ge/tol.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "logic/PDInfo.h"
#include "suite/QzArxCore/ent_param.h"
#include "suite/QzArxCore/err_log.h"
#include "suite/QzArxCore/geo_rect.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/roof_planes.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr int kRtError = -5001;
constexpr int kComTypeRoofEdge = 1003;
// The split line reaches this far beyond the outline at both ends.
constexpr double kRidgeReach = 100.0;
// An eave plane's third point lies this far inside its eave.
constexpr double kEaveInward = 100.0;
constexpr int kArcSamples = 10;
// Eave points closer than this make no eave between them.
constexpr double kSameEavePoint = 1.0;
constexpr double kHalfPi = 1.5707963267948966;
const CString kSource = CString(__FILE__);

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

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

struct EavePoint {
  AcGePoint3d at;
  double slope, height;
};

// The eave points of the outline's borders, one record per border: each border's start and,
// after an arc's start, the points inside the arc. A point within 1.0 of the one before (the
// last one of the first) gives no eave and is dropped.
std::vector<EavePoint> EavePoints(const CGeBorderArray& borders, const CArray<PDInfo, PDInfo&>& records) {
  std::vector<EavePoint> raw;
  for (int i = 0; i < borders.GetSize(); ++i) {
    const PDInfo& r = records[i];
    raw.push_back({borders[i].GetPointBegin(), r.slope, r.height});
    if (!borders[i].IsArc()) continue;
    AcGePoint3dArray samples;
    borders[i].GetSamplePoints(kArcSamples, samples);
    for (const AcGePoint3d& p : samples) raw.push_back({p, r.slope, r.height});
  }
  auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y)) <= kSameEavePoint;
  };
  std::vector<EavePoint> kept;
  for (const EavePoint& e : raw)
    if (kept.empty() || !same(kept.back().at, e.at)) kept.push_back(e);
  while (kept.size() > 1 && same(kept.back().at, kept.front().at)) kept.pop_back();
  return kept;
}

}  // namespace

void ReversePlaneArray(CArray<CPlaneWM*>& planes) {
  const INT_PTR n = planes.GetSize();
  for (INT_PTR i = 0; i < n / 2; ++i) {
    CPlaneWM* t = planes[i];
    planes[i] = planes[n - 1 - i];
    planes[n - 1 - i] = t;
  }
}

int CCompLogicBan::DrawWmEdgeAuto(AcArray<AcDbObjectId> outlines, double offset) {
  const auto layer = CComLayerScope::OfType(kComTypeRoofEdge);
  QzCls::ent::CEraseEnt eraseInputs(outlines);
  for (const AcDbObjectId& id : outlines) {
    AcDbPolyline copy;
    {
      TQzAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* source = nullptr;
      if (guard.OpenObject(source, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) continue;
      QzPoly::AssignPoly(*source, copy);
    }
    QzPoly::RemoveVertexNotNeed(copy, 1.0, 3);
    auto edge = std::make_unique<AcDbPolyline>();
    if (!CQZGeoOpr::Instance()->MoveSimplePoly_Spec(copy, offset, edge.get())) continue;
    QzPoly::RemoveVertexNotNeed(*edge, 1.0, 3);
    CGeLineOpr::Instance()->DealWithSelfIntersect(*edge);
    AcDbObjectId added;
    // One that the drawing refuses is deleted with the pointer.
    if (TKPubFun::AppendToDb(edge.get(), added, WorkingDb())) edge.release()->close();
  }
  return 1;
}

int CCompLogicBan::DrawWmSingleSlope(AcDbObjectId outline, AcGePoint3dArray& points) {
  CComLayerScope layer;
  AcDbObjectId id;
  const int rc = CreateBanFromEnt(GetCurComID(), outline, id);
  if (rc != kRtNorm) return rc;
  SetXBanByPoints(id, points);
  return kRtNorm;
}

int CCompLogicBan::DrawWmTwoSlope(AcDbObjectId outline, AcGePoint3dArray& points1, AcGePoint3dArray& points2) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  if (points1.length() < 3 || points2.length() < 3) return CannotForm();
  AcDbObjectId whole;
  const int rc = CreateBanFromEnt(comId, outline, whole);
  if (rc != kRtNorm) return rc;
  // Erased however the build ends: a roof that cannot be formed leaves no flat slab nobody asked for.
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

int CCompLogicBan::DrawWmMultiSlope(AcDbObjectId outline, CArray<PDInfo, PDInfo&>& records) {
  CArray<PDInfo, PDInfo&> slopes;
  slopes.Copy(records);
  // The planes belong to the build, whichever way it ends.
  std::vector<std::unique_ptr<CPlaneWM>> owned;
  CArray<CPlaneWM*> planes;
  try {
    CComLayerScope layer;
    const int comId = GetCurComID();
    CGeLineOpr::Instance()->RemoveVertexNotNeed(outline, 1.0, 3);
    AcDbPolyline copy;
    QzPoly::AssignPoly(outline, copy);
    if (!QzPoly::IsConterClock(copy)) {
      // Reversed keeping its start vertex, edge i becomes edge n - 1 - i: each record follows its edge.
      QzPoly::ReservePlStartPt(outline);
      QzPoly::ReservePlStartPt(copy);
      const INT_PTR n = slopes.GetSize();
      for (INT_PTR i = 0; i < n / 2; ++i) {
        PDInfo t = slopes[i];
        slopes[i] = slopes[n - 1 - i];
        slopes[n - 1 - i] = t;
      }
    }
    CGeBorderArray borders;
    QzFun::GetBorderFrom(copy, borders);
    if (borders.GetSize() != slopes.GetSize()) return kRtError;
    const std::vector<EavePoint> eaves = EavePoints(borders, slopes);

    AcGeVector3d normal(0, 0, 1);
    QzPoly::GetPolyDirc(copy, normal);
    const bool up = normal.isEqualTo(AcGeVector3d(0, 0, 1), AcGeContext::gTol);
    const size_t n = eaves.size();
    for (size_t k = 0; k < n; ++k) {
      const EavePoint& e = eaves[k];
      const EavePoint& f = eaves[(k + 1) % n];
      const AcGePoint3d a(e.at.x, e.at.y, e.height), b(f.at.x, f.at.y, f.height);
      AcGeVector3d v = b - a;
      v.rotateBy(kHalfPi, normal);
      v.normalize(AcGeContext::gTol);
      AcGePoint3d p = a + (b - a) / 2.0 + v * kEaveInward;
      p.z += e.slope * kEaveInward;
      owned.push_back(up ? std::make_unique<CPlaneWM>(a, b, p) : std::make_unique<CPlaneWM>(b, a, p));
      planes.Add(owned.back().get());
    }
    if (normal.isEqualTo(AcGeVector3d(0, 0, -1), AcGeContext::gTol)) ReversePlaneArray(planes);

    const INT_PTR m = planes.GetSize();
    for (INT_PTR i = 0; i < m; ++i) {
      CPlaneWM* plane = planes[i];
      AcGeLine3d line;
      if (!plane->Intersect(*planes[(i + m - 1) % m], line)) return 0;
      plane->AppendIntersectLine(line);
      if (!plane->Intersect(*planes[(i + 1) % m], line)) return 0;
      plane->AppendIntersectLine(line);
    }

    CArray<AcGePoint3dArray> faces;
    MultiPD::GetSpaceWM(planes, faces);
    int made = 0;
    for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
      AcGeDoubleArray bulges;
      for (int k = 0; k < faces[i].length(); ++k) bulges.append(0.0);
      AcDbObjectId id;
      if (CreateBanFromPts(comId, faces[i], bulges, id) != kRtNorm) continue;
      SetXBanByPoints(id, faces[i]);
      ++made;
    }
    return made > 0 ? kRtNorm : kRtError;
  } catch (...) {
    acutPrintf(L"多坡屋面生成失败!");
    QzCls::oth::CErrLog::PrintErrorMsg(L"多坡屋面生成失败!", 4001);
    return kRtError;
  }
}
