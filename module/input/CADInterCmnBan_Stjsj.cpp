// Input of the sump-pit commands: the outline drawn freely, as a rectangle or a circle, or taken
// from a sump pit or a well pit; its edges shown with the slope dialog; the pits to split or
// merge. The outlines and edges an input puts into the drawing are gone when it returns.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "dialogs/DlgJSJPD.h"
#include "frame/BanComn.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "input/Zoom3times.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_view.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/interact_draw_pline.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_move_poly.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

const CString kSource(L".\\CADInterCmnBan_Stjsj.cpp");
constexpr double kPi = 3.14159265358979323846;
constexpr int kSumpPitType = 511;
// A drawn outline enclosing less than this (mm²) is a slip of the hand.
constexpr double kMinOutlineArea = 10.0;
// Where the moved outline's borders are looked for, and how far an offset must be to tell a side.
constexpr double kOnBorderTol = 1.0;
constexpr double kSideOffset = 1e-4;
constexpr double kExtendLength = 1000000.0;
// The slope given to a border the outward move put in between: vertical.
constexpr double kInsertedSlope = 1.5707963;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The enclosed area of a polyline entity, whichever way it runs; 0 when it cannot be read.
double PolylineArea(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* pl = nullptr;
  if (guard.OpenObject(pl, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0.0;
  double area = 0.0;
  pl->getArea(area);
  return std::fabs(area);
}

// The outline's edges as temporary entities in the drawing, the outline taken out of it; the
// first edge's layer is made visible. 0 when there are none.
int ExplodeOutline(const AcDbObjectId& outline, AcDbObjectIdArray& edges) {
  if (!QzPoly::BreakPlToLineAndArc(outline, edges, true) || edges.isEmpty()) return 0;
  QzLayer::HideLayer(QzLayer::GetEntLayer(edges[0]), false);
  return edges.length();
}

// A copy of the outline appended to the working drawing (closed), for its edges to be shown.
AcDbObjectId AppendOutline(const AcDbPolyline& outline) {
  auto pl = std::make_unique<AcDbPolyline>(outline);
  AcDbObjectId id;
  if (!TKPubFun::AppendToDb(pl.get(), id, WorkingDb())) return AcDbObjectId();
  pl.release()->close();
  return id;
}

// The raft's bottom (a project elevation) under the point; 0 without one.
double RaftBottomAt(const AcDbObjectId& raft, const AcGePoint3d& pt) {
  double value = 0.0;
  if (raft.isNull() || !BGOpr::GetDiBGAtPoint(raft, pt, value, 1)) return 0.0;
  return value;
}

// The slope dialog over the edges, a bottom above the raft's one asked about; on OK the bottom
// and the slopes (radians) come back. The caller holds the module's resources.
bool RunSlopeDialog(CDlgJSJPD& dlg, const AcDbObjectIdArray& edges, double raftBottom, AcGeDoubleArray& angles,
                    double& bottom) {
  dlg.m_dMtjcDiBG = raftBottom;
  dlg.SetEdgeIds(edges);
  QzCls::cad::CZoom view(edges, false);
  if (dlg.DoModal() != IDOK) return false;
  bottom = dlg.m_dProjectDiBG;
  CCADInterCmnBan::JSJPDAnglesToRadians(dlg, angles);
  return true;
}

AcGePoint3d VertexAt(const AcDbPolyline& pl, unsigned int i) {
  AcGePoint3d pt;
  pl.getPointAt(i, pt);
  return AcGePoint3d(pt.x, pt.y, 0.0);
}

// The slope of each border of the moved outline, taken from the source edge it came from: a
// border holds the point beside its source edge's middle at that edge's offset (on the side the
// move went). A border the move put in between gets the inserted slope. RTERROR when a border
// of an outline that gained none cannot be traced back.
int SlopesOfMovedOutline(const AcDbPolyline& source, const AcGeDoubleArray& offsets, const AcDbPolyline& moved,
                         const AcGeDoubleArray& sourceSlopes, AcGeDoubleArray& slopes) {
  CGeBorderArray from, to;
  AreaOpr::GetBorderFrom(source, from);
  AreaOpr::GetBorderFrom(moved, to);
  const int count = std::min(static_cast<int>(from.GetSize()), offsets.length());
  auto probe = [&](int j, double side) {
    const CGeBorder& b = from[j];
    const AcGePoint3d mid = b.GetPointLCent();
    return mid + b.GetLeftVector(mid).normal() * (side * offsets[j]);
  };
  auto onAny = [&](const CGeBorder& border, double side) {
    for (int j = 0; j < count; ++j)
      if (border.IsPtOn(probe(j, side), kOnBorderTol)) return true;
    return false;
  };
  double side = -1.0;
  for (int i = 0; i < count && side < 0; ++i) {
    if (offsets[i] < kSideOffset) continue;
    for (int k = 0; k < to.GetSize(); ++k)
      if (to[k].IsPtOn(probe(i, 1.0), kOnBorderTol)) {
        side = 1.0;
        break;
      }
  }
  int inserted = 0;
  for (int k = 0; k < to.GetSize(); ++k) {
    bool traced = onAny(to[k], side);
    if (!traced && to.GetSize() == from.GetSize()) {
      CGeBorder longer = to[k];
      AcGePoint3d end;
      longer.Extend(kExtendLength, 1, end);
      longer.Extend(kExtendLength, 0, end);
      if (!onAny(longer, side)) return RTERROR;
      traced = true;
    }
    if (!traced) {
      slopes.append(kInsertedSlope);
      ++inserted;
      continue;
    }
    const int index = k - inserted;
    if (index >= sourceSlopes.length()) return RTERROR;
    slopes.append(sourceSlopes[index]);
  }
  return RTNORM;
}

}  // namespace

void CCADInterCmnBan::JSJPDAnglesToRadians(const CDlgJSJPD& dialog, AcGeDoubleArray& out) {
  out.setLogicalLength(0);
  for (double degrees : dialog.m_arrAngles) out.append(degrees / 180.0 * kPi);
}

int CCADInterCmnBan::InputSTJSJFreeOutline(AcDbObjectId& outline) {
  CDrawPLine draw(1, 0x1111);
  draw.SetCanInterSelf(0);
  int result = RTERROR;
  while (draw.DoLxDraw()) {
    AcDbObjectId id;
    if (!draw.GetZxId(id, 1)) continue;
    QzPoly::SetClose(id, 1);
    if (PolylineArea(id) < kMinOutlineArea) {
      AfxMessageBox(L"面积过小,请重绘!", MB_OK);
      QzFun::ent::Erase(id, true);
      continue;
    }
    if (CQZGeoOpr::Instance()->IsSelfIntersect(id)) {
      AfxMessageBox(L"不能自相交,请重绘!", MB_OK);
      QzFun::ent::Erase(id, true);
      continue;
    }
    outline = id;
    result = RTNORM;
    break;
  }
  acedUpdateDisplay();
  return result;
}

int CCADInterCmnBan::InputSTJSJRectOutline(AcDbObjectId& outline) {
  CDrawRec draw;
  if (!draw.DoDrawRec() || draw.GetId().isNull()) return RTERROR;
  outline = draw.GetId();
  return RTNORM;
}

int CCADInterCmnBan::InputSTJSJCircleOutline(AcDbObjectId& outline) {
  CDrawCircle draw;
  if (!draw.DoDrawCircle() || draw.GetId().isNull()) return RTERROR;
  outline = draw.GetId();
  return RTNORM;
}

int CCADInterCmnBan::InputSTJSJPD(AcDbObjectId outline, AcDbObjectId raft, AcDbPolyline& copy,
                                  AcGeDoubleArray& angles, double& bottom) {
  copy = AcDbPolyline();
  angles.setLogicalLength(0);
  // The drawn outline is this input's to take out of the drawing, whichever way it ends.
  QzCls::ent::CEraseEnt drawn(outline);
  AcGePoint3d sample;
  {
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    if (guard.OpenObject(pl, outline, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
      AcGePoint2d pt;
      double bulge = 0.0;
      pl->getPointAt(i, pt);
      pl->getBulgeAt(i, bulge);
      copy.addVertexAt(i, pt, bulge);
    }
    copy.setClosed(true);
    if (copy.numVerts() > 0) sample = VertexAt(copy, copy.numVerts() - 1);
  }
  AcDbObjectIdArray edges;
  if (!ExplodeOutline(outline, edges)) return RTERROR;
  QzCls::ent::CEraseEnt edgeEraser(edges);
  Zoom3times zoom(edges, 0);
  const double raftBottom = RaftBottomAt(raft, sample);

  CModuleResourceScope resources;
  CDlgJSJPD dlg(0, 0, nullptr, nullptr);
  return RunSlopeDialog(dlg, edges, raftBottom, angles, bottom) ? RTNORM : RTCAN;
}

int CCADInterCmnBan::SelectSTJSJToSplit(AcArray<AcDbObjectId>& ids) {
  ids.setLogicalLength(0);
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kSumpPitType});
  return TKPubFun::SelectGJ(L"\n 请选择实体集水井:", CRegistOpSingle::OP_STJSJ, 0, ids);
}

int CCADInterCmnBan::SelectSTJSJToMerge(AcArray<AcDbObjectId>& ids) { return SelectSTJSJToSplit(ids); }

int CCADInterCmnBan::InputSetSTJSJ(const AcDbObjectId& pit, AcGeDoubleArray& angles, double& bottom) {
  angles.setLogicalLength(0);
  TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
  CQzAcSTJSJ* p = nullptr;
  if (guard.OpenObject(p, pit, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
  if (p->GetSingleJSJNum() != 1) {
    guard.CloseAction();
    UIFunction::QZMessageBox(L"无法设置参数", L"", 0);
    return RTERROR;
  }
  AcDbPolyline outline;
  p->GetPolyline(0, outline);
  const AcGePoint3d sample = outline.numVerts() > 0 ? VertexAt(outline, 0) : AcGePoint3d();
  const AcDbObjectId shown = AppendOutline(outline);
  QzCls::ent::CEraseEnt temporary(shown);
  if (shown.isNull()) return RTERROR;

  AcDbObjectIdArray rafts;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcMtjc::desc(), rafts);
  const AcDbObjectId raft = TKPubFun::GetLargeIntersect(outline, rafts);
  const double raftBottom = QzFun::ent::IsObjectValid(raft) ? RaftBottomAt(raft, sample) : 0.0;

  AcDbObjectIdArray edges;
  if (!ExplodeOutline(shown, edges)) return RTERROR;
  QzCls::ent::CEraseEnt edgeEraser(edges);
  CModuleResourceScope resources;
  CDlgJSJPD dlg(0, 1, p, nullptr);
  return RunSlopeDialog(dlg, edges, raftBottom, angles, bottom) ? RTNORM : RTERROR;
}

int CCADInterCmnBan::InputGenSTJSJ(const AcDbObjectId& pitOfWell, AcDbPolyline& outline, AcGeDoubleArray& angles,
                                   double& bottom) {
  angles.setLogicalLength(0);
  AcDbPolyline source;
  {
    TQzAcDbOpenAcTion<CQzAcPitOfWell> guard;
    CQzAcPitOfWell* well = nullptr;
    if (guard.OpenObject(well, pitOfWell, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
    if (!well->GetBound(source)) return RTERROR;
  }
  source.setClosed(true);
  const AcGePoint3d sample = source.numVerts() > 0 ? VertexAt(source, 0) : AcGePoint3d();
  const AcDbObjectId shown = AppendOutline(source);
  QzCls::ent::CEraseEnt temporary(shown);
  AcDbObjectIdArray edges;
  if (shown.isNull() || !ExplodeOutline(shown, edges)) return RTERROR;
  QzCls::ent::CEraseEnt edgeEraser(edges);

  CString ks;
  CComponentsContainer::GetComAttribute(TKPubFun::GetComIdFromObjId(pitOfWell), L"KS", ks);
  const double depth = std::wcstod(ks.GetString(), nullptr);
  int first = 0, second = 0;
  CString host;
  double raftBottom = 0.0;
  if (CQZGeoOpr::Instance()->GetSimpleInfo(pitOfWell, APP_NAME::WELL, first, second, host))
    raftBottom = RaftBottomAt(QzFun::cad::Str2Id(host, WorkingDb()), sample);

  AcGeDoubleArray radians, offsets;
  {
    CModuleResourceScope resources;
    CDlgJSJPD dlg(0, 0, nullptr, nullptr);
    dlg.m_nPitMode = 1;
    dlg.SetProjectDiBG(raftBottom - depth);
    if (!RunSlopeDialog(dlg, edges, raftBottom, radians, bottom)) return RTERROR;
    offsets = dlg.m_arrOffsets;
  }
  // The offsets move each edge outward; the move takes a positive offset to an edge's right,
  // which is outward only for an outline running counter-clockwise.
  if (!QzPoly::IsConterClock(source))
    for (double& d : offsets) d = -d;
  if (!CMovePoly::MovePolyClosed(source, offsets, outline, 1, 0.087, 1.0)) {
    UIFunction::QZMessageBox(L"无法形成实体集水井", L"", 0);
    return RTERROR;
  }
  return SlopesOfMovedOutline(source, offsets, outline, radians, angles);
}
