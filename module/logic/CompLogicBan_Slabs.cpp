// Slab forming: the automatic forming from walls and beams (a pipeline over planar areas), the
// slab by a picked point, and the slabs from outlines, rectangles, circles and precast rows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "arx/ed/host_commands.h"
#include "arx/ed/print.h"
#include "arx/ed/selection.h"
#include "arx/ge/tol.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/DeBound.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/geom_index.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicData/progress_dlg.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/region_move_poly.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr double kPi = 3.14159265358979323846;
// Points on boundaries, crossings, covering and same-point tests.
constexpr double kExact = 1e-6;
// Inside test of chord vertices, short borders, needless vertices.
constexpr double kDrawTol = 1.0;
// Thin and tiny areas.
constexpr double kThin = 100.0;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The centre line of a wall or beam as a border attached to it (a null border when it has none).
CGeBorder MemberCentre(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcTrimableEnt> guard;
  CQzAcTrimableEnt* ent = nullptr;
  CGeBorder b;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, L".\\CompLogicBan_Slabs.cpp", __LINE__) != Acad::eOk)
    return b;
  b = ent->GetLCent();
  if (!b.IsNull()) b.SetAttachObj(id);
  return b;
}

// The operation registered under `key` claims the entity; `comId` gets its component.
bool OpAccepts(int key, const AcDbObjectId& id, int& comId) {
  CGjOp* op = nullptr;
  if (!CRegistOpSingle::GetMe(key, op) || op == nullptr || !op->IsMyEntity(id)) return false;
  if (!op->GetComId(id, comId)) comId = -1;
  return true;
}

// The width parameter of a wall's component; 0 when it cannot be read.
double WallComponentWidth(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, CString(CComParmsSet_ParmName::Width), text)) return 0.0;
  return _wtof(text);
}

// Marks the borders that two areas share (the centre lines of inner walls and beams): the
// forming modes that move outer members' borders leave these where they are.
void MarkSharedBorders(CGeAreaArray& areas) {
  struct Ref {
    int area;
    int border;
  };
  // Only borders of one source object can coincide; group them by it.
  std::map<AcDbObjectId, std::vector<Ref>> groups;
  for (int a = 0; a < static_cast<int>(areas.GetSize()); ++a) {
    for (int k = 0; k < areas[a].GetBorderCount(); ++k) {
      const AcDbObjectId owner = areas[a].GetBorder(k).GetAttachObj();
      if (!owner.isNull()) groups[owner].push_back({a, k});
    }
  }
  for (auto& group : groups) {
    std::vector<Ref>& refs = group.second;
    for (size_t i = 0; i < refs.size(); ++i) {
      for (size_t j = i + 1; j < refs.size(); ++j) {
        if (refs[i].area == refs[j].area) continue;
        CGeBorder& bi = areas[refs[i].area].GetBorder(refs[i].border);
        CGeBorder& bj = areas[refs[j].area].GetBorder(refs[j].border);
        // Shared when they overlap along a stretch, not only at a point.
        const AcGePoint3d mi = bi.GetPointLCent(), mj = bj.GetPointLCent();
        if (bj.IsPtOn(mi, kDrawTol) || bi.IsPtOn(mj, kDrawTol)) {
          bi.SetMidLine(true);
          bj.SetMidLine(true);
        }
      }
    }
  }
}

// Plan extents: `inner` of the border ends (within the area), `outer` with arcs taken as whole
// circles (holding the area). One area can cover another only if these allow it.
struct Extents {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  void Add(double x, double y, double r = 0.0) {
    minX = std::min(minX, x - r);
    minY = std::min(minY, y - r);
    maxX = std::max(maxX, x + r);
    maxY = std::max(maxY, y + r);
  }
  bool Holds(const Extents& e, double tol) const {
    return e.minX >= minX - tol && e.minY >= minY - tol && e.maxX <= maxX + tol && e.maxY <= maxY + tol;
  }
};

void ExtentsOf(const CGeArea& area, Extents& inner, Extents& outer) {
  for (int k = 0; k < area.GetBorderCount(); ++k) {
    const CGeBorder& b = area.GetBorder(k);
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    inner.Add(p.x, p.y);
    inner.Add(q.x, q.y);
    outer.Add(p.x, p.y);
    outer.Add(q.x, q.y);
    if (b.IsArc()) {
      const AcGePoint3d c = b.GetCenter();
      outer.Add(c.x, c.y, b.GetRadius());
    }
  }
}

// The new slabs of one forming, checked against the slabs already drawn: those that repeat one
// are erased by the duplicate check.
void CheckRepeatAgainst(const AcArray<AcDbObjectId>& fresh, AcArray<AcDbObjectId> existing,
                        CProgressDlg_Control& progress, CProgressDlg_Control::CProgressInfo& info) {
  QzFun::ent::RemoveObjIdArray(existing, fresh);
  if (fresh.isEmpty() || existing.isEmpty()) return;
  CIdToIdsMap overlaps;
  TKPubFun::GetObjIn(fresh, existing, overlaps, -5.0);
  CCheckRepeat check;
  check.SetAreaTolStyle(1);
  check.SetAreaTol(0.25);
  const int count = static_cast<int>(overlaps.GetCount());
  for (int i = 0; i < count; ++i) {
    if (overlaps.GetValueAt(i)) check.CheckAreaRepeat(overlaps.GetKeyAt(i), *overlaps.GetValueAt(i), 1, 1);
    info.SetPos(i + 1, count);
    progress.SetProgressInfo(info);
  }
}

// An area that another one covers goes; of two equal areas the first stays. Whether area p goes
// depends only on whether some area still there covers it, so each area asks a box index for
// the few whose extents can hold it instead of testing every other.
void RemoveCoveredAreas(CGeAreaArray& areas) {
  const size_t n = static_cast<size_t>(areas.GetSize());
  std::vector<Extents> inner(n), outer(n);
  std::vector<qzgeo::Box> boxes(n);
  for (size_t i = 0; i < n; ++i) {
    ExtentsOf(areas[static_cast<int>(i)], inner[i], outer[i]);
    // Grown by the tolerance of Holds, so that every area that can hold another meets its box.
    boxes[i] = {outer[i].minX - kDrawTol, outer[i].minY - kDrawTol, outer[i].maxX + kDrawTol, outer[i].maxY + kDrawTol};
  }
  qzgeo::BoxIndex index;
  index.Build(boxes);
  std::vector<char> gone(n, 0);
  std::vector<int> near;
  for (size_t p = n; p-- > 0;) {
    const Extents& e = inner[p];
    near.clear();
    if (e.minX > e.maxX) {
      // Without borders its extents fit in any area's: every area is a candidate.
      for (size_t i = 0; i < n; ++i) near.push_back(static_cast<int>(i));
    } else {
      index.Query(qzgeo::Box{e.minX, e.minY, e.maxX, e.maxY}, [&](int i) {
        near.push_back(i);
        return true;
      });
      std::sort(near.begin(), near.end());
    }
    for (int i : near) {
      const size_t k = static_cast<size_t>(i);
      if (k == p || gone[k] || !outer[k].Holds(e, kDrawTol)) continue;
      if (areas[i].IsCover(areas[static_cast<int>(p)], kExact) == 1) {
        gone[p] = 1;
        break;
      }
    }
  }
  int kept = 0;
  for (size_t i = 0; i < n; ++i) {
    if (gone[i]) continue;
    if (static_cast<size_t>(kept) != i) areas[kept] = std::move(areas[static_cast<int>(i)]);
    ++kept;
  }
  areas.SetSize(kept);
}

}  // namespace

// ---- Automatic forming ----

int CCompLogicBan::DrawBanAuto(int mode, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  CProgressDlg_Control progress;
  CProgressDlg_Control::CProgressInfo progressInfo;
  progressInfo.SetText(L"正在分析面的结构");
  progress.SetProgressInfo(progressInfo);

  // The members bound the areas by their centre lines; the base-line stage moves them later.
  CGeBorderArray borders;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    if (QzFun::ent::IsKindOf(id, CQzAcWall::desc())) {
      CGeBorder b = MemberCentre(id);
      if (!b.IsNull()) borders.Add(b);
    } else if (QzFun::ent::IsKindOf(id, CQzAcLiang::desc())) {
      CGeBorder b = MemberCentre(id);
      if (b.IsNull()) continue;
      double width = 0.0, left = 0.0;
      ComAct::GetWidth(id, width, left);
      // Run on past the ends so that beams framing into each other cross.
      b.ExtendDist(width, 1);
      b.ExtendDist(width, 0);
      borders.Add(b);
    }
  }

  CGeAreaArray areas;
  CAreaOprFast opr;
  if (!opr.AnalyseAreas(borders, areas, 1)) return 0;
  MarkSharedBorders(areas);

  RemoveThinAreas(areas);
  const double e = QzFun::GetBGDefault(comId);
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    CleanArea(&areas[i]);
    CGeArea moved;
    if (OffsetAreaByLeanWall(&areas[i], e, &moved)) areas[i] = moved;
  }
  const int wallMode = mode & 0xF;
  const int beamMode = mode & 0xF0;
  if (wallMode == 2 || wallMode == 4 || wallMode == 6 || wallMode == 7 || beamMode == 0x20)
    OffsetAreasByBaseLine(mode, areas);
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) CleanArea(&areas[i]);

  RemoveCoveredAreas(areas);

  progressInfo.SetText(L"执行板的创建");
  progressInfo.SetPos(0);
  progress.SetProgressInfo(progressInfo);
  if (beamMode == 0x20 || wallMode == 7) SliceOverlapAreas(areas);

  AcArray<AcDbObjectId> existing;
  GetAllBan(existing);
  AcArray<AcDbObjectId> fresh;
  const int count = static_cast<int>(areas.GetSize());
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    const bool made = CreateBanFromArea(comId, areas[i], id) == kRtNorm;
    if (made) {
      fresh.append(id);
      CGeLineOpr::RemoveVertexNotNeed(id, kDrawTol, 3);
    }
    progressInfo.SetPos(i + 1, count);
    progress.SetProgressInfo(progressInfo);
  }
  progressInfo.SetText(L"剔除重复的板");
  progressInfo.SetPos(0);
  progress.SetProgressInfo(progressInfo);
  CheckRepeatAgainst(fresh, existing, progress, progressInfo);
  for (int i = 0; i < fresh.length(); ++i)
    if (!fresh[i].isErased()) out.append(fresh[i]);
  return 1;
}

void CCompLogicBan::RemoveThinAreas(CGeAreaArray& areas) {
  // Each area is judged on its own; the kept ones close up in one pass, not one shift per drop.
  int kept = 0;
  const int count = static_cast<int>(areas.GetSize());
  for (int i = 0; i < count; ++i) {
    const CGeArea& area = areas[i];
    const double a = area.GetArea();
    double l = 0.0;
    for (int k = 0; k < area.GetBorderCount(); ++k) l = std::max(l, area.GetBorder(k).GetLength());
    bool drop;
    if (!(a > 0.0) || !(l > 0.0) || !std::isfinite(a)) {
      // No surface or no border: nothing to measure, and nothing to build a slab on.
      drop = true;
    } else {
      const double w = a / l;
      const double r = l / w;
      // A strip much longer than wide, or small in both directions. (An area large against its
      // longest border is a round room of many short walls, not a thin one: it stays.)
      drop = r > kThin || (r < kThin && l < kThin) || (w / l < kThin && w < kThin);
    }
    if (drop) continue;
    if (kept != i) areas[kept] = std::move(areas[i]);
    ++kept;
  }
  areas.SetSize(kept);
}

void CCompLogicBan::CleanArea(CGeArea* area) {
  if (area == nullptr) return;
  area->Adjust(1);
  CGeBorderArray borders;
  area->Get(borders);
  for (int k = 0; k < static_cast<int>(borders.GetSize());) {
    const int count = static_cast<int>(borders.GetSize());
    const AcGePoint3d begin = borders[k].GetPointBegin();
    if (begin.distanceTo(borders[k].GetPointEnd()) < kDrawTol) {
      borders[(k + 1) % count].SetPointBegin(begin);
      borders.RemoveAt(k);
    } else {
      ++k;
    }
  }
  area->Set(borders);
}

int CCompLogicBan::OffsetAreaByLeanWall(CGeArea* area, double e, CGeArea* out) {
  if (area == nullptr || out == nullptr) return 0;
  const int n = area->GetPlaneVct().isEqualTo(AcGeVector3d(0, 0, 1)) ? 0 : 1;
  AcGeDoubleArray distances;
  for (int k = 0; k < area->GetBorderCount(); ++k) {
    const CGeBorder& border = area->GetBorder(k);
    double d = 0.0;
    const AcDbObjectId id = border.GetAttachObj();
    if (QzFun::ent::IsKindOf(id, CQzAcWall::desc())) {
      int comId = -1, bgMode = 0, s = 1;
      double angle = 0.0, startDi = 0.0, endDi = 0.0;
      bool leans = false;
      CGeBorder wallLine;
      {
        TQzAcDbOpenAcTion<CQzAcWall> guard;
        CQzAcWall* wall = nullptr;
        if (guard.OpenObject(wall, id, AcDb::kForRead, false, L".\\CompLogicBan_Slabs.cpp", __LINE__) == Acad::eOk) {
          comId = wall->GetComId();
          leans = wall->GetLeanAng(angle, s) != 0;
          wallLine = wall->GetLCent();
          bgMode = wall->GetBGMode();
          startDi = wall->GetStartDibg();
          endDi = wall->GetEndDibg();
        }
      }
      if (leans && !wallLine.IsNull()) {
        if (!border.IsSameDirc(wallLine)) s = !s;
        double base = 0.0;
        if (bgMode & 1) {
          base = std::min(startDi, endDi);
        } else {
          int defMode = 0;
          double bottom = 0.0, top = 0.0;
          QzFun::GetBGDefault(comId, defMode, bottom, top);
          base = bottom;
        }
        d = (e - base) * std::tan(angle);
        if (n != s) d = -d;
        // Positive moves a border out of the area; the kernel moves a clockwise loop's borders
        // the other way round.
        if (n == 1) d = -d;
      }
    }
    distances.append(d);
  }
  return CMovePoly::MovePolyClosed(area, distances, out);
}

void CCompLogicBan::OffsetAreasByBaseLine(int mode, CGeAreaArray& areas) {
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    CGeArea& area = areas[i];
    area.Adjust();
    AcDbPolyline outline;
    area.GetPoly(outline);
    AcGeDoubleArray distances;
    for (int j = 0; j < area.GetBorderCount(); ++j)
      distances.append(GetBaseLineOffset(&area.GetBorder(j), mode, area.GetBorderPerp(j)));
    outline.setClosed(true);
    AcDbPolyline moved;
    if (!QzFun::ent::MovePoly(outline, distances, moved)) continue;
    CGeArea rebuilt;
    if (!rebuilt.ResignFrom(moved)) continue;
    // The moved borders keep the members they lie on.
    if (rebuilt.GetBorderCount() == area.GetBorderCount())
      for (int j = 0; j < area.GetBorderCount(); ++j) {
        rebuilt.GetBorder(j).SetAttachObj(area.GetBorder(j).GetAttachObj());
        rebuilt.GetBorder(j).SetMidLine(area.GetBorder(j).IsMidLine());
      }
    area = rebuilt;
  }
}

double CCompLogicBan::GetBaseLineOffset(CGeBorder* border, int mode, AcGeVector3d innerNormal) {
  if (border == nullptr) return 0.0;
  const AcDbObjectId o = border->GetAttachObj();
  if (!QzFun::ent::IsObjectValid(o)) return 0.0;
  int comId = -1;
  if (OpAccepts(CRegistOpSingle::OP_WALL, o, comId)) {
    const double w = WallComponentWidth(comId);
    const int wallMode = mode & 0xF;
    if (wallMode == 2 || wallMode == 4 || wallMode == 6) return w / 2.0;
    if (wallMode == 7) return border->IsMidLine() ? 0.0 : -w / 2.0;
    return 0.0;
  }
  if (OpAccepts(CRegistOpSingle::OP_BEAM, o, comId) || OpAccepts(29, o, comId)) {
    if ((mode & 0xF0) != 0x20 || border->IsMidLine()) return 0.0;
    const AcGePoint3d p = border->GetPointLCent();
    const CGeBorder centre = MemberCentre(o);
    if (centre.IsNull()) return 0.0;
    const AcGeVector3d t = centre.GetTanVct(p);
    const AcGeVector3d m(-t.y, t.x, 0.0);
    double w = 0.0, l = 0.0;
    if (!ComAct::GetWidth(o, w, l)) return 0.0;
    if (m.angleTo(innerNormal) < kPi / 2.0) return -(w - l);
    return -l;
  }
  return 0.0;
}

namespace {

// Margin round an area's extents within which another area can give it a chord (the inside test
// of chord vertices takes 1.0; cleaning moves a vertex by less than that).
constexpr double kSliceReach = 10.0;

bool SameBorders(const CGeArea& a, const CGeArea& b) {
  if (a.GetBorderCount() != b.GetBorderCount()) return false;
  for (int k = 0; k < a.GetBorderCount(); ++k) {
    const CGeBorder& x = a.GetBorder(k);
    const CGeBorder& y = b.GetBorder(k);
    if (x.IsNull() != y.IsNull() || x.GetBulge() != y.GetBulge() || x.GetAttachObj() != y.GetAttachObj() ||
        x.IsMidLine() != y.IsMidLine() || !(x.GetPointBegin() == y.GetPointBegin()) ||
        !(x.GetPointEnd() == y.GetPointEnd()))
      return false;
  }
  return true;
}

}  // namespace

// Every pair in order, as the slicing is defined; but a pair of areas far apart can only clean
// both (twice each), and cleaning an area that cleaning no longer changes does nothing. So only
// the pairs of areas near each other are sliced, and a far pair is taken only while one of its
// areas may still change when cleaned.
void CCompLogicBan::SliceOverlapAreas(CGeAreaArray& areas) {
  const int n = static_cast<int>(areas.GetSize());
  if (n < 2) return;
  std::vector<qzgeo::Box> boxes(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Extents inner, outer;
    ExtentsOf(areas[i], inner, outer);
    qzgeo::Box& b = boxes[static_cast<size_t>(i)];
    if (outer.minX <= outer.maxX) b = {outer.minX - kSliceReach, outer.minY - kSliceReach, outer.maxX + kSliceReach,
                                       outer.maxY + kSliceReach};
  }
  qzgeo::BoxIndex index;
  index.Build(boxes);
  // Areas that a cleaning may still change; at first every one.
  std::set<int> unsettled;
  for (int i = 0; i < n; ++i) unsettled.insert(unsettled.end(), i);
  auto cleanTwice = [&](int k) {
    if (!unsettled.count(k)) return;
    for (int round = 0; round < 2; ++round) {
      const CGeArea before = areas[k];
      CleanArea(&areas[k]);
      if (SameBorders(before, areas[k])) {
        unsettled.erase(k);
        return;
      }
    }
  };
  std::vector<int> near;
  for (int i = 0; i < n; ++i) {
    near.clear();
    // Slicing only cuts an area down, so the boxes found now hold every later one.
    index.Query(boxes[static_cast<size_t>(i)], [&](int j) {
      if (j > i) near.push_back(j);
      return true;
    });
    std::sort(near.begin(), near.end());
    size_t at = 0;
    for (int j = i + 1; j < n;) {
      if (!unsettled.count(i)) {
        // The next pair that can do anything: a near area, or one that may still change.
        while (at < near.size() && near[at] < j) ++at;
        const auto pending = unsettled.lower_bound(j);
        const int nextNear = at < near.size() ? near[at] : n;
        const int nextPending = pending != unsettled.end() ? *pending : n;
        j = std::min(nextNear, nextPending);
        if (j >= n) break;
      }
      while (at < near.size() && near[at] < j) ++at;
      if (at < near.size() && near[at] == j) {
        SliceAreaPair(&areas[i], &areas[j]);
        unsettled.insert(i);
        unsettled.insert(j);
      } else {
        // What the pair would do: each area cleaned twice, nothing cut.
        cleanTwice(i);
        cleanTwice(j);
      }
      ++j;
    }
  }
}

void CCompLogicBan::SliceAreaPair(CGeArea* a, CGeArea* b) {
  if (a == nullptr || b == nullptr) return;
  AcDbPolyline pa, pb;
  a->GetPoly(pa);
  b->GetPoly(pb);
  AcGePoint3dArray crossings;
  if (pa.intersectWith(&pb, AcDb::kOnBothOperands, crossings) != Acad::eOk) return;
  AcGePoint3dArray aStarts, aEnds, bStarts, bEnds;
  FindOverlapChords(a, b, aStarts, aEnds);
  FindOverlapChords(b, a, bStarts, bEnds);
  for (int k = 0; k < aStarts.length(); ++k) a->Slice(aStarts[k], aEnds[k]);
  for (int k = 0; k < bStarts.length(); ++k) b->Slice(bStarts[k], bEnds[k]);
}

void CCompLogicBan::FindOverlapChords(CGeArea* a, CGeArea* b, AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
  CleanArea(a);
  CleanArea(b);
  AcGePoint3dArray vertices;
  a->GetVertexs(vertices);
  const int n = vertices.length();
  if (n == 0 || a->GetBorderCount() < n) return;
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d v = vertices[i];
    int on = -1;
    if (b->GetPtOn(v, on, kExact) == 1 || b->IsPtIn(v, kDrawTol) == 0) continue;
    CGeBorder prev = a->GetBorder((i + n - 1) % n);
    CGeBorder next = a->GetBorder(i);
    AcGePoint3d q1, q2;
    const CGeBorder* b1 = FindNearestCrossing(b, &prev, v, q1);
    const CGeBorder* b2 = FindNearestCrossing(b, &next, v, q2);
    if (b1 == nullptr || b2 == nullptr) continue;
    if (q1.isEqualTo(q2)) continue;
    if (q1.isEqualTo(b2->GetPointBegin()) || q1.isEqualTo(b2->GetPointEnd())) continue;
    starts.append(q1);
    ends.append(q2);
  }
}

const CGeBorder* CCompLogicBan::FindNearestCrossing(CGeArea* b, CGeBorder* border, AcGePoint3d v, AcGePoint3d& q) {
  if (b == nullptr || border == nullptr) return nullptr;
  int count = 0;
  AcGePoint3dArray points;
  if (!b->IntersectWith(*border, count, points, kExact) || points.isEmpty()) return nullptr;
  int best = 0;
  for (int k = 1; k < points.length(); ++k)
    if (points[k].distanceTo(v) < points[best].distanceTo(v)) best = k;
  q = points[best];
  // The border of b on which the crossing lies (not the one at the crossing's list position).
  int index = -1;
  if (b->GetPtOn(q, index, kDrawTol) != 1 || index < 0) return nullptr;
  return &b->GetBorder(index);
}

int CCompLogicBan::CreateBanFromAreas(int comId, CGeAreaArray& areas, AcArray<AcDbObjectId>& out) {
  const auto layer = CComLayerScope::OfComponent(comId);
  for (int i = static_cast<int>(areas.GetSize()) - 1; i >= 0; --i) areas[i].Adjust();
  const CStringArray& args = CGenCommandManager::Instance()->GetArgs();
  if (args.GetSize() > 0) {
    const int first = _wtoi(args[0]);
    if (first == 8 || first == 6) SliceOverlapAreas(areas);
  }
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    AcDbObjectId id;
    if (CreateBanFromArea(comId, areas[i], id) == kRtNorm) out.append(id);
  }
  return 1;
}

int CCompLogicBan::CreateBanFromAreasCurCom(CGeAreaArray& areas, AcArray<AcDbObjectId>& out) {
  return CreateBanFromAreas(GetCurComID(), areas, out);
}

// ---- By a picked point ----

namespace {

// Margin between a region and the edge of the window it was found in: what lies outside the
// window (a beam run on to meet another, say) reaches no further in than this.
constexpr double kWindowMargin = 2000.0;
// The first window round the point, half its side.
constexpr double kFirstWindow = 8000.0;

struct Box {
  double minX, minY, maxX, maxY;
  bool Meets(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
  bool Holds(const Box& o) const { return o.minX >= minX && o.minY >= minY && o.maxX <= maxX && o.maxY <= maxY; }
};

Box Around(const AcGePoint3d& pt, double half) { return {pt.x - half, pt.y - half, pt.x + half, pt.y + half}; }

bool BoxOf(const CGeArea& area, Box& box) {
  Extents inner, outer;
  ExtentsOf(area, inner, outer);
  if (outer.minX > outer.maxX) return false;
  box = {outer.minX, outer.minY, outer.maxX, outer.maxY};
  return true;
}

}  // namespace

// Only what lies near the point can bound the region round it: the search is tried on the
// candidates in growing windows round the point, and a window is taken once the region found
// in it lies well inside it (nothing left out could touch the region). Without such a window
// every candidate is kept.
namespace {

// One window's search over its candidates: `traced` when it finds a region round the point,
// `held` when that region lies well inside the window of half-width `half`.
std::unique_ptr<CDeBound> TraceIn(const AcArray<AcDbObjectId>& near, const AcGePoint3d& pt, int centreLine,
                                  double half, CGeArea& found, CGeAreaArray& loops, bool& traced, bool& held) {
  auto trial = std::make_unique<CDeBound>();
  trial->m_beamsAsCentreLines = centreLine;
  trial->SetIncludeColumns(1);
  trial->SetIds(near);
  Box box;
  traced = trial->FindBoundArea(pt, found, loops);
  held = traced && BoxOf(found, box) && Around(pt, half - kWindowMargin).Holds(box);
  return trial;
}

// The search itself; the trial that found the region comes back with its loops, so the caller
// need not search that window again. Null when every candidate is kept.
std::unique_ptr<CDeBound> SearchNear(const AcArray<AcDbObjectId>& candidates, const AcGePoint3d& pt, int centreLine,
                                     AcArray<AcDbObjectId>& near, CGeArea& outer, CGeAreaArray& inner) {
  std::vector<Box> boxes;
  std::vector<bool> known;
  boxes.reserve(static_cast<size_t>(candidates.length()));
  Box all = Around(pt, 0.0);
  for (int i = 0; i < candidates.length(); ++i) {
    // The database holds every entity's plan box (all it draws and its extents), so none is read.
    AcDbPlanBox held;
    const bool has = acdbEntityPlanBox(candidates[i], held);
    const Box b = has ? Box{held.minX, held.minY, held.maxX, held.maxY} : Around(pt, 0.0);
    all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
           std::max(all.maxY, b.maxY)};
    boxes.push_back(b);
    known.push_back(has);
  }
  const double reach = std::max({pt.x - all.minX, all.maxX - pt.x, pt.y - all.minY, all.maxY - pt.y});
  for (double half = kFirstWindow; half < reach + kWindowMargin; half *= 2.0) {
    const Box window = Around(pt, half);
    near.setLogicalLength(0);
    // Candidates without extents go into every window.
    for (size_t i = 0; i < boxes.size(); ++i)
      if (!known[i] || window.Meets(boxes[i])) near.append(candidates[static_cast<int>(i)]);
    CGeArea found;
    CGeAreaArray loops;
    bool traced = false, held = false;
    auto trial = TraceIn(near, pt, centreLine, half, found, loops, traced, held);
    if (held) {
      outer = found;
      inner = loops;
      return trial;
    }
  }
  near = candidates;
  return nullptr;
}

// The same search, the candidates of each window asked for: the windows grow until one holds
// the region or the candidates are the whole list, which is then searched as a whole. Each
// window's candidates are the ones the whole list gives there, so the region is the same.
std::unique_ptr<CDeBound> SearchNearFrom(const CCompLogicBan::CandidatesNear& candidates, const AcGePoint3d& pt,
                                         int centreLine, AcArray<AcDbObjectId>& near, CGeArea& outer,
                                         CGeAreaArray& inner) {
  for (double half = kFirstWindow;; half *= 2.0) {
    const Box window = Around(pt, half);
    near.setLogicalLength(0);
    bool whole = false;
    candidates(AcDbPlanBox{window.minX, window.minY, window.maxX, window.maxY}, near, whole);
    CGeArea found;
    CGeAreaArray loops;
    bool traced = false, held = false;
    auto trial = TraceIn(near, pt, centreLine, half, found, loops, traced, held);
    if (held) {
      outer = found;
      inner = loops;
      return trial;
    }
    // The whole list: what it traced is the answer, found or not.
    if (whole) {
      if (!traced) return nullptr;
      outer = found;
      inner = loops;
      return trial;
    }
  }
}

}  // namespace

void CCompLogicBan::NearCandidates(const AcArray<AcDbObjectId>& candidates, const AcGePoint3d& pt, int centreLine,
                                   AcArray<AcDbObjectId>& near) {
  CGeArea outer;
  CGeAreaArray inner;
  SearchNear(candidates, pt, centreLine, near, outer, inner);
}

int CCompLogicBan::DrawBanByPt(const AcArray<AcDbObjectId>& candidates, AcGePoint3d pt, int centreLine,
                               AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> near;
  CGeArea outer;
  CGeAreaArray inner;
  std::unique_ptr<CDeBound> found = SearchNear(candidates, pt, centreLine, near, outer, inner);
  if (!found) {
    found = std::make_unique<CDeBound>();
    found->m_beamsAsCentreLines = centreLine;
    found->SetIncludeColumns(1);
    found->SetIds(near);
    if (!found->FindBoundArea(pt, outer, inner)) return 0;
  }
  return SlabFromBound(*found, outer, centreLine, out);
}

int CCompLogicBan::DrawBanByPtNear(const CandidatesNear& candidates, AcGePoint3d pt, int centreLine,
                                   AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> near;
  CGeArea outer;
  CGeAreaArray inner;
  std::unique_ptr<CDeBound> found = SearchNearFrom(candidates, pt, centreLine, near, outer, inner);
  if (!found) return 0;
  return SlabFromBound(*found, outer, centreLine, out);
}

int CCompLogicBan::SlabFromBound(CDeBound& bound, const CGeArea& outer, int centreLine, AcArray<AcDbObjectId>& out) {
  CGeArea straightened = outer;
  bound.StraightenColumnNotches(straightened);
  CGeArea area = straightened;

  const int comId = CTKComponentManager::Instance()->GetCurComID();
  const double e = QzFun::GetBGDefault(comId);
  CGeArea moved;
  if (OffsetAreaByLeanWall(&area, e, &moved)) area = moved;
  if (centreLine) {
    CGeArea result;
    CGeAreaArray pieces;
    bound.OffsetByWallHalfWidth(area, 1, result, pieces);
    area = result;
  }

  AcDbObjectId id;
  if (CreateBanFromArea(comId, area, id) != kRtNorm) {
    acutPrintf(L"\n 板生成失败,comid不对！");
    return 0;
  }
  // A repeat only when most of the new slab already lies on a slab: a small slab inside the
  // room (a shaft's) must not stop the room's own.
  CCheckRepeat check;
  check.SetAreaTolStyle(1);
  check.SetAreaTol(0.5);
  check.CheckAreaRepeat(CRegistOpSingle::OP_PTBAN, id, 1, 1);
  if (!id.isErased()) {
    UpdateBanFromCom(id);
    out.append(id);
  }
  return 1;
}

// ---- Outlines, rectangles, circles, precast rows ----

void CCompLogicBan::DrawBanArea(AcArray<AcDbObjectId> outlines, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  AcArray<AcDbObjectId> existing;
  GetAllBan(existing);
  for (int i = 0; i < outlines.length(); ++i) {
    if (HasSameOutlineBan(existing, outlines[i]) == 1) {
      acutPrintf(L"\n 存在板间的覆盖，不能自动生成板");
      continue;
    }
    AcDbObjectId id;
    if (CreateBanFromEnt(comId, outlines[i], id) != kRtNorm) continue;
    out.append(id);
    // Two equal outlines in one pass make one slab, not two.
    existing.append(id);
  }
}

int CCompLogicBan::HasSameOutlineBan(const AcArray<AcDbObjectId>& existing, AcDbObjectId outline) {
  if (!QzFun::ent::IsObjectValid(outline)) return 0;
  CGeArea area;
  {
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    if (guard.OpenObject(pl, outline, AcDb::kForRead, false, L".\\CompLogicBan_Slabs.cpp", __LINE__) != Acad::eOk)
      return 0;
    area.ResignFrom(*pl);
  }
  for (int i = 0; i < existing.length(); ++i) {
    AcDbPolyline bound;
    if (!TKPubFun::GetBound(existing[i], bound)) continue;
    CGeArea other;
    other.ResignFrom(bound);
    if (area.IsSame(other, kExact) == 1) return 1;
  }
  return 0;
}

int CCompLogicBan::GetAllBan(AcArray<AcDbObjectId>& out) {
  AcDbDatabase* db = WorkingDb();
  if (db == nullptr) return 0;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk || space == nullptr) return 0;
  AcDbBlockTableRecordIterator* it = nullptr;
  const Acad::ErrorStatus es = space->newIterator(it, true, true);
  space->close();
  if (es != Acad::eOk || it == nullptr) return 0;
  for (; !it->done(); it->step(true, true)) {
    AcDbEntity* ent = nullptr;
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk || ent == nullptr) continue;
    if (ent->isKindOf(CQzAcBan::desc())) out.append(ent->objectId());
    ent->close();
  }
  delete it;
  return 1;
}

void CCompLogicBan::DrawBanRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out) {
  // Corners closer than the drawing tolerance either way clean down to a line or a point.
  if (corners.length() == 4 && !(std::fabs(corners[2].x - corners[0].x) >= kDrawTol &&
                                 std::fabs(corners[2].y - corners[0].y) >= kDrawTol)) {
    acutPrintf(L"\n矩形的宽度或高度过小,不能形成板！");
    return;
  }
  CComLayerScope layer;
  const int comId = GetCurComID();
  AcGeDoubleArray bulges;
  for (int i = 0; i < corners.length(); ++i) bulges.append(0.0);
  AcDbObjectId id;
  if (CreateBanFromPts(comId, corners, bulges, id) == kRtNorm) out.append(id);
}

void CCompLogicBan::DrawBanCircle(AcDbObjectId curve, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  AcDbObjectId id;
  if (CreateBanFromEnt(comId, curve, id) == kRtNorm) out.append(id);
}

void CCompLogicBan::DrawYzBan(AcGePoint3d a, AcGePoint3d b, int side, int count, AcArray<AcDbObjectId>& out) {
  CComLayerScope layer;
  const int comId = GetCurComID();
  const AcGeVector3d d = b - a;
  AcGeVector3d v = AcGeVector3d(-d.y, d.x, 0.0) * static_cast<double>(side);
  // A base edge shorter than the drawing tolerance gives no direction to grow in.
  const bool edgeUsable = d.length() >= kDrawTol;
  if (edgeUsable) v.normalize();
  v *= GetYzBanWidth(comId);
  // A row of no planks is no row: a count below one is refused, not turned into one plank.
  if (!edgeUsable || count < 1 || v.isEqualTo(AcGeVector3d(0, 0, 0))) {
    acutPrintf(L"预置板生成失败！");
    return;
  }
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    const AcGePoint3d mid = a + (b - a) / 2.0;
    if (CreateYzBan(comId, mid, v, id) == kRtNorm) out.append(id);
    a += v;
    b += v;
  }
}

double CCompLogicBan::GetYzBanWidth(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, CString(L"kd"), text)) return 0.0;
  return _wtof(text);
}

double CCompLogicBan::GetYzBanLength(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, CString(L"cd"), text)) return 0.0;
  return _wtof(text);
}

int CCompLogicBan::DoBoundaryCmd(const AcArray<AcDbObjectId>& ids, AcGePoint3d pt, AcArray<AcDbObjectId>& outlines) {
  ads_name ss = {0, 0};
  for (int i = 0; i < ids.length(); ++i) {
    ads_name ent;
    if (acdbGetAdsName(ent, ids[i]) != Acad::eOk) continue;
    if (ss[0] == 0 && ss[1] == 0) acedSSAdd(ent, nullptr, ss);
    else acedSSAdd(ent, ss, ss);
  }
  ads_name last = {0, 0};
  const bool hadLast = acdbEntLast(last) == RTNORM;
  if (!hadLast) acutPrintf(L"the database has nothing.\n");

  const ads_point inner = {pt.x, pt.y, 0.0};
  const int status = acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"B", RTSTR, L"N", RTPICKS, ss, RTSTR, L"",
                                 RTSTR, L"", RTPOINT, inner, RTSTR, L"", RTNONE);
  if (status == RTNORM) {
    QzFun::ent::Erase(outlines);
    outlines.setLogicalLength(0);
    // Everything after the remembered last entity is what the command made.
    ads_name cur = {last[0], last[1]};
    ads_name next;
    bool from = hadLast;
    while (acdbEntNext(from ? cur : nullptr, next) == RTNORM) {
      AcDbObjectId id;
      if (acdbGetObjectId(id, next) == Acad::eOk) outlines.append(id);
      cur[0] = next[0];
      cur[1] = next[1];
      from = true;
    }
  }
  acedSSFree(ss);
  return status;
}

void CCompLogicBan::OffsetAreasByWallBase(int mode, CGeAreaArray& areas) {
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    CGeArea& area = areas[i];
    area.Adjust();
    AcDbPolyline outline;
    area.GetPoly(outline);
    AcGeDoubleArray distances;
    for (int j = 0; j < area.GetBorderCount(); ++j) {
      const CGeBorder& border = area.GetBorder(j);
      double d = 0.0;
      int comId = -1;
      if (OpAccepts(CRegistOpSingle::OP_WALL, border.GetAttachObj(), comId)) {
        const double w = WallComponentWidth(comId);
        if (mode == 2 || mode == 4 || mode == 6) d = w / 2.0;
        else if (mode == 7) d = border.IsMidLine() ? 0.0 : -w / 2.0;
        else return;  // another mode ends the whole operation here
      }
      distances.append(d);
    }
    outline.setClosed(true);
    AcDbPolyline moved;
    if (!QzFun::ent::MovePoly(outline, distances, moved)) continue;
    CGeArea rebuilt;
    if (rebuilt.ResignFrom(moved)) area = rebuilt;
  }
}
