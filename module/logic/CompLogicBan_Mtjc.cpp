// Rafts: the builders (by a picked point, from closed polylines with an offset, by rectangle) and
// the per-edge attributes (boundary forms, earthwork slopes, roll-up heights) with their copy
// from one raft to another by edge position.
#include <memory>
#include <vector>

#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "arx/ge/tol.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/DeBound.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

// The builders below count this value from CreateMtjc as success; on any other result they do not
// use the id.
constexpr int kRtNorm = 5100;

const CString kSource(L".\\CompLogicBan_Mtjc.cpp");

// Reads a raft while the guard holds it open; false (nothing read) when it cannot be opened.
template <class F>
bool ReadRaft(AcDbObjectId id, F read) {
  // The guard lasts until the function returns, so the raft pointer is good only inside the
  // callback; callers copy what they need into their own variables. The line passed on is the one
  // in this helper, not the caller's.
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* raft = nullptr;
  if (guard.OpenObject(raft, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return false;
  read(*raft);
  return true;
}

// The write counterpart of ReadRaft. The setters below ignore its result, so a raft that cannot be
// opened simply keeps its old values.
template <class F>
bool WriteRaft(AcDbObjectId id, F write) {
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* raft = nullptr;
  if (guard.OpenObject(raft, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return false;
  write(*raft);
  return true;
}

// The midpoint of each segment of the outline, in segment order.
std::vector<AcGePoint3d> SegmentMidpoints(const AcDbPolyline& outline) {
  CGeBorderArray borders;
  AreaOpr::GetBorderFrom(outline, borders);
  std::vector<AcGePoint3d> mids;
  // The position in the result is the edge number, which lets CopyFormatMtjcEdge look up the
  // midpoint of a roll-up's edge by index.
  for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i) mids.push_back(borders[i].GetPointLCent());
  return mids;
}

}  // namespace

// ---- Builders ----

int CCompLogicBan::DrawMtjcByPt(const AcArray<AcDbObjectId>& candidates, AcGePoint3d pt, AcArray<AcDbObjectId>& out) {
  // Beams bound a raft by their outlines: the centre-line flag stays 0.
  AcArray<AcDbObjectId> near;
  NearCandidates(candidates, pt, 0, near);
  CDeBound bound;
  bound.SetIncludeColumns(1);
  bound.SetIds(near);
  CGeArea outer;
  CGeAreaArray inner;
  // Without a bounded area around the point nothing has been created yet, so returning here leaves
  // the drawing without a new raft.
  if (!bound.FindBoundArea(pt, outer, inner)) return 0;
  CGeArea area = outer;
  bound.StraightenColumnNotches(area);

  const int comId = CTKComponentManager::Instance()->GetCurComID();
  const double e = QzFun::GetBGDefault(comId);
  CGeArea moved;
  if (OffsetAreaByLeanWall(&area, e, &moved)) area = moved;
  // A raft reaches under the walls to their centre lines, whatever the walls are.
  CGeArea result;
  // This works on the area as the lean-wall step left it, so the order of the two steps matters.
  CGeAreaArray pieces;
  bound.OffsetByWallHalfWidth(area, 1, result, pieces);
  area = result;

  AcDbPolyline outline;
  area.GetPoly(outline);
  AcDbObjectId id;
  if (CreateMtjc(comId, outline, id) != kRtNorm) {
    acutPrintf(L"\n 满基生成失败,comid不对！");
    return 0;
  }
  CCheckRepeat check;
  // The repeat check can erase the raft just made, hence the test below before it is updated and
  // handed out. The method still returns 1 in that case, so a caller learns from the out array,
  // not from the result, whether a raft remains.
  check.CheckAreaRepeat(CRegistOpSingle::OP_MTJC, id, 1, 1);
  if (!id.isErased()) {
    UpdateMtjcFromCom(id);
    out.append(id);
  }
  return 1;
}

// Makes one raft per polyline. One that cannot be opened or made is skipped and the rest go on, so
// out may hold fewer ids than polylines and its positions do not match theirs.
void CCompLogicBan::GenMtjcAuto(const AcArray<AcDbObjectId>& polylines, double offset, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  for (const AcDbObjectId& id : polylines) {
    // This cleans the drawing's own polyline, not a copy, and comes before the guard opens it so
    // that the offset is taken from the cleaned outline.
    CGeLineOpr::Instance()->RemoveVertexNotNeed(id, 1.0, 3);
    AcDbPolyline moved;
    {
      TQzAcDbOpenAcTion<AcDbPolyline> guard;
      AcDbPolyline* pl = nullptr;
      if (guard.OpenObject(pl, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) continue;
      // With an offset of 100, a normal of +Z (counter-clockwise) gives a distance of -100, a move
      // to the right; a clockwise outline gives +100, a move to the left. Both lead outward, and a
      // negative offset would shrink the outline instead.
      AcGeVector3d dir(0, 0, 1);
      QzPoly::GetPolyDirc(*pl, dir);
      // The move goes to the left for a positive distance, so the sign follows the winding and
      // every outline grows outward.
      const double d = dir.isEqualTo(AcGeVector3d(0, 0, 1), AcGeContext::gTol) ? -offset : offset;
      CQZGeoOpr::Instance()->MoveSimplePoly(*pl, d, moved);
    }
    AcDbObjectId made;
    if (CreateMtjc(comId, moved, made) == kRtNorm) out.append(made);
  }
}

// Takes the corners as given, with no offset and no repeat check; on failure out is left as it
// was.
void CCompLogicBan::DrawMtjcRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  AcDbPolyline outline;
  OutlineThrough(corners, outline);
  AcDbObjectId id;
  if (CreateMtjc(comId, outline, id) == kRtNorm) out.append(id);
}

// ---- Edge attributes ----

void CCompLogicBan::GetMtjcBjsz(AcDbObjectId raft, CArray<CBjsz, CBjsz&>& records) {
  // Emptied before the read, so an unreadable raft yields no records rather than those of an
  // earlier call.
  records.SetSize(0);
  ReadRaft(raft, [&](const CQzAcMtjc& r) { r.GetPD(records); });
}

// Fills three parallel arrays with one entry per vertex, the index being the edge number. An edge
// without a record gets zeros: with four vertices and a record of type 3 on edge 2 alone, types is
// 0, 0, 3, 0. An unreadable raft gives empty arrays.
void CCompLogicBan::GetMtjcBjszByVertex(AcDbObjectId raft, AcArray<int>& types, AcArray<double>& a,
                                        AcArray<double>& b) {
  types.setLogicalLength(0);
  a.setLogicalLength(0);
  b.setLogicalLength(0);
  ReadRaft(raft, [&](const CQzAcMtjc& r) {
    for (int i = 0; i < static_cast<int>(r.numVerts()); ++i) {
      CBjsz record;
      const bool has = r.GetPD(i, record) != 0;
      types.append(has ? record.GetFpType() : 0);
      a.append(has ? record.GetA() : 0.0);
      b.append(has ? record.GetB() : 0.0);
    }
  });
}

// One height per vertex, 0 where the edge has no roll-up; this agrees with SetMtjcQj, which
// removes the record for a zero height.
void CCompLogicBan::GetMtjcQjByVertex(AcDbObjectId raft, AcArray<double>& heights) {
  heights.setLogicalLength(0);
  ReadRaft(raft, [&](const CQzAcMtjc& r) {
    for (int i = 0; i < static_cast<int>(r.numVerts()); ++i) {
      CQj record;
      heights.append(r.GetQj(i, record) ? record.GetQj() : 0.0);
    }
  });
}

// Lists only edges that have a slope record, so an index here is not an edge number: edges[i]
// names the edge that widths[i] and coefficients[i] belong to.
void CCompLogicBan::GetMtjcTffp(AcDbObjectId raft, AcArray<int>& edges, AcArray<double>& widths,
                                AcArray<double>& coefficients) {
  edges.setLogicalLength(0);
  widths.setLogicalLength(0);
  coefficients.setLogicalLength(0);
  ReadRaft(raft, [&](const CQzAcMtjc& r) {
    CArray<CTffp, CTffp&> list;
    r.GetTFFP(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      edges.append(list[i].GetEdge());
      widths.append(list[i].GetTFGZ());
      coefficients.append(list[i].GetTFFPXS());
    }
  });
}

// The sparse form of GetMtjcQjByVertex: edges without a record are absent instead of 0.
void CCompLogicBan::GetMtjcQj(AcDbObjectId raft, AcArray<int>& edges, AcArray<double>& heights) {
  edges.setLogicalLength(0);
  heights.setLogicalLength(0);
  ReadRaft(raft, [&](const CQzAcMtjc& r) {
    CArray<CQj, CQj&> list;
    r.GetQj(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      edges.append(list[i].GetEdge());
      heights.append(list[i].GetQj());
    }
  });
}

void CCompLogicBan::SetMtjcTffp(AcDbObjectId raft, const AcArray<int>& edges, int follow, CString width,
                                CString coefficient) {
  // _wtof reads the leading number and gives 0 for empty or non-numeric text, so such input is
  // stored as 0 rather than refused.
  const double w = _wtof(width.GetString());
  const double c = _wtof(coefficient.GetString());
  WriteRaft(raft, [&](CQzAcMtjc& r) {
    // A nonzero follow removes the edges' own records, and the width and coefficient are then
    // ignored.
    if (follow != 0) {
      r.RemoveTFFP(edges);
      return;
    }
    for (int edge : edges) r.AddTFFP(CTffp(edge, w, c));
  });
}

void CCompLogicBan::SetMtjcQj(AcDbObjectId raft, const AcArray<int>& edges, CString height) {
  const double h = _wtof(height.GetString());
  WriteRaft(raft, [&](CQzAcMtjc& r) {
    // Zero means no roll-up, so empty or non-numeric text also removes the records. A negative
    // height is stored like a positive one.
    if (qzcommon::CompareDbl(h, 0.0) != 0) {
      for (int edge : edges) r.AddQj(CQj(edge, h));
    } else {
      r.RemoveQj(edges);
    }
  });
}

// Matches edges by place, not by number, and copies boundary forms and slopes. The source's
// roll-ups are not copied; the target keeps its own.
void CCompLogicBan::CopyFormatMtjcEdge(AcDbObjectId target, AcDbObjectId source) {
  // Everything needed of the source is read first: a source that cannot be opened leaves the
  // target untouched, its outline included.
  AcDbPolyline sourceOutline;
  CArray<CBjsz, CBjsz&> sourceForms;
  CArray<CTffp, CTffp&> sourceSlopes;
  if (!ReadRaft(source, [&](const CQzAcMtjc& r) {
        r.GetBound(sourceOutline);
        r.GetPD(sourceForms);
        r.GetTFFP(sourceSlopes);
      }))
    return;

  // Where the target's roll-ups stand before its outline is cleaned, so that they can follow
  // their edges when the cleaning renumbers them.
  AcDbPolyline before;
  CArray<CQj, CQj&> rollUps;
  if (!ReadRaft(target, [&](const CQzAcMtjc& r) {
        r.GetBound(before);
        r.GetQj(rollUps);
      }))
    return;
  const std::vector<AcGePoint3d> beforeMids = SegmentMidpoints(before);
  // The cleaning changes the target in the drawing, so the midpoints above must be taken before it
  // and the borders and outline below after it. A result of 2 is taken to mean that edge numbers
  // may have shifted.
  const bool renumbered = CGeLineOpr::Instance()->RemoveVertexNotNeed(target, 1.0, 3) == 2;

  CGeBorderArray borders;
  CGeLineOpr::Instance()->CreateBorder(target, borders);
  AcDbPolyline after;
  TKPubFun::GetBound(target, after);

  CArray<CBjsz, CBjsz&> forms;
  CArray<CTffp, CTffp&> slopes;
  for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i) {
    // Only the midpoint has to lie on the source, so lengths may differ: a target edge from (0,0)
    // to (4000,0) is tested at (2000,0) and matches a source edge from (-1000,0) to (6000,0).
    const int k = QzPoly::GetPtIndexStrict(sourceOutline, borders[i].GetPointLCent());
    if (k == -1) continue;
    for (INT_PTR j = 0; j < sourceForms.GetSize(); ++j)
      if (sourceForms[j].GetEdge() == k) {
        // The record is copied before it is renumbered, because several target edges may lie on
        // the same source edge and each needs its original number to be found.
        CBjsz record = sourceForms[j];
        record.SetEdge(i);
        forms.Add(record);
        break;
      }
    for (INT_PTR j = 0; j < sourceSlopes.GetSize(); ++j)
      if (sourceSlopes[j].GetEdge() == k) {
        CTffp record = sourceSlopes[j];
        record.SetEdge(i);
        slopes.Add(record);
        break;
      }
  }

  CArray<CQj, CQj&> movedRollUps;
  if (renumbered) {
    for (INT_PTR j = 0; j < rollUps.GetSize(); ++j) {
      const int old = rollUps[j].GetEdge();
      // A record whose edge is outside the old outline has no midpoint to follow and is dropped;
      // the test also keeps the index below in range.
      if (old < 0 || old >= static_cast<int>(beforeMids.size())) continue;
      const int now = QzPoly::GetPtIndexStrict(after, beforeMids[static_cast<size_t>(old)]);
      if (now == -1) continue;
      bool taken = false;
      // Two old edges can merge into one. If edges 1 and 2 become edge 1 with roll-ups of 300 and
      // 500 listed in that order, the 300 stays and the 500 is dropped.
      for (INT_PTR m = 0; m < movedRollUps.GetSize(); ++m) taken = taken || movedRollUps[m].GetEdge() == now;
      if (taken) continue;
      CQj record = rollUps[j];
      record.SetEdge(now);
      movedRollUps.Add(record);
    }
  }

  // The forms and slopes hold matched edges only, and are set even when empty. Roll-ups are
  // written only after a renumbering, since otherwise their edge numbers still hold.
  WriteRaft(target, [&](CQzAcMtjc& r) {
    r.SetPD(forms);
    r.SetTFFP(slopes);
    if (renumbered) r.SetQj(movedRollUps);
  });
}
