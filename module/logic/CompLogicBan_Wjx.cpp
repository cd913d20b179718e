// Ridge lines: the common edges of neighbouring sloped slabs sorted into ridges and valleys, or
// picked slab edges, lifted onto the slab's plane and joined with the ridge lines they touch.
#include <cmath>
#include <unordered_set>

#include "arx/db/database.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzEntBase/wjx.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr int kOpBan = 20;
constexpr int kComTypeWjx = 409;
// The height difference below which two slab planes count as meeting at a point. FilterWjxEdges
// applies it at both ends of an edge.
constexpr double kSameHeight = 10.0;
constexpr double kOnOutline = 1.0;
constexpr double kPi = 3.141592653589793;
const CString kSource = CString(__FILE__);

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The tolerance under which two slab planes count as parallel.
AcGeTol ParallelTol() {
  // Only the vector tolerance is widened. The point tolerance keeps its default, since the
  // parallel test compares directions.
  AcGeTol tol;
  tol.setEqualVector(0.01);
  return tol;
}

// Runs f on the new ridge line (opened in `mode`) and the other (for read) while both are open;
// 0 when either cannot be opened.
template <class F>
int WithBoth(AcDbObjectId newId, AcDb::OpenMode mode, AcDbObjectId other, F f) {
  // The guards are locals, so the pointers given to f hold only during the call and f must not
  // keep them.
  TQzAcDbOpenAcTion<CQzAcWjx> otherGuard, newGuard;
  CQzAcWjx* b = nullptr;
  CQzAcWjx* a = nullptr;
  if (otherGuard.OpenObject(b, other, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
  if (newGuard.OpenObject(a, newId, mode, false, kSource, __LINE__) != Acad::eOk) return 0;
  return f(a, b);
}

struct SlabSurface {
  AcGePlane plane;
  CGeArea area;
};

}  // namespace

// Takes the slabs one at a time. The edges one slab shares with its unhandled neighbours are
// gathered into two groups, each group becomes one line on that slab's plane, and the line is then
// joined with those made for earlier slabs.
int CCompLogicBan::GenWjxAuto(AcArray<AcDbObjectId>& ids) {
  const int c1 = GetCurComID();
  int c2 = -1;
  AcArray<AcDbObjectId> slabs;
  TKPubFun::GetObjsOfKey(WorkingDb(), kOpBan, slabs);
  CIdToIdsMap neighbours;
  TKPubFun::GetObjIn(slabs, neighbours, 0.0);

  auto surface = [this](const AcDbObjectId& id) {
    SlabSurface s;
    GetBanPlane(id, s.plane);
    TKPubFun::GetBound(id, s.area);
    // GetEdgeConvexity reads a border's left vector as pointing into the slab, so the outline is
    // put in order before it gets there.
    s.area.Adjust(1);
    return s;
  };

  // A set: the slabs handled grow to all of them.
  std::unordered_set<AcDbObjectId> done;
  AcArray<AcDbObjectId> ridges1, ridges2;
  for (int k = 0; k < neighbours.GetCount(); ++k) {
    const AcDbObjectId a = neighbours.GetKeyAt(k);
    // Marked before its neighbours are listed, so each pair is judged once: with A and B side by
    // side, A's turn handles the pair and B's turn finds A done.
    done.insert(a);
    AcDbObjectIdArray others;
    if (const auto near = neighbours.GetValueAt(k))
      for (const AcDbObjectId& b : *near)
        if (!done.count(b)) others.append(b);
    const SlabSurface sa = surface(a);
    CArray<CGeBorder, CGeBorder&> edges1, edges2;
    for (const AcDbObjectId& b : others) {
      const SlabSurface sb = surface(b);
      // Parallel planes form no fold, whether level with each other or at different heights.
      if (sa.plane.isParallelTo(sb.plane, ParallelTol())) continue;
      CArray<CGeBorder, CGeBorder&> common, kept;
      AreaOpr::GetSuperpositionEdge(sb.area, sa.area, common);
      FilterWjxEdges(sa.plane, sb.plane, common, kept);
      if (kept.IsEmpty()) continue;
      // The first kept edge decides for the whole pair: all their common edges lie between the
      // same two planes.
      const int side = GetEdgeConvexity(sa.area, sa.plane.normal(), sb.area, sb.plane.normal(), kept[0]);
      (side == 0 ? edges1 : edges2).Append(kept);
    }
    AcDbObjectId id;
    if (CreateWjx(c1, a, edges1, id)) {
      AcArray<AcDbObjectId> joined;
      // JoinWjx returns only lines of the new line's component, so the two groups need separate
      // lists. In a mixed list the lines of the other component would drop out of the result.
      JoinWjx(ridges1, id, joined);
      ridges1 = joined;
    }
    // Looked up only once a slab has edges of the second group, so no component is added to the
    // project without need. If it fails, c2 stays -1 and CreateWjx refuses it.
    if (c2 == -1 && !edges2.IsEmpty()) c2 = GetOrAddWjxCom(c1);
    if (CreateWjx(c2, a, edges2, id)) {
      AcArray<AcDbObjectId> joined;
      JoinWjx(ridges2, id, joined);
      ridges2 = joined;
    }
  }
  ids = ridges1;
  ids.append(ridges2);
  return 1;
}

// Keeps the straight edges at which both planes have the same height. Planes at 3000 and 3006
// above an end agree, at 3000 and 3020 they do not. Both ends are tested because the difference
// changes linearly along the edge, so agreement there covers everything between.
void CCompLogicBan::FilterWjxEdges(AcGePlane a, AcGePlane b, const CArray<CGeBorder, CGeBorder&>& common,
                                   CArray<CGeBorder, CGeBorder&>& kept) {
  kept.RemoveAll();
  for (int i = 0; i < common.GetSize(); ++i) {
    const CGeBorder& edge = common[i];
    // BuildWjx passes on end points only, which would flatten an arc.
    if (edge.IsArc()) continue;
    auto sameHeight = [&](const AcGePoint3d& p) {
      const double za = p.project(a, AcGeVector3d::kZAxis).z, zb = p.project(b, AcGeVector3d::kZAxis).z;
      return qzcommon::CompareDbl(zb, za, kSameHeight) == 0;
    };
    CGeBorder copy = edge;
    if (sameHeight(copy.GetPointBegin()) && sameHeight(copy.GetPointEnd())) kept.Add(copy);
  }
}

// Turns from a's inward direction to b's about the common edge. If both slabs fall away from the
// edge at 45 degrees the turn is 270 degrees, giving 0, a ridge. If both rise at 45 degrees it is
// 90 degrees, giving 1, a valley. An edge whose middle is not found on both outlines also gives 0.
int CCompLogicBan::GetEdgeConvexity(const CGeArea& a, const AcGeVector3d& normalA, const CGeArea& b,
                                    const AcGeVector3d& normalB, const CGeBorder& edge) {
  const AcGePoint3d m = edge.GetPointLCent();
  int ia = -1, ib = -1;
  if (!a.GetPtOn(m, ia, kOnOutline) || !b.GetPtOn(m, ib, kOnOutline)) return 0;
  // Along each surface from the common edge into its slab.
  const AcGeVector3d va = a.GetBorder(ia).GetLeftVector().project(normalA, AcGeVector3d::kZAxis);
  const AcGeVector3d vb = b.GetBorder(ib).GetLeftVector().project(normalB, AcGeVector3d::kZAxis);
  const double angle = va.angleTo(vb, a.GetBorder(ia).GetDirectVct());
  return angle > kPi ? 0 : 1;
}

// Returns a new entity that the caller owns, or null when there are no edges. The ends move
// vertically onto the slab's plane, so their plan position stays.
CQzAcWjx* CCompLogicBan::BuildWjx(AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges) {
  if (edges.IsEmpty()) return nullptr;
  auto* ridge = new CQzAcWjx();
  AcGePlane plane;
  GetBanPlane(slab, plane);
  for (int i = 0; i < edges.GetSize(); ++i) {
    const AcGePoint3d start = edges[i].GetPointBegin().project(plane, AcGeVector3d::kZAxis);
    const AcGePoint3d end = edges[i].GetPointEnd().project(plane, AcGeVector3d::kZAxis);
    ridge->AddBorder(start, end);
  }
  return ridge;
}

int CCompLogicBan::CreateWjx(int comId, AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges,
                             AcDbObjectId& id) {
  if (comId <= 0 || edges.IsEmpty()) return 0;
  CQzAcWjx* ridge = BuildWjx(slab, edges);
  if (!ridge) return 0;
  // Any result but kRtNorm leaves the entity with this method, which must then free it.
  if (AppendWjx(comId, ridge, id) == kRtNorm) return 1;
  delete ridge;
  return 0;
}

// The new line absorbs the lines it touches and keeps its id, while the absorbed ones are erased.
// Passes repeat until one joins nothing, because the line grows. If it touches B, and only B
// touches A, a pass in the order A, B takes B and the next takes A.
void CCompLogicBan::JoinWjx(const AcArray<AcDbObjectId>& ids, AcDbObjectId newId, AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> candidates;
  // The list may hold the new line itself, as it does from GenWjxByBanEdge. Joined with itself, it
  // would be erased.
  for (const AcDbObjectId& id : ids)
    if (id != newId) candidates.append(id);
  const int comId = TKPubFun::GetComIdFromObjId(newId);
  AcArray<AcDbObjectId> same;
  TKPubFun::GetObjsOfComId(candidates, comId, same);
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < same.length();) {
      if (IsWjxTouching(newId, same[i]) && JoinWjxInto(newId, same[i])) {
        QzFun::ent::Erase(same[i], true);
        // The next line moves into slot i, so the index must not advance here.
        same.removeAt(i);
        joined = true;
      } else {
        ++i;
      }
    }
  }
  out.setLogicalLength(0);
  out.append(newId);
  out.append(same);
}

// Gives 0 as well when either line cannot be opened, so such a line is neither joined nor erased.
int CCompLogicBan::IsWjxTouching(AcDbObjectId newId, AcDbObjectId other) {
  return WithBoth(newId, AcDb::kForRead, other, [](CQzAcWjx* a, CQzAcWjx* b) { return a->HasSamePtWith(b); });
}

int CCompLogicBan::JoinWjxInto(AcDbObjectId newId, AcDbObjectId other) {
  // The other is erased next: its segments are moved rather than copied, so that a line that
  // takes in the growing one slab after slab does not leave a copy of it behind each time.
  {
    TQzAcDbOpenAcTion<CQzAcWjx> otherGuard, newGuard;
    CQzAcWjx* b = nullptr;
    CQzAcWjx* a = nullptr;
    if (otherGuard.OpenObject(b, other, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk &&
        newGuard.OpenObject(a, newId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
      return a->JoinTaking(b) ? 1 : 0;
  }
  // Reached when the pair could not be opened for write together. The other is then only read and
  // its segments are copied. The block above has ended by now, so its guards no longer hold the
  // lines.
  return WithBoth(newId, AcDb::kForWrite, other, [](CQzAcWjx* a, CQzAcWjx* b) { return a->Join(b) ? 1 : 0; });
}

int CCompLogicBan::GenWjxByBanEdge(AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges, AcDbObjectId& id) {
  if (!CreateWjx(GetCurComID(), slab, edges, id)) return 0;
  AcArray<AcDbObjectId> all, joined;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcWjx::desc(), all);
  // Every ridge line in the drawing is a candidate. The resulting list is not needed, since the id
  // handed back survives the joining.
  JoinWjx(all, id, joined);
  return 1;
}

// Finds the component whose name follows c1's on the current floor, or inserts it. If IncreaseName
// turns "R1" into "R2", an existing "R2" is reused. Gives -1 when the list cannot be read, c1 is
// not on this floor or the insert fails.
int CCompLogicBan::GetOrAddWjxCom(int c1) {
  const int floor = CTKComponentManager::Instance()->GetCurFloorID();
  AcArray<int> ids;
  CStringArray names;
  if (!CAccessProject_ComponentsTable::GetComsListData(floor, kComTypeWjx, ids, names)) return -1;
  const int i = qzcommon::Find(ids, c1);
  // Ids and names are parallel arrays, so an index found in one is checked against the length of
  // the other before use.
  if (i < 0 || i >= names.GetSize()) return -1;
  const CString next = qzcommon::IncreaseName(names[i]);
  const int j = qzcommon::LookUpStringArray(names, next);
  if (j >= 0 && j < ids.length()) return ids[j];
  int id = -1;
  if (!CAccessProject_ComponentsTable::InsertGJ(kComTypeWjx, floor, next, id)) return -1;
  return id;
}
