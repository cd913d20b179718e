// Rafts for the data transport: outline, elevation, edge records and variable
// sections as a property list and as CMtjcParm, with the slope plane of a
// sloped raft and the arc edges of an "LX" raft.
#include <memory>
#include <vector>

#include "arx/ge/plane.h"
#include "frame/TypedOpenGuard.h"
#include "integration/BanExport.h"
#include "integration/TransportBanProp.h"
#include "integration/TransportBanSlab.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzEntBase/entities.h"
#include "win/wide_crt.h"

#define OPEN_HERE CString(L"TransportBanProp"), __LINE__

using namespace BanTransport;

namespace {

// The earthwork slopes as the raft lists them: per entry its two texts and its vertex (the edge
// that starts there).
struct Earthwork {
  CStringArray first, second;
  AcArray<int> vertices;
};

// The earthwork arrays over `count` vertices: an entry whose texts are not both empty sets its
// vertex (`to` maps the raft's vertex to the index here, -1 for none); a later entry wins, and
// an entry on a vertex of its own wins over one brought there from a vertex the clean-up removed.
void FillEarthwork(const Earthwork& e, int count, const std::vector<int>& to, const std::vector<bool>& removed,
                   AcArray<int>& modes, AcArray<double>& firsts, AcArray<double>& seconds) {
  modes.setLogicalLength(0);
  firsts.setLogicalLength(0);
  seconds.setLogicalLength(0);
  for (int i = 0; i < count; ++i) {
    modes.append(0);
    firsts.append(0.0);
    seconds.append(0.0);
  }
  for (bool fromRemoved : {true, false}) {
    for (int k = 0; k < e.vertices.length(); ++k) {
      const int v = e.vertices[k];
      if (v < 0 || v >= static_cast<int>(to.size()) || removed[static_cast<size_t>(v)] != fromRemoved) continue;
      const int i = to[static_cast<size_t>(v)];
      if (i < 0 || i >= count) continue;
      if (e.first[k].IsEmpty() && e.second[k].IsEmpty()) continue;
      modes[i] = 1;
      firsts[i] = _wtof(e.first[k]);
      seconds[i] = _wtof(e.second[k]);
    }
  }
}

// Each vertex of a closed outline of `count` vertices to its index once `removedList` is gone: a
// removed vertex to the kept one before it, whose edge now runs over it.
std::vector<int> Renumber(int count, const AcArray<int>& removedList, std::vector<bool>& removed) {
  removed.assign(static_cast<size_t>(count), false);
  for (int r : removedList)
    if (r >= 0 && r < count) removed[static_cast<size_t>(r)] = true;
  std::vector<int> to(static_cast<size_t>(count), -1);
  int kept = 0;
  for (int v = 0; v < count; ++v)
    if (!removed[static_cast<size_t>(v)]) to[static_cast<size_t>(v)] = kept++;
  if (kept == 0) return to;
  // The vertices before the first kept one lie on the closing edge, from the last kept vertex.
  int before = kept - 1;
  for (int v = 0; v < count; ++v) {
    if (removed[static_cast<size_t>(v)]) to[static_cast<size_t>(v)] = before;
    else before = to[static_cast<size_t>(v)];
  }
  return to;
}

int RaftMode(AcDbObjectId id, bool lx) { return lx ? 2 : GetBanKind(id) == 4 ? 1 : 0; }

double RaftBottom(AcDbObjectId id) {
  double low = 0.0, high = 0.0;
  CCompLogicBan::Instance()->GetMtjcBG(id, low, high);
  return low;
}

AcGeVector3d PlaneVct(const AcDbPolyline& outline) {
  CGeArea area;
  area.ResignFrom(outline);
  return area.GetPlaneVct();
}

}  // namespace

int CTransportBanProp::GetMtjcComProp(AcDbObjectId id, CPropVariants& props) {
  AcDbPolyline outline;
  bool lx = false;
  Earthwork earthwork;
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    raft->GetBound(outline);
    lx = raft->IsLx();
    raft->GetTFFPSet(earthwork.first, earthwork.second, earthwork.vertices);
  }
  const int drawn = static_cast<int>(outline.numVerts());
  AcArray<int> removedList;
  AcGeTol tol;
  tol.setEqualPoint(1.0);
  QzPoly::RemoveVertexNotNeed(outline, removedList, tol, 3);
  props.AddValue(L"JMPOLY", outline);
  if (QzPoly::IsSelfIntersect(outline)) Refuse(kSelfIntersect);

  props.AddValue(L"i_MTJMode///", RaftMode(id, lx));
  props.AddValue(L"d_jdbg///", RaftBottom(id));
  props.AddValue(L"v_JMDir///", PlaneVct(outline));

  AcArray<int> fpTypes;
  AcArray<double> fpA, fpB;
  CCompLogicBan::Instance()->GetMtjcBjszByVertex(id, fpTypes, fpA, fpB);
  props.AddValue(L"iArr_FPMode///", fpTypes);
  props.AddValue(L"dArr_ALength///", fpA);
  props.AddValue(L"dArr_BLength///", fpB);

  // The entries name the raft's own vertices; the clean-up may have removed some, so each slope
  // follows its vertex to where that edge now starts.
  std::vector<bool> removed;
  const std::vector<int> to = Renumber(drawn, removedList, removed);
  AcArray<int> modes;
  AcArray<double> firsts, seconds;
  FillEarthwork(earthwork, static_cast<int>(outline.numVerts()), to, removed, modes, firsts, seconds);
  props.AddValue(L"iArr_WTFMode///", modes);
  props.AddValue(L"dArr_WTF_GClength///", firsts);
  props.AddValue(L"dArr_WTF_XSLength///", seconds);

  AcDbObjectIdArray joined;
  AcArray<int> top, bottom;
  AcArray<double> angles;
  CBanExport::GetMTJCBJMInfo(id, joined, top, bottom, angles);
  props.AddValue(L"IDS_BJM_MTJC///", joined);
  props.AddValue(L"iArr_BJM_TopCD///", top);
  props.AddValue(L"iArr_BJM_BottomCD///", bottom);
  props.AddValue(L"dArr_BJM_Ang///", angles);

  if (lx) GetLxMtjcProp(id, props);
  else if (GetBanKind(id) == 4) GetXMtjcPlaneProp(id, props);
  return 1;
}

int CTransportBanProp::GetXMtjcPlaneProp(AcDbObjectId id, CPropVariants& props) {
  PlaneForm form;
  if (!ReadPlane(id, CQzAcMtjc::desc(), form)) return 0;
  props.AddValue(L"Pt_Plane1///", form.pt[0]);
  props.AddValue(L"Pt_Plane2///", form.pt[1]);
  props.AddValue(L"Pt_Plane3///", form.pt[2]);
  props.AddValue(L"Pt_top///", form.high);
  props.AddValue(L"Pt_Bottom///", form.low);
  return 1;
}

CMtjcParm* CTransportBanProp::CreateMtjcParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CMtjcParm>();
  int count = 0;
  AcDbPolyline outline;
  bool lx = false;
  Earthwork earthwork;
  AcGePoint3d lxPt[4], planePt[3];
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForRead, false, CString(), 0) != Acad::eOk) return nullptr;
    count = static_cast<int>(raft->numVerts());
    raft->GetBound(outline);
    lx = raft->IsLx();
    raft->GetTFFPSet(earthwork.first, earthwork.second, earthwork.vertices);
    if (lx) raft->GetLxPt(lxPt[0], lxPt[1], lxPt[2], lxPt[3]);
    planePt[0] = raft->GetPtOn1();
    planePt[1] = raft->GetPtOn2();
    planePt[2] = raft->GetPtOn3();
  }
  QzPoly::AssignPoly(outline, parm->outline);
  if (QzPoly::IsSelfIntersect(outline)) Refuse(kSelfIntersect);

  parm->mode = RaftMode(id, lx);
  parm->bottomBG = RaftBottom(id);
  parm->direction = PlaneVct(outline);
  CCompLogicBan::Instance()->GetMtjcBjszByVertex(id, parm->fpTypes, parm->fpA, parm->fpB);
  CCompLogicBan::Instance()->GetMtjcQjByVertex(id, parm->qjHeights);
  // The outline is the raft's own: every entry stays on its vertex.
  std::vector<bool> removed;
  FillEarthwork(earthwork, count, Renumber(count, AcArray<int>(), removed), removed, parm->wtfModes, parm->wtfFirst,
                parm->wtfSecond);

  AcDbObjectIdArray joined;
  CBanExport::GetMTJCBJMInfo(id, joined, parm->bjmTop, parm->bjmBottom, parm->bjmAngles);
  for (const AcDbObjectId& raft : joined) parm->bjmRafts.append(raft.handle());

  if (lx) {
    LxArcs arcs;
    ReadLxArcs(*this, id, AcGePoint3dArray{lxPt[0], lxPt[1], lxPt[2], lxPt[3]}, arcs);
    auto info = std::make_unique<LxMTJCArcInfo>();
    info->arc1 = arcs.arc1;
    info->arc2 = arcs.arc2;
    for (int i = 0; i < 4; ++i) info->bg[i] = arcs.bg[i];
    parm->SetLxArcInfo(info.release());
  } else if (parm->mode == 1) {
    auto info = std::make_unique<XMTJCPlaneInfo>();
    for (int i = 0; i < 3; ++i) info->pt[i] = planePt[i];
    AcGePlane plane;
    plane.set(planePt[0], planePt[1], planePt[2]);
    CCompLogicBan::Instance()->GetPolyHighLowOnPlane(outline, plane, info->pt[3], info->pt[4]);
    parm->SetPlaneInfo(info.release());
  }
  return parm.release();
}
