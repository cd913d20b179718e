// Roof and ridge-line input: roof edges from walls or drawn, the eave edges of single- and
// two-slope roofs with their heights and slopes, the per-edge slopes of a multi-slope roof, and
// the slab edges a ridge line is made of.
#include <cmath>
#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "dialogs/DlgMultiPD.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "input/Zoom3times.h"
#include "logic/CompLogicBan.h"
#include "logic/PDInfo.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_highlight.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/geo_rect.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_pick.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/interact_singlesel.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kComTypeRoofEdge = 1003;
constexpr int kComTypeBan = 401;
constexpr int kComTypeWjx = 409;
constexpr int kOpBan = 20;
const CString kSource = CString(__FILE__);

TKPubCls::GjLayerParam_T RoofEdgeLayer() {
  TKPubCls::GjLayerParam_T record;
  CComsService::Instance()->GetGjLayerParamByComType(kComTypeRoofEdge, record, -1000);
  return record;
}

// The drawn roof edge closed: RTNORM, or RTERROR when there is none or it cannot be opened.
int CloseRoofEdge(const AcDbObjectId& id) {
  if (id.isNull()) return RTERROR;
  TQzAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* pl = nullptr;
  if (guard.OpenObject(pl, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
  pl->setClosed(true);
  return RTNORM;
}

// A drawn roof edge enclosing less than this (mm²) is a slip of the hand.
constexpr double kMinRoofEdgeArea = 10.0;

// Picks an entity until the user gives one, Enter or Esc.
int PickOutline(AcDbObjectId& outline, AcGePoint3d& pickPoint, const wchar_t* prompt) {
  for (;;) {
    const int rc = QzFun::cad::SingleSel(outline, pickPoint, prompt);
    if (rc == RTNORM || rc == RTNONE || rc == RTCAN) return rc;
  }
}

// The temporary edges of a roof edge outline, one line or arc per segment in segment order,
// erased when the scope ends.
class CRoofEdges {
 public:
  explicit CRoofEdges(const AcDbObjectId& outline) {
    QzPoly::BreakPlToLineAndArc(outline, edges_, false);
    erase_.Append(edges_);
  }
  const AcArray<AcDbObjectId>& Ids() const { return edges_; }
  bool Empty() const { return edges_.isEmpty(); }
  // The layer the edges lie on is made visible (the roof edge layers alone are shown).
  void ShowTheirLayer() const {
    if (!edges_.isEmpty()) QzLayer::HideLayer(QzLayer::GetEntLayer(edges_[0]), false);
  }

 private:
  AcArray<AcDbObjectId> edges_;
  QzCls::ent::CEraseEnt erase_;
};

// The edge of the outline nearest the pick point, or -1.
int EdgeAt(const AcDbObjectId& outline, const AcGePoint3d& pickPoint, int count) {
  AcGePoint3d near;
  const int index = QzPoly::GetPtIndex(outline, pickPoint, near);
  return index >= 0 && index < count ? index : -1;
}

// The roof edge layers alone in sight, a picked roof edge and its first eave edge: RTNORM with the
// edge's index, or the status to end with.
int PickFirstEave(AcDbObjectId& outline, const wchar_t* prompt, bool clean, std::unique_ptr<CRoofEdges>& edges,
                  int& index) {
  AcGePoint3d pickPoint;
  const int rc = PickOutline(outline, pickPoint, prompt);
  if (rc != RTNORM) return rc;
  if (clean) CGeLineOpr::Instance()->RemoveVertexNotNeed(outline, 1.0, 3);
  edges = std::make_unique<CRoofEdges>(outline);
  if (edges->Empty()) return RTERROR;
  edges->ShowTheirLayer();
  index = EdgeAt(outline, pickPoint, edges->Ids().length());
  if (index < 0) return RTERROR;
  if (QzFun::ent::IsArc(edges->Ids()[index])) {
    acutPrintf(L"\n不能选择弧形的边");
    return RTERROR;
  }
  return RTNORM;
}

}  // namespace

int CCADInterCmnBan::InputWmEdgeAuto(AcArray<AcDbObjectId>& outlines, double& offset) {
  TKPubCls::CSetMyLayer layerScope(TempLayer());
  AcArray<AcDbObjectId> picked;
  int status = SelectWalls(picked);
  if (status != RTNORM) return status;

  // The areas run along the walls' centre lines, which the wall-side offset moves out to the
  // outer faces; the walls' own outlines lie on the faces already and leave out each joint's corner.
  CGeBorderArray centres;
  for (int i = 0; i < picked.length(); ++i)
    if (const std::unique_ptr<CGeBorder> centre{CGeLineOpr::CreateBorder(picked[i])}) centres.Add(*centre);
  CGeAreaArray areas;
  CAreaOprFast opr;
  if (!opr.AnalyseAreas_Large(centres, areas, 0)) return RTERROR;
  CCompLogicBan::Instance()->OffsetAreasByWallBase(7, areas);
  AcArray<AcDbObjectId> made;
  AppendAreaOutlines(areas, made);
  double value = 0.0;
  status = acedGetReal(L"\n偏移距离<500>:", &value);
  if (status == RTNONE) {
    value = 500.0;
    status = RTNORM;
  }
  if (status != RTNORM) {
    // The outlines only serve the build that follows a given distance.
    QzFun::ent::Erase(made);
    return status;
  }
  offset = value;
  outlines.append(made);
  return RTNORM;
}

int CCADInterCmnBan::InputWmEdgeFree() {
  TKPubCls::CSetMyLayer layerScope(RoofEdgeLayer());
  for (;;) {
    CDrawZx draw;
    if (!draw.DoLxDraw()) return RTERROR;
    const int rc = CloseRoofEdge(draw.GetZxId());
    if (rc != RTNORM || std::fabs(QzFun::geo::GetArea(draw.GetZxId())) >= kMinRoofEdgeArea) return rc;
    // Two points, or points on one line, enclose nothing a roof could stand on.
    AfxMessageBox(L"面积过小,请重绘!", MB_OK);
    QzFun::ent::Erase(draw.GetZxId(), true);
  }
}

int CCADInterCmnBan::InputWmEdgeRect() {
  TKPubCls::CSetMyLayer layerScope(RoofEdgeLayer());
  CDrawRec draw;
  return draw.DoDrawRec() ? CloseRoofEdge(draw.GetId()) : RTERROR;
}

int CCADInterCmnBan::InputWmEdgeSlope(const AcDbObjectId& outline, const AcDbObjectId& edge,
                                      AcGePoint3dArray& points) {
  double height = 0.0;
  int rc = acedGetReal(L"\n输入高度:", &height);
  if (rc != RTNORM) return rc;
  double angle = 0.0, slope = 0.0;
  bool typedSlope = false;
  for (;;) {
    acedInitGet(0, L"I-坡度");
    rc = acedGetReal(L"\n请输入坡度角:[I-坡度]", &angle);
    if (rc == RTKWORD) {
      acedInitGet(0, L"A-坡度角");
      if (acedGetReal(L"\n请输入坡度:[A-坡度角]", &slope) == RTNORM) {
        typedSlope = true;
        break;
      }
      continue;
    }
    if (rc == RTNONE) continue;
    if (rc != RTNORM) return rc;
    // A face at 90 degrees or more has no slope to build a plane from.
    if (std::fabs(angle) >= 90.0) {
      acutPrintf(L"\n坡度角必须在-90度与90度之间");
      continue;
    }
    break;
  }
  if (!typedSlope) slope = std::tan(angle / 180.0 * kPi);

  AcGePoint3d s, e;
  {
    TQzAcDbOpenAcTion<AcDbLine> guard;
    AcDbLine* line = nullptr;
    if (guard.OpenObject(line, edge, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    s = line->startPoint();
    e = line->endPoint();
  }
  const AcGeVector3d v = e - s;
  const AcGePoint3d m = s + v / 2.0;
  AcGeVector3d n = v;
  n.rotateBy(kPi / 2.0, AcGeVector3d::kZAxis);
  n.normalize(AcGeContext::gTol);
  const AcGePoint3d test = m + n * 2.0;
  AcGePoint3d p = CQZGeoOpr::Instance()->IsPtIn(test, outline) ? m + n * 100.0 : m - n * 100.0;
  s.z = height;
  e.z = height;
  p.z = height + 100.0 * slope;
  points.append(s);
  points.append(e);
  points.append(p);
  return RTNORM;
}

int CCADInterCmnBan::InputWmSingleSlope(AcDbObjectId& outline, AcGePoint3dArray& points) {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kComTypeRoofEdge});
  std::unique_ptr<CRoofEdges> edges;
  int index = -1;
  const int rc = PickFirstEave(outline, L"\n请选择轮廓线:", true, edges, index);
  if (rc != RTNORM) return rc;
  const AcDbObjectId eave = edges->Ids()[index];
  QzFun::ent::HighLight(eave, true);
  QzCls::ent::CHideEnt hideOutline(outline);
  return InputWmEdgeSlope(outline, eave, points);
}

int CCADInterCmnBan::InputWmTwoSlope(AcDbObjectId& outline, AcGePoint3dArray& points1, AcGePoint3dArray& points2) {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kComTypeRoofEdge});
  std::unique_ptr<CRoofEdges> edges;
  int first = -1;
  int rc = PickFirstEave(outline, L"\n请选择轮廓线:", false, edges, first);
  if (rc != RTNORM) return rc;
  const AcArray<AcDbObjectId>& ids = edges->Ids();
  QzFun::ent::HighLight(ids[first], true);
  QzCls::ent::CHideEnt hideOutline(outline);
  rc = InputWmEdgeSlope(outline, ids[first], points1);
  if (rc != RTNORM) return rc;

  const int n = ids.length();
  for (;;) {
    AcDbObjectId picked;
    AcGePoint3d pickPoint;
    const int picking = QzFun::cad::SingleSel(picked, pickPoint, L"\n选择一不相邻边:");
    if (picking == RTCAN || picking == RTNONE) return RTERROR;
    // A miss, the hidden outline itself or anything else is no edge to slope: asked again.
    const int second = picking == RTNORM ? ids.find(picked) : -1;
    if (second < 0) {
      acutPrintf(L"\n请选择轮廓线上的一条边");
      continue;
    }
    // The second eave must give the ridge a plane to meet: another straight edge, not a
    // neighbour of the first.
    // The same edge twice gives the ridge no second plane: refused, where it would build nothing.
    if (second == first) {
      acutPrintf(L"\n不能选择同一条边");
      continue;
    }
    if (second == (first + 1) % n || first == (second + 1) % n) {
      acutPrintf(L"\n不能选择相邻边");
      continue;
    }
    if (QzFun::ent::IsArc(picked)) {
      acutPrintf(L"\n不能选择弧形的边");
      continue;
    }
    QzFun::ent::HighLight(picked, true);
    return InputWmEdgeSlope(outline, picked, points2);
  }
}

int CCADInterCmnBan::InputWmMultiSlope(AcDbObjectId& outline, CArray<PDInfo, PDInfo&>& slopes) {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kComTypeRoofEdge});
  AcGePoint3d pickPoint;
  const int rc = PickOutline(outline, pickPoint, L"\n 请选择轮廓线:");
  if (rc != RTNORM) return rc;
  CGeLineOpr::Instance()->RemoveVertexNotNeed(outline, 1.0, 3);
  if (qzcommon::CompareDbl(QzFun::geo::GetArea(outline), 0.0) == 0) return RTERROR;
  CRoofEdges edges(outline);
  if (edges.Empty()) return RTERROR;
  const TKPubCls::GjLayerParam_T temp = TempLayer();
  QzLayer::CreateNewLayer(temp.layerName, temp.param);
  for (const AcDbObjectId& id : edges.Ids()) QzLayer::SetLayer(id, temp.layerName);
  edges.ShowTheirLayer();

  CModuleResourceScope resources;
  CDlgMultiPD dlg(nullptr);
  dlg.SetEdgeIds(edges.Ids());
  Zoom3times zoom(edges.Ids(), 0);
  if (dlg.DoModal() != IDOK) return RTCAN;
  dlg.GetPDInfos(slopes);
  return RTNORM;
}

bool CCADInterCmnBan::ConfirmWjxGenAuto() {
  return UIFunction::QZMessageBox(L"将删除现有屋脊线，是否继续!", L"", MB_ICONINFORMATION | MB_YESNO) == IDYES;
}

int CCADInterCmnBan::SelectBanEdgesForWjx(AcDbObjectId& slab, CArray<CGeBorder, CGeBorder&>& borders) {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kComTypeBan, kComTypeWjx});
  AcDbObjectIdArray picked;
  if (TKPubFun::SelectGJ(L"\n 请选择板:", kOpBan, 1, picked) != RTNORM || picked.isEmpty()) return 0;
  slab = picked[0];
  AcDbPolyline outline;
  if (!TKPubFun::GetBound(slab, outline)) return 0;
  CEdgePieceScope pieces(slab, outline);
  AcDbObjectIdArray lines;
  CHighLightManager highlight;
  const int rc = QzFun::cad::SelectLineAndArcFromUser(lines, CString(), false);
  highlight.Append(lines);
  if (rc == RTNONE) return 1;
  if (rc != RTNORM) return 0;
  for (const AcDbObjectId& id : lines) {
    CGeBorder* border = CGeLineOpr::Instance()->CreateBorder(id);
    if (!border) continue;
    border->SetAttachObj(slab);
    borders.Add(*border);
    delete border;
  }
  return 1;
}
