// Splitting slabs and rafts along curves and merging touching pieces back. Every piece or merged
// outline is a copy of an entity it replaces; what is replaced goes only once every piece of it
// is in the drawing, so a failure leaves the drawing as it was.
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "arx/ap/documents.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/plane.h"
#include "arx/ge/tol.h"
#include "dialogs/DlgBDProp.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr double kCutExtension = 10.0;
constexpr double kCoverTol = 1.0;
constexpr double kCleanTol = 1.0;
constexpr int kCleanMode = 3;
constexpr double kSamePlaneTol = 1.0;
constexpr int kRefreshLabels = 4;
constexpr int kSlabKey = 20;
// How near an edge's middle must lie to an edge of the entity it came from to take its records.
constexpr double kEdgeMatchTol = 1.0;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void RefreshLabels(int key, const AcArray<AcDbObjectId>& ids) {
  CGjOp* op = nullptr;
  if (CRegistOpSingle::GetMe(key, op) && op) op->UpDateFromDb(ids, kRefreshLabels);
}

void ReadHoleList(const AcDbObjectId& slab, AcDbObjectIdArray& holes) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  AcDbObjectIdArray list;
  ban->GetHole(list);
  for (const AcDbObjectId& h : list)
    if (!holes.contains(h)) holes.append(h);
}

// The holes that belong to any of the slabs: those they list and those whose link names one of
// them (a hole can carry a link without being listed, after a move). One pass over the drawing's
// holes, so a merge of many slabs stays linear.
void HolesTiedTo(const AcArray<AcDbObjectId>& slabs, AcDbObjectIdArray& holes) {
  for (const AcDbObjectId& s : slabs) ReadHoleList(s, holes);
  const std::unordered_set<AcDbObjectId> owners(slabs.begin(), slabs.end());
  AcDbObjectIdArray all;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcBanHole::desc(), all);
  for (const AcDbObjectId& h : all) {
    if (holes.contains(h)) continue;
    TQzAcDbOpenAcTion<CQzAcBanHole> guard;
    CQzAcBanHole* hole = nullptr;
    if (guard.OpenObject(hole, h, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) continue;
    AcDbObjectIdArray linked;
    hole->GetBan(linked);
    for (const AcDbObjectId& s : linked)
      if (owners.count(s)) {
        holes.append(h);
        break;
      }
  }
}

// Gives a slab every hole of the list (its own prune then keeps those that lie on it).
void AppendHoles(const AcDbObjectId& slab, const AcDbObjectIdArray& holes) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  ban->AppendHole(holes);
}

// A raft's edge records (boundary form, earthwork slope, roll-up height) as borders with the
// records of the edge they run along.
struct EdgeRecords {
  CGeBorder border;
  bool hasPd = false, hasTffp = false, hasQj = false;
  CBjsz pd;
  CTffp tffp;
  CQj qj;
};

// The raft's edges in index order.
CGeBorderArray EdgesOf(const CQzAcMtjc* raft) {
  AcDbPolyline pl;
  raft->GetBound(pl);
  CGeBorderArray borders;
  AreaOpr::GetBorderFrom(pl, borders);
  return borders;
}

void ReadEdgeRecords(const AcDbObjectId& raft, std::vector<EdgeRecords>& edges) {
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* ent = nullptr;
  if (guard.OpenObject(ent, raft, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  const CGeBorderArray borders = EdgesOf(ent);
  for (int i = 0; i < borders.GetSize(); ++i) {
    EdgeRecords e;
    e.border = borders[i];
    e.hasPd = ent->GetPD(i, e.pd) != 0;
    e.hasTffp = ent->GetTFFP(i, e.tffp) != 0;
    e.hasQj = ent->GetQj(i, e.qj) != 0;
    edges.push_back(e);
  }
}

// Each edge of the new raft takes the records of the replaced rafts' edge it lies on (the first,
// in the rafts' order, that holds its middle), under its own index; an edge along a cut takes none.
void TakeEdgeRecordsByPosition(const AcDbObjectId& raft, const AcArray<AcDbObjectId>& sources) {
  std::vector<EdgeRecords> old;
  for (const AcDbObjectId& s : sources) ReadEdgeRecords(s, old);
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* ent = nullptr;
  if (guard.OpenObject(ent, raft, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  const CGeBorderArray borders = EdgesOf(ent);
  CArray<CBjsz, CBjsz&> pds;
  CArray<CTffp, CTffp&> tffps;
  CArray<CQj, CQj&> qjs;
  for (int i = 0; i < borders.GetSize(); ++i) {
    const AcGePoint3d mid = borders[i].GetPointLCent();
    for (const EdgeRecords& e : old) {
      if (!e.border.IsPtOn(mid, kEdgeMatchTol) || !e.border.IsParallelTo(borders[i], 0.001, kEdgeMatchTol)) continue;
      if (e.hasPd) {
        CBjsz r = e.pd;
        r.SetEdge(i);
        pds.Add(r);
      }
      if (e.hasTffp) {
        CTffp r = e.tffp;
        r.SetEdge(i);
        tffps.Add(r);
      }
      if (e.hasQj) {
        CQj r = e.qj;
        r.SetEdge(i);
        qjs.Add(r);
      }
      break;
    }
  }
  ent->SetPD(pds);
  ent->SetTFFP(tffps);
  ent->SetQj(qjs);
}

bool IsRaft(const AcDbObjectId& id) { return id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcMtjc::desc()); }
bool IsSlab(const AcDbObjectId& id) { return id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcBan::desc()); }

// The haunches whose host is one of the slabs. Read before the slabs go: a haunch takes its
// elevation from its host, and one left naming an erased slab falls back to a default.
AcDbObjectIdArray HaunchesOn(const AcArray<AcDbObjectId>& slabs) {
  AcDbObjectIdArray all, on;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcJiaYe_LB::desc(), all);
  for (const AcDbObjectId& h : all) {
    AcDbObjectId host;
    if (GetJiaYeBan(h, host) == 1 && slabs.contains(host)) on.append(h);
  }
  return on;
}

// The sump pits with a single pit on one of the rafts, read before the rafts go.
AcDbObjectIdArray PitsOn(const AcArray<AcDbObjectId>& rafts) {
  AcDbObjectIdArray all, on;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcSTJSJ::desc(), all);
  for (const AcDbObjectId& id : all) {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* pit = nullptr;
    if (guard.OpenObject(pit, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) continue;
    for (int j = 0; j < pit->GetSingleJSJNum(); ++j) {
      CString host;
      pit->GetMjHdlAt(j, host);
      if (rafts.contains(QzFun::cad::Str2Id(host, pit->database()))) {
        on.append(id);
        break;
      }
    }
  }
  return on;
}

// What stands on the entities a split or merge replaces moves onto the new ones: haunches onto
// slabs, sump pits onto rafts.
class CDependantsMove {
 public:
  explicit CDependantsMove(const AcArray<AcDbObjectId>& replaced) {
    if (IsSlab(replaced.first())) haunches_ = HaunchesOn(replaced);
    if (IsRaft(replaced.first())) pits_ = PitsOn(replaced);
  }
  void Onto(const AcArray<AcDbObjectId>& made) const {
    if (!haunches_.isEmpty()) CCompLogicBan::Instance()->UpdateJiaYeBanHandle(haunches_, made);
    if (!pits_.isEmpty()) CCompLogicBan::Instance()->UpdateSTJSJHosts(pits_, made);
  }

 private:
  AcDbObjectIdArray haunches_, pits_;
};

// What a piece takes from the entities it replaces once it is in the drawing: a clean outline,
// the elevation settings of the first of them and, for a raft, the edge records by position.
void FinishPiece(const AcDbObjectId& piece, const AcArray<AcDbObjectId>& sources) {
  CGeLineOpr::RemoveVertexNotNeed(piece, kCleanTol, kCleanMode);
  CQZBanEnt record;
  record.ReadFromEnt(sources.first());
  record.WriteToEnt(piece);
  if (IsRaft(piece)) TakeEdgeRecordsByPosition(piece, sources);
}

// 1 when the curve is a closed polyline lying wholly inside the slab.
bool IsInnerOutline(const AcDbObjectId& slab, const AcDbObjectId& curve) {
  if (!QzFun::ent::IsKindOf(curve, AcDbPolyline::desc()) || !QzPoly::IsClose(curve)) return false;
  CGeArea slabArea, outline;
  if (!QzFun::GetArea(slab, slabArea) || !QzFun::GetArea(curve, outline)) return false;
  return !slabArea.IntersectWith(outline) && slabArea.IsCover(outline, kCoverTol);
}

}  // namespace

void CCompLogicBan::SplitBan(AcDbObjectId slab, const AcArray<AcDbObjectId>& cuts, AcArray<AcDbObjectId>& out,
                             int& inner) {
  inner = 0;
  AcDbObjectIdArray holes;
  HolesTiedTo(AcArray<AcDbObjectId>{slab}, holes);

  if (cuts.length() == 1 && IsInnerOutline(slab, cuts[0])) {
    int holeComId = -1;
    {
      CModuleResourceScope resources;
      CDlgBDProp dlg;
      if (dlg.DoModal() == IDOK) holeComId = dlg.GetComId();
    }
    if (holeComId > 0) {
      AcDbObjectIdArray before, after;
      ReadHoleList(slab, before);
      {
        // The hole component's layer is current while the split makes its hole.
        const auto layer = CComLayerScope::OfComponent(holeComId);
        AddHolesToBan(slab, cuts, holeComId);
      }
      ReadHoleList(slab, after);
      inner = 1;
      // Without a new hole (the merge question declined) the slab still covers the outline, and
      // an inner slab would count that area twice.
      bool added = false;
      for (const AcDbObjectId& h : after) added = added || !before.contains(h);
      CGeArea area;
      AcDbObjectId piece;
      if (added && QzFun::GetArea(cuts[0], area) && CloneAreaEntWithBound(kSlabKey, slab, area, piece)) {
        ResetTextPos(piece);
        ClearHolesOfBan(piece);
        out.append(piece);
      }
    }
  }
  if (inner == 0) SplitAreaEntByLines(kSlabKey, slab, cuts, out);

  for (const AcDbObjectId& id : out) PruneBanHoles(id);
  // The pieces take over the source's holes, so none stays tied to the erased slab.
  if (inner == 0 && !out.isEmpty() && !QzFun::ent::IsObjectValid(slab) && !holes.isEmpty())
    AttachHolesToBan(holes, out);
}

void CCompLogicBan::SplitAreaEntByLines(int key, AcDbObjectId id, const AcArray<AcDbObjectId>& cuts,
                                        AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  // The user's curves stay as they are: the split works on copies that end with it.
  AcDbObjectIdArray clones;
  QzFun::ent::CloneObjectSS(cuts, clones);
  QzCls::ent::CEraseEnt eraseClones(clones);
  // Curves drawn up to the outline reliably cross it.
  for (const AcDbObjectId& c : clones) {
    CQZGeoOpr::Instance()->Extend(c, 1, kCutExtension);
    CQZGeoOpr::Instance()->Extend(c, 0, kCutExtension);
  }

  CAreaOprFast opr;
  CGeAreaArray pieces;
  const int r = opr.SplitArea(id, clones, pieces);
  // Any result but a clean split (a piece round a closed curve would cover what lies inside it)
  // leaves the entity whole.
  if (r == 1 && pieces.GetSize() > 1) {
    AcArray<AcDbObjectId> made;
    bool all = true;
    for (const CGeArea& piece : pieces) {
      AcDbObjectId p;
      if (CloneAreaEntWithBound(key, id, piece, p)) made.append(p);
      else all = false;
    }
    if (all) {
      for (const AcDbObjectId& p : made) FinishPiece(p, AcArray<AcDbObjectId>{id});
      if (IsRaft(id)) MoveMtjcBjm(AcArray<AcDbObjectId>{id}, made);
      const CDependantsMove dependants(AcArray<AcDbObjectId>{id});
      QzFun::ent::Erase(id, true);
      dependants.Onto(made);
      out.append(made);
    } else {
      QzFun::ent::Erase(made);
    }
  }
  RefreshLabels(key, out);
}

void CCompLogicBan::SplitMtjcByLine(AcDbObjectId raft, const AcArray<AcDbObjectId>& cuts, AcArray<AcDbObjectId>& out,
                                    int& flag) {
  flag = 0;
  SplitAreaEntByLines(CRegistOpSingle::OP_MTJC, raft, cuts, out);
}

int CCompLogicBan::CloneAreaEntWithBound(int /*key*/, AcDbObjectId source, const CGeArea& area, AcDbObjectId& id) {
  std::unique_ptr<AcRxObject> made;
  {
    TQzAcDbOpenAcTion<CQzAcAreaEnt> guard;
    CQzAcAreaEnt* ent = nullptr;
    if (guard.OpenObject(ent, source, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    made.reset(ent->clone());
  }
  CQzAcAreaEnt* clone = CQzAcAreaEnt::cast(made.get());
  if (!clone) return 0;
  clone->reset();
  AcDbPolyline outline;
  if (!area.GetPoly(outline)) return 0;
  outline.setElevation(clone->Poly().elevation());
  if (!clone->SetBound(outline)) return 0;
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(clone, added, WorkingDb())) return 0;
  made.release();
  clone->close();
  id = added;
  return 1;
}

void CCompLogicBan::JoinBan(int key, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  if (ids.length() < 2) return;
  CArray<AcDbObjectIdArray, AcDbObjectIdArray&> groups;
  GroupForJoin(key, ids, groups);

  int madeCount = 0;
  CAreaOprFast opr;
  for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
    const AcDbObjectIdArray& group = groups[g];
    if (group.length() < 2) continue;
    CGeAreaArray areas;
    // A union that encloses a courtyard (result 2) would cover it: that group stays as it is.
    if (opr.AnalyseAreas_Large(group, areas, 0) != 1 || areas.GetSize() == 0) continue;
    AcArray<AcDbObjectId> made;
    bool all = true;
    for (const CGeArea& a : areas) {
      AcDbObjectId p;
      if (CloneAreaEntWithBound(key, group.first(), a, p)) made.append(p);
      else all = false;
    }
    if (!all) {
      QzFun::ent::Erase(made);
      continue;
    }
    AcDbObjectIdArray holes;
    if (IsSlab(group.first())) HolesTiedTo(group, holes);
    for (const AcDbObjectId& p : made) {
      FinishPiece(p, group);
      if (!holes.isEmpty()) {
        AppendHoles(p, holes);
        PruneBanHoles(p);
      }
    }
    if (IsRaft(group.first())) MoveMtjcBjm(group, made);
    const CDependantsMove dependants(group);
    QzFun::ent::Erase(group);
    if (!holes.isEmpty()) AttachHolesToBan(holes, made);
    dependants.Onto(made);
    out.append(made);
    madeCount += made.length();
  }

  acDocManager->curDocument()->transactionManager()->flushGraphics();
  acedUpdateDisplay();
  RefreshLabels(key, out);

  AcDbObjectIdArray valid;
  QzFun::ent::GetObjectValid(ids, valid);
  CString text;
  if (valid.isEmpty() && madeCount == 1) {
    text = L" 合并成功";
  } else if (madeCount == 0) {
    text = L" 合并板失败，可能原因为: \r\n 1.标高不同 \r\n 2.类型不同 \r\n 3.位置不相邻!";
  } else {
    text.Format(L" 合并成功，生成%d块板,不能再继续合并,可能原因为: \r\n 1.标高不同 \r\n 2.类型不同 \r\n 3.位置不相邻!",
                madeCount);
  }
  UIFunction::QZMessageBox(text, L"", 64);
}

void CCompLogicBan::GroupForJoin(int key, AcArray<AcDbObjectId> ids, CArray<AcDbObjectIdArray, AcDbObjectIdArray&>& groups) {
  groups.RemoveAll();
  CGjOp* op = nullptr;
  CRegistOpSingle::GetMe(key, op);
  if (!op || !op->IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase))) return;
  auto* areaOp = static_cast<CAreaTypeOpBase*>(op);

  struct Candidate {
    int index;
    int comId;
    int sloped;
    AcGePoint3d p[3];
  };
  std::vector<Candidate> cands;
  for (int i = 0; i < ids.length(); ++i) {
    Candidate c{i, -1, 0, {}};
    AcGePoint3dArray pts;
    if (!areaOp->IsMyEntity(ids[i]) || !TKPubFun::GetComIdFromObjId(ids[i], c.comId) ||
        !areaOp->GetBG(ids[i], c.sloped, pts) || pts.length() < 3)
      continue;
    for (int k = 0; k < 3; ++k) c.p[k] = pts[k];
    cands.push_back(c);
  }

  // Each candidate joins the group of the first earlier candidate of the same component and
  // sloped flag whose plane it shares. Candidates are bucketed by what must be equal, and level
  // ones by height, so a large selection is not compared pair by pair.
  auto isLevel = [](const Candidate& c) {
    return qzcommon::CompareDbl(c.p[0].z, c.p[2].z) == 0 && qzcommon::CompareDbl(c.p[0].z, c.p[1].z) == 0;
  };
  std::map<std::tuple<int, int, bool>, std::vector<size_t>> buckets;
  for (size_t k = 0; k < cands.size(); ++k)
    buckets[{cands[k].comId, cands[k].sloped, isLevel(cands[k])}].push_back(k);

  std::vector<int> owner(cands.size(), -1);  // the candidate whose group each one joined
  auto same = [&](size_t a, size_t b) {
    return IsSamePlane3Pt(cands[a].p[0], cands[a].p[1], cands[a].p[2], cands[b].p[0], cands[b].p[1], cands[b].p[2]) == 1;
  };
  for (auto& [bucketKey, members] : buckets) {
    if (std::get<2>(bucketKey)) {
      std::vector<size_t> byHeight(members);
      std::sort(byHeight.begin(), byHeight.end(),
                [&](size_t a, size_t b) { return std::make_pair(cands[a].p[0].z, a) < std::make_pair(cands[b].p[0].z, b); });
      for (size_t m : members) {
        if (owner[m] >= 0) continue;
        owner[m] = static_cast<int>(m);
        const double z = cands[m].p[0].z;
        auto it = std::lower_bound(byHeight.begin(), byHeight.end(), z - 2 * qzcommon::kCompareEpsilon,
                                   [&](size_t a, double v) { return cands[a].p[0].z < v; });
        for (; it != byHeight.end() && cands[*it].p[0].z <= z + 2 * qzcommon::kCompareEpsilon; ++it)
          if (*it > m && owner[*it] < 0 && same(m, *it)) owner[*it] = static_cast<int>(m);
      }
    } else {
      for (size_t a = 0; a < members.size(); ++a) {
        if (owner[members[a]] >= 0) continue;
        owner[members[a]] = static_cast<int>(members[a]);
        for (size_t b = a + 1; b < members.size(); ++b)
          if (owner[members[b]] < 0 && same(members[a], members[b])) owner[members[b]] = static_cast<int>(members[a]);
      }
    }
  }

  // Groups in the order of their first member, members in selection order; then each group falls
  // into sets of touching outlines.
  std::map<int, AcDbObjectIdArray> byOwner;
  for (size_t k = 0; k < cands.size(); ++k) byOwner[owner[k]].append(ids[cands[k].index]);
  for (auto& [first, group] : byOwner) {
    if (group.length() < 2) continue;
    CArray<AcDbObjectIdArray, AcDbObjectIdArray&> sets;
    CGeLineOpr::GroupByIntersect(group, sets);
    for (INT_PTR s = 0; s < sets.GetSize(); ++s)
      if (sets[s].length() > 1) groups.Add(sets[s]);
  }
}

int CCompLogicBan::IsSamePlane3Pt(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& a2,
                                  const AcGePoint3d& b0, const AcGePoint3d& b1, const AcGePoint3d& b2) {
  auto sloped = [](const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2) {
    return qzcommon::CompareDbl(p0.z, p2.z) != 0 || qzcommon::CompareDbl(p0.z, p1.z) != 0;
  };
  const bool a = sloped(a0, a1, a2), b = sloped(b0, b1, b2);
  if (!a && !b) return qzcommon::CompareDbl(a0.z, b0.z) == 0 ? 1 : 0;
  if (a != b) return 0;
  const AcGePlane plane(a0, a1, a2);
  // Points in a line span no plane.
  if (!plane.isValid()) return 0;
  AcGeTol tol;
  tol.setEqualPoint(kSamePlaneTol);
  return plane.isOn(b0, tol) && plane.isOn(b1, tol) && plane.isOn(b2, tol) ? 1 : 0;
}

void CCompLogicBan::ResetTextPos(AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcAreaEnt> guard;
  CQzAcAreaEnt* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  if (!CQzAcBan::cast(ent) && !CQzAcMtjc::cast(ent)) return;
  ent->SetTextPos(ent->CalTextPos());
  ent->recordGraphicsModified(true);
  ent->Invalidate();
}

void CCompLogicBan::ClearHolesOfBan(AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  ban->RemoveAllHole();
}
