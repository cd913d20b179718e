// Outline input of the slab and raft commands: walls and beams for the automatic forming, a point
// inside a boundary, outlines traced window by window, rectangles, circles, and the walls and
// offset of the automatic raft.
#include "input/CADInterCmnBan.h"

#include <vector>

#include "arx/ed/input.h"
#include "frame/BanComn.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"

namespace {

// The operations registered under the keys, in order; keys without one are left out.
AcArray<CGjOp*> Ops(const std::vector<int>& keys) {
  AcArray<CGjOp*> ops;
  for (int key : keys) {
    CGjOp* op = nullptr;
    if (CRegistOpSingle::GetMe(key, op) && op != nullptr) ops.append(op);
  }
  return ops;
}

}  // namespace

// The low four bits of mode choose the walls and the next four the beams. Mode 35 is 32 + 3: w
// becomes 2, giving wall types 302, 303, 308 and 301, and beams is 32, which adds the beam keys
// and types. Low bits of 0 make w -1, so no walls are offered.
int CCADInterCmnBan::SelectQiangLiangForBanAuto(int mode, AcArray<AcDbObjectId>& ids) {
  std::vector<int> keys;
  AcArray<int> types;
  const int w = (mode & 15) - 1;
  if (w >= 0 && w <= 6) {
    keys.push_back(CRegistOpSingle::OP_WALL);
    if (w == 2 || w == 3) {
      for (int t : {302, 303, 308, 301}) types.append(t);
    } else if (w == 4 || w == 5) {
      for (int t : {304, 305, 301}) types.append(t);
    } else {
      for (int t : {302, 303, 304, 305, 308, 301}) types.append(t);
    }
  }
  const int beams = mode & 240;
  if (beams == 16 || beams == 32) {
    for (int key : {27, 29, 30}) keys.push_back(key);
    for (int t : {101, 102, 105, 111, 113}) types.append(t);
  }
  CGjSelBase sel;
  sel.SetGjOp(Ops(keys));
  sel.SetFilterComTypeArr(types);
  const int status = sel.DoUserMultiSel();
  if (status == RTNORM) {
    // Collected separately and then appended, so ids the caller already holds are kept.
    AcArray<AcDbObjectId> picked;
    sel.GetSelIdArr(picked);
    ids.append(picked);
  }
  return status;
}

int CCADInterCmnBan::GetBanDrawPt(AcGePoint3d& pt) { return QzFun::cad::QzAcedGetPoint(L"\n 请输入点:", pt); }

int CCADInterCmnBan::GetMtjcDrawPt(AcGePoint3d& pt) { return QzFun::cad::QzAcedGetPoint(L"\n 请输入点:", pt); }

// The loop ends only when a point prompt returns something other than RTNORM, so Enter or Esc is
// the normal way out. Whether an outline was traced shows in outlines, not in the status.
int CCADInterCmnBan::InputBanArea(AcArray<AcDbObjectId>& outlines) {
  TKPubCls::CSetMyLayer layerScope(CCADInterCmnBan::TempLayer());
  CQZSystemVar vars;
  // Object snap is off so that the window corners stay where they are clicked.
  vars.SetOsMode(0);
  AcArray<AcDbObjectId> excluded;
  for (;;) {
    AcArray<AcDbObjectId> boundarySet;
    QzFun::cad::ArxDbgSelSet inView;
    // Selected anew in each pass, so a view changed between windows is taken into account.
    inView.SelEntInView();
    inView.asArray(boundarySet);

    // The boundary command of the pass runs without echoing itself.
    QzCls::cad::CCloseCmdEcho echoOff;
    AcGePoint3d p1, p2;
    int status = QzFun::cad::QzAcedGetPoint(L"\n请输入第一点:", p1);
    if (status != RTNORM) return status;
    status = QzFun::cad::QzAcedGetCorner(p1, L"\n请输入第二点:", p2);
    if (status != RTNORM) return status;

    AcArray<AcDbObjectId> window;
    QzFun::cad::ArxDbgSelSet crossing;
    crossing.crossingSelect(p1, p2);
    crossing.asArray(window);
    // Exclusions add up over successful windows: if the first caught A and the second catches B,
    // the second trace runs on the view without A and B.
    excluded.append(window);
    QzFun::ent::RemoveObjIdArray(boundarySet, excluded);

    AcArray<AcDbObjectId> traced;
    // The first corner doubles as the point the boundary is traced from, so it matters which
    // corner is clicked first.
    CCompLogicBan::Instance()->DoBoundaryCmd(boundarySet, p1, traced);
    if (!traced.isEmpty()) {
      // A new trace replaces the previous one, in the drawing as well as in the list; outlines
      // passed in by the caller go the same way.
      QzFun::ent::Erase(outlines);
      outlines.setLogicalLength(0);
      outlines.append(traced);
    } else {
      // This window found nothing: its members bound the next window again.
      QzFun::ent::RemoveObjIdArray(excluded, window);
    }
  }
}

int CCADInterCmnBan::InputRectCorners(AcGePoint3dArray& corners) {
  AcGePoint3d p1, p2;
  int status = QzFun::cad::QzAcedGetPoint(L"\n请输入第一点:", p1);
  if (status != RTNORM) return status;
  status = QzFun::cad::QzAcedGetCorner(p1, L"\n请输入第二点:", p2);
  if (status != RTNORM) return status;
  // The corners run round the rectangle: (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3), which is
  // counterclockwise. A second corner at (4,-3) makes the run clockwise.
  corners.append(p1);
  corners.append(AcGePoint3d(p2.x, p1.y, p1.z));
  corners.append(p2);
  corners.append(AcGePoint3d(p1.x, p2.y, p2.z));
  return RTNORM;
}

int CCADInterCmnBan::InputCircle(AcDbObjectId& id) {
  CDrawCircle circle(L"\n 请输入圆心:", L"\n 输入半径:");
  if (!circle.DoDrawCircle()) return RTCAN;
  id = circle.GetId();
  if (QzFun::ent::IsObjectValid(id)) CGeLineOpr::RemoveVertexNotNeed(id, 1.0, 3);
  return RTNORM;
}

int CCADInterCmnBan::InputMtjcGenAuto(AcArray<AcDbObjectId>& outlines, double& offset) {
  TKPubCls::CSetMyLayer layerScope(CCADInterCmnBan::TempLayer());
  AcArray<AcDbObjectId> walls;
  int status = SelectWalls(walls);
  if (status != RTNORM) return status;

  CGeAreaArray areas;
  CAreaOprFast opr;
  if (!opr.AnalyseAreas_Large(walls, areas, 0)) return RTERROR;
  // The outlines are handed over before the distance is asked, so a cancel there returns its
  // status with outlines already filled, and the caller has to deal with them.
  AppendAreaOutlines(areas, outlines);

  double value = 0.0;
  status = acedGetReal(L"\n偏移距离<120>:", &value);
  // Enter takes the 120 shown in the prompt; on a cancel offset keeps the caller's value.
  if (status == RTNONE) {
    offset = 120.0;
    return RTNORM;
  }
  if (status == RTNORM) offset = value;
  return status;
}
