// The elevation of a picked point (typed against the floor or the project, or taken from a
// floor finish, ceiling, slab or roof there), the sloped slab and raft inputs (three support
// points, or a base line with an angle and its side), and the arched and spherical slab inputs.
#include <algorithm>
#include <cmath>
#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "arx/ge/input_limits.h"
#include "arx/ge/line2d.h"
#include "input/CADInterCmnBan.h"
#include "integration/GenCommandBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/geo_line.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/interact_jigs.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"

namespace {

constexpr double kCollinearTol = 0.001;
// Points closer than this fix no base line and no arched slab.
constexpr double kMinPointDistance = 1.0;
constexpr double kMarkerSize = 200.0;
// Half the side of the square searched round a point for what lies under it.
const double kUnderPointHalf = std::sqrt(2.0);
// The operation keys of floor finishes, ceilings and roofs.
constexpr int kOpLouDiMian = 7, kOpTianPeng = 8, kOpWuMian = 9;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The registered operations of the keys, in order; those not registered are left out.
AcArray<CGjOp*> Ops(std::initializer_list<int> keys) {
  AcArray<CGjOp*> ops;
  for (int key : keys)
    if (CGjOp* op = CRegistOpSingle::GetMe(key)) ops.append(op);
  return ops;
}

// The current floor's base level in mm; 0 when it cannot be read.
double CurFloorBaseMm() {
  double metres = 0.0;
  if (!CProjectFloorOpr::GetFloorLDMBG(CTKComponentManager::Instance()->GetCurFloorID(), metres)) return 0.0;
  return metres * 1000.0;
}

// The keyword of the latest RTKWORD answer, upper-cased; empty when there is none.
CString TypedKeyword() {
  ACHAR buf[64] = {0};
  if (acedGetInput(buf) != RTNORM) return CString();
  CString kw(buf);
  kw.MakeUpper();
  return kw;
}

// "当前提取标高为...": the elevation found is shown and the user accepts it (Enter, 1), asks to
// pick another (R, 2), or anything else (0).
int ConfirmPicked(double shown, const wchar_t* keywords) {
  CString prompt;
  prompt.Format(L"\n当前提取标高为%.3f:[R-重新提取]<回车确定>", shown);
  acedInitGet(0, keywords);
  ACHAR buf[64] = {0};
  const int status = acedGetKword(prompt, buf);
  if (status == RTNONE) return 1;
  if (status != RTNORM) return 0;
  CString kw(buf);
  kw.MakeUpper();
  return kw == L"R" || kw == L"R-" ? 2 : 0;
}

// Flat cast-in-place slabs through the suite's generic slab selection.
bool SelectFlatBans(AcArray<AcDbObjectId>& ids) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  if (!manager->Docommand(CString(CMD_NAME::Ban::SelectBan) + L" PBAN", L"\n选择板")) return false;
  AcDbObjectIdArray picked;
  manager->GetObjIdsSelected(picked);
  ids.append(picked);
  return !ids.isEmpty();
}

// A point; every point taken gets a marker.
int AskPoint(const wchar_t* prompt, const AcGePoint3d* base, CVertexManager& markers, AcGePoint3d& pt) {
  const int status = QzFun::cad::QzAcedGetPoint(base, prompt, pt);
  if (status == RTNORM) markers.AddVertex(pt, kMarkerSize);
  return status;
}

// The angle of a base-line plane with the XY plane, in degrees. Enter gives `enter`; a plane
// that would stand upright (90 degrees or more either way) is refused and asked again, and so
// is a level one unless `levelAccepted`. The prompt's status when it is not answered.
template <class Fits>
int AskBaseLineAngle(const wchar_t* prompt, double enter, bool levelAccepted, Fits fits, double& angle) {
  for (;;) {
    double a = enter;
    const int status = acedGetReal(prompt, &a);
    if (status == RTNONE) a = enter;
    else if (status != RTNORM) return status;
    if (!levelAccepted && qzcommon::CompareDbl(a, 0.0) == 0) {
      acutPrintf(L"\n 夹角不能为0度，不能构成斜面！");
      continue;
    }
    if (!(std::fabs(a) < 90.0)) {
      acutPrintf(L"\n 夹角必须在-90度与90度之间，不能构成斜面！");
      continue;
    }
    if (!fits(a)) {
      acutPrintf(L"\n 夹角过大，斜面超出坐标范围，不能构成斜面！");
      continue;
    }
    angle = a;
    return RTNORM;
  }
}

// The base line's end (asked again while it lies on its start) and the point on the side where
// the angle is measured (asked again while it lies on the base line).
int AskBaseLineEnd(const wchar_t* prompt, const AcGePoint3d& start, CVertexManager& markers, AcGePoint3d& end) {
  for (;;) {
    const int status = AskPoint(prompt, &start, markers, end);
    if (status != RTNORM) return status;
    if (PlanDistance(start, end) >= kMinPointDistance) return RTNORM;
    acutPrintf(L"\n 基线起点与终点过于靠近,不能构成斜面！");
  }
}

template <class Fits>
int AskBaseLineSide(const AcGePoint3d& start, const AcGePoint3d& end, Fits fits, CVertexManager& markers,
                    AcGePoint3d& side) {
  for (;;) {
    const int status = AskPoint(L"\n选择角度确定的一侧:", nullptr, markers, side);
    if (status != RTNORM) return status;
    if (QzFun::geo::IsSameLine(start, end, side, kCollinearTol)) {
      acutPrintf(L"\n不能选在基线上");
    } else if (!fits(side)) {
      acutPrintf(L"\n 该点离基线过远，斜面超出坐标范围！");
    } else {
      return RTNORM;
    }
  }
}

// The plan distance of a point from the line through a and b (a != b).
double DistanceFromLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  const AcGeLine2d line(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y));
  const AcGePoint2d q(p.x, p.y);
  return q.distanceTo(line.closestPointTo(q));
}

// The plane through the base line at elevation h rising at `angle` degrees stays within the
// coordinates a drawing holds at plan distance d from the line: its point there is what is stored.
bool PlaneWithinLimit(double h, double angle, double d) {
  return std::fabs(h + d * std::tan(angle / 180.0 * AcGe::kPi)) <= vkgeo::kMaxCoordinate;
}

// The farthest plan distance of a vertex of the entities' outlines from the line through a and b.
double FarthestOutlineVertex(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& a, const AcGePoint3d& b) {
  double far = 0.0;
  for (const AcDbObjectId& id : ids) {
    AcDbPolyline outline;
    if (!TKPubFun::GetBound(id, outline)) continue;
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
      AcGePoint2d v;
      outline.getPointAt(i, v);
      far = std::max(far, DistanceFromLine(a, b, AcGePoint3d(v.x, v.y, 0.0)));
    }
  }
  return far;
}

// What a base line takes: its start and end, the elevation at its end, the angle and the side.
struct BaseLine {
  AcGePoint3d start, end, side;
  double elevation = 0.0, angle = 0.0;

  void Give(AcGePoint3d& s, AcGePoint3d& e, double& h, double& a, AcGePoint3d& p) const {
    s = start;
    e = end;
    h = elevation;
    a = angle;
    p = side;
  }
};

// The base line asked in order; `elevation` gives the end's elevation (false: the input ends).
// RTNORM, RTERROR when the elevation was not given, or the status of the prompt that ended it.
// An angle is refused whose plane leaves the coordinate limit over the outlines of `sloped`, and a
// side point where the plane there would.
template <class Elevation>
int AskBaseLine(const wchar_t* endPrompt, const wchar_t* anglePrompt, double enterAngle, bool levelAccepted,
                const AcArray<AcDbObjectId>& sloped, CVertexManager& markers, Elevation elevation, BaseLine& line) {
  int status = AskPoint(L"\n确定基线的起点:", nullptr, markers, line.start);
  if (status != RTNORM) return status;
  if ((status = AskBaseLineEnd(endPrompt, line.start, markers, line.end)) != RTNORM) return status;
  if (!elevation(line.end, line.elevation)) return RTERROR;
  const double far = FarthestOutlineVertex(sloped, line.start, line.end);
  const auto angleFits = [&](double a) { return PlaneWithinLimit(line.elevation, a, far); };
  if ((status = AskBaseLineAngle(anglePrompt, enterAngle, levelAccepted, angleFits, line.angle)) != RTNORM)
    return status;
  const auto sideFits = [&](const AcGePoint3d& p) {
    return PlaneWithinLimit(line.elevation, line.angle, DistanceFromLine(line.start, line.end, p));
  };
  return AskBaseLineSide(line.start, line.end, sideFits, markers, line.side);
}

// Three support points with their elevations, refused when they fix no sloped plane.
template <class Elevation>
int AskSupportPoints(const wchar_t* const prompts[3], CVertexManager& markers, Elevation elevation,
                     AcGePoint3dArray& points, CArray<double>& elevations) {
  AcGePoint3d p[3];
  double e[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i) {
    const int status = AskPoint(prompts[i], nullptr, markers, p[i]);
    if (status != RTNORM) return status;
    if (!elevation(p[i], e[i])) return RTERROR;
  }
  if (qzcommon::CompareDbl(e[0], e[1]) == 0 && qzcommon::CompareDbl(e[0], e[2]) == 0) {
    acutPrintf(L"\n 三点等高，不能构成斜面！");
    return RTERROR;
  }
  if (QzFun::geo::IsSameLine(p[0], p[1], p[2], kCollinearTol)) {
    acutPrintf(L"\n 三点共线，不能构成斜面！");
    return RTERROR;
  }
  for (int i = 0; i < 3; ++i) {
    points.append(p[i]);
    elevations.Add(e[i]);
  }
  return RTNORM;
}

// The raft to slope: one raft without a sump pit in it, highlighted for the caller's span.
int SelectRaftToSlope(CCADInterCmnBan& input, AcDbObjectId& raft, CHighLightManager& highlight) {
  const int status = input.SelectOneMtjc(raft, L"\n选择要设置为斜面的构件:");
  if (status != RTNORM) return status;
  if (input.HasSTJSJIn(raft)) {
    acutPrintf(L"\n已经布置了实体集水井,不能变斜!");
    return RTERROR;
  }
  highlight.Append(raft);
  return RTNORM;
}

}  // namespace

// ---- Point elevations ----

int CCADInterCmnBan::GetBGAtPt(AcGePoint3d pt, AcDbObjectId element, double& value) {
  const int mode = TKPubFun::GetBGModeProject(element);
  if (mode == OdBGData::kBGDi) return BGOpr::GetDiBGAtPoint(element, pt, value, 0);
  if (mode == OdBGData::kBGDing) return BGOpr::GetDingBGAtPoint(element, pt, value, 0);
  return 0;
}

CString CCADInterCmnBan::FormatPtBGPrompt(AcGePoint3d pt, AcDbObjectId element) {
  double v = 0.0;
  if (!GetBGAtPt(pt, element, v)) v = 0.0;
  CString prompt;
  prompt.Format(L"\n 确定该点标高[楼层标高(F)<%.f>,工程标高(G)<%.f>,提取标高(P)]", v, v + CurFloorBaseMm());
  return prompt;
}

CString CCADInterCmnBan::FormatMtjcPtBGPrompt(AcGePoint3d pt, AcDbObjectId raft) {
  double v = 0.0;
  if (!GetBGAtPt(pt, raft, v)) v = 0.0;
  CString prompt;
  prompt.Format(L"\n 确定该点标高[工程标高(G)<%.f>,提取标高(P)]<G>:", v + CCompLogicBan::Instance()->GetFloorLdmBG(raft));
  return prompt;
}

int CCADInterCmnBan::GetBGOfGjUnderPt(AcGePoint3d pt, AcDbObjectId skip, AcDbObjectId& found, double& value) {
  QzFun::cad::ArxDbgSelSet set;
  const AcGePoint3d a(pt.x + kUnderPointHalf, pt.y - kUnderPointHalf, pt.z);
  const AcGePoint3d b(pt.x - kUnderPointHalf, pt.y + kUnderPointHalf, pt.z);
  if (set.crossingSelect(a, b) != QzFun::cad::ArxDbgSelSet::kSelected) return 0;
  AcDbObjectIdArray ids;
  set.asArray(ids);
  const AcArray<CGjOp*> ops = Ops({kOpLouDiMian, kOpTianPeng, CRegistOpSingle::OP_PTBAN, kOpWuMian});
  for (const AcDbObjectId& id : ids) {
    if (id == skip) continue;
    for (CGjOp* op : ops) {
      if (!op->IsMyEntity(id)) continue;
      found = id;
      return GetBGAtPt(pt, id, value);
    }
  }
  return 0;
}

int CCADInterCmnBan::PickBGFromGj(double& value) {
  const AcArray<CGjOp*> ops = Ops({kOpLouDiMian, kOpTianPeng, kOpWuMian, CRegistOpSingle::OP_PTBAN});
  if (ops.isEmpty()) return 0;
  for (;;) {
    CGjSelBase sel;
    sel.SetGjOp(ops);
    sel.SetOnlyForOneGj(1);
    sel.SetSelPromp(L"\n 请选择板、楼地面、天棚、屋面:");
    if (sel.DoUserSingleSel(0) != RTNORM) return 0;
    AcDbObjectIdArray picked;
    sel.GetSelIdArr(picked);
    if (picked.isEmpty()) return 0;
    CHighLightManager highlight;
    highlight.Append(picked.first());
    AcGePoint3d pt;
    if (QzFun::cad::QzAcedGetPoint(L"\n选择板上的一点:", pt) != RTNORM) return 0;
    AcArray<CGjOp*> current;
    sel.GetCurrentOpArr(current);
    if (current.isEmpty()) return 0;
    double top = 0.0;
    // A point where the component has no top elevation: another component is picked.
    if (!BGOpr::GetDingBGAtPoint(picked.first(), pt, top, 0)) continue;
    const int answer = ConfirmPicked(top, L"R R- ");
    if (answer == 2) continue;
    if (answer == 1) value = top;
    return answer;
  }
}

int CCADInterCmnBan::InputPtBG(AcGePoint3d pt, AcDbObjectId element, int keepLast, const CString& prompt,
                               double& value) {
  int comId = -1;
  CGenCommandBan::Instance()->GetComId(element, comId);
  const int comType = CTKComponentManager::Instance()->GetComType(comId);
  int floor = -1000, base = 0, mode = 0;
  if (!CComsService::Instance()->GetCurFloorBGInfo_ComType(comType, floor, base, mode)) return 0;
  CString kw = mode == 1 ? L"G" : L"F";
  if (keepLast) kw = m_lastBGKeyword;
  for (;;) {
    acedInitGet(0, L"F G P");
    double typed = 0.0;
    const int status = acedGetReal(prompt + L"<" + kw + L">:", &typed);
    if (status == RTNORM) {
      m_lastBGKeyword = kw;
      value = kw == L"G" ? typed - base : typed;
      return 1;
    }
    if (status == RTNONE) {
      double own = 0.0;
      const int found = GetBGAtPt(pt, element, own);
      if (!found) {
        acutPrintf(L"\n 该点取不到构件的标高");
        return 0;
      }
      acutPrintf(L"\n%s", (kw == L"G" ? qzcommon::SimpleStr(own + base, 3) : qzcommon::CStr(own)).GetString());
      value = own;
      return found;
    }
    // Esc, and any failure of the prompt, ends the input: a prompt that fails is not asked again.
    if (status != RTKWORD) return 0;
    const CString typedKw = TypedKeyword();
    if (typedKw == L"F" || typedKw == L"G") {
      kw = typedKw;
      continue;
    }
    if (typedKw != L"P") continue;
    AcDbObjectId under;
    double found = 0.0;
    if (!GetBGOfGjUnderPt(pt, element, under, found)) return PickBGFromGj(value);
    CHighLightManager highlight;
    highlight.Append(under);
    const int answer = ConfirmPicked(found, L"R R- r");
    if (answer == 2) return PickBGFromGj(value);
    if (answer == 1) value = found;
    return answer;
  }
}

int CCADInterCmnBan::InputMtjcPtBG(AcGePoint3d pt, AcDbObjectId raft, const CString& prompt, double& value) {
  // Typed and shown values are project elevations: the raft's own plus its floor's base level.
  const double base = CCompLogicBan::Instance()->GetFloorLdmBG(raft);
  double own = 0.0;
  const int ownFound = GetBGAtPt(pt, raft, own);
  if (!ownFound) own = 0.0;
  const CString shown = qzcommon::SimpleStr(own + base, 3);
  acedInitGet(0, L"P P-");
  double typed = 0.0;
  const int status = acedGetReal(prompt + L"<" + shown + L">:", &typed);
  if (status == RTNORM) {
    value = typed - base;
    return 1;
  }
  if (status == RTNONE) {
    if (!ownFound) {
      acutPrintf(L"\n 该点取不到构件的标高");
      return 0;
    }
    acutPrintf(L"\n%s", shown.GetString());
    value = own;
    return ownFound;
  }
  if (status != RTKWORD) return 0;
  AcDbObjectId under;
  double found = 0.0;
  // Nothing under the point: the user picks the component to take the elevation from.
  if (!GetBGOfGjUnderPt(pt, raft, under, found)) return PickBGFromGj(value);
  CHighLightManager highlight;
  highlight.Append(under);
  const int answer = ConfirmPicked(found + base, L"R R- r");
  if (answer == 2) return PickBGFromGj(value);
  if (answer == 1) value = found;
  return answer;
}

// ---- Sloped slabs and rafts ----

int CCADInterCmnBan::InputXBanBy3Pt(AcArray<AcDbObjectId>& ids, AcGePoint3dArray& points,
                                    CArray<double>& elevations) {
  AcArray<AcDbObjectId> slabs;
  if (!SelectFlatBans(slabs)) return RTERROR;
  CHighLightManager highlight(slabs);
  CVertexManager markers;
  const AcDbObjectId first = slabs.first();
  static const wchar_t* const prompts[3] = {L"\n选择要设置标高的第 1 支撑点:\n", L"\n选择要设置标高的第 2 支撑点:",
                                            L"\n选择要设置标高的第 3 支撑点:"};
  const int status = AskSupportPoints(prompts, markers, [&](const AcGePoint3d& p, double& e) {
    return InputPtBG(p, first, 1, FormatPtBGPrompt(p, first), e) != 0;
  }, points, elevations);
  if (status == RTNORM) ids.append(slabs);
  return status;
}

int CCADInterCmnBan::InputXBanByBaseLine(AcArray<AcDbObjectId>& ids, AcGePoint3d& start, AcGePoint3d& end,
                                         double& elevation, double& angle, AcGePoint3d& side) {
  AcArray<AcDbObjectId> slabs;
  if (!SelectFlatBans(slabs)) return RTERROR;
  CHighLightManager highlight(slabs);
  CVertexManager markers;
  const AcDbObjectId first = slabs.first();
  BaseLine line;
  const int status = AskBaseLine(L"\n确定基线的终点:", L"\n输入与XY面的夹角(-90~90度)[P-提取角度]<30.000>:", 30.0, false,
                                 slabs, markers, [&](const AcGePoint3d& p, double& h) {
                                   return InputPtBG(p, first, 0, FormatPtBGPrompt(p, first), h) != 0;
                                 }, line);
  if (status != RTNORM) return status;
  ids.append(slabs);
  line.Give(start, end, elevation, angle, side);
  return RTNORM;
}

int CCADInterCmnBan::InputXMtjcBy3Pt(AcDbObjectId& raft, AcGePoint3dArray& points, CArray<double>& elevations) {
  AcDbObjectId picked;
  CHighLightManager highlight;
  int status = SelectRaftToSlope(*this, picked, highlight);
  if (status != RTNORM) return status;
  CVertexManager markers;
  static const wchar_t* const prompts[3] = {L"\n选择要设置标高的第 1 支撑点:\n", L"\n选择要设置标高的第 2 支撑点:\n",
                                            L"\n选择要设置标高的第 3 支撑点:\n"};
  status = AskSupportPoints(prompts, markers, [&](const AcGePoint3d& p, double& e) {
    return InputMtjcPtBG(p, picked, FormatMtjcPtBGPrompt(p, picked), e) != 0;
  }, points, elevations);
  if (status == RTNORM) raft = picked;
  return status;
}

int CCADInterCmnBan::InputXMtjcByBaseLine(AcDbObjectId& raft, AcGePoint3d& start, AcGePoint3d& end,
                                          double& elevation, double& angle, AcGePoint3d& side) {
  AcDbObjectId picked;
  CHighLightManager highlight;
  int status = SelectRaftToSlope(*this, picked, highlight);
  if (status != RTNORM) return status;
  CVertexManager markers;
  BaseLine line;
  status = AskBaseLine(L"\n确定基线的终点:\n", L"\n输入与XY面的夹角(-90~90度)[P-提取角度]<0.000>:", 0.0, true,
                       AcArray<AcDbObjectId>{picked}, markers,
                       [&](const AcGePoint3d& p, double& h) {
                         return InputMtjcPtBG(p, picked, L"确定基线工程标高[P-提取标高]:", h) != 0;
                       }, line);
  if (status != RTNORM) return status;
  raft = picked;
  line.Give(start, end, elevation, angle, side);
  return RTNORM;
}

// ---- Arched and spherical slabs ----

namespace {
// An arch needs a span: ends closer than this are refused with a message.
bool ArchEndsApart(const AcGePoint3d& s, const AcGePoint3d& e) {
  if (s.distanceTo(e) >= kMinPointDistance) return true;
  acutPrintf(L"\n 起始点与终止点过于靠近,不能形成拱板");
  return false;
}
}  // namespace

int CCADInterCmnBan::InputGBanPts(AcGePoint3d& start, AcGePoint3d& end) {
  AcGePoint3d s, e;
  int status = QzFun::cad::QzAcedGetPoint(L"\n选择起始点:", s);
  if (status != RTNORM) return status;
  if ((status = QzFun::cad::QzAcedGetPoint(s, L"\n选择终止点:", e)) != RTNORM) return status;
  if (!ArchEndsApart(s, e)) return RTERROR;
  start = s;
  end = e;
  return RTNORM;
}

int CCADInterCmnBan::InputPBan2GBan(AcDbObjectId& slab, AcGePoint3d& start, double& startBG, AcGePoint3d& end,
                                    double& endBG, double& rise) {
  TKPubCls::CSetMyLayer tempLayer(TempLayer());
  CGjSelBase sel;
  sel.SetGjOp(Ops({CRegistOpSingle::OP_PTBAN}));
  sel.SetSelPromp(L"\n请选择平板:");
  int status = sel.DoUserSingleSel(0);
  if (status != RTNORM) return status;
  AcDbObjectIdArray picked;
  sel.GetSelIdArr(picked);
  if (picked.isEmpty()) return RTNONE;
  const AcDbObjectId flat = picked.first();

  CVertexManager markers;
  AcGePoint3d s, e;
  if ((status = AskPoint(L"\n 选择起始点:", nullptr, markers, s)) != RTNORM) return status;
  double sBG = 0.0;
  if (!InputPtBG(s, flat, 0, L"\n 起始点标高[楼层标高(F),工程标高(G),提取标高(P)]", sBG)) return RTERROR;
  if ((status = AskPoint(L"\n选择终止点:", &s, markers, e)) != RTNORM) return status;
  if (!ArchEndsApart(s, e)) return RTERROR;

  // The span is shown by a temporary line until the input ends, however it ends.
  AcDbObjectId lineId;
  auto line = std::make_unique<AcDbLine>(s, e);
  line->setDatabaseDefaults(WorkingDb());
  if (!WorkingDb() || WorkingDb()->appendToModelSpace(lineId, line.get()) != Acad::eOk) return RTERROR;
  line.release()->close();
  QzCls::ent::CEraseWhenQuit eraseLine(lineId);

  double eBG = 0.0;
  if (!InputPtBG(e, flat, 1, L"\n 终止点标高[楼层标高(F),工程标高(G),提取标高(P)]", eBG)) return RTERROR;
  double r = 0.0;
  for (;;) {
    if ((status = acedGetReal(L"\n拱高:", &r)) != RTNORM) return status;
    if (r > 0.0) break;
    acutPrintf(L"\n 拱高必须大于0");
  }
  slab = flat;
  start = s;
  startBG = sBG;
  end = e;
  endBG = eBG;
  rise = r;
  return RTNORM;
}

int CCADInterCmnBan::JigQBan(AcDbObjectId& id) {
  // Nothing placed, the layer made for the template goes again.
  TKPubCls::CNewLayerGuard newLayers;
  auto tmpl = std::make_unique<CQzAcQBan>();
  if (tmpl->numVerts() == 0) {
    tmpl->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    tmpl->addVertexAt(1, AcGePoint2d(0, 0), 0.0);
  }
  // No spherical slab without a component.
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  if (comId == -1) return 0;
  if (!tmpl->SetComId(comId)) {
    CCompLogicBan::TellComRefused(comId);
    return 0;
  }
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  QzLayer::SetLayer(tmpl.get(), ComAct::GetComLayer(comId, L"QZ_球板"), byLayer);

  CQzDotEntJigBase jig;
  jig.SetEnt(tmpl.get());
  if (jig.doItOne() != AcEdJig::kNormal) return 0;
  AcDbObjectIdArray placed;
  jig.GetIds(placed);
  if (placed.isEmpty()) return 0;
  id = placed.first();
  return 1;
}
