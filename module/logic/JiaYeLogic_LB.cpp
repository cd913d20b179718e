// The haunch generator: which beams get which haunch, the beam sides that face the slab, those
// sides chained where beams cross, and the haunch entities made along them.
#include "logic/JiaYeLogic_LB.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "arx/db/color.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/ranges.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

// It has to be a macro, so that __LINE__ gives the line of the call. It expands to two arguments,
// the path and the line.
#define OPEN_HERE CString(__FILE__), __LINE__

namespace {

constexpr int kBottomHaunchGraph = 41001;
constexpr int kTopHaunchGraph = 41002;
// Beams and slabs touch when their outlines come this near.
constexpr double kTouchTol = 1.0;
// Edges that share an end within this are joined already, not crossing.
constexpr double kJoinTol = 1e-6;

bool Inside(const AcGePoint3d& pt, const AcDbPolyline& outline) {
  return CQZGeoOpr::Instance()->IsPtOut(pt, outline, 0.5) == 0;
}

// An edge's box, for straight edges only: boxes that stay apart tell such edges apart at once.
struct EdgeBox {
  // Stays false for a null edge or an arc. An arc can bulge beyond the box of its ends, so Apart
  // never rules one out and the full intersection test decides.
  bool straight = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  explicit EdgeBox(const CGeBorder& e) {
    if (e.IsNull() || e.IsArc()) return;
    straight = true;
    const AcGePoint3d p = e.GetPointBegin(), q = e.GetPointEnd();
    x0 = std::min(p.x, q.x);
    x1 = std::max(p.x, q.x);
    y0 = std::min(p.y, q.y);
    y1 = std::max(p.y, q.y);
  }
};

// Straight edges whose boxes stay farther apart than twice the touch distance neither share an
// end nor meet.
bool Apart(const EdgeBox& a, const EdgeBox& b) {
  // One axis with a clear gap is enough. With a gap of 2, a box ending at x = 100 and one starting
  // at 103 are apart, while one starting at 101.5 still goes to the exact test.
  const double gap = 2 * kTouchTol;
  return a.straight && b.straight &&
         (a.x0 > b.x1 + gap || b.x0 > a.x1 + gap || a.y0 > b.y1 + gap || b.y0 > a.y1 + gap);
}

// Edges that are not joined and cross: the count and the crossings.
int Crossings(const CGeBorder& a, const EdgeBox& boxA, const CGeBorder& b, const EdgeBox& boxB,
              AcGePoint3dArray& points) {
  // The cheap box test comes first. Both early returns leave points as it was, so a caller reusing
  // the array must clear it.
  if (Apart(boxA, boxB)) return 0;
  if (a.IsJoinWith(b, kJoinTol) == 1) return 0;
  int count = 0;
  a.IntersectWith(b, count, points, kTouchTol);
  return count;
}

// Builds fresh boxes for each call, as ChainEdges needs: it moves the ends of edges while it
// searches, and stored boxes would go stale.
int Crossings(const CGeBorder& a, const CGeBorder& b, AcGePoint3dArray& points) {
  return Crossings(a, EdgeBox(a), b, EdgeBox(b), points);
}

void Append(AcDbObjectIdArray& to, const AcDbObjectIdArray& from) {
  for (const AcDbObjectId& id : from) to.append(id);
}

// The haunch outlines of one pass, freed when it ends.
struct Outlines {
  // The list owns its polylines through raw pointers. Copying is deleted because two owners would
  // free the same polylines twice.
  AcArray<AcDbPolyline*> list;
  Outlines() = default;
  Outlines(const Outlines&) = delete;
  Outlines& operator=(const Outlines&) = delete;
  ~Outlines() {
    for (AcDbPolyline* pl : list) delete pl;
  }
};

}  // namespace

CJiaYeLogic_LB::CJiaYeLogic_LB() {
  m_arrComIds.setGrowLength(8);
  m_arrBottomLiangs.setGrowLength(8);
  m_arrTopLiangs.setGrowLength(8);
  m_arrBothLiangs.setGrowLength(8);
}

CJiaYeLogic_LB::~CJiaYeLogic_LB() = default;

// Must come before Create, which gives 0 when no haunch component is set.
int CJiaYeLogic_LB::SetComIds(const AcArray<int>& comIds) {
  m_arrComIds = comIds;
  return 1;
}

// Adds to newIds without clearing it, so a caller can gather several slabs in one list. A result
// of 1 means the slab was worked through, not that a haunch was made.
int CJiaYeLogic_LB::Create(AcDbObjectId slab, const AcDbObjectIdArray& beams, AcDbObjectIdArray& newIds) {
  {
    // This outline serves only as a check that the slab has a usable shape. The later steps read
    // the bound again for themselves.
    AcDbPolyline outline;
    TKPubFun::GetBound(slab, outline);
    if (QzPoly::RemoveVertexNotNeed(outline, 3) == 0) return 0;
  }
  AcDbObjectIdArray touching;
  if (!GetLiangOnBan(slab, beams, touching)) return 0;
  double bottom = 0.0, top = 0.0;
  if (!GetBanBG(slab, bottom, top)) return 0;
  // Has to precede ClassifyLiang, which compares the beams with the haunch heights read here.
  if (!GetJiaYeBH()) return 0;
  ClassifyLiang(touching, bottom, top);

  for (int comId : m_arrComIds) {
    AcDbObjectIdArray taken;
    int flag = 0;
    switch (CComponentsContainer::GetComParms_VectorID(comId)) {
      case kBottomHaunchGraph:
        Append(taken, m_arrBottomLiangs);
        flag = 1;
        break;
      case kTopHaunchGraph:
        Append(taken, m_arrTopLiangs);
        flag = 0;
        break;
      default:
        // Inside the switch this continues the for loop, so a component of any other graph is
        // passed over.
        continue;
    }
    // Beams of the third list get both kinds of haunch, so they join the pass of either kind.
    Append(taken, m_arrBothLiangs);
    if (taken.isEmpty()) continue;
    // Refills m_arrBorders, which BuildJiaYeOutlines then reads. The two calls must stay paired
    // for each component.
    CollectLiangBorders(slab, taken);
    Outlines outlines;
    BuildJiaYeOutlines(slab, outlines.list, flag);
    CreateJiaYeEnts(comId, slab, outlines.list, flag, newIds);
  }
  return 1;
}

// Reads a component's parameters once and keeps the answer for the life of this object. A failed
// read is kept too and not tried again, so a component edited in the meantime is not noticed.
const CJiaYeLogic_LB::HaunchSize& CJiaYeLogic_LB::HaunchSizeOf(int comId) {
  auto it = m_mapHaunchSizes.find(comId);
  if (it != m_mapHaunchSizes.end()) return it->second;
  HaunchSize size;
  CParms parms;
  if (CreateEntityPubFun::GetGraphInfo(comId, parms)) {
    size.read = true;
    size.graph = CComponentsContainer::GetComParms_VectorID(comId);
    if (size.graph == kBottomHaunchGraph || size.graph == kTopHaunchGraph) {
      size.b = parms.GetValueAsDouble(L"B");
      size.h = parms.GetValueAsDouble(L"H");
    }
  }
  return m_mapHaunchSizes.emplace(comId, size).first->second;
}

// Gives 1 once at least one haunch component could be read. Create stops on 0.
int CJiaYeLogic_LB::GetJiaYeBH() {
  int read = 0;
  for (int comId : m_arrComIds) {
    const HaunchSize& size = HaunchSizeOf(comId);
    if (!size.read) continue;
    switch (size.graph) {
      case kBottomHaunchGraph:
        m_dBottomB = size.b;
        m_dBottomH = size.h;
        read = 1;
        break;
      case kTopHaunchGraph:
        m_dTopB = size.b;
        m_dTopH = size.h;
        read = 1;
        break;
      default:
        break;
    }
  }
  return read;
}

// Cached by beam, since a beam usually borders several slabs. When the outline has no extents,
// boxed is false and the intersection test gets a null box.
const CJiaYeLogic_LB::BeamOutline& CJiaYeLogic_LB::BeamOutlineOf(const AcDbObjectId& beam) {
  auto it = m_mapBeamOutlines.find(beam);
  if (it != m_mapBeamOutlines.end()) return it->second;
  BeamOutline b;
  AcDbPolyline outline;
  TKPubFun::GetBound(beam, outline);
  b.boxed = outline.getGeomExtents(b.box) == Acad::eOk;
  b.area.ResignFrom(outline);
  return m_mapBeamOutlines.emplace(beam, std::move(b)).first->second;
}

// Beams share components, so the defaults are fetched once for each component and not for each
// beam.
const CJiaYeLogic_LB::ComDefault& CJiaYeLogic_LB::BGDefaultOf(int comId) {
  auto it = m_mapBGDefaults.find(comId);
  if (it != m_mapBGDefaults.end()) return it->second;
  ComDefault d;
  QzFun::GetBGDefault(comId, d.kind, d.bottom, d.top);
  return m_mapBGDefaults.emplace(comId, d).first->second;
}

// Keeps the beams whose outline meets or covers the slab's, then drops those for which IsXLiang
// holds. Gives 0 when none remain, and also when one of them cannot be opened, which ends the work
// on this slab.
int CJiaYeLogic_LB::GetLiangOnBan(AcDbObjectId slab, const AcDbObjectIdArray& beams, AcDbObjectIdArray& out) {
  AcDbPolyline outline;
  TKPubFun::GetBound(slab, outline);
  // The slab's area and box once for all its beams, a beam's once for all its slabs.
  CGeArea area;
  area.ResignFrom(outline);
  AcDbExtents box;
  const bool boxed = outline.getGeomExtents(box) == Acad::eOk;
  for (const AcDbObjectId& beam : beams) {
    const BeamOutline& b = BeamOutlineOf(beam);
    if (QzPoly::IsIntersectOrCover(area, boxed ? &box : nullptr, b.area, b.boxed ? &b.box : nullptr, kTouchTol))
      out.append(beam);
  }
  // Runs backwards so that removing an entry does not shift those still to be checked.
  for (int i = out.length() - 1; i >= 0; --i) {
    TQzAcDbOpenAcTion<CQzAcLiang> guard;
    CQzAcLiang* liang = nullptr;
    if (guard.OpenObject(liang, out[i], AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    if (liang->IsXLiang()) out.removeAt(i);
  }
  return out.isEmpty() ? 0 : 1;
}

int CJiaYeLogic_LB::GetBanBG(AcDbObjectId slab, double& bottom, double& top) {
  const int hasTop = BGOpr::GetDingBG(slab, top, 0);
  const int hasBottom = BGOpr::GetDiBG(slab, bottom, 0);
  return hasTop & hasBottom;
}

// The slab spans a to b and the beam f to d. Take a slab from 2900 to 3000 and haunch heights of
// 200. A beam from 2400 to 3000 ends within the slab and goes to the bottom list, one from 2950 to
// 3400 to the top list. One from 2500 to 3300 has room on both sides and goes to both, one from
// 2500 to 3100 only to the bottom. One from 2800 to 3100 has room on neither side and is removed.
void CJiaYeLogic_LB::ClassifyLiang(AcDbObjectIdArray& beams, double a, double b) {
  m_arrBottomLiangs.removeAll();
  m_arrTopLiangs.removeAll();
  m_arrBothLiangs.removeAll();
  for (int i = beams.length() - 1; i >= 0; --i) {
    const AcDbObjectId beam = beams[i];
    double f = 0.0, d = 0.0;
    if (!GetLiangBG(beam, f, d) || !qzcommon::IsRangeInsect(f, d, a, b, 1, kTouchTol)) {
      beams.removeAt(i);
      continue;
    }
    // Tested first, so a beam exactly as deep as the slab counts as a bottom beam.
    if (a <= d && d <= b)
      m_arrBottomLiangs.append(beam);
    else if (a <= f && f <= b)
      m_arrTopLiangs.append(beam);
    else if (f <= a - m_dBottomH && d >= b + m_dTopH)
      m_arrBothLiangs.append(beam);
    else if (f <= a - m_dBottomH)
      m_arrBottomLiangs.append(beam);
    else if (d >= b + m_dTopH)
      m_arrTopLiangs.append(beam);
    else
      beams.removeAt(i);
  }
}

// Works out the beam's bottom and top from its elevation mode. With a height of 600, mode 1 and a
// start bottom of 2400 give a top of 3000, and mode 2 and a start top of 3000 give a bottom of
// 2400. Only the start elevations are read, so a sloping beam is judged by its start.
int CJiaYeLogic_LB::GetLiangBG(AcDbObjectId beam, double& bottom, double& top) {
  bottom = top = 0.0;
  int mode = 0, comId = -1;
  double height = 0.0, startBottom = 0.0, startTop = 0.0;
  {
    TQzAcDbOpenAcTion<CQzAcLiang> guard;
    CQzAcLiang* liang = nullptr;
    if (guard.OpenObject(liang, beam, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    mode = liang->GetBGMode();
    comId = liang->GetComId();
    height = liang->GetHeight();
    startBottom = liang->GetStartDibg();
    startTop = liang->GetStartDingbg();
  }
  switch (mode) {
    case 0: {
      const ComDefault& d = BGDefaultOf(comId);
      bottom = d.bottom;
      top = d.top;
      // For this kind the top is the fixed value, and the bottom follows from the beam's own
      // height instead of the component's default bottom.
      if (d.kind == 2) bottom = top - height;
      break;
    }
    case 1:
      bottom = startBottom;
      top = bottom + height;
      break;
    case 2:
      top = startTop;
      bottom = top - height;
      break;
    default:
      break;
  }
  return 1;
}

// Cuts each beam's centre line at the slab's outline and keeps the pieces that matter to the slab.
// The kept pieces are then cut where they cross one another, and the result replaces m_arrBorders.
int CJiaYeLogic_LB::CollectLiangBorders(AcDbObjectId slab, const AcDbObjectIdArray& beams) {
  m_arrBorders.RemoveAll();
  AcDbPolyline outline;
  TKPubFun::GetBound(slab, outline);
  CGeBorderArray kept;
  for (const AcDbObjectId& beam : beams) {
    double width = 0.0, leftWidth = 0.0;
    {
      TQzAcDbOpenAcTion<CQzAcLiang> guard;
      CQzAcLiang* liang = nullptr;
      if (guard.OpenObject(liang, beam, AcDb::kForRead, false, OPEN_HERE) == Acad::eOk) {
        width = liang->GetWidth();
        leftWidth = liang->GetLeftWidth();
      }
    }
    // The border returned is owned here. A beam that yields none is skipped.
    std::unique_ptr<CGeBorder> centre(CGeLineOpr::CreateBorder(beam));
    if (!centre) continue;
    const AcGeVector3d v = centre->GetLeftVector();
    int count = 0;
    AcGePoint3dArray crossings;
    centre->IntersectWith(outline, count, crossings, kTouchTol);
    CGeBorderArray pieces;
    // With no crossing the line lies wholly inside or wholly outside, so it stays whole and the
    // test of its middle decides.
    if (count == 0)
      pieces.Add(*centre);
    else
      centre->Split(crossings, pieces, kTouchTol);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
      CGeBorder& piece = pieces[i];
      const AcGePoint3d m = piece.GetPointLCent();
      // A piece beside the slab still counts while the beam's width reaches over it.
      if (Inside(m, outline) || Inside(m + v * leftWidth, outline) || Inside(m - v * (width - leftWidth), outline)) {
        // The tag carries the beam's width, cut to a whole number, to GetJiaYeEdges.
        piece.SetTag1(static_cast<int>(width));
        kept.Add(piece);
      }
    }
  }
  SplitBordersAtCrossings(kept);
  return 1;
}

// Reads the given list, which stays unchanged, and writes to m_arrBorders. Each piece is thus cut
// against whole pieces, and two crossing beams are both cut at their crossing.
int CJiaYeLogic_LB::SplitBordersAtCrossings(const CGeBorderArray& borders) {
  std::vector<EdgeBox> boxes;
  boxes.reserve(static_cast<size_t>(borders.GetSize()));
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) boxes.emplace_back(borders[i]);
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& piece = borders[i];
    AcGePoint3dArray cuts;
    for (INT_PTR j = 0; j < borders.GetSize(); ++j) {
      if (j == i || Apart(boxes[static_cast<size_t>(i)], boxes[static_cast<size_t>(j)])) continue;
      int count = 0;
      AcGePoint3dArray points;
      piece.IntersectWith(borders[j], count, points, kTouchTol);
      for (const AcGePoint3d& p : points)
        if (!p.isEqualTo(piece.GetPointBegin()) && !p.isEqualTo(piece.GetPointEnd())) cuts.append(p);
    }
    if (cuts.isEmpty()) {
      CGeBorder copy = piece;
      m_arrBorders.Add(copy);
      continue;
    }
    CGeBorderArray parts;
    piece.Split(cuts, parts);
    for (INT_PTR k = 0; k < parts.GetSize(); ++k) {
      // GetJiaYeEdges takes the beam's width from the tag, so each part is given the tag of its
      // piece.
      parts[k].SetTag1(piece.GetTag1());
      m_arrBorders.Add(parts[k]);
    }
  }
  return 1;
}

// Moves each centre line half the width to either side and keeps the sides whose haunch would lie
// on the slab. With a tag of 300 and a haunch width of 400, an edge lies 150 from the centre line
// and is kept if the point 550 out from its middle is inside. A beam across the middle of a slab
// gives two edges.
int CJiaYeLogic_LB::GetJiaYeEdges(CGeBorderArray& edges, const AcDbPolyline& outline, int bottom) {
  const double haunchWidth = bottom ? m_dBottomB : m_dTopB;
  for (INT_PTR i = 0; i < m_arrBorders.GetSize(); ++i) {
    const CGeBorder& border = m_arrBorders[i];
    const int half = border.GetTag1() / 2;
    const AcGeVector3d v = border.GetLeftVector();
    CGeBorder left = border;
    left.MoveByZoom(v, half);
    CGeBorder right = border;
    right.MoveByZoom(-v, half);
    if (Inside(left.GetPointLCent() + v * haunchWidth, outline)) edges.Add(left);
    if (Inside(right.GetPointLCent() - v * haunchWidth, outline)) edges.Add(right);
  }
  return 1;
}

// Takes one chain after another out of the edges until none remain. Each round removes at least
// the start edge, so the loop ends. The polylines added belong to the caller.
void CJiaYeLogic_LB::BuildJiaYeOutlines(AcDbObjectId slab, AcArray<AcDbPolyline*>& outlines, int bottom) {
  AcDbPolyline outline;
  TKPubFun::GetBound(slab, outline);
  CGeBorderArray edges;
  GetJiaYeEdges(edges, outline, bottom);
  while (edges.GetSize() > 0) {
    int index = 0;
    FindChainStart(edges, index);
    // Copied before RemoveAt, since a reference into the array would not survive the removal.
    CGeBorder start = edges[index];
    edges.RemoveAt(index);
    CGeBorderArray chain;
    ChainEdges(start, edges, chain);
    // The beam goes on the left of the chain, so that the haunch, all on the right, lies on the slab.
    CGeBorder& first = chain[0];
    // A point 10 to the left of the first edge's middle. If it falls outside the beam the edge
    // belongs to, the slab is on the left and the edge is turned round.
    const AcGePoint3d probe = first.GetPointLCent() + first.GetLeftVector() * 10.0;
    AcDbPolyline beamOutline;
    TKPubFun::GetBound(first.GetAttachObj(), beamOutline);
    if (CQZGeoOpr::Instance()->IsPtOut(probe, beamOutline, 1.0)) first.Reverse();
    CGeLineOpr::JoinToPolyline(chain, outlines);
  }
}

// Picks an edge crossed by fewer than two others, which is the end of an open chain. Starting in
// the middle would leave one side of the chain behind. The caller must pass at least one edge.
void CJiaYeLogic_LB::FindChainStart(const CGeBorderArray& edges, int& index) {
  const int n = static_cast<int>(edges.GetSize());
  std::vector<EdgeBox> boxes;
  boxes.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) boxes.emplace_back(edges[i]);
  // Only the counts matter here: one array for all the pairs.
  AcGePoint3dArray points;
  for (int i = 0; i < n; ++i) {
    int crossed = 0;
    // Two crossings are enough to pass this edge by.
    for (int j = 0; j < n && crossed < 2; ++j) {
      points.removeAll();
      if (j != i && Crossings(edges[i], boxes[static_cast<size_t>(i)], edges[j], boxes[static_cast<size_t>(j)],
                              points) > 0)
        ++crossed;
    }
    if (crossed < 2) {
      index = i;
      return;
    }
  }
  // Each edge is crossed at least twice, as in a closed ring, where any start will do. For the
  // four sides of a rectangle this gives index 3.
  index = n - 1;
}

// Trims or extends the current edge to its crossing with a remaining one, adds it to the chain and
// goes on from that neighbour. Each call takes one edge out of remaining, so the recursion is no
// deeper than the number of edges.
void CJiaYeLogic_LB::ChainEdges(CGeBorder current, CGeBorderArray& remaining, CGeBorderArray& chain) {
  int next = -1;
  // The search does not stop at the first match. It runs downwards, so next ends up as the lowest
  // index that meets the current edge.
  for (int k = static_cast<int>(remaining.GetSize()) - 1; k >= 0; --k) {
    CGeBorder& other = remaining[k];
    AcGePoint3dArray points;
    if (Crossings(current, other, points) <= 0 || points.isEmpty()) continue;
    int sideCurrent = 0, sideOther = 0;
    current.GetCloseSide(other, sideCurrent, sideOther);
    const bool ends = (sideCurrent == 1 || sideCurrent == 2) && (sideOther == 1 || sideOther == 2);
    if (!ends) continue;
    // The nearer ends of both meet at the crossing: side code 1 is the begin, 2 the end.
    current.Extend(sideCurrent == 1 ? 1 : 0, points[0]);
    other.Extend(sideOther == 1 ? 1 : 0, points[0]);
    next = k;
  }
  // Added only after the search, because the loop still moves its ends.
  chain.Add(current);
  if (next < 0) return;
  CGeBorder following = remaining[next];
  remaining.RemoveAt(next);
  ChainEdges(following, remaining, chain);
}

// Makes one entity for each outline and adds its id to ids. An outline that fails is skipped and
// the rest still go ahead.
int CJiaYeLogic_LB::CreateJiaYeEnts(int comId, AcDbObjectId slab, const AcArray<AcDbPolyline*>& outlines, int bottom,
                                     AcDbObjectIdArray& ids) {
  const CString name = CTKComponentManager::Instance()->GetComName(comId);
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  const CString layer = ComAct::GetComLayer(m_nLayerComId, L"QZ_梁板加腋");
  for (int i = outlines.length() - 1; i >= 0; --i) {
    // Held by a unique_ptr so that both early exits below free the haunch.
    auto haunch = std::make_unique<CQzAcJiaYe_LB>();
    if (!haunch->SetComId(comId)) {
      CCompLogicBan::TellComRefused(comId);
      continue;
    }
    haunch->SetPolyCent(*outlines[i]);
    haunch->SetName(name);
    QzLayer::SetLayer(haunch.get(), layer, byLayer);
    haunch->InitTextPosition(100.0);
    // The same width GetJiaYeEdges used to test that the haunch fits on the slab, so the two must
    // stay in step.
    haunch->setWidth(bottom ? m_dBottomB : m_dTopB);
    // Puts the whole width to the right of the line, matching the chain, which has the beam on its
    // left.
    haunch->SetLeftWidth(0.0);
    haunch->SetBanHandle(slab.handle());
    AcDbObjectId id;
    if (TKPubFun::AppendToDb(haunch.get(), id, acdbHostApplicationServices()->workingDatabase()) != 1) {
      // The haunch never reached the drawing: it goes here, and the user hears of it.
      acutPrintf(L"\n梁板加腋加入图形失败!");
      continue;
    }
    // The drawing owns the entity once it is appended, so the pointer is released before the
    // entity is closed. Freeing it here would destroy an object the database still holds.
    haunch.release()->close();
    ids.append(id);
  }
  // The list is shared by all components of a Create call, so 1 can also come from haunches made
  // in an earlier pass.
  return ids.isEmpty() ? 0 : 1;
}
