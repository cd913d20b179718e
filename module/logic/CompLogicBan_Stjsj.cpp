// Sump pits: made from an outline or a well pit, their slopes and bottom set, split into one pit
// per single pit and merged, a drawn pit cut where the rafts under it change their bottom, and
// each single pit's host raft kept. What a split, merge or cut replaces goes only once all that
// replaces it stands in the drawing; a failure takes back what it had made.
#include <cmath>
#include <memory>

#include "arx/ap/documents.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/tol.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/ranges.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/interact_map.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

const CString kSource(L".\\CompLogicBan_Stjsj.cpp");
constexpr int kSumpPitType = 511;
// Pieces of a cut smaller than this (mm²) are slivers, not pits.
constexpr double kMinPieceArea = 10000.0;
constexpr double kCleanTol = 1.0;
constexpr int kCleanMode = 3;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Opens a pit with the class's own test, as the host update and the slope copy do.
CQzAcSTJSJ* OpenPit(const AcDbObjectId& id, AcDb::OpenMode mode) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, mode) != Acad::eOk) return nullptr;
  if (CQzAcSTJSJ* pit = CQzAcSTJSJ::cast(obj)) return pit;
  obj->close();
  return nullptr;
}

void SetHost(const AcDbObjectId& pit, const CString& host) {
  TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
  CQzAcSTJSJ* p = nullptr;
  if (guard.OpenObject(p, pit, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return;
  for (int i = 0; i < p->GetSingleJSJNum(); ++i) p->SetMjHdlAt(i, host);
}

void RefreshScreen() {
  acDocManager->curDocument()->transactionManager()->flushGraphics();
  acedUpdateDisplay();
}

// Erases what a split or merge replaces. When some of it cannot go, what did go comes back and
// what was made for it goes instead, so that no pit stands twice. RTNORM when all of it went.
int ReplaceAll(const AcArray<AcDbObjectId>& replaced, const AcArray<AcDbObjectId>& made) {
  AcArray<AcDbObjectId> live;
  QzFun::ent::GetObjectValid(replaced, live);
  const int erased = QzFun::ent::Erase(live);
  if (erased == live.length() && live.length() == replaced.length()) {
    RefreshScreen();
    return RTNORM;
  }
  for (const AcDbObjectId& id : live)
    if (id.isErased()) QzFun::ent::Erase(id, false);
  QzFun::ent::Erase(made);
  RefreshScreen();
  return RTERROR;
}

// The bottom of a raft under a pit, rounded to whole millimetres: pieces on rafts whose bottoms
// round alike are one piece.
int RoundedBottom(const AcDbObjectId& raft) {
  double bottom = 0.0;
  BGOpr::GetDiBG(raft, bottom, 0);
  return qzcommon::GetNear(bottom);
}

// The inner point of the outline and whether the raft's outline holds it.
bool RaftHolds(const AcDbObjectId& raft, const AcGePoint3d& pt) {
  AcDbPolyline outline;
  if (!TKPubFun::GetBound(raft, outline)) return false;
  return CQZGeoOpr::Instance()->IsPtIn(pt, outline) != 0;
}

}  // namespace

void CCompLogicBan::DeletePolylines(AcArray<AcDbPolyline*>& polylines) {
  for (AcDbPolyline* pl : polylines) delete pl;
  polylines.setLogicalLength(0);
}

void CCompLogicBan::DeletePolylines(CArray<AcDbPolyline*, AcDbPolyline*>& polylines) {
  for (int i = 0; i < polylines.GetSize(); ++i) delete polylines[i];
  polylines.RemoveAll();
}

int CCompLogicBan::CreateSTJSJ(int comId, AcDbPolyline& outline, const AcGeDoubleArray& slopes, double bottom,
                               AcDbObjectId& id) {
  const double stored = CComponentsContainer::GetLcbg(comId, bottom);
  auto pit = std::make_unique<CQzAcSTJSJ>(outline, slopes, stored);
  if (!pit->SetComId(comId)) {
    TellComRefused(comId);
    return RTERROR;
  }
  AcDbObjectId added;
  int result = RTNORM;
  if (TKPubFun::AppendToDb(pit.get(), added, WorkingDb())) {
    pit.release()->close();
    id = added;
  } else {
    acutPrintf(L"\n创建实体集水井失败！");
    result = RTERROR;
  }
  UpdateSTJSJFromCom(added);
  return result;
}

int CCompLogicBan::CreateSTJSJFromPoly(int comId, const AcDbPolyline* outline, AcDbObjectId& id) {
  auto pit = std::make_unique<CQzAcSTJSJ>(outline);
  if (!pit->SetComId(comId)) {
    TellComRefused(comId);
    return 0;
  }
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(pit.get(), added, WorkingDb())) {
    acutPrintf(L"\n创建实体集水井失败！");
    return 0;
  }
  pit.release()->close();
  id = added;
  UpdateSTJSJFromCom(added);
  return 1;
}

int CCompLogicBan::DrawSTJSJ(const CString& host, AcDbPolyline& outline, const AcGeDoubleArray& slopes,
                             double bottom, AcArray<AcDbObjectId>& ids) {
  CComLayerScope layer;
  AcDbObjectId pit;
  const int result = CreateSTJSJ(GetCurComID(), outline, slopes, bottom, pit);
  if (result != RTNORM) return result;
  SetHost(pit, host);
  // The pieces stand in the drawing for a pit the cut replaced; the drawn pit is gone then.
  AcArray<AcDbObjectId> pieces;
  if (SplitSTJSJByMtjc(pit, pieces)) {
    ids.append(pieces);
  } else {
    ids.append(pit);
  }
  return result;
}

int CCompLogicBan::GenSTJSJ(const CString& host, int comId, AcDbPolyline& outline, const AcGeDoubleArray& slopes,
                            double bottom, AcArray<AcDbObjectId>& ids) {
  CComLayerScope layer;
  AcDbObjectId pit;
  const int result = CreateSTJSJ(comId, outline, slopes, bottom, pit);
  if (result != RTNORM) return result;
  SetHost(pit, host);
  ids.append(pit);
  return result;
}

int CCompLogicBan::SetSTJSJ(AcDbObjectId pit, const AcGeDoubleArray& slopes, double bottom) {
  TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
  CQzAcSTJSJ* p = nullptr;
  if (guard.OpenObject(p, pit, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
  if (p->GetSingleJSJNum() != 1) return RTERROR;
  p->SetArrPitches(0, slopes);
  p->SetDepthAt(0, CComponentsContainer::GetLcbg(p->GetComId(), bottom));
  return RTNORM;
}

int CCompLogicBan::SplitSTJSJ(const AcArray<AcDbObjectId>& ids) {
  bool several = false;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* p = nullptr;
    if (guard.OpenObject(p, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
    if (p->GetSingleJSJNum() > 1) {
      several = true;
      break;
    }
  }
  if (!several) return RTERROR;

  const auto layer = CComLayerScope::OfType(kSumpPitType);
  AcArray<AcDbObjectId> made;
  // A split that cannot be finished takes back the pits it made, so none stands twice.
  auto fail = [&made]() {
    QzFun::ent::Erase(made);
    RefreshScreen();
    return RTERROR;
  };
  for (const AcDbObjectId& id : ids) {
    int result = RTNORM;
    {
      TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
      CQzAcSTJSJ* p = nullptr;
      if (guard.OpenObject(p, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return fail();
      const int comId = p->GetComId();
      for (int k = p->GetSingleJSJNum() - 1; k >= 0; --k) {
        std::unique_ptr<CQzAcSTJSJ> piece(p->Split(k, comId));
        if (!piece) return fail();
        AcDbObjectId added;
        if (!TKPubFun::AppendToDb(piece.get(), added, WorkingDb())) {
          acutPrintf(L"\n创建实体集水井失败！");
          result = RTERROR;
          continue;
        }
        piece.release()->close();
        made.append(added);
        if (!UpdateSTJSJFromCom(added)) return fail();
      }
    }
    if (result != RTNORM) return fail();
  }
  return ReplaceAll(ids, made);
}

int CCompLogicBan::MergeSTJSJ(const AcArray<AcDbObjectId>& ids) {
  const auto layer = CComLayerScope::OfType(kSumpPitType);
  CMapA2BArray<int, AcArray<AcDbObjectId>> groups;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* p = nullptr;
    if (guard.OpenObject(p, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) continue;
    const int comId = p->GetComId();
    const int at = groups.Find(comId);
    if (at < 0) {
      groups.Add(comId, AcArray<AcDbObjectId>{id});
    } else {
      groups.GetValueAt(at).append(id);
    }
  }
  if (groups.GetCount() > 1) {
    AfxMessageBox(L"存在多种实体集水井,合并失败!", MB_ICONINFORMATION);
    return RTERROR;
  }
  if (groups.IsEmpty() || groups.GetValueAt(0).length() < 2) return RTERROR;

  const int comId = groups.GetKeyAt(0);
  const AcArray<AcDbObjectId>& group = groups.GetValueAt(0);
  auto merged = std::make_unique<CQzAcSTJSJ>();
  if (!merged->SetComId(comId)) {
    TellComRefused(comId);
    return RTERROR;
  }
  for (const AcDbObjectId& id : group) {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* p = nullptr;
    if (guard.OpenObject(p, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return RTERROR;
    merged->Merge(p);
  }
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(merged.get(), added, WorkingDb())) {
    acutPrintf(L"\n合并集水井失败！");
    return RTERROR;
  }
  merged.release()->close();
  const AcArray<AcDbObjectId> made{added};
  if (!UpdateSTJSJFromCom(added)) {
    QzFun::ent::Erase(made);
    return RTERROR;
  }
  return ReplaceAll(group, made);
}

int CCompLogicBan::SplitSTJSJByMtjc(AcDbObjectId pit, AcArray<AcDbObjectId>& ids) {
  ids.setLogicalLength(0);
  AcDbPolyline outline;
  if (!TKPubFun::GetBound(pit, outline)) return 0;

  AcArray<AcDbObjectId> rafts, candidates;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcMtjc::desc(), rafts);
  TKPubFun::GetObjIn(outline, rafts, candidates, 0.0);
  AcArray<AcDbPolyline*> raftOutlines, pieces;
  // The temporary outlines go with the cut, whichever way it ends.
  struct Owned {
    AcArray<AcDbPolyline*>& a;
    AcArray<AcDbPolyline*>& b;
    ~Owned() {
      DeletePolylines(a);
      DeletePolylines(b);
    }
  } owned{raftOutlines, pieces};
  for (const AcDbObjectId& raft : candidates) {
    auto pl = std::make_unique<AcDbPolyline>();
    TKPubFun::GetBound(raft, *pl);
    raftOutlines.append(pl.release());
  }

  CMapA2BArray<int, AcArray<int>> groups;
  for (int i = 0; i < candidates.length(); ++i) {
    const int key = RoundedBottom(candidates[i]);
    const int at = groups.Find(key);
    if (at < 0) {
      groups.Add(key, AcArray<int>{i});
    } else {
      groups.GetValueAt(at).append(i);
    }
  }
  if (groups.GetCount() <= 1) return 0;

  auto first = std::make_unique<AcDbPolyline>();
  QzPoly::AssignPoly(outline, *first);
  pieces.append(first.release());
  CAreaOprFast areaOpr;
  for (int g = 0; g < groups.GetCount(); ++g) {
    AcArray<AcDbPolyline*> cuts;
    for (int i : groups.GetValueAt(g)) cuts.append(raftOutlines[i]);
    for (int p = 0; p < pieces.length(); ++p) {
      CGeAreaArray areas;
      if (!areaOpr.SplitArea(*pieces[p], cuts, areas, 1) || areas.GetSize() < 2) continue;
      delete pieces[p];
      pieces.removeAt(p);
      for (int a = 0; a < areas.GetSize(); ++a) {
        auto pl = std::make_unique<AcDbPolyline>();
        if (areas[a].GetPoly(*pl)) pieces.append(pl.release());
      }
      break;
    }
  }

  const int comId = TKPubFun::GetComIdFromObjId(pit);
  AcArray<AcDbObjectId> made;
  for (AcDbPolyline* piece : pieces) {
    double area = 0.0;
    piece->getArea(area);
    if (std::fabs(area) < kMinPieceArea) continue;
    AcDbObjectId id;
    if (!CreateSTJSJFromPoly(comId, piece, id)) continue;
    CopySTJSJSlopes(id, pit);
    made.append(id);
  }
  if (made.isEmpty()) return 0;

  UpdateSTJSJHosts(made, candidates);
  for (int i = made.length() - 1; i >= 0; --i) {
    if (IsSTJSJOnHost(made[i])) continue;
    QzFun::ent::Erase(made[i], true);
    made.removeAt(i);
  }
  // No piece lies on its raft: the drawn pit stays as it was.
  if (made.isEmpty()) return 0;
  ids.append(made);
  QzFun::ent::Erase(pit, true);
  return 1;
}

void CCompLogicBan::CopySTJSJSlopes(AcDbObjectId target, AcDbObjectId source) {
  AcDbPolyline outline;
  if (!TKPubFun::GetBound(target, outline)) return;
  AcGeTol tol;
  tol.setEqualPoint(kCleanTol);
  QzPoly::RemoveVertexNotNeed(outline, tol, kCleanMode);
  CGeBorderArray edges;
  AreaOpr::GetBorderFrom(outline, edges);

  AcGeDoubleArray sourceSlopes;
  double bottom = 0.0;
  AcDbPolyline sourceOutline;
  CQzAcSTJSJ* src = OpenPit(source, AcDb::kForRead);
  if (!src) return;
  src->GetArrPitches(0, sourceSlopes);
  src->GetDepthAt(0, bottom);
  src->GetPolyline(0, sourceOutline);
  src->close();

  AcGeDoubleArray slopes;
  for (int i = 0; i < edges.GetSize(); ++i) {
    const int at = QzPoly::GetPtIndexStrict(sourceOutline, edges[i].GetPointLCent());
    slopes.append(at >= 0 && at < sourceSlopes.length() ? sourceSlopes[at] : CQzAcSTJSJ::kVertical);
  }
  CQzAcSTJSJ* dst = OpenPit(target, AcDb::kForWrite);
  if (!dst) return;
  dst->SetDepthAt(0, bottom);
  dst->SetArrPitches(0, slopes);
  dst->SetPolyline(0, outline);
  dst->close();
}

void CCompLogicBan::UpdateSTJSJHosts(const AcArray<AcDbObjectId>& pits, const AcArray<AcDbObjectId>& candidates) {
  for (const AcDbObjectId& id : pits) {
    CQzAcSTJSJ* pit = OpenPit(id, AcDb::kForWrite);
    if (!pit) continue;
    for (int j = 0; j < pit->GetSingleJSJNum(); ++j) {
      CString current;
      AcDbPolyline outline;
      pit->GetMjHdlAt(j, current);
      pit->GetPolyline(j, outline);
      CString host;
      FindSTJSJHost(pit->database(), outline, current, candidates, host);
      if (host != current) pit->SetMjHdlAt(j, host);
    }
    pit->close();
  }
}

void CCompLogicBan::FindSTJSJHost(AcDbDatabase* db, const AcDbPolyline& outline, CString current,
                                  const AcArray<AcDbObjectId>& candidates, CString& host) {
  AcGePoint3d pt;
  if (!CGeLineOpr::GetPtOnArea(outline, pt)) return;
  const AcDbObjectId named = QzFun::cad::Str2Id(current, db);
  // A host that still lies under the pit stays its host, even when one other raft alone is offered:
  // taking that one would tie the pit to a raft it does not stand on.
  if (QzFun::ent::IsKindOf(named, CQzAcMtjc::desc()) && RaftHolds(named, pt)) {
    host = current;
    return;
  }
  for (const AcDbObjectId& raft : candidates) {
    if (!RaftHolds(raft, pt)) continue;
    host = QzFun::cad::Handle2Str(raft);
    return;
  }
  if (!candidates.isEmpty()) host = QzFun::cad::Handle2Str(candidates[0]);
}

int CCompLogicBan::IsSTJSJOnHost(AcDbObjectId pit) {
  CString text;
  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* p = nullptr;
    if (guard.OpenObject(p, pit, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    p->GetMjHdlAt(0, text);
    p->GetPolyline(0, outline);
  }
  const AcDbObjectId host = QzFun::cad::Str2Id(text, WorkingDb());
  AcGePoint3d pt;
  if (host.isNull() || !CGeLineOpr::GetPtOnArea(outline, pt)) return 0;
  AcDbPolyline hostOutline;
  if (!TKPubFun::GetBound(host, hostOutline)) return 0;
  return QzPoly::IsPtIn(hostOutline, pt);
}
